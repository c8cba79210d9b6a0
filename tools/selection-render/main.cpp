// Renders the wizard's four selection stages as the running wizard shows
// them, for "lo" (844 x 390) and "hi" (1180 x 820), into OUTDIR as
// <q>-<stage>-<scene>-<shot>.png: "scroll" halfway through the scroll that
// brings the scene in, "rest" the scene at rest in the centre, "photo" the
// pick's photo with its price badge, "shrinking" that photo halfway through
// its shrink onto the pile, "selected" the picked scene (its
// selected state and the character's selected animation) before the stage
// leaves; the housing scenes also picked as owned ("owned-photo",
// "owned-selected"). Every shot comes from a fresh wizard run opened on the
// stage, driven by the controls' own reports on the stepped clock.
#include "WizardSceneRun.h"
#include "WizardToolSupport.h"
#include "platform/Clock.h"
#include "platform/ListenerScope.h"
#include "wizard/PolaroidManager.h"
#include "wizard/WizardOptionTables.h"
#include "wizard/gui/GUIEvent.h"
#include "wizard/stageComponents/Human.h"
#include "wizard/stageManager/StageAI.h"
#include "wizard/stageViews/StageViewEvent.h"
#include "wizard/stageViews/StageView_Base.h"

#include <cstdio>

namespace {

const QStringList SELECTION_STAGES = {"03_pet", "05_vehicles", "06_housing", "07_vacation"};
// The photo is shot once its price badge has settled, in the last frame
// before the photo shrinks (which takes the badge off in the frame its
// tween ends).
bool badgeSettled()
{
    const DisplayObject* badge = PolaroidManager::exists() ? PolaroidManager::getInstance().badge() : nullptr;
    return badge && badge->scaleX() <= 1.005;
}
// How far into the character's selected animation the picked scene is shot
// (its last frame when it is shorter).
constexpr qint64 SELECTED_SHOT_MS = 600;

bool selectedClipPlays()
{
    return StageAI::exists() && StageAI::getInstance().human()
           && StageAI::getInstance().human()->upperBodyAnimState() == QLatin1String("selected");
}

class SceneShots
{
public:
    SceneShots(const QString& quality, QSizeF size, const QString& out) : _quality(quality), _size(size), _out(out) {}

    // One fresh run: onto `sceneNr` (with the shot of the scroll halfway),
    // at rest, then picked.
    bool shoot(const QString& stageId, quint32 sceneNr, bool owned)
    {
        WizardSceneRun run(_quality, _size);
        run.start(stageId);
        if (!run.reachInteractive(stageId)) {
            std::fprintf(stderr, "%s (%s) did not take input\n", qPrintable(stageId), qPrintable(_quality));
            return false;
        }
        StageView_Base& scene = *WizardSceneRun::scene();
        const QString name = QStringLiteral("%1-%2-%3-").arg(_quality, stageId).arg(sceneNr);
        bool ok = true;
        if (!owned) {
            if (sceneNr == 0)
                ok = scroll(run, scene, GUIEvent::SCROLL_RIGHT, {});
            for (quint32 i = 0; ok && i < std::max(sceneNr, 1u); ++i)
                ok = scroll(run, scene, GUIEvent::SCROLL_LEFT, i + 1 == std::max(sceneNr, 1u) ? name + "scroll" : QString());
            ok = ok && save(run.snapshot(), name + "rest");
        } else {
            for (quint32 i = 0; ok && i < sceneNr; ++i)
                ok = scroll(run, scene, GUIEvent::SCROLL_LEFT, {});
            WizardSceneRun::tap(GUIEvent::RENT_PROPERTY, QVariantMap{{"rent_property", true}});
            run.runUntil([] { return false; }, 300);
        }
        if (!ok || scene.sceneNrDAO().sceneNr_center() != sceneNr) {
            std::fprintf(stderr, "%s (%s) did not reach scene %u\n", qPrintable(stageId), qPrintable(_quality), sceneNr);
            return false;
        }
        return pick(run, scene, name + (owned ? "owned-" : ""));
    }

private:
    bool save(const QImage& image, const QString& name) const
    {
        const bool saved = image.save(_out + "/" + name + ".png");
        if (!saved)
            std::fprintf(stderr, "cannot write %s.png\n", qPrintable(name));
        return saved;
    }

