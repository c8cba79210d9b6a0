/*
 * Passes type and flags to Event; progress starts at zero.
 */
#include "content/AssetSyncEvent.h"

AssetSyncEvent::AssetSyncEvent(const QString& type, bool bubbles, bool cancelable) : Event(type, bubbles, cancelable)
{
}
