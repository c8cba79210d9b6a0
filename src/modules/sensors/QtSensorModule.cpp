/*
 * Starts an accelerometer when the device has one, and exposes the module through a function with
 * C linkage.
 */
#include "modules/sensors/QtSensorModule.h"

#include "modules/sensors/QtAccelerometer.h"

#include <QSensor>

std::unique_ptr<Accelerometer> QtSensorModule::startAccelerometer(int ratePerSecond,
                                                                  std::function<void(double x)> reading)
{
    // Asked before anything is made, so null tells the caller there is no accelerometer.
    if (QSensor::sensorsForType(QAccelerometer::sensorType).isEmpty())
        return nullptr;
    return std::make_unique<QtAccelerometer>(ratePerSecond, std::move(reading));
}

extern "C" __attribute__((visibility("default"))) SensorModule& quorbSensorModule()
{
    static QtSensorModule module;
    return module;
}
