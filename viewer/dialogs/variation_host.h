#pragma once

#include <QString>
#include <QStringList>

namespace pavisto {
class BoardProxy;
}

// Which game the main board shows. Going back to a game gives its identity again; a
// new game, or a game of a file opened since, has another.
struct MainGameIdentity {
    int session = 0; // counts the new games the main window started, Open and Close included
    int game = -1;   // the game's number in the database, -1 for a new game
    bool operator==(const MainGameIdentity &) const = default;
};

// What the variation board needs of the main window: its board, the tag lines of the
// game it shows, its move-list box and its refresh after a game was sent to it.
class VariationHost {
public:
    virtual ~VariationHost() = default;

    virtual pavisto::BoardProxy &mainBoard() = 0;
    virtual MainGameIdentity mainGame() const = 0;
    // The lines of the main tag list, in order.
    virtual QStringList mainTagLines() const = 0;
    virtual void setMainMoveListText(const QString &crlfText) = 0;
    // UpdateCommandState, SetPlayerNames, ShowBoardStatus, ShowMoveList and
    // UpdateCommandState again.
    virtual void refreshAfterSend() = 0;
};
