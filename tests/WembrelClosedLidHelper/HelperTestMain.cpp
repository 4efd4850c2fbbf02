#include "ClosedLidKit/ClosedLidHelperConnection.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

// With "--probe SOCKET" the test executable is a bare client: the end-to-end
// test runs it under another uid. It prints "status" or "none".
int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--probe") == 0) {
        quendle::ClosedLidHelperConnection connection(QString::fromLocal8Bit(argv[2]));
        std::puts(connection.status() ? "status" : "none");
        return 0;
    }
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
