#pragma once

#include <QString>
#include <QVariant>
#include <memory>

class EventDispatcher;

// A typed notice with a type string, the bubbling and cancelable flags and an
// optional payload. Subclasses add typed fields and override clone() (use
// QUORB_EVENT_CLONE) so that commands can keep their own copy of the event.
class Event
{
public:
    explicit Event(QString type, bool bubbles = false, bool cancelable = false, QVariant data = {});
    virtual ~Event();

    const QString& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }
    const QVariant& data() const { return _data; }

    virtual std::unique_ptr<Event> clone() const;

    // The dispatcher the event was first sent on, and the one whose listeners
    // hear it now (they differ while an event bubbles up the display tree).
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    void stopPropagation() const { _propagationStopped = true; }
    bool isPropagationStopped() const { return _propagationStopped; }
    void preventDefault() const;
    bool isDefaultPrevented() const { return _defaultPrevented; }

    template <class T> const T* as() const { return dynamic_cast<const T*>(this); }

private:
    friend class EventDispatcher;

    QString _type;
    bool _bubbles;
    bool _cancelable;
    QVariant _data;
    mutable EventDispatcher* _target = nullptr;
    mutable EventDispatcher* _currentTarget = nullptr;
    mutable bool _propagationStopped = false;
    mutable bool _defaultPrevented = false;
};

#define QUORB_EVENT_CLONE(Class) \
    std::unique_ptr<Event> clone() const override { return std::make_unique<Class>(*this); }
