/*
 * Keeps the folded texts of many games in one block and tests them against filter words with
 * memmem. Each append adds one game's values through appendFolded and pushes the block's new end.
 * So m_starts holds count() + 1 offsets, from 0 up to m_text.size(), and text() cuts one game out
 * between two neighbouring offsets.
 */
#include "search_text.h"

#include "game_columns.h"

#include <algorithm>
#include <cstring>

namespace pavisto {

void appendFolded(QByteArray &out, std::span<const QByteArrayView> values, TextEncoding encoding)
{
    const qsizetype start = out.size();
    for (const QByteArrayView value : values) {
        out.append(value);
        out.append('\n');
    }
    // Only the newly appended part is folded. When lowerAscii returns true, that part is decoded,
    // case-folded and put back as UTF-8, its line feeds included.
    if (lowerAscii(out.data() + start, out.size() - start)) {
        const QString folded = decodeText(QByteArrayView(out).sliced(start), encoding).toCaseFolded();
        out.truncate(start);
        out.append(folded.toUtf8());
    }
}

bool containsAll(QByteArrayView text, const SearchWords &words)
{
    return std::all_of(words.begin(), words.end(), [text](const QByteArray &word) {
        return memmem(text.data(), std::size_t(text.size()), word.constData(), std::size_t(word.size()));
    });
}

void SearchText::clear()
{
    m_text = QByteArray();
    m_starts = {0};
}

void SearchText::reserve(qsizetype bytes, int count)
{
    m_text.reserve(bytes);
    // One offset per text, plus the leading 0.
    m_starts.reserve(std::size_t(count) + 1);
}

void SearchText::append(std::span<const QByteArrayView> values, TextEncoding encoding)
{
    appendFolded(m_text, values, encoding);
    m_starts.push_back(m_text.size());
}

QByteArrayView SearchText::text(int index) const
{
    // index must lie in 0..count() - 1; it is not checked.
    const qsizetype start = m_starts[std::size_t(index)];
    return QByteArrayView(m_text.constData() + start, m_starts[std::size_t(index) + 1] - start);
}

bool SearchText::containsAll(int index, const SearchWords &words) const
{
    return pavisto::containsAll(text(index), words);
}

// The longest word is searched through the whole block; only the texts it is found in
// are tried for the other words.
void SearchText::markMatches(const SearchWords &words, std::vector<char> &matches) const
{
    // Returns before max_element, which needs a non-empty range.
    if (words.empty())
        return;
    const QByteArray &longest = *std::max_element(
        words.begin(), words.end(), [](const QByteArray &a, const QByteArray &b) { return a.size() < b.size(); });
    const char *const base = m_text.constData();
    const qsizetype size = m_text.size();
    auto textEnd = m_starts.begin() + 1;
    qsizetype from = 0;
    while (from < size) {
        const void *hit =
            memmem(base + from, std::size_t(size - from), longest.constData(), std::size_t(longest.size()));
        if (!hit)
            break;
        const qsizetype position = static_cast<const char *>(hit) - base;
        // The search resumes from the last text end, since hits only move forward. Example: with
        // starts {0, 10, 25, 40}, a hit at 12 finds 25, so index is 1, the text from 10 to 25. A
        // hit always lies below m_text.size(), the last start, so the bound never reaches end().
        textEnd = std::upper_bound(textEnd, m_starts.end(), position);
        const int index = int(textEnd - m_starts.begin()) - 1;
        if (containsAll(index, words))
            matches[std::size_t(index)] = 1;
        // The rest of this text is skipped, since it has already been decided.
        from = *textEnd;
    }
}

qsizetype SearchText::memoryUsage() const
{
    return m_text.capacity() + qsizetype(m_starts.capacity() * sizeof(qsizetype));
}

} // namespace pavisto
