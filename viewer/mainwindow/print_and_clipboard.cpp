// Print, Copy Game To Clipboard, Copy Board As Bitmap, the text editors, and the help
// and About windows.

#include "frmmain.h"
#include "hosted_board.h"

#include "viewer/dialogs/frm_about.h"
#include "viewer/dialogs/frm_help.h"
#include "viewer/dialogs/game_print_text.h"

#include "viewer/database/game_list_model.h"
#include "viewer/database/pasted_text.h"

#include "platform/desktop.h"
#include "platform/prompts.h"
#include "platform/window_placement.h"

#include <QCoreApplication>
#include <QFrame>
#include <QTimer>

namespace {

struct EditorCommand {
    const char *program;
    QStringList arguments;
};

// The plain-text editors tried for Notepad, in order; the first that starts is used.
const QList<EditorCommand> &plainTextEditors()
{
    static const QList<EditorCommand> editors = {
        {"gnome-text-editor", {}}, {"gedit", {}},   {"kwrite", {}}, {"kate", {}},
        {"mousepad", {}},          {"xed", {}},     {"pluma", {}},  {"featherpad", {}},
        {"leafpad", {}},           {"l3afpad", {}},
    };
    return editors;
}

// The word processors tried for WordPad, in order.
const QList<EditorCommand> &wordProcessors()
{
    static const QList<EditorCommand> editors = {
        {"libreoffice", {QStringLiteral("--writer")}},
        {"lowriter", {}},
        {"abiword", {}},
        {"calligrawords", {}},
    };
    return editors;
}

// Starts the first editor of the list that can be started, with no file; the viewer
// does not wait for it.
bool startFirstEditor(platform::Desktop &desktop, const QList<EditorCommand> &editors)
{
    for (const EditorCommand &editor : editors) {
        if (desktop.startProgram(QLatin1String(editor.program), editor.arguments))
            return true;
    }
    return false;
}

QString programList(const QList<EditorCommand> &editors)
{
    QStringList names;
    for (const EditorCommand &editor : editors)
        names << QLatin1String(editor.program);
    return names.join(QStringLiteral(", "));
}

// Shows a secondary window, creating it afresh when it is not open.
template<typename Window>
void showOnce(QPointer<Window> &window, const platform::Services &services, QWidget *parent)
{
    if (!window) {
        window = new Window(services, parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        platform::placeOver(window, parent);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

QString FrmMain::gameText() const
{
    return game_print_text::gameText(tagLines(), game_print_text::moveListOfStyle(board(), m_state.MoveListStyle));
}

void FrmMain::mnuFilePrint_Click() { game_print_text::printText(m_services.desktop, gameText()); }

void FrmMain::mnuEditCopyClipboard_Click()
{
    // Putting the text on the clipboard replaces whatever it held.
    m_services.desktop.setClipboardText(gameText());
}

void FrmMain::mnuEditCopyBitmap_Click()
{
    // An empty text replaces what the clipboard held until the picture is taken.
    m_services.desktop.setClipboardText(QString());
    m_timer2->start();
    repaint();
}

void FrmMain::mnuEditCopyFEN_Click() { m_services.desktop.setClipboardText(board().forsythOfPly(board().Ply())); }

// A FEN starts a new game from that position; PGN text adds its games to the list as
// new games and loads the first of them.
void FrmMain::mnuEditPaste_Click()
{
    const QString text = m_services.desktop.clipboardText();
    switch (pavisto::pastedKind(text)) {
    case pavisto::PastedKind::Fen: startGameFromPosition(text.simplified()); return;
    case pavisto::PastedKind::Pgn: {
        const int first = m_state.Games.count() + 1;
        if (pavisto::appendPgnGames(m_state.Games, text) == 0)
            break;
        m_gameList->refill();
        m_state.FileChanged = true;
        selectListIndex(first - 1);
        LoadGame();
        UpdateCommandState();
        return;
    }
    case pavisto::PastedKind::Nothing: break;
    }
    platform::messageBox(m_services.prompts,
                         QStringLiteral("The clipboard holds neither a FEN position nor PGN games."),
                         platform::MessageButtons::Ok, platform::MessageIcon::Information, QStringLiteral("Paste"));
}

void FrmMain::CaptureScreen()
{
    const QImage picture = CaptureBoardArea();
    m_services.desktop.setClipboardText(QString());
    m_services.desktop.setClipboardImage(picture);
    m_timer2->stop();
}

QImage FrmMain::CaptureBoardArea() const
{
    // Picture1 frames the board's squares; the board control is drawn over it, so the
    // picture is what picMain shows inside the frame's border.
    const auto *frame = m_picMain->findChild<QFrame *>(QStringLiteral("Picture1"));
    if (!frame)
        return {};
    const QRect inner = frame->contentsRect().translated(frame->mapTo(m_picMain, QPoint(0, 0)));
    return m_picMain->grab(inner).toImage();
}

void FrmMain::mnuToolsEditorsNotepad_Click()
{
    if (!startFirstEditor(m_services.desktop, plainTextEditors()))
        platform::messageBox(m_services.prompts, QStringLiteral("Error Opening Notepad"), platform::MessageButtons::Ok,
                             platform::MessageIcon::None, QStringLiteral("Error"));
}

void FrmMain::mnuToolsEditorsWordPad_Click()
{
    if (startFirstEditor(m_services.desktop, wordProcessors()))
        return;
    platform::messageBox(
        m_services.prompts,
        QStringLiteral("No word processor could be started; none of %1 was found.").arg(programList(wordProcessors())),
        platform::MessageButtons::Ok, platform::MessageIcon::Exclamation, QCoreApplication::applicationName());
}

void FrmMain::mnuHelpHelp_Click() { showOnce(m_help, m_services, this); }

void FrmMain::mnuHelpAbout_Click() { showOnce(m_about, m_services, this); }
