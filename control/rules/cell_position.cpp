/*
 * Translates between the engine's cell board (index 1..64, two-letter piece codes) and the rules
 * core's chess::Position. Piece codes map to typed pieces and back, and square names map to
 * squares and back. cellPosition reads the drawn cells plus the castling, en passant and counter
 * fields into a Position. placePieces redraws only cells that differ. showPosition redraws every
 * cell, takes over the side to move, castling, en passant and counters, and then stores the board
 * in the current ply record through Hashtable.
 */
#include "cell_position.h"

#include "rules_engine.h"

namespace tolvar {
namespace {

// The letter order follows the piece-type index, since pieceOfCode casts the position found here
// straight to a PieceType.
constexpr std::string_view pieceLetters = "pNBRQK";

} // namespace

PieceCode codeOfPiece(chess::Piece piece)
{
    static constexpr auto codes = [] {
        std::array<std::array<PieceCode, 7>, 2> table{};
        for (int type = 0; type < 6; ++type) {
            table[0][type] = PieceCode('W', pieceLetters[type]);
            table[1][type] = PieceCode('B', pieceLetters[type]);
        }
        // Type index 6, past the six letters, gives EmptyCode for either colour.
        table[0][6] = table[1][6] = EmptyCode;
        return table;
    }();
    return codes[chess::index(piece.color)][chess::index(piece.type)];
}

chess::Piece pieceOfCode(PieceCode code)
{
    const std::size_t type = pieceLetters.find(code.piece());
    // An unknown colour or piece letter yields a default-constructed Piece.
    if ((code.color() != 'W' && code.color() != 'B') || type == std::string_view::npos || code.piece() == '\0')
        return {};
    return {code.color() == 'W' ? chess::Color::White : chess::Color::Black, static_cast<chess::PieceType>(type)};
}

std::string squareText(chess::Square square)
{
    if (square == chess::NoSquare)
        return "-";
    // For example, file 4 and rank 2 give "e3".
    return {static_cast<char>('a' + chess::fileOf(square)), static_cast<char>('1' + chess::rankOf(square))};
}

chess::Square squareOfText(std::string_view text)
{
    if (text.size() != 2 || fileNumber(text[0]) == 0 || rankNumber(text[1]) == 0)
        return chess::NoSquare;
    // The 1-based numbers become 0-based, so "a1" gives makeSquare(0, 0).
    return chess::makeSquare(fileNumber(text[0]) - 1, rankNumber(text[1]) - 1);
}

bool isPromotionLetter(std::string_view letter)
{
    return letter == "Q" || letter == "R" || letter == "B" || letter == "N";
}

bool RulesEngine::setPromotionPiece(std::string_view letter)
{
    if (!isPromotionLetter(letter))
        return false;
    // Any other text leaves PromotionPiece as it was.
    PromotionPiece = letter;
    return true;
}

chess::Position RulesEngine::cellPosition() const
{
    chess::Position position;
    for (int index = 1; index <= 64; ++index)
        position.setPiece(squareOfIndex(index), pieceOfCode(picBoard[index].Tag));
    // Any OnMove other than 'B' is read as White.
    position.setSideToMove(OnMove == 'B' ? chess::Color::Black : chess::Color::White);
    // A right counts only when its field holds its exact letter.
    position.setCastlingRights(static_cast<std::uint8_t>(
        (CastleWK == 'K' ? chess::WhiteKingSide : 0) | (CastleWQ == 'Q' ? chess::WhiteQueenSide : 0)
        | (CastleBK == 'k' ? chess::BlackKingSide : 0) | (CastleBQ == 'q' ? chess::BlackQueenSide : 0)));
    // Text that is not a square name, such as "-", gives NoSquare.
    position.setEnPassantSquare(squareOfText(EP_Square));
    position.setHalfmoveClock(HalfmoveCount);
    position.setFullmoveNumber(MoveNumber);
    return position;
}

void RulesEngine::placePieces(const chess::Position &position)
{
    for (int index = 1; index <= 64; ++index) {
        const PieceCode code = codeOfPiece(position.pieceAt(squareOfIndex(index)));
        // Cells already showing the right code are not redrawn.
        if (picBoard[index].Tag == code)
            continue;
        if (code.isEmpty())
            ClearSquare(index);
        else
            ShowPiece(index, code);
    }
}

void RulesEngine::adoptPositionState(const chess::Position &position)
{
    const std::uint8_t rights = position.castlingRights();
    CastleWK = rights & chess::WhiteKingSide ? 'K' : '\0';
    CastleWQ = rights & chess::WhiteQueenSide ? 'Q' : '\0';
    CastleBK = rights & chess::BlackKingSide ? 'k' : '\0';
    CastleBQ = rights & chess::BlackQueenSide ? 'q' : '\0';
    joinCastleOption();
    // A missing square is stored as "-", and it goes to PendingEPSquare rather than EP_Square.
    PendingEPSquare = squareText(position.enPassantSquare());
    // The clock is capped at 32767 so the 16-bit cast cannot wrap.
    HalfmoveCount = static_cast<std::int16_t>(std::min(position.halfmoveClock(), 32767));
    PMCapture = HalfmoveCount;
}

void RulesEngine::showPosition(const chess::Position &position)
{
    // Unlike placePieces, every cell is cleared or redrawn whatever it held.
    for (int index = 1; index <= 64; ++index) {
        const PieceCode code = codeOfPiece(position.pieceAt(squareOfIndex(index)));
        if (code.isEmpty())
            ClearSquare(index);
        else
            ShowPiece(index, code);
    }
    OnMove = position.sideToMove() == chess::Color::White ? 'W' : 'B';
    adoptPositionState(position);
    MoveNumber = static_cast<std::int16_t>(std::min(position.fullmoveNumber(), 32767));
    PlyRecord &record = currentRecord();
    record.MoveNumberText.clear();
    record.MoveNumberText += std::to_string(MoveNumber);
    // This runs after drawing because Hashtable copies the drawn tags into Board and the record.
    Hashtable();
    UpdateCastleOption();
}

void RulesEngine::joinCastleOption()
{
    // Letters are kept in KQkq order, so only CastleWK and CastleBQ set gives "Kq", and no rights
    // gives "-".
    char letters[4];
    std::size_t n = 0;
    for (const char letter : {CastleWK, CastleWQ, CastleBK, CastleBQ})
        if (letter != '\0')
            letters[n++] = letter;
    if (n == 0)
        letters[n++] = '-';
    // CastleOption is reassigned only when its text changes.
    if (std::string_view(CastleOption) != std::string_view(letters, n))
        CastleOption.assign(letters, n);
}

} // namespace tolvar
