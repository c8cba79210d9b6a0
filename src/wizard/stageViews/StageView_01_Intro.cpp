/*
 * Runs a stage with a large character before a landscape, a table of figures and a family editor.
 * init() builds the landscape, saves its layout and registers the view, its GUI and its editor
 * with the FamilyStageAI singleton, whose requests arrive through the button, zoom and character
 * methods. The table comes by a path of its own: it is created when the character's fade-in ends
 * and slides in after a further delay. Landscape elements are addressed by their index in
 * _landscape, which has to match the Element enum. The stage's record is the common data source;
 * changed settings are copied into it before the table or the controller reads it.
 */
#include "wizard/stageViews/StageView_01_Intro.h"

#include "platform/Tween.h"
#include "shell/Debug.h"
#include "wizard/AnimClipMobile.h"
#include "wizard/Scaler.h"
#include "wizard/WizardClock.h"
#include "wizard/WizardDAO.h"
#include "wizard/WizardDataProvider.h"
#include "wizard/WizardText.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/sound/SoundPlayer.h"
#include "wizard/stageComponents/FamilyEditor.h"
#include "wizard/stageComponents/FamilyStageAI.h"
#include "wizard/stageComponents/FamilyStageGUI.h"
#include "wizard/stageComponents/NumberTable.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageManager/StageTransitionDAO.h"
#include "wizard/stageViews/StageViewEvent.h"

#include <QHash>
#include <cmath>

namespace {

constexpr quint32 SKY_COLOR = StageTransitionDAO::STAGE_TRANSITION_COLOR_ST01_INTRO;
// The pet stage's transition colour: the fade-out ends on it.
constexpr quint32 GREEN_COLOR = 0xACBC76;

// stopLandscapeTweens() and removeBigHuman() look for tweens on wizardClock(), so the tweens
// started here have to run on that same clock to be found.
TweenOptions eased(const QString& curve, std::function<void()> complete = {})
{
    TweenOptions options = TweenOptions::eased(curve, std::move(complete));
    options.clock = &wizardClock();
    return options;
}

} // namespace

// Members are initialised in the order the class declares them, so the order of the four container
// fields decides their child order: the landscape is created first, the character last.
StageView_01_Intro::StageView_01_Intro(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj,
                                       SpriteMobile* guiContainerSpr)
    : StageView_Base(stageInitDAO, stageConfigJsonObj, guiContainerSpr),
      _landscapeContainer(new SpriteMobile(_scrollableLayerContainer)), _tableContainer(new SpriteMobile(_scrollableLayerContainer)),
      _familyEditorContainer(new SpriteMobile(_scrollableLayerContainer)),
      _characterContainer(new SpriteMobile(_scrollableLayerContainer))
{
    setObjectName(QStringLiteral("StageView_01_Intro"));
}

StageView_01_Intro::~StageView_01_Intro() = default;

// Reads the first letter and the two digits after it: "m50" looks up 50 and, not starting with
// 'f', takes the second number, 72. An age outside the table, as in "f45", or an id without digits
// gives frame 0.
int StageView_01_Intro::getHumanStartFrame(const QString& characterIdStr)
{
    static const QHash<int, std::pair<int, int>> frames = {{30, {0, 0}}, {40, {22, 27}}, {50, {70, 72}}, {60, {112, 118}}};
    const bool female = characterIdStr.startsWith(QLatin1Char('f'));
    const auto found = frames.constFind(characterIdStr.mid(1, 2).toInt());
    if (found == frames.constEnd())
        return 0;
    return female ? found->first : found->second;
}

// ---- start ------------------------------------------------------------------------

