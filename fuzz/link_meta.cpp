// The head of a fetched web page: whatever it holds, the preview texts keep
// their caps and the icon is an http(s) address.
#include "FuzzSupport.h"
#include "WembrelCore/clipboard/LinkMeta.h"
#include "WembrelCore/foundation/GraphemeText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const QString html = QString::fromUtf8(fuzz::bytes(data, size));
    const LinkMeta::Found found = LinkMeta::parse(html, QUrl(QStringLiteral("https://example.com/a/b.html")));
    fuzz::require(!found.title || GraphemeText::count(*found.title) <= LinkMeta::maxTitle);
    fuzz::require(!found.summary || GraphemeText::count(*found.summary) <= LinkMeta::maxSummary);
    fuzz::require(!found.site || GraphemeText::count(*found.site) <= LinkMeta::maxSite);
    fuzz::require(!found.summary || found.summary != found.title);
    if (found.icon) {
        const QString scheme = found.icon->scheme().toLower();
        fuzz::require(scheme == u"http" || scheme == u"https");
    }
    return 0;
}
