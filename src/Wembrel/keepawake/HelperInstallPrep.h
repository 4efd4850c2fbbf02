#pragma once

#include <QString>

#include <optional>

namespace quendle {

// The check of the closed-lid daemon's files this build ships, before they
// are installed: every file must be the one the build recorded. On `ready` it
// carries the SHA-256 digests the install command checks again as root.
struct HelperInstallPrep {
    enum class Result { ready, unsignedBuild, helperMissing, signatureMismatch, settingsChanged, binaryMismatch, versionMismatch };

    // The shipped files.
    struct Files {
        QString binary;
        QString serviceUnit;
        QString socketUnit;
    };
    // What the build recorded of them (lower-case SHA-256); an empty binary digest: an unpinned build.
    struct Expected {
        QString binarySHA256;
        QString serviceSHA256;
        QString socketSHA256;
    };

    Result result = Result::unsignedBuild;
    Files files;
    QString binarySHA256;
    QString serviceSHA256;
    QString socketSHA256;

    // The user text of a failure; empty for `ready`.
    static QString message(Result result);
    static HelperInstallPrep check(const Files &files, const Expected &expected);
    // The files and digests this build was made with.
    static Files shippedFiles();
    static Expected expected();
    static HelperInstallPrep prepare() { return check(shippedFiles(), expected()); }
};

} // namespace quendle
