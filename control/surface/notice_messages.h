#pragma once

#include "control/rules/engine_state.h"

namespace tolvar {

// Shows the message box of an engine notice.
void showNoticeMessage(EngineNotice notice);

} // namespace tolvar
