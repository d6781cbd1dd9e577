// The rule procedures of the control's interface: each reads the move-in-progress fields
// and the cells, asks the chess core and writes its result fields. The move itself is
// decided by the core alone.
#include "rules_engine.h"

#include "cell_position.h"

#include "control/rules/chess/move_generation.h"
#include "control/rules/chess/san.h"

#include <bit>

namespace tolvar {
namespace {

using chess::Color;
using chess::PieceType;

// Any side letter other than 'B', including 'E', maps to White.
constexpr Color colorOf(char side) { return side == 'B' ? Color::Black : Color::White; }

// Turns the control's 1-based file and rank into the core's 0-based square, so (5, 1) becomes
// makeSquare(4, 0); anything off the board gives NoSquare, which the callers here test before they
// consult the core.
chess::Square squareAt(int file, int rank)
{
    return onBoard(file, rank) ? chess::makeSquare(file - 1, rank - 1) : chess::NoSquare;
}

// White is supplied only to make a full piece code; only the type is kept.
PieceType typeOfLetter(char letter) { return pieceOfCode(PieceCode('W', letter)).type; }

// The side's king stands on one of the eight squares around `square`.
bool kingNextTo(const chess::Position &position, chess::Square square, Color side)
{
    // kingAttacks gives the up to eight neighbours of the square, and the result is true when any
    // of them holds that side's king.
    return square != chess::NoSquare && (chess::kingAttacks(square) & position.pieces(side, PieceType::King)) != 0;
}

// `square` is attacked by a piece of `side` other than its king.
bool attackedByPieces(const chess::Position &position, chess::Square square, Color side)
{
    // Attackers are found with the present occupancy, and the side's own king is masked out, so a
    // square that only the king touches does not count as attacked.
    return square != chess::NoSquare
           && (position.attackersTo(square, side, position.occupied()) & ~position.pieces(side, PieceType::King)) != 0;
}

} // namespace

// The side to move is overwritten, so the core judges legality for the given side whatever turn
// the cells' position holds.
chess::Position RulesEngine::cellPositionFor(char side) const
{
    chess::Position position = cellPosition();
    position.setSideToMove(colorOf(side));
    return position;
}

chess::Move RulesEngine::moveInProgress() const
{
    // Off-board from or to squares give NoSquare in the move, which callers reject.
    chess::Move move{squareAt(FromFile, FromRank), squareAt(ToFile, ToRank)};
    const PieceCode mover = onBoard(FromFile, FromRank) ? picBoard[squareIndex(FromFile, FromRank)].Tag : EmptyCode;
    // The rank test ignores colour: any pawn reaching rank 8 or 1 gets a promotion piece, for
    // example "N" gives a knight, while an empty or longer PromotionPiece gives a queen.
    if (mover.piece() == 'p' && (ToRank == 8 || ToRank == 1)) {
        const PieceType promotion = PromotionPiece.size() == 1 ? typeOfLetter(PromotionPiece[0]) : PieceType::None;
        move.promotion = promotion == PieceType::None ? PieceType::Queen : promotion;
    }
    return move;
}

bool RulesEngine::canMove(chess::Square from, chess::Square to, char side, char pieceLetter) const
{
    if (from == chess::NoSquare || to == chess::NoSquare)
        return false;
    const chess::Position position = cellPositionFor(side);
    const chess::Piece piece = position.pieceAt(from);
    // The piece on `from` must match both side and letter, so a rival of another type fails even
    // where the geometry would allow the move.
    if (piece.color != colorOf(side) || piece.type != typeOfLetter(pieceLetter))
        return false;
    chess::Move move{from, to};
    // A queen promotion is supplied only so that isLegal accepts a pawn reaching the last rank.
    if (piece.type == PieceType::Pawn && (chess::rankOf(to) == 0 || chess::rankOf(to) == 7))
        move.promotion = PieceType::Queen;
    return position.isLegal(move);
}

// --- piece rules ------------------------------------------------------------------

void RulesEngine::applyPieceRule(char pieceLetter)
{
    // The core alone decides legality; an illegal move returns with MoveLegal left unchanged, not
    // set to false.
    const chess::Move move = moveInProgress();
    if (!canMove(move.from, move.to, MoverColor, pieceLetter))
        return;
    MoveLegal = true;
    // The en passant victim stands on the destination file and the mover's starting rank: e5xd6
    // takes the pawn on d5.
    if (pieceLetter == 'p' && move.to == cellPosition().enPassantSquare()) {
        EPCaptureMade = true;
        EPVictimIndex = static_cast<std::int16_t>(squareIndex(ToFile, FromRank));
    } else if (pieceLetter == 'p' && (ToRank - FromRank == 2 || FromRank - ToRank == 2)) {
        // The pending square is the rank midway between the two ranks, so e2-e4 gives "e3" and
        // d7-d5 gives "d6".
        setText(PendingEPSquare, fileLetter(FromFile), rankDigit((FromRank + ToRank) / 2));
    } else if (pieceLetter == 'K' && (ToFile - FromFile == 2 || FromFile - ToFile == 2)) {
        // A king moving two files is castling; the text depends only on the direction of the move.
        CastleText = ToFile > FromFile ? "O-O" : "O-O-O";
    }
}

void RulesEngine::Pawn() { applyPieceRule('p'); }
void RulesEngine::Knight() { applyPieceRule('N'); }
void RulesEngine::Bishop() { applyPieceRule('B'); }
void RulesEngine::Rook() { applyPieceRule('R'); }
void RulesEngine::Queen() { applyPieceRule('Q'); }

void RulesEngine::King()
{
    CastleText.clear();
    KingsAdjacent = 'N';
    // Adjacency to the enemy king is tested before the core, and it refuses the move outright.
    CheckKingNextToKing();
    if (KingsAdjacent == 'Y')
        MoveLegal = false;
    else
        applyPieceRule('K');
}

// --- check and mate ---------------------------------------------------------------

void RulesEngine::CheckForCheck()
{
    MoverColor = OnMove;
    // Every result flag is reset, so each call reports on this move alone.
    WhiteInCheck = BlackInCheck = MateFlag = CheckFound = BlockFound = false;
    CheckCount = 0;
    const chess::Move move = moveInProgress();
    if (move.from == chess::NoSquare || move.to == chess::NoSquare)
        return;
    const chess::Position before = cellPositionFor(OnMove);
    chess::Position after = before;
    // A legal move is played in full, including any capture, castling rook or en passant.
    if (before.isLegal(move)) {
        after.play(move);
    } else {
        // Tried as its piece makes it all the same: the mover's own flag then says that
        // it leaves the mover's king attacked.
        const chess::Piece mover = before.pieceAt(move.from);
        // The illegal case only lifts the piece and drops it on the target, overwriting what stood
        // there; castling rooks and en passant victims are not moved.
        after.setPiece(move.from, {});
        after.setPiece(move.to, move.promotion == PieceType::None ? mover : chess::Piece{mover.color, move.promotion});
        after.setEnPassantSquare(chess::NoSquare);
        // The side to move is flipped here too, so gameState below judges the opponent's reply.
        after.setSideToMove(chess::opposite(colorOf(OnMove)));
    }
    for (const Color side : {Color::White, Color::Black}) {
        const chess::Square king = after.kingSquare(side);
        const chess::Bitboard checkers =
            king == chess::NoSquare ? 0 : after.attackersTo(king, chess::opposite(side), after.occupied());
        (side == Color::White ? WhiteInCheck : BlackInCheck) = checkers != 0;
        // CheckCount counts the checkers of the opponent's king, not the mover's.
        if (side != colorOf(OnMove))
            CheckCount = static_cast<std::int16_t>(std::popcount(checkers));
    }
    // Mate is set only when the opponent is in check and has no legal move in the position after
    // the move.
    MateFlag = (OnMove == 'W' ? BlackInCheck : WhiteInCheck) && chess::gameState(after) == chess::GameState::Checkmate;
}

void RulesEngine::scanKingAttackers(char attacker)
{
    // The defender is to move, so gameState judges whether the defender can escape.
    chess::Position position = cellPositionFor(otherSide(attacker));
    const chess::Square king = position.kingSquare(colorOf(otherSide(attacker)));
    CheckFound = false;
    CheckCount = 0;
    // Without a king on the cells, CheckFound stays false and MateFlag keeps its earlier value.
    if (king == chess::NoSquare)
        return;
    // TestFile and TestRank are left on the attacked king, where the ...Again and
    // ...KingNextToKing procedures read them.
    TestFile = static_cast<std::int16_t>(chess::fileOf(king) + 1);
    TestRank = static_cast<std::int16_t>(chess::rankOf(king) + 1);
    const chess::Bitboard checkers = position.attackersTo(king, colorOf(attacker), position.occupied());
    CheckFound = checkers != 0;
    CheckCount = static_cast<std::int16_t>(std::popcount(checkers));
    MateFlag = CheckFound && chess::gameState(position) == chess::GameState::Checkmate;
}

void RulesEngine::WhiteChecksBlack() { scanKingAttackers('W'); }
void RulesEngine::BlackChecksWhite() { scanKingAttackers('B'); }

void RulesEngine::WChecksBAgain()
{
    SquareAttacked = attackedByPieces(cellPosition(), squareAt(TestFile, TestRank), Color::White);
}
void RulesEngine::BChecksWAgain()
{
    SquareAttacked = attackedByPieces(cellPosition(), squareAt(TestFile, TestRank), Color::Black);
}

void RulesEngine::WKingNextToKing()
{
    KingsAdjacent = kingNextTo(cellPosition(), squareAt(TestFile, TestRank), Color::White) ? 'Y' : 'N';
}

void RulesEngine::BKingNextToKing()
{
    KingsAdjacent = kingNextTo(cellPosition(), squareAt(TestFile, TestRank), Color::Black) ? 'Y' : 'N';
}

void RulesEngine::CheckKingNextToKing()
{
    // This only ever sets 'Y'; the caller resets KingsAdjacent first, as King does.
    if (kingNextTo(cellPosition(), squareAt(ToFile, ToRank), chess::opposite(colorOf(OnMove))))
        KingsAdjacent = 'Y';
}

// Judged for OnMove from the cells as they stand, for instance after a trial move has been placed
// on them.
void RulesEngine::EvaluatePositionForCheck() { TrialInCheck = cellPositionFor(OnMove).inCheck(); }

void RulesEngine::blocksCheck(char defender)
{
    const chess::Square target = squareAt(CheckerFile, CheckerRank);
    const chess::Position position = cellPosition();
    // Kings are left out, since a king cannot block.
    chess::Bitboard defenders =
        position.pieces(colorOf(defender)) & ~position.pieces(colorOf(defender), PieceType::King);
    // BlockFound is not reset here: if it is already true the loop does not run. Otherwise each
    // remaining defender is tried against the checker's square, and the loop stops at the first
    // that can legally move there.
    while (defenders != 0 && !BlockFound) {
        const chess::Square from = chess::popLowest(defenders);
        const char letter = codeOfPiece(position.pieceAt(from)).piece();
        BlockFound = canMove(from, target, defender, letter);
    }
}

void RulesEngine::BlackBlocksCheck() { blocksCheck('B'); }
void RulesEngine::WhiteBlocksCheck() { blocksCheck('W'); }

void RulesEngine::reachTest(char pieceLetter)
{
    // 'Y' when the piece on the rival square may legally move to the rival target for
    // DefenderColor, and 'N' otherwise.
    ReachResult =
        canMove(squareAt(RivalFile, RivalRank), squareAt(RivalTargetFile, RivalTargetRank), DefenderColor, pieceLetter)
            ? 'Y'
            : 'N';
}

void RulesEngine::CForCpawn() { reachTest('p'); }
void RulesEngine::CForCKnight() { reachTest('N'); }
void RulesEngine::CForCBishop() { reachTest('B'); }
void RulesEngine::CForCRook() { reachTest('R'); }
void RulesEngine::CForCQueen() { reachTest('Q'); }

void RulesEngine::CForCKing()
{
    // Unlike the other reach tests, this one sets only 'Y' and leaves an earlier result in place.
    if (canMove(squareAt(RivalFile, RivalRank), squareAt(RivalTargetFile, RivalTargetRank), DefenderColor, 'K'))
        ReachResult = 'Y';
}

void RulesEngine::CheckForMate()
{
    // The checked king is the one of the side the move in progress is made against.
    const chess::Position position = cellPositionFor(otherSide(OnMove));
    // After the override, sideToMove is the side the move is made against.
    const chess::Square king = position.kingSquare(position.sideToMove());
    if (king == chess::NoSquare)
        return;
    // Only king moves are examined, and MateFlag is cleared, never set: any legal king move
    // cancels an earlier mate verdict.
    for (const chess::Move move : chess::legalMoves(position))
        if (move.from == king)
            MateFlag = false;
}

// The squares the king crosses when castling, tested for attacks by the other side.
void RulesEngine::castlingSquaresAttacked(chess::CastlingRight right)
{
    const chess::CastlingSquares squares = chess::castlingSquares(right);
    const char side = right == chess::WhiteKingSide || right == chess::WhiteQueenSide ? 'W' : 'B';
    const chess::Position position = cellPosition();
    // The walk runs from kingFrom to kingTo inclusive; for white king side, e1 to g1, it checks
    // e1, f1 and g1.
    const int step = squares.kingTo > squares.kingFrom ? 1 : -1;
    for (chess::Square square = squares.kingFrom; square != squares.kingTo + step; square += step)
        if (attackedByPieces(position, square, chess::opposite(colorOf(side))))
            (side == 'W' ? WhiteInCheck : BlackInCheck) = true;
}

void RulesEngine::CForCWCastlesKS() { castlingSquaresAttacked(chess::WhiteKingSide); }
void RulesEngine::CForCWCastlesQS() { castlingSquaresAttacked(chess::WhiteQueenSide); }
void RulesEngine::CForCBCastlesKS() { castlingSquaresAttacked(chess::BlackKingSide); }
void RulesEngine::CForCBCastlesQS() { castlingSquaresAttacked(chess::BlackQueenSide); }

// --- rivals of a move made by dragging ---------------------------------------------

void RulesEngine::CheckOtherPiece()
{
    RivalTargetFile = ToFile;
    RivalTargetRank = ToRank;
    RivalSameFile = 'N';
    const chess::Piece rival = pieceOfCode(RivalPieceCode);
    if (rival.isNone())
        return;
    const chess::Square destination = squareAt(ToFile, ToRank);
    // Candidates are the pieces of the dragged piece's own colour and type, taken from the cells.
    chess::Bitboard rivals = cellPosition().pieces(rival.color, rival.type);
    while (rivals != 0) {
        const chess::Square square = chess::popLowest(rivals);
        // The square the move started from and the destination, where the moved piece now stands,
        // are skipped so the piece is not its own rival.
        if (indexOfSquare(square) == FromIndex || square == destination)
            continue;
        RivalFile = static_cast<std::int16_t>(chess::fileOf(square) + 1);
        RivalRank = static_cast<std::int16_t>(chess::rankOf(square) + 1);
        rivalReaches(MovePiece);
    }
}

void RulesEngine::rivalReaches(char pieceLetter)
{
    // Legality through the core also rejects a rival that would leave its own king attacked.
    if (!canMove(squareAt(RivalFile, RivalRank), squareAt(RivalTargetFile, RivalTargetRank), RivalPieceCode.color(),
                 pieceLetter))
        return;
    RivalCanReach = true;
    // RivalSameFile records that a reaching rival shares the mover's starting file.
    if (RivalFile == FromFile)
        RivalSameFile = 'Y';
}

void RulesEngine::CheckOtherQueen() { rivalReaches('Q'); }
void RulesEngine::CheckOtherRook() { rivalReaches('R'); }
void RulesEngine::CheckOtherBishop() { rivalReaches('B'); }
void RulesEngine::CheckOtherKnight() { rivalReaches('N'); }

// --- written moves ----------------------------------------------------------------

void RulesEngine::makeMove(const chess::Position &before, chess::Move move)
{
    // Every move-in-progress field is filled from the cells before placePieces overwrites them.
    FromIndex = static_cast<std::int16_t>(indexOfSquare(move.from));
    ToIndex = static_cast<std::int16_t>(indexOfSquare(move.to));
    FromFile = static_cast<std::int16_t>(chess::fileOf(move.from) + 1);
    FromRank = static_cast<std::int16_t>(chess::rankOf(move.from) + 1);
    ToFile = static_cast<std::int16_t>(chess::fileOf(move.to) + 1);
    ToRank = static_cast<std::int16_t>(chess::rankOf(move.to) + 1);
    FromSquareName = squareText(move.from);
    ToSquareName = squareText(move.to);
    ToFileLetter = ToSquareName[0];
    const PieceCode target = picBoard[ToIndex].Tag;
    MoverColor = picBoard[FromIndex].Tag.color();
    MovePiece = picBoard[FromIndex].Tag.piece();
    // Empty targets are recorded as 'E' in both TargetColor and TargetPiece.
    TargetColor = target.isEmpty() ? 'E' : target.color();
    TargetPiece = target.isEmpty() ? 'E' : target.piece();
    const chess::Position after = before.after(move);
    placePieces(after);
    adoptPositionState(after);
    MoveLegal = true;
}

void RulesEngine::makeWrittenMove()
{
    // MoveLegal is cleared first, so a SAN reading error leaves it false.
    MoveLegal = false;
    const chess::Position before = cellPositionFor(OnMove);
    const chess::SanReading reading = chess::readSan(before, Token);
    if (reading.error == chess::SanError::None)
        makeMove(before, reading.move);
}

void RulesEngine::ForwardOneMove()
{
    MoveLegal = false;
    // Ply must lie in 0..MaxPly-1, so the record at Ply + 1 stays within MaxPly.
    if (Ply < 0 || Ply >= MaxPly)
        return;
    Token = PlyRecords[Ply + 1].MoveSAN;
    // TokenHead is '\0' for an empty SAN.
    TokenHead = Token.empty() ? '\0' : Token[0];
    makeWrittenMove();
}

// Every length variant goes through the same SAN reader.
void RulesEngine::Len2Move() { makeWrittenMove(); }
void RulesEngine::Len3Move() { makeWrittenMove(); }
void RulesEngine::Len3MovePawn() { makeWrittenMove(); }
void RulesEngine::Len4Move() { makeWrittenMove(); }
void RulesEngine::PGNCastle() { makeWrittenMove(); }

void RulesEngine::castle(chess::CastlingRight right)
{
    // The side comes from the right itself, not from OnMove.
    MoveLegal = false;
    const char side = right == chess::WhiteKingSide || right == chess::WhiteQueenSide ? 'W' : 'B';
    const chess::Position before = cellPositionFor(side);
    const chess::Move move{chess::castlingSquares(right).kingFrom, chess::castlingSquares(right).kingTo};
    // Legality is that of the king's two-square move in the core; a refusal raises the castling
    // notice and leaves MoveLegal false.
    if (before.isLegal(move))
        makeMove(before, move);
    else
        PGNError();
}

void RulesEngine::PGNError() { raiseNotice(EngineNotice::CastlingError); }

void RulesEngine::PGNWCastlesKSide() { castle(chess::WhiteKingSide); }
void RulesEngine::PGNWCastlesQSide() { castle(chess::WhiteQueenSide); }
void RulesEngine::PGNBCastlesKSide() { castle(chess::BlackKingSide); }
void RulesEngine::PGNBCastlesQSide() { castle(chess::BlackQueenSide); }

void RulesEngine::DoPGNMove()
{
    const chess::Position before = cellPositionFor(OnMove);
    const chess::Move move = moveInProgress();
    // The move is checked in the position as the side OnMove sees it.
    MoveLegal = move.from != chess::NoSquare && move.to != chess::NoSquare && before.isLegal(move);
    if (MoveLegal)
        makeMove(before, move);
}

void RulesEngine::PGNPromotePiece()
{
    // The promotion is refused unless the from square is on the board and PromotionPiece passes
    // isPromotionLetter.
    if (!onBoard(FromFile, FromRank) || !isPromotionLetter(PromotionPiece))
        return;
    FromIndex = static_cast<std::int16_t>(squareIndex(FromFile, FromRank));
    // The pawn on the from square is shown as the promotion piece in OnMove's colour, and
    // MoverColor and MovePiece follow it.
    ShowPiece(FromIndex, PieceCode(OnMove, PromotionPiece[0]));
    MoverColor = OnMove;
    MovePiece = PromotionPiece[0];
}

// Only 'W' or 'B' counts as a capture; 'E' or any other value gives false.
void RulesEngine::DetermineIfCaptureMade() { CaptureMade = TargetColor == 'W' || TargetColor == 'B'; }

} // namespace tolvar
