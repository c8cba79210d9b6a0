#pragma once

#include "wizard/layertypes/Layertype_SelectedAnim.h"

// The pet stage's selected-state clips ("selectedLayer" of "03_pet").
class St03_SelectedLayer : public Layertype_SelectedAnim
{
public:
    using Layertype_SelectedAnim::Layertype_SelectedAnim;
};
