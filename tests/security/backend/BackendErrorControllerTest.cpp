#include "SessionTestContext.h"

#include "security/AbstractBackendService.h"
#include "security/BackendErrorEvent.h"
#include "shell/CredentialsModel.h"

#include <gtest/gtest.h>

TEST(BackendErrorControllerTest, OnlyTheRecordCallsNotFoundAndPendingGetEventsOfTheirOwn)
{
    const QString base = QStringLiteral("https://api.example.test");
    struct Case { const char* what; QString url; unsigned code; QStringList expected; };
    const Case cases[] = {
        {"record 404", base + "/v1/user/data", 404, {BackendErrorEvent::UNKNOWN_USER}},
        {"record 418", base + "/v1/user/data", 418, {BackendErrorEvent::PENDING_ENCRYPTION}},
        {"record 401", base + "/v1/user/data", 401, {}},
        {"record 500", base + "/v1/user/data", 500, {}},
        {"refresh 404", base + "/oauth/token", 404, {}},
        {"other host 404", "https://elsewhere.test/v1/user/data", 404, {}},
    };
    for (const auto& c : cases) {
        SessionTestContext ctx(base);
        ctx.commands.reset(); // only the controller answers here
        QStringList seen;
        for (const QString& type : {BackendErrorEvent::UNKNOWN_USER, BackendErrorEvent::PENDING_ENCRYPTION})
            ctx.bus.addEventListener(type, [&](const Event& e) {
                seen << e.type();
                EXPECT_FALSE(e.as<BackendErrorEvent>()->response().has_value());
            });

        ctx.bus.dispatchEvent(BackendErrorEvent(BackendErrorEvent::BACKEND_ERROR, BackendResponseModel(c.url, "{}", c.code)));

        EXPECT_EQ(seen, c.expected) << c.what;
    }
}

TEST(BackendErrorControllerTest, DemoBackendsRecordUrlIsItsBarePath)
{
    SessionTestContext ctx;
    ctx.commands.reset();
    ctx.credentials().setLoginName("nwdemo");
    int unknown = 0;
    ctx.bus.addEventListener(BackendErrorEvent::UNKNOWN_USER, [&](const Event&) { ++unknown; });

    ctx.bus.dispatchEvent(BackendErrorEvent(BackendErrorEvent::BACKEND_ERROR,
                                            BackendResponseModel("/v1/user/data", "", 404)));

    EXPECT_EQ(unknown, 1);
}
