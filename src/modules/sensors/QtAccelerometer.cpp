/*
 * Passes the x axis of the device's acceleration to a callback from construction to destruction.
 */
#include "modules/sensors/QtAccelerometer.h"

QtAccelerometer::QtAccelerometer(int ratePerSecond, std::function<void(double x)> reading)
    : _reading(std::move(reading))
{
    _sensor.setDataRate(ratePerSecond);
    QObject::connect(&_sensor, &QAccelerometer::readingChanged, &_sensor, [this] {
        if (QAccelerometerReading* value = _sensor.reading())
            _reading(value->x());
    });
    _sensor.start();
}

QtAccelerometer::~QtAccelerometer()
{
    // Disconnected before stopping, so that no late reading reaches a half-destroyed object.
    QObject::disconnect(&_sensor, nullptr, nullptr, nullptr);
    _sensor.stop();
}
