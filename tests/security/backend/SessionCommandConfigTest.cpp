/*
 * Builds the command map from the security registration alone and checks that the session events
 * have a command bound to them, without dispatching any.
 */
#include "platform/CommandMap.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "security/BackendErrorEvent.h"
#include "security/SecurityRegistration.h"
#include "shell/CommandConfig.h"
#include "shell/SecurityEvent.h"

#include <gtest/gtest.h>

TEST(SessionCommandConfigTest, EverySessionRequestStartsASequence)
{
    EventBus bus;
    Injector injector;
    CommandMap map(bus, injector);

    CommandConfig::configure(map, {securityRegistration()});

    // Two entries are outcomes and not requests: a failed password change and an unknown user
    // start follow-up sequences, so they need a binding as well.
    for (const QString& type : {SecurityEvent::PERSIST_USER_REQUEST, SecurityEvent::CHECK_MAINTENANCE_REQUEST,
                                SecurityEvent::LOGIN_REQUEST, SecurityEvent::CHANGE_PASSWORD_REQUEST,
                                SecurityEvent::CHANGE_PASSWORD_FAIL_RESPONSE, SecurityEvent::LOGOUT_REQUEST,
                                BackendErrorEvent::UNKNOWN_USER})
        EXPECT_TRUE(map.hasEventCommand(type)) << type.toStdString();
    EXPECT_FALSE(CommandConfig::isMultiDevice) << "the multi-device twins are off in this configuration";
}
