#pragma once

#include "platform/EventDispatcher.h"
#include "wizard/stageManager/StageInitDAO.h"

#include <QImage>
#include <QString>
#include <memory>

class QuorbService;
class WizardDAO;

// The wizard's one data bridge: holds the state record, copies the stage
// records into it, prices a pick through the pension service without
// changing the model, keeps the two halves of the end picture and the flag
// of the data-override warning. Sends UPDATE when the wizard's data changed
// and RESET when its state is to start afresh.
class WizardDataProvider : public EventDispatcher
{
public:
    static inline const QString UPDATE = QStringLiteral("update");
    static inline const QString RESET = QStringLiteral("reset");

    static WizardDataProvider& getInstance();

    // Handed over by the post-login sequence, once per login.
    void setQuorbService(QuorbService* service) { _quorbService = service; }
    QuorbService* quorbService() const { return _quorbService; }

    void setWizardDAO(std::shared_ptr<WizardDAO> wizardDAO) { _wizardDAO = std::move(wizardDAO); }
    // None before the pension service's first change notice after login.
    std::shared_ptr<WizardDAO> getWizardDAO() const { return _wizardDAO; }

    void updateWizardDAO(const StageInitDAOs& vecStagesInitDAOs);
    void notifyAboutUpdate();
    void reset();

    // The monthly price of the record's centre scene, in whole euros; 0 for a
    // stage without prices and for a scene outside its option table.
    quint32 getPriceBySelection(const StageInitDAO& currentStageInitDAO) const;

    void setEndBitmapData(const QImage& bitmapData);
    QImage leftEndBitmap() const { return _leftEnd; }
    QImage rightEndBitmap() const { return _rightEnd; }

    bool showDataOverrideWarningPopup = true;

private:
    WizardDataProvider() = default;

    QuorbService* _quorbService = nullptr;
    std::shared_ptr<WizardDAO> _wizardDAO;
    QImage _leftEnd, _rightEnd;
};
