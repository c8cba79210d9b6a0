#pragma once

#include "platform/ListenerScope.h"
#include "wizard/layertypes/Layertype_StaticBase.h"

#include <QHash>

class AnimClipMobile;

// Looping frame clips of each scene (animals, people, vehicles). A clip is
// named "idle_" + item + "~" + scene + "-" + index, so the layer can read
// its scene and item back. Once its scene is selected a clip with a
// selected animation finishes its pass and gives its place to the
// "selected_" clip. After a scroll the clips are moved, not rebuilt.
class Layertype_Gallery : public Layertype_StaticBase
{
public:
    Layertype_Gallery(SpriteMobile* renderTarget, QJsonObject stageConfigJsonObj, QJsonObject layer_scenesPropData,
                      QJsonArray layer_scenesObjectsDataArr, SpriteMobile* layerDEBUG);
    ~Layertype_Gallery() override;

    void createInitDisplayObjects(StageInitDAO& stageInitDAO, SceneNrDAO& sceneNrDAO) override;
    LayerTweens initLayout(const QString& layerScrollBuilderType);
    void updateLayoutBeforeScroll(const QString& scrollstate) override;
    void updateLayoutAfterScroll(const QString& scrollstate) override;
    void updateSelectedState() override;
    void dispose() override;

    // The scene number and item index a clip name carries, or -1.
    static int sceneNrOf(const QString& clipName);
    static int itemIndexOf(const QString& clipName);

protected:
    LayerTweens _initLayout(const QString& layerScrollBuilderType, double fadeInTime, double delayTime) override;

private:
    void instantiateAnimClips(const QJsonArray& items, quint32 sceneNr, qint32 deltaX);
    std::unique_ptr<AnimClipMobile> makeClip(const QString& prefix, const QJsonObject& item, const QString& suffix) const;
    void onClipComplete(AnimClipMobile* clip);
    void swapToSelected(AnimClipMobile* idle);
    AnimClipMobile* clipAt(int index) const;
    void stopListening(AnimClipMobile* clip);
    void freeClip(AnimClipMobile* clip);

    QJsonObject _scenesProp;
    QJsonArray _scenesObjects;
    QHash<AnimClipMobile*, ListenerId> _completionListeners;
    ListenerScope _listeners; // none outlives the layer
};
