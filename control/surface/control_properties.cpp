// The control's properties by dispatch identifier, the property-change announcements,
// and the property bag with the two life cycles (new instance, loaded from a bag).
#include "control_tables.h"

#include "board_panel.h"
#include "platform/property_bag.h"
#include "value_conversions.h"

#include <QLabel>

namespace tolvar {

using namespace convert;

// Each entry holds an identifier, a getter, a store function, an optional effect run after a put,
// and an optional stored getter used when saving. Where stored is set, reading and writing differ.
// MoveList_L reads the engine's computed MoveList_L(), but a put writes StoredMoveList_L and the
// bag saves StoredMoveList_L, so a value just put can read back differently.
std::span<const ControlProperties::Entry> ControlProperties::table()
{
    using C = TolvarControl;
    using V = QVariant;
    // Built once. A put runs store and then effect, load runs store only, and save uses stored
    // when present, otherwise get.
    static const Entry entries[] = {
        {dispid::MoveNumber_Move, [](C &c) -> V { return int16Value(c.m_engine.MoveNumber_Move()); },
         [](C &c, const V &v) { c.m_fields.moveNumberMove = int16(v); }, nullptr,
         [](C &c) -> V { return int16Value(c.m_fields.moveNumberMove); }},
        {dispid::ReturnMove, [](C &c) -> V { return text(c.m_engine.ReturnMove); },
         [](C &c, const V &v) { c.m_engine.ReturnMove = stdText(v); }},
        {dispid::ReturnForsyth, [](C &c) -> V { return text(c.m_engine.ReturnForsyth); },
         [](C &c, const V &v) { c.m_engine.ReturnForsyth = stdText(v); }},
        {dispid::GameResult, [](C &c) -> V { return text(c.m_engine.GameResult); },
         [](C &c, const V &v) { c.m_engine.GameResult = stdText(v); }},
        {dispid::GameChanged, [](C &c) -> V { return vbBool(c.m_engine.GameChanged); },
         [](C &c, const V &v) { c.m_engine.GameChanged = boolOf(v); }},
        {dispid::EP_Square, [](C &c) -> V { return text(c.m_engine.EP_Square); },
         [](C &c, const V &v) { c.m_engine.EP_Square = stdText(v); }},
        {dispid::MoveList_L, [](C &c) -> V { return text(c.m_engine.MoveList_L()); },
         [](C &c, const V &v) { c.m_engine.StoredMoveList_L = stdText(v); }, nullptr,
         [](C &c) -> V { return text(c.m_engine.StoredMoveList_L); }},
        {dispid::MoveList_P, [](C &c) -> V { return text(c.m_engine.MoveList_P()); },
         [](C &c, const V &v) { c.m_engine.StoredMoveList_P = stdText(v); }, nullptr,
         [](C &c) -> V { return text(c.m_engine.StoredMoveList_P); }},
        {dispid::MoveList_A, [](C &c) -> V { return text(c.m_engine.MoveList_A()); },
         [](C &c, const V &v) { c.m_engine.StoredMoveList_A = stdText(v); }, nullptr,
         [](C &c) -> V { return text(c.m_engine.StoredMoveList_A); }},
        {dispid::GameLength, [](C &c) -> V { return int16Value(c.m_engine.GameLength); },
         [](C &c, const V &v) { c.m_engine.GameLength = int16(v); }},
        {dispid::OnMove, [](C &c) -> V { return letter(c.m_engine.OnMove); },
         [](C &c, const V &v) { c.m_engine.OnMove = letterOf(v); }},
        {dispid::CastleOption, [](C &c) -> V { return text(c.m_engine.CastleOption); },
         [](C &c, const V &v) { c.m_engine.CastleOption = stdText(v); }},
        {dispid::PMCapture, [](C &c) -> V { return int16Value(c.m_engine.PMCapture); },
         [](C &c, const V &v) { c.m_engine.PMCapture = int16(v); }},
        {dispid::MoveList, [](C &c) -> V { return text(c.m_engine.MoveList); },
         [](C &c, const V &v) { c.m_engine.MoveList = stdText(v); }},
        {dispid::MoveText, [](C &c) -> V { return text(c.m_engine.MoveText); },
         [](C &c, const V &v) { c.m_engine.MoveText = stdText(v); }},
        {dispid::Forsyth, [](C &c) -> V { return text(c.m_engine.Forsyth); },
         [](C &c, const V &v) { c.m_engine.Forsyth = stdText(v); }},
        {dispid::Ply, [](C &c) -> V { return int16Value(c.m_engine.Ply); },
         [](C &c, const V &v) { c.m_engine.Ply = int16(v); }},
        {dispid::MoveNumber, [](C &c) -> V { return int16Value(c.m_engine.MoveNumber); },
         [](C &c, const V &v) { c.m_engine.MoveNumber = int16(v); }},
        {dispid::BlackPlayer, [](C &c) -> V { return c.m_fields.blackPlayer; },
         [](C &c, const V &v) { c.m_fields.blackPlayer = v.toString(); },
         [](C &c) {
             // The white name is taken from its label as currently shown, so only the black
             // caption changes. SetNameLabels then applies the label display setting.
             c.setNameCaptions(c.m_lblWhitePlayer->text(), c.m_fields.blackPlayer);
             c.SetNameLabels();
         }},
        {dispid::WhitePlayer, [](C &c) -> V { return c.m_fields.whitePlayer; },
         [](C &c, const V &v) { c.m_fields.whitePlayer = v.toString(); },
         [](C &c) {
             // Mirrors the BlackPlayer effect: the black caption is kept as shown and only the
             // white one changes.
             c.setNameCaptions(c.m_fields.whitePlayer, c.m_lblBlackPlayer->text());
             c.SetNameLabels();
         }},
        {dispid::DisplayCoordinates, [](C &c) -> V { return int16Value(c.m_fields.displayCoordinates); },
         [](C &c, const V &v) { c.m_fields.displayCoordinates = int16(v); }, [](C &c) { c.SetCoordinates(); }},
        {dispid::ForeColor, [](C &c) -> V { return colorValue(c.m_surface.foreColor); },
         [](C &c, const V &v) { c.m_surface.foreColor = color(v); }},
        {dispid::BackStyle, [](C &c) -> V { return int16Value(c.m_surface.backStyle); },
         [](C &c, const V &v) { c.m_surface.backStyle = int16(v); }},
        {dispid::AutoRedraw, [](C &c) -> V { return vbBool(c.m_surface.autoRedraw); },
         [](C &c, const V &v) { c.m_surface.autoRedraw = boolOf(v); }},
        {dispid::Appearance, [](C &c) -> V { return int16Value(c.m_surface.appearance); },
         [](C &c, const V &v) { c.m_surface.appearance = int16(v); }},
        // The control's own setting: a disabled host window does not change it.
        {dispid::Enabled, [](C &c) -> V { return vbBool(c.m_surface.enabled); },
         [](C &c, const V &v) {
             // The value is kept in m_surface as well as applied to the widget, so a read returns
             // the control's own setting.
             c.m_surface.enabled = boolOf(v);
             c.setEnabled(c.m_surface.enabled);
         }},
        {dispid::BackColor, [](C &c) -> V { return colorValue(c.m_surface.backColor); },
         [](C &c, const V &v) {
             c.m_surface.backColor = color(v);
             // Asks for a repaint, so the new back colour shows.
             c.update();
         }},
        {dispid::BorderStyle, [](C &c) -> V { return int16Value(c.m_fields.borderStyle); },
         [](C &c, const V &v) { c.m_fields.borderStyle = int16(v); }, [](C &c) { c.SetBorderStyle(); }},
        {dispid::DisplayNameLabels, [](C &c) -> V { return int16Value(c.m_fields.displayNameLabels); },
         [](C &c, const V &v) { c.m_fields.displayNameLabels = int16(v); }, [](C &c) { c.SetNameLabels(); }},
        {dispid::LightSquareColor, [](C &c) -> V { return colorValue(c.m_fields.lightSquareColor); },
         [](C &c, const V &v) { c.m_fields.lightSquareColor = color(v); }, [](C &c) { c.SetLightSquareColor(); }},
        {dispid::DarkSquareColor, [](C &c) -> V { return colorValue(c.m_fields.darkSquareColor); },
         [](C &c, const V &v) { c.m_fields.darkSquareColor = color(v); }, [](C &c) { c.SetDarkSquareColor(); }},
        {dispid::ColorView, [](C &c) -> V { return c.m_fields.colorView; },
         [](C &c, const V &v) { c.m_fields.colorView = v.toString(); },
         [](C &c) {
             // Only "W" and "B" turn the board; any other text is stored without effect.
             if (c.m_fields.colorView == QStringLiteral("W"))
                 c.ViewWhite();
             else if (c.m_fields.colorView == QStringLiteral("B"))
                 c.ViewBlack();
         }},
        {dispid::PromotionPiece, [](C &c) -> V { return text(c.m_engine.PromotionPiece); },
         [](C &c, const V &v) { c.m_engine.setPromotionPiece(stdText(v)); }},
        {dispid::AskPromotionPiece, [](C &c) -> V { return vbBool(c.m_panel->asksPromotionPiece()); },
         [](C &c, const V &v) { c.m_panel->setAsksPromotionPiece(boolOf(v)); }},
    };
    return entries;
}

const ControlProperties::Entry *ControlProperties::find(DispId id)
{
    // Searches the table linearly and returns null for an identifier it does not hold.
    for (const Entry &entry : table()) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

const ControlProperties::Entry *ControlProperties::find(const QString &name)
{
    // The name is converted to Latin-1 for the type-library lookup, and the property's identifier
    // then selects the table entry. A name unknown to the type library, or an identifier with no
    // entry, gives null.
    const QByteArray latin1 = name.toLatin1();
    const auto *property = typelib::findProperty(std::string_view(latin1.constData(), std::size_t(latin1.size())));
    return property ? find(property->id) : nullptr;
}

namespace {

QString nameOf(DispId id)
{
    // Property names are tried first, then method names. findMethod's result is dereferenced, so
    // the identifier must be known to one of the two lists.
    if (const auto *property = typelib::findProperty(id))
        return QString::fromLatin1(property->name);
    return QString::fromLatin1(typelib::findMethod(id)->name);
}

} // namespace

std::optional<QVariant> TolvarControl::getProperty(platform::DispId id)
{
    // An unknown identifier gives nullopt rather than a value.
    const auto *entry = ControlProperties::find(id);
    if (!entry)
        return std::nullopt;
    return entry->get(*this);
}

bool TolvarControl::putProperty(platform::DispId id, const QVariant &value)
{
    const auto *entry = ControlProperties::find(id);
    if (!entry)
        return false;
    // The property's name is announced before the new value is stored.
    announce(nameOf(id));
    entry->store(*this, value);
    // Effects run after the store so they read the new value; for example, DarkSquareColor's
    // effect calls SetDarkSquareColor once darkSquareColor already holds the colour.
    if (entry->effect)
        entry->effect(*this);
    // Syncs the cells after every successful put, as invoke does after every method.
    m_panel->syncCells();
    return true;
}

namespace {

// The property bag's keys in the order they are written, with their defaults. Every key
// but "MouseIcon" is the name of a property.
struct BagKey {
    // The bag key, spelled as the property's name, except for MouseIcon.
    const char *key;
    // Read back when the bag lacks the key, and passed along with every write.
    QVariant defaultValue;
};

const QList<BagKey> &bagKeys()
{
    using namespace convert;
    // This order is both the write order and the read order. The colour defaults go through
    // colorValue like the colour properties themselves.
    static const QList<BagKey> keys = {
        {"PromotionPiece", QStringLiteral("Q")},
        {"ColorView", QStringLiteral("W")},
        {"DarkSquareColor", colorValue(0x8000000F)},
        {"LightSquareColor", colorValue(0x80000005)},
        {"DisplayNameLabels", vbBool(true)},
        {"DisplayCoordinates", vbBool(true)},
        {"BorderStyle", int16Value(0)},
        {"BackColor", colorValue(0x8000000F)},
        {"Enabled", vbBool(true)},
        {"Appearance", int16Value(1)},
        {"AutoRedraw", vbBool(false)},
        {"BackStyle", int16Value(1)},
        {"ForeColor", colorValue(0x80000012)},
        {"MouseIcon", QVariant()},
        {"WhitePlayer", QStringLiteral("White")},
        {"BlackPlayer", QStringLiteral("Black")},
        {"MoveNumber", int16Value(1)},
        {"Ply", int16Value(0)},
        {"Forsyth", QString()},
        {"MoveText", QString()},
        {"MoveList", QString()},
        {"PMCapture", int16Value(0)},
        {"CastleOption", QStringLiteral("KQkq")},
        {"OnMove", QStringLiteral("W")},
        {"GameLength", int16Value(0)},
        {"MoveList_A", QString()},
        {"MoveList_P", QString()},
        {"MoveList_L", QString()},
        {"EP_Square", QStringLiteral("-")},
        {"GameChanged", vbBool(false)},
        {"GameResult", int16Value(0)},
        {"ReturnForsyth", QString()},
        {"ReturnMove", QString()},
        {"MoveNumber_Move", int16Value(0)},
        {"AskPromotionPiece", vbBool(false)},
    };
    return keys;
}

// The one bag key with no property entry; load and save handle it directly through
// m_surface.mouseIcon.
const QString MouseIconKey = QStringLiteral("MouseIcon");

} // namespace

void TolvarControl::initNew()
{
    // Resets the control's own settings to their defaults. AskPromotionPiece lives in the panel,
    // so it is reset separately.
    m_fields = Fields{};
    m_surface = Surface{};
    m_panel->setAsksPromotionPiece(false);
    setEnabled(true);
    DoInitialSetup();
}

void TolvarControl::load(const platform::PropertyBag &bag)
{
    for (const BagKey &key : bagKeys()) {
        const QString name = QLatin1String(key.key);
        // A missing key reads as its default.
        const QVariant value = bag.read(name, key.defaultValue);
        // Every other key goes through its property's store only: no announcement, no effect and
        // no sync per key, and names without an entry are skipped.
        if (name == MouseIconKey)
            m_surface.mouseIcon = value;
        else if (const auto *entry = ControlProperties::find(name))
            entry->store(*this, value);
    }
    // The engine calls come only after all values are stored. The board is rebuilt, the start
    // position placed and a new game set up; SetMyValues and Refresh then apply the stored
    // settings to the display.
    m_engine.BuildSquares();
    m_engine.PlaceStartingPieces();
    m_engine.SetupNewGame();
    SetMyValues();
    Refresh();
}

void TolvarControl::save(platform::PropertyBag &bag) const
{
    // The const_cast is needed because the getters and stored getters take a non-const control.
    auto &self = const_cast<TolvarControl &>(*this); // the getters are shared with reads
    for (const BagKey &key : bagKeys()) {
        const QString name = QLatin1String(key.key);
        if (name == MouseIconKey) {
            bag.write(name, m_surface.mouseIcon, key.defaultValue);
            continue;
        }
        const auto *entry = ControlProperties::find(name);
        // An entry with a stored getter saves that value instead of the live one; MoveNumber_Move
        // saves m_fields.moveNumberMove, not the engine's MoveNumber_Move(). The entry is
        // dereferenced unchecked, so every bag key but MouseIcon needs a table entry.
        bag.write(name, entry->stored ? entry->stored(self) : entry->get(self), key.defaultValue);
    }
}

QString TolvarControl::memberName(platform::DispId id) const
{
    // Checking both tables first keeps nameOf from getting an identifier that neither type-library
    // list knows; any other identifier gives an empty name.
    if (ControlProperties::find(id) || ControlMethods::find(id))
        return nameOf(id);
    return QString();
}

} // namespace tolvar

namespace tolvar {

QString TolvarControl::memberHelp(platform::DispId id) const
{
    // Fixed help texts for a few identifiers; any other identifier gets an empty string.
    static const struct {
        platform::DispId id;
        const char *text;
    } texts[] = {
        {dispid::DisplayNameLabels,
         "Returns/sets value indicating if name lables for black and white players are displayed."},
        {dispid::DisplayCoordinates, "Returns/sets value indicating if lables for boardcoordinates are displayed."},
        {dispid::WhitePlayer, "Returns/sets the text displayed in an object's title bar or below an object's icon."},
        {dispid::BlackPlayer, "Returns/sets the text displayed in an object's title bar or below an object's icon."},
        {dispid::BorderStyle, "Returns/sets the border style for an object."},
        {dispid::BackColor, "Returns/sets the background color used to display text and graphics in an object."},
        {dispid::ForeColor, "Returns/sets the foreground color used to display text and graphics in an object."},
        {dispid::Enabled,
         "Returns/sets a value that determines whether an object can respond to user-generated events."},
        {dispid::Appearance, "Returns/sets whether or not an object is painted at run time with 3-D effects."},
        {dispid::AutoRedraw, "Returns/sets the output from a graphics method to a persistent bitmap."},
        {dispid::BackStyle, "Indicates whether a Label or the background of a Shape is transparent or opaque."},
        {dispid::DarkSquareColor, "Returns/sets the color of the dark squares of the board."},
        {dispid::LightSquareColor, "Returns/sets the color of the light squares of the board."},
        {dispid::Refresh, "Forces a complete repaint of a object."},
    };
    // Searches linearly; the first matching identifier's text is returned.
    for (const auto &entry : texts) {
        if (entry.id == id)
            return QString::fromLatin1(entry.text);
    }
    return {};
}

} // namespace tolvar
