/*
 * Checks that asking for the service where it is unsupported throws an error that names it.
 */
#include "shell/ShareService.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(ShareService, MissingModuleIsNamedByTheWrapper)
{
    ASSERT_FALSE(ShareService::isSupported());
    try {
        ShareService::getInstance();
        FAIL() << "expected the platform error";
    } catch (const std::exception& e) {
        // Compared in full, so any rewording of the message breaks this test.
        EXPECT_STREQ(e.what(), "ShareService native extension is not supported on this platform");
    }
}

} // namespace
