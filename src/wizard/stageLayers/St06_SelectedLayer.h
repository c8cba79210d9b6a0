#pragma once

#include "wizard/layertypes/Layertype_SelectedAnim.h"

// The housing stage's selected-state clips ("selectedLayer" of "06_housing").
class St06_SelectedLayer : public Layertype_SelectedAnim
{
public:
    using Layertype_SelectedAnim::Layertype_SelectedAnim;
};
