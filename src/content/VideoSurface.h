#pragma once

#include "platform/DisplayObject.h"
#include "platform/ListenerScope.h"

#include <QImage>
#include <QRect>

class MediaStream;

// Shows the stream's picture behind the player's controls: fitted to the box
// height and centred on the stage, with black bars over the rest of the box.
// On desktop systems (DeviceUtil::isDesktop, whatever the layout of the
// build) the picture is shrunk to fit inside the box instead of being cut at
// its sides. Desktop systems offer
// no separate hardware video plane, so the picture always comes through the
// display list: the stream's latest picture, which this object paints.
class VideoSurface : public DisplayObject
{
    Q_OBJECT

public:
    static inline const QString INIT = QStringLiteral("init");
    static inline const QString CHANGE = QStringLiteral("change");

    explicit VideoSurface(int boxWidth = 640, int boxHeight = 480);

    void attachStream(MediaStream* stream);
    // The display-list path only; sends "init" after the first call.
    void toggle(bool on);
    void resize(int width = 0, int height = 0);
    const QRect& viewPort() const { return _videoRect; }
    bool available() const { return false; }
    bool hasFrame() const { return !_frame.isNull(); }

    // The rectangle for a picture of that size in the box on a stage of that
    // size, shrunk to fit the box on a desktop system.
    static QRect fit(QSize video, QSize box, QSize stage, bool desktop);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void firstFrame();

private:
    void onFrame(const QImage& frame);
    void placeBars();

    int _boxWidth;
    int _boxHeight;
    bool _started = false;
    MediaStream* _stream = nullptr;
    QImage _frame;
    QRect _videoRect;
    DisplayObject* _topOrLeftBar;
    DisplayObject* _bottomOrRightBar;
    ListenerScope _listeners;
};