void StageView_01_Intro::init()
{
    // This stage has no entry animation of layers: it takes input at once.
    StageView_Base::onInitAnimComplete();
    dispatchEvent(StageViewEvent(StageViewEvent::ON_INIT_ANIM_COMPLETE));

    buildLandscape();
    // Taken right after building, before a zoom can move anything, because enviromentAnim_zoomIn()
    // uses these values as its targets.
    for (DisplayObject* element : _landscape)
        _savedLayout.push_back({element, element->x(), element->y(), element->scaleX()});
    // Of the landscape only the bushes and trees are handed over; sky, clouds, both cities, ground
    // and green are left out.
    addPitchControlled(4, _landscape[BUSH_3]);
    addPitchControlled(4, _landscape[BUSH_1]);
    addPitchControlled(3, _landscape[BUSH_2]);
    addPitchControlled(4, _landscape[TREE_1]);
    addPitchControlled(3, _landscape[TREE_2]);
    addPitchControlled(1, _characterContainer);
    addPitchControlled(2, _familyEditorContainer);

    showIntroHuman();
    _familyStageGUI = _guiContainerSpr->addChild(std::make_unique<FamilyStageGUI>());
    _familyEditor = _familyEditorContainer->addChild(std::make_unique<FamilyEditor>());
    // Comes last because it hands over the GUI and the editor created just above.
    registerWithController();
}

// The order of these calls is the order of the Element enum, since each call appends to
// _landscape. The first bush is the fifth call and so index 4, BUSH_3; the ground follows as index
// 5 and the two smaller bushes as 6 and 7. Moving a line without the enum would make the zooms,
// the pitch control and the fade-out act on the wrong element.
void StageView_01_Intro::buildLandscape()
{
    addPlain(SKY_COLOR, 0);
    addPicture(QStringLiteral("clouds_1"), true, 1, -1, 0);
    addPicture(QStringLiteral("city_2"), true, 1, -1, 80);
    addPicture(QStringLiteral("city_1"), true, 1, -1, 187);
    addPicture(QStringLiteral("bush_1"), false, 1, 950, 452);
    addPicture(QStringLiteral("ground_1"), true, 1, -1, 550);
    addPicture(QStringLiteral("bush_1"), false, 0.75, 200, 480);
    addPicture(QStringLiteral("bush_1"), false, 0.55, 70, 512);
    addPicture(QStringLiteral("tree_1"), false, 1, 930, 170);
    addPicture(QStringLiteral("tree_2"), false, 1, 1000, 105);
    addPlain(GREEN_COLOR, 768);
}

DisplayObject* StageView_01_Intro::addPlain(quint32 color, int designY)
{
    auto* plain = _landscapeContainer->addChild(std::make_unique<SpriteMobile>());
    plain->graphics().beginFill(color);
    plain->graphics().drawRect(0, 0, Scaler::VIEW_WIDTH(), Scaler::VIEW_HEIGHT());
    plain->graphics().endFill();
    plain->setPos(Scaler::VIEW_LEFT(), Scaler::getAbs_y(designY));
    _landscape.push_back(plain);
    return plain;
}

// A design x below 0 centres the element on the screen.
DisplayObject* StageView_01_Intro::addPicture(const QString& texture, bool tiled, double scale, int designX, int designY)
{
    DisplayObject* picture = _landscapeContainer->addChild(
        ResourceManager::getInstance().getImageSprite(texture, tiled ? 2 : 0, tiled ? 1 : 0));
    picture->setUniformScale(scale);
    // Centring takes the element's size at its new scale: on a stage 1025 wide, a picture 1200
    // wide at scale 1 gets 512.5 - 600 = -87.5, which floor() turns into the whole pixel -88.
    picture->setPos(designX < 0 ? std::floor(centredX(*picture, scale)) : Scaler::getAbs_x(designX), Scaler::getAbs_y(designY));
    _landscape.push_back(picture);
    return picture;
}

// width() counts the scale in, so it is divided out again: 600 at scale 0.75 is 800 unscaled. A
// scale of 0 gives 0 instead of a division by zero.
double StageView_01_Intro::unscaledWidth(const DisplayObject& element)
{
    return element.scaleX() != 0 ? element.width() / element.scaleX() : 0;
}

double StageView_01_Intro::centredX(const DisplayObject& element, double scale)
{
    return Scaler::stageWidth() / 2.0 - unscaledWidth(element) * scale / 2;
}

