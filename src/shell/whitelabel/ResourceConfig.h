#pragma once

#include <QString>
#include <array>

// Where the brand's resource files lie and how the three resource sets are
// told apart: index 0 is the main set, which must hold every kind's file;
// the portrait and landscape sets may hold any of them, and a lookup in one
// set never falls back to another.
class ResourceConfig
{
public:
    static inline const QString BRAND = QStringLiteral("velmora");
    static constexpr unsigned RES_INDEX_MAIN = 0;
    static constexpr unsigned RES_INDEX_PORTRAIT = 1;
    static constexpr unsigned RES_INDEX_LANDSCAPE = 2;
    static constexpr unsigned SET_COUNT = 3;
    static inline const std::array<QString, SET_COUNT> PATHS = {
        QStringLiteral("res"), QStringLiteral("res-port"), QStringLiteral("res-land")};
    // Whether a missing file of the set's folder is an error.
    static constexpr std::array<bool, SET_COUNT> PATHS_ALARMS = {true, false, false};

    // The folder that holds the brand folder: $QUORB_ASSET_DIR when set, else
    // "assets" beside the executable or the installed tree's data folder
    // (share/quorb/assets beside its bin/) when one exists, else the source
    // tree's, which the build fills for the programs of the build tree.
    static QString defaultAssetRoot();
};
