#include "WembrelCore/events/AlertRecord.h"

#include "WembrelCore/calendar/MeetingLinkCheck.h"
#include "WembrelCore/foundation/GraphemeText.h"
#include "WembrelCore/foundation/ReferenceDate.h"
#include "WembrelCore/settings/CorruptFile.h"
#include "WembrelCore/settings/ModuleCatalog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

#include <array>
#include <cmath>

namespace quendle {

namespace {

constexpr int alertRecordIdentifierLimit = 200;
constexpr int alertRecordPathLimit = 1024;

QString alertRecordCut(const QString &text, int limit) { return GraphemeText::prefix(text, limit); }

bool alertRecordTooLong(const QString &text, int limit) { return GraphemeText::count(text) > limit; }

// Meeting passwords never reach the history: pwd, passcode, password and pw
// query items go, and a query left empty goes with them.
std::optional<QUrl> alertRecordStripPasswords(const QUrl &url)
{
    if (!url.hasQuery())
        return url;
    QUrl rebuilt = url;
    const QUrlQuery query(url);
    QUrlQuery kept;
    for (const auto &item : query.queryItems(QUrl::FullyEncoded)) {
        const QString name = QUrl::fromPercentEncoding(item.first.toUtf8()).toLower();
        if (name == u"pwd" || name == u"passcode" || name == u"password" || name == u"pw")
            continue;
        kept.addQueryItem(item.first, item.second);
    }
    if (kept.isEmpty())
        rebuilt.setQuery(QString());
    else
        rebuilt.setQuery(kept.query(QUrl::FullyEncoded));
    if (!rebuilt.isValid())
        return std::nullopt;
    return rebuilt;
}

std::optional<AlertRecord::Action> alertRecordVet(const AlertRecord::Action &action)
{
    using R = AlertRecord;
    if (const auto *join = std::get_if<R::Join>(&action)) {
        if (!MeetingLink::validate(join->url))
            return std::nullopt;
        if (const auto url = alertRecordStripPasswords(join->url))
            return R::Join{*url};
        return std::nullopt;
    }
    if (std::holds_alternative<R::Open>(action))
        return action;
    if (const auto *complete = std::get_if<R::CompleteReminder>(&action))
        return alertRecordTooLong(complete->id, alertRecordIdentifierLimit) ? std::nullopt : std::optional(action);
    if (const auto *snooze = std::get_if<R::SnoozeReminder>(&action))
        return alertRecordTooLong(snooze->id, alertRecordIdentifierLimit) ? std::nullopt : std::optional(action);
    if (const auto *logs = std::get_if<R::ContainerLogs>(&action)) {
        if (logs->container.isEmpty() || alertRecordTooLong(logs->container, alertRecordIdentifierLimit))
            return std::nullopt;
        return action;
    }
    if (const auto *cleanUp = std::get_if<R::CleanUpApp>(&action)) {
        if (cleanUp->bundleID.isEmpty() || alertRecordTooLong(cleanUp->bundleID, alertRecordIdentifierLimit))
            return std::nullopt;
        return action;
    }
    if (const auto *timer = std::get_if<R::RestartTimer>(&action)) {
        if (timer->minutes < 1 || timer->minutes > 600)
            return std::nullopt;
        return action;
    }
    if (const auto *reveal = std::get_if<R::Reveal>(&action)) {
        QStringList kept;
        for (const QString &path : reveal->paths) {
            if (path.startsWith(u'/') && !alertRecordTooLong(path, alertRecordPathLimit))
                kept.append(path);
            if (kept.size() == R::revealCap)
                break;
        }
        if (kept.isEmpty())
            return std::nullopt;
        return R::Reveal{kept};
    }
    if (const auto *open = std::get_if<R::OpenURL>(&action))
        return isLocalWebURL(open->url) ? std::optional(action) : std::nullopt;
    return std::nullopt;
}

// Case names of the stored form, in the order of the variant's alternatives.
constexpr std::array<const char *, 9> alertRecordCaseNames{
    "join", "open", "completeReminder", "snoozeReminder", "containerLogs", "restartTimer", "reveal", "cleanUpApp",
    "openURL"};

bool alertRecordFail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

std::optional<QUrl> alertRecordReadURL(const QJsonValue &value)
{
    if (!value.isString() || value.toString().isEmpty())
        return std::nullopt;
    const QUrl parsed(value.toString(), QUrl::StrictMode);
    if (!parsed.isValid())
        return std::nullopt;
    // Read back the form the writer produces, so reading and writing again
    // changes nothing ("#" inside a fragment is written as "%23").
    const QUrl url(parsed.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

// Stored dates are seconds since 2001; anything beyond a few hundred thousand
// years is not a date this program wrote.
QDateTime alertRecordReadDate(const QJsonValue &value)
{
    if (!value.isDouble() || std::fabs(value.toDouble()) > 1e13)
        return {};
    return ReferenceDate::fromSecondsSinceEpoch(value.toDouble());
}

std::optional<QString> alertRecordReadText(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

} // namespace

AlertRecord AlertRecord::make(const QString &kind, const QString &moduleID, const QString &title, const QString &text,
                              const QDateTime &date, std::optional<Action> action)
{
    AlertRecord record;
    record.kind = alertRecordCut(kind, kindLimit);
    record.moduleID = alertRecordCut(moduleID, kindLimit);
    record.title = alertRecordCut(title, titleLimit);
    record.text = alertRecordCut(text, textLimit);
    record.date = date;
    record.action = std::move(action);
    return record;
}

AlertRecord AlertRecord::sanitized() const
{
    AlertRecord copy = *this;
    copy.kind = alertRecordCut(kind, kindLimit);
    copy.moduleID = alertRecordCut(moduleID, kindLimit);
    copy.title = alertRecordCut(title, titleLimit);
    copy.text = alertRecordCut(text, textLimit);
    copy.action = action ? alertRecordVet(*action) : std::nullopt;
    return copy;
}

std::optional<Brand> AlertRecord::brand() const
{
    if (kind.startsWith(u"ai.")) {
        const QString lower = title.toLower();
        for (const QString &candidate : {QStringLiteral("claude code"), QStringLiteral("claude"), QStringLiteral("codex"),
                                        QStringLiteral("cursor")}) {
            if (lower == candidate || lower.startsWith(candidate + u' '))
                return Brands::forAgentName(candidate);
        }
        return std::nullopt;
    }
    return brandForAlert(moduleID, action);
}

QString AlertRecord::idText() const { return id.toString(QUuid::WithoutBraces).toUpper(); }

QJsonObject AlertRecord::toJson() const
{
    QJsonObject object{
        {QStringLiteral("id"), idText()},
        {QStringLiteral("kind"), kind},
        {QStringLiteral("moduleID"), moduleID},
        {QStringLiteral("title"), title},
        {QStringLiteral("text"), text},
        {QStringLiteral("date"), ReferenceDate::secondsSinceEpoch(date)},
    };
    if (action)
        object.insert(QStringLiteral("action"), AlertActionJson::toJson(*action));
    return object;
}

std::optional<AlertRecord> AlertRecord::fromJson(const QJsonValue &value, QString *error)
{
    if (!value.isObject()) {
        alertRecordFail(error, QStringLiteral("Expected an object."));
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    AlertRecord record;
    const auto idText = alertRecordReadText(object.value(u"id"));
    const QUuid id = idText ? QUuid::fromString(*idText) : QUuid();
    // A UUID is exactly its 36-character form; braces or other wrappings are not.
    if (!idText || idText->size() != 36 || id.isNull()) {
        alertRecordFail(error, QStringLiteral("Invalid or missing id."));
        return std::nullopt;
    }
    record.id = id;
    const std::array<std::pair<const char *, QString *>, 4> texts{{
        {"kind", &record.kind}, {"moduleID", &record.moduleID}, {"title", &record.title}, {"text", &record.text}}};
    for (const auto &field : texts) {
        const auto text = alertRecordReadText(object.value(QLatin1StringView(field.first)));
        if (!text) {
            alertRecordFail(error, QStringLiteral("Invalid or missing %1.").arg(QLatin1StringView(field.first)));
            return std::nullopt;
        }
        *field.second = *text;
    }
    const QDateTime decoded = alertRecordReadDate(object.value(u"date"));
    if (!decoded.isValid()) {
        alertRecordFail(error, QStringLiteral("Invalid or missing date."));
        return std::nullopt;
    }
    record.date = decoded;
    const QJsonValue action = object.value(u"action");
    if (!action.isUndefined() && !action.isNull()) {
        record.action = AlertActionJson::fromJson(action, error);
        if (!record.action)
            return std::nullopt;
    }
    return record;
}

namespace AlertActionJson {

QJsonObject toJson(const AlertRecord::Action &action)
{
    using R = AlertRecord;
    const QString name = QLatin1StringView(alertRecordCaseNames[action.index()]);
    const QJsonValue payload = std::visit(
        [](const auto &value) -> QJsonValue {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, R::Join> || std::is_same_v<T, R::OpenURL>)
                return value.url.toString(QUrl::FullyEncoded);
            else if constexpr (std::is_same_v<T, R::Open>)
                return value.target;
            else if constexpr (std::is_same_v<T, R::CompleteReminder> || std::is_same_v<T, R::SnoozeReminder>)
                return value.id;
            else if constexpr (std::is_same_v<T, R::ContainerLogs>)
                return value.container;
            else if constexpr (std::is_same_v<T, R::RestartTimer>)
                return value.minutes;
            else if constexpr (std::is_same_v<T, R::Reveal>)
                return QJsonArray::fromStringList(value.paths);
            else
                return value.bundleID;
        },
        action);
    return QJsonObject{{name, QJsonObject{{QStringLiteral("_0"), payload}}}};
}

std::optional<AlertRecord::Action> fromJson(const QJsonValue &value, QString *error)
{
    using R = AlertRecord;
    if (!value.isObject()) {
        alertRecordFail(error, QStringLiteral("Expected an object."));
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    int found = -1;
    for (int i = 0; i < int(alertRecordCaseNames.size()); ++i) {
        if (!object.contains(QLatin1StringView(alertRecordCaseNames[i])))
            continue;
        if (found >= 0) {
            found = -2;
            break;
        }
        found = i;
    }
    if (found < 0) {
        alertRecordFail(error, QStringLiteral("Invalid number of keys found, expected one."));
        return std::nullopt;
    }
    const QJsonValue inner = object.value(QLatin1StringView(alertRecordCaseNames[found]));
    const QJsonValue payload = inner.isObject() ? inner.toObject().value(u"_0") : QJsonValue(QJsonValue::Undefined);
    auto bad = [error]() -> std::optional<R::Action> {
        alertRecordFail(error, QStringLiteral("Invalid or missing payload."));
        return std::nullopt;
    };
    switch (found) {
    case 0:
    case 8: {
        const auto url = alertRecordReadURL(payload);
        if (!url)
            return bad();
        return found == 0 ? R::Action(R::Join{*url}) : R::Action(R::OpenURL{*url});
    }
    case 5: {
        // An integer: a whole number that fits.
        if (!payload.isDouble())
            return bad();
        const double minutes = payload.toDouble();
        if (minutes != std::floor(minutes) || minutes < -2147483648.0 || minutes > 2147483647.0)
            return bad();
        return R::RestartTimer{int(minutes)};
    }
    case 6: {
        if (!payload.isArray())
            return bad();
        QStringList paths;
        for (const QJsonValue &path : payload.toArray()) {
            if (!path.isString())
                return bad();
            paths.append(path.toString());
        }
        return R::Reveal{paths};
    }
    default:
        break;
    }
    const auto text = alertRecordReadText(payload);
    if (!text)
        return bad();
    switch (found) {
    case 1: return R::Open{*text};
    case 2: return R::CompleteReminder{*text};
    case 3: return R::SnoozeReminder{*text};
    case 4: return R::ContainerLogs{*text};
    default: return R::CleanUpApp{*text};
    }
}

} // namespace AlertActionJson

bool isLocalWebURL(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return false;
    // QUrl keeps an IPv6 host without its brackets; both spellings count.
    const QString host = url.host().toLower();
    return host == u"localhost" || host == u"127.0.0.1" || host == u"[::1]" || host == u"::1";
}

namespace Brands {

std::optional<Brand> forModule(const QString &moduleID)
{
    if (moduleID == u"git")
        return Brand::github;
    if (moduleID == u"docker")
        return Brand::docker;
    if (moduleID == u"brew")
        return Brand::homebrew;
    return std::nullopt;
}

} // namespace Brands

std::optional<Brand> brandForAlert(const QString &moduleID, const std::optional<AlertRecord::Action> &action)
{
    if (action) {
        if (const auto *join = std::get_if<AlertRecord::Join>(&*action)) {
            if (const auto link = MeetingLink::validate(join->url))
                return Brands::forMeeting(link->service);
        }
    }
    return Brands::forModule(moduleID);
}

// History

int AlertHistory::unread() const
{
    return int(std::count_if(records.cbegin(), records.cend(),
                             [this](const AlertRecord &record) { return record.date > lastSeen; }));
}

namespace {

bool alertHistoryKept(const QString &kind)
{
    const AlertKind *listed = ModuleCatalog::findAlertKind(kind);
    return !listed || listed->keepsHistory;
}

} // namespace

void AlertHistory::append(const AlertRecord &record)
{
    if (!alertHistoryKept(record.kind))
        return;
    records.prepend(record.sanitized());
    if (records.size() > cap)
        records.resize(cap);
}

void AlertHistory::markAllRead(const QDateTime &now)
{
    if (now >= lastSeen)
        lastSeen = now;
}

void AlertHistory::remove(const QUuid &id)
{
    records.removeIf([&id](const AlertRecord &record) { return record.id == id; });
}

void AlertHistory::remove(const QSet<QUuid> &ids)
{
    if (ids.isEmpty())
        return;
    records.removeIf([&ids](const AlertRecord &record) { return ids.contains(record.id); });
}

void AlertHistory::clear(const QDateTime &now)
{
    records.clear();
    lastSeen = now;
}

QByteArray AlertHistory::encode() const
{
    QJsonArray stored;
    for (const AlertRecord &record : records)
        stored.append(record.toJson());
    const QJsonObject object{{QStringLiteral("records"), stored},
                             {QStringLiteral("lastSeen"), ReferenceDate::secondsSinceEpoch(lastSeen)}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::pair<AlertHistory, bool> AlertHistory::load(const QByteArray &bytes)
{
    if (CorruptFile::isBlank(bytes))
        return {AlertHistory{}, false};
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return {AlertHistory{}, true};
    const QJsonObject object = document.object();
    const QJsonValue records = object.value(u"records");
    const QJsonValue lastSeen = object.value(u"lastSeen");
    const QDateTime marker = alertRecordReadDate(lastSeen);
    if (!records.isArray() || !marker.isValid())
        return {AlertHistory{}, true};

    AlertHistory history;
    history.lastSeen = marker;
    for (const QJsonValue &element : records.toArray()) {
        const auto record = AlertRecord::fromJson(element);
        if (!record || !alertHistoryKept(record->kind))
            continue;
        history.records.append(record->sanitized());
        if (history.records.size() == cap)
            break;
    }
    return {history, false};
}

} // namespace quendle
