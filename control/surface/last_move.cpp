#include "last_move.h"

#include <array>
#include <cctype>
#include <string_view>

namespace tolvar {
namespace {

// FEN piece letters by cell index 1..64 (a8 first, as the placement field runs); '.'
// for an empty square. A placement that does not fill the board gives nothing.
std::optional<std::array<char, 65>> placement(std::string_view fen)
{
    std::array<char, 65> cells{};
    cells.fill('.');
    int index = 1;
    for (const char c : fen.substr(0, fen.find(' '))) {
        if (c == '/')
            continue;
        if (c >= '1' && c <= '8') {
            index += c - '0';
            continue;
        }
        if (index > 64)
            return std::nullopt;
        cells[size_t(index++)] = c;
    }
    if (index != 65)
        return std::nullopt;
    return cells;
}

bool isMoverPiece(char letter, bool whiteMoved)
{
    return letter != '.' && bool(std::isupper(static_cast<unsigned char>(letter))) == whiteMoved;
}

bool isKing(char letter) { return letter == 'K' || letter == 'k'; }

// The first index whose letter passes the test, a king's preferred.
template<typename Test>
int pickCell(const std::array<char, 65> &letters, Test test)
{
    int found = 0;
    for (int index = 1; index <= 64; ++index) {
        if (!test(index))
            continue;
        if (isKing(letters[size_t(index)]))
            return index;
        if (found == 0)
            found = index;
    }
    return found;
}

} // namespace

std::optional<MoveCells> lastMoveCells(const GameEngine &engine)
{
    const int ply = engine.Ply;
    if (ply < 1 || ply > engine.GameLength || ply > MaxPly)
        return std::nullopt;
    const std::string &beforeFen = engine.PlyRecords[size_t(ply - 1)].Fen;
    const auto before = placement(beforeFen);
    const auto after = placement(engine.PlyRecords[size_t(ply)].Fen);
    const size_t side = beforeFen.find(' ');
    if (!before || !after || side == std::string::npos || side + 1 >= beforeFen.size())
        return std::nullopt;
    const bool whiteMoved = beforeFen[side + 1] == 'w';

    MoveCells move;
    move.from = pickCell(
        *before, [&](int i) { return isMoverPiece((*before)[size_t(i)], whiteMoved) && (*after)[size_t(i)] == '.'; });
    move.to = pickCell(*after, [&](int i) {
        return isMoverPiece((*after)[size_t(i)], whiteMoved) && (*after)[size_t(i)] != (*before)[size_t(i)];
    });
    if (move.from == 0 || move.to == 0)
        return std::nullopt;
    return move;
}

} // namespace tolvar
