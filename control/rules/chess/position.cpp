/*
 * Implements the Position rules. The placement is kept twice, as a byte per square and as colour
 * and type bitboards, and setPiece and play update both together. isLegal checks the mover and the
 * promotion, then sends two-square king steps to castlingIsLegal and every other move to
 * pieceMoveIsPossible and keepsKingSafe; the last asks attackersTo about a board with the move
 * made. play assumes a legal move and updates rights, clocks and side as it goes.
 */
#include "position.h"

namespace tolvar::chess {
namespace {

constexpr int sideIndex(Color color) { return index(color); }
constexpr int lastRank(Color color) { return color == Color::White ? 7 : 0; }
constexpr int forward(Color color) { return color == Color::White ? 8 : -8; }

// Entries follow the bit order K, Q, k, q, each as king from, king to, rook from, rook to: e1 to
// g1 with h1 to f1 first.
constexpr CastlingSquares castlingTable[4] = {
    {makeSquare(4, 0), makeSquare(6, 0), makeSquare(7, 0), makeSquare(5, 0)},
    {makeSquare(4, 0), makeSquare(2, 0), makeSquare(0, 0), makeSquare(3, 0)},
    {makeSquare(4, 7), makeSquare(6, 7), makeSquare(7, 7), makeSquare(5, 7)},
    {makeSquare(4, 7), makeSquare(2, 7), makeSquare(0, 7), makeSquare(3, 7)},
};

// The rights lost when a piece leaves or arrives on a square: a king's or rook's home.
constexpr std::array<std::uint8_t, 64> rightsLost = [] {
    std::array<std::uint8_t, 64> lost{};
    for (int i = 0; i < 4; ++i) {
        // Each home square drops the rights that need it: e1 loses K and Q, h1 only K, and a
        // capture landing on h8 removes k.
        lost[castlingTable[i].kingFrom] |= static_cast<std::uint8_t>(1u << i);
        lost[castlingTable[i].rookFrom] |= static_cast<std::uint8_t>(1u << i);
    }
    return lost;
}();

// The bit's position, its row in castlingTable: BlackKingSide (4) gives 2.
constexpr int rightIndex(CastlingRight right) { return std::countr_zero(static_cast<unsigned>(right)); }

constexpr bool isPromotionPiece(PieceType type)
{
    return type == PieceType::Queen || type == PieceType::Rook || type == PieceType::Bishop
           || type == PieceType::Knight;
}

} // namespace

CastlingSquares castlingSquares(CastlingRight right) { return castlingTable[rightIndex(right)]; }

Bitboard attacksOf(PieceType type, Square from, Bitboard occupancy)
{
    switch (type) {
    case PieceType::Knight: return knightAttacks(from);
    case PieceType::Bishop: return bishopAttacks(from, occupancy);
    case PieceType::Rook: return rookAttacks(from, occupancy);
    case PieceType::Queen: return bishopAttacks(from, occupancy) | rookAttacks(from, occupancy);
    case PieceType::King: return kingAttacks(from);
    default: return 0;
    }
}

Position Position::startPosition()
{
    constexpr PieceType backRank[8] = {PieceType::Rook, PieceType::Knight, PieceType::Bishop, PieceType::Queen,
                                       PieceType::King, PieceType::Bishop, PieceType::Knight, PieceType::Rook};
    Position position;
    for (int file = 0; file < 8; ++file) {
        position.setPiece(makeSquare(file, 0), {Color::White, backRank[file]});
        position.setPiece(makeSquare(file, 1), {Color::White, PieceType::Pawn});
        position.setPiece(makeSquare(file, 6), {Color::Black, PieceType::Pawn});
        position.setPiece(makeSquare(file, 7), {Color::Black, backRank[file]});
    }
    // Set after the pieces, since setCastlingRights keeps only rights whose king and rook are
    // home.
    position.setCastlingRights(WhiteKingSide | WhiteQueenSide | BlackKingSide | BlackQueenSide);
    return position;
}

Square Position::kingSquare(Color color) const
{
    const Bitboard kings = pieces(color, PieceType::King);
    return kings ? lowestSquare(kings) : NoSquare;
}

Bitboard Position::attackersTo(Square square, Color by, Bitboard occupancy) const
{
    const Bitboard own = m_byColor[sideIndex(by)];
    const Bitboard diagonal = m_byType[index(PieceType::Bishop)] | m_byType[index(PieceType::Queen)];
    const Bitboard straight = m_byType[index(PieceType::Rook)] | m_byType[index(PieceType::Queen)];
    // A pawn of `by` attacks `square` from where a pawn of the other colour on it would attack.
    const Bitboard attackers = (pawnAttacks(sideIndex(opposite(by)), square) & m_byType[index(PieceType::Pawn)])
                               | (knightAttacks(square) & m_byType[index(PieceType::Knight)])
                               | (kingAttacks(square) & m_byType[index(PieceType::King)])
                               | (bishopAttacks(square, occupancy) & diagonal)
                               | (rookAttacks(square, occupancy) & straight);
    // The type bitboards hold both colours, so masking by `own` keeps only attackers of `by`, and
    // masking by `occupancy` drops pieces counted as removed. Sliders also see `occupancy`, so a
    // king stepping back along a rook's line is still attacked once its old square is cleared.
    return attackers & own & occupancy;
}

bool Position::inCheck() const
{
    const Square king = kingSquare(m_side);
    return king != NoSquare && isAttacked(king, opposite(m_side));
}

void Position::setPiece(Square square, Piece piece)
{
    // The old piece's bits are cleared first, so replacing a piece or emptying a square leaves no
    // stale bit.
    const Piece old = pieceAt(square);
    if (!old.isNone()) {
        m_byColor[sideIndex(old.color)] &= ~bit(square);
        m_byType[index(old.type)] &= ~bit(square);
    }
    m_board[square] = codeOf(piece);
    if (!piece.isNone()) {
        m_byColor[sideIndex(piece.color)] |= bit(square);
        m_byType[index(piece.type)] |= bit(square);
    }
}

void Position::setCastlingRights(std::uint8_t rights)
{
    m_castling = 0;
    for (const CastlingRight right : {WhiteKingSide, WhiteQueenSide, BlackKingSide, BlackQueenSide}) {
        const CastlingSquares squares = castlingSquares(right);
        const Color color = right <= WhiteQueenSide ? Color::White : Color::Black;
        if ((rights & right) && pieceAt(squares.kingFrom) == Piece{color, PieceType::King}
            && pieceAt(squares.rookFrom) == Piece{color, PieceType::Rook})
            m_castling |= right;
    }
}

void Position::setEnPassantSquare(Square square)
{
    m_enPassant = NoSquare;
    if (square == NoSquare)
        return;
    const Color mover = opposite(m_side);
    const int passedRank = mover == Color::White ? 2 : 5;
    // With White as the side that just moved, e3 (20) needs e3 and e2 (12) empty and a white pawn
    // on e4 (28); otherwise no square is kept.
    if (rankOf(square) != passedRank || !isEmpty(square) || !isEmpty(static_cast<Square>(square - forward(mover)))
        || pieceAt(static_cast<Square>(square + forward(mover))) != Piece{mover, PieceType::Pawn})
        return;
    m_enPassant = square;
}

bool Position::pieceMoveIsPossible(Move move, Piece mover) const
{
    const Bitboard target = bit(move.to);
    switch (mover.type) {
    case PieceType::Pawn: {
        const int step = forward(mover.color);
        // Same file means a push: the target must be empty, and a double step also needs the
        // square it passes to be empty.
        if (fileOf(move.from) == fileOf(move.to)) {
            if (!isEmpty(move.to))
                return false;
            if (move.to == move.from + step)
                return true;
            const int startRank = mover.color == Color::White ? 1 : 6;
            return rankOf(move.from) == startRank && move.to == move.from + 2 * step
                   && isEmpty(static_cast<Square>(move.from + step));
        }
        if (!(pawnAttacks(sideIndex(mover.color), move.from) & target))
            return false;
        // A diagonal step needs a piece to take, since isLegal already refused one's own, or the
        // en-passant square.
        return !isEmpty(move.to) || move.to == m_enPassant;
    }
    default: return (attacksOf(mover.type, move.from, occupied()) & target) != 0;
    }
}

bool Position::castlingIsLegal(Move move) const
{
    for (const CastlingRight right : {WhiteKingSide, WhiteQueenSide, BlackKingSide, BlackQueenSide}) {
        const CastlingSquares squares = castlingSquares(right);
        if (squares.kingFrom != move.from || squares.kingTo != move.to)
            continue;
        if (!(m_castling & right) || (right <= WhiteQueenSide) != (m_side == Color::White))
            return false;
        // All squares between king and rook must be empty; on the queen side this includes b1,
        // which the king never crosses.
        const Bitboard path = between(squares.kingFrom, squares.rookFrom);
        if (path & occupied())
            return false;
        const Color enemy = opposite(m_side);
        // The king may not stand in, pass through or land on an attacked square.
        for (Square square : {squares.kingFrom, squares.rookTo, squares.kingTo})
            if (isAttacked(square, enemy))
                return false;
        return true;
    }
    return false;
}

bool Position::keepsKingSafe(Move move) const
{
    const Piece mover = pieceAt(move.from);
    const Square king = mover.type == PieceType::King ? move.to : kingSquare(m_side);
    if (king == NoSquare)
        return true;
    // The board as it would stand after the move: the from square empty and the to square filled.
    Bitboard occupancy = (occupied() & ~bit(move.from)) | bit(move.to);
    Bitboard taken = bit(move.to);
    // En passant also removes the taken pawn one rank behind the target, which can open a line
    // onto the king.
    if (mover.type == PieceType::Pawn && move.to == m_enPassant && fileOf(move.from) != fileOf(move.to)) {
        const Square victim = static_cast<Square>(move.to - forward(m_side));
        occupancy &= ~bit(victim);
        taken |= bit(victim);
    }
    // A captured piece is still an enemy in the bitboards, so `taken` removes it from the
    // attackers.
    return (attackersTo(king, opposite(m_side), occupancy) & ~taken) == 0;
}

bool Position::isLegal(Move move) const
{
    if (move.from < 0 || move.from > 63 || move.to < 0 || move.to > 63 || move.from == move.to)
        return false;
    const Piece mover = pieceAt(move.from);
    const Piece target = pieceAt(move.to);
    if (mover.isNone() || mover.color != m_side)
        return false;
    if (!target.isNone() && (target.color == m_side || target.type == PieceType::King))
        return false;
    const bool reachesLastRank = mover.type == PieceType::Pawn && rankOf(move.to) == lastRank(m_side);
    // A pawn reaching the last rank must name Q, R, B or N; every other move must name none.
    if (reachesLastRank ? !isPromotionPiece(move.promotion) : move.promotion != PieceType::None)
        return false;
    // Every two-square king step, such as e1 (4) to g1 (6), is judged only as castling.
    if (mover.type == PieceType::King && (move.to - move.from == 2 || move.from - move.to == 2))
        return castlingIsLegal(move);
    return pieceMoveIsPossible(move, mover) && keepsKingSafe(move);
}

void Position::play(Move move)
{
    const std::uint8_t moverCode = m_board[move.from];
    const auto type = static_cast<PieceType>(moverCode & 7);
    const int us = sideIndex(m_side);
    const bool capture = !isEmpty(move.to);
    // The captured piece is cleared before the mover's bits are toggled; when both have the same
    // type, the XOR would otherwise clear the shared type bit on the target.
    if (capture) {
        m_byColor[us ^ 1] &= ~bit(move.to);
        m_byType[m_board[move.to] & 7] &= ~bit(move.to);
    }
    const Bitboard fromTo = bit(move.from) | bit(move.to);
    m_byColor[us] ^= fromTo;
    m_byType[index(type)] ^= fromTo;
    m_board[move.to] = moverCode;
    m_board[move.from] = EmptyCode;

    const Square passed = m_enPassant;
    m_enPassant = NoSquare;
    // A double step records the passed square directly, whether or not an enemy pawn can take
    // there.
    if (type == PieceType::Pawn) {
        // A pawn reaching the old en-passant square on an empty target takes en passant, so the
        // pawn one rank behind the target is removed.
        if (move.to == passed && !capture)
            setPiece(static_cast<Square>(move.to - forward(m_side)), Piece{});
        else if (move.to - move.from == 2 * forward(m_side))
            m_enPassant = static_cast<Square>(move.from + forward(m_side));
        if (move.promotion != PieceType::None)
            setPiece(move.to, Piece{m_side, move.promotion});
    } else if (type == PieceType::King && (move.to - move.from == 2 || move.from - move.to == 2)) {
        const bool kingSide = move.to > move.from;
        // The rook comes from the corner of the king's rank and lands on the square the king
        // passed.
        const Square rookFrom = makeSquare(kingSide ? 7 : 0, rankOf(move.from));
        const Square rookTo = static_cast<Square>(kingSide ? move.from + 1 : move.from - 1);
        setPiece(rookTo, pieceAt(rookFrom));
        setPiece(rookFrom, Piece{});
    }
    // Leaving or landing on a home square drops its rights, which covers king moves, rook moves
    // and rooks captured at home.
    m_castling &= static_cast<std::uint8_t>(~(rightsLost[move.from] | rightsLost[move.to]));
    // An en-passant capture has an empty target, so `capture` is false, but the pawn test still
    // resets the clock.
    m_halfmoveClock = type == PieceType::Pawn || capture ? 0 : m_halfmoveClock + 1;
    if (m_side == Color::Black)
        ++m_fullmoveNumber;
    m_side = opposite(m_side);
}

} // namespace tolvar::chess
