#pragma once

// The status-line mode without Qt: the limits record made from the agent's
// status JSON, filed per Claude account in the app's status folder, and the
// compact line. Writes what the app's own status-line code writes, byte for
// byte; where that needs Unicode tables (long non-ASCII labels, non-ASCII
// account names or e-mail addresses) it says so and the caller hands the run
// over to the full tool.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendle::LeanStatus {

inline constexpr std::size_t maxStdin = 1048576;
inline constexpr std::size_t maxStatus = 4096;
inline constexpr std::size_t maxConfig = 8388608;
inline constexpr std::size_t maxFiles = 8;

// Milliseconds since 1970.
using Millis = std::int64_t;

// Set when a step cannot give the app's exact result without Unicode tables.
struct Outcome {
    bool needsFull = false;
};

// The compact record for the agent's status JSON; none when it is not a JSON object or too large.
std::optional<std::string> normalize(std::string_view input, Millis now);
std::string carryOver(const std::string &record, const std::optional<std::string> &previous, Millis now);
bool isUnchanged(const std::string &record, const std::optional<std::string> &previous, Millis now);
// "5h 42% · 7d 10% · ctx 12%" for a stored record; none when it is no valid record.
std::optional<std::string> compactLine(std::string_view record);

struct Identity {
    std::string key;
    std::optional<std::string> label;
    friend bool operator==(const Identity &, const Identity &) = default;
};
struct Target {
    std::optional<std::string> key;
    std::optional<std::string> label;
    std::optional<std::string> adopted;
    friend bool operator==(const Target &, const Target &) = default;
};

std::string sha256(std::string_view bytes);
// The first ten hex digits of the SHA-256 of `text`.
std::string shortHash(std::string_view text);
std::optional<Identity> identity(const std::optional<std::string> &config, Outcome &outcome);
// The account key in a status file name ("claude.<key>.json").
std::optional<std::string> key(std::string_view fileName, Outcome &outcome);
std::string fileName(std::string_view key);
// Where the new record goes, given the login's identity and the stored records by key.
Target resolve(const std::string &record, const std::optional<Identity> &login,
    const std::map<std::string, std::string> &accounts, Millis now, Outcome &outcome);
std::string stamp(const std::string &record, const std::optional<std::string> &label, Outcome &outcome);
std::optional<std::string> storedLabel(std::string_view record, Outcome &outcome);

// Where things are, from the environment the tool was started with.
struct Places {
    std::string home;
    std::optional<std::string> dataHome; // XDG_DATA_HOME as given
    std::optional<std::string> claudeConfigDir;
};
std::optional<std::string> statusFile(const Places &places, Outcome &outcome);
std::string configPath(const Places &places);

// Stores the record for `input` and gives the line to print (empty for none);
// none when the run must be handed over before anything was written.
std::optional<std::string> run(std::string_view input, const Places &places, Millis now);

} // namespace quendle::LeanStatus
