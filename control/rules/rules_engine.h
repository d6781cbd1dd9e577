#pragma once

#include "engine_state.h"
#include "piece_code.h"
#include "square_cells.h"

#include "control/rules/chess/position.h"

#include "platform/busy_pointer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tolvar {

// The position, the chess rules and the square cells of one board control.
//
// The rules themselves are the chess core's (control/rules/chess); the procedures below
// are the control's interface to them: they take no arguments and return nothing, read
// the move in progress from the public fields and the position from the cells, and
// report through boolean fields or 'Y'/'N' characters. One-character texts are held as
// `char`, with '\0' for an empty text. Each instance owns all of its state.
class RulesEngine {
public:
    // Builds the 64 cells, places the start position and resets the game. No event is
    // raised, since no handler can be connected yet. Long work shows the hourglass of the
    // pointer given (the control's host's); without one nothing is shown.
    explicit RulesEngine(platform::BusyPointer *busyPointer = nullptr);
    virtual ~RulesEngine() = default;
    // An engine is one board's state: copies would share its event handler.
    RulesEngine(const RulesEngine &) = delete;
    RulesEngine &operator=(const RulesEngine &) = delete;

    // --- events -------------------------------------------------------------------
    void setEventHandler(std::function<void(EngineEvent)> handler) { m_eventHandler = std::move(handler); }
    // Calls the connected handler synchronously; nothing happens when none is connected.
    void raiseEvent(EngineEvent event) const;
    void setNoticeHandler(std::function<void(EngineNotice)> handler) { m_noticeHandler = std::move(handler); }
    void raiseNotice(EngineNotice notice) const;

    // --- square cells (display model) ---------------------------------------------
    std::array<SquareCell, 65> picBoard{}; // cells 1..64; [0] stands for the unused template

    // Bit (index - 1) is set for every cell whose piece, image, drag state or border changed
    // since the last clearChangedCells(); the board widget repaints those.
    std::uint64_t changedCells() const { return m_changedCells; }
    void clearChangedCells() { m_changedCells = 0; }
    // Hides or shows all 64 cells (a whole game is replayed hidden).
    void setCellsVisible(bool visible);

    // Square keys, positions in twips and the initial white and grey chequer of the cells.
    void BuildSquares();
    void PlaceStartingPieces();
    // The square operations; they never touch Board, and an index outside 1..64 does nothing.
    void ShowPiece(int index, PieceCode code);
    void ClearSquare(int index);
    // The to-cell takes the from-cell's piece (replacing what it held); the from-cell is cleared.
    void TransferPiece(int fromIndex, int toIndex);

    // The PromotionPiece property write: only "Q", "R", "B" or "N" is taken; false (and
    // PromotionPiece unchanged) for any other text.
    bool setPromotionPiece(std::string_view letter);

    // --- the rules core (cell_position.cpp) ---------------------------------------
    // The position the cells show, with OnMove, the castling letters, EP_Square and the
    // two counters.
    chess::Position cellPosition() const;
    // The cells take the placement of `position`; only the cells that change are touched.
    void placePieces(const chess::Position &position);
    // The castling letters, CastleOption, PendingEPSquare and the halfmove clock take the
    // values of `position` (the side to move and the move number are the record's).
    void adoptPositionState(const chess::Position &position);
    // Shows `position` as ReadForsyth shows its FEN text: every cell, the side to move,
    // the castling letters, the en-passant square, the counters and the current ply's
    // record fields.
    void showPosition(const chess::Position &position);

    // --- board model and game record ----------------------------------------------
    BoardGrid Board;
    std::array<PlyRecord, MaxPly + 1> PlyRecords{};

    // Position state.
    char OnMove = 'W';
    char CastleWK = 'K';
    char CastleWQ = 'Q';
    char CastleBK = 'k';
    char CastleBQ = 'q';
    std::string CastleOption = "KQkq";
    std::string PendingEPSquare = "-";
    std::string EP_Square = "-";
    std::int16_t HalfmoveCount = 0;
    std::int16_t PMCapture = 0;
    std::int16_t MoveNumber = 1;
    std::int16_t Ply = 0;
    std::int16_t GameLength = 0;
    std::string GameResult = "*";
    bool GameChanged = false;
    std::string Forsyth;
    std::string MoveText;
    std::string PromotionPiece = "Q"; // the piece a dropped pawn becomes: Q, R, B or N
    bool SetupMode = false;           // a set-up position is being loaded: the game starts from a FEN

    // Move in progress.
    std::int16_t FromFile = 0;
    std::int16_t FromRank = 0;
    std::int16_t ToFile = 0;
    std::int16_t ToRank = 0;
    std::int16_t FromIndex = 0;
    std::int16_t ToIndex = 0;
    std::string ToSquareName;
    char FromFileLetter = '\0';
    std::string FromFileText;
    char MovePiece = '\0';   // 'p', 'N', 'B', 'R', 'Q' or 'K'
    char MoverColor = '\0';  // 'W' or 'B'
    char TargetPiece = '\0'; // piece letter on the destination, 'E' when empty
    char TargetColor = '\0'; // 'W', 'B', 'E' when empty, '\0' when no square was examined
    bool MoveLegal = false;
    bool CaptureMade = false;
    bool PromotionPending = false;
    bool WhiteInCheck = false;
    bool BlackInCheck = false;
    char KingsAdjacent = 'N';

