#pragma once

#include "platform/EventDispatcher.h"

#include <QObject>
#include <QPointer>

class BlurredSnapshot;
class DisplayObject;

// The wizard's modal blur: lays a blurred, darkened snapshot of the GPU
// scene over the render target and then freezes the scene graph (for the
// calculator panel over the wizard); blurOut() restarts it and fades the
// blur away, leaving nothing behind. A blurOut() without a blur held does
// nothing.
class StageFilter : public QObject, public EventDispatcher
{
    Q_OBJECT

public:
    static inline const QString ON_BLUR_IN_COMPLETE = QStringLiteral("onBlurInComplete");
    static inline const QString ON_BLUR_OUT_COMPLETE = QStringLiteral("onBlurOutComplete");
    static constexpr qreal BLUR = 10;
    static constexpr qreal DARK_ALPHA = 0.75;

    ~StageFilter() override;

    void blurIn(DisplayObject* renderTarget);
    void blurOut();
    void dispose();
    bool holdsBlur() const { return _container != nullptr; }
    // From the end of the blur-in to the start of the blur-out: the scene
    // graph stands still and no frame of it is to be drawn.
    bool freezesStage() const { return _frozen; }
    DisplayObject* pictureContainer() const { return _container; }
    DisplayObject* darkQuad() const { return _quad; }
    qreal blurRadius() const;

private:
    void release();

    QPointer<DisplayObject> _container;
    QPointer<DisplayObject> _quad;
    QPointer<BlurredSnapshot> _blur;
    bool _blurringOut = false;
    bool _frozen = false;
};
