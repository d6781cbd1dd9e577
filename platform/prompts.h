#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace platform {

// The icon a message box shows.
enum class MessageIcon { None, Critical, Question, Exclamation, Information };

// The button set of a message box.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

// The button the user pressed to close a message box.
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageRequest {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

struct InputRequest {
    QString text;
    QString title;
    QString defaultValue;
};

struct FileRequest {
    QString title;
    QString filter;   // "PGN Files (*.pgn)|*.pgn|All Files (*.*)|*.*" style, pairs of caption and pattern
    QString fileName; // preset name, may be empty
};

// Every modal question the programs ask goes through this interface, handed to whoever
// asks, so tests can answer it from a script instead of a window. An empty optional means cancelled.
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual MessageAnswer message(const MessageRequest &request) = 0;
    virtual std::optional<QString> input(const InputRequest &request) = 0;
    virtual std::optional<QString> openFileName(const FileRequest &request) = 0;
    virtual std::optional<QString> saveFileName(const FileRequest &request) = 0;
    // Colours are 0x00BBGGRR values.
    virtual std::optional<quint32> color(quint32 initial) = 0;
};

// Answers without asking: the first button of the set, empty input, cancelled file and
// colour dialogs. For work that runs where nobody can be asked.
class SilentPrompts final : public Prompts {
public:
    MessageAnswer message(const MessageRequest &request) override;
    std::optional<QString> input(const InputRequest &) override { return QString(); }
    std::optional<QString> openFileName(const FileRequest &) override { return std::nullopt; }
    std::optional<QString> saveFileName(const FileRequest &) override { return std::nullopt; }
    std::optional<quint32> color(quint32) override { return std::nullopt; }
};

// The answer of a box closed without pressing a button, by Escape or by its title bar's
// close box: Cancel wherever the set has it, No on a Yes/No box, Abort on
// Abort/Retry/Ignore, and OK on a box that has nothing else. It never answers No where
// Cancel is offered, as No goes on and may throw work away.
MessageAnswer escapeAnswer(MessageButtons buttons);

// Shorthand for a message box asked through the prompts.
MessageAnswer messageBox(Prompts &prompts, const QString &text, MessageButtons buttons, MessageIcon icon,
                         const QString &title);

} // namespace platform
