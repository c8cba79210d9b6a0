#pragma once

#include "wizard/stageViews/IStageView.h"

// The timelapse stage's scene.
class IStageView_08_Timelapse : public virtual IStageView
{
public:
    // The PDF report is done (written, or failed when `success` is false):
    // the user may close the PDF popup.
    virtual void pdfCreationHasFinished(bool success) = 0;
    // The main character has zoomed into its big pose and is gone: the scene
    // shows its own ageing character.
    virtual void onHumanInitAnimComplete() = 0;
    // As for the family scene; the scene also shows its own controls again.
    virtual void stageModalBlurOutComplete() = 0;
};
