/*
 * Checks one ply recorded from a reference chess library against this project's move generator,
 * SAN writer and reader, and FEN reader and writer, counting each kind of disagreement in a Tally.
 * checkPly compares the sorted legal-move SANs, then the played move's SAN both ways, the
 * en-passant field, the check flags and the FEN after the move, and then moves the caller's
 * position on. The anonymous helpers convert UCI text, split and join word lists, and rewrite our
 * FEN the way the reference writes it. Plies must be passed in game order, each with the position
 * the previous call left.
 */
#include "ply_check.h"

#include "control/rules/chess/fen.h"
#include "control/rules/chess/move_generation.h"
#include "control/rules/chess/san.h"

#include <algorithm>

using namespace tolvar::chess;

namespace {

// Caps Tally::examples, so a run with a recurring difference keeps only the first twenty
// descriptions while the counts in Tally::differences keep growing.
constexpr std::size_t MaxExamples = 20;

std::string squareName(Square square)
{
    // File 0 and rank 0 give "a1"; file 4 and rank 3 give "e4".
    return {static_cast<char>('a' + fileOf(square)), static_cast<char>('1' + rankOf(square))};
}

// The input must hold at least four characters: two for the from-square and two for the to-square,
// so "e2e4" gives e2 to e4.
Move moveOfUci(std::string_view uci)
{
    Move move{makeSquare(uci[0] - 'a', uci[1] - '1'), makeSquare(uci[2] - 'a', uci[3] - '1')};
    // A fifth character is looked up in "pnbrq", and its position there is cast to the PieceType
    // of the promotion.
    if (uci.size() == 5)
        move.promotion = static_cast<PieceType>(std::string_view("pnbrq").find(uci[4]));
    return move;
}

// Splits on single spaces and skips the empty pieces that doubled, leading or trailing spaces
// produce. When no space is left, find returns npos and min clamps the end to the text's size. For
// "Nf3  e4" the pieces are "Nf3", "" and "e4", giving {"Nf3", "e4"} after sorting.
std::vector<std::string> sortedWords(std::string_view text)
{
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::sort(words.begin(), words.end());
    return words;
}

// Every legal move written as SAN and sorted in the same byte order as sortedWords, so equal sets
// give equal vectors.
std::vector<std::string> ourLegalSans(const Position &position)
{
    std::vector<std::string> sans;
    for (const Move move : legalMoves(position))
        sans.push_back(writeSan(position, move));
    std::sort(sans.begin(), sans.end());
    return sans;
}

// Rejoins with single spaces for the example text; an empty list gives an empty string.
std::string joined(const std::vector<std::string> &words)
{
    std::string text;
    for (const std::string &word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// The reference writes the en-passant square only when a legal capture can use it.
std::string fenAsReferenceWrites(const Position &position)
{
    const Square passed = position.enPassantSquare();
    const MoveList moves = legalMoves(position);
    // Only a pawn landing on the passed square counts. A legal move by another piece to that empty
    // square still leaves the field dropped.
    const bool capturable = passed != NoSquare && std::any_of(moves.begin(), moves.end(), [&](Move move) {
                                return move.to == passed && position.pieceAt(move.from).type == PieceType::Pawn;
                            });
    if (capturable || passed == NoSquare)
        return writeFen(position);
    // The square is cleared on a copy because the position here is const.
    Position copy = position;
    copy.setEnPassantSquare(NoSquare);
    return writeFen(copy);
}

// Checkmate and stalemate come first; an ongoing game gives 'c' when the side to move is in check,
// else '-'.
char ourFlags(const Position &position)
{
    switch (gameState(position)) {
    case GameState::Checkmate: return 'm';
    case GameState::Stalemate: return 's';
    case GameState::Ongoing: break;
    }
    return position.inCheck() ? 'c' : '-';
}

// Classifies the played move from the position before it. The check counters take the reference's
// flags, not ours, so the totals describe the reference game even on plies where the flags
// differed.
void countShapes(const Position &before, Move move, char flags, Tally &tally)
{
    const Piece mover = before.pieceAt(move.from);
    const int fileStep = fileOf(move.to) - fileOf(move.from);
    // A king moving two files is counted as castling.
    if (mover.type == PieceType::King && (fileStep == 2 || fileStep == -2))
        ++tally.castlings;
    // A pawn that changes file onto an empty square is counted as an en-passant capture.
    if (mover.type == PieceType::Pawn && fileStep != 0 && before.pieceAt(move.to).isNone())
        ++tally.enPassants;
    // Slot 0 is a promotion to a knight, followed by bishop, rook and queen, by their distance
    // from Knight in PieceType.
    if (move.promotion != PieceType::None)
        ++tally.promotions[index(move.promotion) - index(PieceType::Knight)];
    // Each comparison adds 1 when true and 0 when false.
    tally.checks += flags == 'c';
    tally.checkmates += flags == 'm';
    tally.stalemates += flags == 's';
}

} // namespace

void checkPly(Position &position, const ReferencePly &ply, Tally &tally)
{
    // Written before the position changes, so every example names the position the ply starts
    // from.
    const std::string fenBefore = writeFen(position);
    auto differ = [&](Difference kind, std::string_view ours, std::string_view theirs) {
        ++tally.differences[static_cast<int>(kind)];
        if (tally.examples.size() < MaxExamples)
            tally.examples.push_back(std::string(differenceNames[static_cast<int>(kind)]) + " in " + fenBefore
                                     + " playing " + std::string(ply.uci) + ": ours \"" + std::string(ours)
                                     + "\", chess.js \"" + std::string(theirs) + "\"");
    };
    ++tally.plies;

    // legalMovesCompared adds the reference's move count, so moves only we generate add nothing to
    // it.
    const std::vector<std::string> theirSans = sortedWords(ply.legalSans);
    const std::vector<std::string> ourSans = ourLegalSans(position);
    tally.legalMovesCompared += theirSans.size();
    if (ourSans != theirSans)
        differ(Difference::LegalMoves, joined(ourSans), joined(theirSans));

    const Move move = moveOfUci(ply.uci);
    // A move we think illegal cannot be applied, so the check resyncs from the reference FEN and
    // skips the SAN, flags and FEN checks for this ply. It counts as a LegalMoves difference,
    // which can be the second one on the same ply.
    if (!position.isLegal(move)) {
        differ(Difference::LegalMoves, "illegal", ply.uci);
        position = readFen(ply.fenAfter).position;
        return;
    }
    if (const std::string san = writeSan(position, move); san != ply.san)
        differ(Difference::WrittenSan, san, ply.san);
    // Passes only when our reader resolves the reference SAN without error and to the played move;
    // the example says which of the two failed.
    if (const SanReading reading = readSan(position, ply.san); reading.error != SanError::None || reading.move != move)
        differ(Difference::ReadSan, reading.error == SanError::None ? "another move" : "an error", ply.san);

    const Position next = position.after(move);
    const int rankStep = rankOf(move.to) - rankOf(move.from);
    const bool doubleStep = position.pieceAt(move.from).type == PieceType::Pawn && (rankStep == 2 || rankStep == -2);
    // The passed square is the average of the two square numbers, the square the pawn crossed: e2
    // to e4 gives e3. Every other move expects no square, so this checks our field against the
    // rule itself, not against the reference.
    const Square expectedPassed = doubleStep ? static_cast<Square>((move.from + move.to) / 2) : NoSquare;
    if (next.enPassantSquare() != expectedPassed)
        differ(Difference::EnPassantField, writeFen(next),
               expectedPassed == NoSquare ? "-" : squareName(expectedPassed));

    const char flags = ourFlags(next);
    // The reference flags must be exactly one character, so an empty or longer field also counts
    // as a difference.
    if (ply.flags.size() != 1 || flags != ply.flags[0])
        differ(Difference::Flags, std::string(1, flags), ply.flags);
    // Empty reference flags count as '-'.
    countShapes(position, move, ply.flags.empty() ? '-' : ply.flags[0], tally);

    // Tests our FEN reader and writer on the reference's text, independent of our move; a read
    // error counts even when the rewritten text matches.
    const FenReading theirs = readFen(ply.fenAfter);
    if (const std::string written = writeFen(theirs.position);
        theirs.error != FenError::None || written != ply.fenAfter)
        differ(Difference::FenRoundTrip, written, ply.fenAfter);
    if (const std::string fen = fenAsReferenceWrites(next); fen != ply.fenAfter) {
        differ(Difference::Fen, fen, ply.fenAfter);
        // The reference position is taken even if reading it reported an error.
        position = theirs.position;
        return;
    }
    position = next;
}
