#pragma once

#include <QImage>
#include <memory>

// Lets go of large pictures' pixels on a worker thread. A block of a
// megabyte or more is mapped on its own (HeapPolicy) and unmapped when
// freed; giving back the pages of an atlas or a full-view picture holds the
// freeing thread up for a millisecond or more, a frame's budget when a stage
// drops several at once.
class PictureRelease
{
public:
    // Frees `picture` (if this was its last share) on a worker; a small one,
    // or one let go of off the UI thread or as the app ends, right here.
    static void offThread(QImage picture);
    // A shared picture freed through offThread when its last share goes.
    static std::shared_ptr<const QImage> shared(QImage picture);
};
