#pragma once

#include "control/game/move_replay.h"
#include "viewer/database/game_database.h"

#include <QByteArray>

#include <string>
#include <string_view>
#include <vector>

// What became of one game replayed as Load Game replays it.
struct ReplayOutcome {
    bool loaded = false;      // the board took the game (it ignores an empty movetext)
    int plies = 0;            // plies made
    bool importError = false; // a move was not made, or the set-up position was not read
    // The first ply that failed, its token and why; ply 0 is the set-up position, whose
    // token is then the FEN text; ply 501 with "(record full)" is a movetext longer than
    // the board's 500 plies.
    int failedPly = 0;
    std::string failedToken;
    std::string_view reason;
};

// Replays games of a database through the rules core, scanning each movetext as Load
// Game does; the position of every ply of the last game stays available.
class GameReplay final {
public:
    // Loads game `game` (1..N) from its set-up position, or from the normal one.
    ReplayOutcome replay(const pavisto::GameDatabase &games, int game);

    // The last game: its positions (from the start) and the token of ply n (1..plies).
    const tolvar::ReplayedMoves &moves() const { return m_replayed; }
    std::string_view token(int ply) const { return m_tokens[ply - 1]; }

private:
    QByteArray m_tags;
    QByteArray m_movetext;
    std::vector<std::string_view> m_tokens;
    tolvar::ReplayedMoves m_replayed;
};
