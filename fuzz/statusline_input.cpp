// Claude Code's status-line input, the status records and the login file, through
// the status-line tool's own reader (the one the agent runs) and the app's readers:
// both must take the same inputs and make the same records, byte for byte.
#include "FuzzSupport.h"

#include "LeanJson.h"
#include "LeanStatus.h"
#include "WembrelCore/agents/ClaudeAccounts.h"
#include "WembrelCore/agents/ClaudeStatusline.h"
#include "WembrelCore/foundation/JsonFields.h"

#include <cmath>
#include <cstring>

namespace {

using namespace quendle;

std::optional<QByteArray> statuslineFuzzBytes(const std::optional<std::string> &text)
{
    if (!text)
        return std::nullopt;
    return QByteArray(text->data(), qsizetype(text->size()));
}

std::optional<std::string> statuslineFuzzText(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    return text->toStdString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const std::string text(reinterpret_cast<const char *>(data), size);
    const LeanStatus::Millis nowMs = 1772445600123;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(nowMs, Qt::UTC);

    // One verdict on what is a JSON object.
    fuzz::require(LeanJson::parseObject(text, {}).has_value() == jsonObjectOf(input).has_value());

    const auto record = ClaudeStatusline::normalize(input, now);
    const auto lean = LeanStatus::normalize(text, nowMs);
    fuzz::require(statuslineFuzzBytes(lean) == record);
    if (record) {
        // What the tool writes must read back, and stay within what readers accept.
        const auto reading = ClaudeStatusline::parse(*record);
        fuzz::require(reading.has_value() || record->size() > ClaudeStatusline::maxStatus);
        const QByteArray carried = ClaudeStatusline::carryOver(*record, input, now);
        fuzz::require(LeanStatus::carryOver(*lean, text, nowMs) == carried.toStdString());
        fuzz::require(LeanStatus::isUnchanged(carried.toStdString(), text, nowMs)
            == ClaudeStatusline::isUnchanged(carried, input, now));
        const auto carriedReading = ClaudeStatusline::parse(carried);
        fuzz::require(LeanStatus::compactLine(carried.toStdString())
            == (carriedReading ? std::optional(ClaudeStatusline::compactLine(*carriedReading).toStdString())
                               : std::nullopt));

        LeanStatus::Outcome outcome;
        const auto login = ClaudeAccounts::identity(input);
        const auto leanLogin = LeanStatus::identity(text, outcome);
        const auto target = ClaudeAccounts::resolve(*record, login, { { QStringLiteral("x1"), input } }, now);
        std::optional<LeanStatus::Identity> leanIdentity;
        if (leanLogin)
            leanIdentity = *leanLogin;
        const auto leanTarget = LeanStatus::resolve(*lean, leanIdentity, { { "x1", text } }, nowMs, outcome);
        const std::string stamped = LeanStatus::stamp(*lean, leanTarget.label, outcome);
        if (!outcome.needsFull) {
            fuzz::require(leanLogin.has_value() == login.has_value());
            if (login) {
                fuzz::require(leanLogin->key == login->key.toStdString());
                fuzz::require(leanLogin->label == statuslineFuzzText(login->label));
            }
            fuzz::require(leanTarget.key == statuslineFuzzText(target.key));
            fuzz::require(leanTarget.label == statuslineFuzzText(target.label));
            fuzz::require(leanTarget.adopted == statuslineFuzzText(target.adopted));
            fuzz::require(stamped == ClaudeAccounts::stamp(*record, target.label).toStdString());
        }
    }
    if (const auto reading = ClaudeStatusline::parse(input))
        fuzz::require(LeanStatus::compactLine(text) == ClaudeStatusline::compactLine(*reading).toStdString());
    else
        fuzz::require(!LeanStatus::compactLine(text));
    LeanStatus::Outcome outcome;
    const auto label = LeanStatus::storedLabel(text, outcome);
    if (!outcome.needsFull)
        fuzz::require(label == statuslineFuzzText(ClaudeAccounts::storedLabel(input)));

    // Numbers the way the app prints them.
    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        if (std::isfinite(value))
            fuzz::require(LeanJson::shortestText(value)
                == QString::number(value, 'g', QLocale::FloatingPointShortest).toStdString());
    }

    (void)ClaudeAccounts::usages(
        { { QStringLiteral("claude.json"), input }, { QStringLiteral("claude.a.json"), input } }, now);
    return 0;
}
