// A game played by random drags on the board, from the start or from a position read
// from the input's first line, with random comments typed at random plies, taken round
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
    const std::string fen = input.line();
    if (!fen.empty()) {
        // The board's own FEN of whatever position it read, as the set-up editor hands
        // a position over.
        engine.LoadFEN(fen);
        engine.WriteForsyth();
        const std::string position = engine.Forsyth;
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
