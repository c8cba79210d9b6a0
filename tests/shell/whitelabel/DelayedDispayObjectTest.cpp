/*
 * Checks a display object that takes its full box at construction and fills it only once posted
 * work has been delivered, and the filter that decides which vector documents may be decoded at
 * all. Each decoding test therefore has two phases, before and after deliverPostedWork(). Pictures
 * that are refused or unreadable stay in the first phase for good, and the box size must be the
 * same in both.
 */
#include "ContextHarness.h"
#include "shell/components/DelayedDispayObject.h"
#include "shell/whitelabel/SvgSafety.h"
#include "shell/whitelabel/VectorDrawable.h"

namespace {
const QByteArray GREEN_SQUARE = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)svg"
                                R"svg(<rect width="10" height="10" fill="#00ff00"/></svg>)svg";
} // namespace

TEST(DelayedDispayObject, HasItsBoxSizeBeforeAndAfterDecoding)
{
    // The box has another aspect ratio than the 10 x 10 picture, so the drawing is stretched by 4
    // across and by 3 down. A fit that kept the ratio would give a width of 30 and fail the size
    // check after decoding.
    DelayedDispayObject holder(40, 30, GREEN_SQUARE);
    EXPECT_FALSE(holder.isDecoded());
    EXPECT_EQ(QSizeF(holder.width(), holder.height()), QSizeF(40, 30));
    EXPECT_EQ(qAlpha(holder.renderToImage().pixel(20, 15)), 0); // the placeholder is invisible
    deliverPostedWork();
    ASSERT_TRUE(holder.isDecoded());
    EXPECT_EQ(QSizeF(holder.width(), holder.height()), QSizeF(40, 30)); // stretched to the box
    EXPECT_EQ(holder.renderToImage().pixel(20, 15), qRgb(0, 255, 0));
}

// A brand vector picture makes each holder at the document's size times the
// density scale, the holder itself at scale one.
TEST(DelayedDispayObject, BrandVectorPictureMakesHoldersAtItsScaledSize)
{
    const VectorDrawable picture(GREEN_SQUARE, 1.5);
    // The second round shows that the picture can still make a working holder after the first one
    // has been destroyed at the end of its round.
    for (int made = 0; made < 2; ++made) {
        const auto holder = picture.create();
        EXPECT_EQ(QSizeF(holder->boxWidth(), holder->boxHeight()), QSizeF(15, 15)) << made;
        // The density is already in the box: 10 x 1.5 = 15. A holder scaled by 1.5 as well would
        // appear 22.5 wide.
        EXPECT_EQ(holder->scaleX(), 1.0) << made;
        deliverPostedWork();
        EXPECT_TRUE(holder->isDecoded()) << made;
        EXPECT_EQ(holder->width(), 15) << made;
    }
}

TEST(DelayedDispayObject, UndecodableBytesKeepThePlaceholder)
{
    DelayedDispayObject holder(12, 8, QByteArray("not a picture"));
    deliverPostedWork();
    EXPECT_FALSE(holder.isDecoded());
    EXPECT_EQ(QSizeF(holder.width(), holder.height()), QSizeF(12, 8));
}

// Vector pictures are data: anything that could run or reach out keeps the
// picture from being decoded at all.
TEST(SvgSafety, AdmitsPlainDrawingsOnly)
{
    // References inside the document, such as url(#g) and href="#g", are admitted. Scripts, event
    // attributes, foreign content, outside or javascript: targets, stylesheet instructions and
    // document types are refused, and so are a root other than svg and a document left unclosed.
    const std::vector<std::pair<QByteArray, bool>> cases = {
        {GREEN_SQUARE, true},
        {R"svg(<svg xmlns="http://www.w3.org/2000/svg"><defs><linearGradient id="g"/></defs>)svg"
         R"svg(<rect fill="url(#g)" width="1" height="1"/><use href="#g"/></svg>)svg",
         true},
        {R"svg(<svg xmlns="http://www.w3.org/2000/svg"><script>alert(1)</script></svg>)svg", false},
        {R"svg(<svg xmlns="http://www.w3.org/2000/svg" onload="alert(1)"/>)svg", false},
        {R"svg(<svg xmlns="http://www.w3.org/2000/svg"><foreignObject/></svg>)svg", false},
        {R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">)svg"
         R"svg(<image xlink:href="file:///etc/passwd"/></svg>)svg",
         false},
        {R"svg(<svg xmlns="http://www.w3.org/2000/svg"><a href="javascript:alert(1)"/></svg>)svg", false},
        {R"svg(<svg xmlns="http://www.w3.org/2000/svg"><rect fill="url(http://x/y#g)"/></svg>)svg", false},
        {R"svg(<svg xmlns="http://www.w3.org/2000/svg"><style>rect{fill:url(http://x)}</style></svg>)svg", false},
        {R"svg(<?xml-stylesheet href="http://x/s.css"?><svg xmlns="http://www.w3.org/2000/svg"/>)svg", false},
        {"<!DOCTYPE svg [<!ENTITY a \"aaaa\">]><svg xmlns=\"http://www.w3.org/2000/svg\">&a;</svg>", false},
        {R"svg(<html><svg/></html>)svg", false},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\">", false},
    };
    for (const auto& [svg, admitted] : cases)
        EXPECT_EQ(SvgSafety::isDataOnly(svg), admitted) << svg.toStdString();
}

TEST(DelayedDispayObject, ScriptedPictureIsNeverDecoded)
{
    // The rectangle alone would be a drawable picture, so the script is what keeps this one from
    // being decoded.
    DelayedDispayObject holder(
        10, 10,
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/>)svg"
        R"svg(<script>x()</script></svg>)svg");
    // Without this delivery the next check would prove nothing, since a holder is undecoded until
    // then anyway.
    deliverPostedWork();
    EXPECT_FALSE(holder.isDecoded());
}
