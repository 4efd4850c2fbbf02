#pragma once

#include <QLatin1StringView>
#include <QStringView>

namespace quendle::InboxFileName {

// Whether a whole name reads prefix, digits, "-", digits, ".json": the names the
// inbox writers give their finished files (never their dot-named temporaries).
template <typename Prefix> inline bool matches(QStringView name, const Prefix &prefix)
{
    if (!name.startsWith(prefix) || !name.endsWith(QLatin1StringView(".json")))
        return false;
    const QStringView middle = name.sliced(prefix.size(), name.size() - prefix.size() - 5);
    const qsizetype dash = middle.indexOf(u'-');
    if (dash <= 0 || dash == middle.size() - 1)
        return false;
    for (qsizetype i = 0; i < middle.size(); ++i) {
        const char16_t c = middle[i].unicode();
        if (i != dash && (c < u'0' || c > u'9'))
            return false;
    }
    return true;
}

} // namespace quendle::InboxFileName
