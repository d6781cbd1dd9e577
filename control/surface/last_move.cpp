/*
 * Turns the engine's last move into the cell indices of the squares it left and reached, or none
 * when the engine has no last move.
 */
#include "last_move.h"

#include "control/rules/cell_position.h"

namespace tolvar {

std::optional<MoveCells> lastMoveCells(const GameEngine &engine)
{
    const std::optional<chess::Move> move = engine.lastMove();
    if (!move)
        return std::nullopt;
    return MoveCells{indexOfSquare(move->from), indexOfSquare(move->to)};
}

} // namespace tolvar
