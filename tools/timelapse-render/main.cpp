// Renders the timelapse stage for "lo" and "hi" into OUTDIR as
// <q>-<step>.png, on the stage sizes of the phone (landscape) and the tablet.
// The scene runs as the stage container builds it; taps reach its controls
// as their trigger notices, the calculator panel's visit is its closing.
#include "WizardToolSupport.h"
#include "platform/Clock.h"
#include "platform/GpuRenderer.h"
#include "shell/ApplicationError.h"
#include "wizard/FontManager.h"
#include "wizard/PolaroidManager.h"
#include "wizard/Scaler.h"
#include "wizard/WizardDataProvider.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/WizardText.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/GUIFactoryExtd.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/gui/PopupWindow.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/stageComponents/NumberTable.h"
#include "wizard/stageComponents/TimelapseGUI.h"
#include "wizard/stageManager/Stage.h"
#include "wizard/stageManager/StageInitDAO.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageViews/StageView_08_Timelapse.h"

#include <QDir>
#include <QPainter>

namespace {

using namespace wizardtool;

bool loadAtlases()
{
    return loadStageAndGuiAtlases("08_timelapse", {"stageAssetsPkg/08_timelapse/f", "stageAssetsPkg/08_timelapse/stageAssets"});
}

// The app's end picture stands in white; this one shows where its halves meet.
QImage endPicture(QSizeF size)
{
    QImage image(int(size.width()), int(size.height()), QImage::Format_RGB32);
    image.fill(QColor(0xF4, 0xF0, 0xE6));
    QPainter p(&image);
    p.fillRect(QRectF(0, 0, size.width() / 2, size.height()), QColor(0xE8, 0xDF, 0xCC));
    p.setPen(QColor(0x55, 0x4B, 0x49));
    QFont font;
    font.setPixelSize(int(size.height() / 12));
    p.setFont(font);
    p.drawText(QRectF(QPointF(), size), Qt::AlignCenter, QStringLiteral("Ende"));
    return image;
}

std::shared_ptr<StageInitDAO> record()
{
    auto r = std::make_shared<StageInitDAO>();
    r->stageIdStr = "08_timelapse";
    r->characterIdStr = "f40";
    TimelapseDAO& t = *r->timelapseDAO;
    t.yearStart = 2025, t.yearEnd = 2059;
    t.income_start = 3100, t.income_end = 1958.12;
    t.cost_start = 2221.32, t.cost_end = 2121.56;
    t.balance_start = 878.68, t.balance_end = -163.44;
    return r;
}

void press(DisplayObject* control)
{
    if (control)
        control->dispatchEvent(Event(KitButton::TRIGGERED));
}

// One run of the stage up to the PDF popup; `success` decides how the report ends.
bool run(const QString& quality, QSizeF size, const QString& out, bool success)
{
    const QJsonObject config = wizard::Stage::loadCheckedConfig("08_timelapse");
    GpuRenderer renderer(size, [] { return std::make_unique<DisplayObject>(); }, nullptr);
    renderer.start();
    advance(16);
    bool ok = true;
    auto shot = [&](const QString& name) { ok = renderer.snapshot().save(out + "/" + quality + "-" + name + ".png") && ok; };
    const auto stageRecord = record();
    auto* gui = new SpriteMobile();
    auto* scene = new StageView_08_Timelapse(*stageRecord, config, gui);
    renderer.root()->addChild(scene);
    renderer.root()->addChild(gui);
    TimelapseGUI& controls = *scene->timelapseGUI();

    scene->init();
    scene->onHumanInitAnimComplete();
    advance(10000);
    if (success)
        shot("entrance");
    press(controls.openOverlayButton());
    advance(600);
    scene->stageModalBlurOutComplete();
    advance(1700);
    if (success)
        shot("start");
    press(controls.startButton());
    advance(1000);
    if (success)
        shot("zoom-out");
    advance(1700);
    if (success)
        shot("orbit");
    advance(1800);
    if (success)
        shot("table-mid-count");
    for (int i = 0; i < 1000 && !scene->futureHintPopup(); ++i)
        advance(16);
    advance(1100);
    if (success)
        shot("future-hint");
    if (scene->futureHintPopup())
        press(scene->futureHintPopup()->closeButton());
    advance(1700);
    press(controls.nextButton());
    advance(1100);
    if (success)
        shot("save-warning");
    if (scene->saveWarningPopup())
        press(scene->saveWarningPopup()->okButton());
    advance(2200);
    if (success)
        shot("pdf-popup");
    scene->pdfCreationHasFinished(success);
    advance(100);
    shot(success ? "pdf-saved" : "pdf-failed");
    if (success) {
        press(scene->pdfPopup()->closeButton());
        advance(1150 + 1250);
        shot("leaving");
        advance(1400);
        shot("end");
    }
    scene->dispose();
    advance(32);
    return ok;
}

bool render(const QString& quality, QSizeF size, const QString& out)
{
    WizardResolutionProvider::getInstance().setAssetPackageSizeToUse(quality);
    StageManager::setUpScaling(qint32(size.width()), qint32(size.height()));
    FontManager::getInstance().init();
    WizardText::init();
    WizardDataProvider::getInstance().setEndBitmapData(endPicture(size));
    // Each run loads the stage's atlases as a stage start does: the scene
    // lets go of the pictures it is done with along the way.
    const auto freshRun = [&](bool success) {
        const bool loaded = loadAtlases();
        GUIFactoryExtd::init();
        bool ok = false;
        try {
            ok = loaded && run(quality, size, out, success);
        } catch (const ApplicationError& refusal) {
            std::fprintf(stderr, "quorb-timelapse-render: %s\n", refusal.what());
        }
        ResourceManager::dispose();
        return ok;
    };
    const bool ok = freshRun(true) && freshRun(false);
    PolaroidManager::dispose();
    WizardText::dispose();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    return renderBothPackages(argc, argv, "quorb-timelapse-render OUTDIR [PACKAGE_DIR]", render);
}
