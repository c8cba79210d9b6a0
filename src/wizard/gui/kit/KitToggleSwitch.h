#pragma once

#include "platform/DisplayObject.h"

#include <QPointer>
#include <functional>

class KitButton;
class Tween;

// The component kit's toggle switch: a track and a thumb (two kit buttons)
// of the switch's width; the thumb stands at the left end while the switch
// is off and at the right end while it is on, and slides over on a change.
// A tap anywhere on the switch flips it. Every change of `isSelected`, by
// a tap or by code, sends "change".
class KitToggleSwitch : public DisplayObject
{
    Q_OBJECT

public:
    static inline const QString CHANGE = QStringLiteral("change");
    static constexpr qint64 THUMB_SLIDE_MS = 150;

    KitToggleSwitch(qreal width, std::unique_ptr<KitButton> track, std::unique_ptr<KitButton> thumb,
                    DisplayObject* parent = nullptr);
    ~KitToggleSwitch() override;

    bool isSelected() const { return _selected; }
    void setIsSelected(bool selected);
    KitButton* track() const { return _track; }
    KitButton* thumb() const { return _thumb; }
    qreal switchWidth() const { return _width; }
    // Runs whenever the thumb has moved (each step of its slide).
    void setThumbMoveHandler(std::function<void()> handler) { _onThumbMove = std::move(handler); }

private:
    qreal thumbX(bool selected) const;

    qreal _width;
    KitButton* _track;
    KitButton* _thumb;
    bool _selected = false;
    QPointer<Tween> _slide;
    std::function<void()> _onThumbMove;
};
