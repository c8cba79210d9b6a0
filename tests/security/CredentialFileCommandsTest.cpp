#include "CredentialTestContext.h"

#include "security/CredentialSeal.h"
#include "security/BackendErrorEvent.h"
#include "security/BackupAppDataCommand.h"
#include "security/DeleteAppDataCommand.h"
#include "security/DeleteBackupAppDataCommand.h"
#include "security/DownloadCredentialFilesCommand.h"
#include "security/LoadCredentialFilesCommand.h"
#include "security/LoadProgressDataCommand.h"
#include "security/LocateCredentialFilesCommand.h"
#include "security/LocateCredentialFilesMultiDeviceCommand.h"
#include "security/RestoreAppDataCommand.h"
#include "security/SaveCredentialFilesCommand.h"
#include "security/SaveProgressDataCommand.h"
#include "security/SyncUserDataCommand.h"

#include "platform/ListenerScope.h"

#include <QFileInfo>

namespace {

const QStringList SIX_PARTS = {"progress", "userdata", "private", "public", "refreshToken", "timestamp"};

}

class CredentialFileCommandsTest : public CredentialTestContext
{
protected:
    void fillCredentials()
    {
        credentials().setDerivedKey(QStringLiteral("AAECAwQFBgcICQoLDA0ODwABAgMEBQYHCAkKCwwNDg8="));
        credentials().setPublicKey("-----BEGIN PUBLIC KEY-----\nMIIB\n-----END PUBLIC KEY-----\n");
        credentials().setPrivateKey("sealed-private");
        credentials().setRefreshToken("sealed-token");
        credentials().setTimeStamp("sealed-time");
    }
    void writeUserFiles(const QString& prefix, const QStringList& parts)
    {
        for (const auto& part : parts)
            writeFile(pathOf(prefix + part), (part + " of " + prefix).toUtf8());
    }
};

TEST_F(CredentialFileCommandsTest, SavedCredentialsLoadBackUnchanged)
{
    fillCredentials();
    const QString publicKey = credentials().publicKey();
    ASSERT_TRUE(run<SaveCredentialFilesCommand>());
    for (const char* part : {"public", "private", "refreshToken", "timestamp"})
        EXPECT_TRUE(QFileInfo::exists(userFile(part))) << part;
    EXPECT_EQ(readFile(userFile("timestamp")), QByteArray("sealed-time"));

    credentials().setPublicKey({});
    credentials().setPrivateKey({});
    credentials().setRefreshToken({});
    credentials().setTimeStamp({});
    ASSERT_TRUE(run<LoadCredentialFilesCommand>());
    const CredentialSeal seal(crypto(), credentials().derivedKey(), prefix());
    const auto authenticated = seal.openPublicKey(credentials().publicKey());
    EXPECT_EQ(authenticated.check, CredentialSeal::PublicKeyCheck::Valid);
    EXPECT_EQ(authenticated.pem, publicKey);
    EXPECT_EQ(credentials().privateKey(), "sealed-private");
    EXPECT_EQ(credentials().refreshToken(), "sealed-token");
    EXPECT_EQ(credentials().timeStamp(), "sealed-time");
}

