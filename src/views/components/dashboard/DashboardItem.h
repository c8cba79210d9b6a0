#pragma once

#include "shell/components/ResourceSprite.h"

#include <QString>

class TextField;

// What both dashboard tiles share: a brand picture cropped to the tile, a
// dark layer over the part of a locked tile's package not yet downloaded, a
// tap veil while a finger is on it, and a transparent touch layer on top, so
// that every press on the tile has the tile as its target's parent. The
// label part (title, icons, share) is the kind's own.
class DashboardItem : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr qreal DARK_ALPHA = 0.6;
    static constexpr qreal TAP_ALPHA = 0.3;
    static constexpr qint64 PROGRESS_TWEEN_MS = 250;

    // The downloaded share in percent, cut to one decimal: exactly in whole
    // numbers (29 of 100 is 29, 1 of 3 is 33.3), clamped to 0 to 100, and
    // 0 for a total of 0 (a package of which nothing is known yet).
    static double shareOf(quint64 progress, quint64 total);
    // The share in its shortest form with a point: "12.4", "37".
    static QString shareText(double share);

    qreal tileWidth() const { return _width; }
    qreal tileHeight() const { return _height; }
    double share() const { return _share; }
    bool pausable() const { return _pausable; }

    void setTap();
    void untap();
    bool tapShown() const;

    // Height, from the top, of the part that stays dark while locked.
    qreal darkHeight() const;
    bool darkShown() const;
    DisplayObject* touchLayer() const { return _touch; }

protected:
    DashboardItem(qreal width, qreal height, const QString& bitmapID, qint64 tapFadeMs);

    // Adds a part of the label between the veils and the touch layer.
    template <class T> T* addLabelPart(std::unique_ptr<T> part)
    {
        part->setMouseEnabled(false);
        return static_cast<T*>(addChildAt(part.release(), getChildIndex(_touch)));
    }
    std::unique_ptr<TextField> titleField(const QString& text) const;

    void setDarkShown(bool shown);
    // Step 1 and 4 of a progress notice: the share and the dark part.
    void applyProgress(quint64 progress, quint64 total, bool animate);
    // True from the second qualifying notice on; the first arms it.
    bool armPause();

private:
    void fitPicture(DisplayObject& picture);

    qreal _width;
    qreal _height;
    qint64 _tapFadeMs;
    DisplayObject* _progressMask;
    DisplayObject* _dark;
    DisplayObject* _veil;
    DisplayObject* _touch;
    double _share = 0;
    bool _pausable = false;
};
