/*
 * Checks that a sprite laid out in dp converts to pixels through the shared density factor, and
 * that resource lookups from a sprite reach the one context at the time of the call.
 */
#include "ContextHarness.h"
#include "shell/ApplicationError.h"
#include "shell/components/DpSprite.h"

namespace {
// Opens the protected lookups for the test.
class Probe : public DpSprite
{
public:
    using ResourceSprite::getColor;
    using ResourceSprite::getResource;
};
} // namespace

TEST(DpSprite, IsLaidOutInDp)
{
    for (double factor : {0.5, 1.0, 1.5}) {
        // The factor is shared by the whole process, so the earlier instance is put back at the
        // end of each round. The checks between are EXPECTs, which do not leave the loop before
        // that.
        const auto previous = DimensionsUtil::replaceInstance(DimensionsUtil(326 * factor, true));
        DpSprite sprite;
        sprite.graphics().beginFill(0xff0000);
        sprite.graphics().drawRect(0, 0, 100, 40);
        EXPECT_DOUBLE_EQ(sprite.scaleX(), factor);
        EXPECT_DOUBLE_EQ(sprite.width(), 100 * factor);
        EXPECT_DOUBLE_EQ(sprite.dpWidth(), 100);
        EXPECT_DOUBLE_EQ(sprite.dpHeight(), 40);

        sprite.setDpWidth(50);
        // Half of the 100 dp drawn halves the horizontal scale: at factor 1.5 it becomes 0.75, and
        // the vertical one stays 1.5.
        EXPECT_DOUBLE_EQ(sprite.scaleX(), factor / 2);
        EXPECT_DOUBLE_EQ(sprite.scaleY(), factor);
        sprite.resetDimensions();
        EXPECT_DOUBLE_EQ(sprite.scaleX(), factor);
        DimensionsUtil::replaceInstance(previous);
    }
}

TEST(ResourceSprite, LooksUpThroughTheOneContextOnceItHasLoaded)
{
    ContextHarness harness(fixtureBrand(QStringLiteral("base")));
    Probe early; // built before the context has loaded
    try {
        early.getColor(QStringLiteral("@colors/white"));
        FAIL();
    } catch (const ApplicationError& error) {
        EXPECT_EQ(error.code(), ApplicationError::ERROR_CONTEXT_NOT_INITIALIZED);
    }
    harness.load();
    // The same sprite succeeds now, so it keeps no answer from its construction.
    EXPECT_EQ(early.getColor(QStringLiteral("@colors/white")), 0xFFFFFFu);
    EXPECT_EQ(early.getResource(QStringLiteral("@strings/title")), QVariant(QStringLiteral("Titel")));
    // A colour has a single value, so index 1 is an error.
    EXPECT_THROW(early.getResource(QStringLiteral("@colors/white"), 1), ApplicationError);
}
