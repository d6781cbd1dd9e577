#pragma once

#include <QByteArrayView>

namespace pavisto {

// Follows the brace comments of a movetext line by line. A line that begins inside a
// `{...}` comment is comment text, whatever its first character: a `%` there is not an
// escape line and a `[` does not start a tag line. A `;` comment runs to the end of
// its line, and a `{` inside it opens nothing.
class MovetextComments final {
public:
    bool inComment() const { return m_inComment; }

    // Follows the braces of one movetext line.
    void follow(QByteArrayView line)
    {
        for (const char c : line) {
            if (m_inComment) {
                m_inComment = c != '}';
            } else if (c == '{') {
                m_inComment = true;
            } else if (c == ';') {
                return;
            }
        }
    }

private:
    bool m_inComment = false;
};

} // namespace pavisto
