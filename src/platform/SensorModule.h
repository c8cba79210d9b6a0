#pragma once

#include <functional>
#include <memory>

// A running accelerometer of the sensor module; destroying it stops it and
// silences its listener at once.
class Accelerometer
{
public:
    virtual ~Accelerometer() = default;
};

// The sensor module "sensors" (QtSensors), loaded the first time
// `instance()` is asked for: only the wizard's parallax reads the device's
// tilt.
class SensorModule
{
public:
    static constexpr char NAME[] = "sensors";
    static constexpr char ENTRY[] = "quorbSensorModule";

    static SensorModule& instance();

    virtual ~SensorModule() = default;

    // Starts the device's accelerometer at `ratePerSecond` readings, each
    // handed to `reading` (x axis, m/s²) on the UI thread; null where the
    // device has none.
    virtual std::unique_ptr<Accelerometer> startAccelerometer(int ratePerSecond,
                                                              std::function<void(double x)> reading) = 0;
};
