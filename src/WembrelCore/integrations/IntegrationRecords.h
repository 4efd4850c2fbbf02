#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// A shell command that finished, as the shell hook reports it.
struct CommandFinished {
    QString name;
    int seconds = 0;
    int exitCode = 0;
    std::optional<QString> term;
    std::optional<QString> app;
    friend bool operator==(const CommandFinished &, const CommandFinished &) = default;
};

// An application of the integrations catalogue.
struct CatalogApp {
    QString bundleID;
    QString name;
    std::optional<QString> termProgram;
    friend bool operator==(const CatalogApp &, const CatalogApp &) = default;
};

// What an installer changed, so that it can be undone.
struct InstallRecord {
    bool createdFile = false;
    QStringList created;
    QHash<QString, QByteArray> replacedRaw;
    friend bool operator==(const InstallRecord &, const InstallRecord &) = default;
};

namespace CodexNotifyHelper {

// What one Codex notification asks of the tool: the inbox file's bytes to
// write, and the user's own notify command (program first) to run after.
struct Plan {
    std::optional<QByteArray> inbox;
    std::optional<QStringList> exec;
    friend bool operator==(const Plan &, const Plan &) = default;
};

} // namespace CodexNotifyHelper

// A file an installer may write, or why it may not.
struct WritableTarget {
    QString path;
    std::optional<QString> blocked;
    friend bool operator==(const WritableTarget &, const WritableTarget &) = default;
};

// What the Claude Code settings hold of ours, and who holds the slots we need.
struct ClaudeState {
    bool hooksInstalled = false;
    bool statuslineInstalled = false;
    std::optional<QString> hooksLockedBy;
    std::optional<QString> statuslineLockedBy;
    friend bool operator==(const ClaudeState &, const ClaudeState &) = default;
};

// What the Codex configuration says about notifications.
struct CodexState {
    std::optional<QStringList> notify;
    friend bool operator==(const CodexState &, const CodexState &) = default;
};

// The user's shell and the start-up file the shell hook goes into.
struct ShellSetup {
    std::optional<QString> kind;
    std::optional<QString> rcPath;
    friend bool operator==(const ShellSetup &, const ShellSetup &) = default;
};

namespace InboundEar {

// An ear another program asked for.
struct Request {
    QString id;
    QString text;
    std::optional<double> progress;
    std::optional<QString> tintHex;
    std::optional<QString> openPath;
    friend bool operator==(const Request &, const Request &) = default;
};

} // namespace InboundEar

// Until when each inbound ear stays up.
struct InboundEarBook {
    QHash<QString, QDateTime> until;
    friend bool operator==(const InboundEarBook &, const InboundEarBook &) = default;
};

namespace LocalModels {

// One model a local model server holds.
struct Model {
    QString name;
    std::optional<qint64> bytes;
    std::optional<QDateTime> expiresAt;
    friend bool operator==(const Model &, const Model &) = default;
};

} // namespace LocalModels

// Waits for an exported file to stop changing before it is handed on.
struct ExportStability {
    QHash<QString, qint64> pending;
    QSet<QString> done;
    friend bool operator==(const ExportStability &, const ExportStability &) = default;
};

} // namespace quendle
