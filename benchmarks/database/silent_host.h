#pragma once

#include "viewer/database/database_host.h"

// A main window that shows nothing and answers every question with "nothing there",
// so the benchmarks time the database commands alone.
class SilentHost : public pavisto::DatabaseHost {
public:
    bool gameChanged() const override { return false; }
    void setGameChanged(bool) override {}
    QString annotatedMoveList() const override { return {}; }
    QStringList tagLines() const override { return {}; }
    QString moveListText() const override { return {}; }
    int selectedGame() const override { return -1; }
    void selectGame(int) override {}
    void SetupNewGame() override {}
    bool markDeletedChecked() const override { return false; }
    void setMarkDeletedChecked(bool) override {}
};
