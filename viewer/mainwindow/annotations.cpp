// Annotation editing and the jump to a move by double-clicking its number.

#include "frmmain.h"
#include "hosted_board.h"
#include "viewer/database/database_commands.h"
#include "viewer/database/game_text.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

void FrmMain::cmdSetAnno_Click()
{
    board().WriteAnnotation(game_text::crlfText(m_txtAnnotation->toPlainText()));
    m_txtAnnotation->document()->setModified(false);
    board().setGameChanged(true);
    UpdateCommandState();
    if (m_state.MoveListStyle == pavisto::ListStyle::Annotated)
        ShowMoveList();
}

void FrmMain::cmdClearAnnotation_Click()
{
    m_txtAnnotation->clear();
    // The emptied box differs from the ply's annotation until it is applied.
    m_txtAnnotation->document()->setModified(!board().ReadAnnotation().isEmpty());
    board().setGameChanged(true);
    UpdateCommandState();
    if (m_state.MoveListStyle == pavisto::ListStyle::Annotated)
        ShowMoveList();
}

bool FrmMain::annotationEdited() const { return m_txtAnnotation->document()->isModified(); }

void FrmMain::txtMoveList_DblClick()
{
    // The box's own double-click selects letters and digits only: in the paragraph style
    // that is the number of "11.Nb5". The other styles read the whole word between
    // blanks, so that "12." keeps its point.
    QTextCursor cursor = m_txtMoveList->textCursor();
    QString word = cursor.selectedText();
    if (m_state.MoveListStyle != pavisto::ListStyle::Paragraph) {
        int start = 0;
        word = game_text::wordAt(m_txtMoveList->toPlainText(), cursor.selectionStart(), &start);
        cursor.setPosition(start);
        cursor.setPosition(start + int(word.size()), QTextCursor::KeepAnchor);
        m_txtMoveList->setTextCursor(cursor);
    }

    const std::optional<qint16> ply = game_text::jumpTargetPly(m_state.MoveListStyle, word);
    if (!ply)
        return;
    board().NavigatePly(*ply);
    ShowBoardStatus();
    UpdateCommandState();
}
