/*
 * Shows the message box that goes with each engine notice, through the host's prompts or the
 * silent ones.
 */
#include "notice_messages.h"

#include "platform/prompts.h"

namespace tolvar {

void showNoticeMessage(platform::Prompts &prompts, EngineNotice notice)
{
    using platform::MessageButtons;
    using platform::MessageIcon;
    // Each notice gets one fixed box with an OK button and its own caption. Only ImportError
    // carries the information icon. The switch has no default, so a notice value outside these
    // four cases shows nothing.
    switch (notice) {
    case EngineNotice::ImportError:
        platform::messageBox(prompts,
                             QStringLiteral("Error loading this game. It may be an illegal move or an error\r\n"
                                            "in the notation. Some information may not be displayed properly."),
                             MessageButtons::Ok, MessageIcon::Information, QStringLiteral("Import Error"));
        return;
    case EngineNotice::GameInformationError:
        platform::messageBox(prompts, QStringLiteral("Error reading game information."), MessageButtons::Ok,
                             MessageIcon::None, QStringLiteral("Error Reading Game"));
        return;
    case EngineNotice::PositionReadError:
        platform::messageBox(prompts, QStringLiteral("An error occured reading this move."), MessageButtons::Ok,
                             MessageIcon::None, QStringLiteral("Error"));
        return;
    case EngineNotice::CastlingError:
        platform::messageBox(prompts, QStringLiteral("Error Reading PGN File"), MessageButtons::Ok, MessageIcon::None,
                             QStringLiteral("PGN Error"));
        return;
    }
}

} // namespace tolvar
