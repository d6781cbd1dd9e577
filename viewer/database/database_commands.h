#pragma once

#include "file_io.h"

#include <QString>

namespace pavisto {

class DatabaseHost;
class GameListModel;
struct ViewerState;

// The File and Edit commands that read, write or discard games, and the two
// unsaved-changes prompts that guard them. Questions go through platform::prompts().
class DatabaseCommands final {
public:
    DatabaseCommands(ViewerState &state, GameListModel &list, DatabaseHost &host);

    // Empties the database, the game list and the preview.
    void ClearDatabase();
    // One game-list entry per game; the first status panel shows the count.
    void FillGameList();

    // The unsaved-game and unsaved-file prompts; CancelPending tells whether the user
    // cancelled (for the file prompt also when the save it asked for did not complete).
    void AskSaveGame();
    void AskSaveFile();

    void open();
    // Opens a file as Open does once the user has chosen it, without asking. When
    // nothing could be read, the games and the file open before stay.
    void openFile(const QString &path);
    // Fills the database from what was read of a file: all of it, or the part read
    // before `contents.error`.
    void loadContents(const QString &path, FileContents contents);
    void saveGame();
    void saveGameAs();
    // Save All and Save All As return whether the file was written.
    bool saveAll();
    bool saveAllAs();
    void markAsDeleted();
    void close();
    void newGame();
    // The prompts run when the main window is about to close; false keeps it open.
    bool mayExit();

private:
    // The unsaved-game and then the unsaved-file prompt; false when either was cancelled.
    bool askToKeepUnsavedWork();
    // True, after telling the user why, when writing `path` would destroy games:
    // `path` is a file only part of which was read, or (for one game) the open file.
    bool refuseToWriteOver(const QString &path, bool oneGame);
    void reportWriteFailure(const QString &description);

    ViewerState &m_state;
    GameListModel &m_list;
    DatabaseHost &m_host;
};

} // namespace pavisto