void StageView_01_Intro::showIntroHuman()
{
    AnimClipMobile* clip = addBigHuman(0);
    clip->setAlpha(0);
    // The tween's callback may come after the view is gone; the QPointer is null by then and the
    // table is not built.
    QPointer<StageView_01_Intro> self(this);
    Tween::to(clip, HUMAN_FADE_IN_MS, {{"alpha", 1.0}}, eased(QStringLiteral("easeOut"), [self] {
                  if (self)
                      self->showNumberTable();
              }));
}

// Overwrites _humanMc without looking at an earlier clip, so a caller has to remove that one
// first. The clip is left paused on the start frame of the user's character.
AnimClipMobile* StageView_01_Intro::addBigHuman(int designX)
{
    auto clip = std::make_unique<AnimClipMobile>(ResourceManager::getInstance().getTextures(QStringLiteral("selected_human_1")),
                                                 HUMAN_FPS);
    clip->setLoop(false);
    clip->setCurrentFrame(getHumanStartFrame(_currentStageInitDAO->characterIdStr));
    clip->setPos(Scaler::getAbs_x(designX), Scaler::VIEW_TOP());
    _humanMc = _characterContainer->addChild(std::move(clip));
    _humanMc->addToClock();
    _humanMc->pause();
    return _humanMc;
}

void StageView_01_Intro::removeBigHuman()
{
    // _humanMc is a QPointer, so it is also null if the clip was deleted elsewhere.
    if (!_humanMc)
        return;
    _humanMc->removeFromClock();
    // A fade-in still running would go on changing a clip that is about to be deleted.
    Tween::killTweensOf(wizardClock(), _humanMc);
    _characterContainer->removeChild(_humanMc);
    _humanMc->deleteLater();
    // deleteLater() deletes only once control is back in the event loop; until then the QPointer
    // would still show the old clip, so it is cleared by hand.
    _humanMc = nullptr;
}

NumberTableInitDAO StageView_01_Intro::numberTableInitDAO() const
{
    // Without a caption table the captions stay empty and the figures are still filled in.
    const WizardText::Table captions = WizardText::numberTables().value_or(WizardText::Table());
    // The record's timelapseDAO has to be set; it is read without a check.
    const TimelapseDAO& t = *_currentStageInitDAO->timelapseDAO;
    NumberTableInitDAO dao;
    dao.caption1 = captions.value(QStringLiteral("caption1"));
    dao.caption2 = captions.value(QStringLiteral("caption2"));
    dao.caption3 = captions.value(QStringLiteral("caption3"));
    dao.numStart1 = t.income_start;
    dao.numEnd1 = t.income_end;
    dao.numStart2 = t.cost_start;
    dao.numEnd2 = t.cost_end;
    dao.numStart3 = t.balance_start;
    dao.numEnd3 = t.balance_end;
    dao.yearStart = int(t.yearStart);
    dao.yearEnd = int(t.yearEnd);
    return dao;
}

void StageView_01_Intro::showNumberTable()
{
    auto table = std::make_unique<NumberTable>();
    table->init(numberTableInitDAO());
    // Parked right of the view until it slides in.
    table->setX(Scaler::VIEW_RIGHT());
    _numberTable = _tableContainer->addChild(std::move(table));
    // The controller enters its intro state together with the slide-in, at the earliest 1200 + 500
    // = 1700 ms after the character began to fade in.
    clock().delayedCall(TABLE_DELAY_MS, [this] {
        _numberTable->slideInAtPosition(TABLE_X, TABLE_Y);
        FamilyStageAI::getInstance().setToIntroState();
    }, this);
}

// Without a StageManager the controller gets null for the manager and the human, and getInstance()
// is not called. The data follows once all parties are registered.
void StageView_01_Intro::registerWithController()
{
    FamilyStageAI& ai = FamilyStageAI::getInstance();
    ai.registerStageManager(StageManager::exists() ? &StageManager::getInstance() : nullptr);
    ai.registerView(this);
    ai.registerHuman(StageManager::exists() ? StageManager::getInstance().human() : nullptr);
    ai.registerGUI(_familyStageGUI);
    ai.registerFamilyEditor(_familyEditor);
    ai.updateData(_currentStageInitDAO);
}

