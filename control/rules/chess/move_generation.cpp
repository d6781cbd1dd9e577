/*
 * Generates moves by listing candidates and keeping those Position::isLegal accepts.
 * forEachCandidate visits pawns, then knights through kings, then castling steps, and its visitor
 * can stop the walk. legalMoves collects every legal move, hasLegalMove stops at the first one,
 * and gameState and perft build on these two.
 */
#include "move_generation.h"

namespace tolvar::chess {
namespace {

// A pawn reaching the last rank is offered four times, once per piece listed here.
constexpr PieceType promotionTypes[4] = {PieceType::Queen, PieceType::Rook, PieceType::Bishop, PieceType::Knight};

// Calls `visit` with every candidate move of the side to move (legality not yet tested);
// `visit` returns true to stop.
template<typename Visit>
bool forEachCandidate(const Position &position, Visit visit)
{
    const Color us = position.sideToMove();
    const Bitboard own = position.pieces(us);
    const Bitboard occupancy = position.occupied();
    const int step = us == Color::White ? 8 : -8;
    const int lastRank = us == Color::White ? 7 : 0;
    const auto pawnTo = [&](Square from, Square to) {
        if (rankOf(to) != lastRank)
            return visit(Move{from, to});
        for (const PieceType type : promotionTypes)
            if (visit(Move{from, to, type}))
                return true;
        return false;
    };

    for (Bitboard pawns = position.pieces(us, PieceType::Pawn); pawns;) {
        const Square from = popLowest(pawns);
        const auto one = static_cast<Square>(from + step);
        // The double step is tried only when the single step's square is empty; from the start
        // rank it stays on the board.
        if (one >= 0 && one < 64 && !(occupancy & bit(one))) {
            if (pawnTo(from, one))
                return true;
            const auto two = static_cast<Square>(one + step);
            if (rankOf(from) == (us == Color::White ? 1 : 6) && !(occupancy & bit(two)) && visit(Move{from, two}))
                return true;
        }
        // Enemy kings are among the targets; isLegal refuses taking them.
        Bitboard targets = pawnAttacks(index(us), from) & position.pieces(opposite(us));
        if (position.enPassantSquare() != NoSquare)
            targets |= pawnAttacks(index(us), from) & bit(position.enPassantSquare());
        while (targets)
            if (pawnTo(from, popLowest(targets)))
                return true;
    }
    for (const PieceType type :
         {PieceType::Knight, PieceType::Bishop, PieceType::Rook, PieceType::Queen, PieceType::King}) {
        for (Bitboard movers = position.pieces(us, type); movers;) {
            const Square from = popLowest(movers);
            for (Bitboard targets = attacksOf(type, from, occupancy) & ~own; targets;)
                if (visit(Move{from, popLowest(targets)}))
                    return true;
        }
    }
    const Square king = position.kingSquare(us);
    // Steps are offered whenever any right remains, even the opponent's, and castlingIsLegal sorts
    // them out. A king on the a or h file gives a step onto another rank, which matches no
    // castling square.
    if (king != NoSquare && position.castlingRights())
        for (const int offset : {2, -2})
            if (king + offset >= 0 && king + offset < 64 && visit(Move{king, static_cast<Square>(king + offset)}))
                return true;
    return false;
}

} // namespace

MoveList legalMoves(const Position &position)
{
    MoveList moves;
    forEachCandidate(position, [&](Move move) {
        if (position.isLegal(move))
            moves.push(move);
        // Returning false keeps the walk going over every candidate.
        return false;
    });
    return moves;
}

bool hasLegalMove(const Position &position)
{
    return forEachCandidate(position, [&](Move move) { return position.isLegal(move); });
}

GameState gameState(const Position &position)
{
    if (hasLegalMove(position))
        return GameState::Ongoing;
    return position.inCheck() ? GameState::Checkmate : GameState::Stalemate;
}

std::uint64_t perft(const Position &position, int depth)
{
    const MoveList moves = legalMoves(position);
    // Depth 1 counts moves without playing them; depth 0 or less counts the position itself as
    // one.
    if (depth <= 1)
        return depth == 1 ? moves.size() : 1;
    std::uint64_t nodes = 0;
    for (const Move move : moves)
        nodes += perft(position.after(move), depth - 1);
    return nodes;
}

} // namespace tolvar::chess
