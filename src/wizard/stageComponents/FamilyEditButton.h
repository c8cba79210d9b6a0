#pragma once

#include "wizard/SpriteMobile.h"

#include <QPoint>
#include <QPointer>

class Tween;

// The purple edit button above a family figure: invisible until shown, it
// slides between a hidden and a shown position after a delay and takes taps
// only while shown.
class FamilyEditButton : public SpriteMobile
{
    Q_OBJECT

public:
    static constexpr qint64 SLIDE_TIME = 500;

    FamilyEditButton();
    ~FamilyEditButton() override;

    void setPositions(int x1, int y1, int x2, int y2);
    // Seconds until the slide has ended: the delay plus 0.5.
    double show();
    double hide();
    void setDelay(double seconds) { _delay = seconds; }
    double delay() const { return _delay; }
    bool isShown() const { return _touchable; }
    void dispose();

private:
    void slideTo(QPoint target, const QString& curve, std::function<void()> done);
    void stopSlide();

    QPoint _hidden, _shown;
    double _delay = 0;
    bool _touchable = false;
    QPointer<Tween> _slide;
};
