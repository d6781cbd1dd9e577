#include "comment_text.h"
#include "game_engine.h"

namespace tolvar {
namespace {

constexpr std::string_view LineBreak = "\r\n";
constexpr std::size_t ListColumnWidth = 16;
constexpr int PliesPerParagraphLine = 9;
constexpr std::size_t AnnotatedLineLength = 50;

// The result that ends every list; a result the host cleared is written as "*".
std::string_view resultText(const std::string &result)
{
    return result.empty() ? std::string_view("*") : std::string_view(result);
}

// Walks the plies the move lists show, calling visit(record, whiteTurn) for each: from
// ply 0 when the game starts with Black to move ("..." printed as White's move), else
// from ply 1, up to `last`.
template<typename Visit>
void forEachListedPly(const std::array<PlyRecord, MaxPly + 1> &records, int last, Visit visit)
{
    bool whiteTurn = true;
    for (int ply = records[0].MoveSAN == "..." ? 0 : 1; ply <= last; ++ply) {
        visit(records[ply], whiteTurn);
        whiteTurn = !whiteTurn;
    }
}

// A word a reader takes as move-quality glyphs: "$" and digits, or "!" and "?" only.
bool isGlyphWord(std::string_view word)
{
    if (word.size() > 1 && word[0] == '$')
        return word.find_first_not_of("0123456789", 1) == std::string_view::npos;
    return !word.empty() && word.find_first_not_of("!?") == std::string_view::npos;
}

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

bool endsWithResult(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text.ends_with("1-0") || text.ends_with("0-1") || text.ends_with("1/2-1/2") || text.ends_with('*');
}

// A line of the annotated list may end before `next` when a PGN reader cannot take the
// break for anything else: the line does not end in what reads as a game result, the
// next line does not start with "%" (an escape line, skipped by readers), and inside a
// comment the break falls on a single blank between two words (not right after the
// brace), so that reading the break back as one blank restores the comment.
bool mayBreakBefore(std::string_view line, std::string_view next)
{
    return line.size() >= 2 && line.back() == ' ' && line[line.size() - 2] != ' ' && line[line.size() - 2] != '{'
           && !next.empty() && next.front() != ' ' && next.front() != '%' && !endsWithResult(line);
}

} // namespace

// The annotated list breaks lines itself, and a line of blanks inside a comment would
// end the game in a PGN file.
std::string commentOnOneLine(std::string_view comment)
{
    std::string text;
    text.reserve(comment.size());
    for (std::size_t i = 0; i < comment.size(); ++i) {
        if (!isLineBreak(comment[i])) {
            text += comment[i];
            continue;
        }
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        while (i + 1 < comment.size() && (comment[i + 1] == ' ' || isLineBreak(comment[i + 1])))
            ++i;
        text += ' ';
    }
    return text;
}

int GameEngine::lastPly() const { return std::clamp<int>(GameLength, 0, MaxPly); }

void GameEngine::WriteMoveToMoveText()
{
    std::string &text = MoveList;
    text.clear();
    if (!currentRecord().MoveNumberText.empty()) {
        forEachListedPly(PlyRecords, lastPly(), [&text](const PlyRecord &record, bool whiteTurn) {
            if (whiteTurn) {
                text += record.MoveNumberText;
                text += ". ";
            }
            text += record.MoveSAN;
            text += ' ';
        });
    }
    text += resultText(GameResult);
}

void GameEngine::ParagraphMoveList()
{
    std::string &text = ParagraphText;
    text.clear();
    int counter = 1;
    forEachListedPly(PlyRecords, lastPly(), [&](const PlyRecord &record, bool whiteTurn) {
        if (whiteTurn) {
            text += record.MoveNumberText;
            text += '.';
        }
        text += record.MoveSAN;
        text += ' ';
        if (++counter > PliesPerParagraphLine) {
            counter = 1;
            text += LineBreak;
        }
    });
    text += resultText(GameResult);
}

void GameEngine::ListMoveList()
{
    std::string &text = ListText;
    text.clear();
    forEachListedPly(PlyRecords, lastPly(), [&text](const PlyRecord &record, bool whiteTurn) {
        if (whiteTurn) {
            const std::size_t start = text.size();
            text += record.MoveNumberText;
            text += ". ";
            text += record.MoveSAN;
            const std::size_t width = text.size() - start;
            if (width < ListColumnWidth)
                text.append(ListColumnWidth - width, ' ');
            text += '\t';
        } else {
            text += record.MoveSAN;
            text += LineBreak;
        }
    });
    text += resultText(GameResult);
}

void GameEngine::flushLine(std::string &line)
{
    AnnotationText += line;
    AnnotationText += ' ';
    AnnotationText += LineBreak;
    line.clear();
}

void GameEngine::appendAnnotated(std::string &line, std::string_view piece)
{
    if (line.size() > AnnotatedLineLength && mayBreakBefore(line, piece))
        flushLine(line);
    line += piece;
}

void GameEngine::appendComment(std::string &line, std::string_view annotation)
{
    const std::string comment = commentOnOneLine(annotation);
    std::string_view rest = comment;
    // Glyphs and numeric annotation glyphs that open the comment are written as such,
    // so other readers see them; the scanner joins them to the comment again.
    // Not at the movetext's start, where a reader expects a move number or a comment,
    // and not when a blank ends the comment.
    const bool atStart = line.empty() && AnnotationText.empty();
    for (std::size_t space = rest.find(' ');
         !atStart && isGlyphWord(rest.substr(0, space)) && (space == std::string_view::npos || space + 1 < rest.size());
         space = rest.find(' ')) {
        appendAnnotated(line, std::string(rest.substr(0, space)) + ' ');
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    if (rest.empty())
        return;
    // A closing brace would end a brace comment early: such a comment is written as a
    // line comment, on a line of its own (behind an empty brace comment when it would
    // open the movetext).
    if (rest.find('}') != std::string_view::npos) {
        if (atStart)
            line = "{} ";
        if (!line.empty())
            flushLine(line);
        // Readers drop the blanks that end a line: those of the comment follow it in a
        // brace comment of one blank fewer, which the scanner joins with one blank.
        const std::size_t textEnd = rest.find_last_not_of(' ') + 1;
        AnnotationText += ';';
        AnnotationText += rest.substr(0, textEnd);
        AnnotationText += LineBreak;
        if (textEnd < rest.size())
            line = '{' + std::string(rest.size() - textEnd - 1, ' ') + "} ";
        return;
    }
    // Split at every single space, so runs of spaces survive as empty words.
    std::string piece = "{";
    while (true) {
        const std::size_t space = rest.find(' ');
        const bool lastWord = space == std::string_view::npos;
        piece += rest.substr(0, space);
        piece += lastWord ? std::string_view("} ") : std::string_view(" ");
        appendAnnotated(line, piece);
        if (lastWord)
            break;
        piece.clear();
        rest = rest.substr(space + 1);
    }
}

void GameEngine::AnnotationMoveList()
{
    AnnotationText.clear();
    std::string line;
    // A comment before White's first move sits on ply 0, which no list prints: it
    // leads the text so that a game saved from the board keeps it.
    if (PlyRecords[0].MoveSAN != "..." && !PlyRecords[0].Annotation.empty())
        appendComment(line, PlyRecords[0].Annotation);
    forEachListedPly(PlyRecords, lastPly(), [&](const PlyRecord &record, bool whiteTurn) {
        if (whiteTurn)
            appendAnnotated(line, record.MoveNumberText + ". " + record.MoveSAN + ' ');
        else
            appendAnnotated(line, record.MoveSAN + ' ');
        if (!record.Annotation.empty())
            appendComment(line, record.Annotation);
    });
    appendAnnotated(line, resultText(GameResult));
    AnnotationText += line;
}

const std::string &GameEngine::MoveList_P()
{
    ParagraphMoveList();
    return ParagraphText;
}

const std::string &GameEngine::MoveList_L()
{
    ListMoveList();
    return ListText;
}

const std::string &GameEngine::MoveList_A()
{
    AnnotationMoveList();
    return AnnotationText;
}

} // namespace tolvar
