// What a pasted text holds: a FEN position, PGN games or neither.
#include "viewer/database/pasted_text.h"

#include <gtest/gtest.h>

using pavisto::PastedKind;

TEST(PastedText, TellsFenFromPgnFromAnythingElse)
{
    // A FEN is recognised with leading blanks, with a trailing line end or as its piece placement
    // alone. It is not recognised without a white king, with seven ranks or with an unknown piece
    // letter. PGN is recognised from a leading tag line or a move number, with or without a blank
    // after its dot. An unclosed bracket, plain words or blanks alone are neither.
    const struct {
        const char *text;
        PastedKind kind;
    } rows[] = {
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", PastedKind::Fen},
        {"  4k3/8/8/8/8/8/4P3/4K3 w - - 0 40\r\n", PastedKind::Fen},
        {"4k3/8/8/8/8/8/4P3/4K3", PastedKind::Fen},             // the placement alone
        {"4k3/8/8/8/8/8/4P3/8 w - - 0 1", PastedKind::Nothing}, // no white king
        {"4k3/8/8/8/8/8/4P3 w - - 0 1", PastedKind::Nothing},   // seven ranks
        {"4k3/8/8/8/8/8/4X3/4K3 w - - 0 1", PastedKind::Nothing},
        {"[Event \"x\"]\n\n1. e4 *", PastedKind::Pgn},
        {"1.e4 e5 2.Nf3 *", PastedKind::Pgn},
        {"12. Nf3 Nc6", PastedKind::Pgn},
        {"hello", PastedKind::Nothing},
        {"[not a tag", PastedKind::Nothing},
        {"   \r\n ", PastedKind::Nothing},
    };
    for (const auto &row : rows)
        EXPECT_EQ(pavisto::pastedKind(QString::fromUtf8(row.text)), row.kind) << row.text;
}

TEST(PastedText, PgnGamesAreAppendedAfterTheDatabasesOwn)
{
    pavisto::GameDatabase games;
    games.appendGame(QStringLiteral("[Event \"Mine\"]\r\n"), QStringLiteral("1. e4 *\r\n"));
    // The return is the number of games added. They get numbers 2 and 3, after the one game
    // already held, whose tags stay as they were.
    EXPECT_EQ(pavisto::appendPgnGames(games, QStringLiteral("[Event \"A\"]\n\n1. d4 *\n\n[Event \"B\"]\n\n1. c4 *\n")),
              2);
    ASSERT_EQ(games.count(), 3);
    EXPECT_EQ(games.tags(1), QStringLiteral("[Event \"Mine\"]\r\n"));
    EXPECT_TRUE(games.tags(2).startsWith(QStringLiteral("[Event \"A\"]")));
    EXPECT_TRUE(games.moves(3).startsWith(QStringLiteral("1. c4 *")));
}
