#include "platform/PictureRelease.h"

#include <QThreadPool>
#include <gtest/gtest.h>

// Let go of on a worker, a picture's last share frees its pixels there; any
// other share of them is left whole, whichever goes first.
TEST(PictureRelease, LettingGoOffThreadLeavesEveryOtherShareWhole)
{
    const auto filled = [](QSize size) {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(qRgb(10, 120, 200));
        return picture;
    };
    const QImage large = filled(QSize(1200, 800));
    for (QImage picture : {filled(QSize(1200, 800)), filled(QSize(8, 8))}) {
        const QImage kept = picture;
        PictureRelease::offThread(picture);
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_EQ(kept.pixel(kept.width() - 1, kept.height() - 1), qRgb(10, 120, 200)) << kept.width();
    }

    std::shared_ptr<const QImage> shared = PictureRelease::shared(large);
    const QImage alsoShown = *shared;
    shared.reset();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(alsoShown.pixel(600, 400), qRgb(10, 120, 200));
}
