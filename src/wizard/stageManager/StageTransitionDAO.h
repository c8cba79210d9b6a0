#pragma once

#include <QString>

// The stage ids in wizard order and the colour of the transition clip into
// each; "exitWizard" names the clip after the last stage.
class StageTransitionDAO
{
public:
    StageTransitionDAO() = delete;

    static inline const QString ST01_PREINTRO = QStringLiteral("01_preIntro");
    static inline const QString ST01_INTRO = QStringLiteral("01_intro");
    static inline const QString ST03_PET = QStringLiteral("03_pet");
    static inline const QString ST05_VEHICLES = QStringLiteral("05_vehicles");
    static inline const QString ST06_HOUSING = QStringLiteral("06_housing");
    static inline const QString ST07_VACATION = QStringLiteral("07_vacation");
    static inline const QString ST08_TIMELAPSE = QStringLiteral("08_timelapse");
    static inline const QString EXIT_WIZARD = QStringLiteral("exitWizard");

    static constexpr quint32 STAGE_TRANSITION_COLOR_ST01_PREINTRO = 0xD9EAF6;
    static constexpr quint32 STAGE_TRANSITION_COLOR_ST01_INTRO = 0xD9EAF6;
    static constexpr quint32 STAGE_TRANSITION_COLOR_ST03_PET = 0xACBC76;
    static constexpr quint32 STAGE_TRANSITION_COLOR_ST05_VEHICLES = 0x4AA3BA;
    static constexpr quint32 STAGE_TRANSITION_COLOR_ST06_HOUSING = 0xEAE8E3;
    static constexpr quint32 STAGE_TRANSITION_COLOR_ST07_VACATION = 0xEBE7E6;
    static constexpr quint32 STAGE_TRANSITION_COLOR_ST08_TIMELAPSE = 0xBFA174;
    static constexpr quint32 STAGE_TRANSITION_COLOR_EXIT_WIZARD = 0x000000;

    // 0 for any text that is not in the table.
    static quint32 getTransitionColorByStageId(const QString& id);
};
