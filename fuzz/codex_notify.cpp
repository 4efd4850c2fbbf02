// Arbitrary bytes as Codex's notification (alone and after a forwarded
// command) and as a codex- inbox file: the plan forwards every word unchanged,
// asks whether the app runs at most once, and writes only files its own
// parser reads back within the reader's size limit.
#include "FuzzSupport.h"
#include "WembrelCore/integrations/CodexNotifyHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    const QByteArray input = fuzz::bytes(data, size);
    if (const auto project = CodexNotifyHelper::parse(input))
        fuzz::require(input.size() <= CodexNotifyHelper::maxBytes);

    const QString payload = QString::fromUtf8(input);
    int asked = 0;
    const auto running = [&asked] { ++asked; return true; };
    const CodexNotifyHelper::Plan alone = CodexNotifyHelper::plan({payload}, running);
    fuzz::require(asked <= 1 && bool(alone.inbox) == (asked == 1));
    fuzz::require(!alone.exec);
    if (alone.inbox) {
        fuzz::require(alone.inbox->size() <= CodexNotifyHelper::maxBytes);
        const auto project = CodexNotifyHelper::parse(*alone.inbox);
        fuzz::require(project && project->size() <= 2 * CodexNotifyHelper::maxProject);
    }
    const QStringList words{QStringLiteral("notify-send"), payload, payload};
    const CodexNotifyHelper::Plan chained = CodexNotifyHelper::plan(words, [] { return false; });
    fuzz::require(!chained.inbox && chained.exec == words);
    return 0;
}
