/*
 * Runs a stage on which a timed journey plays while a number table counts from a start state to an
 * end state. The entrance has two halves, the figure and the items (polaroids, then the table),
 * and both must be in before the controls appear. From the start button on, each step starts its
 * tweens and books the next step on the stage's clock, except that the count itself decides when
 * the return begins. _viewState decides which button comes back after a settings visit, and
 * _timetravelDone switches the table to its end values. After the journey, popups lead to an
 * optional report and then to fadeOut(), which slides the layers up; dispose() takes everything
 * down.
 */
#include "wizard/stageViews/StageView_08_Timelapse.h"

#include "platform/PictureRelease.h"
#include "platform/Tween.h"
#include "shell/Debug.h"
#include "wizard/AnimClipMobile.h"
#include "wizard/ImageMobile.h"
#include "wizard/PolaroidManager.h"
#include "wizard/Scaler.h"
#include "wizard/WizardDAO.h"
#include "wizard/WizardDataProvider.h"
#include "wizard/WizardText.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/gui/PopupAlertEvent.h"
#include "wizard/gui/PopupWindow.h"
#include "wizard/gui/PopupWindowEvent.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/sound/SoundPlayer.h"
#include "wizard/stageComponents/NumberTable.h"
#include "wizard/stageComponents/NumberTableEvent.h"
#include "wizard/stageComponents/RestingPile.h"
#include "wizard/stageComponents/TimelapseGUI.h"
#include "wizard/stageComponents/TimelapseStageGUIEvent.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageViews/StageViewEvent.h"

#include <QHash>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr quint32 SKY_COLOR = 0xD9EAF6;
constexpr quint32 GREEN_COLOR = 0xACBC76;
// The number table's resting place, design units.
constexpr int TABLE_X = 548;
constexpr int TABLE_Y = 208;
// Popups slide in to this design x.
constexpr int POPUP_X = 500;
// The orbit view's far position and scale, design units.
constexpr int ORBIT_FAR_X = 1940;
constexpr int ORBIT_FAR_Y = 820;
constexpr double ORBIT_FAR_SCALE = 5;
// The wide layers shrink to this scale itself, while bushes and trees multiply the scale they
// already have by it.
constexpr double ZOOMED = 0.25;
// A vertical scale only. scaleX is left alone, so the saved scaleX is enough to undo the
// flattening later.
constexpr double FLAT = 0.1;
constexpr qint64 BLUR_OUT_WAIT_MS = 1000;
constexpr qint64 HUMAN_FADE_MS = 150;
// Length of the whole exit. The delays in fadeOut() are taken off it, so each of them has to stay
// below this value.
constexpr double LEAVE_SECONDS = 2.5;

// Orbit pictures bottom to top with their seconds per turn.
const QString AGEING_FRAMES = QStringLiteral("selected_human_1");
// The order is the stacking order, and buildOrbit() relies on it when it works out covers. Each
// picture turns 1.25 seconds per turn faster than the one below it, from 14 for the bottom one to
// 5.25 for the top one.
const std::array<std::pair<const char*, double>, 8> ORBIT = {{{"space", 14},
                                                              {"stars", 12.75},
                                                              {"atmosphere", 11.5},
                                                              {"sun", 10.25},
                                                              {"moon", 9},
                                                              {"baloon", 7.75},
                                                              {"clouds", 6.5},
                                                              {"planet", 5.25}}};

QString text(const std::optional<WizardText::Table>& table, const QString& key)
{
    // A table that is absent gives empty text instead of an access to an empty optional.
    return table ? table->value(key) : QString();
}

qint64 ms(double seconds)
{
    // Rounds rather than cuts off, so a product that lands just under a whole number, as
    // differences like 2.5 - 0.7 may, still gives the intended 1800.
    return qRound64(seconds * 1000);
}

} // namespace

StageView_08_Timelapse::StageView_08_Timelapse(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj,
                                               SpriteMobile* guiContainerSpr)
    : StageView_Base(stageInitDAO, stageConfigJsonObj, guiContainerSpr),
      _earthContainer(new SpriteMobile(_scrollableLayerContainer)),
      _landscapeContainer(new SpriteMobile(_scrollableLayerContainer)),
      _polaroidsContainer(new SpriteMobile(_scrollableLayerContainer)),
      _tableContainer(new SpriteMobile(_scrollableLayerContainer)),
      _humanContainer(new SpriteMobile(_scrollableLayerContainer))
{
    // The figure stays transparent until onHumanInitAnimComplete(), although it is built here with
    // the rest.
    _humanContainer->setAlpha(0);
    _timelapseGUI = _guiContainerSpr->addChild(std::make_unique<TimelapseGUI>());
    listenToGui();
    buildHuman();
    buildOrbit();
    addChild(_layerDEBUG);
}

StageView_08_Timelapse::~StageView_08_Timelapse() = default;

int StageView_08_Timelapse::humanStartFrame(const QString& characterIdStr)
{
    static const QHash<QString, int> frames = {{"f30", 0},  {"m30", 0},  {"f40", 22},  {"m40", 27},
                                               {"f50", 70}, {"m50", 72}, {"f60", 112}, {"m60", 118}};
    // Only the first three characters count, so every id that begins with "m40" starts at frame
    // 27. An id that is not in the table starts at frame 0.
    return frames.value(characterIdStr.left(3), 0);
}

