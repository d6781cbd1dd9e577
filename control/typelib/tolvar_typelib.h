/*
 * Declares the control's interface once, as two X-macro lists: one for properties and one for
 * methods. Each list is expanded twice, into named constants under dispid and into the constexpr
 * tables typelib::properties and typelib::methods, so a name, an identifier and a type are written
 * in one place only. The find functions scan those tables linearly and return pointers into them.
 * Everything is constexpr, so lookups can run at compile time as well as at run time. Events are
 * kept apart in their own enum, with small identifiers of their own.
 */
#pragma once

// The type library of the board control "Vostra.Tolvar": the one declaration of its
// dispatch interface. Every property with its identifier and type, every method with its
// identifier and signature, and the event identifiers. The control implements these
// members, hosts call them by number, and neither side writes an identifier of its own.
// Data only: no Qt, no code of the control.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

// X(name, identifier, type): every property.
#define TOLVAR_TYPELIB_PROPERTIES(X)                                                                                   \
    X(MoveNumber_Move, 0x68030000, Int16)                                                                              \
    X(ReturnMove, 0x68030001, Text)                                                                                    \
    X(ReturnForsyth, 0x68030002, Text)                                                                                 \
    X(GameResult, 0x68030003, Variant)                                                                                 \
    X(GameChanged, 0x68030004, Bool)                                                                                   \
    X(EP_Square, 0x68030005, Text)                                                                                     \
    X(MoveList_L, 0x68030006, Text)                                                                                    \
    X(MoveList_P, 0x68030007, Text)                                                                                    \
    X(MoveList_A, 0x68030008, Text)                                                                                    \
    X(GameLength, 0x68030009, Int16)                                                                                   \
    X(OnMove, 0x6803000A, Text)                                                                                        \
    X(CastleOption, 0x6803000B, Text)                                                                                  \
    X(PMCapture, 0x6803000C, Int16)                                                                                    \
    X(MoveList, 0x6803000D, Text)                                                                                      \
    X(MoveText, 0x6803000E, Text)                                                                                      \
    X(Forsyth, 0x6803000F, Text)                                                                                       \
    X(Ply, 0x68030010, Int16)                                                                                          \
    X(MoveNumber, 0x68030011, Int16)                                                                                   \
    X(BlackPlayer, 0x68030012, Text)                                                                                   \
    X(WhitePlayer, 0x68030013, Text)                                                                                   \
    X(DisplayCoordinates, 0x68030014, Bool)                                                                            \
    X(ForeColor, 0x68030015, Color)                                                                                    \
    X(BackStyle, 0x68030016, Int16)                                                                                    \
    X(AutoRedraw, 0x68030017, Bool)                                                                                    \
    X(Appearance, 0x68030018, Int16)                                                                                   \
    X(Enabled, 0x68030019, Bool)                                                                                       \
    X(BackColor, 0x6803001A, Color)                                                                                    \
    X(BorderStyle, 0x6803001B, Int16)                                                                                  \
    X(DisplayNameLabels, 0x6803001C, Bool)                                                                             \
    X(LightSquareColor, 0x6803001D, Color)                                                                             \
    X(DarkSquareColor, 0x6803001E, Color)                                                                              \
    X(ColorView, 0x6803001F, Text)                                                                                     \
    X(PromotionPiece, 0x68030020, Text)                                                                                \
    X(AskPromotionPiece, 0x68030021, Bool)

