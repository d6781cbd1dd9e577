#include "movetext_scanner.h"

#include "game_engine.h"

namespace tolvar {
namespace {

// End of the word that starts at `pos`: the first space or CR after it (or, with
// `angleBrackets`, "<" or ">"), or the text's end.
std::size_t wordEnd(std::string_view text, std::size_t pos, bool angleBrackets = false)
{
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == ' ' || c == '\r' || (angleBrackets && (c == '<' || c == '>')))
            break;
    }
    return pos;
}

// A second comment on the same ply joins the first instead of replacing it.
void addComment(std::string &annotation, std::string_view comment)
{
    if (!annotation.empty())
        annotation += ' ';
    annotation += comment;
}

constexpr bool isGlyph(char c) { return c == '!' || c == '?'; }

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "e.p." or "ep" written apart after an en-passant capture ("exd6 e.p."): a mark of the
// move before, no move of its own.
constexpr bool isEnPassantMark(std::string_view word) { return word == "e.p." || word == "ep"; }

// End of the variation that opens at `pos`: just after its closing parenthesis, nested
// ones counted and brace comments skipped, or the text's end when it is never closed.
std::size_t variationEnd(std::string_view text, std::size_t pos)
{
    int depth = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth == 0)
                return pos + 1;
        } else if (c == '{') {
            pos = text.find('}', pos + 1);
            if (pos == std::string_view::npos)
                return text.size();
        }
    }
    return text.size();
}

// A variation kept as a comment loses the braces of the comments inside it: saved as
// one brace comment, an inner closing brace would end it early.
void addVariation(std::string &annotation, std::string_view variation)
{
    std::string text;
    text.reserve(variation.size());
    for (const char c : variation)
        if (c != '{' && c != '}')
            text += c;
    addComment(annotation, text);
}

} // namespace

ScanEnd scanMovetext(std::string_view text, MovetextSink &sink)
{
    // Glyphs glued to a move ("e4!", "Nf3?!") are no part of its SAN: they join the
    // comments of its ply, and a word of glyphs alone is only a comment.
    const auto recordMove = [&sink](std::string_view word) {
        std::size_t sanLength = word.size();
        while (sanLength > 0 && isGlyph(word[sanLength - 1]))
            --sanLength;
        const std::string_view glyphs = word.substr(sanLength);
        word = word.substr(0, sanLength);
        if (isEnPassantMark(word))
            return true;
        if (!word.empty() && !sink.move(word))
            return false;
        if (!glyphs.empty())
            sink.comment(glyphs);
        return true;
    };

    // A word that starts with "0" or "1" and is no result is skipped one character at a
    // time, so its end is remembered: no stop character lies before it, and a long
    // numeric word is scanned once instead of once per character.
    std::size_t pos = 0;
    std::size_t knownEnd[2] = {0, 0};
    const auto endOfWord = [&](bool angleBrackets) {
        std::size_t &end = knownEnd[angleBrackets];
        if (pos >= end)
            end = wordEnd(text, pos, angleBrackets);
        return end;
    };

    while (pos < text.size()) {
        const char c = text[pos];
        switch (c) {
        case '0': {
            const std::size_t end = endOfWord(true);
            const std::string_view word = text.substr(pos, end - pos);
            if (word == "0-1" || word == "0:1") {
                sink.result("0-1");
                return ScanEnd::Result;
            }
            // Castling with glyphs is short; a long word is never castling.
            const std::string_view castling =
                word.size() > 9 ? std::string_view() : word.substr(0, word.find_first_of("!?"));
            if (castling == "0-0" || castling == "0-0-0") {
                if (!recordMove(word))
                    return ScanEnd::Stopped;
                pos = end;
            } else {
                ++pos;
            }
            break;
        }
        case '1': {
            const std::string_view word = text.substr(pos, endOfWord(false) - pos);
            if (word == "1-0" || word == "1:0") {
                sink.result("1-0");
                return ScanEnd::Result;
            }
            if (word == "1/2-1/2" || word == "1/2") {
                sink.result("1/2-1/2");
                return ScanEnd::Result;
            }
            ++pos;
            break;
        }
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
        case '.':
        case ' ':
        case '\n':
        case '\r': ++pos; break;
        case '*': sink.result("*"); return ScanEnd::Result;
        case ';': {
            // The comment is the rest of the line, without the semicolon and without the
            // blanks that end the line.
            const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
            std::string_view comment = text.substr(pos + 1, end - pos - 1);
            while (!comment.empty() && comment.back() == ' ')
                comment.remove_suffix(1);
            sink.comment(comment);
            pos = end;
            break;
        }
        case '(': {
            const std::size_t end = variationEnd(text, pos);
            sink.variation(text.substr(pos, end - pos));
            pos = end;
            break;
        }
        case '{': {
            // An unclosed comment runs to the end of the text.
            const std::size_t close = text.find('}', pos + 1);
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            sink.comment(text.substr(pos + 1, end - pos - 1));
            pos = end + 1;
            break;
        }
        case '$': {
            // A numeric annotation glyph is kept with the comments of its ply.
            std::size_t end = pos + 1;
            while (end < text.size() && isDigit(text[end]))
                ++end;
            if (end > pos + 1) {
                sink.comment(text.substr(pos, end - pos));
                pos = end;
                break;
            }
            [[fallthrough]];
        }
        default: {
            const std::size_t end = wordEnd(text, pos);
            if (!recordMove(text.substr(pos, end - pos)))
                return ScanEnd::Stopped;
            pos = end + 1;
            break;
        }
        }
    }
    return ScanEnd::Completed;
}

void GameEngine::StripMovesFromList()
{
    // Moves go into the record from entry 1 with their move numbers; comments join the
    // entry of the ply they follow.
    class RecordSink final : public MovetextSink {
    public:
        explicit RecordSink(GameEngine &engine) : m_engine(engine) {}
        int plies = 0;

        bool move(std::string_view san) override
        {
            if (plies == MaxPly) {
                m_engine.raiseNotice(EngineNotice::GameInformationError);
                return false;
            }
            ++plies;
            m_engine.PlyRecords[plies].MoveSAN.assign(san);
            m_engine.GameLength = static_cast<std::int16_t>(plies);
            m_engine.writeMoveNumberText(plies, m_number);
            if (!m_whiteNext)
                ++m_number;
            m_whiteNext = !m_whiteNext;
            return true;
        }
        void comment(std::string_view text) override { addComment(m_engine.PlyRecords[plies].Annotation, text); }
        void variation(std::string_view text) override { addVariation(m_engine.PlyRecords[plies].Annotation, text); }
        void result(std::string_view text) override { m_engine.GameResult.assign(text); }

        void startWithBlack()
        {
            m_engine.PlyRecords[0].MoveSAN = "...";
            m_engine.writeMoveNumberText(0, m_engine.MoveNumber);
            m_whiteNext = false;
        }
        void setFirstNumber(int number) { m_number = number; }

    private:
        GameEngine &m_engine;
        int m_number = 1;
        bool m_whiteNext = true;
    };

    RecordSink sink(*this);
    sink.setFirstNumber(SetupMode ? MoveNumber : 1);
    if (OnMove == 'B')
        sink.startWithBlack();
    if (scanMovetext(txtEvalText, sink) != ScanEnd::Completed)
        return;
    txtEvalText.clear();
    GameLength = static_cast<std::int16_t>(sink.plies);
}

} // namespace tolvar
