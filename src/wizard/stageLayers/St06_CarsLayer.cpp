/*
 * Rebuilds the street's cars from nothing after each scroll and adds nothing before one. The
 * base's image building is replaced by one that fills only the centre scene, so neighbours stay
 * empty until they become the centre.
 */
#include "wizard/stageLayers/St06_CarsLayer.h"

#include "wizard/Scaler.h"
#include "wizard/SpriteMobile.h"
#include "wizard/stageComponents/St06_Cars_Component.h"
#include "wizard/stageManager/SceneNrDAO.h"

void St06_CarsLayer::updateLayoutBeforeScroll(const QString& scrollstate)
{
    isLeft(scrollstate);
}

void St06_CarsLayer::updateLayoutAfterScroll(const QString& scrollstate)
{
    isLeft(scrollstate);
    freeChildren(); // frees the cars with their tweens and clips
    const SceneNrDAO& nr = sceneNrDAO();
    instanciateImages(-sceneWidth(), {nr.sceneNr_left(), nr.sceneNr_center(), nr.sceneNr_right()});
}

void St06_CarsLayer::instanciateImages(qint32 deltaX, const QList<quint32>& usedSceneNumbersArr)
{
    // deltaX grows for skipped scenes too: starting at -sceneWidth(), left, centre and right get
    // -w, 0 and +w, so the centre's container lands without offset.
    for (const quint32 sceneNr : usedSceneNumbersArr) {
        if (sceneNr == centreSceneNr()) {
            auto* scene = renderTarget().addChild(std::make_unique<SpriteMobile>());
            scene->setObjectName("SpriteCarsLayer_" + QString::number(sceneNr));
            scene->setPos(Scaler::getAbs_x(0) + deltaX, Scaler::getAbs_y(0));
            if (sceneNr == 0) {
                auto* cars = scene->addChild(std::make_unique<St06_Cars_Component>());
                cars->init();
                cars->play();
            }
        }
        deltaX += sceneWidth();
    }
}