// Start and next are heard apart: each runs once.
void StageView_08_Timelapse::listenToGui()
{
    using G = TimelapseStageGUIEvent;
    // The id is kept so that onBtnStart() can remove this one listener while settings and menu go
    // on being heard until dispose().
    _startListener = _guiListeners.listen(*_timelapseGUI, G::ON_BTN_START, [this](const Event&) { onBtnStart(); });
    _guiListeners.listen(*_timelapseGUI, G::ON_BTN_SETTINGS,
                         [this](const Event&) { dispatchEvent(StageViewEvent(StageViewEvent::ON_BTN_SETTINGS)); });
    _guiListeners.listen(*_timelapseGUI, G::ON_BTN_MENU,
                         [this](const Event&) { dispatchEvent(StageViewEvent(StageViewEvent::ON_BTN_MENU)); });
}

// The figure's frames are set by the journey, never played.
void StageView_08_Timelapse::buildHuman()
{
    auto clip = std::make_unique<AnimClipMobile>(ResourceManager::getInstance().getTextures(AGEING_FRAMES),
                                                 HUMAN_FPS);
    clip->setLoop(false);
    clip->addToClock();
    clip->pause();
    // The start frame is held to the last frame the clip has: with 100 frames, a start of 112
    // becomes 99. onCountProgress() counts on from this value, so it must be a valid frame.
    _humanFirstFrame = std::min(humanStartFrame(_currentStageInitDAO->characterIdStr), clip->numFrames() - 1);
    clip->setCurrentFrame(_humanFirstFrame);
    clip->setPos(Scaler::getAbs_x(0), Scaler::VIEW_TOP());
    _humanMc = _humanContainer->addChild(std::move(clip));
}

// --- entrance ----------------------------------------------------------------------

void StageView_08_Timelapse::init()
{
    // The stage reports its entrance as complete at once, before the polaroids and the table have
    // come in. The stage's own controls wait for checkInitComplete() instead.
    StageView_Base::onInitAnimComplete();
    dispatchEvent(StageViewEvent(StageViewEvent::ON_INIT_ANIM_COMPLETE));
    if (SoundPlayer::exists())
        SoundPlayer::getInstance().startCustomSound(QStringLiteral("custom_sound_1"), true);
    // Has to come before the addPitchControlled() calls below, which take the pictures created
    // here.
    buildLandscape();

    _numberTable = _tableContainer->addChild(std::make_unique<NumberTable>());
    _numberTable->init(numberTableInitDAO());

    PolaroidManager& polaroids = PolaroidManager::getInstance();
    // Listening starts before the collection is shown, so an event sent during that call would be
    // heard too.
    _entranceListeners.listen(polaroids, PolaroidManager::SHOW_POLAROID_COLLECTION_COMPLETE,
                              [this](const Event&) { onPolaroidsShown(); });
    // The middle of the table at its resting place. The table has to be initialised by now because
    // its width and height enter here, though it slides in only after the polaroids are shown.
    const QPointF centre(Scaler::getAbs_x(TABLE_X) + _numberTable->width() / 2,
                         Scaler::getScaledValue(TABLE_Y) + _numberTable->height() / 2);
    polaroids.showPolaroidCollection(_polaroidsContainer, centre);
    _restingPile = std::make_unique<RestingPile>(*_polaroidsContainer, clock());

    addPitchControlled(1, _humanContainer);
    addPitchControlled(3, _envTree_2);
    addPitchControlled(3, _envBush_2);
    addPitchControlled(4, _envTree_1);
    addPitchControlled(4, _envBush_3);
    addPitchControlled(4, _envBush_1);
}

void StageView_08_Timelapse::buildLandscape()
{
    // The order of the calls is the depth: the sky is added first and lies at the back, the green
    // is added last and covers the others when it rises.
    const int wide = U_TILE;
    _envSky = addEnvRect(SKY_COLOR, Scaler::VIEW_LEFT(), Scaler::VIEW_TOP());
    _envClouds_2 = addEnvImage(QStringLiteral("clouds_1"), wide, 1, -1, 0);
    _envCity_2 = addEnvImage(QStringLiteral("city_2"), wide, 1, -1, 80);
    _envCity_1 = addEnvImage(QStringLiteral("city_1"), wide, 1, -1, 187);
    _envBush_3 = addEnvImage(QStringLiteral("bush_1"), 0, 1, 950, 452);
    _envGround_1 = addEnvImage(QStringLiteral("ground_1"), wide, 1, -1, 550);
    _envBush_1 = addEnvImage(QStringLiteral("bush_1"), 0, 0.75, 200, 480);
    _envBush_2 = addEnvImage(QStringLiteral("bush_1"), 0, 0.55, 70, 512);
    _envTree_1 = addEnvImage(QStringLiteral("tree_1"), 0, 1, 930, 160);
    _envTree_2 = addEnvImage(QStringLiteral("tree_2"), 0, 1, 1000, 95);
    _envGreen = addEnvRect(GREEN_COLOR, Scaler::VIEW_LEFT(), Scaler::getAbs_y(768));
    // Records where each picture rests, once all are placed. enviromentAnim4() brings them back to
    // these values. One scale is enough because the pictures are scaled uniformly here. The sky
    // and the green are recorded as well.
    for (int i = 0; i < _landscapeContainer->numChildren(); ++i) {
        DisplayObject* child = _landscapeContainer->getChildAt(i);
        EnvPosition position;
        position.displayObject = child;
        position.x1 = child->x();
        position.y1 = child->y();
        position.scale1 = child->scaleX();
        _enviromentPositions.push_back(position);
    }
}

