#pragma once

#include "bitboard.h"
#include "move.h"
#include "piece.h"

#include <array>
#include <cstdint>

namespace tolvar::chess {

// Castling rights as a set of four bits.
enum CastlingRight : std::uint8_t {
    WhiteKingSide = 1,
    WhiteQueenSide = 2,
    BlackKingSide = 4,
    BlackQueenSide = 8,
};

// A chess position: placement, side to move, castling rights, en-passant square and
// the two clocks. A plain value: copy it to keep it.
//
// Any placement can be held (a set-up board may lack a king); the rules treat a side
// without a king as never in check. Castling rights are kept only while their king and
// rook stand on their home squares.
class Position {
public:
    // An empty board, White to move, no rights, move number 1.
    Position() { m_board.fill(EmptyCode); }
    static Position startPosition();

    Piece pieceAt(Square square) const
    {
        const std::uint8_t code = m_board[square];
        return {static_cast<Color>(code >> 3), static_cast<PieceType>(code & 7)};
    }
    Color sideToMove() const { return m_side; }
    std::uint8_t castlingRights() const { return m_castling; }
    Square enPassantSquare() const { return m_enPassant; }
    int halfmoveClock() const { return m_halfmoveClock; }
    int fullmoveNumber() const { return m_fullmoveNumber; }

    Bitboard occupied() const { return m_byColor[0] | m_byColor[1]; }
    Bitboard pieces(Color color) const { return m_byColor[index(color)]; }
    Bitboard pieces(Color color, PieceType type) const { return m_byColor[index(color)] & m_byType[index(type)]; }
    // The king of `color`, NoSquare when it has none (the lowest when a set-up has two).
    Square kingSquare(Color color) const;

    // Every piece of `by` that attacks `square` when the board holds `occupancy`.
    Bitboard attackersTo(Square square, Color by, Bitboard occupancy) const;
    bool isAttacked(Square square, Color by) const { return attackersTo(square, by, occupied()) != 0; }
    bool inCheck() const;

    // True when `move` is a legal move of the side to move: its piece moves that way,
    // the path is clear, it takes no piece of its own side, castling has its right and
    // its safe path, a pawn reaching the last rank promotes (to Q, R, B or N) and only
    // then, and the mover's king is not left attacked.
    bool isLegal(Move move) const;
    // Makes a legal move (the caller guarantees it is legal).
    void play(Move move);
    Position after(Move move) const
    {
        Position next = *this;
        next.play(move);
        return next;
    }

    // Set-up: used by the FEN reader and by hosts that build a position square by square.
    void setPiece(Square square, Piece piece);
    void setSideToMove(Color color) { m_side = color; }
    // Keeps only the rights whose king and rook stand on their squares.
    void setCastlingRights(std::uint8_t rights);
    // Takes the square only when a pawn of the side not on move could just have passed
    // it by a double step; NoSquare otherwise.
    void setEnPassantSquare(Square square);
    void setHalfmoveClock(int clock) { m_halfmoveClock = clock < 0 ? 0 : clock; }
    void setFullmoveNumber(int number) { m_fullmoveNumber = number < 1 ? 1 : number; }

    friend bool operator==(const Position &, const Position &) = default;

private:
    // True when making the pseudo-legal `move` leaves the mover's king unattacked.
    bool keepsKingSafe(Move move) const;
    bool castlingIsLegal(Move move) const;
    bool pieceMoveIsPossible(Move move, Piece mover) const;

    // A square's piece in one byte: its type, plus 8 for Black.
    static constexpr std::uint8_t EmptyCode = static_cast<std::uint8_t>(PieceType::None);
    static constexpr std::uint8_t codeOf(Piece piece)
    {
        return piece.isNone() ? EmptyCode : static_cast<std::uint8_t>(index(piece.type) | index(piece.color) << 3);
    }
    bool isEmpty(Square square) const { return m_board[square] == EmptyCode; }

    std::array<std::uint8_t, 64> m_board;
    std::array<Bitboard, 2> m_byColor{};
    std::array<Bitboard, 6> m_byType{};
    Color m_side = Color::White;
    std::uint8_t m_castling = 0;
    Square m_enPassant = NoSquare;
    int m_halfmoveClock = 0;
    int m_fullmoveNumber = 1;
};

// The squares of the king and rook before castling, per right.
struct CastlingSquares {
    Square kingFrom, kingTo, rookFrom, rookTo;
};
CastlingSquares castlingSquares(CastlingRight right);

// The squares a knight, bishop, rook, queen or king on `from` attacks with the board
// holding `occupancy`; pawns are left to pawnAttacks.
Bitboard attacksOf(PieceType type, Square from, Bitboard occupancy);

} // namespace tolvar::chess
