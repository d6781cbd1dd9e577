/*
 * Runs the pgnreplay modes other than --help and --bench. Each one imports or parses its input,
 * does its work, writes tab-separated lines through the buffered Output and returns one of the
 * exit statuses. importFile and printError are shared with the bench mode. Check and Plies replay
 * games through one GameReplay, Play hands coordinate moves to playMoves, SaveAll writes the
 * database with saveDatabase, and SaveRounds lists the games that save_rounds::changedGames
 * reports.
 */
#include "replay_modes.h"

#include "coordinate_play.h"
#include "game_replay.h"

#include "control/rules/chess/fen.h"

#include "viewer/database/file_io.h"
#include "viewer/database/pgn_export.h"
#include "viewer/database/pgn_import.h"

#include "tools/save_rounds/save_rounds.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// Standard output gathered in one buffer and written in large blocks: a line per ply
// of a big file must not cost a system call each.
class Output final {
public:
    // Room for two blocks is reserved so that the buffer seldom grows between flushes.
    Output() { m_buffer.reserve(BlockSize * 2); }
    // The destructor writes what remains, so each mode's last lines, such as the summary, come out
    // when the Output goes out of scope at return.
    ~Output() { flush(); }
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;

    Output &operator<<(std::string_view text)
    {
        m_buffer += text;
        // Only text appends check the size. Char and number appends can let the buffer pass
        // BlockSize until the next text append or the destructor flushes it.
        if (m_buffer.size() >= BlockSize)
            flush();
        return *this;
    }
    Output &operator<<(const char *text) { return *this << std::string_view(text); }
    Output &operator<<(const std::string &text) { return *this << std::string_view(text); }
    Output &operator<<(const QString &text) { return *this << text.toStdString(); }
    Output &operator<<(char c)
    {
        m_buffer += c;
        return *this;
    }
    Output &operator<<(long long number)
    {
        char digits[24];
        // to_chars writes no terminator and returns the end of what it wrote. 24 chars hold any
        // long long, whose longest form, with its sign, is 20 chars.
        m_buffer.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
        return *this;
    }
    Output &operator<<(int number) { return *this << static_cast<long long>(number); }

    void flush()
    {
        std::fwrite(m_buffer.data(), 1, m_buffer.size(), stdout);
        // stdout is flushed after each block so that its own buffer does not hold output back.
        std::fflush(stdout);
        m_buffer.clear();
    }

private:
    static constexpr std::size_t BlockSize = 1 << 16;
    std::string m_buffer;
};

// Imports the options' file; prints why when it cannot be read.
bool importOrReport(const Options &options, pavisto::GameDatabase &games)
{
    if (const std::optional<QString> error = importFile(options.file, games)) {
        printError(*error);
        return false;
    }
    return true;
}

} // namespace

void printError(const QString &message) { std::fprintf(stderr, "pgnreplay: %s\n", message.toLocal8Bit().constData()); }

std::optional<QString> importFile(const QString &path, pavisto::GameDatabase &games)
{
    pavisto::FileContents contents = pavisto::readFileBytes(path);
    if (contents.error)
        return QStringLiteral("cannot read %1: %2").arg(path, *contents.error);
    // The bytes are moved into the import, so contents is not used afterwards.
    pavisto::importPgn(games, std::move(contents.bytes));
    return std::nullopt;
}

int runCheck(const Options &options)
{
    pavisto::GameDatabase games;
    if (!importOrReport(options, games))
        return ExitBadInput;
    GameReplay replay;
    Output out;
    int failed = 0;
    for (int game = 1; game <= games.count(); ++game) {
        const ReplayOutcome outcome = replay.replay(games, game);
        // A game with an empty movetext prints as 0 plies and ok, since only importError marks a
        // failure.
        out << game << '\t' << outcome.plies << '\t';
        if (outcome.importError) {
            ++failed;
            out << "import-error\t" << outcome.failedPly << '\t' << outcome.failedToken << '\t' << outcome.reason
                << '\n';
        } else {
            out << "ok\n";
        }
    }
    // For 10 games with 2 failures, the summary reads "games 10  ok 8  import-error 2".
    out << "games " << games.count() << "  ok " << games.count() - failed << "  import-error " << failed << '\n';
    return failed == 0 ? ExitDone : ExitGamesFailed;
}

int runPlies(const Options &options)
{
    pavisto::GameDatabase games;
    if (!importOrReport(options, games))
        return ExitBadInput;
    GameReplay replay;
    Output out;
    for (int game = 1; game <= games.count(); ++game) {
        const ReplayOutcome outcome = replay.replay(games, game);
        // A game that was not loaded prints nothing. Plies are numbered from 1, and positions[ply]
        // is the position after that ply.
        if (!outcome.loaded)
            continue;
        for (int ply = 1; ply <= outcome.plies; ++ply) {
            out << game << '\t' << ply << '\t' << replay.token(ply) << '\t'
                << tolvar::chess::writeFen(replay.moves().positions[ply]) << '\n';
        }
    }
    return ExitDone;
}

int runPlay(const Options &options)
{
    std::vector<CoordinateMove> moves;
    for (const QString &text : options.moves) {
        const std::optional<CoordinateMove> move = parseCoordinateMove(text);
        // The first bad word ends the mode before anything is played.
        if (!move) {
            printError(QStringLiteral("'%1' is not a move in coordinate form such as e2e4 or e7e8n").arg(text));
            return ExitBadInput;
        }
        moves.push_back(*move);
    }
    std::optional<std::string> fen;
    if (options.fen)
        fen = options.fen->toStdString();
    const PlayResult result = playMoves(fen, moves);
    if (result.error) {
        // result.error is set only when a FEN was given, so options.fen holds a value here.
        printError(QStringLiteral("cannot read the FEN '%1': %2").arg(*options.fen, *result.error));
        return ExitBadInput;
    }
    Output out;
    for (const PlayedMove &move : result.moves) {
        out << move.move << '\t' << (move.accepted ? "accepted" : "refused") << '\t' << move.moveText << '\t'
            << move.forsyth << '\t' << move.gameResult << '\n';
    }
    return ExitDone;
}

int runSaveAll(const Options &options)
{
    pavisto::GameDatabase games;
    if (!importOrReport(options, games))
        return ExitBadInput;
    // An empty import counts as a failed run (ExitGamesFailed), not as bad input, and no output
    // file is written.
    if (games.count() == 0) {
        printError(QStringLiteral("%1: There are no saved games to export.").arg(options.file));
        return ExitGamesFailed;
    }
    if (const std::optional<QString> error = pavisto::saveDatabase(games, options.output)) {
        printError(QStringLiteral("cannot write %1: %2").arg(options.output, *error));
        return ExitBadInput;
    }
    return ExitDone;
}

int runSaveRounds(const Options &options)
{
    constexpr int Rounds = 2;
    pavisto::GameDatabase games;
    if (!importOrReport(options, games))
        return ExitBadInput;
    const int count = games.count();
    // The database is moved in and not used afterwards, which is why count is taken beforehand.
    const std::vector<int> changed = save_rounds::changedGames(std::move(games), Rounds, save_rounds::addAnnotation);
    Output out;
    for (const int game : changed)
        out << "changed\t" << game << '\n';
    out << "games " << count << "  rounds " << Rounds << "  changed " << int(changed.size()) << '\n';
    // Any changed game gives ExitGamesFailed.
    return changed.empty() ? ExitDone : ExitGamesFailed;
}
