// The headless logic of the edit dialogs: tag lines, the typed speed, the setup FEN and
// the game search.

#include "viewer/database/pgn_import.h"
#include "viewer/dialogs/game_search.h"
#include "viewer/dialogs/setup_position.h"
#include "viewer/dialogs/speed_text.h"
#include "viewer/dialogs/tag_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

using namespace pavisto;

// The value runs from the first quote to the last one, or to the end of the line when no second
// quote follows. A replacement keeps the text before the first quote and ends the line with the
// new quoted value and a closing bracket, dropping any tail.
TEST(TagLines, ValueAndReplacedValue)
{
    struct Row {
        const char *line;
        const char *value;
        const char *replaced; // with the value "London"; nullptr when refused
    };
    // A backslash before a quote or before another backslash is read as that character, while a
    // backslash before anything else stays, as in C:\dir. A line without quotes is rewritten only
    // when it looks like the bracketed [Site London]; plain text and the empty line are refused.
    const Row rows[] = {
        {"[Site \"?\"]", "?", "[Site \"London\"]"},
        {"[Event \"A\" \"B\"] tail", "A\" \"B", "[Event \"London\"]"},
        {"[Annotator \"unclosed", "unclosed", "[Annotator \"London\"]"},
        {"\"\"", "", "\"London\"]"},
        // Escapes are read; quotes another program left unescaped stay in the value.
        {"[Event \"A \\\"q\\\" B\"]", "A \"q\" B", "[Event \"London\"]"},
        {"[Event \"A \"quote\" B\"]", "A \"quote\" B", "[Event \"London\"]"},
        {"[Site \"C:\\\\dir\\\\\"]", "C:\\dir\\", "[Site \"London\"]"},
        {"[Site \"C:\\dir\"]", "C:\\dir", "[Site \"London\"]"},
        // A line without quotes shows whole and gets the typed value as a proper tag.
        {"[Site London]", "[Site London]", "[Site \"London\"]"},
        {"no quotes at all", "no quotes at all", nullptr},
        {"", "", nullptr},
    };
    // Each row is checked for both calls, and the streamed line names the failing row.
    for (const Row &row : rows) {
        EXPECT_EQ(tagValue(QString::fromUtf8(row.line)), QString::fromUtf8(row.value)) << row.line;
        const std::optional<QString> replaced = withTagValue(QString::fromUtf8(row.line), QStringLiteral("London"));
        if (row.replaced)
            EXPECT_EQ(replaced, QString::fromUtf8(row.replaced)) << row.line;
        else
            EXPECT_FALSE(replaced) << row.line;
    }
}

// Typed values are escaped on the way in: each quote and each backslash gets a backslash before
// it.
TEST(TagLines, TypedValuesAreWrittenAsTags)
{
    struct Row {
        const char *line;
        const char *typed;
        const char *written; // nullptr when refused
    };
    // On a line without quotes, typed text shaped like a tag replaces the whole line with its
    // value quoted, even with blanks around it. Other text takes the line's own tag name, and a
    // line with no name, such as junk, refuses text that is not a tag.
    const Row rows[] = {
        {"[Event \"?\"]", "A \"q\" \\ B", "[Event \"A \\\"q\\\" \\\\ B\"]"},
        {"[Site London]", "[Site Paris]", "[Site \"Paris\"]"},
        {"[Site London]", " [Round \"3\"] ", "[Round \"3\"]"},
        {"[Site London]", "He said \"hi\"", "[Site \"He said \\\"hi\\\"\"]"},
        {"[Site London]", "[Site", "[Site \"[Site\"]"},
        {"junk", "[Date 2024.01.02]", "[Date \"2024.01.02\"]"},
        {"junk", "more junk", nullptr},
    };
    for (const Row &row : rows) {
        const std::optional<QString> written = withTagValue(QString::fromUtf8(row.line), QString::fromUtf8(row.typed));
        if (!row.written) {
            EXPECT_FALSE(written) << row.typed;
            continue;
        }
        ASSERT_TRUE(written) << row.typed;
        EXPECT_EQ(*written, QString::fromUtf8(row.written)) << row.typed;
    }
    // Whatever is typed into a quoted line reads back as typed.
    for (const char *typed : {"A \"q\" B", "\\", "\\\"", "ends in \\", "\"", "x]\"]"}) {
        // Escaping by withTagValue and unescaping by tagValue must cancel out, even for a lone
        // backslash or text ending in a backslash.
        const QString value = QString::fromUtf8(typed);
        EXPECT_EQ(tagValue(*withTagValue(QStringLiteral("[Event \"?\"]"), value)), value) << typed;
    }
    // A new tag line starts with an empty quoted value.
    EXPECT_EQ(newTagLine(QStringLiteral("Annotator")), QStringLiteral("[Annotator \"\"]"));
    // anyLineContains matches case-sensitively: Elo is found in WhiteElo, elo is not.
    EXPECT_TRUE(anyLineContains({QStringLiteral("[WhiteElo \"2700\"]")}, QStringLiteral("Elo")));
    EXPECT_FALSE(anyLineContains({QStringLiteral("[WhiteElo \"2700\"]")}, QStringLiteral("elo")));
}

