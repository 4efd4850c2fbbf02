#include "WembrelCore/updates/UpdateCue.h"

#include "WembrelCore/foundation/JsonFields.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

// Numeric comparison of two build texts, so "99" < "140".
int compareBuilds(const QString &a, const QString &b)
{
    // Digit runs compare by value, everything else by character.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i;
            qsizetype ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            QStringView x = QStringView(a).mid(i, ei - i);
            QStringView y = QStringView(b).mid(j, ej - j);
            while (x.size() > 1 && x.front() == u'0')
                x = x.mid(1);
            while (y.size() > 1 && y.front() == u'0')
                y = y.mid(1);
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
            if (const int c = x.compare(y); c != 0)
                return c < 0 ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

} // namespace

bool UpdateCue::found(const QString &newVersion, const QString &newBuild, bool userInitiated)
{
    version = newVersion;
    build = newBuild;
    if (userInitiated)
        return false;
    return !earShownFor || *earShownFor != newBuild;
}

void UpdateCue::skipped()
{
    version.reset();
    build.reset();
}

void UpdateCue::launched(const QString &runningBuild)
{
    if (!build)
        return;
    if (compareBuilds(runningBuild, *build) < 0)
        return;
    skipped();
}

QByteArray UpdateCue::toJson() const
{
    QJsonObject o;
    if (version)
        o.insert(u"version"_s, *version);
    if (build)
        o.insert(u"build"_s, *build);
    if (earShownFor)
        o.insert(u"earShownFor"_s, *earShownFor);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

UpdateCue UpdateCue::fromJson(const QByteArray &bytes)
{
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return {};
    const QJsonObject o = doc.object();
    return {textMember(o, QLatin1StringView("version")), textMember(o, QLatin1StringView("build")),
            textMember(o, QLatin1StringView("earShownFor"))};
}

namespace UpdateFeed {

std::optional<QUrl> url(const QVariantMap &info)
{
    const QVariant feed = info.value(urlKey);
    if (feed.typeId() != QMetaType::QString)
        return std::nullopt;
    const QUrl address(feed.toString(), QUrl::StrictMode);
    if (!address.isValid() || address.scheme() != u"https"_s || address.host().isEmpty()
        || address.host().endsWith(u".invalid"_s))
        return std::nullopt;
    const QVariant key = info.value(publicKeyKey);
    if (key.typeId() != QMetaType::QString)
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(key.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != 32)
        return std::nullopt;
    if (decoded.decoded.count('\0') == 32)
        return std::nullopt;
    return address;
}

} // namespace UpdateFeed

} // namespace quendle
