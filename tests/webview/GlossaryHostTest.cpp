/*
 * Checks which addresses move to a local server named by an environment variable and which stay as
 * they are. A scoped object sets the variable for one case, then a GlossaryHost built from the
 * start page resolves the address. The tests compare the returned text and start no server.
 */
#include "webview/GlossaryHost.h"

#include <gtest/gtest.h>

namespace {

const QString START = QStringLiteral("https://cdn.velmora.example/index.html");

// Sets the environment for one case and puts it back.
class LocalServer
{
public:
    // The old value is read in the initialiser, before the body overwrites it. Null unsets the
    // variable, a case apart from passing an empty string.
    explicit LocalServer(const char* url) : _previous(qgetenv(GlossaryHost::ENVIRONMENT))
    {
        if (url)
            qputenv(GlossaryHost::ENVIRONMENT, url);
        else
            qunsetenv(GlossaryHost::ENVIRONMENT);
    }
    ~LocalServer() { qputenv(GlossaryHost::ENVIRONMENT, _previous); }

private:
    QByteArray _previous;
};

TEST(GlossaryHost, AddressesOnTheStartPagesHostMoveToTheNamedServerWithPathAndQuery)
{
    const struct
    {
        const char* local; // the environment; null: unset
        const char* address;
        const char* expected;
    } cases[] = {
        {"http://127.0.0.1:4711/glossary", "https://cdn.velmora.example/index.html",
         "http://127.0.0.1:4711/glossary/index.html"},
        {"http://127.0.0.1:4711/glossary/", "https://cdn.velmora.example/altersrente.html?thema=a%26b",
         "http://127.0.0.1:4711/glossary/altersrente.html?thema=a%26b"},
        {"http://127.0.0.1:4711", "https://cdn.velmora.example/a/b.html", "http://127.0.0.1:4711/a/b.html"},
        // Another host, or the same host on another port or scheme, stays.
        {"http://127.0.0.1:4711/glossary", "https://cms.velmora.example/kontakt", "https://cms.velmora.example/kontakt"},
        {"http://127.0.0.1:4711/glossary", "http://cdn.velmora.example/index.html", "http://cdn.velmora.example/index.html"},
        {"http://127.0.0.1:4711/glossary", "app://wiki", "app://wiki"},
        // No local server, or one that is no web address: nothing moves.
        {nullptr, "https://cdn.velmora.example/index.html", "https://cdn.velmora.example/index.html"},
        {"", "https://cdn.velmora.example/index.html", "https://cdn.velmora.example/index.html"},
        {"file:///tmp/glossary", "https://cdn.velmora.example/index.html", "https://cdn.velmora.example/index.html"},
    };
    for (const auto& c : cases) {
        // Set before the GlossaryHost is built and gone at the end of the round, so no case sees
        // the server of the one before.
        const LocalServer local(c.local);
        // The server's path goes in front of the address's own: /glossary and /altersrente.html
        // give /glossary/altersrente.html, with one slash between them whether or not the server's
        // address ends in one. The query keeps its %26 encoded.
        EXPECT_EQ(GlossaryHost(START).resolve(QString::fromUtf8(c.address)).toStdString(), c.expected)
            << (c.local ? c.local : "(unset)") << " " << c.address;
    }
}

TEST(GlossaryHost, WithoutAStartPageNothingMoves)
{
    const LocalServer local("http://127.0.0.1:4711/glossary");
    // A server is named here, so the address stays because there is no start page whose host it
    // could match.
    EXPECT_EQ(GlossaryHost(QString()).resolve(START), START);
}

} // namespace