// A landscape picture; x -1 centres it on the stage, tiles 0 leaves it single.
SpriteMobile* StageView_08_Timelapse::addEnvImage(const QString& texture, int tiles, double scale, int x, int y)
{
    auto sprite = tiles > 0 ? ResourceManager::getInstance().getImageSprite(texture, tiles, 1)
                            : ResourceManager::getInstance().getImageSprite(texture);
    sprite->setUniformScale(scale);
    // A negative x is a marker, not a position. On a stage 1000 wide, a picture 1400 wide gets
    // (1000 - 1400) / 2 = -200, so it overhangs by 200 on either side. The scale is set before
    // this because the width is read here.
    const int left = x < 0 ? Scaler::truncate((Scaler::stageWidth() - sprite->width()) / 2) : Scaler::getAbs_x(x);
    sprite->setPos(left, Scaler::getAbs_y(y));
    return _landscapeContainer->addChild(std::move(sprite));
}

SpriteMobile* StageView_08_Timelapse::addEnvRect(quint32 color, int x, int y)
{
    auto rect = std::make_unique<SpriteMobile>();
    rect->graphics().beginFill(color);
    // As large as the whole view, so the green covers everything once enviromentAnim2() has moved
    // it to the top.
    rect->graphics().drawRect(0, 0, Scaler::VIEW_WIDTH(), Scaler::VIEW_HEIGHT());
    rect->graphics().endFill();
    rect->setPos(x, y);
    return _landscapeContainer->addChild(std::move(rect));
}

// After the time travel the table shows the state at the pension start.
NumberTableInitDAO StageView_08_Timelapse::numberTableInitDAO() const
{
    // The stage's timelapseDAO must be set, as it is dereferenced unchecked. Once the journey is
    // done, start and end are equal in all three rows and in the years, so a later update shows
    // the end state with nothing left to count.
    const TimelapseDAO& t = *_currentStageInitDAO->timelapseDAO;
    const auto& captions = WizardText::numberTables();
    NumberTableInitDAO dao;
    dao.caption1 = text(captions, QStringLiteral("caption1"));
    dao.caption2 = text(captions, QStringLiteral("caption2"));
    dao.caption3 = text(captions, QStringLiteral("caption3"));
    dao.numStart1 = _timetravelDone ? t.income_end : t.income_start;
    dao.numEnd1 = t.income_end;
    dao.numStart2 = _timetravelDone ? t.cost_end : t.cost_start;
    dao.numEnd2 = t.cost_end;
    dao.numStart3 = _timetravelDone ? t.balance_end : t.balance_start;
    dao.numEnd3 = t.balance_end;
    dao.yearStart = int(_timetravelDone ? t.yearEnd : t.yearStart);
    dao.yearEnd = int(t.yearEnd);
    return dao;
}

void StageView_08_Timelapse::onPolaroidsShown()
{
    // The entrance is a chain on one listener set: the polaroids' listener is dropped, then the
    // table's is added, and the table's arrival completes the items' half.
    _entranceListeners.clear();
    _entranceListeners.listen(*_numberTable, NumberTableEvent::SLIDE_IN_COMPLETE, [this](const Event&) {
        _entranceListeners.clear();
        _initAnimItemsComplete = true;
        checkInitComplete();
    });
    _numberTable->slideInAtPosition(TABLE_X, TABLE_Y);
}

void StageView_08_Timelapse::onHumanInitAnimComplete()
{
    // The figure's half of the entrance. It may come before or after the items' half, so it only
    // sets its own flag and leaves the decision to checkInitComplete().
    _humanContainer->setAlpha(1);
    _initAnimHumanComplete = true;
    checkInitComplete();
}

// The halves end in either order; the second one brings the controls.
void StageView_08_Timelapse::checkInitComplete()
{
    // The test for an empty _viewState lets this run once only: a later call would otherwise throw
    // the stage back from a further state to waiting for the settings.
    if (!_initAnimHumanComplete || !_initAnimItemsComplete || !_viewState.isEmpty())
        return;
    _timelapseGUI->setState(TimelapseGUI::STATE_AWAIT_USER_OPEN_SETTINGS);
    _viewState = STATE_AWAIT_USER_OPEN_SETTINGS;
}

void StageView_08_Timelapse::hideGuiElements()
{
    _timelapseGUI->setState(TimelapseGUI::STATE_FADE_OUT);
}

// --- settings visit ----------------------------------------------------------------

// The user may have changed income or expenses in the calculator panel.
void StageView_08_Timelapse::stageModalBlurOutComplete()
{
    // The stage works on its own TimelapseDAO, so the wizard's values are taken over first.
    // numberTableInitDAO() reads the stage's object, which is why the table is updated only after
    // this.
    if (const auto wizard = WizardDataProvider::getInstance().getWizardDAO())
        TimelapseDAO::clone(*wizard->st_08_timelapseDAO, *_currentStageInitDAO->timelapseDAO);
    if (_numberTable)
        _numberTable->update(numberTableInitDAO());
    // With an empty state the entrance is still running and the controls have not been brought in
    // yet, so there is nothing to fade out.
    if (!_viewState.isEmpty())
        hideGuiElements();
    // The state is looked at when the wait is over, not when the panel closes, so a change within
    // that second counts.
    clock().delayedCall(BLUR_OUT_WAIT_MS, [this] {
        Debug::info(this, QStringLiteral("[StageView_08_Timelapse] stageModalBlurOutComplete() _viewState: ") + _viewState);
        // The first return from the settings is what unlocks the start button. Later returns find
        // STATE_START or STATE_NEXT and bring back the same button; in any other state, such as
        // the open hint popup, no button is shown.
        if (_viewState == STATE_AWAIT_USER_OPEN_SETTINGS)
            _viewState = STATE_START;
        if (_viewState != STATE_START && _viewState != STATE_NEXT)
            return;
        _timelapseGUI->setState(_viewState == STATE_START ? TimelapseGUI::STATE_START : TimelapseGUI::STATE_NEXT);
        dispatchEvent(StageViewEvent(StageViewEvent::FORCE_SHOW_GUI));
    }, this);
}

