#pragma once

#include "wizard/SpriteMobile.h"

#include <QPoint>
#include <QPointer>
#include <memory>

class AnimClipMobile;
class Tween;

// Two cars driving without end across the first housing scene: car 1 left
// to right every 9 s, car 2 right to left every 7 s, each pass from its
// start again, tyres turning. Stands at the scene's left edge; x = W is
// its right edge.
class St06_Cars_Component : public SpriteMobile
{
    Q_OBJECT

public:
    static constexpr qint64 CAR_1_DRIVE_MS = 9000;
    static constexpr qint64 CAR_2_DRIVE_MS = 7000;

    St06_Cars_Component();
    ~St06_Cars_Component() override;

    void init();
    void play();
    void dispose();

    SpriteMobile* car1() const { return _car1; }
    SpriteMobile* car2() const { return _car2; }
    qreal car1Start() const;
    qreal car1End() const;
    qreal car2Start() const;
    qreal car2End() const;

private:
    std::unique_ptr<SpriteMobile> makeCar(const QString& texture, const QString& tyreFrames, const QList<QPoint>& tyrePlaces);
    void drive(SpriteMobile* car, qreal from, qreal to, qint64 ms, QPointer<Tween>& running);

    qint32 _left;
    qint32 _right;
    QList<AnimClipMobile*> _tyres; // children of the cars
    SpriteMobile* _car1 = nullptr;
    SpriteMobile* _car2 = nullptr;
    QPointer<Tween> _drive1, _drive2;
};
