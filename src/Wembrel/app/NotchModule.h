#pragma once

#include "WembrelCore/onboarding/PaletteAction.h"
#include "WembrelCore/settings/ModuleCatalog.h"

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace quendle {

class ModuleContext;

// Why a module could not start: the user text and the error's identity, from
// which the feature-health problem code is made.
struct ModuleStartError {
    QString message;
    QString domain;
    qint64 code = 0;
};

// The contract of a feature module. The registry holds modules by reference,
// starts them with the one context and stops them.
class NotchModule {
public:
    virtual ~NotchModule() = default;

    virtual ModuleDescriptor descriptor() const = 0;
    // Begins the module's work; an error becomes a feature-health issue.
    virtual std::optional<ModuleStartError> start(ModuleContext &context) = 0;
    // Ends the work and releases what start acquired.
    virtual void stop() = 0;
    // The panel view; the caller owns the widget.
    virtual QWidget *makeView() = 0;
    // The settings page; empty unless the module has one.
    virtual QWidget *makeSettingsView();
    virtual QList<PaletteAction> paletteActions() const { return {}; }
};

} // namespace quendle
