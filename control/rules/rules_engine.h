#pragma once

#include "engine_state.h"
#include "piece_code.h"
#include "square_cells.h"

#include "control/rules/chess/position.h"

#include "platform/busy_pointer.h"
#include "platform/prompts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tolvar {

// The position, the chess rules and the square cells of one board control.
//
// The rule procedures take no arguments and return nothing: they hand a move in
// progress to each other through the public fields below and report through boolean
// fields or 'Y'/'N' characters, so the game layer and the dispatch interface can call
// every one of them by name. One-character texts are held as `char`, with '\0' for an
// empty text. Each instance owns all of its state.
class RulesEngine {
public:
    // Builds the 64 cells, places the start position and resets the game. No event is
    // raised, since no handler can be connected yet. Notices go to the prompts and the
    // hourglass to the pointer of the control's host; without them nothing is shown.
    explicit RulesEngine(platform::Prompts *prompts = nullptr, platform::BusyPointer *busyPointer = nullptr);
    virtual ~RulesEngine() = default;
    // An engine is one board's state: copies would share its event handler.
    RulesEngine(const RulesEngine &) = delete;
    RulesEngine &operator=(const RulesEngine &) = delete;

    // --- events -------------------------------------------------------------------
    void setEventHandler(std::function<void(EngineEvent)> handler) { m_eventHandler = std::move(handler); }
    // Calls the connected handler synchronously; nothing happens when none is connected.
    void raiseEvent(EngineEvent event) const;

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

    // --- board model and game record ----------------------------------------------
    BoardGrid Board;
    BoardGrid TrialBoard;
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

    // Resolves the MoveSAN of entry Ply + 1 against Board and makes it on the cells;
    // MoveLegal tells whether it was made.
    void ForwardOneMove();
    void PGNCastle();
    void PGNWCastlesKSide();
    void PGNWCastlesQSide();
    void PGNBCastlesKSide();
    void PGNBCastlesQSide();
    void Len2Move();
    void Len3Move();
    void Len3MovePawn();
    void Len4Move();
    // Makes the found move on the cells unless the check test refuses it.
    void DoPGNMove();
    void PGNPromotePiece();
    void PGNError();
    void DetermineIfCaptureMade();
    // After a move made on the cells: can another piece of RivalPieceCode's kind make it?
    // Sets RivalCanReach (callers clear it first) and RivalSameFile.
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
    PieceCode SavedTargetCode;
    bool TrialInCheck = false;

    // Tries the move in progress on Board: the mover's flag tells it leaves its own king
    // attacked, the other flag that it gives check, MateFlag that the check is mate.
    void CheckForCheck();
    void WhiteChecksBlack();
    void BlackChecksWhite();
    // SquareAttacked := (TestFile, TestRank) is attacked by White (by Black).
    void WChecksBAgain();
    void BChecksWAgain();
    void WKingNextToKing();
    void BKingNextToKing();
    void CheckKingNextToKing();
    // TrialInCheck := the king of the side on move is attacked on TrialBoard.
    void EvaluatePositionForCheck();

    // Tests the position after a castling (king and rook moved on Board for the time of
    // the test) for check and mate against the other side: sets that side's check flag,
    // MateFlag and CheckCount as CheckForCheck does. The king rule runs it for castling.
    void testCastlingForCheck(int kingFromIndex, int kingToIndex, int rookFromIndex, int rookToIndex);

    // --- mate detection -----------------------------------------------------------
    char DefenderColor = '\0';
    char ReachResult = 'N';

    void BlackBlocksCheck();
    void WhiteBlocksCheck();
    void CForCpawn();
    void CForCKnight();
    void CForCBishop();
    void CForCRook();
    void CForCQueen();
    void CForCKing();
    // Clears MateFlag when the checked king has a safe square to step to.
    void CheckForMate();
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

    void Pawn();
    void Knight();
    void Bishop();
    void Rook();
    void Queen();
    void King();

