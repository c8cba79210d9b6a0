#pragma once

#include "platform/ListenerScope.h"
#include "shell/components/ResourceSprite.h"

#include <QList>
#include <memory>
#include <vector>

class IdleLoader;
class LoginInputField;
class ScrollableList;
class TextField;
class UIStateButton;

// The common base of the login and password forms: the brand picture and
// logo, the box with the form's column of controls, the stacking of the
// column with the form's gaps, the scaling of it all to the stage width, the
// phone and tablet layouts, the scroller of a phone column too tall for the
// stage, and the busy layer that covers the form while a request runs.
//
// A form supplies its controls and gaps (getUIElements(),
// getUIElementsPadding()) and calls setUp() at the end of its constructor;
// the lists are asked for once, then. Sizes are base units of a stage
// BASE_WIDTH_PORTRAIT (phone) or BASE_WIDTH_LANDSCAPE (tablet) wide, scaled
// by stage width / base width.
class LoginViewBase : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr int BASE_WIDTH_PORTRAIT = 640;
    static constexpr int BASE_WIDTH_LANDSCAPE = 2048;
    static constexpr int BORDER_WIDTH = 17;
    static constexpr int LOGO_X_OFFSET_LANDSCAPE = 462;
    static constexpr int LOGO_Y_OFFSET_LANDSCAPE = 133;
    static constexpr int LOGO_BOTTOM_PADDING_PORTRAIT = 60;
    static constexpr int UI_BOX_PADDING_VERTICAL = 57;
    static constexpr int UI_BOX_PADDING_HORIZONTAL = 50;
    static constexpr int UI_BOX_X_OFFSET_LANDSCAPE = 256;
    static constexpr double VEIL_ALPHA = 0.65;
    static constexpr double LOGO_SCALE_PORTRAIT = 0.5;
    // Controls are made this wide and then fitted to the title.
    static constexpr int ELEMENT_WIDTH = 512;

    explicit LoginViewBase(bool smartphone);
    ~LoginViewBase() override;

    // The busy layer over the whole stage; it takes every pointer input.
    void showIdleLoader();
    void hideIdleLoader();
    bool isIdleLoaderShown() const;
    // Every input of the column back to its hint.
    virtual void clearText();

    bool isSmartphone() const { return _smartphone; }
    // One layout pass, as on a stage resize.
    void layout();
    double layoutScale() const;

    DisplayObject* box() const { return _box; }
    DisplayObject* column() const { return _column; }
    DisplayObject* logo() const { return _logo; }
    DisplayObject* background() const { return _background; }
    DisplayObject* frame() const { return _frame; }
    DisplayObject* busyLayer() const { return _busyLayer; }
    IdleLoader* spinner() const { return _spinner; }
    // Phone only, while the column is too tall for the stage.
    ScrollableList* scroller() const { return _scroller; }
    DisplayObject* backdrop() const { return _backdrop; }
    const std::vector<DisplayObject*>& elements() const { return _elements; }

protected:
    using Elements = std::vector<std::unique_ptr<DisplayObject>>;

    // The form's controls, top to bottom; created here.
    virtual Elements getUIElements();
    // The gap in base units below each element (the last one is not used).
    virtual QList<int> getUIElementsPadding();
    // First in every layout pass: the form gives its controls their widths.
    virtual void onResize() {}
    // Last in every layout pass: the form moves single controls sideways.
    virtual void onPosition() {}

    // Builds the column from the form's lists; once, from the constructor of
    // the form.
    void setUp();

    // The building blocks of the forms, in the brand's styles.
    std::unique_ptr<TextField> makeTitle() const;
    std::unique_ptr<TextField> makeSubtitle(const QString& textId) const;
    std::unique_ptr<TextField> makeDescription(const QString& textId) const;
    // A one-line text in "@styles/loginForgotPasswordLabelStyle" (HTML allowed).
    std::unique_ptr<TextField> makeLabel(const QString& textId) const;
    std::unique_ptr<LoginInputField> makeInput(const QString& hintId, bool masked) const;
    std::unique_ptr<UIStateButton> makeButton(const QString& labelId, bool enabled) const;

    // Gives the objects the width of the title.
    static void fitToTitle(const TextField& title, std::initializer_list<DisplayObject*> objects);
    // x that centres the object under another of the column.
    static void centreUnder(DisplayObject& object, const DisplayObject& above);

private:
    void resize();
    void resizePhone(double s);
    void resizeTablet(double s);
    void position();
    void positionPhone(double s);
    void positionTablet(double s);
    void stackColumn();
    void setUpScrolling();
    void tearDownScrolling();
    void onAddedToStage();
    void onRemovedFromStage();
    double stageWidth() const;
    double stageHeight() const;

    bool _smartphone;
    bool _setUp = false;
    std::vector<DisplayObject*> _elements;
    QList<int> _padding;
    DisplayObject* _box = nullptr;
    DisplayObject* _column = nullptr;
    DisplayObject* _logo = nullptr;
    DisplayObject* _background = nullptr;
    DisplayObject* _veil = nullptr;
    DisplayObject* _frame = nullptr;
    DisplayObject* _busyLayer = nullptr;
    DisplayObject* _busyVeil = nullptr;
    IdleLoader* _spinner = nullptr;
    ScrollableList* _scroller = nullptr;
    DisplayObject* _backdrop = nullptr;
    double _validHeight = 0;
    bool _laidOut = false;
    ListenerScope _listeners;
    ListenerScope _stageListeners;
};
