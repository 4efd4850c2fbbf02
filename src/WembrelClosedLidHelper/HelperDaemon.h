#pragma once

#include "WembrelClosedLidHelper/HoldController.h"
#include "WembrelClosedLidHelper/PeerCheck.h"

#include <QString>

#include <functional>

class QCoreApplication;

namespace quendle {

class LidHoldPlatform;

// Start-up and run loop shared by the daemon and its test build.
namespace HelperDaemon {

struct Options {
    // A listening socket handed over by systemd, or -1 to create `socketPath`.
    int listenFd = -1;
    QString socketPath;
    PeerCheck::Policy policy;
    HoldController::Options controller;
    std::function<void(const QString &)> log;
    // Runs once the controller exists (the platform's hold probe is set here).
    std::function<void(HoldController &)> ready;
};

// Puts back a left-behind hold, serves until idle or SIGTERM (which ends any
// hold first) and returns the exit status.
int run(QCoreApplication &app, LidHoldPlatform &platform, Options options);

// The listening socket systemd passed (LISTEN_FDS), or -1.
int socketFromSystemd();

} // namespace HelperDaemon

} // namespace quendle
