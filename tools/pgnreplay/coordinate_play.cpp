/*
 * Turns coordinate-move texts into board cell indexes and plays them on a GameEngine as
 * drag-and-drop gestures, recording what the engine reports after each one. A FEN start is first
 * checked by fenProblem and then loaded, while the notice handler watches for a read failure. The
 * event handler then marks each drop that the engine completed as a move.
 */
#include "coordinate_play.h"

#include "fen_check.h"

#include "control/game/game_engine.h"

namespace {

// Files a..h map to 1..8 and ranks '1'..'8' map to 1..8 before squareIndex is called. The callers
// check the characters first.
int cellIndex(QChar file, QChar rank) { return tolvar::squareIndex(file.unicode() - 'a' + 1, rank.unicode() - '0'); }

bool isFile(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('h'); }

bool isRank(QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('8'); }

} // namespace

std::optional<CoordinateMove> parseCoordinateMove(const QString &text)
{
    if (text.size() != 4 && text.size() != 5)
        return std::nullopt;
    if (!isFile(text[0]) || !isRank(text[1]) || !isFile(text[2]) || !isRank(text[3]))
        return std::nullopt;
    CoordinateMove move{text, cellIndex(text[0], text[1]), cellIndex(text[2], text[3])};
    if (text.size() == 5) {
        // Lower-case letters are accepted, so "e7e8n" gives 'N'.
        const char letter = text[4].toUpper().toLatin1();
        if (letter != 'Q' && letter != 'R' && letter != 'B' && letter != 'N')
            return std::nullopt;
        move.promotion = letter;
    }
    return move;
}

PlayResult playMoves(const std::optional<std::string> &fen, const std::vector<CoordinateMove> &moves)
{
    PlayResult result;
    tolvar::GameEngine engine;
    bool unreadable = false;
    // The handler is installed before LoadFEN so that a read error during loading sets the flag.
    engine.setNoticeHandler([&unreadable](tolvar::EngineNotice notice) {
        unreadable |= notice == tolvar::EngineNotice::PositionReadError;
    });
    if (fen) {
        if (std::optional<QString> problem = fenProblem(*fen)) {
            result.error = *problem;
            return result;
        }
        engine.LoadFEN(*fen);
        // The board's own reader may still refuse a counter it cannot hold.
        if (unreadable) {
            result.error = QStringLiteral("the board cannot read it");
            return result;
        }
    }

    bool moved = false;
    engine.setEventHandler([&moved](tolvar::EngineEvent event) {
        if (event == tolvar::EngineEvent::MoveComplete)
            moved = true;
    });
    for (const CoordinateMove &move : moves) {
        // The flag is reset for each move, so a refused drop is never reported as accepted because
        // an earlier move completed.
        moved = false;
        // PromotionPiece is set before every drop, so a move with no letter gets Q rather than the
        // piece of the previous move.
        engine.PromotionPiece.assign(1, move.promotion != '\0' ? move.promotion : 'Q');
        // picBoard_DragDrop is given the target cell before the source cell.
        engine.picBoard_DragDrop(move.toIndex, move.fromIndex);
        // WriteForsyth refreshes Forsyth, so the recorded position is the one after this drop,
        // whether it was accepted or refused.
        engine.WriteForsyth();
        result.moves.push_back({move.text, moved, engine.MoveText, engine.Forsyth, engine.GameResult});
    }
    return result;
}
