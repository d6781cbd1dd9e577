/*
 * Keeps the game record in PlyRecords, one entry per ply from 0 to MaxPly. Loading scans movetext
 * into the entries, and ReadGame then replays those tokens from the start position and fills each
 * entry's squares, move, position and numbers. A move made on the board goes through playMove,
 * which keeps it in m_madeMove. UpdateGameStatus then writes it as the next entry, cuts off later
 * plies and raises MoveComplete. FEN texts of replayed plies are written only when fenOfPly first
 * asks for them.
 */
#include "game_engine.h"

#include "control/rules/cell_position.h"
#include "control/rules/chess/fen.h"
#include "platform/busy_pointer.h"

#include <array>
#include <charconv>
#include <span>

namespace tolvar {

void GameEngine::writeMoveNumberText(int ply, int number)
{
    char buffer[12];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    // The replay writes again the number the scanner wrote: most writes change nothing.
    std::string &text = PlyRecords[ply].MoveNumberText;
    const std::size_t length = static_cast<std::size_t>(end - buffer);
    bool same = text.size() == length;
    for (std::size_t i = 0; same && i < length; ++i)
        same = text[i] == buffer[i];
    if (!same)
        text.assign(buffer, end);
}

void GameEngine::LoadGame(const std::string &moveList)
{
    if (moveList.empty())
        return;
    txtEvalText = moveList;
    SetupNewGame();
    StripMovesFromList();
    WriteMoveToMoveText();
    ReadGame();
    raiseEvent(EngineEvent::LoadGameComplete);
}

void GameEngine::LoadSetup(const std::string &FEN, const std::string &Move_List)
{
    if (FEN.empty() || Move_List.empty())
        return;
    SetupNewGame();
    // The FEN is read before scanning because StripMovesFromList numbers moves from MoveNumber in
    // setup mode and starts with Black when OnMove is 'B'.
    Forsyth = FEN;
    MoveList = Move_List;
    ReadForsyth();
    txtEvalText = Move_List;
    SetupMode = true;
    StripMovesFromList();
    WriteMoveToMoveText();
    // In setup mode ReadGame copies Forsyth into entry 0, so it must hold the setup FEN again at
    // this point.
    Forsyth = FEN;
    ReadGame();
    SetupMode = false;
    raiseEvent(EngineEvent::LoadSetupComplete);
}

void GameEngine::ReadGame()
{
    {
        // The pointer is normal again before any message is shown.
        const platform::BusyGuard busy(busyPointer());
        ImportError = false;
        setCellsVisible(false);
        Ply = 0;
        MoveNumber = 1;
        PlyRecord &start = PlyRecords[0];
        // With Black to move in a setup, entry 0 gets "..." so the move lists begin with Black's
        // move at ply 0.
        if (SetupMode) {
            start.Fen = Forsyth;
            if (OnMove == 'B')
                start.MoveSAN = "...";
        } else {
            start.Fen = StartFen;
        }
        Forsyth = start.Fen;
        ReadForsyth();

        // The views point into the entries' MoveSAN strings, which nothing changes while the
        // replay runs.
        std::array<std::string_view, MaxPly> tokens;
        const int written = lastPly();
        for (int ply = 1; ply <= written; ++ply)
            tokens[ply - 1] = PlyRecords[ply].MoveSAN;
        replayMoves(cellPosition(), std::span(tokens.data(), std::size_t(written)), m_replayed);
        m_importError = m_replayed.error;
        // positions[n] is the position after ply n, so entry n gets positions[n-1] as before and
        // positions[n] as after.
        for (int ply = 1; ply <= m_replayed.plies(); ++ply)
            recordReplayedPly(ply, m_replayed.positions[ply - 1], m_replayed.moves[ply - 1], m_replayed.positions[ply]);
        if (m_importError.kind != chess::SanError::None) {
            // The game ends before the move that could not be made.
            ImportError = true;
            // If the fifth token fails, plies() is 4, and the game ends at ply 4.
            GameLength = static_cast<std::int16_t>(m_replayed.plies());
        }

        setCellsVisible(true);
        // The board is shown again at the start position, not at the game's last ply.
        Ply = 0;
        Forsyth = start.Fen;
        ReadForsyth();
        GameChanged = false;
    }
    if (ImportError)
        raiseNotice(EngineNotice::ImportError);
}

void GameEngine::recordReplayedPly(int ply, const chess::Position &before, chess::Move move,
                                   const chess::Position &after)
{
    PlyRecord &record = PlyRecords[ply];
    // The entry before holds the position before the move: only the squares the move
    // changed differ.
    record.Squares = PlyRecords[ply - 1].Squares;
    chess::Bitboard changed = 0;
    for (const chess::Color color : {chess::Color::White, chess::Color::Black})
        for (int type = 0; type < 6; ++type)
            changed |= before.pieces(color, chess::PieceType(type)) ^ after.pieces(color, chess::PieceType(type));
    // Each set bit is a square whose content changed: 2 for a plain move or a capture, 3 for en
    // passant, 4 for castling.
    while (changed) {
        const chess::Square square = chess::popLowest(changed);
        record.Squares[indexOfSquare(square)] = codeOfPiece(after.pieceAt(square));
    }
    record.PlyIndex = static_cast<std::int16_t>(ply);
    const chess::Square passed = after.enPassantSquare();
    if (passed == chess::NoSquare)
        setText(record.EPSquare, '-');
    else
        setText(record.EPSquare, static_cast<char>('a' + chess::fileOf(passed)),
                static_cast<char>('1' + chess::rankOf(passed)));
    // Clamped to 32767 so the value fits the int16 field.
    record.HalfmoveClock = static_cast<std::int16_t>(std::min(after.halfmoveClock(), 32767));
    record.MoveNumberMove = static_cast<std::int16_t>(std::min(before.fullmoveNumber(), 32767));
    writeMoveNumberText(ply, after.fullmoveNumber());
    record.position = after;
    record.move = move;
    // An empty FEN makes fenOfPly write it from the new position on the first request.
    record.Fen.clear();
}

const std::string &GameEngine::fenOfPly(int ply) const
{
    // The record has MaxPly + 1 entries, so the clamp keeps any index in range.
    const PlyRecord &record = PlyRecords[std::clamp(ply, 0, MaxPly)];
    if (record.Fen.empty())
        chess::writeFen(record.position, record.Fen);
    return record.Fen;
}

std::optional<chess::Move> GameEngine::lastMove() const
{
    // An entry whose move has NoSquare as its from square holds no recorded move.
    if (Ply < 1 || Ply > GameLength || Ply > MaxPly || currentRecord().move.from == chess::NoSquare)
        return std::nullopt;
    return currentRecord().move;
}

void GameEngine::GoForwardOneMove()
{
    // Ply + 1 must be an entry of the record holding a move.
    if (Ply < 0 || Ply >= MaxPly || (Ply == GameLength && Ply != 0))
        return;
    const chess::Position before = cellPosition();
    const chess::SanReading reading = chess::readSan(before, PlyRecords[Ply + 1].MoveSAN);
    if (reading.error != chess::SanError::None) {
        MoveLegal = false;
        ImportError = true;
        return;
    }
    makeMove(before, reading.move);
    const chess::Position after = before.after(reading.move);
    ++Ply;
    OnMove = OnMove == 'W' ? 'B' : 'W';
    MoveNumber = static_cast<std::int16_t>(std::min(after.fullmoveNumber(), 32767));
    // EP_Square takes the pending square, which is reset to '-' after the position is hashed.
    EP_Square = PendingEPSquare;
    recordReplayedPly(Ply, before, reading.move, after);
    Hashtable();
    setText(PendingEPSquare, '-');
    MoveLegal = false;
}

void GameEngine::playMove(const chess::Position &before, chess::Move move)
{
    makeMove(before, move);
    // Kept so that UpdateGameStatus can write the move's SAN and the position after it.
    m_madeMove = MadeMove{before, move};
}

void GameEngine::UpdateGameStatus()
{
    if (Ply < 0 || Ply >= MaxPly)
        return;
    // Taken before Ply advances: the entries from cutFrom to the old last ply are the ones this
    // move replaces.
    const int cutFrom = Ply + 1;
    const int previousLast = lastPly();
    ++Ply;
    PlyRecord &record = PlyRecords[Ply];
    // A dragged move gets its SAN written here, while LoadMove has already stored its token in the
    // entry.
    if (!LoadMoveMode)
        ConvertMoveToAnnotation();
    else
        MoveText = record.MoveSAN;
    record.move = m_madeMove ? m_madeMove->move : chess::Move{};
    if (m_madeMove)
        record.position = m_madeMove->before.after(m_madeMove->move);
    m_madeMove.reset();
    // The plies this move replaces take their comments with them.
    for (int ply = cutFrom; ply <= previousLast; ++ply)
        PlyRecords[ply].Annotation.clear();
    record.MoveSAN = MoveText;
    // OnMove still names the side that just moved. For example, Black moves at move 12: the entry
    // gets 12, MoveNumber becomes 13, and 13 is written as the entry's number text.
    if (OnMove != 'W') {
        OnMove = 'W';
        record.MoveNumberMove = MoveNumber;
        ++MoveNumber;
        if (Ply == 1)
            PlyRecords[0].MoveSAN = "...";
    } else {
        OnMove = 'B';
        record.MoveNumberMove = MoveNumber;
    }
    writeMoveNumberText(Ply, MoveNumber);
    // GameLength becomes this ply, which drops any later plies from the lists.
    GameLength = Ply;
    UpdateCastleOption();
    WriteForsyth();
    record.Fen = Forsyth;
    WriteMoveToMoveText();
    MoveLegal = false;
    RightSide = false;
    PromotionPending = false;
    EPCaptureMade = false;
    CastleText.clear();
    Hashtable();
    TargetColor = '\0';
    TargetPiece = '\0';
    GameChanged = true;
    raiseEvent(EngineEvent::MoveComplete);
}

void GameEngine::LoadMove(const std::string &moveText)
{
    // Entry Ply + 1 must exist: the record holds at most 500 plies.
    if (moveText.empty() || Ply < 0 || Ply >= MaxPly)
        return;
    // The token is read before anything changes, so an unreadable token leaves the record and the
    // board untouched.
    const chess::Position before = cellPosition();
    const chess::SanReading reading = chess::readSan(before, moveText);
    if (reading.error != chess::SanError::None)
        return;
    // LoadMoveMode makes UpdateGameStatus take MoveText from the stored token instead of writing
    // the SAN afresh.
    LoadMoveMode = true;
    PlyRecords[Ply + 1].MoveSAN = moveText;
    playMove(before, reading.move);
    UpdateGameStatus();
    LoadMoveMode = false;
    raiseEvent(EngineEvent::LoadMoveComplete);
}

void GameEngine::DoReturnForsyth(int FromPly)
{
    if (FromPly >= 0 && FromPly <= MaxPly)
        ReturnForsyth = fenOfPly(FromPly);
}

void GameEngine::DoReturnMove(int FromPly)
{
    if (FromPly >= 0 && FromPly <= MaxPly)
        ReturnMove = PlyRecords[FromPly].MoveSAN;
}

} // namespace tolvar