    // Square look-up.
    std::int16_t LookupFile = 0;
    char LookupFileLetter = '\0';
    std::string LookupSquareName;
    std::int16_t LookupSquareIndex = 0;

    // Captures the cells' codes into the current ply's Squares and into Board.
    void Hashtable();
    // Restores Board from the current ply's Squares.
    void PGNForwardHT();
    // LookupFileLetter := the letter of LookupFile 1..8; other numbers leave it.
    void FindSFXDesignator();
    // LookupSquareIndex := the index of LookupSquareName ("a8" -> 1); other texts leave it.
    void FindHashTableIndex();

    // --- FEN ----------------------------------------------------------------------
    PieceCode FenSquareCode;
    char FenChar = '\0';

    // Reads the FEN text in Forsyth onto the cells, Board and the position state.
    void ReadForsyth();
    // Writes the FEN text of the cells and the current ply into Forsyth.
    void WriteForsyth();
    // FenChar := the FEN letter of FenSquareCode.
    void GetForsythChar();
    // Records castling letters, PendingEPSquare and HalfmoveCount into the current ply.
    void UpdateCastleOption();
    // A new game at the start position; raises GameInitialize.
    void SetupNewGame();
    // Sets up the position of the FEN text as a new game; an empty text does nothing.
    void LoadFEN(const std::string &FEN);

    // --- SAN move resolution ------------------------------------------------------
    std::string Token;
    char TokenHead = '\0';
    PieceCode RivalPieceCode;
    std::int16_t RivalFile = 0;
    std::int16_t RivalRank = 0;
    std::int16_t RivalTargetFile = 0;
    std::int16_t RivalTargetRank = 0;
    bool RivalCanReach = false;
    char RivalSameFile = 'N';

    // Token := the MoveSAN of entry Ply + 1, then made as Len2Move makes it.
    void ForwardOneMove();
    // Each resolves Token for the side OnMove against the cells and makes the move on
    // them (the move fields, castling letters and PendingEPSquare follow); MoveLegal
    // tells whether it was made.
    void PGNCastle();
    void Len2Move();
    void Len3Move();
    void Len3MovePawn();
    void Len4Move();
    // Each makes that castling on the cells when it is legal, else raises PGNError;
    // MoveLegal tells.
    void PGNWCastlesKSide();
    void PGNWCastlesQSide();
    void PGNBCastlesKSide();
    void PGNBCastlesQSide();
    // Makes the move in progress for the side OnMove when it is legal; MoveLegal tells.
    void DoPGNMove();
    // Raises the castling-error notice.
    void PGNError();
    // The origin cell shows the piece PromotionPiece names (Q, R, B or N), which becomes
    // the MovePiece.
    void PGNPromotePiece();
    void DetermineIfCaptureMade();
    // Can another piece of RivalPieceCode's kind make the move in progress (from FromIndex
    // to ToFile, ToRank) legally? Sets RivalCanReach (callers clear it first) and
    // RivalSameFile; the CheckOther* tests ask it of the piece on RivalFile, RivalRank.
    void CheckOtherPiece();
    void CheckOtherQueen();
    void CheckOtherRook();
    void CheckOtherBishop();
    void CheckOtherKnight();

    // --- check detection ----------------------------------------------------------
    std::int16_t TestFile = 0;
    std::int16_t TestRank = 0;
    bool CheckFound = false;
    std::int16_t CheckCount = 0; // checkers found by the last king-attack scan, knights included
    std::int16_t CheckerFile = 0;
    std::int16_t CheckerRank = 0;
    bool BlockFound = false;
    bool MateFlag = false;
    bool SquareAttacked = false;
    bool TrialInCheck = false;

    // Tries the move in progress of the side OnMove on the cells, legal or not: the
    // mover's flag tells it leaves its own king attacked, the other flag that it gives
    // check (CheckCount checkers), MateFlag that the check is mate. The cells stay.
    void CheckForCheck();
    // CheckFound, CheckCount := the black (white) king on the cells is attacked, by how
    // many pieces; MateFlag := it is mated; TestFile, TestRank := its square.
    void WhiteChecksBlack();
    void BlackChecksWhite();
    // SquareAttacked := (TestFile, TestRank) is attacked by a white (black) piece other
    // than the king, whatever stands there.
    void WChecksBAgain();
    void BChecksWAgain();
    // KingsAdjacent := 'Y' when the white (black) king stands next to (TestFile, TestRank).
    void WKingNextToKing();
    void BKingNextToKing();
    // KingsAdjacent := 'Y' when the king of the side not on move stands next to (ToFile,
    // ToRank); never sets 'N'.
    void CheckKingNextToKing();
    // TrialInCheck := the king of the side on move is attacked on the cells.
    void EvaluatePositionForCheck();

