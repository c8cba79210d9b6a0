#pragma once

#include "wizard/stageViews/IStageView.h"

// The family stage's scene.
class IStageView_01_Intro : public virtual IStageView
{
public:
    // The calculator panel over the blurred wizard has closed: the scene
    // re-reads the timelapse figures and refreshes its number table.
    virtual void stageModalBlurOutComplete() = 0;
};
