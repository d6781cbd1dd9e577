/*
 * Builds and checks the position that the setup editor shows. A board starts either from the
 * standard array or from all empty cells. writeForsyth turns the cells and the status into FEN
 * text, checkSetupStatus and missingKing judge that text before it is used, and pieceCodeOf maps
 * each cell letter to the board control's code. Every function works on the same cell order, so
 * cell (8 - rank) * 8 + file - 1 holds a square, and none keeps state between calls.
 */
#include "setup_position.h"

#include <QByteArrayView>

#include <algorithm>

namespace pavisto {

SetupCells startingCells()
{
    // The literal holds 64 letters plus its terminating NUL, rank 8 first, and the loop copies
    // only the first 64.
    static constexpr char rows[] = "rnbqkbnr"
                                   "pppppppp"
                                   "11111111"
                                   "11111111"
                                   "11111111"
                                   "11111111"
                                   "PPPPPPPP"
                                   "RNBQKBNR";
    SetupCells cells;
    for (int i = 0; i < 64; ++i)
        cells[i] = QLatin1Char(rows[i]);
    return cells;
}

SetupCells emptyCells()
{
    SetupCells cells;
    cells.fill(EmptyCell);
    return cells;
}

QString writeForsyth(const SetupCells &cells, const SetupStatus &status)
{
    QString fen;
    for (int rank = 0; rank < 8; ++rank) {
        if (rank > 0)
            fen += QLatin1Char('/');
        // Empty cells only count up in run, which is flushed before the next piece and at the end
        // of the rank: the cells "11p11111" give "2p5".
        int run = 0;
        for (int file = 0; file < 8; ++file) {
            const QChar code = cells[rank * 8 + file];
            if (code == EmptyCell) {
                ++run;
                continue;
            }
            if (run > 0)
                fen += QString::number(run);
            run = 0;
            fen += code;
        }
        if (run > 0)
            fen += QString::number(run);
    }
    // The blanks around the side letter separate it from the placement and the castling field.
    fen += status.whiteOnMove ? QStringLiteral(" w ") : QStringLiteral(" b ");
    QString castling;
    if (status.whiteKingside)
        castling += QLatin1Char('K');
    if (status.whiteQueenside)
        castling += QLatin1Char('Q');
    if (status.blackKingside)
        castling += QLatin1Char('k');
    if (status.blackQueenside)
        castling += QLatin1Char('q');
    // Castling rights are always written in KQkq order, whatever order the flags were set in.
    fen += castling.isEmpty() ? QStringLiteral("-") : castling;
    // Nothing is checked here, so a status that fails checkSetupStatus still yields text.
    fen +=
        QLatin1Char(' ') + status.epSquare + QLatin1Char(' ') + status.fiftyMove + QLatin1Char(' ') + status.moveNumber;
    return fen;
}

std::optional<QString> missingKing(const SetupCells &cells)
{
    // Only the presence of each king is tested, not how many there are.
    if (std::find(cells.begin(), cells.end(), QLatin1Char('K')) == cells.end())
        return QStringLiteral("No white king");
    if (std::find(cells.begin(), cells.end(), QLatin1Char('k')) == cells.end())
        return QStringLiteral("No black king");
    return std::nullopt;
}

namespace {

// The cell of a square, 0 for a8 to 63 for h1.
int cellOf(int file, int rank) { return (8 - rank) * 8 + file - 1; }

bool isEnPassantSquare(const SetupCells &cells, const SetupStatus &status)
{
    const QString &square = status.epSquare;
    if (square == QLatin1String("-"))
        return true;
    if (square.size() != 2 || square[0] < QLatin1Char('a') || square[0] > QLatin1Char('h'))
        return false;
    const int file = square[0].unicode() - 'a' + 1;
    const int rank = square[1].digitValue();
    // With White on move Black has just played a pawn from rank 7 over rank 6 to rank 5.
    const int passed = status.whiteOnMove ? 6 : 3;
    const int step = status.whiteOnMove ? -1 : 1;
    const QChar pawn = status.whiteOnMove ? QLatin1Char('p') : QLatin1Char('P');
    // The rank test comes first, so cellOf only ever sees rank 6 or 3 plus or minus one, always on
    // the board. With White on move, "e6" needs e6 (cell 20) empty, a black pawn on e5 (cell 28)
    // and e7 (cell 12) empty.
    return rank == passed && cells[cellOf(file, rank)] == EmptyCell && cells[cellOf(file, rank + step)] == pawn
           && cells[cellOf(file, rank - step)] == EmptyCell;
}

bool isCounter(const QString &text, int least)
{
    const auto isAsciiDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    // The digits-only test rejects signs and blanks that toInt would take, while leading zeros
    // pass ("007" is 7). A run of digits too long for int makes ok false.
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), isAsciiDigit))
        return false;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= least && value <= MaxSetupCounter;
}

} // namespace

// The checks run in FEN order and only the first fault is reported.
std::optional<SetupStatusFault> checkSetupStatus(const SetupCells &cells, const SetupStatus &status)
{
    if (!isEnPassantSquare(cells, status))
        return SetupStatusFault::EnPassantSquare;
    if (!isCounter(status.fiftyMove, 0))
        return SetupStatusFault::HalfmoveClock;
    if (!isCounter(status.moveNumber, 1))
        return SetupStatusFault::MoveNumber;
    return std::nullopt;
}

QString pieceCodeOf(QChar cell)
{
    const char letter = cell.toLatin1();
    // Any other character, the empty code '1' included, gives "E".
    if (!QByteArrayView("KQRBNPkqrbnp").contains(letter))
        return QStringLiteral("E");
    const QChar side = cell.isUpper() ? QLatin1Char('W') : QLatin1Char('B');
    // Only the pawn keeps a lower-case letter, so "P" gives "Wp" and "k" gives "BK".
    const QChar piece = cell.toUpper() == QLatin1Char('P') ? QLatin1Char('p') : cell.toUpper();
    return QString(side) + piece;
}

} // namespace pavisto
