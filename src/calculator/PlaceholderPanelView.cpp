/*
 * Moves the panel between its resting place and the stage's right edge, with both directions
 * sharing one tween on x. The open flag flips when a slide starts, not when it ends.
 */
#include "calculator/PlaceholderPanelView.h"

#include "platform/Stage.h"
#include "platform/Tween.h"

PlaceholderPanelView::PlaceholderPanelView(QString name, quint32 targetId)
    : PlaceholderView(std::move(name), targetId)
{
}

void PlaceholderPanelView::show(Callback onComplete)
{
    _open = true;
    setVisible(true);
    const QSizeF stageSize = stage() ? stage()->stageSize() : QSizeF();
    setFixedSize(stageSize.width() * WIDTH_SHARE, stageSize.height());
    // On a stage 1000 wide the panel is 850 wide and rests at x = 150.
    slideTo(stageSize.width() * (1 - WIDTH_SHARE), std::move(onComplete));
}

void PlaceholderPanelView::hide(Callback onComplete)
{
    _open = false;
    // Without a stage the target is the current x, so the panel stays where it is.
    const qreal outside = stage() ? stage()->stageWidth() : x();
    slideTo(outside, [this, onComplete = std::move(onComplete)] {
        setVisible(false);
        if (onComplete)
            onComplete();
    });
}

void PlaceholderPanelView::slideTo(qreal x, Callback onComplete)
{
    // Drops a slide still under way, so that two tweens never pull x in opposite directions.
    Tween::killTweensOf(this);
    Tween::to(this, SLIDE_MS, {{QStringLiteral("x"), x}},
              Tween::Options::eased(QStringLiteral("quadOut"), std::move(onComplete)));
}