// ---- the controller's requests ------------------------------------------------------

void StageView_01_Intro::onGuiBtnStartFamilyEditor()
{
    // Changes made meanwhile through the settings are taken over.
    if (const std::shared_ptr<WizardDAO> state = WizardDataProvider::getInstance().getWizardDAO())
        FamilyDAO::clone(*state->st_02_family_familyDAO, *_currentStageInitDAO->familyDAO);
    // Follows the copy above, so the controller starts from the family as the settings left it.
    FamilyStageAI::getInstance().updateData(_currentStageInitDAO);
    if (_numberTable)
        _numberTable->slideOut();
    dispatchEvent(StageViewEvent(StageViewEvent::FADE_IN_MAINCHARACTER));
    removeBigHuman();
    FamilyStageAI::getInstance().setToInitState();
}

void StageView_01_Intro::onGuiBtnNextStage()
{
    if (SoundPlayer::exists())
        SoundPlayer::getInstance().ambienceVolToMin();
    fadeOut();
}

// A new zoom replaces the one still running, from where it has got to; with
// `complete` the running one jumps to its end first.
void StageView_01_Intro::stopLandscapeTweens(bool complete)
{
    // Covers the whole list, including elements that have no tween at the moment.
    for (DisplayObject* element : _landscape)
        Tween::killTweensOf(wizardClock(), element, complete);
}

// Bushes, trees and green get targets relative to where they stand now. A second zoom-out without
// a zoom-in between would shrink the bushes and trees again: BUSH_1 goes from 0.75 to 0.375 and
// then to 0.1875.
void StageView_01_Intro::enviromentAnim_zoomOut()
{
    stopLandscapeTweens(false);
    // Both cities are placed from this one height, read before the new tweens start. From the
    // saved layout the far city goes from design y 80 to 340 and the near one from 187 to 80 + 240
    // = 320.
    const double farCityY = _landscape[FAR_CITY]->y();
    auto zoom = [](DisplayObject* element, double scale, double x, double y) {
        Tween::to(element, ZOOM_OUT_MS, {{"uniformScale", scale}, {"x", x}, {"y", y}}, eased(QStringLiteral("easeOut")));
    };
    // Centred on the whole half of the screen width, from the element's size now.
    auto centre = [this](Element e, double scale) {
        return double(Scaler::stageWidth() / 2) - unscaledWidth(*_landscape[e]) * scale / 2;
    };
    auto units = [](int v) { return double(Scaler::getScaledValue(v)); };
    // An element shrinks towards its top left corner, which alone would lift its foot off the
    // ground; dy brings it down again. TREE_1 goes from scale 1 to 0.5 and 200 design units down.
    auto halve = [this, &zoom, &units](Element e, int dx, int dy) {
        DisplayObject* element = _landscape[e];
        zoom(element, element->scaleX() / 2, element->x() + units(dx), element->y() + units(dy));
    };
    zoom(_landscape[CLOUDS], 0.75, centre(CLOUDS, 0.75), _landscape[CLOUDS]->y() + units(150));
    zoom(_landscape[FAR_CITY], 0.4, centre(FAR_CITY, 0.4), farCityY + units(260));
    zoom(_landscape[NEAR_CITY], 0.6, centre(NEAR_CITY, 0.6), farCityY + units(240));
    zoom(_landscape[GROUND], 0.9, centre(GROUND, 0.9), _landscape[GROUND]->y());
    halve(BUSH_1, 0, 50);
    halve(BUSH_2, 80, 30);
    halve(BUSH_3, 0, 55);
    halve(TREE_1, 0, 200);
    halve(TREE_2, 0, 230);
    // The green keeps its scale and only rises, from design y 768 to 743 when it starts at its
    // saved place.
    Tween::to(_landscape[GREEN], ZOOM_OUT_MS, {{"y", _landscape[GREEN]->y() - units(25)}}, eased(QStringLiteral("easeOut")));
}

