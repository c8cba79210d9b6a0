#pragma once

#include "platform/Event.h"

#include <memory>

class StageInitDAO;

// The resource manager's load notices; the load notices carry a copy of the
// stage record taken when the load began.
class ResourceManagerEvent : public Event
{
public:
    static inline const QString ASSETS_LOADED = QStringLiteral("ResourceManagerEvent.assetsLoaded");
    static inline const QString ASSETS_HUMAN_LOADED = QStringLiteral("ResourceManagerEvent.assetsHumanLoaded");
    static inline const QString ASSETS_PROGRESS = QStringLiteral("ResourceManagerEvent.assetsProgress");
    static inline const QString STATIC_SOUNDS_LOADED = QStringLiteral("staticSoundsLoaded");
    static inline const QString DYNAMIC_SOUNDS_LOADED = QStringLiteral("dynamicSoundsLoaded");
    static inline const QString GUI_ASSETS_LOADED = QStringLiteral("guiAssetsLoaded");
    // A load that could not finish: the data is the loader's message.
    static inline const QString LOAD_FAILED = QStringLiteral("ResourceManagerEvent.loadFailed");

    explicit ResourceManagerEvent(QString type, std::shared_ptr<StageInitDAO> record = {}, QVariant data = {})
        : Event(std::move(type), false, false, std::move(data)), record(std::move(record))
    {
    }
    QUORB_EVENT_CLONE(ResourceManagerEvent)

    std::shared_ptr<StageInitDAO> record;
};