// A line counts for each of White, Black and Result that it contains anywhere, and a later line
// with a quoted value wins over an earlier one.
TEST(TagLines, BoardValuesTakeTheLastMatchingLineAndSkipLinesWithoutValue)
{
    // The only line contains both White and Black, so both names take its value; with no Result
    // line, result stays empty.
    const BoardTagValues knight = boardTagValues({QStringLiteral("[White \"Black Knight\"]")});
    EXPECT_EQ(knight.white, QStringLiteral("Black Knight"));
    EXPECT_EQ(knight.black, QStringLiteral("Black Knight"));
    EXPECT_FALSE(knight.result);

    // The Black line comes after the White line that also mentions Black, so black becomes Rook.
    // The last line contains all three names but no quote, so it is skipped.
    const BoardTagValues later = boardTagValues({
        QStringLiteral("[White \"Black Knight\"]"), QStringLiteral("[Black \"Rook\"]"),
        QStringLiteral("[Result \"1-0\"]"),
        QStringLiteral("Result 0-1 White Black "), // no quote: no value to take
    });
    EXPECT_EQ(later.white, QStringLiteral("Black Knight"));
    EXPECT_EQ(later.black, QStringLiteral("Rook"));
    EXPECT_EQ(later.result, QStringLiteral("1-0"));
}

