#include "platform/ErrorReporter.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Installs a handler for one test and restores the previous one.
class HandlerScope
{
public:
    explicit HandlerScope(ErrorReporter::Handler handler) : _previous(ErrorReporter::setHandler(std::move(handler))) {}
    ~HandlerScope() { ErrorReporter::setHandler(std::move(_previous)); }

private:
    ErrorReporter::Handler _previous;
};

TEST(ErrorReporter, GuardReportsTheTextOfWhatWasThrown)
{
    QStringList reported;
    const HandlerScope scope([&](const QString& text) { reported << text; });
    EXPECT_FALSE(ErrorReporter::guard([] { throw std::runtime_error("error object"); }));
    EXPECT_FALSE(ErrorReporter::guard([] { throw QString("plain text"); }));
    EXPECT_TRUE(ErrorReporter::guard([] {}));
    EXPECT_EQ(reported, QStringList({"error object", "plain text"}));
}

TEST(ErrorReporter, AFailingHandlerDoesNotEscapeTheGuard)
{
    int calls = 0;
    const HandlerScope scope([&](const QString&) {
        ++calls;
        throw std::runtime_error("the alert cannot be drawn");
    });
    EXPECT_NO_THROW(EXPECT_FALSE(ErrorReporter::guard([] { throw std::runtime_error("first"); })));
    EXPECT_EQ(calls, 1);
}

} // namespace
