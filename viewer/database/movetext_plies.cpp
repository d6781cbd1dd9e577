/*
 * Counts the plies of a game's main line by walking its movetext word by word. Brace and semicolon
 * comments are skipped, and parentheses only change the variation depth. Words are counted only at
 * depth 0, and isMove decides which of those words are moves. The walk ends at the first result
 * word or "*" outside a variation.
 */
#include "movetext_plies.h"

#include <QString>

namespace pavisto {
namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t');
}

// A word that is no move: a move number ("12." "12..."), a result, glyphs or a NAG.
bool isMove(QStringView word)
{
    qsizetype start = 0;
    // Skips a leading move number: "12.Nf3" leaves "Nf3", and "12..." leaves nothing.
    while (start < word.size() && (word[start].isDigit() || word[start] == QLatin1Char('.')))
        ++start;
    const QStringView rest = word.sliced(start);
    if (rest == QLatin1String("e.p.") || rest == QLatin1String("ep")) // "exd6 e.p.": a mark of the move before
        return false;
    // What remains is empty, a NAG or a result tail, so the word is a move only as zero castling:
    // "0-0-0" stops after one digit (start 1), leaving "-0-0". "1-0" also has start 1 but does not
    // begin "0-0", so it is not a move.
    if (rest.isEmpty() || rest.startsWith(QLatin1Char('$')) || rest.startsWith(QLatin1Char('-'))
        || rest.startsWith(QLatin1Char('/')) || rest.startsWith(QLatin1Char(':')))
        return word.startsWith(QLatin1String("0-0")) && start == 1; // castling with zeros
    // A remainder made only of "!" and "?" is a glyph, not a move.
    for (const QChar c : rest) {
        if (c != QLatin1Char('!') && c != QLatin1Char('?'))
            return true;
    }
    return false;
}

} // namespace

int movetextPlies(QStringView text)
{
    int plies = 0;
    qsizetype pos = 0;
    int depth = 0; // of variations
    while (pos < text.size()) {
        const QChar c = text[pos];
        if (isBlank(c)) {
            ++pos;
        } else if (c == QLatin1Char('{')) {
            // An unclosed brace swallows the rest of the text.
            const qsizetype close = text.indexOf(QLatin1Char('}'), pos + 1);
            pos = close < 0 ? text.size() : close + 1;
        } else if (c == QLatin1Char(';')) {
            while (pos < text.size() && text[pos] != QLatin1Char('\r') && text[pos] != QLatin1Char('\n'))
                ++pos;
        } else if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            // A stray ")" keeps the depth at 0 instead of going negative.
            depth = qMax(0, depth + (c == QLatin1Char('(') ? 1 : -1));
            ++pos;
        } else if (c == QLatin1Char('*') && depth == 0) {
            // A "*" inside a variation is instead read as a word below, and it is not counted
            // because the depth is above 0.
            break;
        } else {
            qsizetype end = pos;
            // A word also ends at a brace or parenthesis, so "e4(" yields "e4" and then opens a
            // variation.
            while (end < text.size() && !isBlank(text[end]) && text[end] != QLatin1Char('{')
                   && text[end] != QLatin1Char('(') && text[end] != QLatin1Char(')'))
                ++end;
            const QStringView word = text.sliced(pos, end - pos);
            if (depth == 0) {
                if (word == QLatin1String("1-0") || word == QLatin1String("0-1") || word == QLatin1String("1/2-1/2")
                    || word == QLatin1String("1/2"))
                    break;
                if (isMove(word))
                    ++plies;
            }
            pos = end;
        }
    }
    return plies;
}

} // namespace pavisto
