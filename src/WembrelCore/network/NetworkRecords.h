#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

namespace quendle {

namespace PingParser {

// What one ping run reports.
struct Result {
    int sent = 0;
    int received = 0;
    std::optional<double> avgMs;
    friend bool operator==(const Result &, const Result &) = default;
};

} // namespace PingParser

// The Wi-Fi link's details, each absent when the system does not say.
struct WiFiDetails {
    std::optional<QString> ssid;
    std::optional<int> rssi;
    std::optional<QString> band;
    std::optional<int> channel;
    std::optional<double> txRateMbps;
    friend bool operator==(const WiFiDetails &, const WiFiDetails &) = default;
};

// One row of the network addresses list.
struct AddressRow {
    QString label;
    QString value;
    std::optional<QString> copy;
    std::optional<QString> help;
    bool isWord = false;
    friend bool operator==(const AddressRow &, const AddressRow &) = default;
};

// Decides when going offline or coming back is worth an ear.
struct ConnectivityEarRule {
    std::optional<bool> online;
    std::optional<QDateTime> offlineAt;
    std::optional<QDateTime> wokeAt;
    bool announced = false;
    bool asleep = false;
    friend bool operator==(const ConnectivityEarRule &, const ConnectivityEarRule &) = default;
};

// The outcome of one speed test.
struct SpeedTestResult {
    double downloadMbps = 0;
    double uploadMbps = 0;
    std::optional<int> rpm;
    friend bool operator==(const SpeedTestResult &, const SpeedTestResult &) = default;
};

// Adds up per-interface byte counters across counter resets and restarts.
struct NetTotalsAccumulator {
    struct Counters {
        quint64 received = 0;
        quint64 sent = 0;
        friend bool operator==(const Counters &, const Counters &) = default;
    };

    QHash<QString, Counters> last;
    QHash<QString, Counters> banked;
    QHash<QString, Counters> lastLife;
    friend bool operator==(const NetTotalsAccumulator &, const NetTotalsAccumulator &) = default;
};

} // namespace quendle
