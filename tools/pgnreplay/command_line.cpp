/*
 * Turns the arguments after the program name into an Options value or an error text, choosing the
 * mode by the first argument alone. Modes that read files go through withFiles, which checks the
 * count of file names and refuses any name that looks like an option. --play goes through
 * playOptions, which takes an optional leading --fen and keeps the rest as move words. A list
 * whose first argument is not an option is read as Check mode with one file, and usageText holds
 * the help that main prints.
 */
#include "command_line.h"

namespace {

// A lone "-" is not an option, so it passes as a file name.
bool isOption(const QString &argument) { return argument.startsWith(QLatin1Char('-')) && argument.size() > 1; }

// The arguments a mode takes after its option: exactly `count` names of files.
std::variant<Options, QString> withFiles(Mode mode, const QStringList &rest, int count, const QString &option)
{
    // The callers pass only counts of 1 and 2, and the message picks its wording from that. For
    // example, "--save-all out.pgn" gives a rest of size 1 against a count of 2, so it reports
    // "--save-all takes the output file and the PGN file".
    if (rest.size() != count) {
        return count == 1 ? QStringLiteral("%1 takes one PGN file").arg(option)
                          : QStringLiteral("%1 takes the output file and the PGN file").arg(option);
    }
    for (const QString &name : rest) {
        if (isOption(name))
            return QStringLiteral("unknown option %1").arg(name);
    }
    Options options;
    options.mode = mode;
    // The PGN file is always the last name. With two names, as in --save-all OUT FILE, the first
    // one is the output.
    options.file = rest.back();
    if (count == 2)
        options.output = rest.front();
    return options;
}

std::variant<Options, QString> playOptions(QStringList rest)
{
    Options options;
    options.mode = Mode::Play;
    // --fen is taken only as the first word after --play, and it consumes the next word as the FEN
    // text. That text is not checked here.
    if (!rest.isEmpty() && rest.front() == QLatin1String("--fen")) {
        if (rest.size() < 2)
            return QStringLiteral("--fen takes a FEN text");
        options.fen = rest.at(1);
        rest.remove(0, 2);
    }
    // A later --fen is refused rather than passed on as a move. Other option-like words stay in
    // the moves, and parseCoordinateMove refuses them later.
    for (const QString &move : rest) {
        if (move == QLatin1String("--fen"))
            return QStringLiteral("--fen comes before the moves");
    }
    // An empty list is accepted, so --play with no moves prints no move lines.
    options.moves = rest;
    return options;
}

} // namespace

std::variant<Options, QString> parseCommandLine(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return QStringLiteral("no arguments");
    const QString &first = arguments.front();
    const QStringList rest = arguments.mid(1);
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        if (!rest.isEmpty())
            return QStringLiteral("--help takes no arguments");
        // Default Options has Mode::Help, so --help yields the help mode with no other field set.
        return Options{};
    }
    if (first == QLatin1String("--plies"))
        return withFiles(Mode::Plies, rest, 1, first);
    if (first == QLatin1String("--bench"))
        return withFiles(Mode::Bench, rest, 1, first);
    if (first == QLatin1String("--save-all"))
        return withFiles(Mode::SaveAll, rest, 2, first);
    if (first == QLatin1String("--save-rounds"))
        return withFiles(Mode::SaveRounds, rest, 1, first);
    if (first == QLatin1String("--play"))
        return playOptions(rest);
    // This is checked after the known options, so an unrecognised "-x" is not taken as a file
    // name.
    if (isOption(first))
        return QStringLiteral("unknown option %1").arg(first);
    // The whole list is passed, not rest, because the first argument is itself the file.
    // "pgnreplay" names the mode in the count error: "pgnreplay a.pgn b.pgn" gives "pgnreplay
    // takes one PGN file".
    return withFiles(Mode::Check, arguments, 1, QStringLiteral("pgnreplay"));
}

QString usageText()
{
    return QStringLiteral("Usage:\n"
                          "  pgnreplay FILE                      replay every game, one line per game:\n"
                          "                                      game, plies, ok | import-error [ply token]\n"
                          "  pgnreplay --plies FILE              one line per replayed ply:\n"
                          "                                      game, ply, SAN, FEN\n"
                          "  pgnreplay --play [--fen FEN] MOVES  drop coordinate moves (e2e4, e7e8n, e1g1)\n"
                          "                                      on the board: move, accepted | refused,\n"
                          "                                      move text, FEN, result\n"
                          "  pgnreplay --save-all OUT FILE       import FILE and write it to OUT as Save All does\n"
                          "  pgnreplay --save-rounds FILE        two rounds of Load Game, a comment added,\n"
                          "                                      Save Game, Save All and Open for every game;\n"
                          "                                      prints the games whose plies, positions,\n"
                          "                                      comments, tags or result changed\n"
                          "  pgnreplay --bench FILE              import and replay speed, best of 3 runs\n"
                          "  pgnreplay --help                    this text\n"
                          "\n"
                          "Fields are separated by tabs. Exit status: 0 done, 1 a game did not replay\n"
                          "(FILE mode), nothing was written (--save-all) or a game changed\n"
                          "(--save-rounds), 2 bad arguments or input.\n");
}
