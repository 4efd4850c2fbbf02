#include "WembrelCore/events/AlertCardPlan.h"

#include "WembrelCore/calendar/MeetingLinkCheck.h"
#include "WembrelCore/events/AlertRecord.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/settings/ModuleCatalog.h"

#include <QTextBoundaryFinder>

namespace quendle {

namespace {

bool alertCardPlanIsNewline(char32_t c)
{
    return c == 0x0A || c == 0x0B || c == 0x0C || c == 0x0D || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool alertCardPlanIsBlank(char32_t c)
{
    return c == u'\t' || QChar::category(c) == QChar::Separator_Space;
}

QString alertCardPlanGraphemes(const QString &text, int limit)
{
    if (limit <= 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    qsizetype pos = 0;
    while (count < limit) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            return text;
        pos = next;
        ++count;
    }
    return text.left(pos);
}

} // namespace

std::optional<QString> firstLineExcerpt(const std::optional<QString> &text, int limit)
{
    if (!text)
        return std::nullopt;
    QList<char32_t> line;
    bool started = false;
    for (const char32_t c : text->toUcs4()) {
        if (alertCardPlanIsNewline(c)) {
            if (started)
                break;
            continue;
        }
        started = true;
        if (QChar::category(c) != QChar::Other_Control)
            line.append(c);
    }
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && alertCardPlanIsBlank(line.at(begin)))
        ++begin;
    while (end > begin && alertCardPlanIsBlank(line.at(end - 1)))
        --end;
    if (begin == end)
        return std::nullopt;
    const QString trimmed = QString::fromUcs4(line.constData() + begin, end - begin);
    return alertCardPlanGraphemes(trimmed, limit);
}

std::optional<QString> agentTintHex(const QString &name)
{
    const QString lower = name.toLower();
    if (lower == u"claude code" || lower == u"claude")
        return QStringLiteral("#D97757");
    if (lower == u"codex")
        return QStringLiteral("#10A37F");
    return std::nullopt;
}

QString AlertCardPlan::primaryTitle() const
{
    switch (primary.kind) {
    case Primary::Kind::openURL:
        return QStringLiteral("Open in browser");
    case Primary::Kind::join:
        return QStringLiteral("Join");
    case Primary::Kind::open:
        if (const auto module = ModuleCatalog::descriptor(primary.moduleID))
            return QStringLiteral("Open ") + module->title;
        return QStringLiteral("Open Quendle");
    case Primary::Kind::openTerminal:
        break;
    }
    return QStringLiteral("Open Terminal");
}

QString AlertCardPlan::primarySymbol() const
{
    switch (primary.kind) {
    case Primary::Kind::openURL:
        return QStringLiteral("safari.fill");
    case Primary::Kind::join:
        return QStringLiteral("video.fill");
    case Primary::Kind::open:
        return QStringLiteral("arrow.up.forward.app.fill");
    case Primary::Kind::openTerminal:
        break;
    }
    return QStringLiteral("terminal.fill");
}

AlertCardPlan AlertCardPlan::make(const QString &kind, const QString &moduleID, const std::optional<QString> &title,
                                  const std::optional<QString> &body,
                                  const std::optional<AlertRecord::Action> &action, bool privateContent,
                                  const std::optional<QString> &agent, const std::optional<QString> &project,
                                  const std::optional<QUrl> &url, const std::optional<Brand> &brand,
                                  const std::optional<QString> &symbol)
{
    const ModuleDescriptor module = ModuleCatalog::descriptor(moduleID).value_or(ModuleCatalog::fallback(moduleID));
    const std::optional<AlertKind> alertKind = ModuleCatalog::alertKind(kind);
    const QString kindTitle = alertKind ? alertKind->title : module.title;

    AlertCardPlan plan;
    plan.symbol = symbol.value_or(module.symbol);
    plan.brand = brand ? brand : brandForAlert(moduleID, action);
    plan.tintHex = module.accentHex;
    plan.eyebrow = kindTitle;
    plan.context = firstLineExcerpt(body, 80);
    plan.headline = firstLineExcerpt(title, 120).value_or(kindTitle);
    plan.primary = Primary::open(moduleID);

    if (privateContent) {
        plan.eyebrow = module.title;
        plan.context.reset();
        plan.headline = QStringLiteral("You have a new message.");
        return plan;
    }

    const auto tint = [&](const char *hex) { plan.tintHex = QString::fromLatin1(hex); };
    const auto look = [&](const QString &eyebrow, const char *hex, const char *sym) {
        plan.eyebrow = eyebrow;
        tint(hex);
        plan.symbol = QString::fromLatin1(sym);
    };

    if (kind == u"ai.stuck" || kind == u"ai.finished" || kind == u"ai.working") {
        const QString name = firstLineExcerpt(agent, 40).value_or(QStringLiteral("Your agent"));
        plan.symbol = QStringLiteral("sparkles");
        plan.brand = brand ? brand : Brands::forAgentName(name);
        plan.tintHex = agentTintHex(name).value_or(module.accentHex);
        plan.context = firstLineExcerpt(project, 80);
        plan.primary = Primary::openTerminal();
        if (kind == u"ai.stuck") {
            plan.eyebrow = name + QStringLiteral(" needs you");
            plan.badge = QStringLiteral("hand.raised.fill");
            const QString prefix = name + QStringLiteral(": ");
            std::optional<QString> rest;
            if (title && title->startsWith(prefix))
                rest = title->mid(prefix.size());
            plan.headline = firstLineExcerpt(rest, 120).value_or(waitingHeadline);
        } else {
            plan.eyebrow = name + QStringLiteral(" finished");
            plan.badge = QStringLiteral("checkmark");
            plan.headline = firstLineExcerpt(body, 120).value_or(QStringLiteral("Finished."));
        }
    } else if (kind == u"toolbox.detect" || kind == u"clipboard.copied") {
        plan.eyebrow = QStringLiteral("Clipboard");
    } else if (kind == u"projects.commandFinished") {
        plan.eyebrow = QStringLiteral("Terminal");
    } else if (kind == u"audio.headphonesConnected" || kind == u"audio.headphonesLowBattery") {
        plan.eyebrow = QStringLiteral("Headphones");
    } else if (kind == u"devServers.up") {
        if (url && isLocalWebURL(*url))
            plan.primary = Primary::openURL(*url);
    } else if (kind == u"calendar.meeting") {
        if (action) {
            if (const auto *join = std::get_if<AlertRecord::Join>(&*action); join && MeetingLink::validate(join->url))
                plan.primary = Primary::join(join->url);
        }
    } else if (kind == u"shelf.moved") {
        look("Moved", "#30D158", "checkmark");
    } else if (kind == u"shelf.movePartial") {
        look("Partly moved", "#FF9F0A", "exclamationmark.triangle");
    } else if (kind == u"shelf.needsFinder") {
        look(PlatformWords::files, "#FF9F0A", "exclamationmark.triangle");
    } else if (kind == u"shelf.imageSaved") {
        look("Saved", "#30D158", "photo");
    } else if (kind == u"disk.appDeleted") {
        look("App deleted", "#FF9F0A", "trash");
    } else if (kind == u"disk.autoCleaned") {
        look("Cleaned up", "#30D158", "checkmark");
    } else if (kind == u"disk.cleaned") {
        plan.eyebrow = QStringLiteral("Maintenance");
        plan.symbol = QStringLiteral("sparkles");
    } else if (kind == u"timers.done") {
        look("Timer", "#FF9F0A", "timer");
        plan.context.reset();
    } else if (kind == u"git.ciFail" || kind == u"docker.exit") {
        plan.badge = QStringLiteral("xmark");
    } else if (kind == u"calendar.reminder") {
        const QString headline = plan.headline;
        look("Reminder", "#FF9F0A", "checklist");
        plan.headline = firstLineExcerpt(body, 120).value_or(headline);
        plan.context.reset();
        plan.brand.reset();
    } else if (kind == u"audio.onCall") {
        plan.symbol = symbol.value_or(QStringLiteral("video.fill"));
        tint("#FF9F0A");
    } else if (kind == u"shelf.exportFinished") {
        look("Export finished", "#FF375F", "film.fill");
    } else if (kind == u"ai.localModel") {
        plan.symbol = QStringLiteral("cpu");
        tint("#BF5AF2");
        plan.brand.reset();
    } else if (kind == u"git.reviewsWaiting") {
        look("Review requested", "#0A84FF", "arrow.triangle.pull");
        plan.brand = brand.value_or(Brand::github);
    } else if (kind == u"projects.inbound") {
        plan.symbol = symbol.value_or(QStringLiteral("terminal"));
        tint("#0A84FF");
    }

    if (action && kind != u"calendar.meeting") {
        if (const auto *open = std::get_if<AlertRecord::Open>(&*action); open && ModuleCatalog::descriptor(open->target))
            plan.primary = Primary::open(open->target);
    }
    return plan;
}

} // namespace quendle
