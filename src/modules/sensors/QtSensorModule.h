#pragma once

#include "platform/SensorModule.h"

// The sensor module on QtSensors; its one instance is the module's entry.
class QtSensorModule : public SensorModule
{
public:
    std::unique_ptr<Accelerometer> startAccelerometer(int ratePerSecond,
                                                      std::function<void(double x)> reading) override;
};
