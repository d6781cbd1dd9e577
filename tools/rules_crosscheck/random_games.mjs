// Plays seeded random games with chess.js and writes every ply as one line for
// rules_crosscheck to compare with our rules:
//   game <TAB> start FEN
//   <uci> <TAB> <san> <TAB> <flags> <TAB> FEN after <TAB> legal moves before (SAN, spaces)
// flags: "c" check, "m" checkmate, "s" stalemate, "-" none.
// The choice of moves leans towards the rare shapes (mates, promotions to every piece,
// castling, en passant, captures that lead to bare endings and stalemates); a share of
// the games starts from set-up positions.
// Usage: node random_games.mjs GAMES SEED [CHESSJS_DIR]
// CHESSJS_DIR holds node_modules/chess.js; without it chess.js is found as node finds it.
import { createRequire } from 'node:module';
import path from 'node:path';

const [games, seed] = [Number(process.argv[2] ?? 1000), Number(process.argv[3] ?? 1)];
const chessDir = process.argv[4] ?? process.cwd();
const { Chess } = createRequire(path.join(path.resolve(chessDir), 'noop.js'))('chess.js');

// mulberry32: a small seeded generator, so a run can be repeated exactly.
let state = seed >>> 0;
function random() {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const pick = (list) => list[Math.floor(random() * list.length)];

const setUps = [
    'r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1', // Kiwipete
    '8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1',
    'r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1',
    'rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8',
    'r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10',
    '8/P1k5/K7/8/8/8/8/8 w - - 0 1', // promotion or stalemate
    'n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1', // promotions with captures
    '8/8/8/8/k2Pp2Q/8/8/3K4 b - d3 0 1', // en passant that would expose the king
    '4k3/8/8/2pP4/8/8/8/4K2R w K c6 0 2', // en passant at once
    '3k4/3p4/8/K1P4r/8/8/8/8 b - - 0 1', // a double step that pins
    'Q3Q3/8/8/8/Q7/8/7k/K7 w - - 0 1', // three queens to tell apart
    'N3N3/8/8/8/N3N3/8/7k/K7 w - - 0 1', // four knights to tell apart
    '1r2k2r/8/8/8/8/8/8/R3K2R b KQk - 0 1', // castling through attacked squares
    '7k/5Q2/8/8/8/8/8/K7 w - - 0 1', // stalemate one move away
    'k7/8/1P6/8/8/8/8/6RK w - - 0 1',
    '6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1', // back-rank mate
];

// Verbose move lists cost twenty times the plain SAN list, so the choice reads the SAN.
function chooseMove(chess, moves) {
    const prefer = (share, test) => {
        const some = moves.filter(test);
        return some.length > 0 && random() < share ? pick(some) : null;
    };
    const enPassant = (san) => /^[a-h]x[a-h][36]/.test(san) && !chess.get(san.slice(2, 4));
    return prefer(0.7, (san) => san.endsWith('#'))
        ?? prefer(0.8, (san) => san.includes('='))
        ?? prefer(0.6, (san) => san.startsWith('O-O'))
        ?? prefer(0.8, enPassant)
        ?? prefer(0.45, (san) => san.includes('x'))
        ?? prefer(0.2, (san) => san.endsWith('+'))
        ?? pick(moves);
}

const out = [];
const flush = () => {
    process.stdout.write(out.join(''));
    out.length = 0;
};
for (let game = 0; game < games; ++game) {
    const chess = random() < 0.3 ? new Chess(pick(setUps)) : new Chess();
    out.push(`game\t${chess.fen()}\n`);
    for (let ply = 0; ply < 200 && !chess.isGameOver(); ++ply) {
        const moves = chess.moves();
        const move = chess.move(chooseMove(chess, moves));
        const flags = chess.isCheckmate() ? 'm' : chess.isStalemate() ? 's' : chess.inCheck() ? 'c' : '-';
        out.push(`${move.lan}\t${move.san}\t${flags}\t${chess.fen()}\t${moves.join(' ')}\n`);
    }
    if (out.length > 2000)
        flush();
}
flush();
