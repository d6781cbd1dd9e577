#pragma once

#include "viewer/database/viewer_modes.h"

#include <QString>
#include <QStringList>

namespace pavisto {
class BoardProxy;
} // namespace pavisto

namespace platform {
class Desktop;
} // namespace platform

// The game text that Print and Copy Game To Clipboard hand out.
namespace game_print_text {

// The board's move list in a style: MoveList_A, MoveList_P or MoveList_L.
QString moveListOfStyle(const pavisto::BoardProxy &board, pavisto::ListStyle style);

// Every tag line followed by CR LF, one more CR LF, then the move list.
QString gameText(const QStringList &tagLines, const QString &moveList);

// Prints the text on the default printer as one document, with no dialog. Without a
// printer, or when printing fails, nothing happens.
void printText(platform::Desktop &desktop, const QString &text);

} // namespace game_print_text
