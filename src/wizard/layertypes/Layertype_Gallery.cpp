/*
 * Builds the idle clips of the centre scene, adds those of the incoming scene before a scroll, and
 * afterwards shifts all clips by one scene width and drops those of other scenes. The clip's
 * object name is the link between these steps: it carries scene and item index, so no separate
 * table is kept. updateSelectedState() listens for the end of a clip's pass, and that event swaps
 * the idle clip for the selected one. Clips leave through freeClip(), which undoes listener and
 * clock first.
 */
#include "wizard/layertypes/Layertype_Gallery.h"

#include "platform/Event.h"
#include "wizard/AnimClipMobile.h"
#include "wizard/Scaler.h"
#include "wizard/SpriteMobile.h"
#include "wizard/layertypes/LayerScrollBuilder.h"
#include "wizard/resourceManager/ResourceManager.h"

namespace {
const QString IDLE = QStringLiteral("idle_");
const QString SELECTED = QStringLiteral("selected_");

// Scene 2 and item 0 give "~2-0", the form that sceneNrOf() and itemIndexOf() take apart.
QString suffixOf(quint32 sceneNr, int index)
{
    return "~" + QString::number(sceneNr) + "-" + QString::number(index);
}

QStringList statesOf(const QJsonObject& item)
{
    QStringList states;
    for (const QJsonValue& state : item.value("states").toArray())
        states << state.toString();
    return states;
}
} // namespace

Layertype_Gallery::Layertype_Gallery(SpriteMobile* renderTarget, QJsonObject stageConfigJsonObj, QJsonObject layer_scenesPropData,
                                     QJsonArray layer_scenesObjectsDataArr, SpriteMobile* layerDEBUG)
    : Layertype_StaticBase(renderTarget, std::move(stageConfigJsonObj), layerDEBUG),
      _scenesProp(std::move(layer_scenesPropData)), _scenesObjects(std::move(layer_scenesObjectsDataArr))
{
}

Layertype_Gallery::~Layertype_Gallery() = default;

void Layertype_Gallery::createInitDisplayObjects(StageInitDAO& stageInitDAO, SceneNrDAO& sceneNrDAO)
{
    bindRecords(stageInitDAO, sceneNrDAO);
}

LayerTweens Layertype_Gallery::initLayout(const QString& layerScrollBuilderType)
{
    return initLayoutWith(layerScrollBuilderType, _scenesProp);
}

LayerTweens Layertype_Gallery::_initLayout(const QString& layerScrollBuilderType, double fadeInTime, double delayTime)
{
    instantiateAnimClips(sceneItems(_scenesObjects, centreSceneNr()), centreSceneNr(), 0);
    return LayerScrollBuilder::buildTweenAnim(layerScrollBuilderType, renderTarget(), stageInitDAO(), fadeInTime, delayTime);
}

void Layertype_Gallery::updateLayoutBeforeScroll(const QString& scrollstate)
{
    const Incoming in = incoming(scrollstate);
    instantiateAnimClips(sceneItems(_scenesObjects, in.sceneNr), in.sceneNr, in.offset);
}

// Expects the centre scene number to be the new one already, since clips of any other scene are
// freed here. With a scene width of 1000, a clip at x 1200 lands at 200 after a left scroll.
void Layertype_Gallery::updateLayoutAfterScroll(const QString& scrollstate)
{
    const qint32 back = isLeft(scrollstate) ? -sceneWidth() : sceneWidth();
    const int centre = int(centreSceneNr());
    // Runs from the end because freeClip() takes the child out, which moves the later children
    // down by one index.
    for (int i = renderTarget().numChildren() - 1; i >= 0; --i) {
        AnimClipMobile* clip = clipAt(i);
        if (!clip)
            continue;
        clip->setX(clip->x() + back);
        if (sceneNrOf(clip->objectName()) != centre)
            freeClip(clip);
    }
}

// Can be called repeatedly: a clip that is already listened to is skipped, so it never has two
// listeners from here.
void Layertype_Gallery::updateSelectedState()
{
    for (int i = 0; i < renderTarget().numChildren(); ++i) {
        AnimClipMobile* clip = clipAt(i);
        if (!clip || _completionListeners.contains(clip))
            continue;
        _completionListeners.insert(clip, _listeners.listen(*clip, AnimClipMobile::COMPLETE, [this, clip](const Event&) {
            onClipComplete(clip);
        }));
    }
}

void Layertype_Gallery::dispose()
{
    // The base is disposed of first, then each clip singly, because clips must also come off the
    // clock; freeChildren() takes what is left.
    Layertype_StaticBase::dispose();
    for (int i = renderTarget().numChildren() - 1; i >= 0; --i)
        if (AnimClipMobile* clip = clipAt(i))
            freeClip(clip);
    freeChildren();
}

