#pragma once

#include <QString>

#include <optional>

namespace pavisto {

// Which of the board's three move-list texts the main window shows.
enum class ListStyle { Annotated, Paragraph, List };

// What auto play does when it reaches the end of a game.
enum class PlayMode {
    Stop,         // stop auto play
    Repeat,       // go back to the start and play the game again
    NextGame,     // load the next game of the list and play it
    PreviousGame, // load the previous game of the list and play it
};

// The letters the startup file and the options dialog know the modes by:
// "A", "P", "L" and "PS", "PR", "PNP", "PPP".
QString letters(ListStyle style);
QString letters(PlayMode mode);
std::optional<ListStyle> listStyleOf(const QString &letters);
std::optional<PlayMode> playModeOf(const QString &letters);

} // namespace pavisto