// The targets are absolute, so the landscape returns to its saved layout from any point of a
// zoom-out. The sky is included although the zoom-out leaves it alone.
void StageView_01_Intro::enviromentAnim_zoomIn()
{
    stopLandscapeTweens(false);
    for (const SavedLayout& saved : _savedLayout)
        Tween::to(saved.element, ZOOM_IN_MS, {{"uniformScale", saved.scale}, {"x", saved.x}, {"y", saved.y}},
                  eased(QStringLiteral("easeOut")));
}

void StageView_01_Intro::onMainCharacterZoomInComplete()
{
    // addBigHuman() would overwrite the pointer to a clip still standing, which would then stay in
    // the container beside the new one.
    if (_humanMc) {
        removeBigHuman();
        Debug::info(this, QStringLiteral("previous _humanMc instance not deleted. cleaned now."));
    }
    addBigHuman(-EDIT_HUMAN_SHIFT);
}

void StageView_01_Intro::zoomOutBigMainCharacter()
{
    removeBigHuman();
}

// ---- settings, leaving, end ---------------------------------------------------------------

void StageView_01_Intro::stageModalBlurOutComplete()
{
    // The settings are copied into the stage's record first because numberTableInitDAO() reads the
    // figures from there.
    if (const std::shared_ptr<WizardDAO> state = WizardDataProvider::getInstance().getWizardDAO())
        TimelapseDAO::clone(*state->st_08_timelapseDAO, *_currentStageInitDAO->timelapseDAO);
    if (_numberTable)
        _numberTable->update(numberTableInitDAO());
}

void StageView_01_Intro::fadeOut(bool toPreviousStage)
{
    // The landscape rises from its saved layout, not from a zoom still running.
    stopLandscapeTweens(true);
    const auto& l = _landscape;
    // The numbers grow from the front of the scene to the back, from 0 for the table to 0.8 for
    // the sky. The elements are indexed without a check, so the landscape has to be built and not
    // yet disposed.
    leave(toPreviousStage, FADE_OUT_TIME,
          {{_tableContainer, 0},  {l[GREEN], 0.1},     {l[BUSH_3], 0.3},  {l[GROUND], 0.3},   {l[BUSH_1], 0.31},
           {l[BUSH_2], 0.31},     {l[TREE_1], 0.31},   {l[TREE_2], 0.31}, {l[NEAR_CITY], 0.5}, {l[FAR_CITY], 0.6},
           {l[CLOUDS], 0.7},      {l[SKY], 0.8}});
}

void StageView_01_Intro::dispose()
{
    // The GUI is a child of the GUI container, not of this view's layers, so the emptying of the
    // containers below does not reach it.
    if (_familyStageGUI) {
        _familyStageGUI->dispose();
        _guiContainerSpr->removeChild(_familyStageGUI);
        _familyStageGUI->deleteLater();
        _familyStageGUI = nullptr;
    }
    // The editor is a child of _familyEditorContainer and leaves with that container's children
    // below; only the pointer is dropped here.
    if (_familyEditor) {
        _familyEditor->dispose();
        _familyEditor = nullptr;
    }
    FamilyStageAI::dispose();
    removeBigHuman();
    if (_numberTable) {
        _numberTable->dispose();
        _numberTable = nullptr;
    }
    // The four containers are emptied before the layer that holds them.
    for (SpriteMobile* container : {_characterContainer, _tableContainer, _landscapeContainer, _familyEditorContainer})
        disposeChildren(*container);
    disposeChildren(*_scrollableLayerContainer);
    // Both lists hold plain pointers to the elements just disposed, so neither may outlive them.
    _landscape.clear();
    _savedLayout.clear();
    StageManager::removeAllTweenObservationsByStageId(stageId());
    Debug::log(QStringLiteral("[StageView_01_Intro] disposed!"));
    // The base comes last, since the steps above still use its layer and the stage id.
    StageView_Base::dispose();
}