    // One scroll to its completion; `halfway` names the shot taken half the
    // scroll time after it started (none when empty).
    bool scroll(WizardSceneRun& run, StageView_Base& scene, const QString& direction, const QString& halfway) const
    {
        qint64 started = -1;
        bool done = false, shot = halfway.isEmpty(), saved = true;
        const qint64 half = qRound64(scene.stageConfigJsonObj().value("horizontalScrollTime").toDouble() * 500);
        ListenerScope listeners;
        listeners.listen(scene, StageViewEvent::ON_SCROLL_START, [&](const Event&) { started = Clock::instance().now(); });
        listeners.listen(scene, StageViewEvent::ON_SCROLL_COMPLETE, [&](const Event&) { done = true; });
        WizardSceneRun::tap(direction);
        const bool ok = run.runUntil([&] { return done; }, 8000, [&] {
            if (!shot && started >= 0 && Clock::instance().now() - started >= half) {
                shot = true;
                saved = save(run.snapshot(), halfway);
            }
        });
        run.runUntil([] { return false; }, 500); // the controls slide back in
        return ok && shot && saved;
    }

    bool pick(WizardSceneRun& run, StageView_Base& scene, const QString& name) const
    {
        bool leaving = false;
        ListenerScope listeners;
        listeners.listen(scene, StageViewEvent::ON_FADE_OUT_START, [&](const Event&) { leaving = true; });
        WizardSceneRun::tap(GUIEvent::SELECT);
        if (!run.runUntil(badgeSettled, 6000)) {
            std::fprintf(stderr, "the photo of %s got no price badge\n", qPrintable(name));
            return false;
        }
        bool ok = save(run.snapshot(), name + "photo");
        const DisplayObject* shadow = PolaroidManager::getInstance().photoShadow();
        if (run.runUntil([shadow] { return shadow->isVisible(); }, 2000)) {
            run.runUntil([] { return false; }, PolaroidManager::PHOTO_ANIM_TIME / 2);
            ok = save(run.snapshot(), name + "shrinking") && ok;
        } else {
            std::fprintf(stderr, "the photo of %s did not shrink\n", qPrintable(name));
            ok = false;
        }
        if (!run.runUntil([&] { return scene.isSelected(); }, 6000)) {
            std::fprintf(stderr, "%s was not picked\n", qPrintable(name));
            return false;
        }
        // Into the character's selected animation, before the stage leaves.
        QImage selected = run.snapshot();
        qint64 since = -1;
        run.runUntil([&] { return leaving || (since >= 0 && (!selectedClipPlays() || Clock::instance().now() - since >= SELECTED_SHOT_MS)); },
                     8000, [&] {
                         if (leaving || !selectedClipPlays())
                             return;
                         if (since < 0)
                             since = Clock::instance().now();
                         run.render(selected);
                     });
        return save(selected, name + "selected") && ok;
    }

    QString _quality;
    QSizeF _size;
    QString _out;
};

bool renderQuality(const QString& quality, QSizeF size, const QString& out)
{
    SceneShots shots(quality, size, out);
    for (const QString& stageId : SELECTION_STAGES) {
        // One run per option the stage offers.
        for (quint32 n = 0; WizardOptionTables::optionFor(stageId, n, false); ++n) {
            if (!shots.shoot(stageId, n, false))
                return false;
            if (stageId == "06_housing" && !shots.shoot(stageId, n, true))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    return wizardtool::renderBothPackages(argc, argv, "quorb-selection-render OUTDIR [PACKAGE_DIR]", renderQuality);
}
