#include "WembrelCore/agents/UsageIndexer.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <mutex>

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendle {

namespace {

constexpr int kProjectNameLongest = 512;
constexpr int kProjectDeepest = 47;
constexpr int kProjectBudget = 2000;

// Every name resolved in this process, misses included; answers never change.
struct ProjectFolderCache {
    std::mutex lock;
    QHash<QString, std::optional<QString>> answers;
};

ProjectFolderCache &projectFolderCache()
{
    static ProjectFolderCache cache;
    return cache;
}

QString projectFolderHome()
{
    if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_dir && entry->pw_dir[0])
        return QFile::decodeName(entry->pw_dir);
    return QDir::homePath();
}

QStringList projectFolderEntries(const QString &folder)
{
    QStringList names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        names.append(QFile::decodeName(name));
    }
    ::closedir(dir);
    return names;
}

bool projectFolderIsDir(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The "/"-separated parts of the text after the last "/projects/", or none without one.
std::optional<QString> projectFolderPart(const QString &path)
{
    const QStringList pieces = path.split(QStringLiteral("/projects/"));
    if (pieces.size() < 2)
        return std::nullopt;
    for (const QString &part : pieces.last().split(QLatin1Char('/'))) {
        if (!part.isEmpty())
            return part;
    }
    return QString();
}

} // namespace

QString UsageIndexer::normalizeProjectDir(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        out.append(keep ? QChar(char16_t(c)) : QLatin1Char('-'));
    }
    return out;
}

bool UsageIndexer::isPrivacyProtected(const QString &path, const QString &home)
{
    if (home.isEmpty())
        return false;
    const QString cleaned = QDir::cleanPath(path);
    for (const char *name : {"Desktop", "Documents", "Downloads"}) {
        const QString guarded = QDir::cleanPath(home + QLatin1Char('/') + QLatin1StringView(name));
        if (cleaned == guarded || cleaned.startsWith(guarded + QLatin1Char('/')))
            return true;
    }
    return false;
}

std::optional<QString> UsageIndexer::findProjectPath(const QString &folder, const QString &remaining, int level,
                                                     int &budget, const QString &home)
{
    if (level > kProjectDeepest || budget <= 0)
        return std::nullopt;
    if (isPrivacyProtected(folder, home))
        return std::nullopt;
    for (const QString &name : projectFolderEntries(folder)) {
        --budget;
        const QString encoded = normalizeProjectDir(name);
        if (encoded.isEmpty() || !remaining.startsWith(encoded))
            continue;
        const QString candidate = folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
        if (!projectFolderIsDir(candidate))
            continue;
        if (remaining.size() == encoded.size())
            return candidate;
        if (remaining.at(encoded.size()) == QLatin1Char('-')) {
            if (auto found = findProjectPath(candidate, remaining.mid(encoded.size() + 1), level + 1, budget, home))
                return found;
        }
    }
    return std::nullopt;
}

std::optional<QString> UsageIndexer::projectPath(const QString &claudeDir)
{
    ProjectFolderCache &cache = projectFolderCache();
    {
        std::lock_guard lock(cache.lock);
        const auto it = cache.answers.constFind(claudeDir);
        if (it != cache.answers.constEnd())
            return *it;
    }
    std::optional<QString> answer;
    if (claudeDir.startsWith(QLatin1Char('-')) && claudeDir.size() <= kProjectNameLongest) {
        int budget = kProjectBudget;
        answer = findProjectPath(QStringLiteral("/"), claudeDir.mid(1), 0, budget, projectFolderHome());
    }
    std::lock_guard lock(cache.lock);
    cache.answers.insert(claudeDir, answer);
    return answer;
}

QStringList UsageIndexer::knownProjectPaths()
{
    ProjectFolderCache &cache = projectFolderCache();
    QStringList out;
    {
        std::lock_guard lock(cache.lock);
        for (const auto &answer : std::as_const(cache.answers)) {
            if (answer)
                out.append(*answer);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<QString> UsageIndexer::projectName(const QString &path, AgentKind agent)
{
    if (agent != AgentKind::claudeCode)
        return std::nullopt;
    QString folderName;
    if (const auto part = projectFolderPart(path)) {
        folderName = *part;
    } else {
        const QString parent = path.left(std::max<qsizetype>(path.lastIndexOf(QLatin1Char('/')), 0));
        folderName = parent.mid(parent.lastIndexOf(QLatin1Char('/')) + 1);
    }
    if (const auto resolved = projectPath(folderName)) {
        const QString trimmed = resolved->endsWith(QLatin1Char('/')) && resolved->size() > 1 ? resolved->chopped(1) : *resolved;
        return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
    }
    const QStringList parts = folderName.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;
    return parts.last();
}

std::optional<QString> UsageIndexer::projectFolder(const QString &path)
{
    const auto part = projectFolderPart(path);
    if (!part || part->isEmpty())
        return std::nullopt;
    return projectPath(*part);
}

} // namespace quendle
