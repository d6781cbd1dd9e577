/*
 * Implements every DatabaseHost routine over public fields, so a test can set what the host
 * reports and then read back what it was asked to do. Getters return those fields, and setters
 * overwrite them. Selecting a game, starting a new game and opening or closing progress append a
 * line to calls, which records their order. SetupNewGame also writes CurrentGame in the
 * ViewerState the host shares with the code under test.
 */
#pragma once

#include "viewer/database/database_host.h"
#include "viewer/database/viewer_state.h"

#include <QStringList>

namespace pavisto::test {

// Stands in for the main window and its board, and writes down what it was asked.
class FakeHost final : public DatabaseHost {
public:
    // The state is held by reference, so it must outlive the host.
    explicit FakeHost(ViewerState &state) : m_state(state) {}

    bool changed = false;
    QString moveListA = QStringLiteral("1. e4 e5 *");
    QStringList tags{QStringLiteral("[Event \"?\"]"), QStringLiteral("[Result \"*\"]")};
    QString moveList = QStringLiteral("1. e4 e5 *");
    int selected = -1; // game number
    bool markChecked = false;
    QString caption;
    QString countStatus;
    int newGames = 0;
    int commandUpdates = 0;
    int statusShows = 0;
    int previewClears = 0;
    QList<int> progressCounts;
    QStringList calls; // window routines in the order they ran

    bool gameChanged() const override { return changed; }
    void setGameChanged(bool value) override { changed = value; }
    // Separate from moveList, so a test can tell which of the two getters a caller used.
    QString annotatedMoveList() const override { return moveListA; }
    QStringList tagLines() const override { return tags; }
    QString moveListText() const override { return moveList; }
    int selectedGame() const override { return selected; }
    void selectGame(int game) override
    {
        selected = game;
        calls << QStringLiteral("select %1").arg(game);
    }
    void SetupNewGame() override
    {
        ++newGames;
        // Code that reads the shared state after this call finds CurrentGame at -1.
        m_state.CurrentGame = -1;
        calls << QStringLiteral("SetupNewGame");
    }
    // These routines only bump counters and add nothing to calls, so their order against the
    // logged routines is not recorded.
    void UpdateCommandState() override { ++commandUpdates; }
    void ShowBoardStatus() override { ++statusShows; }
    void setCaption(const QString &text) override { caption = text; }
    void setGameCountStatus(const QString &text) override { countStatus = text; }
    void clearPreview() override { ++previewClears; }
    bool markDeletedChecked() const override { return markChecked; }
    void setMarkDeletedChecked(bool checked) override { markChecked = checked; }
    void showProgress(const QString &path) override { calls << QStringLiteral("showProgress ") + path; }
    // Only the first argument is kept, so tests check the sequence of counts and not the second
    // value.
    void updateProgress(int count, int) override { progressCounts << count; }
    void closeProgress() override { calls << QStringLiteral("closeProgress"); }

private:
    ViewerState &m_state;
};

} // namespace pavisto::test
