/*
 * Gives the age picker's slide the same settings as ButtonExtd's.
 */
#include "wizard/gui/AgeSliderExtd.h"

AgeSliderExtd::AgeSliderExtd(DisplayObject* parent) : AgeSlider(parent), _slide(*this, {0.5, true}) {}