// For "idle_dog~2-0" the "~" is at 8 and the "-" at 10, so the one character between them gives
// scene 2. The search for "-" starts at the "~", so the item's own name plays no part.
int Layertype_Gallery::sceneNrOf(const QString& clipName)
{
    const qsizetype tilde = clipName.indexOf('~');
    const qsizetype dash = clipName.indexOf('-', tilde);
    bool ok = false;
    const int sceneNr = tilde < 0 || dash < 0 ? -1 : clipName.mid(tilde + 1, dash - tilde - 1).toInt(&ok);
    return ok ? sceneNr : -1;
}

// "idle_dog~2-10" gives 10. A name without "~" ends in -1: the search from -1 looks at the last
// character alone, and nothing after it could be a number.
int Layertype_Gallery::itemIndexOf(const QString& clipName)
{
    const qsizetype dash = clipName.indexOf('-', clipName.indexOf('~'));
    bool ok = false;
    const int index = dash < 0 ? -1 : clipName.mid(dash + 1).toInt(&ok);
    return ok ? index : -1;
}

void Layertype_Gallery::instantiateAnimClips(const QJsonArray& items, quint32 sceneNr, qint32 deltaX)
{
    for (int i = 0; i < items.size(); ++i) {
        const QJsonObject item = items.at(i).toObject();
        if (item.value("name").toString() == QLatin1String("null"))
            continue;
        // The index is the place in the full list, "null" items included, so that swapToSelected()
        // finds the same item again. If item 0 is "null", the next clip still ends in "-1".
        std::unique_ptr<AnimClipMobile> clip = makeClip(IDLE, item, suffixOf(sceneNr, i));
        clip->setX(clip->x() + deltaX);
        AnimClipMobile* shown = renderTarget().addChild(std::move(clip));
        shown->addToClock();
        shown->play();
    }
}

// Makes a clip that is neither shown nor on the clock; the callers add it and start it. The
// coordinates are truncated before they are scaled.
std::unique_ptr<AnimClipMobile> Layertype_Gallery::makeClip(const QString& prefix, const QJsonObject& item,
                                                            const QString& suffix) const
{
    const QString name = item.value("name").toString();
    auto clip = std::make_unique<AnimClipMobile>(resources().getTextures(prefix + name), item.value("fps").toDouble(),
                                                 statesOf(item));
    clip->setObjectName(prefix + name + suffix);
    clip->setPos(Scaler::getAbs_x(Scaler::truncate(item.value("x").toDouble())),
                 Scaler::getAbs_y(Scaler::truncate(item.value("y").toDouble())));
    if (item.value("flip_x").toBool())
        clip->setScaleX(-clip->scaleX());
    return clip;
}

// The end of a pass: the clip's scene, if it is the selected centre scene,
// now shows the selected animation in the idle clip's place.
void Layertype_Gallery::onClipComplete(AnimClipMobile* clip)
{
    // One listener serves one pass. If the swap doesn't happen, the idle clip goes on and is
    // listened to again only after another updateSelectedState().
    stopListening(clip);
    const quint32 centre = centreSceneNr();
    if (!isSceneSelected(centre) || !clip->hasSelectedState() || sceneNrOf(clip->objectName()) != int(centre))
        return;
    swapToSelected(clip);
}

// Everything needed from the idle clip (suffix, item, depth) is read before freeClip() gives it
// away. The index is looked up in the centre scene's list, which fits because onClipComplete() has
// compared the scenes.
void Layertype_Gallery::swapToSelected(AnimClipMobile* idle)
{
    const QString name = idle->objectName();
    const QString suffix = name.mid(name.indexOf('~'));
    const int index = itemIndexOf(name);
    const QJsonArray items = sceneItems(_scenesObjects, centreSceneNr());
    if (index < 0 || index >= items.size())
        return;
    const QJsonObject item = items.at(index).toObject();
    // The selected clip goes in at the same child index, so it is stacked between the same
    // neighbours.
    const int depth = renderTarget().getChildIndex(idle);
    freeClip(idle);
    std::unique_ptr<AnimClipMobile> selected = makeClip(SELECTED, item, suffix);
    const int loopFrame = item.value("loopFrameSelected").toInt();
    if (loopFrame != 0)
        selected->setLoopframe(loopFrame);
    // The pointer is kept because release() hands the clip to the render target.
    AnimClipMobile* shown = selected.get();
    renderTarget().addChildAt(selected.release(), depth);
    shown->addToClock();
    shown->play();
}

// Gives null for a child that is no clip, so the loops over the children skip it.
AnimClipMobile* Layertype_Gallery::clipAt(int index) const
{
    return dynamic_cast<AnimClipMobile*>(renderTarget().getChildAt(index));
}

void Layertype_Gallery::stopListening(AnimClipMobile* clip)
{
    if (auto it = _completionListeners.find(clip); it != _completionListeners.end()) {
        _listeners.remove(*it);
        _completionListeners.erase(it);
    }
}

// The listener goes first because it holds the bare clip pointer, and so does its key in
// _completionListeners. Loops that call this must allow for the child list getting shorter.
void Layertype_Gallery::freeClip(AnimClipMobile* clip)
{
    stopListening(clip);
    clip->stop();
    clip->removeFromClock();
    retire(renderTarget().takeChild(clip));
}
