#include <QCoreApplication>
#include <gtest/gtest.h>

// Tests of the plain libraries run under a core application so that Qt's
// event loop, timers and JSON types are available without a display.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
