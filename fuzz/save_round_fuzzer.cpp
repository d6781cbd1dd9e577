// A game played by random drags on the board, from the start or from a set-up
// position, with random comments typed at random plies, taken round
// the save path: Save Game, Save All, Open, Load Game. It must come back with the same
// plies, final position, comments and tags.
#include "fuzz_input.h"
#include "round_trip.h"

#include <QString>

#include <cstdint>

namespace {

// The text a user can type into the annotation box: any characters but NUL.
std::string typedText(const std::string &bytes)
{
    QString text = QString::fromUtf8(bytes);
    text.remove(QChar(0));
    return text.toStdString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    tolvar::GameEngine engine;
    QStringList tags = {QStringLiteral("[Event \"?\"]"), QStringLiteral("[Result \"*\"]")};
    // The game starts from the standard position or from one of a few set-up positions
    // (positions typed by the user are the setup-fields harness's part).
    static constexpr const char *positions[] = {
        "4k3/1P6/8/8/8/8/6p1/4K2R w K - 0 40",
        "r3k2r/pppq1ppp/2n5/3pP3/8/8/PPPQ1PPP/R3K2R b KQkq - 3 12",
    };
    const std::uint8_t start = input.byte();
    if (start % 3 != 0) {
        const std::string position = positions[start % 3 - 1];
        tags << QStringLiteral("[SetUp \"1\"]") << QStringLiteral("[FEN \"%1\"]").arg(QString::fromStdString(position));
        engine.LoadSetup(position, "*");
    }
    static constexpr char promotions[] = {'Q', 'R', 'B', 'N'};
    for (int step = 0; step < 48 && !input.atEnd(); ++step) {
        const std::uint8_t how = input.byte();
        if (how & 0x80) {
            engine.NavigatePly(std::int16_t(input.byte() % (engine.GameLength + 1)));
            engine.WriteAnnotation(typedText(input.line()));
            continue;
        }
        const int source = 1 + input.byte() % 64;
        engine.PromotionPiece = std::string(1, promotions[how & 3]);
        engine.picBoard_DragOver(source);
        engine.picBoard_DragDrop(1 + input.byte() % 64, source);
        if (how & 4)
            engine.MovePrevious();
    }
    fuzz::checkRoundTrip(engine, tags);
    return 0;
}
