/*
 * Checks how numbered placeholders are filled, including too few, too many and repeated ones.
 */
#include "shell/StringUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(StringUtil, FillsNumberedPlaceholdersInOrder)
{
    EXPECT_EQ(StringUtil::format("%1s of %2s", 3, 7), "3 of 7");
    // A placeholder without an argument stays in the text as it is.
    EXPECT_EQ(StringUtil::format("%1s of %2s", 3), "3 of %2s");
    EXPECT_EQ(StringUtil::format("%1s and %1s", "x"), "x and x");
    EXPECT_EQ(StringUtil::format("%1s", 1, 2), "1");
    EXPECT_EQ(StringUtil::format("Unknown resourceId prefix.: %1s", QString("loginTitle")),
              "Unknown resourceId prefix.: loginTitle");
}

TEST(StringUtil, LaterArgumentsSeeTextPutInByEarlierOnes)
{
    // The first argument turns "%1s" into "%2s", which the second then replaces with "b".
    EXPECT_EQ(StringUtil::format("%1s", "%2s", "b"), "b");
}

} // namespace
