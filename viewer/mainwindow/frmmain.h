#pragma once

#include "modal_prompts.h"

#include "platform/services.h"

#include "viewer/database/database_host.h"
#include "viewer/database/startup_file.h"
#include "viewer/database/viewer_state.h"
#include "viewer/dialogs/variation_host.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>

QT_BEGIN_NAMESPACE
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class QToolBar;
QT_END_NAMESPACE

class EditWindowsHost;
class FrmAbout;
class FrmFind;
class FrmHelp;
class FrmLoadFile;
class FrmOptions;
class FrmSetup;
class FrmTagEditor;
class FrmVariation;
class HostedBoard;

namespace pavisto {
class BoardProxy;
class DatabaseCommands;
class GameListModel;
} // namespace pavisto

// The viewer's main window: the main board Tolvar1, the game list, the tag, move-list
// and annotation boxes, the status labels, menus, toolbar and status bar. Its routines
// are spread over one source file per concern (layout, command routing, game selection,
// status panel, auto play, annotations, file commands).
class FrmMain final : public QMainWindow, private pavisto::DatabaseHost {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmMain)
public:
    // Builds the window and runs the start-up order: settings defaults, startup file
    // (read from the given place), variation board, new game, status refresh. The window,
    // its board and its dialogs ask and show through the services, which outlive it.
    explicit FrmMain(const platform::Services &services,
                     const pavisto::StartupFileLocation &startupFile = pavisto::StartupFileLocation::standard(),
                     QWidget *parent = nullptr);
    ~FrmMain() override;

    pavisto::ViewerState &state() { return m_state; }
    // The text of status-bar panel 1..4.
    QString statusPanelText(int panel) const;

    pavisto::BoardProxy &board() const;
    FrmVariation &variationBoard() const { return *m_variation; }
    // The command of the toolbar button with the given key ("New", "Open", ... "StopAP"):
    // the QAction of its menu item, shown on the toolbar by a button named by the key.
    QAction *toolbarButton(const QString &key) const { return m_buttons.value(key); }
    // The menu item with the given control name ("mnuFileOpen", ...).
    QAction *menuItem(const QString &name) const { return m_items.value(name); }

    // Opens a PGN file as Open does once the file is chosen (the file named on the
    // command line).
    void openFile(const QString &path);
    // Runs the command of the toolbar button with that key, as a click on it does.
    void Toolbar1_ButtonClick(const QString &key);

    // Routines shared with the secondary windows.
    void SetupNewGame() override;
    void ShowBoardStatus() override;
    void ShowMoveList();
    void HighlightCurrentMove();
    void UpdateCommandState() override;
    // Loads the game selected in the list onto the board; false when the user cancelled
    // the unsaved-game prompt and the board keeps its game.
    bool LoadGame();

    // Values set by CheckForForsyth, used by Load Game.
    bool isSetupGame() const { return m_isSetupGame; }
    QString setupFEN() const { return m_setupFEN; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Layout (frmmain_layout.cpp)
    void buildControls();
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption, void (FrmMain::*handler)(),
                     const QKeySequence &shortcut = {});
    void addSeparator(QMenu *menu, const QString &name);
    void applyResizeRules();
    void growBoard(int width, int centralHeight);
    void updateDateAndTime();

    // Start-up and command routing (frmmain_commands.cpp)
    void startUp();
    void readStartupFile();
    void writeStartupFile();
    void onBoardEvent(int eventId);
    // Runs a menu or toolbar command.
    void runCommand(void (FrmMain::*handler)());
    void mnuFileExit_Click();
    void mnuViewToolbar_Click();
    void mnuViewStatusBar_Click();
    void mnuBoardReverse_Click();
    void openVariationBoard();

    // Game selection (game_selection.cpp)
    void lstPGNFiles_Click();
    void ShowTagList();
    // Replaces the lines of the tag list; an open tag editor starts afresh from them.
    void showTagLines(const QStringList &lines);
    void CheckForForsyth();
    void SetPlayerNames();
    void mnuFileLoad_Click();
    void mnuPlayerNextGame_Click();
    void mnuPlayerPreviousGame_Click();
    // Loads the game `step` rows away from the selected one; false when the user cancelled
    // the unsaved-game prompt, which leaves the selection on the game shown.
    bool stepGame(int step);
    int listIndex() const;
    int listCount() const;
    void selectListIndex(int index);

    // The game list's columns, quick filter and count (game_list.cpp).
    void buildGameList();
    void updateListCount();
    QString gameListColumnsFile() const;
    void restoreGameListColumns();
    void saveGameListColumns() const;

    // Status panel and move commands (status_panel.cpp)
    void mnuPlayerMoveFirst_Click();
    void mnuPlayerMovePrevious_Click();
    void mnuPlayerMoveNext_Click();
    void mnuPlayerMoveLast_Click();

    // Auto play (auto_play.cpp)
    void mnuPlayerStartAP_Click();
    void mnuPlayerStopAP_Click();
    void AutoPlay();

    // Annotations and the move-list jump (annotations.cpp)
    void cmdSetAnno_Click();
    void cmdClearAnnotation_Click();
    // True while the annotation box holds text typed, or emptied by Clear, but not applied.
    bool annotationEdited() const;
    void txtMoveList_DblClick();

    // File commands (file_commands.cpp)
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileClose_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileSaveAll_Click();
    void mnuFileSaveAllAs_Click();
    void mnuEditmarkDeleted_Click();

    // What the database commands ask of the window (file_commands.cpp).
    bool gameChanged() const override;
    void setGameChanged(bool changed) override;
    QString annotatedMoveList() const override;
    QStringList tagLines() const override;
    QString moveListText() const override;
    int selectedGame() const override;
    void selectGame(int game) override;
    void setCaption(const QString &caption) override;
    void setGameCountStatus(const QString &text) override;
    void clearPreview() override;
    bool markDeletedChecked() const override;
    void setMarkDeletedChecked(bool checked) override;
    void showProgress(const QString &path) override;
    void updateProgress(int count, int percent) override;
    void closeProgress() override;
    void runImport(const std::function<void(const pavisto::ImportProgress &)> &importGames) override;

    // Printing, clipboard, board bitmap, text editors, help and About, and the variation
    // board's link to this window (print_and_clipboard.cpp, variation_link.cpp).
    QString gameText() const;
    void mnuFilePrint_Click();
    void mnuEditCopyClipboard_Click();
    void mnuEditCopyBitmap_Click();
    void mnuEditCopyFEN_Click();
    void mnuEditPaste_Click();
    void CaptureScreen();
    QImage CaptureBoardArea() const;
    void mnuToolsEditorsNotepad_Click();
    void mnuToolsEditorsWordPad_Click();
    void mnuHelpHelp_Click();
    void mnuHelpAbout_Click();
    class VariationLink;
    friend class VariationLink;
    std::unique_ptr<VariationLink> m_variationLink;
    QPointer<FrmHelp> m_help;
    QPointer<FrmAbout> m_about;

    ModalPrompts m_prompts;
    // What the window hands on: the prompts through m_prompts, so that they are counted.
    platform::Services m_services;
    pavisto::ViewerState m_state;
    pavisto::StartupFileLocation m_startupFile;
    pavisto::GameListModel *m_gameList = nullptr;
    std::unique_ptr<pavisto::DatabaseCommands> m_commands;
    FrmLoadFile *m_loadFile = nullptr;
    HostedBoard *m_board = nullptr;
    FrmVariation *m_variation = nullptr;
    bool m_variationPlaced = false;

    QToolBar *m_toolbar = nullptr;
    QWidget *m_picMain = nullptr;
    QLabel *m_lblMoveNumber = nullptr;
    QLabel *m_lblMoveText = nullptr;
    QLabel *m_lblOnMove = nullptr;
    QLabel *m_lblEPSquare = nullptr;
    QLabel *m_lblFifty = nullptr;
    QLabel *m_lblCastle = nullptr;
    QLabel *m_lblPly = nullptr;
    QLabel *m_lblGameLength = nullptr;
    QListWidget *m_lstTags = nullptr;
    QPlainTextEdit *m_txtMoveList = nullptr;
    QPlainTextEdit *m_txtAnnotation = nullptr;
    QPushButton *m_cmdClearAnnotation = nullptr;
    QPushButton *m_cmdSetAnno = nullptr;
    QPlainTextEdit *m_txtPreview = nullptr;
    QTableView *m_lstPGNFiles = nullptr;
    QLineEdit *m_txtQuickFilter = nullptr;
    QLabel *m_lblListCount = nullptr;
    int m_listSelection = -1; // the game last selected, kept while the list is rebuilt
    QLabel *m_panels[4] = {};
    QTimer *m_timer1 = nullptr;
    QTimer *m_timer2 = nullptr;
    QTimer *m_clock = nullptr;

    // Designed places of the widgets that move when the board grows.
    QList<QWidget *> m_besideBoard;
    QList<QWidget *> m_belowMoveList;
    QHash<QWidget *, QRect> m_designed;

    QHash<QString, QAction *> m_items;
    QHash<QString, QAction *> m_buttons;
    QHash<QAction *, void (FrmMain::*)()> m_handlers; // the routine each menu or toolbar action runs

    // The game on the main board, set by Load Game and the new-game template.
    MainGameIdentity m_shownGame;
    bool m_isSetupGame = false;
    QString m_setupFEN;

    // The options, tag editor, find and setup windows (edit_windows.cpp): each exists
    // at most once and starts afresh when opened after being closed.
    friend class EditWindowsHost;
    EditWindowsHost &editHost();
    void mnuOptionsOptions_Click();
    void mnuToolsEditTags_Click();
    void mnuEditFind_Click();
    void mnuToolsSetup_Click();
    // A new game from a FEN position, as Setup Pieces' OK makes it.
    bool startGameFromPosition(const QString &fen);
    EditWindowsHost *m_editHost = nullptr;
    QPointer<FrmOptions> m_frmOptions;
    QPointer<FrmTagEditor> m_frmTagEditor;
    QPointer<FrmFind> m_frmFind;
    QPointer<FrmSetup> m_frmSetup;
};
