#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

// A picture smoothly scaled to the sizes it is drawn at, shared by every
// image showing it: drawing it again is a plain copy of pixels, not a
// filtered scaling of the atlas in every frame, and an image made again (a
// layer coming back into the view) finds its copy still there.
//
// A size gets its copy once it is asked again in a later frame of the app's
// clock, so a zoom (a new size every frame) makes none. Copies drawn within
// the last IN_USE_MS are in use; the others are let go when another size is
// made or one too large is asked. At most MAX_SIZES are kept: a further size
// is drawn from the atlas rather than evicting a copy in use, which would
// make copies frame after frame.
class ScaledCopies
{
public:
    static constexpr qint64 IN_USE_MS = 250;
    static constexpr std::size_t MAX_SIZES = 3;
    // A copy is kept only up to this many times the area of the picture it
    // is drawn into (layers wider than the stage scroll through it): a
    // picture zoomed far past the stage (the journey's orbit) would otherwise
    // hold dozens of stages in memory for the little of it that shows.
    static constexpr qint64 MAX_COPY_PER_DEVICE_AREA = 4;

    ScaledCopies() = default;
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;
    ~ScaledCopies();

    // The copy of `rect` of `atlas` at `size` drawn into a device of
    // `device`, made now if it is due; null where the atlas is to be drawn.
    const QImage* copyFor(const QImage& atlas, const QRect& rect, QSize size, QSize device);

    const QImage* find(QSize size) const;
    // Lets go of the copies not drawn within IN_USE_MS now, for an image that
    // has moved on to other pictures (a clip's frames) and will not ask again.
    void releaseUnused();
    std::size_t count() const { return _copies.size(); }

private:
    struct Copy
    {
        QImage image;
        qint64 lastDrawn = 0; // the app's time
    };
    struct Ask
    {
        QSize size;
        qint64 since = 0, last = 0;
    };

    // True once `size` was first asked in an earlier frame than `now`.
    bool dueAt(QSize size, qint64 now);
    void letGoUnused(qint64 now);
    QImage make(const QImage& atlas, const QRect& rect, QSize size);

    std::vector<Copy> _copies;
    std::vector<Ask> _asks; // sizes without a copy asked lately
    std::optional<bool> _opaque; // of the picture, found out once
};