// --- time travel ---------------------------------------------------------------------

void StageView_08_Timelapse::onBtnStart()
{
    // Takes the listener off and sets the stored id to 0 in one go, so a second press cannot start
    // the journey again.
    _guiListeners.remove(std::exchange(_startListener, 0));
    hideGuiElements();
    dispatchEvent(StageViewEvent(StageViewEvent::FORCE_HIDE_GUI));
    dispatchEvent(StageViewEvent(StageViewEvent::ON_START_TIME_TRAVEL));
    // First link of the chain. The way out takes 1, 0.75 and 0.2 seconds, then the table counts
    // for as long as it needs, and the way back takes 1, 0.75 and 1 seconds.
    enviromentAnim1();
}

void StageView_08_Timelapse::after(double seconds, void (StageView_08_Timelapse::*step)())
{
    // Uses the same clock as move(). The steps pair the two with equal seconds, so a step follows
    // when the tweens of the one before are due to end. Changing one duration means changing the
    // other.
    clock().delayedCall(ms(seconds), [this, step] { (this->*step)(); }, this);
}

void StageView_08_Timelapse::move(DisplayObject* object, double seconds, const QString& ease, const QVariantMap& to) const
{
    TweenOptions options = TweenOptions::eased(ease);
    // The tweens run on the stage's clock, and earthAnim3() has to name that same clock to stop
    // one of them.
    options.clock = &clock();
    Tween::to(object, ms(seconds), to, options);
}

// Zoom out: the wide layers shrink to a quarter around the stage's middle,
// bushes and trees shrink where they stand, the green rises.
void StageView_08_Timelapse::enviromentAnim1()
{
    const QString ease = QStringLiteral("easeIn");
    const double half = std::floor(Scaler::stageWidth() / 2.0);
    const std::array<std::pair<SpriteMobile*, int>, 4> wide = {
        {{_envClouds_2, 200}, {_envCity_1, 300}, {_envCity_2, 300}, {_envGround_1, 340}}};
    for (const auto& [layer, y] : wide) {
        // Keeps the shrunken layer centred. With a middle of 500 and a layer 1600 wide, x becomes
        // 500 - 1600 * 0.25 / 2 = 300, and the layer then spans 300 to 700. This counts on the
        // wide layers still standing at scale 1, as buildLandscape() leaves them.
        move(layer, 1, ease, {{"x", half - layer->width() * ZOOMED / 2}, {"y", Scaler::getAbs_y(y)}, {"uniformScale", ZOOMED}});
    }
    const std::array<std::pair<SpriteMobile*, int>, 5> small = {
        {{_envBush_1, 330}, {_envBush_2, 332}, {_envBush_3, 332}, {_envTree_1, 250}, {_envTree_2, 230}}};
    // The target scale depends on each picture's own scale: _envBush_1 goes from 0.75 to 0.1875
    // and _envTree_1 from 1 to 0.25, so their sizes relative to each other are kept.
    for (const auto& [item, y] : small)
        move(item, 1, ease, {{"y", Scaler::getAbs_y(y)}, {"uniformScale", item->scaleX() * ZOOMED}});
    move(_envGreen, 1, ease, {{"y", Scaler::getAbs_y(390)}});
    after(1, &StageView_08_Timelapse::enviromentAnim2);
}

// Lift-off: the picture flattens upwards and the green covers the view.
void StageView_08_Timelapse::enviromentAnim2()
{
    // Saves the zoomed-out picture before anything is flattened, because enviromentAnim3() lands
    // on exactly these values. Reading them after the tweens below had run would save the
    // flattened picture instead.
    for (EnvPosition& position : _enviromentPositions) {
        DisplayObject* object = position.displayObject;
        position.x2 = object->x();
        position.y2 = object->y();
        position.scale2 = object->scaleX();
    }
    const QString ease = QStringLiteral("easeOut");
    // The sky is left out and keeps its place. It disappears behind the rising green and is
    // switched off in the next step.
    for (SpriteMobile* layer : {_envClouds_2, _envCity_2, _envCity_1, _envGround_1, _envBush_1, _envBush_2, _envBush_3,
                                _envTree_1, _envTree_2})
        move(layer, 0.75, ease, {{"scaleY", FLAT}, {"y", Scaler::getAbs_y(0)}});
    move(_envGreen, 0.75, ease, {{"y", Scaler::getAbs_y(0)}});
    if (SoundPlayer::exists()) {
        SoundPlayer::getInstance().stopSceneAtmosphereSound();
        SoundPlayer::getInstance().startCustomSound(QStringLiteral("custom_sound_2"), false);
    }
    after(0.75, &StageView_08_Timelapse::earthAnim1);
}

