/*
 * Builds and edits the engine's model of the board squares, held in picBoard at indices 1 to 64.
 * BuildSquares lays out each cell's place, alternating colour and square key. PlaceStartingPieces
 * then fills the cells through ShowPiece and ClearSquare, and TransferPiece moves an occupant from
 * one cell to another. Each edit calls markChanged for the cells it touches, so the display can
 * tell which cells to redraw.
 */
#include "rules_engine.h"

#include "platform/busy_pointer.h"

namespace tolvar {

// The colour picks that side's king image as a base, and the piece letter adds an offset in enum
// order. For example, 'B' with 'N' gives imgBKing (7) plus 4, which is imgBNight (11). Only a
// lower-case 'p' counts as a pawn; any other colour or letter gives imgNoImage.
PieceImage imageForCode(PieceCode code)
{
    int base = 0;
    if (code.color() == 'W')
        base = static_cast<int>(PieceImage::imgWKing);
    else if (code.color() == 'B')
        base = static_cast<int>(PieceImage::imgBKing);
    else
        return PieceImage::imgNoImage;
    switch (code.piece()) {
    case 'K': return static_cast<PieceImage>(base);
    case 'Q': return static_cast<PieceImage>(base + 1);
    case 'R': return static_cast<PieceImage>(base + 2);
    case 'B': return static_cast<PieceImage>(base + 3);
    case 'N': return static_cast<PieceImage>(base + 4);
    case 'p': return static_cast<PieceImage>(base + 5);
    default: return PieceImage::imgNoImage;
    }
}

void RulesEngine::BuildSquares()
{
    // The guard lives until the function returns, so the busy pointer covers the whole rebuild.
    const platform::BusyGuard busy(busyPointer());
    std::int32_t x = CellMarginTwips;
    std::int32_t y = CellMarginTwips;
    bool toggle = false;
    int k = 1;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            SquareCell &cell = picBoard[k];
            cell.BackColor = toggle ? InitialDarkColor : InitialLightColor;
            cell.Left = x;
            cell.Top = y;
            cell.Visible = true;
            markChanged(k);
            ++k;
            toggle = !toggle;
            // Cells sit one cell size apart, starting at the margin. Index 10 (second row, second
            // column) gets Left and Top of 60 + 480 = 540 twips.
            x += CellSizeTwips;
        }
        // Eight flips in a row leave toggle where the row started, so this extra flip makes each
        // row begin with the colour the row above ended on. Row 0 runs light to dark, so row 1
        // starts dark.
        toggle = !toggle;
        x = CellMarginTwips;
        y += CellSizeTwips;
    }
    for (int index = 1; index <= 64; ++index) {
        const int file = fileOfIndex(index);
        const int rank = rankOfIndex(index);
        std::string &key = picBoard[index].SquareKey;
        // The key is cleared first, so calling BuildSquares again rewrites it instead of appending
        // to the old key.
        key.clear();
        key += fileLetter(file);
        key += rankDigit(rank);
        key += '-';
        // rankDigit also writes the file number here, so the key holds the file both as a letter
        // and as a digit.
        key += rankDigit(file);
        key += '-';
        key += rankDigit(rank);
        key += '-';
        key += std::to_string(index);
    }
}

void RulesEngine::PlaceStartingPieces()
{
    static constexpr char backRank[] = {'R', 'N', 'B', 'Q', 'K', 'B', 'N', 'R'};
    // All cells are hidden while 64 cells are rewritten and shown again at the end; both calls
    // mark every cell changed.
    setCellsVisible(false);
    // Both sides use the same back-rank order, so the queens share a column (indices 4 and 60), as
    // do the kings. Black fills indices 1 to 16, white fills 49 to 64, and 17 to 48 are emptied
    // below.
    for (int i = 0; i < 8; ++i) {
        ShowPiece(1 + i, PieceCode('B', backRank[i]));
        ShowPiece(9 + i, PieceCode('B', 'p'));
    }
    for (int i = 0; i < 8; ++i) {
        ShowPiece(57 + i, PieceCode('W', backRank[i]));
        ShowPiece(49 + i, PieceCode('W', 'p'));
    }
    for (int index = 17; index <= 48; ++index)
        ClearSquare(index);
    setCellsVisible(true);
}

void RulesEngine::setCellsVisible(bool visible)
{
    for (int index = 1; index <= 64; ++index)
        picBoard[index].Visible = visible;
    // Sets all 64 bits at once instead of calling markChanged for each cell.
    m_changedCells = ~std::uint64_t{0};
}

void RulesEngine::ShowPiece(int index, PieceCode code)
{
    // Indices outside 1 to 64 are ignored, because picBoard is used from index 1.
    if (index < 1 || index > 64)
        return;
    SquareCell &cell = picBoard[index];
    // The image under the pointer during a drag is the same one the cell shows.
    cell.Picture = cell.DragIcon = imageForCode(code);
    // A press on an occupied cell can start a drag. An unknown code still gets Automatic but shows
    // no image, and BorderStyle is left as it was.
    cell.DragMode = DragMode::Automatic;
    cell.Tag = code;
    markChanged(index);
}

void RulesEngine::ClearSquare(int index)
{
    if (index < 1 || index > 64)
        return;
    SquareCell &cell = picBoard[index];
    cell.Picture = cell.DragIcon = PieceImage::imgNoImage;
    // An empty cell cannot start a drag, and its border goes back to None.
    cell.DragMode = DragMode::Manual;
    cell.BorderStyle = CellBorder::None;
    cell.Tag = EmptyCode;
    markChanged(index);
}

void RulesEngine::TransferPiece(int fromIndex, int toIndex)
{
    if (fromIndex < 1 || fromIndex > 64 || toIndex < 1 || toIndex > 64)
        return;
    const SquareCell &from = picBoard[fromIndex];
    SquareCell &to = picBoard[toIndex];
    // The target's old picture and tag are overwritten, which is how a capture removes the taken
    // piece; the target's colour and border stay.
    to.Picture = from.Picture;
    to.DragIcon = from.DragIcon;
    to.Tag = from.Tag;
    to.DragMode = DragMode::Automatic;
    markChanged(toIndex);
    // The source is cleared last, after its picture, icon and tag were copied.
    ClearSquare(fromIndex);
}

} // namespace tolvar
