/*
 * Replays SAN tokens from a start position into matching lists of positions and moves. It stops at
 * the first token that cannot be read and reports that token and its ply. It also gives each read
 * error kind a short name for reports.
 */
#include "move_replay.h"

namespace tolvar {

void replayMoves(const chess::Position &start, std::span<const std::string_view> tokens, ReplayedMoves &out)
{
    out.positions.clear();
    out.moves.clear();
    out.error = {};
    // Reserving for the full count means the vectors need at most one allocation each when every
    // token reads.
    out.positions.reserve(tokens.size() + 1);
    out.moves.reserve(tokens.size());
    out.positions.push_back(start);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const chess::SanReading reading = chess::readSan(out.positions.back(), tokens[i]);
        if (reading.error != chess::SanError::None) {
            // Ply numbers start at 1: a failure at token index 0 is reported as ply 1, and
            // positions then holds only the start.
            out.error = {reading.error, static_cast<int>(i) + 1, std::string(tokens[i])};
            return;
        }
        out.moves.push_back(reading.move);
        out.positions.push_back(out.positions.back().after(reading.move));
    }
}

std::string_view errorName(chess::SanError kind)
{
    switch (kind) {
    case chess::SanError::None: return "ok";
    case chess::SanError::Syntax: return "not a move";
    case chess::SanError::NullMove: return "null move";
    case chess::SanError::NoPiece: return "no piece can move there";
    case chess::SanError::Illegal: return "illegal move";
    case chess::SanError::Ambiguous: return "ambiguous move";
    case chess::SanError::MissingPromotion: return "promotion piece missing";
    case chess::SanError::BadPromotion: return "bad promotion";
    }
    return "";
}

} // namespace tolvar