    // Puts the pawn taken en passant back on EPVictimIndex, clears EPCaptureMade and
    // refreshes Board; for a refused en-passant capture.
    void restoreEnPassantVictim();

protected:
    // The entry of the current ply; a Ply outside the record (written by a host) is held
    // to its bounds so that no look-up leaves the record.
    PlyRecord &currentRecord() { return PlyRecords[std::clamp<int>(Ply, 0, MaxPly)]; }
    const PlyRecord &currentRecord() const { return PlyRecords[std::clamp<int>(Ply, 0, MaxPly)]; }

    // True when a piece of `attacker` attacks (file, rank) on `grid` (kings never count).
    static bool isAttacked(const BoardGrid &grid, int file, int rank, char attacker);
    // WriteForsyth with `cells` holding the codes of the cells (Board after Hashtable).
    void writeForsythOf(const BoardGrid &cells);
    // Finds `king` on `grid`; false when it is not there.
    static bool findKing(const BoardGrid &grid, PieceCode king, int &file, int &rank);

    // Where notices and the hourglass go (silent ones when the engine was given none).
    platform::Prompts &prompts() const { return *m_prompts; }
    platform::BusyPointer &busyPointer() const { return *m_busyPointer; }

private:
    platform::Prompts *m_prompts;
    platform::BusyPointer *m_busyPointer;
    void markChanged(int index) { m_changedCells |= std::uint64_t{1} << (index - 1); }

    // fen.cpp
    // Writes the placement of `cells` at `out` and moves it past the text, taking the text
    // of a rank written before from m_fenRanks; false when a cell holds a code without a
    // FEN letter (its letter depends on the squares before it).
    bool writeCachedPlacement(const BoardGrid &cells, char *&out);

    // check.cpp
    void scanKingAttackers(char attacker);

    // mate.cpp
    void blocksCheck(char defender);
    bool enPassantAnswersCheck(char defender);
    void reachTest(char piece);
    void tryKingEscapes(char king);
    void castlingSquaresAttacked(int rank, int step, bool &flag, char attacker);

    // piece_rules.cpp
    void rememberRuleEffects();
    void rollBackRuleEffects();
    void commitRuleEffects();
    void tryCastling(int kingFromIndex, int kingToIndex, int rookFromIndex, int rookToIndex,
                     std::initializer_list<int> emptyIndexes, char letter);

    // san.cpp
    bool readDestination(std::string_view square);
    bool tryCandidate(int file, int rank, bool kingAdjacencyFirst);
    void makePawnMove();
    void castleWith(int kingFromIndex, int kingToIndex, int rookFromIndex, int rookToIndex);
    void joinCastleOption();

    // rival.cpp
    void rivalMovementTest(char piece);
    void rivalReaches(char piece);

    std::function<void(EngineEvent)> m_eventHandler;

    // Placement texts of ranks WriteForsyth has written, with the cell codes each came
    // from, in slots chosen by those codes: most ranks of a position were written before.
    struct FenRank {
        std::array<std::uint64_t, 2> codes{}; // two characters a cell, four cells a word
        std::array<char, 8> text{};
        std::uint8_t length = 0; // 0 until written
    };
    static constexpr int FenRankSlotBits = 10;
    std::array<FenRank, 1 << FenRankSlotBits> m_fenRanks{};

    // The board of the last CheckForCheck that found neither king attacked, with where
    // the kings stood: the next move starts from that board, and its tests need only look
    // at the lines through the two squares the move changes.
    struct AttackMemo {
        struct Test {
            int kingCell = 0;     // 0..63
            char attacker = '\0'; // the side that does not attack that king
        };
        BoardGrid board;
        std::array<Test, 2> tests{};
        bool valid = false;

        const Test *find(char attacker) const
        {
            for (const Test &test : tests)
                if (test.attacker == attacker)
                    return &test;
            return nullptr;
        }
    } m_attackMemo;
    std::uint64_t m_changedCells = ~std::uint64_t{0};

    // Castling letters and PendingEPSquare as they were before a piece rule changed them;
    // put back when the check test refuses the move.
    struct RuleUndo {
        bool active = false;
        std::array<char, 4> castle{};
        std::string pendingEPSquare;
    } m_ruleUndo;

    // Square the pawn of the tried move skipped over when it made a double step, else 0:
    // the en-passant capture square that may answer a check by that pawn.
    int m_trialEnPassantIndex = 0;
};

} // namespace tolvar