TEST_F(CredentialFileCommandsTest, SavingWithAnEmptyFieldWritesNothing)
{
    using Setter = void (CredentialsModel::*)(const QString&);
    for (const Setter clear : {&CredentialsModel::setPublicKey, &CredentialsModel::setPrivateKey,
                               &CredentialsModel::setRefreshToken, &CredentialsModel::setTimeStamp}) {
        fillCredentials();
        (credentials().*clear)(QString());
        EXPECT_FALSE(run<SaveCredentialFilesCommand>());
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
}

TEST_F(CredentialFileCommandsTest, SavingFailsWhenAFileCannotBeWritten)
{
    fillCredentials();
    QDir(dir.path()).mkdir(prefix() + "private"); // a folder where the file must go
    EXPECT_FALSE(run<SaveCredentialFilesCommand>());
}

TEST_F(CredentialFileCommandsTest, LoadingNeedsTheThreeRegistrationFiles)
{
    writeUserFiles(prefix(), {"public", "private"});
    credentials().setPublicKey("before");
    EXPECT_FALSE(run<LoadCredentialFilesCommand>());
    EXPECT_EQ(credentials().publicKey(), "before");

    writeUserFiles(prefix(), {"refreshToken"});
    credentials().setTimeStamp("kept");
    EXPECT_TRUE(run<LoadCredentialFilesCommand>());
    EXPECT_EQ(credentials().refreshToken(), "refreshToken of " + prefix());
    EXPECT_EQ(credentials().timeStamp(), "kept") << "no timestamp file leaves the field alone";
}

TEST_F(CredentialFileCommandsTest, LocateFindsAUserWithAllThreeRegistrationFiles)
{
    struct Case { const char* what; std::vector<std::pair<QString, QStringList>> users; bool initialized; };
    const QStringList all = {"public", "private", "refreshToken"};
    const Case cases[] = {
        {"empty storage", {}, false},
        {"one complete user", {{"ab_", all}}, true},
        {"two users, one complete", {{"ab_", {"public", "private"}}, {"cd_", all}}, true},
        {"only public and private", {{"ab_", {"public", "private", "timestamp", "progress"}}}, false},
        {"files spread over two users", {{"ab_", {"public"}}, {"cd_", {"private", "refreshToken"}}}, false},
        {"names that do not parse", {{"ab.old_", all}}, false},
    };
    for (const auto& c : cases) {
        QDir(dir.path()).removeRecursively();
        for (const auto& [userPrefix, parts] : c.users)
            writeUserFiles(userPrefix, parts);
        credentials().setInitialized(!c.initialized);
        EXPECT_TRUE(run<LocateCredentialFilesCommand>());
        EXPECT_EQ(credentials().initialized(), c.initialized) << c.what;
    }
}

TEST_F(CredentialFileCommandsTest, LocateIgnoresTheBackupFolderAndStrayNames)
{
    for (const char* part : {"public", "private", "refreshToken"}) {
        writeFile(pathOf(QString("backup/ab_") + part), "k");
        writeFile(pathOf(QString("ab_") + part + ".old"), "k");
    }
    QDir(dir.path()).mkdir("cd_refreshToken");
    writeUserFiles("cd_", {"public", "private"});
    EXPECT_TRUE(run<LocateCredentialFilesCommand>());
    EXPECT_FALSE(credentials().initialized());
}

TEST_F(CredentialFileCommandsTest, BackupAndRestoreGiveByteIdenticalFiles)
{
    // Bytes that a text round trip could alter: a BOM, CR LF, invalid UTF-8, NUL.
    const QByteArray awkward = QByteArray("\xef\xbb\xbfline\r\nnext\xff\xfe", 15) + QByteArray(1, '\0') + "end";
    QHash<QString, QByteArray> originals;
    for (const auto& part : SIX_PARTS) {
        originals[part] = awkward + part.toUtf8();
        writeFile(userFile(part), originals[part]);
    }
    writeUserFiles("other_", {"public"});

    ASSERT_TRUE(run<BackupAppDataCommand>());
    for (const auto& part : SIX_PARTS)
        EXPECT_EQ(readFile(pathOf("backup/" + prefix() + part)), originals[part]) << part.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pathOf("backup/other_public"))) << "only the current user's files";

    ASSERT_TRUE(run<DeleteAppDataCommand>());
    for (const auto& part : SIX_PARTS)
        EXPECT_FALSE(QFileInfo::exists(userFile(part)));

    ASSERT_TRUE(run<RestoreAppDataCommand>());
    for (const auto& part : SIX_PARTS)
        EXPECT_EQ(readFile(userFile(part)), originals[part]) << part.toStdString();
    EXPECT_EQ(readFile(pathOf("other_public")), QByteArray("public of other_"));

    ASSERT_TRUE(run<DeleteBackupAppDataCommand>());
    EXPECT_FALSE(QFileInfo::exists(pathOf("backup")));
    EXPECT_FALSE(run<DeleteBackupAppDataCommand>()) << "no backup folder left to delete";
}

TEST_F(CredentialFileCommandsTest, BackupSkipsMissingFiles)
{
    writeUserFiles(prefix(), {"public", "private", "refreshToken"});
    ASSERT_TRUE(run<BackupAppDataCommand>());
    EXPECT_EQ(QDir(pathOf("backup")).entryList(QDir::Files).size(), 3);
}

TEST_F(CredentialFileCommandsTest, RestoreCopiesOnlyTheCurrentUsersFilesOfTheBackup)
{
    writeFile(pathOf("backup/" + prefix() + "public"), "restored");
    writeFile(pathOf("backup/ab_public"), "another user's old key");
    writeFile(pathOf("backup/maintenance.json"), "{}");
    QDir(pathOf("backup")).mkdir("cd_private");
    writeFile(pathOf(prefix() + "public"), "current");
    writeFile(pathOf("ab_public"), "another user's current key");

    ASSERT_TRUE(run<RestoreAppDataCommand>());
    EXPECT_EQ(readFile(pathOf(prefix() + "public")), QByteArray("restored"));
    EXPECT_EQ(readFile(pathOf("ab_public")), QByteArray("another user's current key"));
    EXPECT_FALSE(QFileInfo::exists(pathOf("maintenance.json")));
    EXPECT_FALSE(QFileInfo::exists(pathOf("cd_private")));
}

TEST_F(CredentialFileCommandsTest, RestoreWithoutBackupRestoresNothing)
{
    EXPECT_TRUE(run<RestoreAppDataCommand>());
    EXPECT_TRUE(QDir(pathOf("backup")).isEmpty());
}

TEST_F(CredentialFileCommandsTest, DeleteSucceedsWhenNoneOfTheSixRemains)
{
    writeUserFiles(prefix(), {"public", "progress"});
    writeFile(userFile("pdf.pdf"), "report");
    writeUserFiles("other_", {"public"});
    EXPECT_TRUE(run<DeleteAppDataCommand>());
    EXPECT_FALSE(QFileInfo::exists(userFile("public")));
    EXPECT_TRUE(QFileInfo::exists(userFile("pdf.pdf")));
    EXPECT_TRUE(QFileInfo::exists(pathOf("other_public")));
}

