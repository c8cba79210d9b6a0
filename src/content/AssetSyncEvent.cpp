#include "content/AssetSyncEvent.h"

AssetSyncEvent::AssetSyncEvent(const QString& type, bool bubbles, bool cancelable, quint64 progress)
    : Event(type, bubbles, cancelable), _progress(progress)
{
}
