/*
 * Gives board-control tests a gtest fixture that creates the board component by its class
 * identifier inside a host widget. The fixture wires in scripted prompts, a Qt desktop and a
 * recording event sink as the host's services. The sink logs events and property-change
 * announcements as strings that the free helpers event() and changed() rebuild, so a test compares
 * take() against an expected list. get, put and call forward to the component's dispatch interface
 * by identifier, and label and child find named widgets inside it. Members are declared so that
 * services is built after prompts and desktop, and board is destroyed first, before the sink and
 * host it was given.
 */
#pragma once

#include "control/typelib/tolvar_typelib.h"
#include "platform/component.h"
#include "platform/component_registry.h"
#include "platform/desktop.h"
#include "platform/dispatch_object.h"
#include "platform/scripted_prompts.h"
#include "platform/services.h"
#include "tests/platform/widget_test_app.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Defining gtest's PrintTo for QVariant inside Qt's namespace lets argument-dependent lookup find
// it, so failed comparisons print the type name and the text value instead of raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QVariant &value, std::ostream *out)
{
    *out << value.typeName() << " " << value.toString().toStdString();
}
QT_END_NAMESPACE

namespace surfacetest {

using platform::DispId;

// Records the control's events ("event 12") and property-change announcements
// ("changed Ply") in the order they arrive. An optional probe runs at each
// announcement, to look at the control before the write does anything.
struct RecordingSink final : platform::EventSink {
    // Only take() clears it, and each entry has one of the two formats that event() and changed()
    // below build.
    QStringList log;
    // Called after the announcement has been appended to the log; left empty, announcements are
    // only logged.
    std::function<void(const QString &)> onAnnouncement;

    void componentEvent(DispId id) override { log.append(QStringLiteral("event %1").arg(id)); }
    void propertyChanged(const QString &name) override
    {
        log.append(QStringLiteral("changed ") + name);
        if (onAnnouncement)
            onAnnouncement(name);
    }
    // Returns the log so far and leaves it empty, so each check sees only what happened since the
    // previous take().
    QStringList take() { return std::exchange(log, {}); }
};

// Builds the same text that componentEvent logs, e.g. event(12) gives "event 12".
inline QString event(int id) { return QStringLiteral("event %1").arg(id); }

inline QString changed(const char *name) { return QStringLiteral("changed ") + QLatin1String(name); }

// A host window with one board created by class identifier, as the viewer creates it.
class HostedBoard : public testing::Test {
protected:
    // Runs once for the suite, before any SetUp, so createComponent can find the plugin in that
    // folder.
    static void SetUpTestSuite() { platform::addComponentSearchPath(QStringLiteral(TOLVAR_PLUGIN_DIR)); }

    void SetUp() override
    {
        // The sink is handed over at creation, so anything the board announces while it is being
        // created reaches the log.
        board = platform::createComponent(QLatin1String(tolvar::typelib::ClassId), &host, services, &sink);
        // A fatal failure here ends SetUp, and gtest then does not run the test body with a null
        // board.
        ASSERT_TRUE(board);
    }

    // An unknown identifier reads as an invalid QVariant rather than an empty optional, so tests
    // can compare values directly.
    QVariant get(DispId id) { return board.dispatch->getProperty(id).value_or(QVariant()); }
    bool put(DispId id, const QVariant &value) { return board.dispatch->putProperty(id, value); }
    // The arguments are a local copy, so anything invoke writes back into the list never reaches
    // the caller.
    std::optional<QVariant> call(DispId id, QVariantList arguments = {})
    {
        return board.dispatch->invoke(id, arguments);
    }
    QLabel *label(const char *name) const { return board.widget->findChild<QLabel *>(QLatin1String(name)); }
    QWidget *child(const QString &name) const { return board.widget->findChild<QWidget *>(name); }

    platform::ScriptedPrompts prompts;
    platform::QtDesktop desktop;
    platform::Services services{prompts, desktop};
    QWidget host;
    RecordingSink sink;
    platform::Component board;
};

namespace id = tolvar::dispid;

// The cast makes the QVariant carry qint16 rather than int; values outside 16 bits wrap on the
// cast.
inline QVariant int16(int value) { return QVariant::fromValue<qint16>(qint16(value)); }

// Colours travel as unsigned 32-bit QVariants.
inline QVariant color(quint32 value) { return QVariant::fromValue<quint32>(value); }

} // namespace surfacetest
