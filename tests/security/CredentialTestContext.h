#pragma once

#include "platform/AsyncCommand.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "security/AbstractBackendService.h"
#include "security/CredentialStorage.h"
#include "security/CryptoService.h"
#include "security/OnlineStatus.h"
#include "services/QuorbService.h"
#include "shell/CredentialsModel.h"
#include "shell/UserDataModel.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

class SwitchableOnlineStatus : public OnlineStatus
{
public:
    bool isOnline() const override { return online; }
    bool online = true;
};

// Answers like the demo backend: at once, with the answer a test set up.
// An operation whose answer was not set fails the test.
class ScriptedBackend : public AbstractBackendService
{
public:
    struct SentKeys
    {
        QString publicKey, encPrivateKey, encRefreshToken, oneTimePassword, timestamp;
    };

    void sendPublicKey(const QString& publicKey, const QString& encPrivateKey, const QString& encRefreshToken,
                       const QString& oneTimePassword, const QString& timestamp, ResponseCallback callback) override
    {
        sent = SentKeys{publicKey, encPrivateKey, encRefreshToken, oneTimePassword, timestamp};
        answer(sendKeyAnswer, callback);
    }
    void getEncryptedData(const QString& username, ResponseCallback callback) override
    {
        requestedUser = username;
        answer(encryptedDataAnswer, callback);
    }
    void loadUserData(ResponseCallback callback) override { answer(userDataAnswer, callback); }
    void getTimeStamp(ResponseCallback callback) override { answer(timeStampAnswer, callback); }

    static BackendResponseModel ok(const QString& body) { return {QStringLiteral("/test"), body, 200}; }
    static BackendResponseModel failed(unsigned code) { return {QStringLiteral("/test"), QString(), code}; }

    std::optional<BackendResponseModel> sendKeyAnswer, encryptedDataAnswer, userDataAnswer, timeStampAnswer;
    std::optional<SentKeys> sent;
    QString requestedUser;
    int calls = 0;

private:
    void answer(const std::optional<BackendResponseModel>& prepared, const ResponseCallback& callback)
    {
        ++calls;
        if (!prepared) {
            ADD_FAILURE() << "unexpected backend call";
            callback(failed(500));
            return;
        }
        callback(*prepared);
    }
};

// The context a credential command runs in: the two session models, the
// crypto service, a scripted backend and online switch, and a storage
// directory of its own.
class CredentialTestContext : public ::testing::Test
{
protected:
    CredentialTestContext()
    {
        injector.mapSingleton<CredentialsModel>();
        injector.mapSingleton<UserDataModel>();
        injector.mapSingleton<CryptoService>();
        injector.mapSingleton<QuorbService>();
        injector.mapValue<CredentialStorage>(std::make_shared<CredentialStorage>(dir.path()));
        injector.mapValue<AbstractBackendService>(backendInstance);
        injector.mapValue<OnlineStatus>(onlineInstance);
        credentials().setLoginName(QStringLiteral("Max Mustermann"));
    }

    CredentialsModel& credentials() { return injector.get<CredentialsModel>(); }
    UserDataModel& userData() { return injector.get<UserDataModel>(); }
    CryptoService& crypto() { return injector.get<CryptoService>(); }
    CredentialStorage& storage() { return injector.get<CredentialStorage>(); }
    ScriptedBackend& backend() { return *backendInstance; }
    void setOnline(bool online) { onlineInstance->online = online; }

    QString prefix() { return credentials().loginNamePrefix(); }
    QString pathOf(const QString& name) const { return dir.path() + u'/' + name; }
    QString userFile(const QString& part) { return pathOf(prefix() + part); }

    void writeFile(const QString& path, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    std::optional<QByteArray> readFile(const QString& path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

    // Runs the command to its completion (the crypto module answers through
    // the event loop) and returns its success flag.
    template <class C> bool run()
    {
        C command;
        command.configure(injector, bus, nullptr);
        std::optional<bool> result;
        QEventLoop loop;
        command.addCompletionListener([&](bool success) {
            result = success;
            loop.quit();
        });
        command.execute();
        if (!result) {
            // The watchdog only ends a hung command; a passing one never waits for it.
            QTimer::singleShot(120000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        EXPECT_TRUE(result.has_value()) << "command never completed";
        return result.value_or(false);
    }

    QTemporaryDir dir;
    Injector injector;
    EventBus bus;

private:
    std::shared_ptr<ScriptedBackend> backendInstance = std::make_shared<ScriptedBackend>();
    std::shared_ptr<SwitchableOnlineStatus> onlineInstance = std::make_shared<SwitchableOnlineStatus>();
};
