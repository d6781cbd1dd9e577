// rules_crosscheck: reads the games random_games.mjs wrote with chess.js from standard
// input and compares every ply with our rules: the legal moves, the SAN written and
// read, the FEN after the move and the check, checkmate and stalemate flags. Prints the
// counts and the first differences; exits 1 when there is any difference.
#include "ply_check.h"

#include "control/rules/chess/fen.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <string>

using namespace tolvar::chess;

namespace {

// Splits a line into its tab-parted fields; false when it has not `fields.size()` of them.
template<std::size_t N>
bool splitFields(std::string_view line, std::array<std::string_view, N> &fields)
{
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t tab = line.find('\t');
        if ((tab == std::string_view::npos) != (i + 1 == N))
            return false;
        fields[i] = line.substr(0, tab);
        line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    }
    return true;
}

void printTally(const Tally &tally)
{
    std::printf("games %llu (set-up starts %llu), plies %llu, legal moves compared %llu\n",
                static_cast<unsigned long long>(tally.games), static_cast<unsigned long long>(tally.setUpStarts),
                static_cast<unsigned long long>(tally.plies),
                static_cast<unsigned long long>(tally.legalMovesCompared));
    std::printf(
        "castlings %llu, en passant %llu, promotions N %llu B %llu R %llu Q %llu\n",
        static_cast<unsigned long long>(tally.castlings), static_cast<unsigned long long>(tally.enPassants),
        static_cast<unsigned long long>(tally.promotions[0]), static_cast<unsigned long long>(tally.promotions[1]),
        static_cast<unsigned long long>(tally.promotions[2]), static_cast<unsigned long long>(tally.promotions[3]));
    std::printf("checks %llu, checkmates %llu, stalemates %llu\n", static_cast<unsigned long long>(tally.checks),
                static_cast<unsigned long long>(tally.checkmates), static_cast<unsigned long long>(tally.stalemates));
    for (std::size_t kind = 0; kind < differenceNames.size(); ++kind)
        std::printf("differences in %s: %llu\n", differenceNames[kind].data(),
                    static_cast<unsigned long long>(tally.differences[kind]));
    for (const std::string &example : tally.examples)
        std::printf("  %s\n", example.c_str());
}

} // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    Tally tally;
    Position position;
    std::string line;
    std::uint64_t unreadable = 0;
    while (std::getline(std::cin, line)) {
        std::array<std::string_view, 2> game;
        std::array<std::string_view, 5> ply;
        if (splitFields(line, game) && game[0] == "game") {
            const FenReading reading = readFen(game[1]);
            unreadable += reading.error != FenError::None;
            position = reading.position;
            ++tally.games;
            tally.setUpStarts += game[1] != StartFen;
        } else if (splitFields(line, ply)) {
            checkPly(position, {ply[0], ply[1], ply[2], ply[3], ply[4]}, tally);
        } else {
            ++unreadable;
        }
    }
    printTally(tally);
    std::printf("unreadable lines %llu\n", static_cast<unsigned long long>(unreadable));
    bool differs = unreadable != 0;
    for (const std::uint64_t count : tally.differences)
        differs = differs || count != 0;
    return differs || tally.plies == 0 ? 1 : 0;
}