void StageView_08_Timelapse::earthAnim1()
{
    // Everything but the green is hidden while the green covers the view, so the fade of the
    // landscape container below shows the orbit through one plain surface and not the flattened
    // pictures.
    for (const EnvPosition& position : _enviromentPositions)
        if (position.displayObject != _envGreen)
            position.displayObject->setVisible(false);
    _earthContainer->setVisible(true);
    // Position and scale are set without a tween, so the orbit is already at its far point when
    // the green fades. earthAnim3() goes back to the same point.
    _earthContainer->setPos(Scaler::getAbs_x(ORBIT_FAR_X), Scaler::getAbs_y(ORBIT_FAR_Y));
    _earthContainer->setUniformScale(ORBIT_FAR_SCALE);
    move(_landscapeContainer, 0.2, QStringLiteral("easeOut"), {{"alpha", 0.0}});
    after(0.2, &StageView_08_Timelapse::earthAnim2);
}

// Each picture turns about its centre, the common centre of all; each
// leaves out what the solid pictures above it hide. Built with the stage,
// hidden until the journey, so that working out the pictures' shapes does
// not hold up the journey's first frame.
void StageView_08_Timelapse::buildOrbit()
{
    ResourceManager& resources = ResourceManager::getInstance();
    std::vector<ImageMobile*> images;
    for (const auto& [name, period] : ORBIT) {
        auto pivot = std::make_unique<SpriteMobile>();
        auto image = resources.getImage(QString::fromLatin1(name));
        // The pivot turns about its own origin, so the picture is shifted by half its size: one of
        // 600 by 600 lies at -300, -300. All pivots share the origin of _earthContainer, which
        // gives them their common centre.
        image->setPos(-image->width() / 2, -image->height() / 2);
        images.push_back(pivot->addChild(std::move(image)));
        _vecRotatedObjects.push_back({_earthContainer->addChild(std::move(pivot)), period});
    }
    // A second pass, because a picture can be told of its covers only when those above it exist.
    // With eight pictures the bottom one gets seven covers and the top one none.
    for (std::size_t below = 0; below < images.size(); ++below) {
        images[below]->prepareTurnedDrawing();
        for (std::size_t above = below + 1; above < images.size(); ++above)
            images[below]->addCover(*images[above]);
    }
    _earthContainer->setVisible(false);
}

// The orbit's centre comes to the middle of the bottom edge while the table
// counts up.
void StageView_08_Timelapse::earthAnim2()
{
    _landscapeContainer->setVisible(false);
    move(_earthContainer, 1, QStringLiteral("easeOut"),
         {{"uniformScale", 1.0}, {"x", std::floor(Scaler::stageWidth() / 2.0)}, {"y", double(Scaler::VIEW_HEIGHT())}});
    // turnOrbit() measures every angle from this moment, so it has to be set before the frame
    // listener is added.
    _turnStart = clock().now();
    _turnListener = clock().addFrameListener([this] { turnOrbit(); }, this);
    // Both listeners are in place before play(), so neither the first progress nor the end of the
    // count can be missed. COMPLETE, not a timer, leads on to earthAnim3().
    _tableListeners.listen(*_numberTable, NumberTableEvent::PROGRESS, [this](const Event&) { onCountProgress(); });
    _tableListeners.listen(*_numberTable, NumberTableEvent::COMPLETE, [this](const Event&) { earthAnim3(); });
    _numberTable->play();
}

void StageView_08_Timelapse::turnOrbit()
{
    // The angle comes from the time passed and not from adding a step per frame, so uneven frames
    // cause no drift. After 7 seconds the picture with period 14 stands at 180 degrees, and the
    // one with 5.25 has made a turn and a third and stands at 120.
    const double elapsed = double(clock().now() - _turnStart) / 1000;
    for (const Turning& turning : _vecRotatedObjects)
        if (turning.object)
            turning.object->setRotation(std::fmod(elapsed / turning.period, 1.0) * 360);
}

void StageView_08_Timelapse::onCountProgress()
{
    const int last = _humanMc->numFrames() - 1;
    const double progress = _numberTable->progress();
    // Spreads the frames from the figure's start to the last one over a progress of 0 to 100. With
    // a start of 22, a last frame of 149 and progress 50, 127 / 100 * 50 = 63.5 is cut to 63 and
    // frame 85 shows.
    _humanMc->setCurrentFrame(_humanFirstFrame + int(std::floor((last - _humanFirstFrame) / 100.0 * progress)));
}

// Back: the zoom takes over from wherever the orbit's zoom-in stands.
void StageView_08_Timelapse::earthAnim3()
{
    // No further progress may reach onCountProgress() once the clip is cut down to one frame, so
    // the listeners go first.
    _tableListeners.clear();
    // The figure stays on its last frame from here on.
    _humanMc->keepOnlyCurrentFrame();
    // Only after the clip has been reduced to its current frame, since until then it still draws
    // on the pictures that are released here.
    ResourceManager::getInstance().releaseAtlasesOf({AGEING_FRAMES});
    // The zoom-in of earthAnim2() lasts a second and may still run if the count ends sooner. Two
    // tweens would then set the same scale and position against each other.
    Tween::killTweensOf(clock(), _earthContainer);
    move(_earthContainer, 1, QStringLiteral("easeIn"),
         {{"uniformScale", ORBIT_FAR_SCALE},
          {"x", double(Scaler::getAbs_x(ORBIT_FAR_X))},
          {"y", double(Scaler::getAbs_y(ORBIT_FAR_Y))}});
    _landscapeContainer->setVisible(true);
    // The green is the only landscape picture still visible. Laid over the whole view, it hides
    // the orbit as the container's alpha returns to 1, which is the lift-off in reverse.
    _envGreen->setPos(Scaler::VIEW_LEFT(), Scaler::VIEW_TOP());
    move(_landscapeContainer, 1, QStringLiteral("easeIn"), {{"alpha", 1.0}});
    after(1, &StageView_08_Timelapse::enviromentAnim3);
}

