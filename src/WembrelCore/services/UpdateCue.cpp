#include "services/UpdateCue.h"

#include "vitals/VitalsAlertText.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace quendle {

QString UpdateCue::earID() { return kind + u'.' + kind; }

bool UpdateCue::found(const QString &foundVersion, const QString &foundBuild, bool userInitiated)
{
    version = foundVersion;
    build = foundBuild;
    if (userInitiated)
        return false;
    if (!earShownFor)
        return true;
    return *earShownFor != foundBuild;
}

void UpdateCue::earDidShow() { earShownFor = build; }

void UpdateCue::skipped()
{
    version.reset();
    build.reset();
}

void UpdateCue::launched(const QString &runningBuild)
{
    if (!build)
        return;
    if (compareNumerically(runningBuild, *build) < 0)
        return;
    version.reset();
    build.reset();
}

QByteArray UpdateCue::toJson() const
{
    QJsonObject object;
    if (version)
        object.insert(QStringLiteral("version"), *version);
    if (build)
        object.insert(QStringLiteral("build"), *build);
    if (earShownFor)
        object.insert(QStringLiteral("earShownFor"), *earShownFor);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<UpdateCue> UpdateCue::fromJson(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    UpdateCue cue;
    const std::pair<const char *, std::optional<QString> UpdateCue::*> fields[] = {
        {"version", &UpdateCue::version}, {"build", &UpdateCue::build}, {"earShownFor", &UpdateCue::earShownFor}};
    for (const auto &[name, member] : fields) {
        const QJsonValue value = object.value(QLatin1String(name));
        if (value.isUndefined() || value.isNull())
            continue;
        if (!value.isString())
            return std::nullopt;
        cue.*member = value.toString();
    }
    return cue;
}

int compareNumerically(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ie = i;
            while (ie < a.size() && a[ie].isDigit())
                ++ie;
            qsizetype je = j;
            while (je < b.size() && b[je].isDigit())
                ++je;
            qsizetype is = i;
            while (is + 1 < ie && a[is] == u'0')
                ++is;
            qsizetype js = j;
            while (js + 1 < je && b[js] == u'0')
                ++js;
            const qsizetype lengthA = ie - is;
            const qsizetype lengthB = je - js;
            if (lengthA != lengthB)
                return lengthA < lengthB ? -1 : 1;
            if (const int c = QStringView(a).mid(is, lengthA).compare(QStringView(b).mid(js, lengthB)); c != 0)
                return c < 0 ? -1 : 1;
            i = ie;
            j = je;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

std::optional<QUrl> UpdateFeed::url(const QVariantMap &info)
{
    const QVariant feed = info.value(feedURLKey);
    if (feed.typeId() != QMetaType::QString)
        return std::nullopt;
    const QUrl url(feed.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QStringLiteral("https"))
        return std::nullopt;
    const QString host = url.host();
    if (host.isEmpty() || host.endsWith(QStringLiteral(".invalid")))
        return std::nullopt;

    const QVariant key = info.value(publicKeyKey);
    if (key.typeId() != QMetaType::QString)
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(key.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != 32)
        return std::nullopt;
    if (std::all_of(decoded.decoded.cbegin(), decoded.decoded.cend(), [](char c) { return c == 0; }))
        return std::nullopt;
    return url;
}

UpdateEarEvent UpdateEarEvent::make(const QString &version, double earWidth)
{
    const QString blue = QStringLiteral("#0A84FF");
    UpdateEarEvent event;
    event.kind = UpdateCue::kind;
    event.moduleID = QStringLiteral("app");
    event.key = UpdateCue::kind;
    event.leftSymbol = QStringLiteral("arrow.down.circle.fill");
    event.leftText = VitalsAlertText::fit({QStringLiteral("Update ready"), QStringLiteral("Update")}, earWidth);
    event.leftHex = blue;
    event.rightText = version;
    // ActivityPriority.charging
    event.priority = 60;
    event.tint = blue;
    event.title = QStringLiteral("Update ready");
    event.body = QStringLiteral("Quendle ") + version;
    event.actionTitle = QStringLiteral("Install");
    event.actionSymbol = QStringLiteral("arrow.down.circle");
    return event;
}

std::optional<QPointF> UpdateWindowPlacement::clearOfNotch(const QRectF &window, const QRectF &visibleFrame,
                                                           double maxPanelHeight)
{
    const double limit = visibleFrame.top() + maxPanelHeight + notchClearance;
    if (window.top() >= limit || window.height() > visibleFrame.bottom() - limit)
        return std::nullopt;
    return QPointF(window.left(), limit);
}

} // namespace quendle
