/*
 * Maps list styles and play modes to the letters that name them, and back again. Both directions
 * scan the same two fixed tables linearly, so each pair is written only once.
 */
#include "viewer_modes.h"

#include <array>
#include <utility>

namespace pavisto {

namespace {

constexpr std::array<std::pair<ListStyle, const char *>, 3> StyleLetters{{
    {ListStyle::Annotated, "A"},
    {ListStyle::Paragraph, "P"},
    {ListStyle::List, "L"},
}};

constexpr std::array<std::pair<PlayMode, const char *>, 4> ModeLetters{{
    {PlayMode::Stop, "PS"},
    {PlayMode::Repeat, "PR"},
    {PlayMode::NextGame, "PNP"},
    {PlayMode::PreviousGame, "PPP"},
}};

template<typename Mode, std::size_t N>
QString lettersOf(const std::array<std::pair<Mode, const char *>, N> &table, Mode mode)
{
    for (const auto &[value, text] : table) {
        if (value == mode)
            return QString::fromLatin1(text);
    }
    // A value missing from the table gives an empty string.
    return {};
}

template<typename Mode, std::size_t N>
std::optional<Mode> modeOf(const std::array<std::pair<Mode, const char *>, N> &table, const QString &letters)
{
    for (const auto &[value, text] : table) {
        // The match is exact and case-sensitive; any other text, the empty one included, gives
        // nothing.
        if (letters == QLatin1String(text))
            return value;
    }
    return std::nullopt;
}

} // namespace

QString letters(ListStyle style) { return lettersOf(StyleLetters, style); }
QString letters(PlayMode mode) { return lettersOf(ModeLetters, mode); }
std::optional<ListStyle> listStyleOf(const QString &letters) { return modeOf(StyleLetters, letters); }
std::optional<PlayMode> playModeOf(const QString &letters) { return modeOf(ModeLetters, letters); }

} // namespace pavisto