TEST_F(CredentialFileCommandsTest, ProgressIsSavedAndLoaded)
{
    userData().setEncryptedProgressData("sealed progress");
    ASSERT_TRUE(run<SaveProgressDataCommand>());
    userData().setEncryptedProgressData({});
    ASSERT_TRUE(run<LoadProgressDataCommand>());
    EXPECT_EQ(userData().encryptedProgressData(), "sealed progress");
}

TEST_F(CredentialFileCommandsTest, LoadingAMissingProgressLeavesTheFieldAndSucceeds)
{
    userData().setEncryptedProgressData("earlier");
    EXPECT_TRUE(run<LoadProgressDataCommand>());
    EXPECT_EQ(userData().encryptedProgressData(), "earlier");
}

TEST_F(CredentialFileCommandsTest, SavingProgressFailsRatherThanLoseIt)
{
    writeFile(userFile("progress"), "saved before");

    userData().setEncryptedProgressData({});
    EXPECT_FALSE(run<SaveProgressDataCommand>()) << "nothing to save";
    EXPECT_EQ(readFile(userFile("progress")), QByteArray("saved before"));

    QFile::remove(userFile("progress"));
    QDir(dir.path()).mkdir(prefix() + "progress");
    userData().setEncryptedProgressData("new progress");
    EXPECT_FALSE(run<SaveProgressDataCommand>()) << "the file cannot be written";
}

TEST_F(CredentialFileCommandsTest, SyncOnlineStoresTheRecordAsReceived)
{
    const QString record = QString::fromUtf8("{\"encryptedKey\":\"k\",\n \"encryptedData\":\"d\u00e9\"}");
    backend().userDataAnswer = ScriptedBackend::ok(record);
    ASSERT_TRUE(run<SyncUserDataCommand>());
    EXPECT_EQ(userData().encryptedData(), record);
    EXPECT_EQ(readFile(userFile("userdata")), record.toUtf8());
}

TEST_F(CredentialFileCommandsTest, SyncOnlineFailureIsABackendErrorAndKeepsTheStoredFile)
{
    writeFile(userFile("userdata"), "stored record");
    backend().userDataAnswer = BackendResponseModel("https://backend/v1/user/data", "gone", 404);
    std::vector<BackendResponseModel> errors;
    ListenerScope scope;
    scope.listen(bus, BackendErrorEvent::BACKEND_ERROR, [&](const Event& event) {
        errors.push_back(*static_cast<const BackendErrorEvent&>(event).response());
    });

    EXPECT_FALSE(run<SyncUserDataCommand>());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, 404u);
    EXPECT_EQ(errors[0].url, "https://backend/v1/user/data");
    EXPECT_EQ(readFile(userFile("userdata")), QByteArray("stored record"));
    EXPECT_TRUE(userData().encryptedData().isEmpty());
}

TEST_F(CredentialFileCommandsTest, SyncOfflineUsesTheStoredFileOnly)
{
    setOnline(false);
    EXPECT_FALSE(run<SyncUserDataCommand>()) << "no stored file";

    writeFile(userFile("userdata"), "stored record");
    EXPECT_TRUE(run<SyncUserDataCommand>());
    EXPECT_EQ(userData().encryptedData(), "stored record");
    EXPECT_EQ(backend().calls, 0);
}

TEST_F(CredentialFileCommandsTest, MultiDeviceLocateCountsTheUserAsRegistered)
{
    EXPECT_TRUE(run<LocateCredentialFilesMultiDeviceCommand>());
    EXPECT_TRUE(credentials().initialized());
}

TEST_F(CredentialFileCommandsTest, MultiDeviceDownloadCopiesTheNonEmptyFields)
{
    backend().encryptedDataAnswer = ScriptedBackend::ok(
        R"({"publicKey":"pub","encryptedPrivateKey":"priv","encryptedRefreshTokenKey":"",
            "oneTimePassword":"otp","publicKeyTimestamp":"ts"})");
    credentials().setRefreshToken("kept");
    ASSERT_TRUE(run<DownloadCredentialFilesCommand>());
    EXPECT_EQ(backend().requestedUser, "Max Mustermann");
    EXPECT_EQ(credentials().publicKey(), "pub");
    EXPECT_EQ(credentials().privateKey(), "priv");
    EXPECT_EQ(credentials().refreshToken(), "kept");
    EXPECT_EQ(credentials().apiKey(), "otp");
    EXPECT_EQ(credentials().timeStamp(), "ts");

    backend().encryptedDataAnswer = ScriptedBackend::ok("not json");
    EXPECT_FALSE(run<DownloadCredentialFilesCommand>());
    backend().encryptedDataAnswer = ScriptedBackend::failed(500);
    EXPECT_FALSE(run<DownloadCredentialFilesCommand>());
}
