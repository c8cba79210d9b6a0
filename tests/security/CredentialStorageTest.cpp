#include "security/CredentialStorage.h"
#include "security/SecureFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Folder = CredentialStorage::Folder;

mode_t modeOf(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 0777;
}

}

class CredentialStorageTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString root = dir.path() + "/data";
    CredentialStorage storage{root};
};

TEST_F(CredentialStorageTest, WritesOwnerOnlyFilesInOwnerOnlyFolders)
{
    ASSERT_TRUE(storage.write(Folder::Backup, "ab_private", "secret"));
    EXPECT_EQ(modeOf(root + "/backup/ab_private"), 0600u);
    EXPECT_EQ(modeOf(root + "/backup"), 0700u);
    EXPECT_EQ(modeOf(root), 0700u);

    // Replacing a file that others could read leaves an owner-only one.
    ASSERT_TRUE(storage.write(Folder::Top, "ab_public", "old"));
    ASSERT_TRUE(QFile::setPermissions(root + "/ab_public", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                               | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(storage.write(Folder::Top, "ab_public", "new"));
    EXPECT_EQ(modeOf(root + "/ab_public"), 0600u);
    EXPECT_EQ(storage.read(Folder::Top, "ab_public"), QByteArray("new"));
}

TEST_F(CredentialStorageTest, FoldersItMakesAreOwnerOnlyAndExistingParentsStayAsTheyAre)
{
    const mode_t parentMode = modeOf(dir.path());
    CredentialStorage deep(dir.path() + "/one/two/data");
    ASSERT_TRUE(deep.write(Folder::Top, "ab_public", "key"));
    EXPECT_EQ(modeOf(dir.path() + "/one"), 0700u) << "a parent it made is not widened";
    EXPECT_EQ(modeOf(dir.path() + "/one/two"), 0700u);
    EXPECT_EQ(modeOf(dir.path() + "/one/two/data"), 0700u);
    EXPECT_EQ(modeOf(dir.path()), parentMode) << "an existing parent is left alone";

    // A data folder that existed with a wider mode is narrowed.
    ASSERT_TRUE(QFile::setPermissions(dir.path() + "/one/two/data", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                        | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                                        | QFileDevice::ExeOther));
    ASSERT_TRUE(deep.write(Folder::Top, "ab_private", "key"));
    EXPECT_EQ(modeOf(dir.path() + "/one/two/data"), 0700u);
}

TEST_F(CredentialStorageTest, AMoveReplacesTheTargetAndASetAsideFileIsNoCredentialFile)
{
    ASSERT_TRUE(storage.write(Folder::Top, "ab_progress", "old"));
    ASSERT_TRUE(storage.write(Folder::Staging, "ab_progress", "new"));
    ASSERT_TRUE(storage.move(Folder::Staging, Folder::Top, "ab_progress"));
    EXPECT_EQ(storage.read(Folder::Top, "ab_progress"), QByteArray("new"));
    EXPECT_FALSE(storage.exists(Folder::Staging, "ab_progress"));

    EXPECT_TRUE(storage.setAside(Folder::Top, "ab_progress", ".unreadable-1"));
    EXPECT_FALSE(storage.exists(Folder::Top, "ab_progress"));
    EXPECT_TRUE(QFileInfo::exists(root + "/ab_progress.unreadable-1"));
    EXPECT_TRUE(storage.userFileNames(Folder::Top).isEmpty());
    EXPECT_FALSE(storage.setAside(Folder::Top, "ab_private", "/../escape"));
}

TEST_F(CredentialStorageTest, RefusesNamesThatAreNotCredentialFileNames)
{
    for (const QString name : {"../ab_public", "ab_public.old", "maintenance.json", "backup"}) {
        QString error;
        EXPECT_FALSE(storage.write(Folder::Top, name, "x", &error)) << name.toStdString();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(storage.read(Folder::Top, name)) << name.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/ab_public"));
}

TEST_F(CredentialStorageTest, ListsOnlyCredentialFilesAtTheTopLevel)
{
    ASSERT_TRUE(storage.write(Folder::Top, "ab_public", "k"));
    ASSERT_TRUE(storage.write(Folder::Backup, "cd_public", "k"));
    QDir(root).mkdir("ef_private");
    QFile junk(root + "/ab_public.old");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));

    EXPECT_EQ(storage.userFileNames(Folder::Top), QStringList{"ab_public"});
    EXPECT_EQ(storage.userFileNames(Folder::Backup), QStringList{"cd_public"});
}

TEST_F(CredentialStorageTest, AFailedWriteIsReported)
{
    QDir().mkpath(root + "/ab_userdata"); // a folder where the file must go
    QString error;
    EXPECT_FALSE(storage.write(Folder::Top, "ab_userdata", "record", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(CredentialStorageTest, AWriteIntoAReadOnlyFolderFailsAndKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    ASSERT_TRUE(storage.write(Folder::Top, "ab_progress", "old progress"));
    ASSERT_TRUE(QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool written = storage.write(Folder::Top, "ab_progress", "new progress");
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    EXPECT_FALSE(written);
    EXPECT_EQ(storage.read(Folder::Top, "ab_progress"), QByteArray("old progress"));
}

// The same for a write the file system refuses part-way (a full disk, here a
// file-size limit, which holds for root too).
TEST_F(CredentialStorageTest, AWriteCutShortByTheFileSystemFailsAndKeepsTheOldFile)
{
    ASSERT_TRUE(storage.write(Folder::Top, "ab_progress", "old progress"));

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4, 4};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = storage.write(Folder::Top, "ab_progress", "new progress, longer than the limit");
        ::_exit(written ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut-short write reported success";
    EXPECT_EQ(storage.read(Folder::Top, "ab_progress"), QByteArray("old progress"));
}

// A process that dies after writing the new content but before the rename
// must leave the old file readable and whole.
TEST_F(CredentialStorageTest, ACrashBetweenWritingAndRenamingKeepsTheOldFile)
{
    ASSERT_TRUE(storage.write(Folder::Top, "ab_private", "old private key"));

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SecureFileWriter writer(root + "/ab_private");
        const bool written = writer.open() && writer.write("new private key, never committed");
        ::_exit(written ? 0 : 1); // dies here: no commit, no destructors
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(storage.read(Folder::Top, "ab_private"), QByteArray("old private key"));
    // Whatever the crashed writer left is not taken for a user file...
    EXPECT_EQ(storage.userFileNames(Folder::Top), QStringList{"ab_private"});
    // ...and the next write goes through.
    ASSERT_TRUE(storage.write(Folder::Top, "ab_private", "newer private key"));
    EXPECT_EQ(storage.read(Folder::Top, "ab_private"), QByteArray("newer private key"));
}

TEST_F(CredentialStorageTest, RemovingTheBackupFolderNeedsOne)
{
    EXPECT_FALSE(storage.removeBackupFolder());
    ASSERT_TRUE(storage.write(Folder::Backup, "ab_public", "k"));
    EXPECT_TRUE(storage.removeBackupFolder());
    EXPECT_FALSE(storage.folderExists(Folder::Backup));
}
