/*
 * Drives registration, login and logout through a SessionTestContext, changes the stored files in
 * between and checks what the next login or boot makes of them. Each request helper empties the
 * event log, sends its request and returns the response it waited for, so later counts belong to
 * that request. Most tests register with some saved progress, log out so that the files are at
 * rest, alter them with put or flipByte and log in again, in some cases offline so that the local
 * files must serve. Damaged progress is tolerated and reported, while a damaged credential ends
 * the login.
 */
#include "SessionTestContext.h"

#include "security/BackendSettings.h"
#include "security/CredentialFileSet.h"
#include "security/CredentialStorage.h"
#include "security/CryptoService.h"
#include "security/KeyType.h"
#include "security/LocateCredentialFilesCommand.h"
#include "security/RecoverCredentialFilesCommand.h"
#include "services/QuorbService.h"
#include "shell/AlarmService.h"
#include "shell/AlarmServiceEvent.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/ApplicationStateController.h"
#include "shell/CredentialsModel.h"
#include "shell/SecurityEvent.h"
#include "shell/UserDataModel.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// What the user's files survive on the demo backend: damage, swapped and
// replaced files, interrupted changes, and a failed login.
namespace {

const QString USER = QStringLiteral("nwdemo");
const QString PREFIX = QStringLiteral("nwdemo_");
const QString PASSWORD = QStringLiteral("Sonnenblume#2024");
const QString NEW_PASSWORD = QStringLiteral("Kastanienbaum!77");
using SessionResponses::CHANGE;
using SessionResponses::LOGIN;
using SessionResponses::PERSIST;

class VaultSessionTest : public ::testing::Test
{
protected:
    QString registerUser(const QString& password = PASSWORD)
    {
        // Without this, a response left over from an earlier request could be taken for the answer
        // to this one.
        ctx.clearEvents();
        ctx.registerUser(USER, BackendSettings().demoInviteCode, password);
        return ctx.awaitResponse(PERSIST);
    }
    QString login(const QString& password = PASSWORD)
    {
        ctx.clearEvents();
        ctx.login(USER, password);
        return ctx.awaitResponse(LOGIN);
    }
    QString changePassword()
    {
        ctx.clearEvents();
        ctx.changePassword(PASSWORD, NEW_PASSWORD);
        return ctx.awaitResponse(CHANGE);
    }
    void logout()
    {
        ctx.clearEvents();
        ctx.logout();
        ctx.awaitResponse({SecurityEvent::LOGOUT_RESPONSE});
    }
    // Registered, with a saved planning of its own.
    QString registeredWithProgress()
    {
        // EXPECT is used because gtest's fatal ASSERT macros need a function returning void, and
        // this one returns the progress. A failure here is recorded, but the calling test carries
        // on.
        EXPECT_EQ(registerUser(), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);
        EXPECT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
        ctx.injector.get<QuorbService>().setAdditionalIncome(321);
        // Read while the session is still open, before logout ends it.
        const QString progress = ctx.injector.get<QuorbService>().progressData();
        logout();
        return progress;
    }
    // What the boot does with the files.
    void boot()
    {
        // Recovery is started before locating. The tests look at the disk directly after boot()
        // returns, so both commands have to finish within execute.
        ctx.commands->execute(std::make_unique<RecoverCredentialFilesCommand>(), nullptr);
        ctx.commands->execute(std::make_unique<LocateCredentialFilesCommand>(), nullptr);
    }
    // A missing file gives an empty array, just as an empty one does; flipByte turns that case
    // into a test failure instead of indexing into nothing.
    QByteArray file(const QString& part) const { return ctx.files().value(PREFIX + part); }
    void put(const QString& part, const QByteArray& bytes) const
    {
        // Takes the name without the user's prefix and replaces the whole content; Truncate
        // matters when the new bytes are fewer than the old ones. A failed ASSERT leaves only this
        // helper, not the test that called it.
        QFile out(ctx.storagePath(PREFIX + part));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }
    void flipByte(const QString& part) const
    {
        QByteArray bytes = file(part);
        ASSERT_FALSE(bytes.isEmpty()) << part.toStdString();
        // Toggles a single bit of the middle byte, so the length stays the same and only the
        // content is wrong: 0x41 becomes 0x45, for example. Flipping the same file twice would
        // restore it.
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x04);
        put(part, bytes);
    }
    static QString text(const char* id) { return WhiteLabelContext::instance().getString(QString::fromLatin1(id)); }
    // True only if the validated flag is down and the keys, password, token and both forms of the
    // progress are gone. A secret newly kept in the session has to be added here, or a leftover
    // would go unnoticed.
    bool sessionIsEmpty()
    {
        const auto& c = ctx.credentials();
        const auto& u = ctx.userData();
        return !c.loginValidated() && c.derivedKey().isEmpty() && c.password().isEmpty() && c.privateKey().isEmpty()
            && c.refreshToken().isEmpty() && u.decryptedData().isEmpty() && u.decryptedProgressData().isEmpty()
            && u.encryptedProgressData().isEmpty();
    }

