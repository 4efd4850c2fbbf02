#include <QCoreApplication>
#include <gtest/gtest.h>

// Core tests run with an application object so that event loops, timers and
// queued calls behave as in the app.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
