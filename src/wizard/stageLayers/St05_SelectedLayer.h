#pragma once

#include "wizard/layertypes/Layertype_SelectedAnim.h"

// The vehicles stage's selected-state clips ("selectedLayer" of "05_vehicles").
class St05_SelectedLayer : public Layertype_SelectedAnim
{
public:
    using Layertype_SelectedAnim::Layertype_SelectedAnim;
};
