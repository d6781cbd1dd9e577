/*
 * Gives the silent answers, the answer for a box closed without a button, and the message box
 * shorthand. The answers follow the button sets declared in prompts.h.
 */
#include "prompts.h"

namespace platform {

// Answers with the first button of each set. For example, YesNoCancel gives Yes and
// AbortRetryIgnore gives Abort.
MessageAnswer SilentPrompts::message(const MessageRequest &request)
{
    switch (request.buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel: return MessageAnswer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
    case MessageButtons::RetryCancel: return MessageAnswer::Retry;
    case MessageButtons::AbortRetryIgnore: return MessageAnswer::Abort;
    }
    // Reached only for a value outside the enumerators listed above.
    return MessageAnswer::Ok;
}

MessageAnswer escapeAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
    case MessageButtons::RetryCancel: return MessageAnswer::Cancel;
    case MessageButtons::AbortRetryIgnore: return MessageAnswer::Abort;
    }
    // Same fallback for a value outside the listed enumerators.
    return MessageAnswer::Cancel;
}

MessageAnswer messageBox(Prompts &prompts, const QString &text, MessageButtons buttons, MessageIcon icon,
                         const QString &title)
{
    return prompts.message({text, title, icon, buttons});
}

} // namespace platform
