#pragma once

#include "platform/ListenerScope.h"
#include "services/FamilyDAO.h"

#include <QHash>
#include <memory>
#include <optional>

class Injector;
class QuorbService;
class WizardDAO;
class WizardDataProvider;

// Keeps the wizard's state record in step with the pension service: on every
// change notice it rebuilds the character, the timelapse figures and the
// family from the service; on "update" it writes the wizard's picks and
// family into the service; on "reset" it starts a fresh record.
//
// A write takes the picks and family from the record before it begins and
// ignores the notices its own writes cause until it is done, so the
// service's old family never overwrites the one the user set up. Within a
// visit (from one reset to the next) a pick, and the family, are written
// only when they changed since their last write, so edits made in the
// calculator over the wizard are not undone by a later update.
class WizardMainViewController
{
public:
    explicit WizardMainViewController(Injector& injector);
    ~WizardMainViewController();

    void init();

    std::shared_ptr<WizardDAO> savedState() const { return _wizardDAO; }

private:
    void rebuildRecord();
    void startFreshRecord();
    void writeIntoService();

    QuorbService& _quorbService;
    WizardDataProvider* _dataProvider = nullptr;
    std::shared_ptr<WizardDAO> _wizardDAO;
    ListenerScope _listeners;
    bool _writing = false;
    QHash<QString, qint32> _lastWrittenOption;
    std::optional<FamilyDAO> _lastWrittenFamily;
};
