#pragma once

#include "shell/components/PlaceholderView.h"

// The wizard's host view (target 0xFF0007). Sends "onTimeTravelStart"
// (bubbling) when the timelapse begins, "startCreation" to start the PDF
// report, and WIZARD_COMPLETE or WIZARD_EXIT when the user is done. Until the
// stages exist, a tap runs the wizard through to its completion.
class WizardMainView : public PlaceholderView
{
    Q_OBJECT

public:
    static inline const QString WIZARD_COMPLETE = QStringLiteral("wizardComplete");
    static inline const QString WIZARD_EXIT = QStringLiteral("wizardExit");

    WizardMainView();

    // Builds the wizard's scene anew for the stage as it stands now.
    void reInitStage();
    int sceneBuilds() const { return _sceneBuilds; }

private:
    void onClick();

    int _sceneBuilds = 0;
};
