/*
 * Checks the pure text functions that judge an address: which outside address it carries, whether
 * it is a message of the page script, and what its origin is. They need no engine or window, so
 * the tests are tables of input and expected text. An empty result stands for "none" both for the
 * outside address and for the origin.
 */
#include "webview/WebViewLocation.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

// For "?a=1&b=2&c=3" the cut runs from the first "?" to the last "&" and leaves "a=1&b=2". In
// "p.html&a?b" the last "&" comes before the "?", so there is nothing between them and the result
// is empty.
TEST(WebViewLocation, TheOutsideAddressIsTheTextBetweenTheFirstQuestionMarkAndTheLastAmpersand)
{
    const struct
    {
        const char* location;
        const char* expected;
    } cases[] = {
        // A percent-escaped outside address followed by "&".
        {"http://127.0.0.1/p.html?https%3A%2F%2Fwww.example.org%2Finfo%3Fa%3D1&", "https://www.example.org/info?a=1"},
        {"http://host/p.html?https://www.example.org/&", "https://www.example.org/"},
        // An ordinary link with two parameters hands over the text between.
        {"http://host/p.html?a=1&b=2", "a=1"},
        {"http://host/p.html?a=1&b=2&c=3", "a=1&b=2"},
        // A query without "&" after the "?", and nothing between the two.
        {"http://host/p.html?a=1", ""},
        {"http://host/p.html?&", ""},
        {"http://host/p.html&a?b", ""},
        {"http://host/p.html", ""},
        // "%u" escapes and escaped UTF-8.
        {"x?https://example.org/%u00FCber&", "https://example.org/\u00fcber"},
        {"x?https://example.org/%C3%BCber&", "https://example.org/\u00fcber"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebViewLocation::outsideAddress(QString::fromUtf8(c.location)), QString::fromUtf8(c.expected))
            << c.location;
    }
}

// "%zz" has no hex digits, "%4" has one digit before the next "%", and "%u12" has two of the four
// it needs, so these stay; "%41" is whole and becomes "A".
TEST(WebViewLocation, DecodeLeavesBrokenEscapesAsTheyAre)
{
    EXPECT_EQ(WebViewLocation::decode(QStringLiteral("a%zz%4%u12%41")), QStringLiteral("a%zz%4%u12A"));
}

// The last case contains the message text but begins with another scheme, so the mark counts at
// the start of the address and not somewhere inside it.
TEST(WebViewLocation, MessagesOfThePageScriptAreRecognisedEscapedOrNot)
{
    EXPECT_TRUE(WebViewLocation::isMessage(QStringLiteral("tuoba:[SWVData]eyJtZXRob2QiOiJ4In0=")));
    EXPECT_TRUE(WebViewLocation::isMessage(QStringLiteral("tuoba:%5BSWVData%5DeyJ9")));
    EXPECT_TRUE(WebViewLocation::isMessage(QStringLiteral("about:[SWVData]eyJ9")));
    EXPECT_FALSE(WebViewLocation::isMessage(QStringLiteral("https://example.org/SWVData")));
    EXPECT_FALSE(WebViewLocation::isMessage(QStringLiteral("data:text/html,<script>'tuoba:[SWVData]'</script>")));
}

// The host is lower-cased and the port is written out, 443 for https and 80 for http when none is
// given. That makes different spellings of one origin equal as plain text.
TEST(WebViewLocation, OnlyWebAddressesWithAHostHaveAnOrigin)
{
    const struct
    {
        const char* address;
        const char* origin;
    } cases[] = {
        {"https://CDN.Example.org/a.html?x=1#top", "https://cdn.example.org:443"},
        {"https://cdn.example.org:443/", "https://cdn.example.org:443"},
        {"http://127.0.0.1:8080/glossary/", "http://127.0.0.1:8080"},
        {"http://127.0.0.1/", "http://127.0.0.1:80"},
        {"HTTP://host/", "http://host:80"},
        {"file:///etc/passwd", ""},
        {"data:text/html,x", ""},
        {"javascript:alert(1)", ""},
        {"about:blank", ""},
        {"ftp://host/file", ""},
        {"/relative/path.html", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebViewLocation::origin(QUrl(QString::fromUtf8(c.address))), QString::fromUtf8(c.origin)) << c.address;
}

} // namespace
