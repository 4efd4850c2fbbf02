#pragma once

#include "WembrelCore/toolbox/ResultChip.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// A stretch of the input, in UTF-16 units.
struct TextRange {
    qint64 location = 0;
    qint64 length = 0;
    friend bool operator==(const TextRange &, const TextRange &) = default;
};

namespace JSONTool {
enum class IndentStyle { two, four, tab };
} // namespace JSONTool

// The switches of one toolbox run.
struct ToolOptions {
    JSONTool::IndentStyle indent = JSONTool::IndentStyle::two;
    bool minify = false;
    bool urlSafe = false;
    bool decode = true;
    QString regex;
    bool caseInsensitive = false;
    bool sort = true;
    bool dedupe = true;
    bool removeEmpty = false;
    bool reverse = false;
    qint64 paragraphs = 2;
    bool toYAML = true;
    qint64 generation = 0;
    friend bool operator==(const ToolOptions &, const ToolOptions &) = default;
};

// One labelled result value.
struct ResultRow {
    QString id;
    QString label;
    QString value;
    bool mono = false;
    std::optional<ResultChip> chip;
    QString copy;
    friend bool operator==(const ResultRow &, const ResultRow &) = default;
};

// Why a run failed, and where in the input.
struct ToolProblem {
    QString title;
    std::optional<QString> detail;
    std::optional<TextRange> location;
    friend bool operator==(const ToolProblem &, const ToolProblem &) = default;
};

// The decoded token of the JWT tool.
struct JWTOutput {
    QStringList parts;
    QString header;
    QList<ResultRow> claims;
    std::optional<ResultChip> expiry;
    friend bool operator==(const JWTOutput &, const JWTOutput &) = default;
};

// A decoded image of the Base64 tool; the thumbnail is kept encoded so the core stays free of Gui.
struct ImagePreview {
    std::optional<QByteArray> thumbnail;
    QString type;
    qint64 width = 0;
    qint64 height = 0;
    friend bool operator==(const ImagePreview &, const ImagePreview &) = default;
};

// The colour of the colour tool.
struct ColorSwatch {
    QString hex;
    friend bool operator==(const ColorSwatch &, const ColorSwatch &) = default;
};

namespace RegexTool {

struct Match {
    TextRange range;
    QString text;
    QStringList groups;
    friend bool operator==(const Match &, const Match &) = default;
};

} // namespace RegexTool

// The complete result of one toolbox run.
struct ToolOutput {
    QString copyText;
    std::optional<ToolProblem> problem;
    std::optional<ResultChip> status;
    QList<ResultRow> rows;
    std::optional<QString> code;
    bool json = false;
    std::optional<JWTOutput> jwt;
    std::optional<ColorSwatch> swatch;
    std::optional<ImagePreview> image;
    QList<RegexTool::Match> matches;
    friend bool operator==(const ToolOutput &, const ToolOutput &) = default;
};

} // namespace quendle
