/*
 * Drives checkPly with one table row per test, each a start position and a reference ply holding a
 * coordinate move, its SAN, check flags, the FEN after it and the SANs legal before it. checkPly
 * compares the reference with the local rules, counts each kind of difference in a Tally and moves
 * the given position on. The test expects each difference named in the row to be counted once and
 * the others not at all, with one example stored per difference counted.
 */
#include "tools/rules_crosscheck/ply_check.h"

#include "control/rules/chess/fen.h"

#include <gtest/gtest.h>

#include <set>

using namespace tolvar::chess;

namespace {

struct PlyRow {
    const char *name;
    const char *fenBefore;
    // In order: coordinates, SAN, flags ("-" for none, "c" for check), FEN after the ply, and the
    // space-separated SANs legal in fenBefore.
    ReferencePly ply;
    std::set<Difference> expected;
};

constexpr const char *pawnEnding = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
// The six White moves legal in pawnEnding; a row that drops one of them or plays a move outside
// them counts a LegalMoves difference.
constexpr const char *pawnEndingSans = "Kd1 Kd2 Kf1 Kf2 e3 e4";
constexpr const char *capturable = "4k3/8/8/8/5p2/8/4P3/4K3 w - - 0 1";
constexpr const char *twoKnights = "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1";
// Nbd2 and Nfd2 both appear because both knights reach d2, so plain "Nd2" is ambiguous here.
constexpr const char *twoKnightsSans = "Kd1 Kd2 Ke2 Kf2 Na3 Nbd2 Nc3 Ne3 Nfd2 Ng3 Nh2";

const PlyRow rows[] = {
    {"AgreeingPly", pawnEnding, {"e2e4", "e4", "-", "4k3/8/8/8/4P3/8/8/4K3 b - - 0 1", pawnEndingSans}, {}},
    // chess.js names the passed square only when a legal capture can use it; we always do.
    {"UselessEnPassantSquareWrittenByTheReference",
     pawnEnding,
     {"e2e4", "e4", "-", "4k3/8/8/8/4P3/8/8/4K3 b - e3 0 1", pawnEndingSans},
     {Difference::Fen}},
    {"CapturableEnPassantSquare",
     capturable,
     {"e2e4", "e4", "-", "4k3/8/8/8/4Pp2/8/8/4K3 b - e3 0 1", pawnEndingSans},
     {}},
    {"CapturableEnPassantSquareMissing",
     capturable,
     {"e2e4", "e4", "-", "4k3/8/8/8/4Pp2/8/8/4K3 b - - 0 1", pawnEndingSans},
     {Difference::Fen}},
    {"ReferenceClaimsCheck",
     pawnEnding,
     {"e2e4", "e4", "c", "4k3/8/8/8/4P3/8/8/4K3 b - - 0 1", pawnEndingSans},
     {Difference::Flags}},
    {"ReferenceMissesALegalMove",
     pawnEnding,
     {"e2e4", "e4", "-", "4k3/8/8/8/4P3/8/8/4K3 b - - 0 1", "Kd1 Kd2 Kf1 e3 e4"},
     {Difference::LegalMoves}},
    {"ReferencePlaysAnIllegalMove",
     pawnEnding,
     {"e1e3", "Ke3", "-", "4k3/8/8/8/8/4K3/4P3/8 b - - 1 1", pawnEndingSans},
     {Difference::LegalMoves}},
    {"DisambiguatedSan", twoKnights, {"b1d2", "Nbd2", "-", "4k3/8/8/8/8/8/3N4/4KN2 b - - 1 1", twoKnightsSans}, {}},
    {"AmbiguousReferenceSan",
     twoKnights,
     {"b1d2", "Nd2", "-", "4k3/8/8/8/8/8/3N4/4KN2 b - - 1 1", twoKnightsSans},
     {Difference::WrittenSan, Difference::ReadSan}},
    {"ReferenceFenThatDoesNotRoundTrip",
     pawnEnding,
     {"e2e4", "e4", "-", "4k3/8/8/8/4P3/8/8/4K3 b KQ - 0 1", pawnEndingSans},
     {Difference::Fen, Difference::FenRoundTrip}},
};

// gtest prints a failing row by its name instead of its raw bytes.
void PrintTo(const PlyRow &row, std::ostream *out) { *out << row.name; }

class PlyCheck : public testing::TestWithParam<PlyRow> {};

TEST_P(PlyCheck, CountsEachDifferenceOnce)
{
    const PlyRow &row = GetParam();
    Position position = readFen(row.fenBefore).position;
    Tally tally;
    checkPly(position, row.ply, tally);
    // The kinds run from 0 up to Difference::Count, and each expected set holds a kind at most
    // once, so each tally must be 0 or 1.
    for (int kind = 0; kind < static_cast<int>(Difference::Count); ++kind)
        EXPECT_EQ(tally.differences[kind], row.expected.count(static_cast<Difference>(kind))) << differenceNames[kind];
    EXPECT_EQ(tally.examples.size(), row.expected.size());
    // After a FEN difference the check goes on from the reference's position.
    if (row.expected.count(Difference::Fen)) {
        // checkPly changes position in place, so after a FEN difference it must equal the
        // reference's FEN after the ply, not the locally computed one.
        EXPECT_EQ(writeFen(position), writeFen(readFen(row.ply.fenAfter).position));
    }
}

// The test names come from each row's name, so the names must be unique and valid as identifiers.
INSTANTIATE_TEST_SUITE_P(Rows, PlyCheck, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<PlyRow> &info) { return std::string(info.param.name); });

} // namespace