    // gtest builds a fixture object for each test, so no test sees the context of another.
    SessionTestContext ctx;
};

}

// A progress that opens but holds a family no one can have is as damaged
// as one that does not open: set aside, the user told, the record used.
TEST_F(VaultSessionTest, AProgressWithAFamilyNoOneCanHaveIsSetAsideAsDamaged)
{
    ASSERT_EQ(registerUser(), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);
    ASSERT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    QuorbService& service = ctx.injector.get<QuorbService>();
    service.addChild(4, 1, false);
    // Set directly on the live family, past the service's own methods, so that logout saves a
    // progress which decrypts properly but holds an age below the lowest one ProgressText reads,
    // which is 0.
    service.getFamily(false).vecFamilyMembers.back().age = -50;
    logout();

    QStringList messages;
    ctx.bus.addEventListener(ApplicationMessageEvent::SHOW_ALERT,
                             [&](const Event& e) { messages << e.as<ApplicationMessageEvent>()->message(); });
    ASSERT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    EXPECT_TRUE(ctx.userData().decryptedProgressData().isEmpty());
    EXPECT_EQ(messages, QStringList{text("@strings/progressUnreadableHintText")});
    EXPECT_FALSE(ctx.hasFile(PREFIX + "progress"));
    // The service must not have kept the member of age -50 from the earlier session or taken it
    // from the refused progress.
    for (const FamilyMemberDAO& member : service.getFamily(false).vecFamilyMembers)
        EXPECT_GE(member.age, 0);
}

TEST_F(VaultSessionTest, ADamagedProgressIsSetAsideAndTheLoginGoesOnWithTheRecord)
{
    registeredWithProgress();
    // The bytes are read back after the flip, so the later comparison shows that the file set
    // aside holds exactly the damaged content and was neither repaired nor written anew.
    const QByteArray damaged = [&] {
        flipByte("progress");
        return file("progress");
    }();

    QStringList messages;
    ctx.bus.addEventListener(ApplicationMessageEvent::SHOW_ALERT,
                             [&](const Event& e) { messages << e.as<ApplicationMessageEvent>()->message(); });
    ASSERT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);

    EXPECT_FALSE(ctx.userData().decryptedData().isEmpty()) << "the record is there";
    EXPECT_TRUE(ctx.userData().decryptedProgressData().isEmpty());
    EXPECT_EQ(messages, QStringList{text("@strings/progressUnreadableHintText")});
    EXPECT_FALSE(ctx.hasFile(PREFIX + "progress"));
    QStringList aside;
    const auto files = ctx.files();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // The file set aside has the progress name, this marker and a further suffix, so it is
        // searched for by its beginning; hasFile above asks for the exact name and does not find
        // it.
        if (it.key().startsWith(PREFIX + "progress.unreadable-"))
            aside << it.key();
    }
    ASSERT_EQ(aside.size(), 1) << "kept under a name of its own";
    EXPECT_EQ(files.value(aside.first()), damaged);

    // The damaged file no longer stands under the progress name, so a second login has nothing to
    // report.
    logout();
    messages.clear();
    ASSERT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    EXPECT_TRUE(messages.isEmpty()) << "the user is told once";
}

TEST_F(VaultSessionTest, ADamagedRecordOrKeyFailsWithTheStoredDataMessage)
{
    for (const char* part : {"private", "refreshToken", "timestamp", "userdata"}) {
        SCOPED_TRACE(part);
        // Each round needs files that are intact except for the one part, since a second damaged
        // file could cause the failure in its place.
        registeredWithProgress();
        ASSERT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
        logout();
        // Offline, the stored record is all there is.
        ctx.online.online = false;
        flipByte(part);

        EXPECT_EQ(login(), SecurityEvent::LOGIN_FAIL_RESPONSE);
        // The login helper cleared the log first, so this is the count for one login and does not
        // add up over the rounds.
        EXPECT_EQ(ctx.count(SecurityEvent::STORED_DATA_UNREADABLE), 1);

        ctx.online.online = true;
        // The next round registers the same user again and so starts from an empty folder.
        // removeRecursively deletes the folder itself too, which is why it is made again.
        QDir(ctx.storagePath()).removeRecursively();
        QDir().mkpath(ctx.storagePath());
    }
}

