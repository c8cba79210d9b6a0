#include "security/Crypto.h"
#include "security/CryptoEvent.h"
#include "security/CryptoService.h"
#include "security/KeyType.h"

#include "platform/ListenerScope.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct Heard
{
    QString type;
    QString level;
};

void listenToAll(ListenerScope& scope, EventDispatcher& dispatcher, std::vector<Heard>& heard)
{
    for (const auto& type : {CryptoEvent::DERIVE_KEY_COMPLETE, CryptoEvent::DERIVE_KEY_FAILED,
                             CryptoEvent::GENERATE_RSA_COMPLETE, CryptoEvent::GENERATE_RSA_FAILED}) {
        scope.listen(dispatcher, type, [&heard](const Event& event) {
            heard.push_back({event.type(), static_cast<const CryptoEvent&>(event).level()});
        });
    }
}

}

TEST(Crypto, GetInstanceAnswersTheOneInstance)
{
    EXPECT_EQ(&Crypto::getInstance(), &Crypto::getInstance());
}

TEST(CryptoService, CheckValidityLooksOnlyAtTheKind)
{
    CryptoService service;
    struct Case { QString key; QString kind; bool valid; };
    const Case cases[] = {
        {QStringLiteral("anything"), KeyType::RSA_PUBLIC, true},
        {QString(), KeyType::RSA_PRIVATE, true},
        {QStringLiteral("-----BEGIN PRIVATE KEY-----"), KeyType::RSA_PRIVATE, true},
        {QStringLiteral("AAECAwQFBgcICQoLDA0ODw=="), KeyType::AES, false},
        {QStringLiteral("x"), QStringLiteral("other"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(service.checkValidity(c.key, c.kind), c.valid) << c.kind.toStdString();
}

TEST(CryptoService, PassesOnTheFacadesEventsAndIgnoresOtherNotices)
{
    CryptoService service;
    ListenerScope scope;
    std::vector<Heard> heard;
    listenToAll(scope, service, heard);

    auto& facade = Crypto::getInstance();
    facade.onStatus(QStringLiteral("progress"), QStringLiteral("50"));
    facade.onStatus(QStringLiteral("DeriveKeyComplete"), QString());
    EXPECT_TRUE(heard.empty());

    facade.onStatus(CryptoEvent::GENERATE_RSA_FAILED, QStringLiteral("no entropy"));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, CryptoEvent::GENERATE_RSA_FAILED);
    EXPECT_EQ(heard[0].level, QStringLiteral("no entropy"));
}

TEST(CryptoService, DerivesThroughTheModuleAndAnswersByEvent)
{
    CryptoService service;
    ListenerScope scope;
    std::vector<Heard> heard;
    QEventLoop loop;
    scope.listen(service, CryptoEvent::DERIVE_KEY_COMPLETE, [&](const Event& event) {
        heard.push_back({event.type(), {}});
        loop.quit();
    });
    service.deriveKeys(QStringLiteral("Geheim!1"), QStringLiteral("max_5fa_"));
    EXPECT_TRUE(heard.empty());
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(service.getDerivedKey(), QStringLiteral("U1qFassg0z8ZCnbFQiTOm8SQIAKxFgolA4TxWl+9Mx4="));
    const auto sealed = service.encrypt(service.getDerivedKey(), QStringLiteral("progress"), KeyType::AES);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(service.decrypt(service.getDerivedKey(), *sealed, KeyType::AES), QStringLiteral("progress"));

    service.clearKeys();
    EXPECT_TRUE(service.getDerivedKey().isEmpty());
}
