#include "WembrelCore/process/SpawnEnvironment.h"

#include <cstring>

namespace quendle::SpawnEnvironment {

std::optional<QString> problem(const QString &name, const QString &value)
{
    if (name.isEmpty())
        return QStringLiteral("an environment variable has an empty name");
    if (name.contains(QLatin1Char('=')))
        return QStringLiteral("the environment variable name \"%1\" contains \"=\"").arg(name);
    if (name.contains(QChar(u'\0')))
        return QStringLiteral("an environment variable name contains a NUL character");
    if (value.contains(QChar(u'\0')))
        return QStringLiteral("the value of the environment variable \"%1\" contains a NUL character").arg(name);
    return std::nullopt;
}

QByteArray entry(const QString &name, const QString &value) { return (name + QLatin1Char('=') + value).toUtf8(); }

std::optional<Entries> entries(const QHash<QString, QString> &environment, QString *error)
{
    Entries out;
    out.m_strings.reserve(std::size_t(environment.size()));
    out.m_pointers.clear();
    out.m_pointers.reserve(std::size_t(environment.size()) + 1);
    for (auto it = environment.cbegin(); it != environment.cend(); ++it) {
        if (auto message = problem(it.key(), it.value())) {
            if (error)
                *error = *message;
            return std::nullopt;
        }
        const QByteArray text = entry(it.key(), it.value());
        auto copy = std::make_unique<char[]>(std::size_t(text.size()) + 1);
        std::memcpy(copy.get(), text.constData(), std::size_t(text.size()) + 1);
        out.m_pointers.push_back(copy.get());
        out.m_strings.push_back(std::move(copy));
    }
    out.m_pointers.push_back(nullptr);
    return out;
}

} // namespace quendle::SpawnEnvironment
