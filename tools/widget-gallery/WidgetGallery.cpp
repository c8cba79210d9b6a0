// quorb-widget-gallery OUTDIR
//
// Renders every shell widget in each of its states (normal, pressed,
// disabled, invalid, masked, ...) and the splash screen on phone and tablet
// stages into PNG files, over the packaged brand at a density factor of 1.
#include "GallerySlider.h"
#include "GalleryToggle.h"
#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/GuardedApplication.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "shell/AlertWindow.h"
#include "shell/ApplicationPreloaderView.h"
#include "shell/ConfirmWindow.h"
#include "shell/DimensionsUtil.h"
#include "shell/ShapeUtil.h"
#include "shell/StatisticsOverlay.h"
#include "shell/components/CloseButton.h"
#include "shell/components/IdleLoader.h"
#include "shell/components/SelectableTintCircle.h"
#include "shell/components/TextOverlay.h"
#include "shell/components/UIButton.h"
#include "shell/components/UIInputTextField.h"
#include "shell/components/UIStateButton.h"
#include "shell/components/ValidationIndicator.h"
#include "shell/whitelabel/ResourceConfig.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QDir>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <cstdio>
#include <deque>
#include <functional>

namespace {

const QColor LIGHT_BACKDROP(0xF0, 0xF0, 0xF0);
const QColor DARK_BACKDROP(0x14, 0x3C, 0x8C);
const QColor GREY_BACKDROP(0x58, 0x58, 0x5A);
// Used twice: as the default position of a subject and as the space left to its right and below
// when a picture is cropped, so the frame comes out even on all four sides.
constexpr qreal MARGIN = 24;

// Has to run before the first group of pictures, because they read their strings, colours and
// styles from this same instance through brand(). The asset root is set first so that the load has
// a place to read from.
void loadBrand()
{
    WhiteLabelContext& context = WhiteLabelContext::instance();
    context.setAssetRoot(ResourceConfig::defaultAssetRoot());
    context.loadNow();
}

// The scene area an item and its children cover where they can be seen:
// hidden items count nothing, and clipping parents cut their children off.
QRectF visibleSceneBounds(const QGraphicsItem& item)
{
    // Returning an empty rectangle drops the whole subtree, since united() ignores a null
    // rectangle and the children are not visited.
    if (!item.isVisible())
        return {};
    // Everything is measured in scene coordinates, so items nested, moved or scaled differently
    // can be joined into one rectangle.
    QRectF bounds = item.mapRectToScene(item.boundingRect());
    QRectF children;
    // The children are gathered apart from the item's own bounds because the clip below applies to
    // them alone.
    for (const QGraphicsItem* child : item.childItems())
        children = children.united(visibleSceneBounds(*child));
    // The clip is taken as the bounding box of the shape, so a rounded clip counts as its full
    // rectangle. A child 300 wide in a clipping parent 100 wide adds no more than those 100.
    if (item.flags() & QGraphicsItem::ItemClipsChildrenToShape)
        children = children.intersected(item.mapRectToScene(item.shape().boundingRect()));
    return bounds.united(children);
}

// One picture: a stage holding the subject, the means to press, move and
// type on it as a user would, and the rendering of the whole stage.
class Shot
{
public:
    // Shots share one global clock, so each starts it afresh and they must live one after another,
    // never overlapping; the callers keep each in its own block for that reason. The root is made
    // here, but belongs to the stage from setRoot() on.
    explicit Shot(QSizeF stageSize = QSizeF(1400, 1000)) : _root(new DisplayObject)
    {
        Clock::instance().reset();
        _stage.setStageSize(stageSize);
        _stage.setRoot(_root); // owned by the stage
        // No window shows this stage, so nothing else would activate it. A graphics scene gives
        // items the keyboard focus only while it is active, and the typed text of the input fields
        // depends on that focus.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&_stage, &activate);
    }
    // This runs while the stage and its widgets still exist, since members are destroyed after the
    // destructor's body. The next shot finds no time left over from this one.
    ~Shot() { Clock::instance().reset(); }

