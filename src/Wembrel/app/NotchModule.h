#pragma once

#include "WembrelCore/onboarding/PaletteAction.h"
#include "WembrelCore/settings/ModuleCatalog.h"

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace quendle {

class ModuleContext;
class ModuleContributions;

// Why a module could not start: the user text and the error's identity, from
// which the feature-health problem code is made.
struct ModuleStartError {
    QString message;
    QString domain;
    qint64 code = 0;
};

// The contract of a feature module. The registry holds modules by reference,
// starts them with the one context and stops them. Before any start the app
// asks each module once for what it adds besides its panel view (detail
// pages, section heights, Home chips, launch and quit work, services for
// other features); its views get the view context handed over then.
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

    // Adds what the module contributes to the app and keeps the view context
    // (contributions.views()) for its views; called once, for the whole run,
    // whether or not the module is switched on.
    virtual void contribute(ModuleContributions &) { }
    // Adds the module's views to the snapshot catalogue (quendle --snapshots).
    virtual void registerSnapshots() const { }
    // A stand-in for a feature this build does not have.
    virtual bool isPlaceholder() const { return false; }
};

} // namespace quendle
