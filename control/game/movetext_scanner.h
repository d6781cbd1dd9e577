#pragma once

#include <string_view>

namespace tolvar {

// Receives what the movetext scanner finds, in the order of the text.
class MovetextSink {
public:
    virtual ~MovetextSink() = default;
    // A move word without its glyphs; false ends the scan (no room for more moves).
    virtual bool move(std::string_view san) = 0;
    // A comment, glyph or numeric annotation glyph following the moves read so far.
    virtual void comment(std::string_view text) = 0;
    // A variation, parentheses included, kept as a comment of the ply it follows.
    virtual void variation(std::string_view text) = 0;
    // The game result that ended the scan: "1-0", "0-1", "1/2-1/2" or "*".
    virtual void result(std::string_view text) = 0;
};

enum class ScanEnd { Completed, Result, Stopped };

// Reads movetext as PGN writes it: move numbers and dots are skipped, brace and
// semicolon comments, variations and glyphs go to the sink with the moves, and a result
// ends the scan.
ScanEnd scanMovetext(std::string_view text, MovetextSink &sink);

} // namespace tolvar
