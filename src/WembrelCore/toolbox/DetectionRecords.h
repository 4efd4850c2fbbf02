#pragma once

#include "WembrelCore/toolbox/ToolOutput.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace quendle {

namespace DetectionSummary {

// What a copied token says about itself.
struct JWT {
    std::optional<QString> alg;
    std::optional<QString> sub;
    std::optional<QString> email;
    std::optional<QDateTime> iat;
    std::optional<QDateTime> exp;
    friend bool operator==(const JWT &, const JWT &) = default;
};

// A copied link, and its form without trackers when that differs.
struct Link {
    QString host;
    std::optional<QString> cleanLink;
    friend bool operator==(const Link &, const Link &) = default;
};

} // namespace DetectionSummary

// The texts of the detection card.
struct DetectionCardText {
    QString headline;
    std::optional<QString> context;
    std::optional<QString> detail;
    bool detailMono = false;
    std::optional<QString> swatchHex;
    std::optional<ResultChip> chip;
    std::optional<QString> secondary;
    friend bool operator==(const DetectionCardText &, const DetectionCardText &) = default;
};

namespace JSONTool {

// Whether a text is valid JSON, and where it breaks.
struct Validation {
    bool valid = false;
    std::optional<int> line;
    std::optional<int> column;
    std::optional<QString> message;
    friend bool operator==(const Validation &, const Validation &) = default;
};

} // namespace JSONTool

// What went wrong in a JSON text, and where.
struct JSONDiagnosis {
    QString title;
    QString detail;
    int line = 0;
    int column = 0;
    std::optional<TextRange> location;
    friend bool operator==(const JSONDiagnosis &, const JSONDiagnosis &) = default;
};

namespace UUIDInspector {

struct Info {
    QString canonical;
    int version = 0;
    std::optional<QDateTime> date;
    friend bool operator==(const Info &, const Info &) = default;
};

} // namespace UUIDInspector

namespace JWTTool {

struct Decoded {
    QString header;
    QString payload;
    std::optional<QDateTime> exp;
    std::optional<QDateTime> iat;
    std::optional<QDateTime> nbf;
    bool expired = false;
    friend bool operator==(const Decoded &, const Decoded &) = default;
};

} // namespace JWTTool

} // namespace quendle
