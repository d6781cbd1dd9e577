#pragma once

#include "file_io.h"

#include <QString>

namespace platform {
class BusyPointer;
class Prompts;
} // namespace platform

namespace pavisto {

class DatabaseHost;
class GameListModel;
struct ViewerState;

// The File and Edit commands that read, write or discard games, and the two
// unsaved-changes prompts that guard them. Questions go through the prompts given, long
// work shows the hourglass of the pointer given.
class DatabaseCommands final {
public:
    DatabaseCommands(ViewerState &state, GameListModel &list, DatabaseHost &host, platform::Prompts &prompts,
                     platform::BusyPointer &busyPointer);

    // Empties the database, the game list and the preview.
    void ClearDatabase();
    // One game-list entry per game; the first status panel shows the count.
    void FillGameList();

    // The unsaved-game and unsaved-file prompts: true when the caller may go on, false
    // when the user cancelled (for the file prompt also when the save it asked for did not
    // complete). CancelPending records the last answer.
    [[nodiscard]] bool AskSaveGame();
    [[nodiscard]] bool AskSaveFile();

    void open();
    // Opens a file as Open does once the user has chosen it, without asking. When
    // nothing could be read, the games and the file open before stay.
    void openFile(const QString &path);
    // Fills the database from what was read of a file: all of it, or the part read
    // before `contents.error`.
    void loadContents(const QString &path, FileContents contents);
    // False when the game was not saved (the user is told why).
    bool saveGame();
    void saveGameAs();
    // Save All and Save All As return whether the file was written.
    bool saveAll();
    bool saveAllAs();
    void markAsDeleted();
    void close();
    // False when the user cancelled the unsaved-game prompt and the game stays.
    bool newGame();
    // The prompts run when the main window is about to close; false keeps it open.
    bool mayExit();

private:
    bool askToSave(bool changed, const QString &text, const QString &title, bool (DatabaseCommands::*save)());
    // The unsaved-game and then the unsaved-file prompt; false when either was cancelled.
    bool askToKeepUnsavedWork();
    // True, after telling the user why, when writing `path` would destroy games:
    // `path` is a file only part of which was read, or (for one game) the open file.
    bool refuseToWriteOver(const QString &path, bool oneGame);
    void reportWriteFailure(const QString &path, const QString &description);
    // True when Save All may write the file: it is as it was when opened or last
    // saved, or the user chose to write over the change another program made.
    bool mayWriteOverFile(const QString &path);

    ViewerState &m_state;
    GameListModel &m_list;
    DatabaseHost &m_host;
    platform::Prompts &m_prompts;
    platform::BusyPointer &m_busyPointer;
};

} // namespace pavisto