// X(name, identifier, result, argument types...): every method. The procedures without
// arguments or result come first, numbered as the control has always numbered them.
#define TOLVAR_TYPELIB_METHODS(X)                                                                                      \
    X(UpdateGameStatus, 0x60030025, Empty)                                                                             \
    X(BChecksWAgain, 0x60030026, Empty)                                                                                \
    X(Bishop, 0x60030027, Empty)                                                                                       \
    X(BKingNextToKing, 0x60030028, Empty)                                                                              \
    X(BlackBlocksCheck, 0x60030029, Empty)                                                                             \
    X(BlackChecksWhite, 0x6003002A, Empty)                                                                             \
    X(CForCBCastlesKS, 0x6003002B, Empty)                                                                              \
    X(CForCBCastlesQS, 0x6003002C, Empty)                                                                              \
    X(CForCBishop, 0x6003002D, Empty)                                                                                  \
    X(CForCKing, 0x6003002E, Empty)                                                                                    \
    X(CForCKnight, 0x6003002F, Empty)                                                                                  \
    X(CForCpawn, 0x60030030, Empty)                                                                                    \
    X(CForCQueen, 0x60030031, Empty)                                                                                   \
    X(CForCRook, 0x60030032, Empty)                                                                                    \
    X(CForCWCastlesKS, 0x60030033, Empty)                                                                              \
    X(CForCWCastlesQS, 0x60030034, Empty)                                                                              \
    X(CheckForCheck, 0x60030035, Empty)                                                                                \
    X(CheckForMate, 0x60030036, Empty)                                                                                 \
    X(CheckKingNextToKing, 0x60030037, Empty)                                                                          \
    X(CheckLegalMove, 0x60030038, Empty)                                                                               \
    X(FindHashTableIndex, 0x60030039, Empty)                                                                           \
    X(FindSFXDesignator, 0x6003003A, Empty)                                                                            \
    X(Hashtable, 0x6003003B, Empty)                                                                                    \
    X(King, 0x6003003C, Empty)                                                                                         \
    X(Knight, 0x6003003D, Empty)                                                                                       \
    X(Pawn, 0x6003003E, Empty)                                                                                         \
    X(PGNForwardHT, 0x6003003F, Empty)                                                                                 \
    X(Queen, 0x60030040, Empty)                                                                                        \
    X(Rook, 0x60030041, Empty)                                                                                         \
    X(WChecksBAgain, 0x60030042, Empty)                                                                                \
    X(WhiteBlocksCheck, 0x60030043, Empty)                                                                             \
    X(WhiteChecksBlack, 0x60030044, Empty)                                                                             \
    X(WKingNextToKing, 0x60030045, Empty)                                                                              \
    X(UpdateCastleOption, 0x60030046, Empty)                                                                           \
    X(CheckOtherBishop, 0x60030047, Empty)                                                                             \
    X(CheckOtherKnight, 0x60030048, Empty)                                                                             \
    X(CheckOtherPiece, 0x60030049, Empty)                                                                              \
    X(CheckOtherQueen, 0x6003004A, Empty)                                                                              \
    X(CheckOtherRook, 0x6003004B, Empty)                                                                               \
    X(ConvertMoveToAnnotation, 0x6003004C, Empty)                                                                      \
    X(DetermineIfCaptureMade, 0x6003004D, Empty)                                                                       \
    X(DoPGNMove, 0x6003004E, Empty)                                                                                    \
    X(ForwardOneMove, 0x6003004F, Empty)                                                                               \
    X(Len2Move, 0x60030050, Empty)                                                                                     \
    X(Len3Move, 0x60030051, Empty)                                                                                     \
    X(Len3MovePawn, 0x60030052, Empty)                                                                                 \
    X(Len4Move, 0x60030053, Empty)                                                                                     \
    X(PGNBCastlesKSide, 0x60030054, Empty)                                                                             \
    X(PGNBCastlesQSide, 0x60030055, Empty)                                                                             \
    X(PGNCastle, 0x60030056, Empty)                                                                                    \
    X(PGNError, 0x60030057, Empty)                                                                                     \
    X(PGNPromotePiece, 0x60030058, Empty)                                                                              \
    X(PGNWCastlesKSide, 0x60030059, Empty)                                                                             \
    X(PGNWCastlesQSide, 0x6003005A, Empty)                                                                             \
    X(PromotePiece, 0x6003005B, Empty)                                                                                 \
    X(SetupNewGame, 0x6003005C, Empty)                                                                                 \
    X(StripMovesFromList, 0x6003005D, Empty)                                                                           \
    X(WriteMoveToMoveText, 0x6003005E, Empty)                                                                          \
    X(ReadForsyth, 0x6003005F, Empty)                                                                                  \
    X(WriteForsyth, 0x60030060, Empty)                                                                                 \
    X(ViewBlack, 0x60030061, Empty)                                                                                    \
    X(ViewWhite, 0x60030062, Empty)                                                                                    \
    X(ParagraphMoveList, 0x60030066, Empty)                                                                            \
    X(GameReset, 0x60030067, Empty)                                                                                    \
    X(MoveFirst, 0x60030068, Empty)                                                                                    \
    X(MoveNext, 0x60030069, Empty)                                                                                     \
    X(MoveLast, 0x6003006A, Empty)                                                                                     \
    X(MovePrevious, 0x6003006B, Empty)                                                                                 \
    X(LoadGame, 0x6003006C, Empty, Text)                                                                               \
    X(ReadGame, 0x6003006D, Empty)                                                                                     \
    X(GoForwardOneMove, 0x6003006E, Empty)                                                                             \
    X(LoadFEN, 0x6003006F, Empty, Text)                                                                                \
    X(SetDarkSquareColor, 0x60030070, Empty)                                                                           \
    X(SetLightSquareColor, 0x60030071, Empty)                                                                          \
    X(LoadSetup, 0x60030072, Empty, Text, Text)                                                                        \
    X(SetMyValues, 0x60030073, Empty)                                                                                  \
    X(SetCoordinates, 0x60030074, Empty)                                                                               \
    X(SetNameLabels, 0x60030075, Empty)                                                                                \
    X(SetBorderStyle, 0x60030076, Empty)                                                                               \
    X(SetBackColor, 0x60030077, Empty)                                                                                 \
    X(LoadMove, 0x60030078, Empty, Text)                                                                               \
    X(NavigatePly, 0x60030079, Empty, Int16)                                                                           \
    X(Refresh, 0x6003007B, Empty)                                                                                      \
    X(DoInitialSetup, 0x6003007D, Empty)                                                                               \
    X(WriteAnnotation, 0x6003007E, Text, Variant)                                                                      \
    X(ReadAnnotation, 0x6003007F, Text, Variant)                                                                       \
    X(AnnotationMoveList, 0x60030080, Empty)                                                                           \
    X(ListMoveList, 0x60030081, Empty)                                                                                 \
    X(GetForsythChar, 0x60030082, Empty)                                                                               \
    X(DoReturnForsyth, 0x60030083, Int16, Variant)                                                                     \
    X(DoReturnMove, 0x60030084, Int16, Variant)                                                                        \
    X(EvaluatePositionForCheck, 0x60030085, Empty)                                                                     \
    /* The square operations, numbered after the last procedure that had a number. */                                  \
    X(BuildSquares, 0x60030100, Empty)                                                                                 \
    X(PlaceStartingPieces, 0x60030101, Empty)                                                                          \
    X(ShowPiece, 0x60030102, Empty, Int16, Text)                                                                       \
    X(ClearSquare, 0x60030103, Empty, Int16)                                                                           \
    X(TransferPiece, 0x60030104, Empty, Int16, Int16)

