/*
 * Slides a two-image button between two positions and switches its touch input with it. show() and
 * hide() both go through slideTo(), which ends a running slide first, so that two slides never
 * pull at the button together. setPositions() and setDelay() have to come before the slide they
 * are meant for, since their values are read when it starts.
 */
#include "wizard/stageComponents/FamilyEditButton.h"

#include "platform/Tween.h"
#include "wizard/ImageMobile.h"
#include "wizard/WizardClock.h"
#include "wizard/resourceManager/ResourceManager.h"

namespace {
const QString SKIN = QStringLiteral("btn-simple-purple-up-skin");
const QString ICON = QStringLiteral("icon-edit");
} // namespace

FamilyEditButton::FamilyEditButton()
{
    // Centred on its position, as the kit's buttons are.
    ImageMobile* skin = addChild(ResourceManager::getInstance().getGuiImage(SKIN));
    ImageMobile* icon = addChild(ResourceManager::getInstance().getGuiImage(ICON));
    skin->setPos(-skin->width() / 2, -skin->height() / 2);
    icon->setPos(-icon->width() / 2, -icon->height() / 2);
    setVisible(false);
    setMouseEnabled(false);
}

FamilyEditButton::~FamilyEditButton()
{
    stopSlide();
}

void FamilyEditButton::setPositions(int x1, int y1, int x2, int y2)
{
    _hidden = {x1, y1};
    _shown = {x2, y2};
}

double FamilyEditButton::show()
{
    setVisible(true);
    // The button already waits here, visible, during the delay.
    setPos(_hidden);
    _touchable = true;
    setMouseEnabled(true);
    slideTo(_shown, QStringLiteral("easeOutBounce"), {});
    return _delay + SLIDE_TIME / 1000.0;
}

double FamilyEditButton::hide()
{
    // Taps stop at once, but the button stays visible until the slide back has ended.
    _touchable = false;
    setMouseEnabled(false);
    slideTo(_hidden, QStringLiteral("easeOut"), [this] { setVisible(false); });
    return _delay + SLIDE_TIME / 1000.0;
}

void FamilyEditButton::slideTo(QPoint target, const QString& curve, std::function<void()> done)
{
    stopSlide();
    Tween::Options options = Tween::Options::eased(curve, std::move(done));
    options.delay = qint64(_delay * 1000);
    options.clock = &wizardClock();
    _slide = Tween::to(this, SLIDE_TIME, {{"x", target.x()}, {"y", target.y()}}, options);
}

void FamilyEditButton::stopSlide()
{
    // A QPointer turns null by itself when the tween object is deleted.
    if (_slide)
        _slide->kill();
    _slide = nullptr;
}

void FamilyEditButton::dispose()
{
    stopSlide();
    _touchable = false;
    setMouseEnabled(false);
    setVisible(false);
}
