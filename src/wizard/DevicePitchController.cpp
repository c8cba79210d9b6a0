/*
 * Feeds accelerometer readings, converted from m/s² to g, through a running average and announces
 * each result. The single instance starts the sensor when first asked for; exists() checks for it
 * without doing so. After dispose(), the next getInstance() builds a new one whose average starts
 * from 0.
 */
#include "wizard/DevicePitchController.h"

#include "platform/Event.h"
#include "platform/SensorModule.h"
#include "shell/Debug.h"
#include "wizard/WizardSettings.h"


namespace {
std::unique_ptr<DevicePitchController> g_instance;
}

DevicePitchController::DevicePitchController() : SingletonGuard("DevicePitchController")
{
    _accelerometer = SensorModule::instance().startAccelerometer(
        int(1000 / WizardSettings::DEVICE_PITCH_PARALLAX_FX_UPDATE_INTERVAL),
        [this](double x) { onReading(x / 9.80665); });
}

DevicePitchController::~DevicePitchController() = default;

DevicePitchController& DevicePitchController::getInstance()
{
    if (!g_instance)
        g_instance = std::make_unique<DevicePitchController>();
    return *g_instance;
}

bool DevicePitchController::exists()
{
    return g_instance != nullptr;
}

void DevicePitchController::onReading(double x)
{
    // A quarter of the new reading joins three quarters of the old average: from 0, two readings
    // of 0.4 give 0.1 and then 0.175, published as -10 and -17.5.
    _smoothed = x * PITCH_AVG_FACTOR + _smoothed * (1 - PITCH_AVG_FACTOR);
    s_devicePitchPct = _smoothed * 100 * -1;
    dispatchEvent(Event(DEVICE_PITCH_CHANGED));
}

void DevicePitchController::dispose()
{
    _accelerometer.reset();
    _active = false;
    Debug::log(QStringLiteral("----------\nDevicePitchController DISPOSED\n----------"));
    // This destroys the object itself, so no member may be touched after it.
    if (g_instance.get() == this)
        g_instance.reset();
}
