#include "platform/GuardedApplication.h"
#include <gtest/gtest.h>

// Tests of views and widgets need a QApplication; the test runner sets
// QT_QPA_PLATFORM=offscreen so no display is required.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    GuardedApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorb-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
