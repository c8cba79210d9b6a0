#pragma once

#include "platform/AheadPicture.h"
#include "platform/DisplayObject.h"
#include "wizard/PaintedScale.h"
#include "wizard/resourceManager/RoundExtent.h"
#include "wizard/resourceManager/Texture.h"

#include <QFuture>
#include <QPointer>
#include <QRegion>
#include <QVariantMap>
#include <optional>
#include <vector>

class Tween;

// A GPU image of one texture, sized to whole pixels; optionally tiled (the
// texture repeated across and down) and carrying the configured idle and
// selected move tweens.
class ImageMobile : public DisplayObject
{
    Q_OBJECT

public:
    explicit ImageMobile(Texture texture, DisplayObject* parent = nullptr);
    ~ImageMobile() override;

    static void SETUP_SCALE(double scaleFactor, qint32 designResolutionLowWidth, qint32 designResolutionLowHeight,
                            qint32 stageWidth, qint32 stageHeight);

    const Texture& texture() const { return _texture; }
    // Repeats the texture hTile times across and vTile times down at scale 1.
    void setTiles(int hTile, int vTile);
    void fitToPixels();
    // Scaled pictures are smoothed unless this is switched off (pixel art,
    // the wizard's end picture).
    void setSmoothing(bool smoothing);
    // An image drawn above this one that turns about the same centre (the
    // journey's discs, bottom to top). While it shows solid, this one's
    // turned drawing leaves out what its solid core hides.
    void addCover(ImageMobile& above);
    // Works out ahead, on a worker thread, what a turned drawing reads (where
    // the picture holds anything, how far it reaches, how far it is solid and
    // whether it looks the same at any turn), which the first turned frame
    // would otherwise spend; that frame waits only for what is not done by
    // then.
    void prepareTurnedDrawing();

    // Move entries: x2, y2 (stage pixels), time (s), loop, pingPong.
    void setIdleMove(const QVariantMap& move) { prepareMove(move, _idleMoveSpec); }
    void setSelectedMove(const QVariantMap& move) { prepareMove(move, _selectedMoveSpec); }
    void playIdleMoveTween() { playMove(_idleMoveSpec, _idleMove); }
    void playSelectedMoveTween() { playMove(_selectedMoveSpec, _selectedMove); }
    void disposeIdleMoveTween();
    void disposeSelectedMoveTween();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void paintAhead(QPainter* painter);
    void drawTiles(QPainter& painter, bool turned, bool zooming);
    void prepareMove(const QVariantMap& move, QVariantMap& spec);
    void playMove(const QVariantMap& spec, QPointer<Tween>& running);
    void runPass(const QVariantMap& spec, QPointer<Tween>& running, bool backwards);
    void drawTurned(QPainter& painter, const QRectF& target);
    bool drawUpright(QPainter& painter);
    // The device pixels of the picture's box under `t` (within `device`)
    // that no solid cover above hides; none where the covers hide it all.
    std::optional<QRegion> unhiddenPixels(const QTransform& t, const QRect& device);
    static void clipTo(QPainter& painter, const QRegion& area);
    static QRect deviceRect(const QPainter& painter);
    void clipToRing(QPainter& painter);
    qreal hiddenRadius();
    const RoundExtent& roundExtent();
    const std::vector<QRect>& contentBoxes();
    bool turnSymmetric();

    Texture _texture;
    int _hTiles = 1;
    int _vTiles = 1;
    bool _smoothing = true;
    PaintedScale _paintedScale;
    AheadPicture _ahead; // a large zooming frame, filtered on workers
    // Found on the first turned drawing, or ahead of it.
    struct TurnedReading
    {
        std::vector<QRect> contentBoxes;
        RoundExtent roundExtent;
        bool turnSymmetric = false;
    };
    void takePreparedReading();
    std::optional<std::vector<QRect>> _contentBoxes;
    std::optional<RoundExtent> _roundExtent;
    std::optional<bool> _turnSymmetric;
    QFuture<TurnedReading> _preparedReading;
    std::vector<QPointer<ImageMobile>> _covers;
    QVariantMap _idleMoveSpec, _selectedMoveSpec;
    QPointer<Tween> _idleMove, _selectedMove;
};
