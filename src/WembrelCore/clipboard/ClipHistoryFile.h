#pragma once

#include "WembrelCore/clipboard/ClipItem.h"

#include <QString>

#include <optional>

namespace quendle {

// The clipboard folder on disk: "history.json" with the side folders "images"
// and "blobs". Every side file is reached through `sideFilePath`, which refuses
// any name we did not write ourselves. Callable from any one thread at a time.
namespace ClipHistoryFile {

inline constexpr auto fileName = "history.json";
inline constexpr auto imagesFolder = "images";
inline constexpr auto blobsFolder = "blobs";
// Larger than any history we write (1,000 clips of at most 64 KiB of text each,
// plus pinned ones); a bigger file is set aside rather than read whole.
inline constexpr qint64 maxFileBytes = 512LL * 1024 * 1024;

// Creates the folder and its two side folders, 0700.
bool ensureFolders(const QString &dir);

struct Loaded {
    ClipHistory history;
    bool corrupt = false;
    // False when a damaged file could not be set aside: do not save over it.
    bool writable = true;
};
// A missing file is an empty history; one that cannot be read back is moved
// aside (its side files stay) and the history starts empty.
Loaded load(const QString &dir, qint64 limit);

bool save(const QString &dir, const ClipHistory &history);

// The side file's path, or none when the name is not one of ours.
std::optional<QString> sideFilePath(const QString &dir, const char *folder, const QString &name);

// Removes the side files no clip names; only names of our own pattern are
// touched, and nothing while a set-aside history still lies in the folder.
// Gives how many files went.
int sweep(const QString &dir, const ClipHistory &history);

} // namespace ClipHistoryFile

} // namespace quendle
