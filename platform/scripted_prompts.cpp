/*
 * Answers each prompt from a queue of its own, front first, after appending a Record of it, so a
 * prompt is recorded whether or not an answer was queued. Input and both file dialogs draw on one
 * shared text queue through nextText; messages fall back to the silent prompts, texts to the
 * fallback each caller passes, colours to nullopt.
 */
#include "scripted_prompts.h"

namespace platform {

MessageAnswer ScriptedPrompts::message(const MessageRequest &request)
{
    m_records.append({Kind::Message, request.text, request.title, request.icon, request.buttons, {}, {}});
    if (m_answers.empty())
        return m_silent.message(request);
    const MessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

// Input, openFileName and saveFileName all pop this one queue, so queued texts answer those
// prompts in call order whatever their kind.
std::optional<QString> ScriptedPrompts::nextText(std::optional<QString> fallback)
{
    if (m_texts.empty())
        return fallback;
    std::optional<QString> text; // swapped out: gcc 12 takes a moved-from optional for uninitialised
    text.swap(m_texts.front());
    m_texts.pop_front();
    return text;
}

std::optional<QString> ScriptedPrompts::input(const InputRequest &request)
{
    m_records.append({Kind::Input,
                      request.text,
                      request.title,
                      MessageIcon::None,
                      MessageButtons::OkCancel,
                      {},
                      request.defaultValue});
    // With nothing queued the input box is accepted with an empty string, not cancelled; the file
    // dialogs pass nullopt instead.
    return nextText(QString());
}

std::optional<QString> ScriptedPrompts::openFileName(const FileRequest &request)
{
    m_records.append({Kind::OpenFile, request.title, request.title, MessageIcon::None, MessageButtons::OkCancel,
                      request.filter, request.fileName});
    return nextText(std::nullopt);
}

std::optional<QString> ScriptedPrompts::saveFileName(const FileRequest &request)
{
    m_records.append({Kind::SaveFile, request.title, request.title, MessageIcon::None, MessageButtons::OkCancel,
                      request.filter, request.fileName});
    return nextText(std::nullopt);
}

std::optional<quint32> ScriptedPrompts::color(quint32 initial)
{
    // The initial colour is kept as decimal text in fileName: 255 is recorded as "255".
    m_records.append({Kind::Color, {}, {}, MessageIcon::None, MessageButtons::OkCancel, {}, QString::number(initial)});
    if (m_colors.empty())
        return std::nullopt;
    const std::optional<quint32> answer = m_colors.front();
    m_colors.pop_front();
    return answer;
}

} // namespace platform
