/*
 * Checks the four layouts the engine writes from its ply record. The plain MoveList, the compact
 * MoveList_P with paragraph breaks, the tabbed MoveList_L with one move number per line, and the
 * annotated MoveList_A that carries comments and breaks long lines. Games come in through scan or
 * scanSetup, which fill the record without replaying it. The round-trip test feeds MoveList_A back
 * into the scanner until the text stops changing.
 */
#include "engine_fixture.h"

#include "control/game/comment_text.h"

namespace tolvar::testing {
namespace {

class MoveListTest : public EngineTest {
protected:
    // Scans a movetext that starts from a set-up position, as LoadSetup does.
    void scanSetup(const std::string &fen, const std::string &movetext)
    {
        engine.SetupNewGame();
        engine.Forsyth = fen;
        // ReadForsyth runs before the scan so the position's side to move and move number are
        // known. SetupMode is raised only around StripMovesFromList, so the plies are numbered
        // from that position.
        engine.ReadForsyth();
        engine.txtEvalText = movetext;
        engine.SetupMode = true;
        engine.StripMovesFromList();
        engine.SetupMode = false;
    }

    std::string plain()
    {
        // MoveList is written by WriteMoveToMoveText, so it is rebuilt here before being returned.
        engine.WriteMoveToMoveText();
        return engine.MoveList;
    }
};

const std::string RuyLopez = "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 *";

TEST_F(MoveListTest, EmptyGameIsTheResultAlone)
{
    EXPECT_EQ(plain(), "*");
    EXPECT_EQ(engine.MoveList_P(), "*");
    EXPECT_EQ(engine.MoveList_L(), "*");
    EXPECT_EQ(engine.MoveList_A(), "*");
    engine.GameResult.clear();
    EXPECT_EQ(engine.MoveList_A(), "*");
}

TEST_F(MoveListTest, FourLayoutsOfAGameFromTheStart)
{
    scan(RuyLopez);
    EXPECT_EQ(plain(), RuyLopez);
    // The paragraph break comes after the ninth ply, O-O, with a space before the CRLF.
    EXPECT_EQ(engine.MoveList_P(), "1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 4.Ba4 Nf6 5.O-O \r\nBe7 6.Re1 *");
    // Each line pads the number and White's move to 16 characters, then adds a tab and Black's
    // move or the result.
    EXPECT_EQ(engine.MoveList_L(), "1. e4           \te5\r\n"
                                   "2. Nf3          \tNc6\r\n"
                                   "3. Bb5          \ta6\r\n"
                                   "4. Ba4          \tNf6\r\n"
                                   "5. O-O          \tBe7\r\n"
                                   "6. Re1          \t*");
    // The annotated lines break once they pass 50 characters.
    EXPECT_EQ(engine.MoveList_A(), "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7  \r\n6. Re1 *");
}

TEST_F(MoveListTest, LayoutsOfAGameStartingWithBlackToMove)
{
    // Ply 0 holds the dots, so every layout prints them after move number 12; the compact layout
    // glues them to the number's own dot.
    scanSetup("4k3/8/8/8/8/8/8/4K3 b - - 0 12", "12... Kd7 13. Kd2 1-0");
    EXPECT_EQ(plain(), "12. ... Kd7 13. Kd2 1-0");
    EXPECT_EQ(engine.MoveList_P(), "12.... Kd7 13.Kd2 1-0");
    EXPECT_EQ(engine.MoveList_L(), "12. ...         \tKd7\r\n13. Kd2         \t1-0");
    EXPECT_EQ(engine.MoveList_A(), "12. ... Kd7 13. Kd2 1-0");
}

TEST_F(MoveListTest, ParagraphBreaksAfterEveryNinthPlyCountingTheBlackStart)
{
    scanSetup("4k3/8/8/8/8/8/8/4K3 b - - 0 1", "1... Kd7 2. Kd2 Kd6 3. Kd3 Kd5 4. Kd1 Ke4 5. Ke2 Kf4 6. Kf2 *");
    // The dots count as one ply, and Kd7 through Ke2 bring the count to nine, so the break falls
    // before Kf4.
    EXPECT_EQ(engine.MoveList_P(), "1.... Kd7 2.Kd2 Kd6 3.Kd3 Kd5 4.Kd1 Ke4 5.Ke2 \r\nKf4 6.Kf2 *");
}

TEST_F(MoveListTest, ListEntryOfSixteenOrMoreGetsNoPadding)
{
    // The scanner does not check moves, so made-up entries reach the list. Entries of 17 and 16
    // characters get the tab with no spaces before it.
    scan("1. Qxd7+wonderful e5 2. Nf3wonderful+ *");
    EXPECT_EQ(engine.MoveList_L(), "1. Qxd7+wonderful\te5\r\n2. Nf3wonderful+\t*");
}

TEST_F(MoveListTest, AnnotatedLinesBreakAfterFiftyCharacters)
{
    scan("1. e4 e5 {The most common reply.} 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 *");
    EXPECT_EQ(engine.MoveList_A(), "1. e4 e5 {The most common reply.} 2. Nf3 Nc6 3. Bb5  \r\n"
                                   "a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 *");

    // The break may fall between two words of a comment; spacing inside it survives.
    scan("1. e4 {aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj  kkkk} e5 *");
    // Counting "1. e4 {", the line passes 50 only with iiii (51 characters), so it breaks after
    // that word.
    EXPECT_EQ(engine.MoveList_A(), "1. e4 {aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii  \r\n"
                                   "jjjj  kkkk} e5 *");

    // A single long word makes a longer line.
    const std::string word(60, 'x');
    scan("1. e4 {" + word + "} e5 *");
    // The 60-character word is never split, so the first line runs to 68 characters before it
    // breaks.
    EXPECT_EQ(engine.MoveList_A(), "1. e4 {" + word + "}  \r\ne5 *");
}

TEST_F(MoveListTest, CommentBeforeWhitesFirstMoveLeadsOnlyTheAnnotatedList)
{
    scan("{Played in the final round} 1. e4 e5 *");
    const std::string annotated = engine.MoveList_A();
    EXPECT_EQ(annotated, "{Played in the final round} 1. e4 e5 *");
    EXPECT_EQ(plain(), "1. e4 e5 *");
    EXPECT_EQ(engine.MoveList_P(), "1.e4 e5 *");

    // Read back, the comment lands on ply 0 again.
    scan(annotated);
    EXPECT_EQ(engine.PlyRecords[0].Annotation, "Played in the final round");
    EXPECT_EQ(engine.GameLength, 2);
}

TEST_F(MoveListTest, CommentOnTheBlackStartIsPrintedAfterTheDots)
{
    scanSetup("4k3/8/8/8/8/8/8/4K3 b - - 0 12", "12... {Black to play} Kd7 *");
    EXPECT_EQ(engine.MoveList_A(), "12. ... {Black to play} Kd7 *");
}

// Splits on CRLF only. The text after the last break, even when empty, becomes the final line.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        result.push_back(text.substr(start, end - start));
    result.push_back(text.substr(start));
    return result;
}

// Games saved from the board read back the same, however often: the scanner takes no
// comment text for a move, no line of the list is blank (which would end the game in a
// file), starts with "%" (an escape line) or ends in a result before the last line.
TEST_F(MoveListTest, AnnotatedListReadsBackAsTheSameGame)
{
    // Ten four-letter words make a 49-character comment, long enough to force a break.
    const std::string abcd = "abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd";
    const std::string filler = "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 ";
    // Each row probes a place where a written comment could change the game when read again. These
    // are line comments, nested or stray braces, glyphs, a leading %, results and blank lines
    // inside comments, and long runs of spaces.
    std::vector<std::string> rows = {
        "1. e4 {" + abcd + "} e5 *",
        "1. e4 {" + abcd + "   } e5 *",
        "1. e4 ;}",
        "1. e4 ;see 2} below\r\n1... e5 2. Nf3 *",
        "1. e4 {a {nested} e5 *",
        "{ply 0 } here} 1. e4 *",
        "{$1 opening} 1. e4 *",
        "1. e4 $1 {good} e5 !? {$14 } 2. Nf3 $2 *",
        filler + "{wrap  here and there, wrapping  again a little later on} *",
        filler + "{wrapped before %escape and %again on the next lines of it} *",
        filler + "{a result 1-0 at the end of a line, or * or 0-1 or 1/2-1/2 x} *",
        filler + "{spans\r\n\r\ntwo lines\r\n   with blanks} *",
        filler + "{" + std::string(120, ' ') + "} *",
        filler + "{" + std::string(20, 'x') + " " + std::string(60, ' ') + "y} *",
        filler + ";a line comment that ends in 1-0\r\n5. O-O *",
    };
    // A comment opening with glyphs and two blanks, its brace at each column of the line.
    for (int pad = 30; pad <= 52; ++pad)
        rows.push_back("1. e4 {" + std::string(pad, 'x') + "} e5 {!!  !!! " + abcd + "} *");
    for (const std::string &row : rows) {
        SCOPED_TRACE(row);
        scan(row);
        const int length = engine.GameLength;
        std::vector<std::string> sans;
        std::vector<std::string> comments;
        for (int ply = 0; ply <= length; ++ply) {
            sans.push_back(engine.PlyRecords[ply].MoveSAN);
            // Comments are compared through commentOnOneLine on both sides, because the annotated
            // layout may break a comment's line.
            comments.push_back(commentOnOneLine(engine.PlyRecords[ply].Annotation));
        }
        const std::string first = engine.MoveList_A();
        const std::vector<std::string> written = lines(first);
        for (std::size_t i = 0; i < written.size(); ++i) {
            const std::string &line = written[i];
            EXPECT_NE(line.find_first_not_of(' '), std::string::npos) << "blank line " << i;
            EXPECT_NE(line.front(), '%');
            const std::string trimmed = line.substr(0, line.find_last_not_of(' ') + 1);
            // Every line but the last is checked for a trailing result token after its trailing
            // spaces are trimmed. Lines that start with ';' are left out of that check.
            if (i + 1 < written.size() && trimmed.front() != ';') {
                for (const char *result : {"1-0", "0-1", "1/2-1/2", "*"})
                    EXPECT_FALSE(trimmed.ends_with(result)) << "line " << i << " ends in " << result;
            }
        }
        // Two more rounds show the annotated text is stable: the same moves and comments come
        // back, and the written list is identical.
        for (int round = 0; round < 2; ++round) {
            scan(engine.MoveList_A());
            ASSERT_EQ(engine.GameLength, length);
            for (int ply = 0; ply <= length; ++ply) {
                EXPECT_EQ(engine.PlyRecords[ply].MoveSAN, sans[ply]);
                EXPECT_EQ(commentOnOneLine(engine.PlyRecords[ply].Annotation), comments[ply]) << "ply " << ply;
            }
            EXPECT_EQ(engine.MoveList_A(), first);
        }
    }
}

TEST_F(MoveListTest, ReadsRebuildAndIgnoreWrittenValues)
{
    scan(RuyLopez);
    const std::string first = engine.MoveList_L();
    engine.StoredMoveList_L = "written by the host";
    // MoveList_L is rebuilt from the record on each read, so the value written to StoredMoveList_L
    // does not show through.
    EXPECT_EQ(engine.MoveList_L(), first);
    engine.GameResult = "1-0";
    // first ends in the one-character result "*", so from that index the new list must read "1-0".
    EXPECT_EQ(engine.MoveList_L().substr(first.size() - 1), "1-0");
}

} // namespace
} // namespace tolvar::testing
