// A minimal component plugin for the component framework's tests: one property
// (id 1, a text), one method (id 2) that doubles its by-reference argument and raises
// event 7, one method (id 3) that asks its host's prompts, and a property bag key "Text".
#include "platform/component_registry.h"
#include "platform/dispatch_object.h"
#include "platform/prompts.h"
#include "platform/property_bag.h"
#include "platform/services.h"

#include <QWidget>

namespace {

// Q_INTERFACES declares the DispatchObject interface, so the framework can reach it from the
// created QWidget through qobject_cast.
class ProbeWidget final : public QWidget, public platform::DispatchObject {
    Q_OBJECT
    Q_INTERFACES(platform::DispatchObject)

public:
    // Keeps only a reference to the host's prompts, so the Services the factory was given must
    // outlive the widget.
    ProbeWidget(QWidget *parent, platform::Prompts &prompts) : QWidget(parent), m_prompts(prompts)
    {
        setObjectName(QStringLiteral("probe"));
    }

    // Only id 1 exists, and any other id gives an empty optional.
    std::optional<QVariant> getProperty(platform::DispId id) override
    {
        if (id == 1)
            return m_text;
        return std::nullopt;
    }
    bool putProperty(platform::DispId id, const QVariant &value) override
    {
        if (id != 1)
            return false;
        // Announces the change before storing it, so a listener still reads the old text.
        if (m_sink)
            m_sink->propertyChanged(QStringLiteral("Text"));
        // Any QVariant is stored as its toString() text.
        m_text = value.toString();
        return true;
    }
    std::optional<QVariant> invoke(platform::DispId id, QVariantList &arguments) override
    {
        // Method 3 accepts any arguments and only shows a message through the stored prompts.
        if (id == 3) {
            platform::messageBox(m_prompts, QStringLiteral("Probe asks"), platform::MessageButtons::Ok,
                                 platform::MessageIcon::None, QStringLiteral("Probe"));
            return QVariant();
        }
        // Method 2 needs exactly one argument; any other count fails with an empty optional and
        // raises no event.
        if (id != 2 || arguments.size() != 1)
            return std::nullopt;
        // Written back into the caller's list, so 21 becomes 42, and a value that is not a number
        // counts as 0.
        arguments[0] = arguments[0].toInt() * 2;
        if (m_sink)
            m_sink->componentEvent(7);
        return QVariant();
    }
    QString memberName(platform::DispId id) const override
    {
        // Method 3 has no name here.
        return id == 1 ? QStringLiteral("Text") : id == 2 ? QStringLiteral("Double") : QString();
    }
    // A null sink disconnects, and every raise checks m_sink first.
    void connectEvents(platform::EventSink *sink) override { m_sink = sink; }
    // Raises event 1 only if a sink is already connected.
    void initNew() override
    {
        m_text = QStringLiteral("new");
        if (m_sink)
            m_sink->componentEvent(1);
    }
    void load(const platform::PropertyBag &bag) override
    {
        // A bag without "Text" gives the default "new".
        m_text = bag.read(QStringLiteral("Text"), QStringLiteral("new")).toString();
    }
    void save(platform::PropertyBag &bag) const override
    {
        // Written with "new" as the default, which the bag leaves out when the value is equal to
        // it.
        bag.write(QStringLiteral("Text"), m_text, QStringLiteral("new"));
    }

private:
    platform::Prompts &m_prompts;
    QString m_text;
    platform::EventSink *m_sink = nullptr;
};

class ProbeFactory final : public QObject, public platform::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PLATFORM_COMPONENT_FACTORY_IID FILE "probe_component.json")
    Q_INTERFACES(platform::ComponentFactory)

public:
    // The widget's parent is the host passed in, which owns it, and only the prompts are taken
    // from the services.
    QWidget *createInstance(QWidget *parent, const platform::Services &services) override
    {
        return new ProbeWidget(parent, services.prompts);
    }
};

} // namespace

#include "probe_component.moc"