void StageView_08_Timelapse::removeOrbit()
{
    // The frame listener goes before the pivots it turns. Clearing the id and the list makes a
    // second call harmless, which is needed because both enviromentAnim3() and dispose() call
    // this.
    if (_turnListener)
        clock().removeFrameListener(_turnListener);
    _turnListener = 0;
    _vecRotatedObjects.clear();
    disposeChildren(*_earthContainer);
}

// Landing on the zoomed-out picture of the first step.
void StageView_08_Timelapse::enviromentAnim3()
{
    removeOrbit();
    // The journey runs once a visit.
    QStringList orbit;
    for (const auto& entry : ORBIT)
        orbit << QString::fromLatin1(entry.first);
    // The orbit's pictures were disposed of above. Releasing their atlases comes after that, as
    // the pictures use them until then.
    ResourceManager::getInstance().releaseAtlasesOf(orbit);
    for (const EnvPosition& position : _enviromentPositions) {
        position.displayObject->setVisible(true);
        // The two scales are given apart because the flattening changed only one: _envBush_1
        // arrives with scaleX 0.1875 and scaleY 0.1, and both have to end at 0.1875.
        move(position.displayObject, 0.75, QStringLiteral("easeIn"),
             {{"x", position.x2}, {"y", position.y2}, {"scaleX", position.scale2}, {"scaleY", position.scale2}});
    }
    after(0.75, &StageView_08_Timelapse::enviromentAnim4);
}

void StageView_08_Timelapse::enviromentAnim4()
{
    // From the zoomed-out picture back to the resting one recorded by buildLandscape();
    // _envBush_1, for example, grows from 0.1875 to 0.75 again.
    for (const EnvPosition& position : _enviromentPositions)
        move(position.displayObject, 1, QStringLiteral("easeOut"),
             {{"x", position.x1}, {"y", position.y1}, {"scaleX", position.scale1}, {"scaleY", position.scale1}});
    after(1, &StageView_08_Timelapse::animFinished);
}

// --- after the journey ------------------------------------------------------------------

std::unique_ptr<PopupWindow> StageView_08_Timelapse::makePopupWindow(const QString& headline, const QString& text,
                                                                     const QString& caption) const
{
    // An empty caption picks the constructor without one, which leaves the popup its own close
    // caption.
    auto popup = caption.isEmpty() ? std::make_unique<PopupWindow>(headline, text)
                                   : std::make_unique<PopupWindow>(headline, text, caption);
    placePopup(*popup);
    return popup;
}

void StageView_08_Timelapse::placePopup(PopupBase& popup) const
{
    // The popup starts at the stage's right edge, just out of view, and rests at POPUP_X; y is 0
    // for both places.
    popup.setPositions(Scaler::stageWidth(), 0, Scaler::getAbs_x(POPUP_X), 0);
}

void StageView_08_Timelapse::animFinished()
{
    // From here on numberTableInitDAO() gives the end values, so a settings visit after the
    // journey does not set the table back to its start.
    _timetravelDone = true;
    dispatchEvent(StageViewEvent(StageViewEvent::FORCE_HIDE_GUI));
    setViewModal(true);
    const auto& texts = WizardText::timelapse();
    _fhPopup = _guiContainerSpr->addChild(
        makePopupWindow(text(texts, QStringLiteral("popup1PdfTxt1")), text(texts, QStringLiteral("popup1PdfTxt2")), {}));
    // The listener has to remove itself, but its id is known only once listen() has returned. The
    // shared pointer is captured first and filled afterwards, so the id is there when the event
    // comes.
    auto close = std::make_shared<ListenerId>();
    *close = _popupListeners.listen(*_fhPopup, PopupWindowEvent::CLOSE, [this, close](const Event&) {
        _popupListeners.remove(*close);
        onFutureHintClosed();
    });
    auto button = std::make_shared<ListenerId>();
    *button = _popupListeners.listen(*_fhPopup, PopupWindowEvent::ON_BTN_CLOSE,
                                     [this, button](const Event&) { _popupListeners.remove(*button); });
    _fhPopup->showButton();
    _fhPopup->show();
    dispatchEvent(StageViewEvent(StageViewEvent::FORCE_SHOW_GUI));
    if (SoundPlayer::exists())
        SoundPlayer::getInstance().stopSceneAtmosphereSound();
    _viewState = STATE_FUTURE_HINT_POPUP;
}

void StageView_08_Timelapse::onFutureHintClosed()
{
    // The next button is heard only after the hint has been closed. Setting STATE_NEXT below also
    // makes a later settings visit bring this button back instead of the start button.
    _nextListener = _guiListeners.listen(*_timelapseGUI, TimelapseStageGUIEvent::ON_BTN_NEXT,
                                         [this](const Event&) { onBtnNext(); });
    _timelapseGUI->setState(TimelapseGUI::STATE_NEXT);
    dispatchEvent(StageViewEvent(StageViewEvent::FORCE_SHOW_GUI));
    _viewState = STATE_NEXT;
    setViewModal(false);
}

