/*
 * Feeds a file sink with bytes piece by piece and checks the file on disk, its MD5 and the answers
 * it gives. A run goes open, append, finish, and the result arrives later through a callback, so
 * the tests wait for it in the event loop. Appending heeds hasRoom, and the sink's other callback
 * counts in _roomAgain how often room came back.
 */
#include "content/StreamedFileSink.h"
#include "security/backend/EventLoopWait.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

QByteArray randomBytes(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // fillRange takes 32-bit words, hence the byte count divided by four; the fixed seed repeats
    // the same sequence.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return bytes;
}

class StreamedFileSinkTest : public ::testing::Test
{
protected:
    QString path() const { return _dir.filePath(QStringLiteral("partial")); }

    QTemporaryDir _dir;
    int _roomAgain = 0;
    // Declared last, so it is destroyed first, while the counter its callback changes and the
    // directory it writes to still exist.
    StreamedFileSink _sink{[this] { ++_roomAgain; }};
};

// More than the sink keeps waiting, in pieces as a reply hands them over.
TEST_F(StreamedFileSinkTest, WritesAndDigestsEveryPieceHoldingBackWhileFull)
{
    const QByteArray bytes = randomBytes(3 * StreamedFileSink::MAX_PENDING_BYTES + 12345);
    QString error;
    ASSERT_TRUE(_sink.open(path(), &error)) << error.toStdString();
    // A piece as large as the sink keeps fills it until the writer has
    // caught up, which it then says.
    const qint64 full = StreamedFileSink::MAX_PENDING_BYTES;
    _sink.append(bytes.first(full));
    // The writer may already have caught up by now, so a full sink is not required; if it is full,
    // exactly one call must announce the room.
    if (!_sink.hasRoom()) {
        ASSERT_TRUE(waitUntil([&] { return _roomAgain == 1; }));
        EXPECT_TRUE(_sink.hasRoom());
    }
    constexpr qint64 PIECE = 1 << 20;
    for (qint64 at = full; at < bytes.size(); at += PIECE) {
        ASSERT_TRUE(waitUntil([&] { return _sink.hasRoom(); }));
        // mid shortens the last piece to what is left.
        _sink.append(bytes.mid(at, PIECE));
    }
    std::optional<StreamedFileSink::Result> result;
    _sink.finish([&](const StreamedFileSink::Result& r) { result = r; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->written);
    EXPECT_EQ(result->md5Hex, QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE so that a mismatch does not print the whole content.
    EXPECT_TRUE(file.readAll() == bytes);
}

TEST_F(StreamedFileSinkTest, AnEmptyFileHasTheDigestOfNothing)
{
    QString error;
    ASSERT_TRUE(_sink.open(path(), &error));
    std::optional<StreamedFileSink::Result> result;
    _sink.finish([&](const StreamedFileSink::Result& r) { result = r; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->written);
    EXPECT_EQ(result->md5Hex, QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(QFile(path()).size(), 0);
}

// A cancelled file answers nothing, neither its end nor room again, and the
// next file starts afresh.
TEST_F(StreamedFileSinkTest, ACancelledFileAnswersNothing)
{
    QString error;
    ASSERT_TRUE(_sink.open(path(), &error));
    _sink.append(randomBytes(StreamedFileSink::MAX_PENDING_BYTES));
    bool answered = false;
    // Cancelled only after finish, so an answer may already be on its way; drainEvents gives it
    // the chance to show up.
    _sink.finish([&](const StreamedFileSink::Result&) { answered = true; });
    _sink.cancel();
    drainEvents();
    EXPECT_FALSE(answered);
    EXPECT_EQ(_roomAgain, 0);

    ASSERT_TRUE(_sink.open(path(), &error));
    EXPECT_TRUE(_sink.hasRoom());
    _sink.append("abc");
    std::optional<StreamedFileSink::Result> result;
    _sink.finish([&](const StreamedFileSink::Result& r) { result = r; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->md5Hex, QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    // Three bytes at the same path as before: nothing of the cancelled file's content is left.
    EXPECT_EQ(QFile(path()).size(), 3);
}

TEST_F(StreamedFileSinkTest, AFileThatCannotBeWrittenSaysSo)
{
    QString error;
    EXPECT_FALSE(_sink.open(_dir.filePath(QStringLiteral("missing/partial")), &error));
    EXPECT_FALSE(error.isEmpty());

    // A device that takes no bytes: every write fails.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    // Opening succeeds here; the failure shows only in the result that finish delivers.
    ASSERT_TRUE(_sink.open(QStringLiteral("/dev/full"), &error)) << error.toStdString();
    _sink.append(randomBytes(1 << 16));
    std::optional<StreamedFileSink::Result> result;
    _sink.finish([&](const StreamedFileSink::Result& r) { result = r; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->written);
    EXPECT_FALSE(result->error.isEmpty());
}

} // namespace