TEST_F(VaultSessionTest, AWrongPasswordIsNoStoredDataProblem)
{
    registeredWithProgress();
    // The files are intact here. A wrong password also keeps them from opening, yet it must be
    // reported as a plain failed login and not as damage.
    EXPECT_EQ(login(QStringLiteral("Falsch#Passwort1")), SecurityEvent::LOGIN_FAIL_RESPONSE);
    EXPECT_EQ(ctx.count(SecurityEvent::STORED_DATA_UNREADABLE), 0);
}

TEST_F(VaultSessionTest, SwappingAnyTwoEncryptedFilesFailsTheLogin)
{
    // Four names give six pairs. Three of them include the progress, whose damage alone would not
    // stop a login; those fail because the progress then lies in the place of a credential.
    const QStringList sealed = {"private", "refreshToken", "timestamp", "progress"};
    registeredWithProgress();
    ASSERT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    logout();
    const auto original = ctx.files();
    ctx.online.online = false;
    for (int i = 0; i < sealed.size(); ++i) {
        for (int j = i + 1; j < sealed.size(); ++j) {
            SCOPED_TRACE((sealed[i] + " and " + sealed[j]).toStdString());
            // Puts the snapshot back before each swap, so that only one pair is exchanged at a
            // time. put adds the prefix itself, so it is cut off first: "nwdemo_private" becomes
            // "private".
            for (auto it = original.cbegin(); it != original.cend(); ++it)
                put(it.key().mid(PREFIX.size()), it.value());
            // Both sides come from the snapshot, not from the disk, where the first write has
            // already replaced one of them.
            put(sealed[i], original.value(PREFIX + sealed[j]));
            put(sealed[j], original.value(PREFIX + sealed[i]));

            // Each pair puts a file in a credential's place, which fails.
            EXPECT_EQ(login(), SecurityEvent::LOGIN_FAIL_RESPONSE);
            EXPECT_EQ(ctx.count(SecurityEvent::STORED_DATA_UNREADABLE), 1);
        }
    }
}

TEST_F(VaultSessionTest, AChangedPublicKeyFileIsRefused)
{
    registeredWithProgress();
    QByteArray publicFile = file("public");
    // Changes one letter in the encoded key and keeps the length. If "MII" did not occur, replace
    // would do nothing and the file would stay intact, so the test depends on that text being
    // there.
    publicFile.replace("MII", "MIJ");
    put("public", publicFile);

    EXPECT_EQ(login(), SecurityEvent::LOGIN_FAIL_RESPONSE);
    EXPECT_EQ(ctx.count(SecurityEvent::STORED_DATA_UNREADABLE), 1);
}

TEST_F(VaultSessionTest, AFailedLoginEndsTheSessionAndTheAlarmSavesNothing)
{
    registeredWithProgress();
    ASSERT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    logout();
    // Taken after logout, when the file has its final content, to be compared with the file after
    // the failed session.
    const QByteArray progress = file("progress");
    // Fails after the record step: the time check is not reached offline
    // without the stored record.
    ctx.online.online = false;
    flipByte("userdata");
    ApplicationStateController controller(ctx.injector);
    controller.init();

    ASSERT_EQ(login(), SecurityEvent::LOGIN_FAIL_RESPONSE);
    EXPECT_TRUE(sessionIsEmpty());

    ctx.clearEvents();
    // The alarm is sent by hand, so the test need not wait for a timer. The alarm and the logout
    // after it both come while the session is empty, and neither may replace the good progress
    // with an empty one.
    AlarmService::getInstance().dispatchEvent(AlarmServiceEvent(AlarmServiceEvent::ALARM, 1));
    ctx.logout();
    ctx.awaitResponse({SecurityEvent::LOGOUT_RESPONSE});
    EXPECT_EQ(file("progress"), progress) << "byte for byte";
    EXPECT_TRUE(sessionIsEmpty());
}

