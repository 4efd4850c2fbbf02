#include "Wembrel/keepawake/HelperInstallPrep.h"

#include "ClosedLidKit/HelperTrust.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

#ifndef QUENDLE_CLOSEDLID_HELPER_SHA256
#define QUENDLE_CLOSEDLID_HELPER_SHA256 ""
#endif
#ifndef QUENDLE_CLOSEDLID_SERVICE_SHA256
#define QUENDLE_CLOSEDLID_SERVICE_SHA256 ""
#endif
#ifndef QUENDLE_CLOSEDLID_SOCKET_SHA256
#define QUENDLE_CLOSEDLID_SOCKET_SHA256 ""
#endif
#ifndef QUENDLE_CLOSEDLID_SHIPPED_BINARY
#define QUENDLE_CLOSEDLID_SHIPPED_BINARY ""
#endif
#ifndef QUENDLE_CLOSEDLID_SHIPPED_UNITS
#define QUENDLE_CLOSEDLID_SHIPPED_UNITS ""
#endif

namespace quendle {

QString HelperInstallPrep::message(Result result)
{
    switch (result) {
    case Result::ready:
        return {};
    case Result::unsignedBuild:
        return u"This build isn't signed for the helper — install a release build."_s;
    case Result::helperMissing:
        return u"The helper is missing from the app — reinstall Quendle."_s;
    case Result::signatureMismatch:
        return u"The helper's signature doesn't match Quendle — reinstall Quendle."_s;
    case Result::settingsChanged:
        return u"The helper's settings in the app were changed — reinstall Quendle."_s;
    case Result::binaryMismatch:
        return u"The helper in the app isn't the one this build shipped — reinstall Quendle."_s;
    case Result::versionMismatch:
        return u"The helper in the app isn't the version this build needs — reinstall Quendle."_s;
    }
    return {};
}

HelperInstallPrep HelperInstallPrep::check(const Files &files, const Expected &expected)
{
    HelperInstallPrep prep;
    prep.files = files;
    // Without a recorded digest the build trusts no helper file.
    if (!HelperTrust::isDigest(expected.binarySHA256.toLatin1()) || !HelperTrust::isDigest(expected.serviceSHA256.toLatin1())
        || !HelperTrust::isDigest(expected.socketSHA256.toLatin1())) {
        prep.result = Result::unsignedBuild;
        return prep;
    }
    const auto binary = HelperTrust::sha256OfFile(files.binary, false);
    const auto service = HelperTrust::sha256OfFile(files.serviceUnit, false);
    const auto socket = HelperTrust::sha256OfFile(files.socketUnit, false);
    if (!binary || !service || !socket) {
        prep.result = Result::helperMissing;
        return prep;
    }
    if (QString::fromLatin1(*binary) != expected.binarySHA256) {
        prep.result = Result::binaryMismatch;
        return prep;
    }
    if (QString::fromLatin1(*service) != expected.serviceSHA256 || QString::fromLatin1(*socket) != expected.socketSHA256) {
        prep.result = Result::settingsChanged;
        return prep;
    }
    prep.result = Result::ready;
    prep.binarySHA256 = QString::fromLatin1(*binary);
    prep.serviceSHA256 = QString::fromLatin1(*service);
    prep.socketSHA256 = QString::fromLatin1(*socket);
    return prep;
}

HelperInstallPrep::Files HelperInstallPrep::shippedFiles()
{
    // Set by the build; an installed app finds them beside its executable.
    QString binary = QStringLiteral(QUENDLE_CLOSEDLID_SHIPPED_BINARY);
    QString units = QStringLiteral(QUENDLE_CLOSEDLID_SHIPPED_UNITS);
    const QString appDir = QCoreApplication::applicationDirPath();
    if (binary.isEmpty() || !QFileInfo::exists(binary))
        binary = appDir + u"/com.quendle.closedlid-helper"_s;
    if (units.isEmpty() || !QDir(units).exists())
        units = appDir;
    return {binary, units + u"/com.quendle.closedlid-helper.service"_s, units + u"/com.quendle.closedlid-helper.socket"_s};
}

HelperInstallPrep::Expected HelperInstallPrep::expected()
{
    return {QStringLiteral(QUENDLE_CLOSEDLID_HELPER_SHA256), QStringLiteral(QUENDLE_CLOSEDLID_SERVICE_SHA256),
            QStringLiteral(QUENDLE_CLOSEDLID_SOCKET_SHA256)};
}

} // namespace quendle
