// /proc/self/sessionid and the stored stamp of the last run.
#include "FuzzSupport.h"

#include "WembrelCore/settings/ProcessStamp.h"

#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const QByteArray text = fuzz::bytes(data, size);
    SystemProcessStampSource::parseSessionId(text);
    const QJsonDocument json = QJsonDocument::fromJson(text);
    if (json.isObject())
        ProcessStamp::fromJson(json.object());
    return 0;
}
