#pragma once

#include "control/rules/engine_state.h"

namespace platform {
class Prompts;
}

namespace tolvar {

// Shows the message box of an engine notice through the prompts.
void showNoticeMessage(platform::Prompts &prompts, EngineNotice notice);

} // namespace tolvar
