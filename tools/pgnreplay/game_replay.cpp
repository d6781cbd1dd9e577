/*
 * Replays one game of an imported database the way Load Game would. It copies the game's tag and
 * movetext bytes, reads any set-up FEN from the tags, scans the movetext into SAN words through
 * TokenSink and hands them to the rules core's replayMoves. The buffers are members reused by each
 * call, so the tokens and positions describe only the last game replayed.
 */
#include "game_replay.h"

#include "control/game/movetext_scanner.h"
#include "control/rules/chess/fen.h"
#include "control/rules/engine_state.h"
#include "viewer/database/game_text.h"

namespace {

// Collects the move words of a movetext, at most as many as the board's record holds.
class TokenSink final : public tolvar::MovetextSink {
public:
    explicit TokenSink(std::vector<std::string_view> &tokens) : m_tokens(tokens) { m_tokens.clear(); }
    bool full = false;

    bool move(std::string_view san) override
    {
        // Returning false at MaxPly tokens ends the scan. full then marks the game as too long,
        // which is reported only if no move failed.
        if (m_tokens.size() == tolvar::MaxPly) {
            full = true;
            return false;
        }
        m_tokens.push_back(san);
        return true;
    }
    void comment(std::string_view) override {}
    void variation(std::string_view) override {}
    void result(std::string_view) override {}

private:
    std::vector<std::string_view> &m_tokens;
};

// The set-up position of a game, "" when it starts from the normal position. Most tag
// sections name no position and are not split into lines.
QString setupFen(const QByteArray &tags)
{
    // A cheap byte search skips the line splitting for tag sections that name no position.
    if (!tags.contains("[FEN \"") && !tags.contains("[Forsyth \""))
        return {};
    return game_text::checkForForsyth(game_text::nonEmptyLines(QString::fromUtf8(tags))).fen;
}

} // namespace

ReplayOutcome GameReplay::replay(const pavisto::GameDatabase &games, int game)
{
    // Everything is cleared first so that nothing of the previous game remains, including on the
    // early returns below.
    m_tags.clear();
    m_movetext.clear();
    games.appendTagBytes(game, m_tags, pavisto::TextEncoding::Utf8);
    games.appendMoveBytes(game, m_movetext, pavisto::TextEncoding::Utf8);
    m_tokens.clear();
    m_replayed.positions.clear();
    m_replayed.moves.clear();

    ReplayOutcome outcome;
    // An empty movetext leaves loaded false and plies at 0, matching a board that ignores such a
    // game.
    if (m_movetext.isEmpty())
        return outcome;
    outcome.loaded = true;

    const QString fen = setupFen(m_tags);
    tolvar::chess::Position start = tolvar::chess::Position::startPosition();
    if (!fen.isEmpty()) {
        const tolvar::chess::FenReading reading = tolvar::chess::readFen(fen.toStdString());
        if (reading.error != tolvar::chess::FenError::None) {
            outcome.importError = true;
            // For a FEN failure, failedPly stays 0 and the token is the FEN text itself.
            outcome.failedToken = fen.toStdString();
            outcome.reason = "unreadable FEN";
            return outcome;
        }
        start = reading.position;
    }

    TokenSink sink(m_tokens);
    // The size is converted explicitly because QByteArray's size is signed.
    tolvar::scanMovetext(std::string_view(m_movetext.constData(), std::size_t(m_movetext.size())), sink);
    tolvar::replayMoves(start, m_tokens, m_replayed);
    outcome.plies = m_replayed.plies();
    if (m_replayed.error.kind != tolvar::chess::SanError::None) {
        outcome.importError = true;
        outcome.failedPly = m_replayed.error.ply;
        outcome.failedToken = m_replayed.error.token;
        outcome.reason = tolvar::errorName(m_replayed.error.kind);
    } else if (sink.full) {
        outcome.importError = true;
        outcome.failedPly = tolvar::MaxPly + 1;
        outcome.failedToken = "(record full)";
        outcome.reason = "more plies than the board holds";
    }
    return outcome;
}
