/*
 * Reads and writes FEN text for a Position. readFen takes space-separated fields one at a time
 * with nextField and applies them in order: placement, side to move, castling rights, en-passant
 * square, then the two counters. The later setters test the board and side set before them.
 * writeFen builds all six fields in a stack buffer and copies them into the string once.
 */
#include "fen.h"

#include <charconv>

namespace tolvar::chess {
namespace {

// Indexed by piece type, plus 6 for Black: 'n' sits at 1 + 6 = 7, and at % 6 gives back the type.
constexpr std::string_view letters = "PNBRQKpnbrqk";

// The next space-separated field of `text`, consumed; "" when none is left.
std::string_view nextField(std::string_view &text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        text = {};
        return {};
    }
    text.remove_prefix(start);
    // find returns npos on the last field, so min clamps the end to the text's size.
    const std::size_t end = std::min(text.find(' '), text.size());
    const std::string_view field = text.substr(0, end);
    text.remove_prefix(end);
    return field;
}

bool readPlacement(std::string_view field, Position &position)
{
    // Ranks are read from 8 down to 1; `file` counts the squares already filled on the current
    // rank.
    int rank = 7;
    int file = 0;
    for (const char c : field) {
        if (c == '/') {
            // A slash must close a full rank and is refused once the eighth rank has been read.
            if (file != 8 || rank == 0)
                return false;
            --rank;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            if (file > 8)
                return false;
        } else {
            const std::size_t at = letters.find(c);
            // file >= 8 refuses a ninth square on a rank. If reading fails, the pieces already
            // placed stay in the returned position.
            if (at == std::string_view::npos || file >= 8)
                return false;
            position.setPiece(makeSquare(file, rank),
                              {at < 6 ? Color::White : Color::Black, static_cast<PieceType>(at % 6)});
            ++file;
        }
    }
    // The field must end exactly after rank 1's eighth square; an empty field fails with rank
    // still 7.
    return rank == 0 && file == 8;
}

bool readNumber(std::string_view field, int &number)
{
    // from_chars takes a leading minus but not a plus or spaces, and the end check refuses
    // trailing text such as "12x"; negative values are clamped later by the setters.
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    return error == std::errc{} && end == field.data() + field.size();
}

} // namespace

FenReading readFen(std::string_view text)
{
    FenReading reading;
    Position &position = reading.position;
    if (!readPlacement(nextField(text), position)) {
        reading.error = FenError::Placement;
        return reading;
    }
    const std::string_view side = nextField(text);
    // An empty field keeps White, the Position default.
    if (side == "b")
        position.setSideToMove(Color::Black);
    else if (!side.empty() && side != "w") {
        reading.error = FenError::Side;
        return reading;
    }
    const std::string_view castling = nextField(text);
    std::uint8_t rights = 0;
    // An empty field sets no rights, and a repeated letter only sets its bit again; bit i matches
    // letter i of "KQkq".
    if (castling != "-") {
        for (const char c : castling) {
            const std::size_t at = std::string_view("KQkq").find(c);
            if (at == std::string_view::npos) {
                reading.error = FenError::Castling;
                return reading;
            }
            rights |= static_cast<std::uint8_t>(1u << at);
        }
    }
    // Comes after the placement because the setter drops rights whose king or rook is off its home
    // square.
    position.setCastlingRights(rights);
    const std::string_view passed = nextField(text);
    if (!passed.empty() && passed != "-") {
        if (passed.size() != 2 || passed[0] < 'a' || passed[0] > 'h' || passed[1] < '1' || passed[1] > '8') {
            reading.error = FenError::EnPassant;
            return reading;
        }
        // Comes after setSideToMove, since the setter tests the square against the side that just
        // moved and may keep none.
        position.setEnPassantSquare(makeSquare(passed[0] - 'a', passed[1] - '1'));
    }
    int clock = 0;
    int number = 1;
    const std::string_view clockField = nextField(text);
    const std::string_view numberField = nextField(text);
    // A missing counter keeps its default; text after the move number is never read.
    if ((!clockField.empty() && !readNumber(clockField, clock))
        || (!numberField.empty() && !readNumber(numberField, number))) {
        reading.error = FenError::Clock;
        return reading;
    }
    position.setHalfmoveClock(clock);
    position.setFullmoveNumber(number);
    return reading;
}

namespace {

// Writes the placement at `out`; returns the end. At most 71 characters.
char *writePlacement(const Position &position, char *out)
{
    // Ranks go top down; a run of empty squares becomes one digit, written before the next piece
    // or at the rank's end.
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const Piece piece = position.pieceAt(makeSquare(file, rank));
            if (piece.isNone()) {
                ++empty;
                continue;
            }
            if (empty)
                *out++ = static_cast<char>('0' + empty);
            empty = 0;
            *out++ = letters[index(piece.type) + (piece.color == Color::White ? 0 : 6)];
        }
        if (empty)
            *out++ = static_cast<char>('0' + empty);
        if (rank)
            *out++ = '/';
    }
    return out;
}

} // namespace

std::string writeFen(const Position &position)
{
    std::string text;
    writeFen(position, text);
    return text;
}

void writeFen(const Position &position, std::string &text)
{
    char buffer[128];
    char *out = writePlacement(position, buffer);
    *out++ = ' ';
    *out++ = position.sideToMove() == Color::White ? 'w' : 'b';
    *out++ = ' ';
    const std::uint8_t rights = position.castlingRights();
    for (int i = 0; i < 4; ++i)
        if (rights & (1u << i))
            *out++ = "KQkq"[i];
    // Letters follow the bit order K, Q, k, q; no rights write "-".
    if (!rights)
        *out++ = '-';
    *out++ = ' ';
    const Square passed = position.enPassantSquare();
    if (passed == NoSquare) {
        *out++ = '-';
    } else {
        *out++ = static_cast<char>('a' + fileOf(passed));
        *out++ = static_cast<char>('1' + rankOf(passed));
    }
    *out++ = ' ';
    // The placement takes at most 71 characters and the fields up to the counters 11:
    // each counter has room for the 11 characters of any int.
    out = std::to_chars(out, out + 11, position.halfmoveClock()).ptr;
    *out++ = ' ';
    out = std::to_chars(out, out + 11, position.fullmoveNumber()).ptr;
    // At most 71 + 11 + 11 + 1 + 11 = 105 characters, within the 128-byte buffer.
    text.assign(buffer, out);
}

} // namespace tolvar::chess
