#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace quendle::SpawnEnvironment {

// The environment of a detached child as the C strings a spawn call takes,
// each "NAME=value" in UTF-8. Owns the strings and frees them when it goes,
// whether the spawn succeeded or not.
class Entries {
public:
    Entries() = default;
    Entries(Entries &&) = default;
    Entries &operator=(Entries &&) = default;

    int size() const { return int(m_strings.size()); }
    const char *at(int index) const { return m_strings[std::size_t(index)].get(); }
    // The strings followed by the terminating null pointer.
    char *const *envp() const { return m_pointers.data(); }

private:
    friend std::optional<Entries> entries(const QHash<QString, QString> &, QString *);

    std::vector<std::unique_ptr<char[]>> m_strings;
    std::vector<char *> m_pointers{nullptr};
};

// Why NAME=value would be an ambiguous entry, or nothing when it is sound: an
// empty name, "=" or NUL in the name, NUL in the value.
std::optional<QString> problem(const QString &name, const QString &value);
// The entry "NAME=value" in UTF-8.
QByteArray entry(const QString &name, const QString &value);

// One entry per variable, in the dictionary's order. A name that is empty or
// holds "=" or NUL, or a value holding NUL, would make an ambiguous entry: the
// whole environment is refused with a message in `error`.
std::optional<Entries> entries(const QHash<QString, QString> &environment, QString *error = nullptr);

} // namespace quendle::SpawnEnvironment