void StageView_08_Timelapse::onBtnNext()
{
    // The same one-time pattern as in onBtnStart(): a second press finds no listener and opens no
    // second warning.
    _guiListeners.remove(std::exchange(_nextListener, 0));
    hideGuiElements();
    dispatchEvent(StageViewEvent(StageViewEvent::FORCE_HIDE_GUI));
    setViewModal(true);
    const auto& texts = WizardText::timelapse();
    auto alert = std::make_unique<PopupAlert>(text(texts, QStringLiteral("popupSaveWarningHeadline")),
                                              text(texts, QStringLiteral("popupSaveWarningText")),
                                              text(texts, QStringLiteral("popupWarningCancel")),
                                              text(texts, QStringLiteral("popupWarningOk")));
    placePopup(*alert);
    _saveWarningPopup = _guiContainerSpr->addChild(std::move(alert));
    // The two answers part here. CANCEL leaves the stage without a report; OK opens the report
    // popup, and the stage is left only after that has been closed.
    _popupListeners.listen(*_saveWarningPopup, PopupAlertEvent::CANCEL, [this](const Event&) {
        setViewModal(false);
        leaveStage();
    });
    _popupListeners.listen(*_saveWarningPopup, PopupAlertEvent::OK, [this](const Event&) { onSaveWarningOk(); });
    _saveWarningPopup->show();
}

void StageView_08_Timelapse::onSaveWarningOk()
{
    setViewModal(true);
    const auto& texts = WizardText::timelapse();
    _pdfPopup = _guiContainerSpr->addChild(makePopupWindow(text(texts, QStringLiteral("popup2PdfTxt1")),
                                                           text(texts, QStringLiteral("popup2PdfTxt2")),
                                                           text(texts, QStringLiteral("popup2PdfTxt3"))));
    // show() returns the length of the slide in seconds. The report is asked for only after that
    // time, so its creation does not compete with the animation. The popup gets its button later,
    // in pdfCreationHasFinished().
    const double slideIn = _pdfPopup->show();
    clock().delayedCall(ms(slideIn), [this] {
        dispatchEvent(StageViewEvent(StageViewEvent::PDF_CREATION_CAN_BE_STARTED));
    }, this);
}

void StageView_08_Timelapse::pdfCreationHasFinished(bool success)
{
    // _pdfPopup exists only after onSaveWarningOk(), so a report that finishes without it is
    // logged and changes nothing on the stage.
    if (!_pdfPopup) {
        Debug::info(this, QStringLiteral("[StageView_08_Timelapse] a PDF report finished that this scene did not ask for"));
        return;
    }
    // Comes before the listener is added, because showPdfFailure() puts another popup into
    // _pdfPopup. The close event and the button below must belong to the popup that is then on
    // show.
    if (!success)
        showPdfFailure();
    auto close = std::make_shared<ListenerId>();
    *close = _popupListeners.listen(*_pdfPopup, PopupWindowEvent::CLOSE, [this, close](const Event&) {
        _popupListeners.remove(*close);
        setViewModal(false);
        leaveStage();
    });
    _pdfPopup->showButton();
}

// A failed report is not shown as saved: the popup in place tells of the
// failure, with the popup's own close caption.
void StageView_08_Timelapse::showPdfFailure()
{
    // Read before the old popup is taken away, so the new one appears at the same x.
    const QPointF at = _pdfPopup->pos();
    _guiContainerSpr->removeChild(_pdfPopup);
    _pdfPopup->dispose();
    _pdfPopup->deleteLater();
    auto failure = makePopupWindow({}, text(WizardText::timelapse(), QStringLiteral("popup2PdfFailed")), {});
    // Centred by its own panel height: with a centre at 384 and a panel 300 high, y is 234. It is
    // placed and made visible directly, without show(), so it does not slide in a second time.
    failure->setPos(at.x(), Scaler::centerY() - failure->panelHeight() / 2.0);
    failure->setVisible(true);
    _pdfPopup = _guiContainerSpr->addChild(std::move(failure));
}

void StageView_08_Timelapse::leaveStage()
{
    move(_humanContainer, HUMAN_FADE_MS / 1000.0, QStringLiteral("linear"), {{"alpha", 0.0}});
    // The figure is faded out first because it is not among the layers that fadeOut() moves up.
    clock().delayedCall(HUMAN_FADE_MS, [this] { fadeOut(); }, this);
}

// --- leaving ----------------------------------------------------------------------------

void StageView_08_Timelapse::fadeOut(bool toPreviousStage)
{
    // Leaving can be asked for more than once, but the tweens and the final call must be set up
    // only once.
    if (_leaving)
        return;
    _leaving = true;
    _fadeOutToPreviousStage = toPreviousStage;
    _stageIsInInteractionMode = false;
    dispatchEvent(StageViewEvent(StageViewEvent::ON_FADE_OUT_START));
    for (PopupWindow* popup : {_fhPopup.data(), _pdfPopup.data()})
        if (popup) {
            // The listeners go before hide(), so a CLOSE event from a popup hidden here cannot
            // lead back into leaveStage().
            _popupListeners.clear();
            popup->hide();
        }
    _earthContainer->setVisible(false);
    // Built before the layers start to move, since it lies beneath them and comes into view as
    // they slide away.
    buildEndPicture();
    // The second value is the start delay in seconds. Table and polaroids leave at once and the
    // clouds last, so what lies further back follows later.
    const std::vector<LayerMove> moves = {{_tableContainer, 0}, {_polaroidsContainer, 0}, {_envTree_2, 0.1},
                                          {_envBush_1, 0.2},    {_envBush_2, 0.2},          {_envTree_1, 0.2},
                                          {_envSky, 0.3},       {_envGround_1, 0.3},        {_envBush_3, 0.4},
                                          {_envCity_1, 0.5},    {_envCity_2, 0.6},          {_envClouds_2, 0.7}};
    for (const LayerMove& layer : moves) {
        TweenOptions options = TweenOptions::eased(QStringLiteral("easeInOut"));
        options.delay = ms(layer.delay);
        options.clock = &clock();
        // The delay is taken off the duration so that all layers arrive together: the clouds wait
        // 0.7 seconds and move for 1.8, the table moves for the full 2.5. That is also when
        // onFadeOutComplete() is called below.
        Tween::to(layer.container, ms(LEAVE_SECONDS - layer.delay), {{"y", layer.container->y() - Scaler::VIEW_HEIGHT()}},
                  options);
    }
    _envGreen->setVisible(false);
    if (SoundPlayer::exists()) {
        SoundPlayer::getInstance().stopSceneAtmosphereSound();
        SoundPlayer::getInstance().stopAmbienceSound();
    }
    clock().delayedCall(ms(LEAVE_SECONDS), [this] { onFadeOutComplete(); }, this);
}

