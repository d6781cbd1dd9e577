#pragma once

#include "pgn_import.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace pavisto {

// What the database commands need from the main window and its board. The main window
// implements it; tests use a fake. Window-only effects have empty defaults.
class DatabaseHost {
public:
    virtual ~DatabaseHost() = default;

    // The main board.
    virtual bool gameChanged() const = 0;
    virtual void setGameChanged(bool changed) = 0;
    virtual QString annotatedMoveList() const = 0; // the board's MoveList_A

    // The main window's boxes.
    virtual QStringList tagLines() const = 0; // lines of lstTags
    virtual QString moveListText() const = 0; // txtMoveList as shown
    // The game selected in lstPGNFiles, -1 for none.
    virtual int selectedGame() const = 0;
    // Selects the game's row of the game list, which runs the window's selection
    // handling; a game the list does not show leaves no row selected.
    virtual void selectGame(int game) = 0;

    // Routines of the main window.
    virtual void SetupNewGame() = 0;
    virtual void UpdateCommandState() {}
    virtual void ShowBoardStatus() {}

    virtual void setCaption(const QString &) {}
    virtual void setGameCountStatus(const QString &) {} // first status-bar panel
    virtual void clearPreview() {}                      // txtPreview
    virtual bool markDeletedChecked() const = 0;        // mnuEditmarkDeleted
    virtual void setMarkDeletedChecked(bool checked) = 0;

    // The progress window of the import.
    virtual void showProgress(const QString & /*path*/) {}
    virtual void updateProgress(int /*count*/, int /*percent*/) {}
    virtual void closeProgress() {}
    // Runs the reading or the import of a file, which touches nothing but its own data
    // and reports through the progress callback it is given. Here it runs at once,
    // reporting through updateProgress; the main window runs it beside its event loop.
    virtual void runImport(const std::function<void(const ImportProgress &)> &importGames)
    {
        importGames([this](int count, int percent) { updateProgress(count, percent); });
    }
};

} // namespace pavisto
