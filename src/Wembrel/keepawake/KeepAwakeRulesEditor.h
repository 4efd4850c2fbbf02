#pragma once

#include "WembrelCore/keepawake/KeepAwakeRulesEditorPlan.h"
#include "WembrelCore/keepawake/KeepAwakeRulesMetrics.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace quendle {

class DSLabel;
class KeepAwakeModule;
class NotchModel;

// The automatic rules page: four rule switches and the chips of the apps that
// keep the machine awake. Every change goes through the module's setRules.
class KeepAwakeRulesView : public QWidget {
    Q_OBJECT
public:
    // What the page reads and changes; the module gives all of it.
    struct Source {
        std::function<KeepAwakeRules()> rules;
        std::function<void(const KeepAwakeRules &)> setRules;
        std::function<QString(const QString &id)> appName;
        // Desktop ids of the applications running now.
        std::function<QList<KeepAwakeRulesEditorPlan::AppChoice>()> running;
        // Desktop entry files the user picks; empty when cancelled.
        std::function<QStringList()> pickEntries;
        QObject *notifier = nullptr; // emits changed()
    };
    static Source moduleSource(KeepAwakeModule &module);

    KeepAwakeRulesView(Source source, NotchModel &model, QWidget *parent = nullptr);

    const KeepAwakeRulesMetrics::Layout &layoutResult() const { return m_layout; }
    const QList<KeepAwakeRulesEditorPlan::AppChoice> &running() const { return m_running; }
    QString notice() const { return m_notice; }

    void flipRule(KeepAwakeRulesEditorPlan::Field field);
    void addApps(const QStringList &ids);
    void removeApp(const QString &id);
    void chooseApplications();
    static double addChipWidth();

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    QWidget *appsBlock(const KeepAwakeRules &rules, const QStringList &names);
    QWidget *appChip(const QString &id, const QString &name, int column);
    QWidget *addChipView(const KeepAwakeRules &rules);

    Source m_source;
    NotchModel &m_model;
    QList<KeepAwakeRulesEditorPlan::AppChoice> m_running;
    KeepAwakeRulesMetrics::Layout m_layout;
    QString m_notice;
    QWidget *m_body = nullptr;
};

} // namespace quendle
