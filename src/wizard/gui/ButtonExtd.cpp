/*
 * Ties the slide to the button itself, which it moves.
 */
#include "wizard/gui/ButtonExtd.h"

ButtonExtd::ButtonExtd(DisplayObject* parent) : KitButton(parent), _slide(*this, {0.5, true}) {}
