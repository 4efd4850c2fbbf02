#pragma once

#include "Wembrel/app/NotchModule.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

namespace quendle {

class FeatureHealth;
class ModuleContext;
class SettingsStore;

// The feature modules of the run in catalogue order: lookup by id, bringing
// the running set in line with the module switches, and stopping all at quit.
// Main thread only.
class ModuleRegistry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QSet<QString> running READ running NOTIFY runningChanged)
public:
    ModuleRegistry(FeatureHealth &health, SettingsStore &settings, QObject *parent = nullptr);
    ~ModuleRegistry() override;

    const std::vector<std::unique_ptr<NotchModule>> &modules() const { return m_modules; }
    void setModules(std::vector<std::unique_ptr<NotchModule>> modules);
    const QSet<QString> &running() const { return m_running; }
    ModuleContext *context() const { return m_context; }
    FeatureHealth &health() const { return m_health; }
    SettingsStore &settings() const { return m_settings; }
    void setContext(ModuleContext *context) { m_context = context; }

    NotchModule *module(const QString &id) const;
    // The module of a feature class under its own id; none when absent or a placeholder.
    template <typename T>
    T *moduleAs() const
    {
        return dynamic_cast<T *>(module(T::moduleID));
    }

    // Starts each switched-on module that is not running and has no recorded
    // issue; stops each running module that was switched off.
    void reconcile();
    // Marks the context as quitting and stops every running module.
    void stopAll();

    // Where a start failure is shown: "Surface › Section", else the title.
    static QString issuePlace(const QString &id, const QString &title);

signals:
    void modulesChanged();
    void runningChanged();

private:
    std::vector<std::unique_ptr<NotchModule>> m_modules;
    FeatureHealth &m_health;
    QSet<QString> m_running;
    SettingsStore &m_settings;
    ModuleContext *m_context = nullptr;
};

} // namespace quendle
