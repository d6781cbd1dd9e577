/*
 * Builds the rules engine and keeps its Board in step with the per-ply records. Hashtable copies
 * the drawn cells into Board and into the current record, while PGNForwardHT copies a record back
 * into Board. The Lookup helpers convert between file or square names and numbers.
 */
#include "rules_engine.h"

namespace tolvar {

RulesEngine::RulesEngine(platform::BusyPointer *busyPointer)
{
    // A null busy pointer is replaced by a do-nothing static one, so m_busyPointer is never null
    // after construction.
    static platform::NoBusyPointer still;
    m_busyPointer = busyPointer ? busyPointer : &still;
    // The squares exist before pieces are placed on them, and the new game is set up last.
    BuildSquares();
    PlaceStartingPieces();
    SetupNewGame();
}

void RulesEngine::raiseEvent(EngineEvent event) const
{
    // Both handlers are optional, and an unset one drops the event.
    if (m_eventHandler)
        m_eventHandler(event);
}

void RulesEngine::raiseNotice(EngineNotice notice) const
{
    if (m_noticeHandler)
        m_noticeHandler(notice);
}

void RulesEngine::Hashtable()
{
    PlyRecord &record = currentRecord();
    for (int index = 1; index <= 64; ++index)
        Board.atIndex(index) = picBoard[index].Tag;
    // Squares starts at 1 like the cells, so its slot 0 is skipped.
    std::copy(Board.cells.begin(), Board.cells.end(), record.Squares.begin() + 1);
    record.PlyIndex = Ply;
}

void RulesEngine::PGNForwardHT()
{
    const PlyRecord &record = currentRecord();
    std::copy(record.Squares.begin() + 1, record.Squares.end(), Board.cells.begin());
}

void RulesEngine::FindSFXDesignator()
{
    if (LookupFile >= 1 && LookupFile <= 8)
        LookupFileLetter = fileLetter(LookupFile);
}

void RulesEngine::FindHashTableIndex()
{
    if (LookupSquareName.size() != 2)
        return;
    const int file = fileNumber(LookupSquareName[0]);
    const int rank = rankNumber(LookupSquareName[1]);
    // A character that names no file or rank gives 0 and leaves LookupSquareIndex unchanged.
    if (file != 0 && rank != 0)
        LookupSquareIndex = static_cast<std::int16_t>(squareIndex(file, rank));
}

} // namespace tolvar
