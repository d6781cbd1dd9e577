#pragma once

#include "file_io.h"
#include "game_database.h"
#include "viewer_modes.h"

#include <QString>
#include <QtGlobal>

namespace pavisto {

// The viewer-wide state shared by the main window, the dialogs and the database
// commands. One instance lives for the whole run.
struct ViewerState {
    GameDatabase Games;
    int CurrentGame = -1;        // game on the main board, -1 for a new game
    bool CurrentGameCut = false; // the board took only part of that game's moves
    QString PGNFileName;         // file last opened or written by Save All
    FileStamp PGNFileStamp;      // that file as it was then
    bool FileChanged = false;    // the database differs from the file
    QString PartlyReadFile;      // file of which Games holds only a part: never written over
    bool CancelPending = false;  // the last unsaved-changes prompt was cancelled
    ListStyle MoveListStyle = ListStyle::List;
    PlayMode AutoPlayMode = PlayMode::NextGame;
    qint16 AutoPlaySpeed = 1; // seconds between auto-play moves
    bool AutoPlayOn = false;
    bool MainWindowOpen = false;
    QString GameResultText; // Result tag as last applied by the tag editor
};

inline constexpr qint16 MinAutoPlaySpeed = 1;
inline constexpr qint16 MaxAutoPlaySpeed = 90;

// The speed auto play runs at: a value read from the startup file outside 1..90 is
// taken as the nearest value inside.
inline qint16 autoPlaySpeedInRange(qint16 speed) { return qBound(MinAutoPlaySpeed, speed, MaxAutoPlaySpeed); }

} // namespace pavisto
