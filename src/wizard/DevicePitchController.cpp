#include "wizard/DevicePitchController.h"

#include "platform/Event.h"
#include "shell/Debug.h"
#include "wizard/WizardSettings.h"

#include <QAccelerometer>
#include <QSensor>

namespace {
std::unique_ptr<DevicePitchController> g_instance;
}

DevicePitchController::DevicePitchController() : SingletonGuard("DevicePitchController")
{
    if (QSensor::sensorsForType(QAccelerometer::sensorType).isEmpty())
        return;
    _accelerometer = std::make_unique<QAccelerometer>();
    _accelerometer->setDataRate(int(1000 / WizardSettings::DEVICE_PITCH_PARALLAX_FX_UPDATE_INTERVAL));
    connect(_accelerometer.get(), &QAccelerometer::readingChanged, this, [this] {
        if (QAccelerometerReading* reading = _accelerometer->reading())
            onReading(reading->x() / 9.80665);
    });
    _accelerometer->start();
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
    _smoothed = x * PITCH_AVG_FACTOR + _smoothed * (1 - PITCH_AVG_FACTOR);
    s_devicePitchPct = _smoothed * 100 * -1;
    dispatchEvent(Event(DEVICE_PITCH_CHANGED));
}

void DevicePitchController::dispose()
{
    if (_accelerometer) {
        disconnect(_accelerometer.get(), nullptr, this, nullptr);
        _accelerometer->stop();
        _accelerometer.reset();
    }
    _active = false;
    Debug::log(QStringLiteral("----------\nDevicePitchController DISPOSED\n----------"));
    if (g_instance.get() == this)
        g_instance.reset();
}