    // The root takes the object over; the returned pointer is only for further calls and is valid
    // no longer than the shot.
    template <class T> T* add(std::unique_ptr<T> object, QPointF at = QPointF(MARGIN, MARGIN))
    {
        T* added = _root->addChild(std::move(object));
        added->setPos(at);
        // The program never enters an event loop, so queued calls would stay undelivered and the
        // picture would be saved without their results. This delivers them for all receivers at
        // once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // vector pictures decode
        return added;
    }
    DisplayObject* root() const { return _root; }

    // Points are given in the widget's own coordinates and mapped to the scene. For an unscaled
    // button at the default position, (120, 40) becomes (144, 64).
    void press(const DisplayObject& on, QPointF local) { mouse(QEvent::GraphicsSceneMousePress, on.mapToScene(local)); }
    void move(const DisplayObject& on, QPointF local) { mouse(QEvent::GraphicsSceneMouseMove, on.mapToScene(local)); }
    void release(const DisplayObject& on, QPointF local)
    {
        mouse(QEvent::GraphicsSceneMouseRelease, on.mapToScene(local));
    }
    // Keys go to the stage, which passes them to the item in focus, so a field needs setFocus()
    // before this is called. Each event carries only its text, with key code 0 and no matching key
    // release.
    void type(const QString& text)
    {
        for (QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&_stage, &key);
        }
    }
    // Moves the shared clock on instead of sleeping, so a shot stops at a chosen moment of an
    // animation.
    void advance(qint64 ms) { Clock::instance().advance(ms); }

