/*
 * Moves a large image's share into a thread pool job, so that its pixels are freed there.
 */
#include "platform/PictureRelease.h"

#include "platform/HeapPolicy.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

void PictureRelease::offThread(QImage picture)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (picture.sizeInBytes() < qsizetype(HeapPolicy::LARGE_BLOCK_BYTES) || !app || QThread::currentThread() != app->thread())
        return;
    QThreadPool::globalInstance()->start([picture = std::move(picture)]() mutable { picture = QImage(); });
}

std::shared_ptr<const QImage> PictureRelease::shared(QImage picture)
{
    return std::shared_ptr<const QImage>(new QImage(std::move(picture)), [](const QImage* last) {
        // offThread takes a share of its own, so for a large picture the delete below leaves the
        // pixels to the worker.
        offThread(*last);
        delete last;
    });
}
