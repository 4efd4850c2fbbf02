#pragma once

#include "WembrelCore/design/Brand.h"
#include "WembrelCore/ears/EarContent.h"
#include "WembrelCore/events/AlertRecord.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace quendle {

// One module event: what happened and how it may be shown. The buttons a
// module adds live beside it in the app (they run code).
struct EventRequest {
    QString kind;
    QString moduleID;
    EarContent left;
    EarContent right;
    int priority = 0;
    std::optional<QString> tint;
    // What the module asks for, in seconds; the user's per-kind choice wins.
    std::optional<double> duration;
    std::optional<QString> title;
    std::optional<QString> body;
    // The history's text when it differs from the body.
    std::optional<QString> historyText;
    // The content must not leave the machine or show on the card.
    bool privateContent = false;
    std::optional<QString> agent;
    std::optional<QString> project;
    std::optional<QUrl> url;
    std::optional<Brand> brand;
    std::optional<QString> symbol;
    std::optional<AlertRecord::Action> action;
    std::optional<QString> key;
    // The policy drops the event before anything else.
    bool isPrivate = false;
    bool isPlainCopy = false;
    bool ignoresCopyMode = false;
    std::optional<QString> detail;
    std::optional<QString> why;
};

} // namespace quendle
