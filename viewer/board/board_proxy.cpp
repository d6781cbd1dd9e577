/*
 * Implements BoardProxy's typed members over a generic dispatch interface. Each method becomes
 * call() with a dispatch identifier and a QVariantList, and each property read or write goes
 * through property() or setProperty(). The Value specializations convert between QVariant and the
 * C++ type the type library declares, and ValueOf chooses one at compile time from the dispatch
 * identifier. This gives get and put the declared type with no lookup at run time. On an invalid
 * proxy, the three generic entry points do nothing and reads return an empty QVariant.
 */
#include "board_proxy.h"

namespace pavisto {

namespace id = tolvar::dispid;

namespace {

using tolvar::typelib::Type;

// How a value of each type of the type library looks on this side of the interface.
template<Type T>
struct Value;

template<>
struct Value<Type::Int16> {
    // The value is read as int and narrowed to qint16.
    static qint16 from(const QVariant &value) { return qint16(value.toInt()); }
    static QVariant to(qint16 value) { return QVariant::fromValue(value); }
};

template<>
struct Value<Type::Bool> {
    // Any nonzero value reads as true. True is written as a 16-bit -1 and false as 0.
    static bool from(const QVariant &value) { return value.toInt() != 0; }
    static QVariant to(bool value) { return QVariant::fromValue<qint16>(value ? -1 : 0); }
};

template<>
struct Value<Type::Text> {
    static QString from(const QVariant &value) { return value.toString(); }
    static QVariant to(const QString &value) { return value; }
};

template<>
struct Value<Type::Color> {
    // Colours travel as unsigned 32-bit values.
    static quint32 from(const QVariant &value) { return value.toUInt(); }
    static QVariant to(quint32 value) { return QVariant::fromValue(value); }
};

template<>
struct Value<Type::Variant> {
    // Variants pass through unchanged both ways.
    static QVariant from(const QVariant &value) { return value; }
    static QVariant to(const QVariant &value) { return value; }
};

// The property's declared type is looked up in the type library at compile time, so findProperty
// has to be evaluable in a constant expression.
template<DispId Id>
using ValueOf = Value<tolvar::typelib::findProperty(Id)->type>;

} // namespace

template<DispId Id>
auto BoardProxy::get() const
{
    // The return type follows the declared type: Ply reads as qint16 and WhitePlayer as QString.
    return ValueOf<Id>::from(property(Id));
}

template<DispId Id, typename T>
void BoardProxy::put(const T &value)
{
    // The value is converted by the to() of the property's declared type before the write.
    setProperty(Id, ValueOf<Id>::to(value));
}

BoardProxy BoardProxy::create(QWidget *parent, const platform::Services &services, platform::EventSink *sink,
                              const platform::PropertyBag *bag)
{
    const auto classId = tolvar::typelib::ClassId;
    // The class identifier is a string view, so it is converted using its explicit length.
    return BoardProxy(platform::createComponent(QString::fromLatin1(classId.data(), qsizetype(classId.size())), parent,
                                                services, sink, bag));
}

QVariant BoardProxy::property(DispId dispId) const
{
    if (!isValid())
        return {};
    // A getProperty that yields no value gives an empty QVariant, the same as an invalid proxy.
    return m_component.dispatch->getProperty(dispId).value_or(QVariant());
}

void BoardProxy::setProperty(DispId dispId, const QVariant &value)
{
    // A write to an invalid proxy is dropped.
    if (isValid())
        m_component.dispatch->putProperty(dispId, value);
}

QVariant BoardProxy::call(DispId dispId, QVariantList arguments)
{
    if (!isValid())
        return {};
    // The list is taken by value, so anything invoke writes back into it does not reach the
    // caller; ReadAnnotation below calls invoke directly for that reason.
    return m_component.dispatch->invoke(dispId, arguments).value_or(QVariant());
}

// Each method forwards to call() and discards its result.
void BoardProxy::GameReset() { call(id::GameReset); }
void BoardProxy::MoveFirst() { call(id::MoveFirst); }
void BoardProxy::MoveNext() { call(id::MoveNext); }
void BoardProxy::MoveLast() { call(id::MoveLast); }
void BoardProxy::MovePrevious() { call(id::MovePrevious); }
void BoardProxy::LoadGame(const QString &moveList) { call(id::LoadGame, {moveList}); }
void BoardProxy::LoadFEN(const QString &fen) { call(id::LoadFEN, {fen}); }
void BoardProxy::LoadSetup(const QString &fen, const QString &moveList) { call(id::LoadSetup, {fen, moveList}); }
void BoardProxy::LoadMove(const QString &moveText) { call(id::LoadMove, {moveText}); }
// Wrapped as qint16, so the control receives a 16-bit integer rather than an int.
void BoardProxy::NavigatePly(qint16 ply) { call(id::NavigatePly, {QVariant::fromValue(ply)}); }
void BoardProxy::Refresh() { call(id::Refresh); }
void BoardProxy::WriteAnnotation(const QString &annotation) { call(id::WriteAnnotation, {annotation}); }

QString BoardProxy::ReadAnnotation()
{
    // The annotation comes back through the argument, so the list is kept here and its first entry
    // is read after invoke. On an invalid proxy, the empty string placed in it is returned.
    QVariantList arguments{QString()};
    if (isValid())
        m_component.dispatch->invoke(id::ReadAnnotation, arguments);
    return arguments[0].toString();
}

QString BoardProxy::forsythOfPly(qint16 ply)
{
    // On an invalid proxy both steps do nothing and an empty string is returned.
    call(id::DoReturnForsyth, {QVariant::fromValue(ply)});
    return get<id::ReturnForsyth>();
}

QString BoardProxy::moveOfPly(qint16 ply)
{
    call(id::DoReturnMove, {QVariant::fromValue(ply)});
    return get<id::ReturnMove>();
}

// Read-only properties, each typed through get by the type library.
qint16 BoardProxy::Ply() const { return get<id::Ply>(); }
qint16 BoardProxy::GameLength() const { return get<id::GameLength>(); }
qint16 BoardProxy::MoveNumber() const { return get<id::MoveNumber>(); }
qint16 BoardProxy::MoveNumber_Move() const { return get<id::MoveNumber_Move>(); }
qint16 BoardProxy::PMCapture() const { return get<id::PMCapture>(); }
QString BoardProxy::OnMove() const { return get<id::OnMove>(); }
QString BoardProxy::CastleOption() const { return get<id::CastleOption>(); }
QString BoardProxy::EP_Square() const { return get<id::EP_Square>(); }
QString BoardProxy::MoveText() const { return get<id::MoveText>(); }
QString BoardProxy::MoveList_A() const { return get<id::MoveList_A>(); }
QString BoardProxy::MoveList_P() const { return get<id::MoveList_P>(); }
QString BoardProxy::MoveList_L() const { return get<id::MoveList_L>(); }

QString BoardProxy::WhitePlayer() const { return get<id::WhitePlayer>(); }
void BoardProxy::setWhitePlayer(const QString &name) { put<id::WhitePlayer>(name); }
QString BoardProxy::BlackPlayer() const { return get<id::BlackPlayer>(); }
void BoardProxy::setBlackPlayer(const QString &name) { put<id::BlackPlayer>(name); }
// Any nonzero value reads as changed.
bool BoardProxy::GameChanged() const { return get<id::GameChanged>(); }
void BoardProxy::setGameChanged(bool changed) { put<id::GameChanged>(changed); }
void BoardProxy::setGameResult(const QString &result) { put<id::GameResult>(result); }
QString BoardProxy::ColorView() const { return get<id::ColorView>(); }
void BoardProxy::setColorView(const QString &view) { put<id::ColorView>(view); }
QString BoardProxy::PromotionPiece() const { return get<id::PromotionPiece>(); }
void BoardProxy::setPromotionPiece(const QString &piece) { put<id::PromotionPiece>(piece); }
bool BoardProxy::AskPromotionPiece() const { return get<id::AskPromotionPiece>(); }
void BoardProxy::setAskPromotionPiece(bool ask) { put<id::AskPromotionPiece>(ask); }
// Square colours are read and written as quint32.
quint32 BoardProxy::LightSquareColor() const { return get<id::LightSquareColor>(); }
void BoardProxy::setLightSquareColor(quint32 color) { put<id::LightSquareColor>(color); }
quint32 BoardProxy::DarkSquareColor() const { return get<id::DarkSquareColor>(); }
void BoardProxy::setDarkSquareColor(quint32 color) { put<id::DarkSquareColor>(color); }

} // namespace pavisto