TEST_F(VaultSessionTest, EarlierFilesWithoutRolesStillOpenAndAreRewritten)
{
    registeredWithProgress();
    ASSERT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    const auto& crypto = ctx.injector.get<CryptoService>();
    // The key and the plain texts are copied while the session is open, because logout clears them
    // and they are needed to build the files below.
    const QString key = ctx.credentials().derivedKey();
    const QString privateKey = ctx.credentials().privateKey();
    const QString progress = ctx.userData().decryptedProgressData();
    const QString publicPem = ctx.credentials().publicKey();
    logout();
    // The files as the earlier form wrote them: plain public key, no roles.
    put("public", publicPem.toUtf8());
    // Encrypting without naming a role gives the earlier form, with the same derived key that the
    // login will work out again from the password.
    put("private", crypto.encrypt(key, privateKey, KeyType::AES)->toUtf8());
    put("progress", crypto.encrypt(key, progress, KeyType::AES)->toUtf8());

    ASSERT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    EXPECT_EQ(ctx.userData().decryptedProgressData(), progress);
    EXPECT_TRUE(file("public").contains("authentication: "));
    EXPECT_FALSE(crypto.decrypt(key, QString::fromUtf8(file("private")), KeyType::AES)) << "rewritten with its role";
    // This key opened the role-less form written above, so a failure now points to a changed form
    // of the file and not to a wrong key.
    EXPECT_FALSE(crypto.decrypt(key, QString::fromUtf8(file("progress")), KeyType::AES));
    logout();
    // The first login read the earlier form; this one has to read what that login wrote.
    ASSERT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    EXPECT_EQ(ctx.userData().decryptedProgressData(), progress);
}

TEST_F(VaultSessionTest, BootSettlesAnInterruptedChange)
{
    registeredWithProgress();
    const auto before = ctx.files();
    auto& storage = ctx.injector.get<CredentialStorage>();
    auto& fileSet = storage.fileSet();
    using Folder = CredentialStorage::Folder;

    // Staged but never complete: dropped, the old set stays.
    ASSERT_TRUE(fileSet.begin(PREFIX));
    ASSERT_TRUE(storage.write(Folder::Staging, PREFIX + "private", "half of a new set"));
    // The object in memory is reset in mid-change, so boot has to judge by the folders and the
    // manifest on disk, as it would after a restart.
    fileSet.reset();
    boot();
    EXPECT_FALSE(storage.folderExists(Folder::Staging));
    EXPECT_EQ(ctx.files(), before);

    // Committed, moves half done: finished, and the backup goes.
    ASSERT_TRUE(fileSet.begin(PREFIX));
    // Only two files are staged. Those of the old set that are not among them, such as the public
    // key, must be gone once the change is finished.
    ASSERT_TRUE(storage.write(Folder::Staging, PREFIX + "progress", file("progress")));
    ASSERT_TRUE(storage.write(Folder::Staging, PREFIX + "private", file("private")));
    // Made by hand so that the check below can show that boot removes the backup folder as well.
    ASSERT_TRUE(storage.makeFolder(Folder::Backup));
    ASSERT_TRUE(fileSet.markComplete());
    QFile manifest(ctx.storagePath("staging/manifest"));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
    // Moves the recorded state on by editing the manifest, which leaves the change committed
    // without carrying it out. The quotes are part of the search, so only the whole word as a
    // string is replaced.
    QByteArray committed = manifest.readAll().replace("\"complete\"", "\"committed\"");
    manifest.close();
    ASSERT_TRUE(storage.writeRootFile(Folder::Staging, CredentialFileSet::MANIFEST_NAME, committed));
    // One file is moved and the other stays in staging, which is the half-done state that boot has
    // to finish.
    ASSERT_TRUE(storage.move(Folder::Staging, Folder::Top, PREFIX + "progress"));
    fileSet.reset();
    boot();
    EXPECT_FALSE(storage.folderExists(Folder::Staging));
    EXPECT_FALSE(storage.folderExists(Folder::Backup));
    EXPECT_FALSE(ctx.hasFile(PREFIX + "public")) << "not in the new set";
    EXPECT_TRUE(ctx.hasFile(PREFIX + "private"));
}

TEST_F(VaultSessionTest, FoldersAreOwnerOnlyAndLeftoverTemporariesGo)
{
    registeredWithProgress();
    const QString root = ctx.storagePath();
    // Opens the folder to group and others first; otherwise the check below could pass without
    // boot having changed a thing.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                    | QFileDevice::ExeOther);
    QFile leftover(ctx.storagePath(PREFIX + "private.Ab3dE9"));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    // This name also ends in a dot and six characters but does not start like one of the user's
    // files, so the ending alone must not be enough for deletion.
    QFile unrelated(ctx.storagePath("notes.abcdef"));
    ASSERT_TRUE(unrelated.open(QIODevice::WriteOnly));
    unrelated.close();

    boot();

    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The QFileInfo is created after boot, so it reads the present permissions and not ones cached
    // earlier. A single bit left for group or others fails the check.
    EXPECT_FALSE(QFileInfo(root).permissions() & others) << "an existing folder is narrowed too";
    EXPECT_FALSE(leftover.exists());
    EXPECT_TRUE(unrelated.exists()) << "only our own temporaries";
}
