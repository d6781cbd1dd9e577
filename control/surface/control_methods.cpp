// The control's methods by dispatch identifier. Arguments come by reference; only
// ReadAnnotation writes one back.
#include "control_tables.h"

#include "board_panel.h"
#include "value_conversions.h"

namespace tolvar {
namespace {

using C = TolvarControl;
using V = QVariant;
using namespace convert;

// A procedure of the engine without arguments or result.
template<auto Procedure>
V engineProcedure(C &control, QVariantList &)
{
    (control.engine().*Procedure)();
    // The argument list is unused; invoke has already matched its length against the type library.
    return {};
}

// A drawing procedure of the control itself.
template<auto Procedure>
V controlProcedure(C &control, QVariantList &)
{
    (control.*Procedure)();
    return {};
}

} // namespace

// Pairs a dispatch identifier with the engine member of the same name, so an entry cannot tie an
// identifier to a differently named member.
#define TOLVAR_ENGINE_PROCEDURE(name)                                                                                  \
    {                                                                                                                  \
        dispid::name, &engineProcedure<&GameEngine::name>                                                              \
    }
// Does the same for members of the control itself, such as ViewWhite or Refresh.
#define TOLVAR_CONTROL_PROCEDURE(name)                                                                                 \
    {                                                                                                                  \
        dispid::name, &controlProcedure<&TolvarControl::name>                                                          \
    }

// Each entry pairs an identifier with a callable that takes the control and the argument list and
// returns the result. The procedures return an empty variant, and entries with arguments are
// lambdas that convert them with stdText or int16 before calling the engine.
std::span<const ControlMethods::Entry> ControlMethods::table()
{
    // Built once, on the first call; static storage keeps the entry pointers that find hands out
    // valid.
    static const Entry entries[] = {
        TOLVAR_ENGINE_PROCEDURE(UpdateGameStatus),
        TOLVAR_ENGINE_PROCEDURE(BChecksWAgain),
        TOLVAR_ENGINE_PROCEDURE(Bishop),
        TOLVAR_ENGINE_PROCEDURE(BKingNextToKing),
        TOLVAR_ENGINE_PROCEDURE(BlackBlocksCheck),
        TOLVAR_ENGINE_PROCEDURE(BlackChecksWhite),
        TOLVAR_ENGINE_PROCEDURE(CForCBCastlesKS),
        TOLVAR_ENGINE_PROCEDURE(CForCBCastlesQS),
        TOLVAR_ENGINE_PROCEDURE(CForCBishop),
        TOLVAR_ENGINE_PROCEDURE(CForCKing),
        TOLVAR_ENGINE_PROCEDURE(CForCKnight),
        TOLVAR_ENGINE_PROCEDURE(CForCpawn),
        TOLVAR_ENGINE_PROCEDURE(CForCQueen),
        TOLVAR_ENGINE_PROCEDURE(CForCRook),
        TOLVAR_ENGINE_PROCEDURE(CForCWCastlesKS),
        TOLVAR_ENGINE_PROCEDURE(CForCWCastlesQS),
        TOLVAR_ENGINE_PROCEDURE(CheckForCheck),
        TOLVAR_ENGINE_PROCEDURE(CheckForMate),
        TOLVAR_ENGINE_PROCEDURE(CheckKingNextToKing),
        TOLVAR_ENGINE_PROCEDURE(CheckLegalMove),
        TOLVAR_ENGINE_PROCEDURE(FindHashTableIndex),
        TOLVAR_ENGINE_PROCEDURE(FindSFXDesignator),
        TOLVAR_ENGINE_PROCEDURE(Hashtable),
        TOLVAR_ENGINE_PROCEDURE(King),
        TOLVAR_ENGINE_PROCEDURE(Knight),
        TOLVAR_ENGINE_PROCEDURE(Pawn),
        TOLVAR_ENGINE_PROCEDURE(PGNForwardHT),
        TOLVAR_ENGINE_PROCEDURE(Queen),
        TOLVAR_ENGINE_PROCEDURE(Rook),
        TOLVAR_ENGINE_PROCEDURE(WChecksBAgain),
        TOLVAR_ENGINE_PROCEDURE(WhiteBlocksCheck),
        TOLVAR_ENGINE_PROCEDURE(WhiteChecksBlack),
        TOLVAR_ENGINE_PROCEDURE(WKingNextToKing),
        TOLVAR_ENGINE_PROCEDURE(UpdateCastleOption),
        TOLVAR_ENGINE_PROCEDURE(CheckOtherBishop),
        TOLVAR_ENGINE_PROCEDURE(CheckOtherKnight),
        TOLVAR_ENGINE_PROCEDURE(CheckOtherPiece),
        TOLVAR_ENGINE_PROCEDURE(CheckOtherQueen),
        TOLVAR_ENGINE_PROCEDURE(CheckOtherRook),
        TOLVAR_ENGINE_PROCEDURE(ConvertMoveToAnnotation),
        TOLVAR_ENGINE_PROCEDURE(DetermineIfCaptureMade),
        TOLVAR_ENGINE_PROCEDURE(DoPGNMove),
        TOLVAR_ENGINE_PROCEDURE(ForwardOneMove),
        TOLVAR_ENGINE_PROCEDURE(Len2Move),
        TOLVAR_ENGINE_PROCEDURE(Len3Move),
        TOLVAR_ENGINE_PROCEDURE(Len3MovePawn),
        TOLVAR_ENGINE_PROCEDURE(Len4Move),
        TOLVAR_ENGINE_PROCEDURE(PGNBCastlesKSide),
        TOLVAR_ENGINE_PROCEDURE(PGNBCastlesQSide),
        TOLVAR_ENGINE_PROCEDURE(PGNCastle),
        TOLVAR_ENGINE_PROCEDURE(PGNError),
        TOLVAR_ENGINE_PROCEDURE(PGNPromotePiece),
        TOLVAR_ENGINE_PROCEDURE(PGNWCastlesKSide),
        TOLVAR_ENGINE_PROCEDURE(PGNWCastlesQSide),
        TOLVAR_ENGINE_PROCEDURE(PromotePiece),
        TOLVAR_ENGINE_PROCEDURE(SetupNewGame),
        TOLVAR_ENGINE_PROCEDURE(StripMovesFromList),
        TOLVAR_ENGINE_PROCEDURE(WriteMoveToMoveText),
        TOLVAR_ENGINE_PROCEDURE(ReadForsyth),
        TOLVAR_ENGINE_PROCEDURE(WriteForsyth),
        TOLVAR_CONTROL_PROCEDURE(ViewBlack),
        TOLVAR_CONTROL_PROCEDURE(ViewWhite),

        TOLVAR_ENGINE_PROCEDURE(ParagraphMoveList),
        TOLVAR_ENGINE_PROCEDURE(GameReset),
        TOLVAR_ENGINE_PROCEDURE(MoveFirst),
        TOLVAR_ENGINE_PROCEDURE(MoveNext),
        TOLVAR_ENGINE_PROCEDURE(MoveLast),
        TOLVAR_ENGINE_PROCEDURE(MovePrevious),
        {dispid::LoadGame,
         [](C &c, QVariantList &a) -> V {
             // a[0] exists, because invoke checks the argument count before calling.
             c.engine().LoadGame(stdText(a[0]));
             return {};
         }},
        TOLVAR_ENGINE_PROCEDURE(ReadGame),
        TOLVAR_ENGINE_PROCEDURE(GoForwardOneMove),
        {dispid::LoadFEN,
         [](C &c, QVariantList &a) -> V {
             c.engine().LoadFEN(stdText(a[0]));
             return {};
         }},
        TOLVAR_CONTROL_PROCEDURE(SetDarkSquareColor),
        TOLVAR_CONTROL_PROCEDURE(SetLightSquareColor),
        {dispid::LoadSetup,
         [](C &c, QVariantList &a) -> V {
             // LoadSetup takes two text arguments, passed in their given order.
             c.engine().LoadSetup(stdText(a[0]), stdText(a[1]));
             return {};
         }},
        TOLVAR_CONTROL_PROCEDURE(SetMyValues),
        TOLVAR_CONTROL_PROCEDURE(SetCoordinates),
        TOLVAR_CONTROL_PROCEDURE(SetNameLabels),
        TOLVAR_CONTROL_PROCEDURE(SetBorderStyle),
        TOLVAR_CONTROL_PROCEDURE(SetBackColor),
        {dispid::LoadMove,
         [](C &c, QVariantList &a) -> V {
             c.engine().LoadMove(stdText(a[0]));
             return {};
         }},
        {dispid::NavigatePly,
         [](C &c, QVariantList &a) -> V {
             // The ply argument is converted to a 16-bit integer first.
             c.engine().NavigatePly(int16(a[0]));
             return {};
         }},
        TOLVAR_CONTROL_PROCEDURE(Refresh),
        TOLVAR_CONTROL_PROCEDURE(DoInitialSetup),
        {dispid::WriteAnnotation,
         [](C &c, QVariantList &a) -> V {
             c.engine().WriteAnnotation(stdText(a[0]));
             // Returns an empty string rather than an empty variant, so the caller gets a
             // string-typed result.
             return QString();
         }},
        {dispid::ReadAnnotation,
         [](C &c, QVariantList &a) -> V {
             std::string annotation;
             c.engine().ReadAnnotation(annotation);
             // Written into the argument list itself, which the caller of invoke passed by
             // reference and so sees changed.
             a[0] = text(annotation);
             return QString();
         }},
        TOLVAR_ENGINE_PROCEDURE(AnnotationMoveList),
        TOLVAR_ENGINE_PROCEDURE(ListMoveList),
        TOLVAR_ENGINE_PROCEDURE(GetForsythChar),
        {dispid::DoReturnForsyth,
         [](C &c, QVariantList &a) -> V {
             c.engine().DoReturnForsyth(int16(a[0]));
             // The result is a 16-bit zero, whatever the engine did.
             return int16Value(0);
         }},
        {dispid::DoReturnMove,
         [](C &c, QVariantList &a) -> V {
             c.engine().DoReturnMove(int16(a[0]));
             return int16Value(0);
         }},
        TOLVAR_ENGINE_PROCEDURE(EvaluatePositionForCheck),
        TOLVAR_ENGINE_PROCEDURE(BuildSquares),
        TOLVAR_ENGINE_PROCEDURE(PlaceStartingPieces),
        {dispid::ShowPiece,
         [](C &c, QVariantList &a) -> V {
             const int index = a[0].toInt();
             // Indices out of range are dropped here, before any engine call; the second argument
             // is parsed by PieceCode::fromText.
             if (index >= 1 && index <= 64)
                 c.engine().ShowPiece(index, PieceCode::fromText(stdText(a[1])));
             return {};
         }},
        {dispid::ClearSquare,
         [](C &c, QVariantList &a) -> V {
             const int index = a[0].toInt();
             if (index >= 1 && index <= 64)
                 c.engine().ClearSquare(index);
             return {};
         }},
        {dispid::TransferPiece,
         [](C &c, QVariantList &a) -> V {
             const int from = a[0].toInt();
             const int to = a[1].toInt();
             // Both indices must be in range, or the call is skipped.
             if (from >= 1 && from <= 64 && to >= 1 && to <= 64)
                 c.engine().TransferPiece(from, to);
             return {};
         }},
    };
    // The span views the static array, so it stays valid after the function returns.
    return entries;
}

#undef TOLVAR_ENGINE_PROCEDURE
#undef TOLVAR_CONTROL_PROCEDURE

const ControlMethods::Entry *ControlMethods::find(DispId id)
{
    // Searches the table linearly; the first entry with the identifier wins, and an unknown
    // identifier gives null.
    for (const Entry &entry : table()) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

std::optional<QVariant> TolvarControl::invoke(platform::DispId id, QVariantList &arguments)
{
    const auto *entry = ControlMethods::find(id);
    // An unknown identifier or a wrong argument count gives nullopt, and nothing runs. Every
    // identifier in the method table must also be in the type library, since findMethod's result
    // is dereferenced without a check.
    if (!entry || arguments.size() != typelib::findMethod(id)->argumentCount)
        return std::nullopt;
    const QVariant result = entry->call(*this, arguments);
    // The cells are synced after each method, so the widgets show whatever the engine changed.
    m_panel->syncCells();
    return result;
}

} // namespace tolvar
