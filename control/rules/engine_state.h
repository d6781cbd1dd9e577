#pragma once

#include "piece_code.h"

#include "control/rules/chess/position.h"

#include <array>
#include <cstdint>
#include <string>

namespace tolvar {

// The control's twelve events, numbered by their event identifiers.
enum class EngineEvent : int {
    DblClick = 1,
    Click = 2,
    LoadMoveComplete = 3,
    LoadGameComplete = 4,
    LoadSetupComplete = 5,
    LoadFENComplete = 6,
    MoveComplete = 7,
    MoveFirstComplete = 8,
    MoveLastComplete = 9,
    MoveNextComplete = 10,
    MovePreviousComplete = 11,
    GameInitialize = 12,
};

// What the engine has to tell the user. The engine shows nothing itself: the control's
// surface turns each notice into its message.
enum class EngineNotice {
    ImportError,          // a replayed game stopped at a move it could not make
    GameInformationError, // a movetext holds more plies than the record
    PositionReadError,    // a FEN text broke off or ran past the board
    CastlingError,        // a written castling could not be made
};

// One entry of the game record: the position after a ply and what belongs to it.
struct PlyRecord {
    std::array<PieceCode, 65> Squares{}; // by square index 1..64; [0] unused
    char Reserved = '\0';
    std::string EPSquare = "-";
    std::int16_t HalfmoveClock = 0;
    std::string CastleRights = "-";
    std::string MoveSAN;
    std::int16_t PlyIndex = 0;
    std::string MoveNumberText = "0";
    std::int16_t MoveNumberMove = 0;
    std::string Annotation;
    // The FEN text of the position; a replayed or dragged ply leaves it empty until it is
    // asked for (GameEngine::fenOfPly writes it from `position` then).
    mutable std::string Fen;
    chess::Position position; // the position after the ply
    chess::Move move;         // the move of the ply; none at ply 0
};

inline constexpr int MaxPly = 500;
inline constexpr std::string_view StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

} // namespace tolvar