    // --- mate detection -----------------------------------------------------------
    char DefenderColor = '\0';
    char ReachResult = 'N';

    // BlockFound := a black (white) piece other than the king can go to (CheckerFile,
    // CheckerRank) legally; never cleared here.
    void BlackBlocksCheck();
    void WhiteBlocksCheck();
    // ReachResult := 'Y' when the piece of DefenderColor on (RivalFile, RivalRank) can
    // move legally to (RivalTargetFile, RivalTargetRank), else 'N' (the king's test sets
    // only 'Y').
    void CForCpawn();
    void CForCKnight();
    void CForCBishop();
    void CForCRook();
    void CForCQueen();
    void CForCKing();
    // Clears MateFlag when the king of the side not on move has a legal move.
    void CheckForMate();
    // Sets the castling side's check flag when a square its king crosses (from e1 or e8
    // to its castling square) is attacked; never clears it.
    void CForCWCastlesKS();
    void CForCWCastlesQS();
    void CForCBCastlesKS();
    void CForCBCastlesQS();

    // --- piece rules --------------------------------------------------------------
    std::int16_t EPVictimIndex = 0;
    bool EPCaptureMade = false;
    std::string CastleText; // "", "O-O" or "O-O-O"
    std::string FromSquareName;
    char ToFileLetter = '\0';

    // MoveLegal := true when the move in progress of MoverColor's piece of that kind is
    // legal on the cells (else it stays). An en-passant capture sets EPCaptureMade and
    // EPVictimIndex, a double step PendingEPSquare, a castling CastleText; the cells
    // stay: the caller makes the move. The king rule first refuses (MoveLegal := false)
    // a step next to the other king.
    void Pawn();
    void Knight();
    void Bishop();
    void Rook();
    void Queen();
    void King();

protected:
    // The entry of the current ply; a Ply outside the record (written by a host) is held
    // to its bounds so that no look-up leaves the record.
    PlyRecord &currentRecord() { return PlyRecords[std::clamp<int>(Ply, 0, MaxPly)]; }
    const PlyRecord &currentRecord() const { return PlyRecords[std::clamp<int>(Ply, 0, MaxPly)]; }

    // WriteForsyth with `cells` holding the codes of the cells (Board after Hashtable).
    void writeForsythOf(const BoardGrid &cells);
    // The side's move from the cells: the move fields take its squares and pieces, the
    // cells and the position state the position after it; MoveLegal := true.
    void makeMove(const chess::Position &before, chess::Move move);
    // FromFile.. ToRank as a move, promoting to PromotionPiece (a queen unless it names a
    // rook, bishop or knight) when a pawn reaches its last rank.
    chess::Move moveInProgress() const;

    // The hourglass of the control's host (one that never shows when there is none).
    platform::BusyPointer &busyPointer() const { return *m_busyPointer; }

private:
    platform::BusyPointer *m_busyPointer;
    void markChanged(int index) { m_changedCells |= std::uint64_t{1} << (index - 1); }

    // fen.cpp
    // Writes the placement of `cells` at `out` and moves it past the text, taking the text
    // of a rank written before from m_fenRanks; false when a cell holds a code without a
    // FEN letter (its letter depends on the squares before it).
    bool writeCachedPlacement(const BoardGrid &cells, char *&out);

    // cell_position.cpp
    // CastleOption := the castling letters in KQkq order, "-" for none.
    void joinCastleOption();

    // rule_procedures.cpp
    chess::Position cellPositionFor(char side) const;
    // The piece of `side` on `from` is of kind `pieceLetter` and may move to `to`.
    bool canMove(chess::Square from, chess::Square to, char side, char pieceLetter) const;
    void applyPieceRule(char pieceLetter);
    void scanKingAttackers(char attacker);
    void blocksCheck(char defender);
    void reachTest(char pieceLetter);
    void castlingSquaresAttacked(chess::CastlingRight right);
    void rivalReaches(char pieceLetter);
    void makeWrittenMove();
    void castle(chess::CastlingRight right);

    std::function<void(EngineEvent)> m_eventHandler;
    std::function<void(EngineNotice)> m_noticeHandler;

    // Placement texts of ranks WriteForsyth has written, with the cell codes each came
    // from, in slots chosen by those codes: most ranks of a position were written before.
    struct FenRank {
        std::array<std::uint64_t, 2> codes{}; // two characters a cell, four cells a word
        std::array<char, 8> text{};
        std::uint8_t length = 0; // 0 until written
    };
    static constexpr int FenRankSlotBits = 10;
    std::array<FenRank, 1 << FenRankSlotBits> m_fenRanks{};

    std::uint64_t m_changedCells = ~std::uint64_t{0};
};

} // namespace tolvar
