// The position setup editor's fields: 64 cells from the palette, the side on move, the
// castling boxes and the three typed texts. A position the editor accepts reads on the
// board, and the game set up from it, with a move dragged when one is legal, is taken
// round the save path and comes back from the same position.
#include "fuzz_input.h"
#include "round_trip.h"

#include "viewer/database/game_text.h"
#include "viewer/dialogs/setup_position.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    pavisto::SetupCells cells;
    for (QChar &cell : cells)
        cell = QLatin1Char(pavisto::PaletteCodes[input.byte() % pavisto::PaletteCodes.size()]);
    const std::uint8_t flags = input.byte();
    pavisto::SetupStatus status;
    status.whiteOnMove = flags & 1;
    status.whiteKingside = flags & 2;
    status.whiteQueenside = flags & 4;
    status.blackKingside = flags & 8;
    status.blackQueenside = flags & 16;
    status.epSquare = QString::fromUtf8(input.line());
    status.fiftyMove = QString::fromUtf8(input.line());
    status.moveNumber = QString::fromUtf8(input.line());
    if (pavisto::checkSetupStatus(cells, status) || pavisto::missingKing(cells))
        return 0;
    const QString fen = pavisto::writeForsyth(cells, status);
    const QStringList tags = {QStringLiteral("[Event \"?\"]"), QStringLiteral("[SetUp \"1\"]"),
                              QStringLiteral("[FEN \"%1\"]").arg(fen)};
    if (game_text::checkForForsyth(tags).fen != fen)
        std::abort();
    tolvar::GameEngine engine;
    engine.LoadSetup(fen.toStdString(), "*");
    for (int drag = 0; drag < 4 && !input.atEnd(); ++drag) {
        const int source = 1 + input.byte() % 64;
        engine.picBoard_DragOver(source);
        engine.picBoard_DragDrop(1 + input.byte() % 64, source);
    }
    fuzz::checkRoundTrip(engine, tags);
    return 0;
}
