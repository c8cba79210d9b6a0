#include "content/SyncRecordWriter.h"
#include "security/backend/EventLoopWait.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

QJsonObject readObject(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

class SyncRecordWriterTest : public ::testing::Test
{
protected:
    QString digests() const { return _dir.filePath(QStringLiteral("md5s.list")); }
    QString record() const { return _dir.filePath(QStringLiteral("assets.list")); }
    static QJsonObject state(int files) { return QJsonObject{{QStringLiteral("files"), files}}; }

    QTemporaryDir _dir;
    QStringList _errors;
    std::unique_ptr<SyncRecordWriter> _writer =
        std::make_unique<SyncRecordWriter>([this](const QString& error) { _errors << error; });
};

// However many states wait, what is stored in the end is the newest, and
// no temporary file is left beside the lists.
TEST_F(SyncRecordWriterTest, StoresTheNewestStateOfBothLists)
{
    for (int files = 1; files <= 200; ++files)
        _writer->store(digests(), state(files), record(), state(-files));
    _writer->waitUntilStored();
    EXPECT_EQ(readObject(digests()), state(200));
    EXPECT_EQ(readObject(record()), state(-200));
    EXPECT_EQ(QDir(_dir.path()).entryList(QDir::Files).size(), 2);
    drainEvents();
    EXPECT_TRUE(_errors.isEmpty());
}

// A run that ends with the app still stores its last state.
TEST_F(SyncRecordWriterTest, DestroyingTheWriterStoresWhatWaits)
{
    _writer->store(digests(), state(1), record(), state(2));
    _writer.reset();
    EXPECT_EQ(readObject(digests()), state(1));
    EXPECT_EQ(readObject(record()), state(2));
}

// When the digest list cannot be stored the record is left as it was: it
// never names files whose digests are missing.
TEST_F(SyncRecordWriterTest, AFailedDigestListKeepsTheOldRecordAndIsReported)
{
    _writer->store(digests(), state(1), record(), state(1));
    _writer->waitUntilStored();
    const QString blocked = _dir.filePath(QStringLiteral("missing/md5s.list"));
    _writer->store(blocked, state(2), record(), state(2));
    _writer->waitUntilStored();
    EXPECT_EQ(readObject(record()), state(1));
    ASSERT_TRUE(waitUntil([&] { return !_errors.isEmpty(); }));
    EXPECT_TRUE(_errors.first().startsWith(blocked)) << _errors.first().toStdString();
}

} // namespace
