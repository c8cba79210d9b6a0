#pragma once

#include "wizard/SpriteMobile.h"
#include "wizard/gui/GuiSlide.h"
#include "wizard/gui/IGUI_Element.h"

class KitButton;
class NineSliceImage;
class TextField;

// What both popups share: the panel (540 design units wide, skinned with
// "bg-alert-skin"), the headline and the text above the button row, and the
// slides of 1 s that always end in the vertical centre of the stage. The
// popups never stop taking taps: their buttons work during the slides.
class PopupBase : public SpriteMobile, public IGUI_Element
{
    Q_OBJECT

public:
    ~PopupBase() override;

    // Both y values become the stage's vertical centre minus half the height.
    void setPositions(int x1, int y1, int x2, int y2) override;
    double show() override { return _slide.show(); }
    double hide() override;
    // Never called by the wizard on a popup.
    [[noreturn]] void hideImmediately() override;
    void setDelay(double seconds) override { _slide.setDelay(seconds); }
    // Stops the slide and the buttons, then removes every part.
    virtual void dispose();

    int panelWidth() const { return _width; }
    int margin() const { return _margin; }
    int panelHeight() const { return _height; }
    TextField* headline() const { return _headline; }
    TextField* text() const { return _text; }
    const GuiSlide& slide() const { return _slide; }

protected:
    PopupBase(const QString& headline, const QString& text, int margin);

    // Top of the button row: below the text, else the headline, else the top margin.
    qreal buttonRowTop() const;
    void setPanelHeight(int height);
    // A captioned kit button in the normal button style, dimmed while pressed.
    std::unique_ptr<KitButton> captionButton(const QString& caption) const;
    // How much the popup's texts grow over the package's styles so that its
    // text reads as the login forms' body text does on this stage.
    static double textGrowth();
    // Runs after a slide-out has completed and the popup became invisible.
    virtual void slidOut() = 0;

private:
    TextField* addLabel(const QString& content, bool isHeadline);

    int _width;
    int _margin;
    int _height = 0;
    NineSliceImage* _panel = nullptr;
    TextField* _headline = nullptr;
    TextField* _text = nullptr;
    GuiSlide _slide;
};
