#include "board_growth.h"

#include <algorithm>

namespace {

// The control draws its designed 32-pixel squares one pixel larger per step.
constexpr int Steps = 32;

} // namespace

QSize grownBoardSize(const QSize &designed, const QSize &room)
{
    if (designed.isEmpty())
        return designed;
    const int steps =
        std::max(Steps, std::min(Steps * room.width() / designed.width(), Steps * room.height() / designed.height()));
    // Rounded up, so that the control finds the same number of steps in the size.
    return {(designed.width() * steps + Steps - 1) / Steps, (designed.height() * steps + Steps - 1) / Steps};
}
