#pragma once

#include <cstdint>
#include <exception>

namespace quendle {

// Why a line process or managed process could not be started.
class ManagedProcessError : public std::exception
{
public:
    enum class Kind {
        spawnFailed,       // a pipe could not be made, or spawning failed; errorNumber says why
        invalidExecutable, // the path is not absolute, or the file is not executable
    };

    static ManagedProcessError spawnFailed(std::int32_t errorNumber) { return {Kind::spawnFailed, errorNumber}; }
    static ManagedProcessError invalidExecutable() { return {Kind::invalidExecutable, 0}; }

    Kind kind() const { return m_kind; }
    std::int32_t errorNumber() const { return m_errorNumber; }
    const char *what() const noexcept override
    {
        return m_kind == Kind::spawnFailed ? "spawn failed" : "invalid executable";
    }

    friend bool operator==(const ManagedProcessError &a, const ManagedProcessError &b)
    {
        return a.m_kind == b.m_kind && a.m_errorNumber == b.m_errorNumber;
    }

private:
    ManagedProcessError(Kind kind, std::int32_t errorNumber)
        : m_kind(kind)
        , m_errorNumber(errorNumber)
    {
    }

    Kind m_kind;
    std::int32_t m_errorNumber;
};

} // namespace quendle
