#include "WembrelCore/keepawake/KeepAwakeRulesEditorPlan.h"

#include "WembrelCore/keepawake/KeepAwakeListLimit.h"
#include "WembrelCore/keepawake/KeepAwakeRulesMetrics.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace quendle {

namespace {

// Names as a file browser orders them: letter case ignored, runs of digits by value.
// Written out because the collator ignores numeric mode without ICU.
int rulesEditorNameOrder(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            qsizetype ei = i;
            qsizetype ej = j;
            while (ei < a.size() && a.at(ei).isDigit())
                ++ei;
            while (ej < b.size() && b.at(ej).isDigit())
                ++ej;
            QStringView da = QStringView(a).mid(i, ei - i);
            QStringView db = QStringView(b).mid(j, ej - j);
            while (da.size() > 1 && da.front() == u'0')
                da = da.mid(1);
            while (db.size() > 1 && db.front() == u'0')
                db = db.mid(1);
            if (da.size() != db.size())
                return da.size() < db.size() ? -1 : 1;
            if (const int c = da.compare(db); c != 0)
                return c;
            i = ei;
            j = ej;
            continue;
        }
        const int c = QStringView(a).mid(i, 1).compare(QStringView(b).mid(j, 1), Qt::CaseInsensitive);
        if (c != 0)
            return c;
        ++i;
        ++j;
    }
    return (a.size() - i > 0) - (b.size() - j > 0);
}

} // namespace

QList<KeepAwakeRulesEditorPlan::RuleRow> KeepAwakeRulesEditorPlan::rows(const KeepAwakeRules &rules)
{
    return {
        {Field::agents, 0, QStringLiteral("terminal"), QStringLiteral("While agents and builds run"),
         QStringLiteral("Claude Code, Codex, builds in Terminal"), KeepAwakeRulesMetrics::twoLineRow, rules.agents},
        {Field::apps, 1, QStringLiteral("app"), QStringLiteral("While these apps are open"), QString(),
         KeepAwakeRulesMetrics::twoLineRow, rules.apps},
        {Field::power, 3, QStringLiteral("powerplug"), QStringLiteral("While on power adapter"),
         QStringLiteral("Never on battery"), KeepAwakeRulesMetrics::twoLineRow, rules.power},
        {Field::display, 4, QStringLiteral("display"), QStringLiteral("While an external display is connected"),
         QString(), KeepAwakeRulesMetrics::row, rules.display},
    };
}

KeepAwakeRules KeepAwakeRulesEditorPlan::flipped(const KeepAwakeRules &rules, Field field)
{
    KeepAwakeRules next = rules;
    switch (field) {
    case Field::agents:
        next.agents = !next.agents;
        break;
    case Field::apps:
        next.apps = !next.apps;
        break;
    case Field::power:
        next.power = !next.power;
        break;
    case Field::display:
        next.display = !next.display;
        break;
    }
    return next;
}

QList<KeepAwakeRulesEditorPlan::AppChoice> KeepAwakeRulesEditorPlan::runningChoices(const QList<AppChoice> &running,
                                                                                  const QString &ownID)
{
    QList<AppChoice> out;
    QSet<QString> seen;
    for (const AppChoice &app : running) {
        if (app.name.isEmpty() || !KeepAwakeRules::isValidBundleID(app.id) || app.id == ownID || seen.contains(app.id))
            continue;
        seen.insert(app.id);
        out.append(app);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const AppChoice &a, const AppChoice &b) { return rulesEditorNameOrder(a.name, b.name) < 0; });
    return out;
}

QList<KeepAwakeRulesEditorPlan::AppChoice> KeepAwakeRulesEditorPlan::offers(const QList<AppChoice> &running,
                                                                          const QStringList &stored)
{
    QSet<QString> taken;
    for (const QString &id : stored)
        taken.insert(id.toLower());
    QList<AppChoice> out;
    for (const AppChoice &app : running)
        if (!taken.contains(app.id.toLower()))
            out.append(app);
    return out;
}

KeepAwakeRulesEditorPlan::AddResult KeepAwakeRulesEditorPlan::add(const KeepAwakeRules &rules, const QStringList &ids)
{
    AddResult result{rules, 0, std::nullopt};
    int invalid = 0;
    int overLimit = 0;
    for (const QString &raw : ids) {
        const QString id = raw.trimmed();
        const KeepAwakeRules next = result.rules.adding(id);
        if (next.appBundleIDs.size() > result.rules.appBundleIDs.size()) {
            result.rules = next;
            ++result.added;
        } else if (!KeepAwakeRules::isValidBundleID(id)) {
            ++invalid;
        } else if (!KeepAwakeListLimit::hasRoom(result.rules.appBundleIDs.size(), KeepAwakeRules::maxApps)) {
            ++overLimit;
        }
    }
    if (overLimit > 0)
        result.notice = KeepAwakeListLimit::notice(KeepAwakeRules::maxApps, QStringLiteral("apps"));
    else if (invalid > 0)
        result.notice = invalid == 1 ? QStringLiteral("That app has no usable id, so it wasn't added.")
                                     : QStringLiteral("%1 apps have no usable id, so they weren't added.").arg(invalid);
    return result;
}

QString KeepAwakeRulesEditorPlan::desktopEntryID(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(QStringLiteral(".desktop")))
        name.chop(8);
    return name;
}

} // namespace quendle
