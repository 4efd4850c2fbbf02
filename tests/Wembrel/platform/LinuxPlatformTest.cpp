#include "Wembrel/platform/linux/LinuxPlatform.h"

#include "Wembrel/window/NotchWindowSystem.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace quendle;

TEST(LinuxPlatform, PicksTheWindowSystemForTheRunningQtPlatform)
{
    if (QGuiApplication::platformName() == QStringLiteral("xcb"))
        GTEST_SKIP() << "the X11 window system is checked against a real server elsewhere";
    const auto platform = LinuxPlatform::build();
    // Off X11 the notch windows are shaped by plain Qt, and nothing is blended.
    EXPECT_NE(dynamic_cast<QtNotchWindowSystem *>(&platform->windowSystem()), nullptr);
    EXPECT_FALSE(platform->windowSystem().compositing());
    // Linux has no reminders store and no update framework.
    EXPECT_EQ(platform->reminders(), nullptr);
    EXPECT_FALSE(platform->updateFramework());
}
