#pragma once

#include "platform/ListenerScope.h"
#include "shell/DimensionsUtil.h"
#include "shell/components/ResourceSprite.h"

#include <QList>
#include <memory>
#include <vector>

class IdleLoader;
class LoginInputField;
class ScrollableList;
class TextField;
class UIInputTextField;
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
// by stage width / base width. The column counts as wide as its first
// element (the title, to whose width the forms fit their controls) and as
// high as its stacked elements, inputs without their error lines.
class LoginViewBase : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr int BASE_WIDTH_PORTRAIT = DimensionsUtil::DESIGN_WIDTH_PORTRAIT;
    static constexpr int BASE_WIDTH_LANDSCAPE = DimensionsUtil::DESIGN_WIDTH_LANDSCAPE;
    static constexpr int BORDER_WIDTH = 17;
    static constexpr int LOGO_X_OFFSET_LANDSCAPE = 462;
    static constexpr int LOGO_Y_OFFSET_LANDSCAPE = 133;
    static constexpr int LOGO_BOTTOM_PADDING_PORTRAIT = 60;
    static constexpr int UI_BOX_PADDING_VERTICAL = 57;
    static constexpr int UI_BOX_PADDING_HORIZONTAL = 50;
    static constexpr int UI_BOX_X_OFFSET_LANDSCAPE = 256;
    static constexpr double VEIL_ALPHA = 0.65;
    static constexpr double LOGO_SCALE_PORTRAIT = 0.5;
    // Buttons are made this wide and then fitted to the title.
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
    // Base units kept free under an input's error line.
    static constexpr int ERROR_LINE_GAP = 8;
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
    // What Tab and Shift+Tab move the focus through, top to bottom: the text
    // fields of the inputs and the buttons (disabled ones are skipped).
    const std::vector<DisplayObject*>& tabOrder() const { return _tabOrder; }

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
    // Made as wide as the title it will be fitted to: the error line under
    // an input wraps at the width the input was made with.
    std::unique_ptr<LoginInputField> makeInput(const QString& hintId, bool masked, const TextField& title) const;
    std::unique_ptr<UIStateButton> makeButton(const QString& labelId, bool enabled) const;

    // Two layout passes (the box follows the column a pass later); after an
    // error line has come or gone.
    void relayout();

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
    void makeRoomForErrorLine(const UIInputTextField& input);
    // The column's size as stacked, scaled.
    double columnWidth() const;
    double columnHeight() const;
    void setUpScrolling();
    void tearDownScrolling();
    void onAddedToStage();
    void onRemovedFromStage();
    void onKeyFocusChange(const Event& event);
    static bool takesTabFocus(const DisplayObject& control);
    double stageWidth() const;
    double stageHeight() const;

    bool _smartphone;
    bool _setUp = false;
    std::vector<DisplayObject*> _elements;
    std::vector<DisplayObject*> _tabOrder;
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
