// The status labels, the move-list box, the command state and the four move commands.

#include "frmmain.h"
#include "hosted_board.h"
#include "viewer/database/database_commands.h"
#include "viewer/database/game_text.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

// The halfmove clock counts plies: fifty moves without a pawn move or capture have passed
// when it reaches 100.
static constexpr qint16 FiftyMovesInPlies = 100;

void FrmMain::ShowBoardStatus()
{
    pavisto::BoardProxy &b = board();
    m_lblPly->setText(QStringLiteral("Ply: ") + QString::number(b.Ply()));
    m_lblMoveNumber->setText(QStringLiteral("Move #: ") + QString::number(b.MoveNumber()));
    m_lblEPSquare->setText(QStringLiteral("EP Square: ") + b.EP_Square());
    m_lblFifty->setText(QStringLiteral("50 Move: ") + QString::number(b.PMCapture()));
    m_lblMoveText->setText(QStringLiteral("Move: ") + b.MoveText());
    m_lblCastle->setText(QStringLiteral("Castle: ") + b.CastleOption());
    m_lblOnMove->setText(QStringLiteral("On Move: ") + b.OnMove());
    m_lblGameLength->setText(QStringLiteral("Length: ") + QString::number(b.GameLength()));
    m_txtAnnotation->setPlainText(game_text::boxText(b.ReadAnnotation()));
    m_txtAnnotation->document()->setModified(false);
}

void setListColumns(QPlainTextEdit *box, bool columns);

void FrmMain::ShowMoveList()
{
    const pavisto::ListStyle style = m_state.MoveListStyle;
    switch (style) {
    case pavisto::ListStyle::Annotated:
        m_txtMoveList->setPlainText(game_text::boxText(game_text::annotatedMoveList(board().MoveList_A())));
        break;
    case pavisto::ListStyle::Paragraph:
        m_txtMoveList->setPlainText(game_text::boxText(game_text::paragraphMoveList(board().MoveList_P())));
        break;
    case pavisto::ListStyle::List: m_txtMoveList->setPlainText(game_text::boxText(board().MoveList_L())); break;
    }
    setListColumns(m_txtMoveList, style == pavisto::ListStyle::List);
    HighlightCurrentMove();
}

// The list style is a table: one move pair a line, Black's moves in a column after a
// tab. Its lines never wrap, and the tab stop lies past the widest White column; the
// other styles are paragraphs that wrap at the box's width.
void setListColumns(QPlainTextEdit *box, bool columns)
{
    box->setLineWrapMode(columns ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    if (!columns)
        return;
    const QFontMetricsF metrics(box->font());
    qreal widest = 0;
    for (const QString &line : box->toPlainText().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line.section(QLatin1Char('\t'), 0, 0)));
    box->setTabStopDistance(widest + metrics.horizontalAdvance(QLatin1Char(' ')));
}

void FrmMain::HighlightCurrentMove()
{
    const QString search = game_text::moveNumberSearchText(board().MoveNumber_Move());
    const qsizetype at = m_txtMoveList->toPlainText().indexOf(search);
    if (at < 0)
        return;
    m_txtMoveList->setFocus();
    QTextCursor cursor = m_txtMoveList->textCursor();
    cursor.setPosition(int(at));
    cursor.setPosition(int(at + search.size()), QTextCursor::KeepAnchor);
    m_txtMoveList->setTextCursor(cursor);
}

void FrmMain::UpdateCommandState()
{
    pavisto::BoardProxy &b = board();
    const pavisto::ViewerState &state = m_state;
    const qint16 ply = b.Ply();
    const qint16 length = b.GameLength();
    const int index = listIndex();
    const int entries = listCount();
    // Each command's menu item and toolbar button are one QAction.
    auto enable = [this](const char *name, bool enabled) { menuItem(QLatin1String(name))->setEnabled(enabled); };

    enable("mnuPlayerMoveFirst", ply >= 1);
    enable("mnuPlayerMovePrevious", ply >= 1);
    enable("mnuPlayerMoveNext", ply < length);
    enable("mnuPlayerMoveLast", ply < length);
    enable("mnuPlayerPreviousGame", index >= 1);
    enable("mnuPlayerNextGame", index < entries - 1);
    enable("mnuFileSave", b.GameChanged());
    enable("mnuFileSaveAll", state.FileChanged);
    // A filter that hides every game leaves the database to save and to close.
    const bool hasGames = state.Games.isAllocated() && state.Games.count() >= 1;
    enable("mnuFileSaveAllAs", !state.PGNFileName.isEmpty() || hasGames);
    enable("mnuFileLoad", entries >= 1);
    enable("mnuEditmarkDeleted", entries >= 1);
    // Find and Close stay in the menus; their buttons need games.
    toolbarButton(QStringLiteral("Find"))->setEnabled(entries >= 1);
    toolbarButton(QStringLiteral("Close"))->setEnabled(hasGames);
    enable("mnuPlayerStopAP", state.AutoPlayOn);
    enable("mnuPlayerStartAP", !state.AutoPlayOn && ply < length);

    m_panels[0]->setText(entries >= 1
                             ? QStringLiteral("Game %1 Of %2").arg(qMax(0, selectedGame())).arg(state.Games.count())
                             : QString());
    m_panels[1]->setText(
        game_text::lastMoveText(ply, ply > 0 ? b.forsythOfPly(ply) : QString(), b.MoveNumber_Move(), b.MoveText()));

    if (b.PMCapture() == FiftyMovesInPlies) {
        platform::messageBox(m_services.prompts,
                             QStringLiteral("Fifty move rule:\r\n\r\n"
                                            "It has been 50 moves since the last pawn move or capture."),
                             platform::MessageButtons::Ok, platform::MessageIcon::Information,
                             QStringLiteral("50 Move Rule"));
    }
}

void FrmMain::mnuPlayerMoveFirst_Click()
{
    board().MoveFirst();
    HighlightCurrentMove();
}

void FrmMain::mnuPlayerMovePrevious_Click()
{
    board().MovePrevious();
    HighlightCurrentMove();
}

void FrmMain::mnuPlayerMoveNext_Click()
{
    board().MoveNext();
    HighlightCurrentMove();
}

void FrmMain::mnuPlayerMoveLast_Click()
{
    board().MoveLast();
    HighlightCurrentMove();
}
