#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>
#include <variant>

namespace quendle {

// What ends a manual keep-awake session.
struct KeepAwakeMode {
    // Awake until this many seconds have passed since the start.
    struct Duration {
        double seconds = 0;
        friend bool operator==(const Duration &, const Duration &) = default;
    };
    // Awake until the user stops it.
    struct Indefinite {
        friend bool operator==(const Indefinite &, const Indefinite &) = default;
    };
    // Awake while that process is alive; name is what the ear shows.
    struct WhileProcess {
        qint32 pid = 0;
        QString name;
        friend bool operator==(const WhileProcess &, const WhileProcess &) = default;
    };
    // Awake while at least one development server runs.
    struct WhileDevServers {
        friend bool operator==(const WhileDevServers &, const WhileDevServers &) = default;
    };

    std::variant<Duration, Indefinite, WhileProcess, WhileDevServers> value;

    static KeepAwakeMode duration(double seconds) { return {Duration{seconds}}; }
    static KeepAwakeMode indefinite() { return {Indefinite{}}; }
    static KeepAwakeMode whileProcess(qint32 pid, const QString &name) { return {WhileProcess{pid, name}}; }
    static KeepAwakeMode whileDevServers() { return {WhileDevServers{}}; }

    // An object with exactly one key, the case name, holding the case's values.
    QJsonObject toJson() const;
    static std::optional<KeepAwakeMode> fromJson(const QJsonObject &object);

    friend bool operator==(const KeepAwakeMode &, const KeepAwakeMode &) = default;
};

} // namespace quendle