// The range 1 to 90 is checked on the typed number before rounding: 89.6 passes and becomes 90,
// while 90.5 is refused although half to even would give 90.
TEST(SpeedText, NumbersFromOneToNinetyRoundedHalfToEven)
{
    // Trailing letters such as 2x make the whole text invalid, and 0 and negatives are refused
    // rather than clamped.
    const std::pair<const char *, std::optional<qint16>> rows[] = {
        {"25", 25},
        {"1", 1},
        {"90", 90},
        {" 12 ", 12},
        {"7.5", 8},
        {"6.5", 6},
        {"89.6", 90},
        {"", std::nullopt},
        {"0", std::nullopt},
        {"-3", std::nullopt},
        {"95", std::nullopt},
        {"90.5", std::nullopt},
        {"word", std::nullopt},
        {"2x", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const auto &[text, speed] : rows)
        EXPECT_EQ(autoPlaySpeedFromText(QString::fromLatin1(text)), speed) << text;
}

// writeForsyth writes the status texts as they stand. Cells run from a8 at index 0 along each rank
// down to h1 at 63. A cleared en-passant text leaves an empty field between two blanks, and the
// fifty-move text x is copied without a check.
TEST(SetupPosition, ForsythOfCellsAndStatus)
{
    const QString start = QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
    SetupStatus status;
    // A default SetupStatus has White on move, all four castling rights, a dash for the en-passant
    // square and the clocks 0 and 1.
    EXPECT_EQ(writeForsyth(startingCells(), status), start + QStringLiteral(" w KQkq - 0 1"));

    SetupCells kings = emptyCells();
    kings[4] = QLatin1Char('k');  // e8
    kings[60] = QLatin1Char('K'); // e1
    status.whiteOnMove = false;
    EXPECT_EQ(writeForsyth(kings, status), QStringLiteral("4k3/8/8/8/8/8/8/4K3 b KQkq - 0 1"));

    SetupCells runs = emptyCells();
    // Cells 1 and 6 are b8 and g8, which gives the rank text 1P4p1.
    runs[1] = QLatin1Char('P');
    runs[6] = QLatin1Char('p');
    status = {};
    status.blackQueenside = false;
    status.epSquare.clear();
    EXPECT_EQ(writeForsyth(runs, status), QStringLiteral("1P4p1/8/8/8/8/8/8/8 w KQk  0 1"));
    // With no castling right left, the castling field becomes a dash.
    status.whiteKingside = status.whiteQueenside = status.blackKingside = false;
    status.fiftyMove = QStringLiteral("x");
    EXPECT_EQ(writeForsyth(runs, status), QStringLiteral("1P4p1/8/8/8/8/8/8/8 w -  x 1"));
}

// Each row changes one text of a valid status; the cells hold kings, a black pawn on e5
// (just arrived from e7 when White is on move) and a white pawn on e4.
TEST(SetupPosition, StatusTextsThatCannotGoIntoAPosition)
{
    SetupCells cells = emptyCells();
    cells[4] = QLatin1Char('k');  // e8
    cells[60] = QLatin1Char('K'); // e1
    cells[28] = QLatin1Char('p'); // e5
    cells[36] = QLatin1Char('P'); // e4
    using Fault = SetupStatusFault;
    struct Row {
        const char *ep;
        bool whiteOnMove;
        const char *fifty;
        const char *move;
        std::optional<Fault> fault;
    };
    // A square is accepted only in lowercase and without blanks: on rank 6 with White on move or
    // rank 3 with Black, and with the side that just moved having a pawn in front of it. Both
    // clocks accept only plain ASCII digits up to 32767, from 0 for the halfmove clock and from 1
    // for the move number.
    const Row rows[] = {
        {"-", true, "0", "1", std::nullopt},
        {"e6", true, "0", "1", std::nullopt},
        {"e3", false, "0", "1", std::nullopt},
        {"-", true, "32767", "32767", std::nullopt},
        {"zz9", true, "0", "1", Fault::EnPassantSquare},
        {"", true, "0", "1", Fault::EnPassantSquare},
        {"e6 ", true, "0", "1", Fault::EnPassantSquare},
        {"E6", true, "0", "1", Fault::EnPassantSquare},
        {"e6", false, "0", "1", Fault::EnPassantSquare}, // the rank of the other side
        {"e3", true, "0", "1", Fault::EnPassantSquare},
        {"d6", true, "0", "1", Fault::EnPassantSquare}, // no pawn on d5
        {"i6", true, "0", "1", Fault::EnPassantSquare},
        {"-", true, "-5", "1", Fault::HalfmoveClock},
        {"-", true, "", "1", Fault::HalfmoveClock},
        {"-", true, "1.5", "1", Fault::HalfmoveClock},
        {"-", true, "32768", "1", Fault::HalfmoveClock},
        {"-", true, "+3", "1", Fault::HalfmoveClock},
        {"-", true, "0", "abc", Fault::MoveNumber},
        {"-", true, "0", "0", Fault::MoveNumber},
        {"-", true, "0", "-1", Fault::MoveNumber},
        {"-", true, "0", "\uff15", Fault::MoveNumber},      // a full-width five
        {"zz9", true, "-5", "abc", Fault::EnPassantSquare}, // the first of several
    };
    for (const Row &row : rows) {
        SetupStatus status;
        status.epSquare = QString::fromUtf8(row.ep);
        status.whiteOnMove = row.whiteOnMove;
        status.fiftyMove = QString::fromUtf8(row.fifty);
        status.moveNumber = QString::fromUtf8(row.move);
        // When several texts are wrong, the en-passant fault is the one returned, as the last row
        // shows.
        EXPECT_EQ(checkSetupStatus(cells, status), row.fault) << row.ep << ' ' << row.fifty << ' ' << row.move;
    }
    // A pawn that cannot have come from its starting square leaves no en-passant square.
    SetupStatus status;
    status.epSquare = QStringLiteral("e6");
    // With a knight on e7, the pawn on e5 cannot have just left e7, so e6 is refused although the
    // pawn is in place.
    cells[12] = QLatin1Char('n'); // e7
    EXPECT_EQ(checkSetupStatus(cells, status), Fault::EnPassantSquare);
}

// missingKing looks for the white king first and does not count kings, so two black kings raise no
// complaint.
TEST(SetupPosition, KingsAndPieceCodes)
{
    SetupCells cells = emptyCells();
    EXPECT_EQ(missingKing(cells), QStringLiteral("No white king"));
    cells[10] = QLatin1Char('K');
    EXPECT_EQ(missingKing(cells), QStringLiteral("No black king"));
    cells[11] = QLatin1Char('k');
    cells[12] = QLatin1Char('k');
    EXPECT_FALSE(missingKing(cells));
    EXPECT_FALSE(missingKing(startingCells()));

    // A piece code is W or B for the colour followed by the uppercase letter, except that pawns
    // use a lowercase p; the empty cell and unknown letters both give E.
    EXPECT_EQ(pieceCodeOf(QLatin1Char('K')), QStringLiteral("WK"));
    EXPECT_EQ(pieceCodeOf(QLatin1Char('P')), QStringLiteral("Wp"));
    EXPECT_EQ(pieceCodeOf(QLatin1Char('n')), QStringLiteral("BN"));
    EXPECT_EQ(pieceCodeOf(QLatin1Char('p')), QStringLiteral("Bp"));
    EXPECT_EQ(pieceCodeOf(EmptyCell), QStringLiteral("E"));
    EXPECT_EQ(pieceCodeOf(QLatin1Char('x')), QStringLiteral("E"));
}

// searchRange gives first, last and step over list positions 0 to count-1. First and Last cover
// everything whatever is selected, Next runs from after the selection to the end and Previous from
// before it down to 0. With no selection (-1), Next starts at 0 while Previous is empty.
TEST(GameSearch, RangesOfTheFourCommands)
{
    struct Row {
        FindCommand command;
        int selected;
        int count;
        std::vector<int> visited;
    };
    const Row rows[] = {
        {FindCommand::First, 2, 4, {0, 1, 2, 3}},
        {FindCommand::Last, -1, 3, {2, 1, 0}},
        {FindCommand::Next, 1, 4, {2, 3}},
        {FindCommand::Next, -1, 2, {0, 1}},
        {FindCommand::Next, 3, 4, {}},
        {FindCommand::Previous, 2, 4, {1, 0}},
        {FindCommand::Previous, 0, 4, {}},
        {FindCommand::Previous, -1, 4, {}},
        {FindCommand::First, -1, 0, {}},
        {FindCommand::Last, -1, 0, {}},
    };
    for (const Row &row : rows) {
        const SearchRange range = searchRange(row.command, row.selected, row.count);
        std::vector<int> visited;
        // The loop below ends only when it reaches last, so it runs only for a range that isEmpty
        // does not reject.
        if (!range.isEmpty()) {
            // Visits first, then each step after it, up to and including last.
            for (int i = range.first;; i += range.step) {
                visited.push_back(i);
                if (i == range.last)
                    break;
            }
        }
        EXPECT_EQ(visited, row.visited) << int(row.command) << " from " << row.selected;
    }
}

TEST(GameSearch, ListEntryOrMovetextIgnoringCase)
{
    // Games are numbered from 1 in file order, the two appended with appendGame after the two
    // imported ones. The text is matched, ignoring case, against each game's list entry or its
    // movetext.
    GameDatabase games;
    importPgn(games, QByteArray("[Event \"Open\"]\r\n[White \"M\xC3\xBCller\"]\r\n\r\n1. e4 c5 {Sicilian} *\r\n\r\n"
                                "[Event \"Club\"]\r\n[Black \"Kasparov\"]\r\n\r\n1. e4 e5 2. Nf3 Nc6 3. Nxe5 *\r\n"));
    games.appendGame(QStringLiteral("[Event \"Saved\"]\r\n[Site \"Stra\u00DFe\"]\r\n\r\n"),
                     QStringLiteral("1. d4 *\r\n"));
    games.appendGame(QString(), QStringLiteral("1. c4 *\r\n"));
    ASSERT_EQ(games.count(), 4);

    // STRASSE misses Straße because folding goes letter by letter and does not spell ß as two
    // letters, while Ü does fold to ü. The empty text and the movetext 1. match every game.
    const std::pair<const char *, std::vector<int>> rows[] = {
        {"sicilian", {1}},
        {"NXE5", {2}},
        {"kasparov", {2}},
        {"] [white", {1}},         // the list entry joins the tag lines with blanks
        {"\"saved\"] [site", {3}}, // also those of a game saved from the board
        {"stra\xC3\x9F"
         "e\"]  ",
         {}},                   // one blank after the last line
        {"\"Open\"]\r\n", {}},  // line breaks are not part of the entry
        {"M\xC3\x9CLLER", {1}}, // letters outside ASCII fold too
        {"STRASSE", {}},
        {"stra\xC3\x9F"
         "e",
         {3}},
        {"e4 c5", {1}},
        {"1. ", {1, 2, 3, 4}},
        {"", {1, 2, 3, 4}},
        {"???", {4}}, // the entry of a game without tags
        {"no tags found", {4}},
        {"queen", {}},
    };
    for (const auto &[text, expected] : rows) {
        GameSearch search(games, QString::fromUtf8(text));
        std::vector<int> found;
        for (int game = 1; game <= games.count(); ++game) {
            if (search.matches(game))
                found.push_back(game);
        }
        EXPECT_EQ(found, expected) << text;
    }
    // Game 0 lies outside the numbering from 1 and does not match, even for the empty text.
    EXPECT_FALSE(GameSearch(games, QString()).matches(0));
    // find walks the range's list positions, maps each to a game with the given function and
    // returns the first position whose game matches, or -1 when none does.
    const auto fileOrder = [](int position) { return position + 1; };
    // Last over four positions tries games 4, 3 and 2; e4 first appears in game 2, at position 1.
    EXPECT_EQ(GameSearch(games, QStringLiteral("e4")).find(searchRange(FindCommand::Last, -1, 4), fileOrder), 1);
    // Next from 1 over three positions tries only position 2, game 3, whose movetext is 1. d4, so
    // nothing is found.
    EXPECT_EQ(GameSearch(games, QStringLiteral("e4")).find(searchRange(FindCommand::Next, 1, 3), fileOrder), -1);
    // A sorted or filtered list: the positions are the list's, the games its rows'.
    const auto listOrder = [](int position) { return std::array{4, 2, 1}[std::size_t(position)]; };
    // First tries game 4 and then game 2 at position 1, which has e4.
    EXPECT_EQ(GameSearch(games, QStringLiteral("e4")).find(searchRange(FindCommand::First, -1, 3), listOrder), 1);
    // Next from 1 reaches position 2, which holds game 1.
    EXPECT_EQ(GameSearch(games, QStringLiteral("e4")).find(searchRange(FindCommand::Next, 1, 3), listOrder), 2);
    // Last starts at position 2, game 1, which matches at once.
    EXPECT_EQ(GameSearch(games, QStringLiteral("e4")).find(searchRange(FindCommand::Last, -1, 3), listOrder), 2);
    // Previous from 1 tries only position 0, game 4, which lacks e4.
    EXPECT_EQ(GameSearch(games, QStringLiteral("e4")).find(searchRange(FindCommand::Previous, 1, 3), listOrder), -1);
}

TEST(GameSearch, LatinOneFile)
{
    GameDatabase games;
    // The byte F6 is not valid UTF-8, so the test expects the file to be read as Latin-1, with the
    // White tag reading Jörg.
    importPgn(games, QByteArray("[White \"J\xF6rg\"]\r\n\r\n1. e4 *\r\n"));
    ASSERT_EQ(games.count(), 1);
    EXPECT_TRUE(GameSearch(games, QStringLiteral("J\u00D6RG")).matches(1));
    EXPECT_TRUE(GameSearch(games, QStringLiteral("jörg")).matches(1));
    // Case is ignored but accents are not, so jorg does not match.
    EXPECT_FALSE(GameSearch(games, QStringLiteral("jorg")).matches(1));
}
