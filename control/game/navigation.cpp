/*
 * Moves the shown game to another ply. Each Move method checks its bound, passes the target ply to
 * showPly and then raises its own completion event. NavigatePly jumps to any allowed ply without
 * raising an event.
 */
#include "game_engine.h"

namespace tolvar {

void GameEngine::showPly(int ply)
{
    // Ply and Forsyth are set before the board is drawn, so the drawing step that follows works on
    // the ply being shown.
    Ply = static_cast<std::int16_t>(ply);
    Forsyth = fenOfPly(ply);
    // A replayed ply holds its position: its FEN text need not be read back.
    if (ply > 0 && currentRecord().move.from != chess::NoSquare)
        showPosition(currentRecord().position);
    else
        ReadForsyth();
}

void GameEngine::MoveFirst()
{
    if (Ply <= 0)
        return;
    showPly(0);
    raiseEvent(EngineEvent::MoveFirstComplete);
}

void GameEngine::MovePrevious()
{
    if (Ply <= 0)
        return;
    // Past the last ply, a step back lands on lastPly instead of one before the current ply.
    showPly(std::min<int>(Ply - 1, lastPly()));
    raiseEvent(EngineEvent::MovePreviousComplete);
}

void GameEngine::MoveNext()
{
    if (Ply >= GameLength)
        return;
    showPly(std::clamp<int>(Ply + 1, 0, lastPly()));
    raiseEvent(EngineEvent::MoveNextComplete);
}

void GameEngine::MoveLast()
{
    if (Ply >= GameLength || GameLength <= 0)
        return;
    showPly(lastPly());
    raiseEvent(EngineEvent::MoveLastComplete);
}

void GameEngine::NavigatePly(std::int16_t NavPly)
{
    // Out-of-range plies are ignored, and even a valid jump raises no completion event.
    if (NavPly < 0 || NavPly > GameLength || NavPly > MaxPly)
        return;
    showPly(NavPly);
}

void GameEngine::GameReset() { SetupNewGame(); }

} // namespace tolvar
