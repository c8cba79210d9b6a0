#pragma once

#include "platform/ListenerScope.h"
#include "wizard/SpriteMobile.h"
#include "wizard/stageManager/StageInitDAO.h"
#include "wizard/stageManager/StageTransitionDAO.h"

#include <QPointer>
#include <memory>

class StageFilter;
class StageManager;

// The root of the wizard's GPU scene: sets up the stage manager with its
// scales and the resource and font managers, clips the wizard to the view
// rectangle with black bars beside it, builds the seven stage records from
// the wizard state, blurs and freezes the wizard for the calculator over it,
// relays the stage manager's requests to the host and tears everything down.
class WizardMainViewGpu : public SpriteMobile
{
    Q_OBJECT

public:
    WizardMainViewGpu();
    ~WizardMainViewGpu() override;

    void initStage();
    // The app always opens on the first stage; the picture tools and
    // benchmarks open on a later one of the same list.
    void startWizard(const QString& firstStageId = StageTransitionDAO::ST01_PREINTRO);
    void setStageModal(bool b);
    void pdfCreationHasFinished(bool success);
    void onStageActivated();
    void onStageDeactivated();
    void dispose();

    SpriteMobile* renderTarget() const { return _renderTarget; }
    StageFilter* stageFilter() const { return _stageFilter.get(); }
    // The modal blur holds the scene still (the calculator is over it).
    bool stageFrozen() const;
    DisplayObject* leftBar() const { return _leftBar; }
    DisplayObject* rightBar() const { return _rightBar; }
    const StageInitDAOs& stageRecords() const { return _records; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

private:
    void relay(const QString& from, const QString& to, bool once);

    QPointer<SpriteMobile> _renderTarget;
    StageInitDAOs _records;
    bool _initialised = false;
    std::unique_ptr<StageFilter> _stageFilter;
    QPointer<DisplayObject> _leftBar, _rightBar;
    QRectF _viewMask;
    ListenerScope _managerListeners;
    ListenerScope _filterListeners;
};
