/*
 * Each prompt is forwarded to the target through whileOpen, which keeps m_open above zero for as
 * long as the target's dialog runs, so isOpen() is true throughout.
 */
#include "modal_prompts.h"

template<typename Call>
auto ModalPrompts::whileOpen(Call call)
{
    // The count goes up before the call, and Closer's destructor lowers it again even if the call
    // throws; nested prompts stack, so isOpen() stays true until the outermost prompt returns.
    ++m_open;
    struct Closer {
        int &open;
        ~Closer() { --open; }
    } closer{m_open};
    return call(m_target);
}

platform::MessageAnswer ModalPrompts::message(const platform::MessageRequest &request)
{
    return whileOpen([&](platform::Prompts &p) { return p.message(request); });
}

std::optional<QString> ModalPrompts::input(const platform::InputRequest &request)
{
    return whileOpen([&](platform::Prompts &p) { return p.input(request); });
}

std::optional<QString> ModalPrompts::openFileName(const platform::FileRequest &request)
{
    return whileOpen([&](platform::Prompts &p) { return p.openFileName(request); });
}

std::optional<QString> ModalPrompts::saveFileName(const platform::FileRequest &request)
{
    return whileOpen([&](platform::Prompts &p) { return p.saveFileName(request); });
}

std::optional<quint32> ModalPrompts::color(quint32 initial)
{
    return whileOpen([&](platform::Prompts &p) { return p.color(initial); });
}
