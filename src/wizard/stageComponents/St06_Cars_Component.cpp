/*
 * Builds two cars from a body image and tyre clips and sends each across the scene in passes that
 * restart themselves. init() creates and places the cars, play() starts tyres and drives, and
 * dispose() stops both before giving the cars up. Each drive has its own tween pointer, which
 * always refers to the latest pass started.
 */
#include "wizard/stageComponents/St06_Cars_Component.h"

#include "platform/Tween.h"
#include "shell/Debug.h"
#include "wizard/AnimClipMobile.h"
#include "wizard/ImageMobile.h"
#include "wizard/Scaler.h"
#include "wizard/WizardClock.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/stageManager/StageInitDAO.h"

namespace {
constexpr double TYRE_FPS = 18;
}

St06_Cars_Component::St06_Cars_Component() : _left(0), _right(StageInitDAO::scaledDesignResolutionWidth()) {}

St06_Cars_Component::~St06_Cars_Component()
{
    dispose();
}

void St06_Cars_Component::init()
{
    // Tyre places are pixels of the "hi" package, from the car's top left.
    _car2 = addChild(makeCar("car_2", "idle_tire_2", {QPoint(64, 80), QPoint(326, 80)}));
    _car1 = addChild(makeCar("car_1", "idle_tire_1", {QPoint(32, 120), QPoint(305, 120)})); // in front
    // Placed only after both cars exist, since the start positions are worked out from the cars'
    // own widths.
    _car1->setPos(car1Start(), Scaler::getScaledValue(557));
    _car2->setPos(car2Start(), Scaler::getScaledValue(539));
}

void St06_Cars_Component::play()
{
    // The first car's pointer stands for the whole component: null before init() and after
    // dispose(), when there is nothing to drive.
    if (!_car1)
        return;
    for (AnimClipMobile* tyre : std::as_const(_tyres)) {
        tyre->addToClock();
        tyre->play();
    }
    drive(_car1, car1Start(), car1End(), CAR_1_DRIVE_MS, _drive1);
    drive(_car2, car2Start(), car2End(), CAR_2_DRIVE_MS, _drive2);
}

void St06_Cars_Component::dispose()
{
    if (!_car1)
        return;
    // The drives end first, because a pass that completed later would start another one on a car
    // already taken out.
    for (QPointer<Tween>* drive : {&_drive1, &_drive2})
        if (*drive)
            (*drive)->kill();
    for (AnimClipMobile* tyre : std::as_const(_tyres))
        tyre->removeFromClock();
    // The list only borrows the tyres, which belong to the cars, so it is emptied before the cars
    // go.
    _tyres.clear();
    takeChild(_car1);
    takeChild(_car2);
    _car1 = _car2 = nullptr;
    Debug::log(QStringLiteral("[St06_Cars_Component] dispose()"));
}

// With W = 1000 and a car 200 wide, car 1 runs from -400 to 1200 and car 2 from 1200 to -400, so
// both turn round out of view. The width is read from the car, so these four need init() first.
qreal St06_Cars_Component::car1Start() const { return _left - 2 * _car1->width(); }
qreal St06_Cars_Component::car1End() const { return _right + _car1->width(); }
qreal St06_Cars_Component::car2Start() const { return _right + _car2->width(); }
qreal St06_Cars_Component::car2End() const { return _left - 2 * _car2->width(); }

std::unique_ptr<SpriteMobile> St06_Cars_Component::makeCar(const QString& texture, const QString& tyreFrames,
                                                           const QList<QPoint>& tyrePlaces)
{
    ResourceManager& resources = ResourceManager::getInstance();
    auto car = std::make_unique<SpriteMobile>();
    car->setObjectName(texture);
    car->addChild(resources.getImage(texture));
    for (const QPoint& place : tyrePlaces) { // the tyres over the body
        auto tyre = std::make_unique<AnimClipMobile>(resources.getTextures(tyreFrames), TYRE_FPS);
        tyre->setObjectName(tyreFrames);
        tyre->setScaledPosition(place.x(), place.y());
        _tyres << car->addChild(std::move(tyre));
    }
    return car;
}

// Endless passes, each from the start again.
void St06_Cars_Component::drive(SpriteMobile* car, qreal from, qreal to, qint64 ms, QPointer<Tween>& running)
{
    // The reference names the member _drive1 or _drive2, so it outlives this call, and every new
    // pass replaces the finished tween there. That is how dispose() finds the pass now running.
    running = Tween::fromTo(car, ms, {{"x", from}}, {{"x", to}},
                            {.onComplete = [this, car, from, to, ms, &running] { drive(car, from, to, ms, running); },
                             .clock = &wizardClock()});
}
