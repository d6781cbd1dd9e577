#pragma once

#include <QStringView>

namespace pavisto {

// The most plies the board holds.
inline constexpr int BoardPlies = 500;

// The number of moves a movetext holds, counted as the board's scanner reads them:
// move numbers, results, glyphs, numeric annotation glyphs, brace and line comments and
// variations are no moves. Tells whether the board took a game whole.
int movetextPlies(QStringView movetext);

} // namespace pavisto
