#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pavisto {

// A file written in a target's folder that takes the target's place only once it is
// complete, so a failure or a killed process never leaves the target half written.
//
// Where the file system allows it, the file has no name until it is complete, so a
// process killed while writing leaves nothing behind. Elsewhere it is named after the
// target with a mark of this program, ".NAME.pavisto-save-XXXXXX", and locked while a
// writer has it open; such a file whose writer was killed is removed by the next
// replacement of the same target and by removeAbandonedReplacements().
class ReplacementFile final {
public:
    enum class Naming {
        UnnamedWherePossible,
        Named, // as on a file system without unnamed files
    };

    explicit ReplacementFile(const QString &target, Naming naming = Naming::UnnamedWherePossible);
    // Removes the file unless it was committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    // The system's description of why the file could not be created; nothing when it was.
    const std::optional<QString> &error() const { return m_error; }
    int handle() const { return m_handle; }

    // Puts the file, written through to the disk, in the target's place. Returns the
    // system's description of a failure, nothing on success.
    std::optional<QString> commit();

private:
    bool openUnnamed();
    bool openNamed();

    QByteArray m_target; // the file replaced, symbolic links followed
    QByteArray m_name;   // the file's name while it has one
    int m_handle = -1;
    std::optional<QString> m_error;
};

// Removes the replacements of `target` that a killed writer left behind; those still
// being written are kept.
void removeAbandonedReplacements(const QString &target);

} // namespace pavisto
