#pragma once

#include <QSize>

// The size a board control takes in the room a window gives it: as large as fits,
// growing by whole pixels per square (a 32nd of its designed size at a time, which the
// control turns into squares of one size), never below its designed size.
QSize grownBoardSize(const QSize &designed, const QSize &room);
