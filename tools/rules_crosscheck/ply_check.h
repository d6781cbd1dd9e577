#pragma once

#include "control/rules/chess/position.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One ply as the reference library played it: the move, its SAN, the flags of the
// position after it ("c" check, "m" checkmate, "s" stalemate, "-" none), the FEN after
// it and the SAN of every legal move before it.
struct ReferencePly {
    std::string_view uci;
    std::string_view san;
    std::string_view flags;
    std::string_view fenAfter;
    std::string_view legalSans;
};

// What is compared on each ply; each kind counts its own differences.
enum class Difference {
    LegalMoves,     // the sets of legal moves (as SAN) differ
    WrittenSan,     // our SAN of the played move differs
    ReadSan,        // our reader does not resolve the reference SAN to the played move
    Fen,            // the FEN after the move differs (en-passant field compared as the reference writes it)
    EnPassantField, // our own FEN does not name the passed square after exactly every double step
    Flags,          // check, checkmate or stalemate after the move differ
    FenRoundTrip,   // reading the reference FEN and writing it again changes it
    Count
};
inline constexpr std::array<std::string_view, static_cast<int>(Difference::Count)> differenceNames = {
    "legal moves", "written SAN", "read SAN", "FEN after", "own en-passant field", "check flags", "FEN round trip"};

struct Tally {
    std::uint64_t games = 0, setUpStarts = 0, plies = 0, legalMovesCompared = 0;
    std::uint64_t castlings = 0, enPassants = 0, checks = 0, checkmates = 0, stalemates = 0;
    std::array<std::uint64_t, 4> promotions{}; // to knight, bishop, rook, queen
    std::array<std::uint64_t, static_cast<int>(Difference::Count)> differences{};
    std::vector<std::string> examples; // the first few differences, described
};

// Compares one reference ply with our rules in `position` (the position before it) and
// moves `position` on; after a FEN difference it continues from the reference FEN, so
// one fault is counted once.
void checkPly(tolvar::chess::Position &position, const ReferencePly &ply, Tally &tally);
