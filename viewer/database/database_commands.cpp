/*
 * Carries out the viewer's file and game commands (open, save, close, new game, mark deleted) on
 * the shared ViewerState, the game list and the host window, asking the user through Prompts.
 * askToKeepUnsavedWork chains AskSaveGame and AskSaveFile and stops at the first refusal. Opening
 * reads the bytes and imports the games inside the host's runImport, then moves the finished
 * database into the state. Saving passes through refuseToWriteOver and mayWriteOverFile before
 * writing, and records the file's stamp so a later save can notice changes made elsewhere.
 */
#include "database_commands.h"

#include "database_host.h"
#include "file_io.h"
#include "game_list_model.h"
#include "pgn_export.h"
#include "pgn_import.h"
#include "replacement_file.h"
#include "viewer_state.h"

#include "platform/busy_pointer.h"
#include "platform/prompts.h"

#include <QFileInfo>

#include <optional>

namespace pavisto {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

const QString PgnFilter = QStringLiteral("PGN files (*.pgn) | *.pgn|Text files (*.txt) | *.txt|All files (*.*) | *.*");
// Prefixed to the file path in the window caption after a full open or a successful Save All.
const QString CaptionPrefix = QStringLiteral("Ludrin Basics - ");

// True when both paths name the same file, also through links.
bool sameFile(const QString &a, const QString &b)
{
    // An empty path matches nothing, so an empty PartlyReadFile or PGNFileName never blocks a
    // save.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo first(a);
    const QFileInfo second(b);
    // Canonical paths resolve links but need both files to exist; otherwise the absolute paths are
    // compared as spelled.
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

std::optional<QString> chooseFile(platform::Prompts &prompts, bool forSaving)
{
    const platform::FileRequest request{QString(), PgnFilter, QString()};
    std::optional<QString> path = forSaving ? prompts.saveFileName(request) : prompts.openFileName(request);
    // An empty name from the dialog is treated like Cancel.
    if (path && path->isEmpty())
        path.reset();
    return path;
}

} // namespace

DatabaseCommands::DatabaseCommands(ViewerState &state, GameListModel &list, DatabaseHost &host,
                                   platform::Prompts &prompts, platform::BusyPointer &busyPointer)
    : m_state(state), m_list(list), m_host(host), m_prompts(prompts), m_busyPointer(busyPointer)
{}

void DatabaseCommands::ClearDatabase()
{
    // The guard shows the busy pointer until the end of the scope.
    const platform::BusyGuard busy(m_busyPointer);
    m_state.Games.clear();
    m_state.GameResultText.clear();
    m_list.clear();
    m_host.clearPreview();
}

void DatabaseCommands::FillGameList()
{
    // Before any database exists the count reads as 0.
    const int count = m_state.Games.isAllocated() ? m_state.Games.count() : 0;
    m_host.setGameCountStatus(QString::number(count) + QStringLiteral(" Games"));
    m_list.refill();
}

// Asks whether to save unsaved work before going on: No goes on, Yes goes on only when
// the save wrote it (a failed Save All must not let the caller throw the games away),
// Cancel stops. The answer is recorded in CancelPending.
bool DatabaseCommands::askToSave(bool changed, const QString &text, const QString &title,
                                 bool (DatabaseCommands::*save)())
{
    // With nothing unsaved, the answer is to go on without asking. CancelPending is set on every
    // call, so a call with nothing unsaved clears it.
    bool goOn = true;
    if (changed) {
        const MessageAnswer answer =
            platform::messageBox(m_prompts, text, MessageButtons::YesNoCancel, MessageIcon::Question, title);
        // The save runs only on Yes; Yes with a save that returns false ends the same as Cancel.
        goOn = answer == MessageAnswer::No || (answer == MessageAnswer::Yes && (this->*save)());
    }
    m_state.CancelPending = !goOn;
    return goOn;
}

bool DatabaseCommands::AskSaveGame()
{
    return askToSave(m_host.gameChanged(), QStringLiteral("The game has changed. Save changes before continuing?"),
                     QStringLiteral("Unsaved Game Changes"), &DatabaseCommands::saveGame);
}

bool DatabaseCommands::AskSaveFile()
{
    return askToSave(m_state.FileChanged, QStringLiteral("The PGN file has changed. Save changes before continuing?"),
                     QStringLiteral("Unsaved File Changes"), &DatabaseCommands::saveAll);
}

void DatabaseCommands::open()
{
    if (!askToKeepUnsavedWork())
        return;
    const std::optional<QString> path = chooseFile(m_prompts, false);
    if (!path)
        return;
    openFile(*path);
}

void DatabaseCommands::openFile(const QString &path)
{
    // Held in an optional so it can be dropped before a message box, which keeps the busy pointer
    // away while the user answers.
    std::optional<platform::BusyGuard> busy(std::in_place, m_busyPointer);
    // A save of this file that was killed part way may have left its replacement beside it.
    removeAbandonedReplacements(path);
    // Taken before the read, so a change made while the file is read is noticed too.
    const FileStamp stamp = fileStamp(path);
    // A large file takes a while to read: it is read the way it is imported, beside
    // the window's event loop.
    FileContents contents;
    m_host.runImport([&](const ImportProgress &) {
        // The read runs as the import callback; its progress argument is not used here.
        contents = readFileBytes(path);
        // A binary file would open as thousands of garbage games.
        if (!contents.error && !looksLikePgn(contents.bytes))
            contents = {{}, QStringLiteral("%1 is not a PGN file: it holds no tag and no move.").arg(path)};
    });
    // Only an error with no bytes at all stops here, which includes a file rejected as not PGN. An
    // error with some bytes read goes on to load them as a partly read file.
    if (contents.error && contents.bytes.isEmpty()) {
        busy.reset();
        platform::messageBox(m_prompts, *contents.error, MessageButtons::Ok, MessageIcon::None, QString());
        return;
    }
    loadContents(path, std::move(contents));
    // The stamp recorded is the one taken before the read.
    m_state.PGNFileStamp = stamp;
}

void DatabaseCommands::loadContents(const QString &path, FileContents contents)
{
    m_state.PGNFileName = path;
    ClearDatabase();
    m_host.SetupNewGame();
    m_host.showProgress(path);
    std::optional<platform::BusyGuard> busy(std::in_place, m_busyPointer);
    // The games are read into a database of their own, so nothing the window paints
    // meanwhile reads a half-read one.
    GameDatabase imported;
    ImportResult result;
    m_host.runImport(
        [&](const ImportProgress &progress) { result = importPgn(imported, std::move(contents.bytes), progress); });
    m_state.Games = std::move(imported);
    m_host.closeProgress();
    // The games read before a failure stay and are listed, so the list and the
    // database agree; the file is never written over with them alone.
    m_state.PartlyReadFile = contents.error ? path : QString();
    if (contents.error) {
        busy.reset();
        // Without a file name, Save All asks for one.
        m_state.PGNFileName.clear();
        platform::messageBox(m_prompts,
                             *contents.error
                                 + QStringLiteral("\r\n\r\nOnly the first %1 games of the file could be read. "
                                                  "Save All will not write over the file with them.")
                                       .arg(result.count),
                             MessageButtons::Ok, MessageIcon::None, QString());
        // The busy pointer comes back for the rest of the load after the message.
        busy.emplace(m_busyPointer);
    }
    // The caption names the file only after a full read.
    if (!contents.error)
        m_host.setCaption(CaptionPrefix + path);
    FillGameList();
    m_host.clearPreview();
    // The first listed game is shown only after a full read that found at least one game.
    if (!contents.error && result.count >= 1)
        m_host.selectGame(m_list.gameAt(0));
    m_host.UpdateCommandState();
    // A fresh load leaves nothing to save.
    m_state.FileChanged = false;
}

bool DatabaseCommands::saveGame()
{
    // A cut game is refused with false, so askToSave does not let the caller go on.
    if (m_state.CurrentGameCut) {
        platform::messageBox(m_prompts,
                             QStringLiteral("This game has more moves than the board could load, so saving it would "
                                            "cut it short. The game was not saved; the game in the file is "
                                            "unchanged."),
                             MessageButtons::Ok, MessageIcon::Exclamation, QStringLiteral("Game Not Saved"));
        return false;
    }
    GameDatabase &games = m_state.Games;
    // A CurrentGame the database does not hold is appended as a new game, and CurrentGame then
    // moves to it.
    const bool isNew = !games.contains(m_state.CurrentGame);
    const QString tags = savedGameTags(m_host.tagLines());
    const QString moves = savedGameMoves(m_host.annotatedMoveList());
    int game = m_state.CurrentGame;
    // A new game saved before any file was opened creates the database.
    if (isNew)
        game = games.appendGame(tags, moves);
    else
        games.replaceGame(game, tags, moves);
    m_host.setGameChanged(false);
    FillGameList();
    if (isNew)
        m_state.CurrentGame = game;
    m_host.selectGame(m_state.CurrentGame);
    m_state.FileChanged = true;
    // GameChanged is cleared again after selectGame, so the game ends up unmarked whatever the
    // selection did.
    m_host.setGameChanged(false);
    m_host.UpdateCommandState();
    return true;
}

void DatabaseCommands::saveGameAs()
{
    const std::optional<QString> path = chooseFile(m_prompts, true);
    // Save Game As writes only the board's game, in the database's encoding when one is loaded and
    // in UTF-8 otherwise.
    if (!path || refuseToWriteOver(*path, true))
        return;
    std::optional<platform::BusyGuard> busy(std::in_place, m_busyPointer);
    const QString text = gameFileText(m_host.tagLines(), m_host.moveListText());
    const TextEncoding encoding = m_state.Games.isAllocated() ? m_state.Games.encoding() : TextEncoding::Utf8;
    if (const std::optional<QString> error = saveText(text, encoding, *path)) {
        busy.reset();
        reportWriteFailure(*path, *error);
    }
}

bool DatabaseCommands::saveAll()
{
    // An empty list has nothing to write, and the call returns false.
    if (m_list.totalCount() == 0) {
        platform::messageBox(
            m_prompts, QStringLiteral("There are no saved games to export.\r\n\r\nSave a PGN game and try again."),
            MessageButtons::Ok, MessageIcon::Exclamation, QStringLiteral("No Games To Export"));
        return false;
    }
    // The board's unsaved game is offered for saving first, so Save All includes it; Cancel stops.
    if (!AskSaveGame())
        return false;
    // Without a file name (after a partial read, Save All As or a new database), the user chooses
    // one. The stamp is cleared so the old file's state is not compared against.
    if (m_state.PGNFileName.isEmpty()) {
        const std::optional<QString> path = chooseFile(m_prompts, true);
        if (!path)
            return false;
        m_state.PGNFileName = *path;
        m_state.PGNFileStamp = {};
    } else if (!mayWriteOverFile(m_state.PGNFileName)) {
        return false;
    }
    // A newly chosen name is checked too, so picking the partly read file is still refused.
    if (refuseToWriteOver(m_state.PGNFileName, false))
        return false;
    std::optional<platform::BusyGuard> busy(std::in_place, m_busyPointer);
    if (const std::optional<QString> error = saveDatabase(m_state.Games, m_state.PGNFileName)) {
        busy.reset();
        reportWriteFailure(m_state.PGNFileName, *error);
        return false;
    }
    // Restamped after writing, so this program's own write is not taken as an outside change at
    // the next save.
    m_state.PGNFileStamp = fileStamp(m_state.PGNFileName);
    m_state.FileChanged = false;
    m_host.setCaption(CaptionPrefix + m_state.PGNFileName);
    m_host.UpdateCommandState();
    return true;
}

bool DatabaseCommands::saveAllAs()
{
    // Clearing the name makes saveAll ask for one.
    m_state.PGNFileName.clear();
    return saveAll();
}

void DatabaseCommands::markAsDeleted()
{
    // The menu check toggles even when no database is loaded.
    const bool deleted = !m_host.markDeletedChecked();
    m_host.setMarkDeletedChecked(deleted);
    if (!m_state.Games.isAllocated())
        return;
    const int game = m_host.selectedGame();
    m_state.Games.setDeleted(game, deleted);
    m_list.gameMarked(game);
    // The next Save All leaves the game out of the file (or puts it back).
    if (m_state.Games.contains(game))
        m_state.FileChanged = true;
}

void DatabaseCommands::close()
{
    if (!askToKeepUnsavedWork())
        return;
    const MessageAnswer answer = platform::messageBox(
        m_prompts, QStringLiteral("This will remove all loaded games from memory. Do you want to continue ?"),
        MessageButtons::YesNo, MessageIcon::Exclamation, QStringLiteral("Confirm Clear All Games"));
    // Only an explicit Yes clears the games.
    if (answer != MessageAnswer::Yes)
        return;
    const platform::BusyGuard busy(m_busyPointer);
    m_state.PGNFileName.clear();
    m_state.PartlyReadFile.clear();
    m_state.FileChanged = false;
    ClearDatabase();
    m_host.SetupNewGame();
    m_host.UpdateCommandState();
}

bool DatabaseCommands::newGame()
{
    if (!AskSaveGame())
        return false;
    m_host.SetupNewGame();
    m_host.UpdateCommandState();
    m_host.ShowBoardStatus();
    return true;
}

bool DatabaseCommands::mayExit() { return askToKeepUnsavedWork(); }

// AskSaveGame runs first; when it is refused, the file is not asked about.
bool DatabaseCommands::askToKeepUnsavedWork() { return AskSaveGame() && AskSaveFile(); }

bool DatabaseCommands::refuseToWriteOver(const QString &path, bool oneGame)
{
    QString text;
    // A partly read file is refused for both Save Game As and Save All. The loaded file is refused
    // only for Save Game As, and only while the database holds games.
    if (sameFile(path, m_state.PartlyReadFile)) {
        text = QStringLiteral("Only part of this file was read. Saving over it would delete the games that were "
                              "not read.\r\n\r\nUse Save All As to save the games to another file.");
    } else if (oneGame && m_state.Games.count() > 0 && sameFile(path, m_state.PGNFileName)) {
        text = QStringLiteral("This is the PGN file of the games in the list. Saving one game over it would delete "
                              "the others.\r\n\r\nUse Save Game and Save All to keep the game in it, or choose "
                              "another file name.");
    } else {
        return false;
    }
    // The message box title names the command that was refused.
    platform::messageBox(m_prompts, text, MessageButtons::Ok, MessageIcon::Exclamation,
                         oneGame ? QStringLiteral("Save Game As") : QStringLiteral("Save All"));
    return true;
}

void DatabaseCommands::reportWriteFailure(const QString &path, const QString &description)
{
    // The system's own reason, with the file and what became of it; FileChanged stays
    // as it was.
    const QString outcome = fileStamp(path).exists ? QStringLiteral("The file on disk is unchanged.")
                                                   : QStringLiteral("No file was written.");
    // FileChanged is not touched, so the work still counts as unsaved.
    platform::messageBox(m_prompts,
                         QStringLiteral("Could not save %1:\r\n%2\r\n\r\n%3").arg(path, description, outcome),
                         MessageButtons::Ok, MessageIcon::Exclamation, QStringLiteral("File Not Saved"));
}

bool DatabaseCommands::mayWriteOverFile(const QString &path)
{
    // A file that is gone holds nothing to lose.
    const FileStamp now = fileStamp(path);
    // Writes without asking when no stamp was kept (a name just chosen), when the file is gone, or
    // when it is unchanged since the open or the last save.
    if (!m_state.PGNFileStamp.exists || !now.exists || now == m_state.PGNFileStamp)
        return true;
    const MessageAnswer answer = platform::messageBox(
        m_prompts,
        QStringLiteral("%1 has been changed by another program since it was opened here.\r\n\r\nWrite the games "
                       "shown here over it? Choose No to keep the file as it is; Save All As can save the games to "
                       "another file.")
            .arg(path),
        MessageButtons::YesNo, MessageIcon::Exclamation, QStringLiteral("File Changed On Disk"));
    // Any answer but Yes keeps the file as it is.
    return answer == MessageAnswer::Yes;
}

} // namespace pavisto
