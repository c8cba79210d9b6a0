/*
 * Gathers compile-time constants for the wizard's timing, sound levels, parallax and idle pauses,
 * read through the type without an instance.
 */
#pragma once

#include <QtGlobal>

// The wizard's fixed settings. Times are milliseconds of the scene clock.
struct WizardSettings
{
    // All members are static, so there is nothing to construct.
    WizardSettings() = delete;

    static constexpr int START_STAGE_INDEX = 0;
    static constexpr bool PLAY_VIDEOS = true;
    static constexpr qint64 VIDEO_START_DELAY = 1000;
    static constexpr qint64 STAGE_BLUR_IN_TIME = 300;
    static constexpr qint64 STAGE_BLUR_OUT_TIME = 700;
    static constexpr double WIZARD_AMBIENCE_VOL_MIN = 0.05;
    static constexpr double WIZARD_AMBIENCE_VOL_MAX = 0.09;
    static constexpr double STAGE_AMBIENCE_VOL = 0.65;
    // This range starts at 1 and goes above it, whereas the other volumes here stay below 1.
    static constexpr double CUSTOM_SOUND_VOL_MIN = 1;
    static constexpr double CUSTOM_SOUND_VOL_MAX = 1.25;
    static constexpr double BUTTON_VOL = 0.85;
    static constexpr qint64 DEVICE_PITCH_PARALLAX_FX_UPDATE_INTERVAL = 20;
    // The limit shrinks from layer to layer, 50 down to 12, so the layers shift by different
    // amounts and suggest depth.
    static constexpr int DEVICE_PITCH_PARALLAX_FX_MAX_OFFSET_LAYER_1 = 50;
    static constexpr int DEVICE_PITCH_PARALLAX_FX_MAX_OFFSET_LAYER_2 = 36;
    static constexpr int DEVICE_PITCH_PARALLAX_FX_MAX_OFFSET_LAYER_3 = 25;
    static constexpr int DEVICE_PITCH_PARALLAX_FX_MAX_OFFSET_LAYER_4 = 12;
    static constexpr qint64 HUMAN_IDLE_PAUSE_MS = 10000;
    static constexpr qint64 FAMILY_IDLE_PAUSE_MS = 5000;
    static constexpr bool AUTOSCROLL = false;
};
