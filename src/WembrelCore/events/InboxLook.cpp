#include "WembrelCore/events/InboxLook.h"

#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/timers/ClockFormat.h"

namespace quendle::InboxLook {

QString emptyMessage()
{
    return QStringLiteral("Notifications keep your latest %1 until you clear them.").arg(AlertHistory::cap);
}

QString timeText(const QDateTime &date, bool dated, const Inputs &in)
{
    if (!dated)
        return ClockFormat::time(date, in.zone, in.uses24Hour);
    const QDate day = date.toTimeZone(in.zone).date();
    // Day and abbreviated month in the order the locale writes them.
    const bool monthFirst = in.locale.dateFormat(QLocale::ShortFormat).indexOf(u'M') < in.locale.dateFormat(QLocale::ShortFormat).indexOf(u'd');
    return in.locale.toString(day, monthFirst ? QStringLiteral("MMM d") : QStringLiteral("d MMM"));
}

InboxRowLook row(const InboxEntry &entry, const AlertRecord &record, bool stack, bool prominent, bool dated,
                 const QHash<QString, int> &rows, const Inputs &in)
{
    InboxRowLook look;
    look.recordID = record.id;
    look.focusID = InboxPlan::rowID(record);
    look.row = rows.value(look.focusID, 1);
    look.brand = record.brand();
    if (!look.brand) {
        const ModuleDescriptor *module = ModuleCatalog::findDescriptor(record.moduleID);
        look.symbol = module ? module->symbol : QStringLiteral("bell.fill");
    }
    look.timeSensitive = entry.timeSensitive;
    look.title = record.title;
    const int count = int(entry.records.size());
    if (stack) {
        look.stackCount = count;
        look.moreID = InboxPlan::moreID(entry);
        look.moreLabel = QStringLiteral("Show %1 more from %2").arg(count - 1).arg(entry.app);
        const QString detail = InboxCaption::stackLine(record.text, count - 1);
        look.detail = detail;
        look.removeLabel = QStringLiteral("Clear %1 notifications from %2").arg(count).arg(entry.app);
    } else {
        if (!record.text.isEmpty())
            look.detail = record.text;
        look.removeLabel = QStringLiteral("Remove");
    }
    look.removesStack = stack;
    look.time = timeText(record.date, dated, in);
    look.action = InboxAction::primary(record, in.now, in.canComplete);
    const bool armed = in.armedComplete == record.id;
    look.primaryTitle = armed ? QStringLiteral("Complete?") : look.action.title();
    look.primaryAccent = armed || prominent;
    look.primaryAccessibility = look.action.title() + QStringLiteral(": ") + record.title;
    look.offersSnooze = record.action && std::holds_alternative<AlertRecord::CompleteReminder>(*record.action)
                        && look.action.kind == InboxAction::Kind::complete;
    return look;
}

InboxStackLook openStack(const InboxEntry &entry, bool prominent, bool dated, const QHash<QString, int> &rows,
                         const Inputs &in)
{
    InboxStackLook look;
    look.app = entry.app;
    look.count = int(entry.records.size());
    for (const AlertRecord &record : entry.records) {
        // A row inside an open stack stands alone: no count, never time-sensitive.
        const InboxEntry single{entry.id, entry.app, {record}, false};
        look.rows.append(row(single, record, false, prominent, dated, rows, in));
    }
    look.lessID = InboxPlan::lessID(entry);
    look.lessRow = rows.value(look.lessID, 1);
    look.lessLabel = QStringLiteral("Show less from ") + entry.app;
    return look;
}

InboxListLook list(const Inputs &in)
{
    InboxListLook look;
    const InboxCounts counts = InboxPlan::counts(in.records, in.now, in.zone, in.isTimeSensitive);
    look.effective = InboxFilters::effective(in.filter, counts);
    look.caption = InboxCaption::text(look.effective, counts);
    look.empty = counts.all == 0;
    if (look.empty)
        return look;

    const QList<InboxFilter> visible = InboxFilters::visible(counts);
    for (int i = 0; i < visible.size(); ++i) {
        const InboxFilter f = visible[i];
        look.chips.append(InboxChipLook{f, QStringLiteral("inbox.chip.") + enumName(f), InboxFilters::chipTitle(f, counts),
                                        f == InboxFilter::needsAction, f == look.effective, i});
    }
    const int n = InboxFilters::count(look.effective, counts);
    look.clear.armed = in.armedClear == look.effective;
    look.clear.rotorLabel = InboxFilters::clearTitle(look.effective);
    look.clear.title = look.clear.rotorLabel + (look.clear.armed ? QStringLiteral("?") : QString());
    look.clear.tooltip = look.clear.armed
                             ? QStringLiteral("Click again to remove %1 notification%2").arg(n).arg(n == 1 ? "" : "s")
                             : QStringLiteral("Remove the notifications shown here");
    look.clear.column = int(visible.size());

    const QList<InboxSection> sections =
        InboxPlan::sections(in.records, look.effective, in.grouping, in.now, in.zone, in.isTimeSensitive);
    look.rows = InboxPlan::focusRows(sections, in.openStacks);
    for (int s = 0; s < sections.size(); ++s) {
        const InboxSection &section = sections[s];
        const bool prominent = section.kind == InboxSection::Kind::needsAction;
        const bool dated = section.kind == InboxSection::Kind::older;
        InboxSectionLook out{section.kind, section.title(), s > 0, {}};
        for (const InboxEntry &entry : section.entries) {
            InboxEntryLook e{entry, std::nullopt, std::nullopt};
            if (entry.isStack() && in.openStacks.contains(entry.id))
                e.stack = openStack(entry, prominent, dated, look.rows, in);
            else
                e.row = row(entry, entry.top(), entry.isStack(), prominent, dated, look.rows, in);
            out.entries.append(e);
        }
        look.sections.append(out);
    }
    return look;
}

QSet<QString> prunedOpenStacks(const Inputs &in)
{
    QSet<QString> present;
    for (const InboxSection &section :
         InboxPlan::sections(in.records, InboxFilter::all, in.grouping, in.now, in.zone, in.isTimeSensitive)) {
        for (const InboxEntry &entry : section.entries) {
            if (entry.isStack())
                present.insert(entry.id);
        }
    }
    return in.openStacks & present;
}

} // namespace quendle::InboxLook
