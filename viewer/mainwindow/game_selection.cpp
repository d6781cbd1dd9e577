// Selecting a game in the game list, its preview, Load Game, the new-game template and
// Next / Previous Game.

#include "frmmain.h"
#include "hosted_board.h"
#include "viewer/database/database_commands.h"
#include "viewer/database/game_text.h"
#include "viewer/database/movetext_plies.h"
#include "viewer/dialogs/frm_tag_editor.h"

#include "platform/desktop.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>

int FrmMain::listIndex() const { return m_lstPGNFiles->currentIndex().row(); }

int FrmMain::listCount() const { return m_lstPGNFiles->model()->rowCount(); }

void FrmMain::selectListIndex(int index)
{
    // The row is selected in the column shown, so the list does not scroll sideways.
    const int column = qMax(0, m_lstPGNFiles->currentIndex().column());
    const QModelIndex item = m_lstPGNFiles->model()->index(index, column);
    m_lstPGNFiles->setCurrentIndex(item);
    m_lstPGNFiles->scrollTo(item);
}

// The game numbers are those of the file whatever the list's order, so the panel counts
// the games of the database.
void FrmMain::lstPGNFiles_Click()
{
    const int game = selectedGame();
    if (!m_state.Games.contains(game))
        return;
    m_txtPreview->setPlainText(m_state.Games.moves(game));
    m_panels[0]->setText(QStringLiteral("Game %1 of %2").arg(game).arg(m_state.Games.count()));
    setMarkDeletedChecked(m_state.Games.isDeleted(game));
}

bool FrmMain::LoadGame()
{
    if (!m_commands->AskSaveGame())
        return false;
    const pavisto::GameDatabase &games = m_state.Games;
    if (games.contains(selectedGame()))
        m_txtPreview->setPlainText(games.moves(selectedGame()));
    if (listCount() == 0) {
        platform::messageBox(m_services.prompts, QStringLiteral("There are no games to select from."),
                             platform::MessageButtons::Ok, platform::MessageIcon::None, QStringLiteral("No Games"));
        return true;
    }
    const platform::BusyGuard busy(m_services.desktop);
    if (listIndex() < 0)
        selectListIndex(0);
    const int game = selectedGame();
    m_state.CurrentGame = game;
    m_shownGame.game = game;
    ShowTagList();
    CheckForForsyth();
    if (!board().isValid()) {
        platform::messageBox(m_services.prompts, QStringLiteral("Error loading game. This game cannot be loaded."),
                             platform::MessageButtons::Ok, platform::MessageIcon::Exclamation,
                             QStringLiteral("Game Error"));
        return true;
    }
    const QString moves = game_text::boardMovetext(games.moves(game));
    if (m_isSetupGame)
        board().LoadSetup(m_setupFEN, moves);
    else
        board().LoadGame(moves);
    // A game that filled the board may hold more moves than it could take; saved, it
    // would lose them.
    m_state.CurrentGameCut =
        board().GameLength() >= pavisto::BoardPlies && pavisto::movetextPlies(moves) > board().GameLength();
    SetPlayerNames();
    ShowBoardStatus();
    ShowMoveList();
    UpdateCommandState();
    setMarkDeletedChecked(games.isDeleted(game));
    return true;
}

void FrmMain::mnuFileLoad_Click() { LoadGame(); }

void FrmMain::ShowTagList() { showTagLines(game_text::nonEmptyLines(m_state.Games.tags(m_state.CurrentGame))); }

void FrmMain::showTagLines(const QStringList &lines)
{
    m_lstTags->clear();
    m_lstTags->addItems(lines);
    // The editor holds a copy of the lines: it follows the window, so its OK never writes
    // one game's tags over another's.
    if (m_frmTagEditor)
        m_frmTagEditor->reload();
}

void FrmMain::CheckForForsyth()
{
    QStringList lines;
    for (int i = 0; i < m_lstTags->count(); ++i)
        lines << m_lstTags->item(i)->text();
    const game_text::SetupPosition setup = game_text::checkForForsyth(lines);
    m_isSetupGame = setup.isSetupGame;
    m_setupFEN = setup.fen;
}

// The names come from the tag list, which holds the game on the board with any edits the
// tag editor made; the selected list entry may be another game or the unedited one.
void FrmMain::SetPlayerNames()
{
    const game_text::PlayerNames names = game_text::playerNames(tagLines().join(QLatin1Char(' ')));
    if (names.white)
        board().setWhitePlayer(*names.white);
    if (names.black)
        board().setBlackPlayer(*names.black);
}

void FrmMain::SetupNewGame()
{
    board().GameReset();
    m_txtMoveList->clear();
    m_shownGame = {m_shownGame.session + 1, -1};
    showTagLines({
        QStringLiteral("[Event \"?\"]"),
        QStringLiteral("[Site \"?\"]"),
        QStringLiteral("[Date \"????.??.??\"]"),
        QStringLiteral("[Round \"?\"]"),
        QStringLiteral("[White \"?\"]"),
        QStringLiteral("[Black \"?\"]"),
        QStringLiteral("[Result \"*\"]"),
    });
    m_state.CurrentGame = -1;
    m_state.CurrentGameCut = false;
}

void FrmMain::mnuPlayerNextGame_Click() { stepGame(1); }

void FrmMain::mnuPlayerPreviousGame_Click() { stepGame(-1); }

bool FrmMain::stepGame(int step)
{
    const int index = listIndex();
    const int target = index + step;
    if (index < 0 || target < 0 || target >= listCount())
        return true;
    selectListIndex(target);
    // A cancelled unsaved-game prompt keeps the game on the board; the list shows it again.
    if (LoadGame())
        return true;
    selectListIndex(index);
    return false;
}
