/*
 * Fixes bubbling on and cancelling off, leaving callers no choice.
 */
#include "shell/VideoClipEvent.h"

VideoClipEvent::VideoClipEvent(const QString& type, int id) : Event(type, true, false), _id(id) {}
