/*
 * Checks the shape of a FEN text before it is handed to the board. The text needs six
 * space-separated fields: a placement of eight ranks of eight squares using only piece letters and
 * digits, the side on move, the castling letters, the en-passant square and two move counters. It
 * returns the first problem found, worded for the user, or nothing when the text passes. It does
 * not check whether the position is legal.
 */
#include "fen_check.h"

#include <array>

namespace {

bool isDigits(std::string_view text)
{
    // A counter may have at most five digits, so 99999 passes and 100000 is refused. An empty
    // counter is refused too.
    return !text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<QString> placementProblem(std::string_view placement)
{
    // rank counts the separators seen so far. The error texts number ranks from the top as 8 -
    // rank, so the second rank written in the text is rank 7.
    int rank = 0;
    int squares = 0;
    for (const char c : placement) {
        if (c == '/') {
            if (squares != 8)
                return QStringLiteral("rank %1 does not hold eight squares").arg(8 - rank);
            ++rank;
            squares = 0;
        } else if (c >= '1' && c <= '8') {
            squares += c - '0';
        } else if (std::string_view("pnbrqkPNBRQK").find(c) != std::string_view::npos) {
            ++squares;
        } else {
            return QStringLiteral("'%1' is not a piece letter").arg(QLatin1Char(c));
        }
        // This runs after every character, so "8p" fails as soon as its ninth square is added. A
        // '9' never gets this far, because it is reported as not a piece letter.
        if (squares > 8)
            return QStringLiteral("rank %1 holds more than eight squares").arg(8 - rank);
    }
    // Seven separators and a full last rank are required, so a missing last rank or a trailing "/"
    // ends here.
    if (rank != 7 || squares != 8)
        return QStringLiteral("the placement does not describe eight ranks of eight squares");
    return std::nullopt;
}

} // namespace

std::optional<QString> fenProblem(std::string_view fen)
{
    std::array<std::string_view, 6> fields{};
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t space = fen.find(' ', start);
        // The count is checked before a field is stored, so a seventh field returns at once
        // without writing past the array.
        if (count == fields.size())
            return QStringLiteral("it has more than six fields");
        // When no space is left, npos as the length takes the rest of the text. Two spaces in a
        // row give an empty field, and a later check refuses it.
        fields[count++] = fen.substr(start, space == std::string_view::npos ? space : space - start);
        if (space == std::string_view::npos)
            break;
        start = space + 1;
    }
    if (count != fields.size())
        return QStringLiteral("it has %1 fields instead of six").arg(count);
    if (std::optional<QString> problem = placementProblem(fields[0]))
        return problem;
    if (fields[1] != "w" && fields[1] != "b")
        return QStringLiteral("the side on move is not w or b");
    const std::string_view castling = fields[2];
    if (castling != "-"
        && (castling.empty() || castling.size() > 4 || castling.find_first_not_of("KQkq") != std::string_view::npos))
        return QStringLiteral("the castling field is neither - nor letters out of KQkq");
    const std::string_view ep = fields[3];
    const bool epSquare = ep.size() == 2 && ep[0] >= 'a' && ep[0] <= 'h' && (ep[1] == '3' || ep[1] == '6');
    if (ep != "-" && !epSquare)
        return QStringLiteral("the en-passant field is neither - nor a square on rank 3 or 6");
    if (!isDigits(fields[4]) || !isDigits(fields[5]))
        return QStringLiteral("the move counters are not numbers");
    return std::nullopt;
}
