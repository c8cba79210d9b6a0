#include "shell/whitelabel/FontStyleName.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString shippedFont(const char* file)
{
    return QStringLiteral(QUORB_SOURCE_ASSET_DIR "/velmora/res/fonts/") + QLatin1String(file);
}

// The typographic subfamily wins over the legacy one ("Lato Light" is the
// legacy family "Lato Light" with the subfamily "Regular").
TEST(FontStyleName, TheShippedFontsNameTheirStyles)
{
    const struct
    {
        const char* file;
        const char* style;
    } cases[] = {{"Lato-Light.ttf", "Light"},       {"Lato-Regular.ttf", "Regular"}, {"Lato-Medium.ttf", "Medium"},
                 {"Lato-Bold.ttf", "Bold"},         {"Roboto-Light.ttf", "Light"},   {"Roboto-Medium.ttf", "Medium"},
                 {"Roboto-Regular.ttf", "Regular"}};
    for (const auto& c : cases)
        EXPECT_EQ(FontStyleName::of(shippedFont(c.file)), QLatin1String(c.style)) << c.file;
}

// Every cut of a font file, and a file that is none, gives a name or
// nothing without reading past the file's end.
TEST(FontStyleName, CutOrForeignFilesGiveNoNameButNeverReadPastTheirEnd)
{
    QFile source(shippedFont("Lato-Light.ttf"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.ttf"));
    for (const qsizetype length : {qsizetype(0), qsizetype(3), qsizetype(12), qsizetype(40), qsizetype(300),
                                   whole.size() / 2, whole.size() - 1}) {
        QFile cut(path);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cut.write(whole.left(length));
        cut.close();
        const QString name = FontStyleName::of(path);
        EXPECT_TRUE(name.isEmpty() || name == QLatin1String("Light")) << length;
    }
    EXPECT_TRUE(FontStyleName::of(dir.filePath(QStringLiteral("missing.ttf"))).isEmpty());
}

} // namespace
