#pragma once

#include "control/typelib/tolvar_typelib.h"
#include "tolvar_control.h"

#include <span>

namespace tolvar {

// The property table: how the control reads, stores and applies every property of its
// type library (control_properties.cpp).
struct ControlProperties {
    struct Entry {
        DispId id;
        QVariant (*get)(TolvarControl &);
        // Stores the value only: what reading the property bag does.
        void (*store)(TolvarControl &, const QVariant &);
        // What a write does besides storing; nullptr for nothing.
        void (*effect)(TolvarControl &) = nullptr;
        // The stored value where a read computes something else; nullptr when a read
        // gives the stored value.
        QVariant (*stored)(TolvarControl &) = nullptr;
    };

    static std::span<const Entry> table();
    static const Entry *find(DispId id);
    static const Entry *find(const QString &name);
};

// The method table: how the control carries out every method of its type library
// (control_methods.cpp). The arguments have the count the type library gives.
struct ControlMethods {
    struct Entry {
        DispId id;
        QVariant (*call)(TolvarControl &, QVariantList &);
    };

    static std::span<const Entry> table();
    static const Entry *find(DispId id);
};

} // namespace tolvar
