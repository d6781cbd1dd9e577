/*
 * Reads and writes chess moves in standard algebraic notation against a Position. Reading first
 * strips marks from the end of the token. It then checks for a null move, then for castling text.
 * Otherwise it parses the token into a Written record, whose piece, optional origin file and rank,
 * destination and promotion narrow the side to move's pieces to candidate origins. Each candidate
 * is tried for legality: exactly one legal move wins, and zero or several give an error. Writing
 * asks the position which rival pieces could also legally reach the destination, to decide how
 * much of the origin to print, then plays the move on a copy to add a check or mate mark.
 */
#include "san.h"

#include "move_generation.h"

#include <optional>

namespace tolvar::chess {
namespace {

// Only capital letters name pieces, so a lowercase 'b' stays a pawn file and never reads as a
// bishop; 'P' gives None here, and callers test for it themselves.
PieceType pieceOfLetter(char c)
{
    switch (c) {
    case 'N': return PieceType::Knight;
    case 'B': return PieceType::Bishop;
    case 'R': return PieceType::Rook;
    case 'Q': return PieceType::Queen;
    case 'K': return PieceType::King;
    default: return PieceType::None;
    }
}

char letterOfPiece(PieceType type)
{
    switch (type) {
    case PieceType::Knight: return 'N';
    case PieceType::Bishop: return 'B';
    case PieceType::Rook: return 'R';
    case PieceType::Queen: return 'Q';
    case PieceType::King: return 'K';
    default: return '\0';
    }
}

// Files are lowercase a..h and ranks 1..8 only; parseMove subtracts 'a' or '1' to turn them into
// 0..7.
bool isFile(char c) { return c >= 'a' && c <= 'h'; }
bool isRank(char c) { return c >= '1' && c <= '8'; }

bool endsWith(std::string_view text, std::string_view end) { return text.size() >= end.size() && text.ends_with(end); }

// Takes check, mate and comment marks and an en-passant remark off the end.
std::string_view withoutSuffixes(std::string_view token)
{
    // The loop repeats until a pass removes nothing, so stacked marks come off in any order:
    // "exd6e.p.+" loses "+", then "e.p.", leaving "exd6".
    for (bool changed = true; changed && !token.empty();) {
        changed = false;
        const char last = token.back();
        if (last == '+' || last == '#' || last == '!' || last == '?') {
            token.remove_suffix(1);
            changed = true;
        } else if (last == '.' && endsWith(token, "e.p.")) {
            token.remove_suffix(4);
            changed = true;
        } else if (last == 'p' && endsWith(token, "ep") && token.size() > 2 && isRank(token[token.size() - 3])) {
            token.remove_suffix(2);
            changed = true;
        }
    }
    return token;
}

// The parts of a piece or pawn move once its marks are off.
struct Written {
    PieceType piece = PieceType::Pawn;
    int fromFile = -1; // 0..7 when written
    int fromRank = -1;
    Square to = NoSquare;
    PieceType promotion = PieceType::None;
};

// Reads the promotion suffix ("=Q", "Q", "=q", "(Q)", "/Q") off `body`; false when a
// suffix is there but names no piece.
bool takePromotion(std::string_view &body, Written &written)
{
    if (body.size() >= 3 && body.back() == ')' && body[body.size() - 3] == '(') {
        written.promotion = pieceOfLetter(body[body.size() - 2]);
        body.remove_suffix(3);
        return written.promotion != PieceType::None;
    }
    // The letter after '=' or '/' is upcased by subtracting 32, so "=q" reads as a queen; "=P"
    // becomes a pawn here, so readSan reports BadPromotion rather than a syntax error.
    if (body.size() >= 2 && (body[body.size() - 2] == '=' || body[body.size() - 2] == '/')) {
        const char letter =
            static_cast<char>(body.back() >= 'a' && body.back() <= 'z' ? body.back() - 32 : body.back());
        written.promotion = letter == 'P' ? PieceType::Pawn : pieceOfLetter(letter);
        body.remove_suffix(2);
        return written.promotion != PieceType::None;
    }
    // The bare form, as in "e8Q", needs a rank digit just before the letter; this branch never
    // fails, because a body without that pattern simply has no promotion.
    if (body.size() >= 3 && isRank(body[body.size() - 2]) && pieceOfLetter(body.back()) != PieceType::None) {
        written.promotion = pieceOfLetter(body.back());
        body.remove_suffix(1);
    }
    return true;
}

std::optional<Written> parseMove(std::string_view body)
{
    Written written;
    if (!body.empty() && (pieceOfLetter(body.front()) != PieceType::None || body.front() == 'P')) {
        written.piece = body.front() == 'P' ? PieceType::Pawn : pieceOfLetter(body.front());
        body.remove_prefix(1);
    }
    if (!takePromotion(body, written))
        return std::nullopt;
    // What is left: origin file and/or rank, capture or hyphen marks, the destination,
    // which ends the token.
    if (body.empty() || body.back() == 'x' || body.back() == ':' || body.back() == '-')
        return std::nullopt;
    // At most four significant characters survive, two of origin and two of destination, so
    // "Nc3xb5" keeps "c3b5", and a fifth character makes a syntax error.
    char kept[4];
    std::size_t n = 0;
    for (const char c : body) {
        if (c == 'x' || c == ':' || c == '-')
            continue;
        if (n == 4)
            return std::nullopt;
        kept[n++] = c;
    }
    if (n < 2 || !isFile(kept[n - 2]) || !isRank(kept[n - 1]))
        return std::nullopt;
    written.to = makeSquare(kept[n - 2] - 'a', kept[n - 1] - '1');
    // Origin characters must come as file then rank: a file is accepted only before any other
    // origin part, and a rank only once. "Nc3b5" gives file 2 and rank 2; "N3cb5" fails because
    // its file follows its rank.
    for (std::size_t i = 0; i + 2 < n; ++i) {
        if (isFile(kept[i]) && written.fromFile < 0 && written.fromRank < 0)
            written.fromFile = kept[i] - 'a';
        else if (isRank(kept[i]) && written.fromRank < 0)
            written.fromRank = kept[i] - '1';
        else
            return std::nullopt;
    }
    return written;
}

// Accepts O, 0 or o marks, with hyphens only between characters and never first or last, so "O-O",
// "0-0-0" and "OO" pass but "-O-O" does not; the first two marks must match, and three marks mean
// queen side.
bool isCastlingText(std::string_view body, bool &queenSide)
{
    char marks[3];
    std::size_t n = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == 'O' || c == '0' || c == 'o') {
            if (n == 3)
                return false;
            marks[n++] = c;
        } else if (c != '-' || i == 0 || i + 1 == body.size()) {
            return false;
        }
    }
    queenSide = n == 3;
    return n >= 2 && marks[0] == marks[1];
}

