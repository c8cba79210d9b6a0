/*
 * Gives the layer types their shared ground: the bound stage and scene records, the reading of
 * scroll states and per-scene lists, and the freeing of display objects. A concrete layer calls
 * bindRecords from createInitDisplayObjects; until then every query that needs a record throws.
 * The virtual methods here throw as well, except dispose, which a subclass may call.
 */
#include "wizard/layertypes/Layertype_StaticBase.h"

#include "shell/ApplicationError.h"
#include "wizard/SpriteMobile.h"
#include "wizard/gui/GUI.h"
#include "wizard/WizardClock.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/stageManager/SceneNrDAO.h"
#include "wizard/stageManager/StageInitDAO.h"

#include <QJsonArray>

namespace {
// Being noreturn, it lets _initLayout end without a return value.
[[noreturn]] void doOverride()
{
    throw ApplicationError(QStringLiteral("do override"));
}
} // namespace

Layertype_StaticBase::Layertype_StaticBase(SpriteMobile* renderTarget, QJsonObject stageConfigJsonObj, SpriteMobile* layerDEBUG)
    : _renderTarget(renderTarget), _stageConfigJsonObj(std::move(stageConfigJsonObj)),
      _resources(ResourceManager::getInstance()), _layerDEBUG(layerDEBUG)
{
    Q_ASSERT(_renderTarget);
}

Layertype_StaticBase::~Layertype_StaticBase() = default;

void Layertype_StaticBase::createInitDisplayObjects(StageInitDAO&, SceneNrDAO&) { doOverride(); }
void Layertype_StaticBase::updateLayoutBeforeScroll(const QString&) { doOverride(); }
void Layertype_StaticBase::updateLayoutAfterScroll(const QString&) { doOverride(); }
void Layertype_StaticBase::updateSelectedState() { doOverride(); }
LayerTweens Layertype_StaticBase::_initLayout(const QString&, double, double) { doOverride(); }

void Layertype_StaticBase::dispose()
{
    // Nothing of its own: the types free what they show.
}

LayerTweens Layertype_StaticBase::initLayoutWith(const QString& layerScrollBuilderType, const QJsonObject& scenesProp)
{
    // A time missing from the entry is read as 0.
    return _initLayout(layerScrollBuilderType, scenesProp.value("fadeInTime").toDouble(), scenesProp.value("delayTime").toDouble());
}

void Layertype_StaticBase::bindRecords(StageInitDAO& stageInitDAO, SceneNrDAO& sceneNrDAO)
{
    // Only the addresses are kept, so both records must outlive the layer's use of them; in
    // return, changes made in place are seen at once.
    _stageInitDAO = &stageInitDAO;
    _sceneNrDAO = &sceneNrDAO;
}

StageInitDAO& Layertype_StaticBase::stageInitDAO() const
{
    if (!_stageInitDAO)
        throw ApplicationError(QStringLiteral("layer used before createInitDisplayObjects"));
    return *_stageInitDAO;
}

const SceneNrDAO& Layertype_StaticBase::sceneNrDAO() const
{
    if (!_sceneNrDAO)
        throw ApplicationError(QStringLiteral("layer used before createInitDisplayObjects"));
    return *_sceneNrDAO;
}

quint32 Layertype_StaticBase::centreSceneNr() const
{
    return sceneNrDAO().sceneNr_center();
}

bool Layertype_StaticBase::isSceneSelected(quint32 sceneNr) const
{
    const auto& states = stageInitDAO().selectedSceneStatesArr;
    // Exactly 1 means selected. An unset state list or a scene number past its end reads as not
    // selected instead of failing.
    return states && sceneNr < quint32(states->size()) && states->at(sceneNr) == 1;
}

bool Layertype_StaticBase::isLeft(const QString& scrollstate)
{
    if (scrollstate == GUI::SCROLLSTATE_LEFT)
        return true;
    if (scrollstate == GUI::SCROLLSTATE_RIGHT)
        return false;
    throw ApplicationError(QStringLiteral("unknown scroll state: ") + scrollstate);
}

Layertype_StaticBase::Incoming Layertype_StaticBase::incoming(const QString& scrollstate) const
{
    if (isLeft(scrollstate))
        return {sceneNrDAO().sceneNr_right(), sceneWidth()};
    // With a scene width of 1000, a left scroll yields the right neighbour at 1000 and a right
    // scroll the left neighbour at -1000.
    return {sceneNrDAO().sceneNr_left(), -sceneWidth()};
}

qint32 Layertype_StaticBase::sceneWidth()
{
    return StageInitDAO::scaledDesignResolutionWidth();
}

QJsonArray Layertype_StaticBase::sceneItems(const QJsonValue& perSceneList, quint32 sceneNr)
{
    // An index past the end or an entry that is no array gives an empty array, so such a scene
    // simply has no items.
    return perSceneList.toArray().at(qsizetype(sceneNr)).toArray();
}

void Layertype_StaticBase::retire(std::unique_ptr<DisplayObject> object)
{
    // The empty call exists only to own the object, which dies with the last copy of the lambda. A
    // shared pointer keeps the lambda copyable, which a captured unique_ptr would not.
    wizardClock().delayedCall(0, [owned = std::shared_ptr<DisplayObject>(std::move(object))] {});
}

void Layertype_StaticBase::freeChildren()
{
    while (_renderTarget->numChildren() > 0)
        _renderTarget->takeChild(_renderTarget->getChildAt(_renderTarget->numChildren() - 1));
}