    // Renders the subjects' area (or the whole stage) at a scale.
    void save(const QDir& out, const QString& name, QColor backdrop, qreal scale = 1, bool wholeStage = false)
    {
        // The area always starts at the scene's origin; only its right and bottom edges follow the
        // subjects. Visible bounds ending at (324, 104) give a picture of 348 by 128 at scale 1,
        // and anything at negative coordinates is cut off.
        QRectF area(QPointF(0, 0), _stage.stageSize());
        if (!wholeStage)
            area.setBottomRight(visibleSceneBounds(*_root).bottomRight() + QPointF(MARGIN, MARGIN));
        // The size is rounded to whole pixels: a stage of 1125 by 2436 at 0.25 is 281.25 by 609
        // and gives an image of 281 by 609.
        QImage image((area.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(backdrop);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        _stage.render(&painter, QRectF(QPointF(0, 0), image.size()), area);
        // Painting has to be finished before the image is written below.
        painter.end();
        const QString path = out.filePath(name + QStringLiteral(".png"));
        // The exception ends the whole run through the handler in main(); pictures written earlier
        // stay on disk.
        if (!image.save(path))
            throw std::runtime_error("cannot write " + path.toStdString());
        // Printed only after a successful write, so the output lists just the files that exist.
        std::printf("%s\n", qPrintable(path));
    }

private:
    // Builds by hand what a view would normally send. The button that caused the event is always
    // the left one, while the set of held buttons is already empty on release, as Qt reports it.
    void mouse(QEvent::Type type, QPointF scenePos)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(scenePos);
        event.setButton(Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        // Remembered so that the following moves and the release still tell where the press began,
        // which drag handling may ask for.
        if (type == QEvent::GraphicsSceneMousePress)
            _down = scenePos;
        event.setButtonDownScenePos(Qt::LeftButton, _down);
        QCoreApplication::sendEvent(&_stage, &event);
    }

    Stage _stage;
    DisplayObject* _root;
    QPointF _down;
};

const WhiteLabelContext& brand()
{
    return WhiteLabelContext::instance();
}

void stateButtons(const QDir& out)
{
    const QString title = brand().getString(QStringLiteral("@strings/loginNextButtonLabel"));
    {
        Shot shot;
        // Built only 10 wide and then widened, so this picture shows the layout after setWidth(),
        // while the other states get their 400 from the constructor.
        shot.add(std::make_unique<UIStateButton>(10, title))->setWidth(400);
        shot.save(out, QStringLiteral("ui-state-button-normal"), LIGHT_BACKDROP);
    }
    {
        Shot shot;
        auto* button = shot.add(std::make_unique<UIStateButton>(400, title));
        // No release follows, so the button is still held when the picture is taken. The same
        // holds for the pressed plain button below.
        shot.press(*button, QPointF(120, 40));
        shot.advance(250);
        shot.save(out, QStringLiteral("ui-state-button-pressed"), LIGHT_BACKDROP);
    }
    {
        Shot shot;
        shot.add(std::make_unique<UIStateButton>(400, title))->setEnabled(false);
        shot.save(out, QStringLiteral("ui-state-button-disabled"), LIGHT_BACKDROP);
    }
    {
        Shot shot;
        auto* button = shot.add(std::make_unique<UIStateButton>(400, title));
        button->setCustomColors(brand().getColor(QStringLiteral("@colors/openPDFBackgroundColor")),
                                brand().getColor(QStringLiteral("@colors/whiteDownEffect")),
                                brand().getColor(QStringLiteral("@colors/openPDFBackgroundColor")),
                                brand().getStyle(QStringLiteral("@styles/openPDFContent")));
        shot.save(out, QStringLiteral("ui-state-button-custom"), LIGHT_BACKDROP);
    }
}

void plainButtons(const QDir& out)
{
    const quint32 white = brand().getColor(QStringLiteral("@colors/white"));
    const quint32 tap = brand().getColor(QStringLiteral("@colors/whiteDownEffect"));
    const quint32 border = brand().getColor(QStringLiteral("@colors/calcBottomBarBackColor"));
    const TextStyle style = brand().getStyle(QStringLiteral("@styles/uiCalculatorButtonStyle"));
    const QString title = brand().getString(QStringLiteral("@strings/calcSubNavigationBtnExpenditure"));
    {
        Shot shot;
        shot.add(std::make_unique<UIButton>(300, 80, 0, white, 0, tap, title, style));
        shot.save(out, QStringLiteral("ui-button-normal"), DARK_BACKDROP);
    }
    {
        Shot shot;
        auto* button = shot.add(std::make_unique<UIButton>(300, 80, 16, white, border, tap, title, style));
        shot.press(*button, QPointF(60, 40));
        shot.advance(150);
        shot.save(out, QStringLiteral("ui-button-pressed-rounded-outline"), DARK_BACKDROP);
    }
}

void inputFields(const QDir& out)
{
    const QString hint = brand().getString(QStringLiteral("@strings/loginPasswordHint"));
    {
        Shot shot;
        shot.add(std::make_unique<UIInputTextField>(512, hint));
        shot.save(out, QStringLiteral("ui-input-text-field-hint"), LIGHT_BACKDROP);
    }
    {
        Shot shot;
        auto* field = shot.add(std::make_unique<UIInputTextField>(512, hint));
        shot.release(*field, QPointF(100, 35)); // a tap without press does nothing
        // Focus has to come before type(), and it is kept here so that the picture shows the
        // focused look.
        field->textField()->setFocus();
        shot.type(QStringLiteral("max.mustermann"));
        shot.save(out, QStringLiteral("ui-input-text-field-typed-focused"), LIGHT_BACKDROP);
    }
    {
        Shot shot;
        auto* field = shot.add(std::make_unique<UIInputTextField>(512, hint));
        field->setIsPassword(true);
        field->textField()->setFocus();
        shot.type(QStringLiteral("geheim123!"));
        // Focus is dropped after typing, so the field keeps its text but is drawn without the
        // focused look.
        field->textField()->clearFocus();
        shot.save(out, QStringLiteral("ui-input-text-field-masked"), LIGHT_BACKDROP);
    }
    {
        Shot shot;
        auto* field = shot.add(std::make_unique<UIInputTextField>(512, hint));
        field->setIsValid(false);
        field->setErrorText(brand().getString(QStringLiteral("@strings/loginWrongCredentialsErrorText")));
        shot.save(out, QStringLiteral("ui-input-text-field-invalid"), LIGHT_BACKDROP);
    }
}

void validationIndicator(const QDir& out)
{
    const QStringList rules = {QStringLiteral("@strings/loginValidationMinNumberSetPassword"),
                               QStringLiteral("@strings/loginValidationMinDigitSetPassword"),
                               QStringLiteral("@strings/loginValidationNonCharSetPassword"),
                               QStringLiteral("@strings/loginValidationUpperCaseSetPassword"),
                               QStringLiteral("@strings/loginValidationLowerCaseSetPassword")};
    {
        Shot shot;
        shot.add(std::make_unique<ValidationIndicator>(rules));
        shot.save(out, QStringLiteral("validation-indicator-invalid"), LIGHT_BACKDROP);
    }
    {
        Shot shot;
        // One flag for each rule, in the order of the list: here the first, second and fourth
        // rules are met, the third and fifth are not.
        shot.add(std::make_unique<ValidationIndicator>(rules))->setIndication({true, true, false, true, false});
        shot.save(out, QStringLiteral("validation-indicator-mixed"), LIGHT_BACKDROP);
    }
}

void smallWidgets(const QDir& out)
{
    {
        Shot shot;
        // Added before the loader because later siblings are drawn on top; the other way round the
        // veil would cover it.
        auto veil = ShapeUtil::drawRect(200, 200, 0x000000, 0.65);
        shot.add(std::move(veil), QPointF(0, 0));
        auto* loader = shot.add(std::make_unique<IdleLoader>(), QPointF(50, 50));
        shot.advance(16 * 4);
        Q_UNUSED(loader);
        shot.save(out, QStringLiteral("idle-loader-running"), LIGHT_BACKDROP);
    }
    {
        Shot shot;
        shot.add(std::make_unique<TextOverlay>(900))
            ->setText(QStringLiteral("Mit der Entgeltumwandlung schließen Sie einen Teil Ihrer Versorgungslücke.\n"
                                     "Der Betrag wird direkt von Ihrem Bruttogehalt abgezogen."));
        shot.save(out, QStringLiteral("text-overlay-two-lines"), LIGHT_BACKDROP);
    }
    {
        Shot shot;
        shot.add(std::make_unique<CloseButton>());
        shot.save(out, QStringLiteral("close-button"), DARK_BACKDROP);
    }
    {
        Shot shot;
        const quint32 base = brand().getColor(QStringLiteral("@colors/sliderCuePointColor"));
        const quint32 tint = brand().getColor(QStringLiteral("@colors/calcSelectColor"));
        // Three equal circles 60 apart: the first stays untouched, the second is selected and the
        // third tinted.
        shot.add(std::make_unique<SelectableTintCircle>(base, tint, 8, 17, 0), QPointF(40, 40));
        auto* selected = shot.add(std::make_unique<SelectableTintCircle>(base, tint, 8, 17, 0), QPointF(100, 40));
        auto* tinted = shot.add(std::make_unique<SelectableTintCircle>(base, tint, 8, 17, 0), QPointF(160, 40));
        selected->setSelected(true);
        tinted->tint();
        // Runs through the full length of the selection tween, so the picture shows its end and
        // not a stage in between.
        shot.advance(SelectableTintCircle::SELECT_TWEEN_DURATION);
        shot.save(out, QStringLiteral("selectable-tint-circle-normal-selected-tinted"), DARK_BACKDROP);
    }
}

void templates(const QDir& out)
{
    {
        Shot shot;
        shot.add(GenericSlider::create<GallerySlider>(400.0))->setValue(35);
        shot.save(out, QStringLiteral("generic-slider-normal"), GREY_BACKDROP);
    }
    {
        Shot shot;
        auto* slider = shot.add(GenericSlider::create<GallerySlider>(400.0));
        shot.press(*slider->grabber(), QPointF(0, 0));
        // 15 + 400 * 0.7 is 295, which is 70 percent of the slider's 400 length after an offset of
        // 15. The point is in the slider's coordinates, unlike the press, which is in the
        // grabber's. Without a release the slider is saved while grabbed.
        shot.move(*slider, QPointF(15 + 400 * 0.7, 15));
        shot.advance(GenericSlider::GRABBER_TWEEN_DURATION);
        shot.save(out, QStringLiteral("generic-slider-grabbed"), GREY_BACKDROP);
    }
    {
        Shot shot;
        // The range starts and ends at 0, so a value's share of it cannot be found by division;
        // this picture covers that edge case.
        auto* slider = shot.add(GenericSlider::create<GallerySlider>(400.0, 0.0, 0.0));
        slider->setValue(0);
        shot.save(out, QStringLiteral("generic-slider-empty-range"), GREY_BACKDROP);
    }
    {
        Shot shot;
        shot.add(std::make_unique<GalleryToggle>(), QPointF(MARGIN, MARGIN));
        auto* on = shot.add(std::make_unique<GalleryToggle>(), QPointF(MARGIN + 100, MARGIN));
        // Press and release at the same point make a full tap, which switches this toggle on; its
        // neighbour is left alone for comparison.
        shot.press(*on, QPointF(30, 18));
        shot.release(*on, QPointF(30, 18));
        shot.save(out, QStringLiteral("toggle-button-off-on"), DARK_BACKDROP);
    }
}

void dialogs(const QDir& out)
{
    const QString hintTitle = brand().getString(QStringLiteral("@strings/dialogHintTitle"));
    {
        Shot shot;
        shot.add(std::make_unique<AlertWindow>(hintTitle,
                                               brand().getString(QStringLiteral("@strings/inactiveUserError")),
                                               QStringLiteral("OK")));
        shot.save(out, QStringLiteral("alert-window"), LIGHT_BACKDROP);
    }
    {
        Shot shot;
        // The action is empty because the dialog is only drawn and no button is pressed.
        shot.add(std::make_unique<ConfirmWindow>(
            hintTitle, brand().getString(QStringLiteral("@strings/networkDialogHintText")),
            brand().getString(QStringLiteral("@strings/networkDialogHintContinue")), [] {},
            brand().getString(QStringLiteral("@strings/cancelLabel"))));
        shot.save(out, QStringLiteral("confirm-window"), LIGHT_BACKDROP);
    }
    {
        Shot shot;
        // The text carries markup on purpose: the picture shows whether the tags appear as literal
        // characters.
        shot.add(std::make_unique<ConfirmWindow>(QStringLiteral("Error"), QStringLiteral("<b>Nicht fett</b>"),
                                                 QStringLiteral("OK"), [] {}, QStringLiteral("Cancel")));
        shot.save(out, QStringLiteral("confirm-window-short-plain-text"), LIGHT_BACKDROP);
    }
}

void splash(const QDir& out)
{
    struct Screen
    {
        const char* name;
        QSizeF size;
        bool phone;
    } screens[] = {
        {"splash-phone-2436", QSizeF(1125, 2436), true},
        {"splash-phone-2208", QSizeF(1242, 2208), true},
        {"splash-phone-1334", QSizeF(750, 1334), true},
        {"splash-tablet", QSizeF(2048, 1536), false},
        {"splash-tablet-other-aspect", QSizeF(1920, 1080), false},
    };
    for (const Screen& screen : screens) {
        // The stage takes the exact screen size, because these pictures show the whole stage and
        // not just the subject's bounds.
        Shot shot(screen.size);
        auto* splash = static_cast<ApplicationPreloaderView*>(
            shot.root()->addChildAt(std::make_unique<ApplicationPreloaderView>(shot.root(), screen.phone).release(), 0));
        // The fit delay passes first, then the picture is waited for; saving earlier could catch
        // the splash before either is done.
        shot.advance(ApplicationPreloaderView::FIT_DELAY);
        splash->waitForPicture();
        // A quarter of the size keeps the files small: the 2048 by 1536 tablet becomes 512 by 384.
        shot.save(out, QString::fromLatin1(screen.name), Qt::black, 0.25, true);
    }
}

void statistics(const QDir& out)
{
    Shot shot;
    shot.add(std::make_unique<StatisticsOverlay>(60), QPointF(0, 0));
    // Goes to the clock directly because this shot counts in frames, while Shot::advance() takes
    // milliseconds.
    Clock::instance().advanceFrames(200);
    shot.save(out, QStringLiteral("statistics-overlay"), LIGHT_BACKDROP);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads this while the application object is constructed, so it must be set before. It
    // replaces any value from the caller's environment and lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    GuardedApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorb-widget-gallery OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates missing parent folders too, and succeeds if the folder already exists.
    if (!QDir().mkpath(out.path()))
        return 1;
    try {
        // Comes before any widget is built, so that all of them are measured with the same fixed
        // density, whatever machine this runs on.
        DimensionsUtil::replaceInstance(DimensionsUtil(DimensionsUtil::BASELINE_MOBILE_DPI, true));
        loadBrand();
        stateButtons(out);
        plainButtons(out);
        inputFields(out);
        validationIndicator(out);
        smallWidgets(out);
        templates(out);
        dialogs(out);
        splash(out);
        statistics(out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorb-widget-gallery: %s\n", error.what());
        return 1;
    }
    return 0;
}