// Builds the king's move for the castling right the side to move would use, and leaves rights,
// path and check to isLegal.
SanReading resolveCastling(const Position &position, bool queenSide)
{
    const bool white = position.sideToMove() == Color::White;
    const CastlingRight right =
        white ? (queenSide ? WhiteQueenSide : WhiteKingSide) : (queenSide ? BlackQueenSide : BlackKingSide);
    const CastlingSquares squares = castlingSquares(right);
    const Move move{squares.kingFrom, squares.kingTo};
    return {move, position.isLegal(move) ? SanError::None : SanError::Illegal};
}

// The squares a piece of the written kind could come from, by geometry and the origin
// written; legality is tested afterwards.
Bitboard candidateOrigins(const Position &position, const Written &written)
{
    const Color us = position.sideToMove();
    Bitboard origins = position.pieces(us, written.piece);
    if (written.fromFile >= 0)
        origins &= fileMask(written.fromFile);
    if (written.fromRank >= 0)
        origins &= rankMask(written.fromRank);
    // Sliding, knight and king moves are symmetric, so the squares this piece type attacks from
    // the destination, under the current occupancy, are exactly the squares it could have come
    // from.
    if (written.piece != PieceType::Pawn)
        return origins & attacksOf(written.piece, written.to, position.occupied());
    const int step = us == Color::White ? 8 : -8;
    // A pawn whose written file differs from the destination's is a capture; the squares from
    // which our pawn hits `to` are those an enemy pawn standing on `to` would attack.
    if (written.fromFile >= 0 && written.fromFile != fileOf(written.to))
        return origins & pawnAttacks(index(opposite(us)), written.to);
    Bitboard pushes = 0;
    // For a push, the code steps one rank back from the target, and a second rank back only if the
    // square between is empty: for white to e4, that is e3, plus e2 when e3 is empty. Whether a
    // two-step starts on the home rank is left to isLegal.
    const int one = written.to - step;
    if (one >= 0 && one < 64) {
        pushes |= bit(static_cast<Square>(one));
        const int two = one - step;
        if (two >= 0 && two < 64 && position.pieceAt(static_cast<Square>(one)).isNone())
            pushes |= bit(static_cast<Square>(two));
    }
    return origins & pushes;
}

} // namespace

