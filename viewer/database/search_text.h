#pragma once

#include "text_encoding.h"

#include <QByteArray>
#include <QByteArrayView>

#include <span>
#include <vector>

namespace pavisto {

// The words of a quick filter: each case-folded UTF-8, none empty, none holding a line
// feed.
using SearchWords = std::vector<QByteArray>;

// Appends the values, each followed by a line feed, case-folded as UTF-8 (ASCII letters
// lowered in place; a text outside ASCII decoded from `encoding` and folded).
void appendFolded(QByteArray &out, std::span<const QByteArrayView> values, TextEncoding encoding);

// True when the text contains every word.
bool containsAll(QByteArrayView text, const SearchWords &words);

// The folded texts of many games, one after the other in one block, so a search runs
// over all of them in one pass. No word holds a line feed, so no match runs from one
// value or game into the next.
class SearchText final {
public:
    void clear();
    void reserve(qsizetype bytes, int count);
    void append(std::span<const QByteArrayView> values, TextEncoding encoding);
    int count() const { return int(m_starts.size()) - 1; }

    // Sets matches[i] for every text i whose text contains all words; leaves the other
    // marks as they were.
    void markMatches(const SearchWords &words, std::vector<char> &matches) const;
    bool containsAll(int index, const SearchWords &words) const;

    qsizetype memoryUsage() const;

private:
    QByteArrayView text(int index) const;

    QByteArray m_text;
    std::vector<qsizetype> m_starts{0}; // text i runs from m_starts[i] to m_starts[i + 1]
};

} // namespace pavisto
