#pragma once

#include "platform/SensorModule.h"

#include <QAccelerometer>

// The device's accelerometer on QtSensors, started when made.
class QtAccelerometer : public Accelerometer
{
public:
    QtAccelerometer(int ratePerSecond, std::function<void(double x)> reading);
    ~QtAccelerometer() override;

private:
    QAccelerometer _sensor;
    std::function<void(double x)> _reading;
};
