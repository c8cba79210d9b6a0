#pragma once

#include "content/OverlayModel.h"
#include "shell/components/ResourceSprite.h"

#include <QSizeF>

#include <array>

class TextField;

// The overlay stop: over a veil, an information box of up to three
// paragraphs with a close icon, and a legend under a rule. A tap on the
// veil or the close icon answers with "VideoSkipEvent.resume"; a tap on the
// box or the legend does nothing.
class OverlayView : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr double MARGIN = 30;
    static constexpr double ICON_SCALE = 0.8;

    explicit OverlayView(double boxWidth = 1123);

    // An overlay without a first paragraph is not taken.
    void setOverlay(const OverlayModel& overlay);
    const OverlayModel& overlay() const { return _overlay; }
    void close();
    // Empties every text, the legend too, and forgets the overlay.
    void clear();
    void layout(qreal width, qreal height);

    TextField& paragraph(int index) const { return *_paragraphs.at(size_t(index)); }
    TextField& legend() const { return *_legend; }
    DisplayObject& closeArea() const { return *_closeArea; }
    DisplayObject& textBox() const { return *_textBox; }

private:
    void placeContent();

    OverlayModel _overlay;
    QSizeF _size;
    double _boxWidth;
    DisplayObject* _veil;
    DisplayObject* _container;
    DisplayObject* _textBox;
    std::array<TextField*, 3> _paragraphs{};
    DisplayObject* _rule;
    TextField* _legend;
    DisplayObject* _icon;
    DisplayObject* _closeArea;
};
