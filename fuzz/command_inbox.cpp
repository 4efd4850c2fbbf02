// Parses arbitrary bytes as a shell hook's command file and as a file name:
// a record comes out only within the file's limits, with clean words and an
// application that is a known terminal or editor.
#include "FuzzSupport.h"
#include "WembrelCore/integrations/CommandInbox.h"
#include "WembrelCore/integrations/ContextApp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const QByteArray input = fuzz::bytes(data, size);
    const auto clean = [](const QString &word) {
        if (word.isEmpty() || word.size() > 40)
            return false;
        for (const QChar c : word) {
            const char16_t u = c.unicode();
            if (!((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'.'
                  || u == u'_' || u == u'+' || u == u'-'))
                return false;
        }
        return true;
    };
    if (const auto command = CommandInbox::parse(input)) {
        fuzz::require(input.size() <= CommandInbox::maxBytes);
        fuzz::require(clean(command->name));
        fuzz::require(command->seconds >= 0 && command->seconds <= 86400);
        fuzz::require(command->exitCode >= -255 && command->exitCode <= 255);
        fuzz::require(!command->term || clean(*command->term));
        if (command->app) {
            const QList<QString> mapped = ContextApp::termPrograms().values();
            fuzz::require(ContextApp::isAllowed(*command->app) || mapped.contains(*command->app));
        }
    }
    const QString text = QString::fromUtf8(input);
    if (const auto word = CommandInbox::cleanWord(text))
        fuzz::require(clean(*word));
    if (CommandInbox::isInboxFile(text))
        fuzz::require(text.startsWith(QLatin1StringView("cmd-")) && text.endsWith(QLatin1StringView(".json")));
    return 0;
}
