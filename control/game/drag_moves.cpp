/*
 * Handles a piece dragged over the 64 board cells. Lifting a piece shows an empty cell with a
 * border, and a cancel or a refused drop shows the piece again. A drop that passes the checks
 * fills the From, To, mover and target fields. CheckLegalMove then tests the move, and a legal
 * move goes to playMove and UpdateGameStatus. CheckLegalMove reads only those fields and OnMove,
 * so they must be set before it runs.
 */
#include "game_engine.h"

#include "control/rules/cell_position.h"

namespace tolvar {
namespace {

// Cells are numbered 1 to 64, so index 0 and anything above 64 are rejected.
bool isCellIndex(int index) { return index >= 1 && index <= 64; }

} // namespace

void GameEngine::picBoard_DragOver(int sourceIndex)
{
    if (!isCellIndex(sourceIndex))
        return;
    // ShowPiece with the cell's own code marks it for repainting; the piece stays.
    ShowPiece(sourceIndex, picBoard[sourceIndex].Tag);
    picBoard[sourceIndex].BorderStyle = CellBorder::Single;
    picBoard[sourceIndex].Picture = PieceImage::imgNoImage;
}

void GameEngine::picBoard_DragCancel(int sourceIndex)
{
    if (isCellIndex(sourceIndex) && !picBoard[sourceIndex].Tag.isEmpty())
        restoreSourceCell(sourceIndex);
}

void GameEngine::restoreSourceCell(int sourceIndex)
{
    ShowPiece(sourceIndex, picBoard[sourceIndex].Tag);
    picBoard[sourceIndex].BorderStyle = CellBorder::None;
}

void GameEngine::picBoard_DragDrop(int targetIndex, int sourceIndex)
{
    if (!isCellIndex(sourceIndex) || picBoard[sourceIndex].Tag.isEmpty())
        return;
    // The record has no entry after ply 500: the piece goes back before any rule runs.
    if (!isCellIndex(targetIndex) || Ply < 0 || Ply >= MaxPly) {
        restoreSourceCell(sourceIndex);
        return;
    }

    FromIndex = static_cast<std::int16_t>(sourceIndex);
    FromFile = static_cast<std::int16_t>(fileOfIndex(sourceIndex));
    FromRank = static_cast<std::int16_t>(rankOfIndex(sourceIndex));
    // Only the first two characters of the cell's key form the square name, and its first
    // character is the file letter.
    FromSquareName = picBoard[sourceIndex].SquareKey.substr(0, 2);
    FromFileLetter = FromSquareName[0];
    FromFileText.assign(1, FromFileLetter);
    ToIndex = static_cast<std::int16_t>(targetIndex);
    ToFile = static_cast<std::int16_t>(fileOfIndex(targetIndex));
    ToRank = static_cast<std::int16_t>(rankOfIndex(targetIndex));
    ToSquareName = picBoard[targetIndex].SquareKey.substr(0, 2);
    ToFileLetter = ToSquareName[0];

    const PieceCode mover = picBoard[sourceIndex].Tag;
    const PieceCode target = picBoard[targetIndex].Tag;
    MoverColor = mover.color();
    MovePiece = mover.piece();
    // An empty target cell gives 'E' for both its color and its piece.
    TargetColor = target.isEmpty() ? 'E' : target.color();
    TargetPiece = target.isEmpty() ? 'E' : target.piece();

    CheckLegalMove();
    if (MoveLegal) {
        playMove(cellPosition(), moveInProgress());
        UpdateGameStatus();
        return;
    }
    restoreSourceCell(sourceIndex);
    // After a refused drop the target fields are cleared, as UpdateGameStatus clears them after a
    // move is made.
    TargetColor = '\0';
    TargetPiece = '\0';
}

void GameEngine::CheckLegalMove()
{
    // A move is legal only when the piece belongs to the side on move, both squares are on the
    // board, and the current position accepts the move.
    RightSide = MoverColor == OnMove;
    MoveLegal =
        RightSide && onBoard(FromFile, FromRank) && onBoard(ToFile, ToRank) && cellPosition().isLegal(moveInProgress());
}

void GameEngine::PromotePiece()
{
    if (isPromotionLetter(PromotionPiece))
        ShowPiece(FromIndex, PieceCode(OnMove, PromotionPiece[0]));
    PromotionPending = true;
}

} // namespace tolvar
