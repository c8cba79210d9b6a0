#include "content/VideoSurface.h"

#include <gtest/gtest.h>

namespace {

// The picture's rectangle: full height and centred, cut at the sides where
// it is wider than the stage, except on a desktop system, where it is shrunk
// into the box with bars above and below.
TEST(VideoSurfaceFit, FillsTheHeightAndOnTheDesktopShrinksIntoTheBox)
{
    const struct
    {
        QSize video;
        QSize stage;
        bool desktop;
        QRect expected;
        const char* what;
    } cases[] = {
        {{1920, 1080}, {1180, 820}, true, {0, 78, 1180, 664}, "16:9 in the tablet's window on a desktop: whole"},
        {{1920, 1080}, {1180, 820}, false, {-139, 0, 1457, 820}, "16:9 on a tablet stage: cut at both sides"},
        {{1920, 1080}, {1024, 768}, true, {0, 96, 1024, 576}, "16:9 in a 4:3 desktop window"},
        {{1180, 820}, {1180, 820}, false, {0, 0, 1180, 820}, "the stage's own shape fills it"},
        {{1180, 820}, {1180, 820}, true, {0, 0, 1180, 820}, "the same on a desktop"},
        {{1920, 1080}, {2532, 1170}, false, {226, 0, 2080, 1170}, "16:9 on a wider phone: even bars"},
        {{1920, 1080}, {2533, 1170}, true, {226, 0, 2080, 1170}, "odd difference: the right bar a pixel wider"},
        {{0, 0}, {1180, 820}, true, {590, 410, 0, 0}, "no size yet: empty, at the centre"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VideoSurface::fit(c.video, c.stage, c.stage, c.desktop), c.expected) << c.what;
}

} // namespace
