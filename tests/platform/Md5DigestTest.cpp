#include "platform/Md5Digest.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <gtest/gtest.h>

// Reference values of RFC 1321.
TEST(Md5Digest, GivesTheReferenceDigests)
{
    const struct
    {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    Md5Digest md5;
    for (const auto& c : cases) {
        md5.addData(QByteArrayView(c.text));
        EXPECT_EQ(md5.resultHex(), QString::fromLatin1(c.digest)) << c.text;
    }
}

// Bytes handed over in uneven pieces digest as one stream; after a result
// or a reset the next digest starts from nothing.
TEST(Md5Digest, PiecesDigestAsOneStreamAndEachResultStartsOver)
{
    QByteArray bytes(1 << 20 | 12345, Qt::Uninitialized);
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    const QString whole = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());

    Md5Digest md5;
    md5.addData(QByteArrayView("left over from before"));
    md5.reset();
    for (qsizetype at = 0, piece = 1; at < bytes.size(); at += piece, piece = piece * 3 + 1)
        md5.addData(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
    EXPECT_EQ(md5.resultHex(), whole);
    EXPECT_EQ(md5.resultHex(), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
}
