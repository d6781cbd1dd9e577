#pragma once

#include "control/game/game_engine.h"

#include <memory>
#include <string>
#include <string_view>

namespace tolvar::testing {

// A fresh engine showing the position of a FEN text as a new game.
inline std::unique_ptr<GameEngine> engineAt(const std::string &fen)
{
    auto engine = std::make_unique<GameEngine>();
    engine->LoadFEN(fen);
    return engine;
}

// The placement field of the FEN of the cells.
inline std::string placement(RulesEngine &engine)
{
    engine.WriteForsyth();
    return engine.Forsyth.substr(0, engine.Forsyth.find(' '));
}

} // namespace tolvar::testing
