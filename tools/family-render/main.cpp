// Renders the family stage's components for "lo" and "hi" into OUTDIR as
// <q>-<step>.png, on the stage sizes of the phone (landscape) and the tablet.
#include "WizardToolSupport.h"
#include "platform/Clock.h"
#include "platform/GpuRenderer.h"
#include "platform/ListenerScope.h"
#include "services/FamilyDAO.h"
#include "wizard/FontManager.h"
#include "wizard/PolaroidManager.h"
#include "wizard/Scaler.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/resourceManager/ResourceManagerEvent.h"
#include "wizard/stageComponents/FamilyEditor.h"
#include "wizard/stageComponents/NumberTable.h"
#include "wizard/stageManager/StageInitDAO.h"
#include "wizard/stageManager/StageManager.h"

#include <QDir>

namespace {

using namespace wizardtool;

void setUpScale(const QString& quality, QSizeF size)
{
    WizardResolutionProvider::getInstance().setAssetPackageSizeToUse(quality);
    StageManager::setUpScaling(qint32(size.width()), qint32(size.height()));
    FontManager::getInstance().init();
}

bool loadAtlases()
{
    return loadStageAndGuiAtlases("01_intro", {"stageAssetsPkg/01_intro/stageAssets", "stageAssetsPkg/01_intro/partnerPackage/f40",
                                                 "stageAssetsPkg/01_intro/partnerPackage/m40"});
}

// A sky and a meadow in place of the scene's landscape.
std::unique_ptr<DisplayObject> backdrop(QSizeF size)
{
    auto root = std::make_unique<DisplayObject>();
    root->graphics().beginFill(0xD9EAF6);
    root->graphics().drawRect(0, 0, size.width(), size.height());
    root->graphics().endFill();
    root->graphics().beginFill(0xACBC76);
    root->graphics().drawRect(0, Scaler::getAbs_y(560), size.width(), size.height());
    root->graphics().endFill();
    return root;
}

FamilyMemberDAO member(const QString& gender, double age, bool partner = false)
{
    FamilyMemberDAO m = FamilyMemberDAO::getUniqueInstance();
    m.gender = gender;
    m.age = age;
    m.isPartner = partner;
    return m;
}

bool render(const QString& quality, QSizeF size, const QString& out)
{
    setUpScale(quality, size);
    if (!loadAtlases())
        return false;
    GpuRenderer renderer(size, [size] { return backdrop(size); }, nullptr);
    renderer.start();
    advance(16);
    DisplayObject* root = renderer.root();
    bool ok = true;
    auto shot = [&](const QString& name) { ok = renderer.snapshot().save(out + "/" + quality + "-" + name + ".png") && ok; };

    auto record = std::make_shared<StageInitDAO>();
    record->stageIdStr = "01_intro";
    record->characterIdStr = "m40";
    record->familyDAO->vecFamilyMembers = {member("m", 7), member("f", 15), member("m", 1)};
    auto* editor = root->addChild(std::make_unique<FamilyEditor>());
    editor->updateData(record);
    editor->setState(FamilyEditor::STATE_INIT);
    advance(2500);
    shot("intro");

    editor->setState(FamilyEditor::STATE_ADD_MEMBER);
    editor->setState(FamilyEditor::STATE_ADD_PARTNER);
    advance(1200);
    shot("add-partner");
    editor->setState(FamilyEditor::STATE_EDIT_FINISHED_CONFIRMED);
    advance(4000);
    editor->setState(FamilyEditor::STATE_ADD_MEMBER);
    editor->setState(FamilyEditor::STATE_ADD_CHILD);
    editor->childAgeChanged(6);
    advance(1200);
    shot("add-child");
    editor->childGenderChanged("m");
    advance(620);
    shot("mid-flip");
    advance(1500);
    editor->setState(FamilyEditor::STATE_EDIT_FINISHED_CONFIRMED);
    advance(4500);
    shot("family");

    auto* table = root->addChild(std::make_unique<NumberTable>());
    NumberTableInitDAO figures;
    figures.caption1 = "Einkommen";
    figures.caption2 = "Ausgaben";
    figures.caption3 = "Saldo";
    figures.numStart1 = 3100, figures.numEnd1 = 1958.12;
    figures.numStart2 = 2221.32, figures.numEnd2 = 2121.56;
    figures.numStart3 = 878.68, figures.numEnd3 = -163.44;
    figures.yearStart = 2025;
    figures.yearEnd = 2059;
    table->init(figures);
    table->slideInAtPosition(548, 208);
    advance(3100);
    shot("table");
    table->play();
    advance(7000);
    shot("table-counted");

    table->dispose();
    editor->dispose();
    PolaroidManager::dispose();
    ResourceManager::dispose();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    return renderBothPackages(argc, argv, "quorb-family-render OUTDIR [PACKAGE_DIR]", render);
}
