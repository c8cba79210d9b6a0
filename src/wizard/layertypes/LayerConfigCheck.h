#pragma once

#include <QJsonObject>
#include <QString>

class ResourceManager;

// Checks, before a selection stage's layers are built, everything they take
// from the downloaded stage configuration and atlases: each per-scene list
// has exactly "scenesCount" scene lists, items have a name and whole-number
// positions, tile counts lie in 1 .. 64, frame rates and move times are
// positive, clip names hold no "~" or "-", "loopFrameSelected" lies inside
// its clip, and every texture and frame sequence named is in the atlases.
// Throws an ApplicationError naming the first fault; other stages pass.
class LayerConfigCheck
{
public:
    LayerConfigCheck() = delete;

    static constexpr int MAX_TILES = 64;

    // Without `resources` only the configuration is checked.
    static void check(const QString& stageIdStr, const QJsonObject& stageConfigJsonObj, const ResourceManager* resources);
    // The property entry's key of a per-scene list.
    static QString propKeyOf(const QString& listKey);
};