// The two halves of the data bridge's end picture, unsmoothed, under every
// layer, stretched across the stage.
void StageView_08_Timelapse::buildEndPicture()
{
    const WizardDataProvider& data = WizardDataProvider::getInstance();
    const QImage left = data.leftEndBitmap(), right = data.rightEndBitmap();
    // The left half sets the scale for both, so without it, or with a height of 0 to divide by, no
    // end picture is built. A right half that is missing is merely skipped in the loop.
    if (left.isNull() || left.height() == 0)
        return;
    const double scale = double(Scaler::VIEW_HEIGHT()) / left.height();
    auto container = std::make_unique<SpriteMobile>();
    qreal x = 0;
    for (const QImage& half : {left, right}) {
        if (half.isNull())
            continue;
        auto image = std::make_unique<ImageMobile>(
            Texture{QStringLiteral("endPicture"), PictureRelease::shared(half), half.rect(), 1});
        image->setSmoothing(false);
        // Rounded up so that no half falls short of the view. With a view height of 768, a half of
        // 512 by 384 gets scale 2 and becomes 1024 by 768, and the next half starts at x 1024.
        image->setWidth(std::ceil(half.width() * scale));
        image->setHeight(std::ceil(half.height() * scale));
        image->setPos(x, 0);
        x += image->width();
        container->addChild(std::move(image));
    }
    // Index 0 puts it under all other layers. release() hands the raw pointer over, so the
    // container belongs to the display tree from here on.
    _endPicture = _scrollableLayerContainer->addChildAt(container.release(), 0);
    _endPicture->setWidth(Scaler::stageWidth());
    _endPicture->setPos(Scaler::centerX() - _endPicture->width() / 2, Scaler::VIEW_TOP());
}

// --- end ----------------------------------------------------------------------------------

void StageView_08_Timelapse::releasePopups()
{
    // Cleared first, so that taking the popups down cannot set off a step such as leaveStage().
    // Popups that were never opened are null and skipped.
    _popupListeners.clear();
    for (PopupBase* popup : {static_cast<PopupBase*>(_fhPopup.data()), static_cast<PopupBase*>(_pdfPopup.data()),
                             static_cast<PopupBase*>(_saveWarningPopup.data())})
        if (popup) {
            if (DisplayObject* parent = popup->parentObject())
                parent->removeChild(popup);
            popup->dispose();
            // deleteLater() leaves the object alive until control is back in the event loop, so
            // code of the popup that is still running can finish.
            popup->deleteLater();
        }
}

void StageView_08_Timelapse::dispose()
{
    // All listeners go before the objects they listen to, so no event can call into a
    // half-dismantled stage.
    _guiListeners.clear();
    _entranceListeners.clear();
    _tableListeners.clear();
    if (_timelapseGUI) {
        _guiContainerSpr->removeChild(_timelapseGUI);
        _timelapseGUI->dispose();
        _timelapseGUI->deleteLater();
        _timelapseGUI = nullptr;
    }
    releasePopups();
    removeOrbit();
    // The table is disposed of on its own before its container is emptied below, and the pointer
    // is set to null so that later checks such as the one in stageModalBlurOutComplete() skip it.
    if (_numberTable)
        _numberTable->dispose();
    _numberTable = nullptr;
    _humanMc = nullptr;
    // The pile was created with a reference to _polaroidsContainer, so it goes before that
    // container is emptied.
    _restingPile.reset();
    // The inner containers are emptied first, as they are themselves children of
    // _scrollableLayerContainer, which is emptied after them.
    for (SpriteMobile* container : {_humanContainer, _polaroidsContainer, _tableContainer, _landscapeContainer, _earthContainer})
        disposeChildren(*container);
    // The entries point to landscape pictures that have just been disposed of, so none may be left
    // for a later step to use.
    _enviromentPositions.clear();
    disposeChildren(*_scrollableLayerContainer);
    StageManager::removeAllTweenObservationsByStageId(stageId());
    Debug::info(this, QStringLiteral("[StageView_08_Timelapse] disposed!"));
    // The base class comes last, because the steps above still use its containers and stageId().
    StageView_Base::dispose();
}

void StageView_08_Timelapse::removeFromParent(bool dispose)
{
    Debug::info(this, QStringLiteral("[StageView_08_Timelapse] called removeFromParent(), dispose: ")
                          + (dispose ? QStringLiteral("true") : QStringLiteral("false")));
    StageView_Base::removeFromParent(dispose);
}
