/*
 * Finds a plugin's factory by class identifier, makes an instance and, if it is a dispatch object,
 * connects the sink and initialises it from the bag or as new.
 */
#include "component.h"

#include "component_registry.h"
#include "property_bag.h"

namespace platform {

Component createComponent(const QString &classId, QWidget *parent, const Services &services, EventSink *sink,
                          const PropertyBag *bag)
{
    ComponentFactory *factory = componentFactory(classId);
    if (!factory)
        return {};
    QWidget *widget = factory->createInstance(parent, services);
    auto *dispatch = qobject_cast<DispatchObject *>(widget);
    // A widget that is not a DispatchObject is deleted here, so no uninitialised instance is left
    // under parent.
    if (!dispatch) {
        delete widget;
        return {};
    }
    dispatch->connectEvents(sink);
    if (bag)
        dispatch->load(*bag);
    else
        dispatch->initNew();
    return {widget, dispatch};
}

} // namespace platform