namespace tolvar {

// The numeric identifier of a property, a method or an event.
using DispId = std::int32_t;

// The dispatch identifier of every property and method, by the member's name.
namespace dispid {
// The macro is variadic, so the same definition fits both the three-field property entries and the
// method entries with their extra argument types. Only the name and the identifier are used, so
// X(Forsyth, 0x6803000F, Text) becomes dispid::Forsyth = 0x6803000F.
#define TOLVAR_TYPELIB_DISPID(name, id, ...) inline constexpr DispId name = id;
// Properties and methods share this one namespace, so a name that appeared in both lists would be
// defined twice and would not compile. The names in both lists are currently distinct.
TOLVAR_TYPELIB_PROPERTIES(TOLVAR_TYPELIB_DISPID)
TOLVAR_TYPELIB_METHODS(TOLVAR_TYPELIB_DISPID)
#undef TOLVAR_TYPELIB_DISPID
} // namespace dispid

namespace typelib {

// This is a string_view of a literal, so it has static storage and can be compared in constant
// expressions.
inline constexpr std::string_view ClassId = "Vostra.Tolvar";

// The types of values crossing the interface. Booleans are 16-bit numbers, -1 for true;
// colours are 32-bit values 0x00BBGGRR, with the top bit set for a system colour.
enum class Type {
    // Nearly every method has this as its result, because most of them are procedures. It also
    // fills the unused argument slots of a Method.
    Empty, // no value: a method's result that carries nothing
    // Hosts pass this as a signed 16-bit number. convert::int16 holds a larger value to the range
    // -32768..32767 rather than wrapping it.
    Int16,
    Bool,
    // Inside the engine this is held as UTF-8 text.
    Text,
    Color,
    Variant, // whatever the caller passes
};

// One row of the properties table. The name is the macro argument turned into a string, so it
// always matches the dispid constant of the same name.
struct Property {
    // This is unique across the table, because the listed identifiers run without gaps from
    // 0x68030000 to 0x68030021.
    DispId id;
    std::string_view name;
    Type type;
};

// One row of the methods table, built by detail::method rather than written out by hand.
struct Method {
    DispId id;
    std::string_view name;
    // This is Empty for the procedures. WriteAnnotation and ReadAnnotation return Text, and
    // DoReturnForsyth and DoReturnMove return Int16.
    Type result;
    // There are two slots because no listed method takes more than two arguments. LoadSetup and
    // TransferPiece each take two.
    std::array<Type, 2> arguments; // the first argumentCount of them
    // This holds 0 for the procedures, 1 for LoadGame, LoadFEN, LoadMove, NavigatePly, ClearSquare
    // and the four methods that take a Variant, and 2 for LoadSetup, ShowPiece and TransferPiece.
    int argumentCount;
};

// The control's events, by event identifier. None carries arguments.
enum class Event : DispId {
    // Event identifiers count up from 1 in steps of one. They have their own numbering, separate
    // from the 0x6803… and 0x6003… ranges, so an Event value is never looked up with findProperty
    // or findMethod.
    DblClick = 1,
    Click = 2,
    LoadMoveComplete = 3,
    LoadGameComplete = 4,
    LoadSetupComplete = 5,
    LoadFENComplete = 6,
    MoveComplete = 7,
    MoveFirstComplete = 8,
    MoveLastComplete = 9,
    MoveNextComplete = 10,
    MovePreviousComplete = 11,
    GameInitialize = 12,
};

namespace detail {
using enum Type;

// Turns a variable-length argument list into the fixed Method layout. For example,
// method(0x60030104, "TransferPiece", Empty, {Int16, Int16}) gives arguments {Int16, Int16} and
// argumentCount 2. The default empty list gives count 0 with both slots left Empty.
constexpr Method method(DispId id, std::string_view name, Type result, std::initializer_list<Type> arguments = {})
{
    // Both slots start as Empty, so any slot past argumentCount keeps a defined value. The count
    // comes from the list itself, so it cannot disagree with the number of types copied.
    Method m{id, name, result, {Empty, Empty}, int(arguments.size())};
    // The types are copied in the order they are listed, so arguments[0] is always the first
    // parameter of the call. For LoadSetup both slots end up as Text.
    int i = 0;
    for (Type argument : arguments)
        m.arguments[i++] = argument;
    return m;
}

// This expansion sits inside detail, where `using enum Type` is in force. That is what lets the
// bare type names from the list, such as Int16 or Color, resolve here; outside it they would not
// name anything. The #name stringizing gives, for example, "ForeColor".
#define TOLVAR_TYPELIB_PROPERTY(name, id, type) Property{id, #name, type},
// Each entry ends with a comma, so the expansion forms a brace list, and the array is sized by the
// count of entries, 34. Because the identifiers are consecutive, properties[i].id equals
// 0x68030000 + i.
inline constexpr Property properties[] = {TOLVAR_TYPELIB_PROPERTIES(TOLVAR_TYPELIB_PROPERTY)};
#undef TOLVAR_TYPELIB_PROPERTY

// When a procedure has no argument types, __VA_ARGS__ is empty and the call gets {}, giving
// argumentCount 0. LoadSetup expands to method(0x60030072, "LoadSetup", Empty, {Text, Text}).
// Empty as the result also relies on the using-directive for Type.
#define TOLVAR_TYPELIB_METHOD(name, id, result, ...) method(id, #name, result, {__VA_ARGS__}),
// Every row is built by a constexpr call, so the whole table is fixed at compile time. The
// identifiers have gaps: after 0x60030062 the next is 0x60030066, after 0x60030079 comes
// 0x6003007B, and after 0x60030085 the next is 0x60030100.
inline constexpr Method methods[] = {TOLVAR_TYPELIB_METHODS(TOLVAR_TYPELIB_METHOD)};
#undef TOLVAR_TYPELIB_METHOD
} // namespace detail

// Every property and every method, in identifier order.
inline constexpr auto &properties = detail::properties;
// These are references, not copies, so the pointers handed out by the find functions point into
// the detail arrays. Code that ranges over typelib::methods sees exactly the rows that were built.
inline constexpr auto &methods = detail::methods;

// The member with the identifier or name; nullptr when there is none.
constexpr const Property *findProperty(DispId id)
{
    // This is a linear scan over 34 rows. Since identifiers are unique, the first match is the
    // only one.
    for (const Property &property : properties) {
        if (property.id == id)
            return &property;
    }
    // An identifier that is not a property identifier gives nullptr. That includes a method
    // identifier such as 0x60030025, because properties and methods live in separate tables.
    return nullptr;
}

// This matches the name exactly, with case-sensitive string_view equality. "forsyth" therefore
// returns nullptr, while "Forsyth" returns the row with identifier 0x6803000F.
constexpr const Property *findProperty(std::string_view name)
{
    for (const Property &property : properties) {
        // This compares against the stringized macro name, so the spelling must be character for
        // character the same as in TOLVAR_TYPELIB_PROPERTIES.
        if (property.name == name)
            return &property;
    }
    // An unknown name, including the name of a method, gives nullptr.
    return nullptr;
}

// Methods can only be looked up by identifier; no lookup by name is declared for them. The scan
// runs over every row in table order.
constexpr const Method *findMethod(DispId id)
{
    for (const Method &method : methods) {
        // Identifiers in the gaps between listed methods, for example 0x60030063 or 0x6003007A,
        // match no row.
        if (method.id == id)
            return &method;
    }
    // The caller must check for nullptr before reading result or arguments. A property identifier
    // also ends here, since properties are not in this table.
    return nullptr;
}

} // namespace typelib
} // namespace tolvar