SanReading readSan(const Position &position, std::string_view token)
{
    const std::string_view body = withoutSuffixes(token);
    // The null-move spellings are compared after the marks are off, so "--+" is still a null move.
    if (body == "--" || body == "Z0" || body == "0000" || body == "@@@@")
        return {{}, SanError::NullMove};
    bool queenSide = false;
    // Castling is tried before parseMove, because "O-O" has no destination square.
    if (isCastlingText(body, queenSide))
        return resolveCastling(position, queenSide);
    const std::optional<Written> written = parseMove(body);
    if (!written)
        return {{}, SanError::Syntax};

    const Color us = position.sideToMove();
    Bitboard origins = candidateOrigins(position, *written);
    // A king written with its full origin two files away is castling in long algebraic.
    if (written->piece == PieceType::King && written->fromFile >= 0 && written->fromRank >= 0) {
        const Square from = makeSquare(written->fromFile, written->fromRank);
        if (position.pieces(us, PieceType::King) & bit(from) && (written->to - from == 2 || from - written->to == 2))
            origins |= bit(from);
    }
    if (!origins)
        return {{}, SanError::NoPiece};

    // Only a pawn reaching the far rank may promote, never to a king or a pawn, and such a pawn
    // must name a piece; this is checked before any legality test.
    const bool lastRank = written->piece == PieceType::Pawn && rankOf(written->to) == (us == Color::White ? 7 : 0);
    if (written->promotion != PieceType::None
        && (!lastRank || written->promotion == PieceType::King || written->promotion == PieceType::Pawn))
        return {{}, SanError::BadPromotion};
    if (lastRank && written->promotion == PieceType::None)
        return {{}, SanError::MissingPromotion};

    // Every candidate is tried, and the reading keeps the last legal move. Zero legal moves stay
    // Illegal, one becomes None, and two or more become Ambiguous, with the last move still
    // stored.
    SanReading reading{{}, SanError::Illegal};
    int found = 0;
    while (origins) {
        const Move move{popLowest(origins), written->to, written->promotion};
        if (position.isLegal(move)) {
            reading.move = move;
            ++found;
        }
    }
    if (found == 1)
        reading.error = SanError::None;
    else if (found > 1)
        reading.error = SanError::Ambiguous;
    return reading;
}

std::string writeSan(const Position &position, Move move)
{
    std::string san;
    const Piece mover = position.pieceAt(move.from);
    // A pawn that changes file counts as a capture even onto an empty square, which covers en
    // passant.
    const bool capture =
        !position.pieceAt(move.to).isNone() || (mover.type == PieceType::Pawn && fileOf(move.from) != fileOf(move.to));
    const auto appendSquare = [&san](Square square) {
        san += static_cast<char>('a' + fileOf(square));
        san += static_cast<char>('1' + rankOf(square));
    };
    // A king moving two indexes is castling; a higher destination index means the king side.
    if (mover.type == PieceType::King && (move.to - move.from == 2 || move.from - move.to == 2)) {
        san = move.to > move.from ? "O-O" : "O-O-O";
    } else if (mover.type == PieceType::Pawn) {
        if (capture) {
            san += static_cast<char>('a' + fileOf(move.from));
            san += 'x';
        }
        appendSquare(move.to);
        if (move.promotion != PieceType::None) {
            san += '=';
            san += letterOfPiece(move.promotion);
        }
    } else {
        san += letterOfPiece(mover.type);
        // Rivals are the other same-kind, same-colour pieces that attack the destination, found
        // with the same symmetric lookup as candidateOrigins; each one counts only if its own move
        // there is legal.
        Bitboard rivals = position.pieces(mover.color, mover.type) & attacksOf(mover.type, move.to, position.occupied())
                          & ~bit(move.from);
        bool sameFile = false;
        bool sameRank = false;
        bool any = false;
        while (rivals) {
            const Square rival = popLowest(rivals);
            if (!position.isLegal(Move{rival, move.to}))
                continue;
            any = true;
            sameFile |= fileOf(rival) == fileOf(move.from);
            sameRank |= rankOf(rival) == rankOf(move.from);
        }
        // With rooks on a1 and h1 going to d1, no rival shares the file, so "Rad1"; with rooks on
        // a1 and a5 going to a3, the rival shares only the file, so "R1a3"; a rival on each line
        // gives the whole square.
        if (any && (!sameFile || sameRank))
            san += static_cast<char>('a' + fileOf(move.from));
        if (any && sameFile)
            san += static_cast<char>('1' + rankOf(move.from));
        if (capture)
            san += 'x';
        appendSquare(move.to);
    }
    // A copy after the move decides the mark: '#' when its side to move is checked and gameState
    // reports mate, '+' for any other check.
    const Position next = position.after(move);
    if (next.inCheck())
        san += gameState(next) == GameState::Checkmate ? '#' : '+';
    return san;
}

} // namespace tolvar::chess
