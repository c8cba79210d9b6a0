#pragma once

#include "wizard/AnimClipMobile.h"
#include "wizard/stageViews/IFamilyStageView.h"
#include "wizard/stageViews/IStageView_01_Intro.h"
#include "wizard/stageViews/StageView_Base.h"

#include <QPointer>
#include <vector>

class FamilyEditor;
class FamilyStageGUI;
class NumberTable;
struct NumberTableInitDAO;

// The family stage: the user's character shown large before an eleven-piece
// landscape, the number table sliding in beside it and the intro controls.
// Starting the editor hands the stage to the family editor and the main
// character; the family controller asks the scene for the landscape zooms
// and the large character around every addition and change. Leaving lifts
// the landscape out of view, uncovering the next stage's green.
class StageView_01_Intro : public StageView_Base, public IStageView_01_Intro, public IFamilyStageView
{
    Q_OBJECT

public:
    // Frames a second of the ageing clip.
    static constexpr double HUMAN_FPS = 18;
    static constexpr qint64 HUMAN_FADE_IN_MS = 1200;
    static constexpr qint64 TABLE_DELAY_MS = 500;
    static constexpr qint64 ZOOM_OUT_MS = 1000;
    static constexpr qint64 ZOOM_IN_MS = 2000;
    static constexpr double FADE_OUT_TIME = 2.5;
    // Design point of the slid-in number table.
    static constexpr int TABLE_X = 548, TABLE_Y = 208;
    // The large character while the editor runs stands this far left, in design units.
    static constexpr int EDIT_HUMAN_SHIFT = 73;

    StageView_01_Intro(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj, SpriteMobile* guiContainerSpr);
    ~StageView_01_Intro() override;

    // The ageing clip's start frame for a character id ("f40" 22, "m60" 118 ...).
    static int getHumanStartFrame(const QString& characterIdStr);

    void init() override;
    void selectScene() override {}
    void fadeOut(bool toPreviousStage = false) override;
    void dispose() override;
    void stageModalBlurOutComplete() override;

    void onGuiBtnStartFamilyEditor() override;
    void onGuiBtnNextStage() override;
    void enviromentAnim_zoomOut() override;
    void enviromentAnim_zoomIn() override;
    void onMainCharacterZoomInComplete() override;
    void zoomOutBigMainCharacter() override;

    // The one large character clip while it stands, else null.
    AnimClipMobile* bigHuman() const { return _humanMc; }
    NumberTable* numberTable() const { return _numberTable; }
    FamilyEditor* familyEditor() const { return _familyEditor; }
    FamilyStageGUI* familyStageGUI() const { return _familyStageGUI; }
    // The landscape, back to front: sky, clouds, far city, near city, bush 3,
    // ground, bush 1, bush 2, tree 1, tree 2, green.
    const std::vector<DisplayObject*>& landscape() const { return _landscape; }

protected:
    void updateLayoutBeforeScroll() override {}
    void onScrollViewComplete() override {}

private:
    // An element's place as laid out, the zoom-in's target.
    struct SavedLayout
    {
        DisplayObject* element;
        double x, y, scale;
    };
    enum Element { SKY, CLOUDS, FAR_CITY, NEAR_CITY, BUSH_3, GROUND, BUSH_1, BUSH_2, TREE_1, TREE_2, GREEN };

    void buildLandscape();
    DisplayObject* addPlain(quint32 color, int y);
    DisplayObject* addPicture(const QString& texture, bool tiled, double scale, int designX, int designY);
    void stopLandscapeTweens(bool complete);
    void showIntroHuman();
    void showNumberTable();
    NumberTableInitDAO numberTableInitDAO() const;
    void registerWithController();
    AnimClipMobile* addBigHuman(int designX);
    void removeBigHuman();
    static double unscaledWidth(const DisplayObject& element);
    // Centred on the screen at that scale.
    static double centredX(const DisplayObject& element, double scale);

    SpriteMobile* _landscapeContainer;
    SpriteMobile* _tableContainer;
    SpriteMobile* _familyEditorContainer;
    SpriteMobile* _characterContainer;
    std::vector<DisplayObject*> _landscape;
    std::vector<SavedLayout> _savedLayout;
    QPointer<AnimClipMobile> _humanMc;
    NumberTable* _numberTable = nullptr;
    FamilyEditor* _familyEditor = nullptr;
    FamilyStageGUI* _familyStageGUI = nullptr;
};
