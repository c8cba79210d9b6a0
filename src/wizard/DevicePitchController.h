#pragma once

#include "platform/EventDispatcher.h"
#include "wizard/SingletonGuard.h"

#include <QObject>
#include <memory>

class Accelerometer;

// Turns the accelerometer's x readings into one smoothed tilt percentage and
// sends DEVICE_PITCH_CHANGED after every reading. Desktops have no
// accelerometer: no readings, no notices, the percentage stays not a number.
class DevicePitchController : public QObject, public EventDispatcher, SingletonGuard<DevicePitchController>
{
    Q_OBJECT

public:
    static inline const QString DEVICE_PITCH_CHANGED = QStringLiteral("devicePitchChanged");
    static constexpr double PITCH_AVG_FACTOR = 0.25;

    static DevicePitchController& getInstance();
    static bool exists();

    double devicePitchPct() const { return s_devicePitchPct; }
    void setActive(bool active) { _active = active; }
    bool active() const { return _active; }
    bool hasAccelerometer() const { return _accelerometer != nullptr; }
    // One reading along the device's x axis, in g.
    void onReading(double x);
    void dispose();

    DevicePitchController();
    ~DevicePitchController() override;

private:
    // Kept by the class: a new controller shows the last value until its own first reading.
    static inline double s_devicePitchPct = qQNaN();
    double _smoothed = 0;
    bool _active = false;
    std::unique_ptr<Accelerometer> _accelerometer;
};
