/*
 * Writes the SAN of the move just made and reads or writes the comment of the current ply's record
 * entry.
 */
#include "game_engine.h"

#include "control/rules/chess/san.h"

namespace tolvar {

void GameEngine::ConvertMoveToAnnotation()
{
    if (!m_madeMove)
        return;
    MoveText = chess::writeSan(m_madeMove->before, m_madeMove->move);
    // UpdateGameStatus calls this before OnMove flips, so a mate mark credits the side still on
    // move.
    if (MoveText.back() == '#')
        GameResult = OnMove == 'W' ? "1-0" : "0-1";
    currentRecord().HalfmoveClock = HalfmoveCount;
}

void GameEngine::ReadAnnotation(std::string &Annotation) const { Annotation = currentRecord().Annotation; }

void GameEngine::WriteAnnotation(const std::string &Annotation) { currentRecord().Annotation = Annotation; }

} // namespace tolvar
