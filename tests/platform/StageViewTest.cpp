#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "support/WindowInput.h"
#include "support/WindowPointer.h"

#include <QApplication>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr QSize PHONE(390, 844);

// A filled rectangle that notes what reaches it: pointer notices, the
// wheel and keys.
class Probe : public DisplayObject
{
public:
    Probe(QRectF area, bool focusable = false)
    {
        graphics().beginFill(0x3366CC);
        graphics().drawRect(area.x(), area.y(), area.width(), area.height());
        graphics().endFill();
        for (const QString& type : {PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_MOVE, PointerEvent::MOUSE_UP,
                                    PointerEvent::CLICK})
            addEventListener(type, [this](const Event& e) {
                heard << e.type();
                at = e.as<PointerEvent>()->stagePos();
            });
        setFlag(QGraphicsItem::ItemIsFocusable, focusable);
    }
    QStringList heard;
    QPointF at;
    int wheels = 0;
    QString keys;

protected:
    void wheelEvent(QGraphicsSceneWheelEvent* event) override
    {
        ++wheels;
        event->accept();
    }
    void keyPressEvent(QKeyEvent* event) override { keys += event->text(); }
};

// A stage in a shown window, with a second stage in a view beneath it.
class StageWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::instance().reset();
        for (Stage* stage : {&stage, &beneath}) {
            stage->setStageSize(PHONE);
            stage->setRoot(new DisplayObject); // owned by the stage
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(stage, &activate);
        }
    }
    void show(QSize size)
    {
        window.resize(size);
        window.show();
        settle();
    }
    // Delivers a resize the platform left pending.
    void settle()
    {
        QCoreApplication::processEvents();
        if (window.viewport()->size() != window.size()) {
            QResizeEvent notice(window.size(), window.viewport()->size());
            QApplication::sendEvent(&window, &notice);
        }
    }
    void withUnderlay()
    {
        lower = std::make_unique<QGraphicsView>(&beneath);
        window.setUnderlay(lower.get());
        lower->show();
    }
    template <class T> T* put(Stage& on, std::unique_ptr<T> object) { return on.root()->addChild(std::move(object)); }
    QPoint inWindow(QPointF stagePoint) const { return *pointer.windowPoint(stage, stagePoint); }

    Stage stage;
    Stage beneath;
    StageView window{&stage};
    std::unique_ptr<QGraphicsView> lower;
    WindowPointer pointer{window};
};

// The stage keeps its size, scaled evenly to fit and centred between black
// bars, and a press lands where the window shows the stage point.
TEST_F(StageWindow, ShowsTheWholeStageScaledEvenlyAndCentredInAnyWindow)
{
    Probe* corner = put(stage, std::make_unique<Probe>(QRectF(340, 794, 50, 50)));
    for (const QSize size : {PHONE, QSize(700, 1000), QSize(1200, 700), QSize(390, 1200), QSize(300, 400)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        show(size);
        const qreal scale = std::min(size.width() / 390.0, size.height() / 844.0);
        EXPECT_NEAR(window.stageScale(), scale, 1e-9);
        EXPECT_EQ(stage.stageSize(), QSizeF(PHONE));
        const QRectF expected((size.width() - 390 * scale) / 2, (size.height() - 844 * scale) / 2, 390 * scale,
                              844 * scale);
        const QRect shown = window.mapFromScene(QRectF(QPointF(), QSizeF(PHONE))).boundingRect();
        EXPECT_NEAR(shown.left(), expected.left(), 1);
        EXPECT_NEAR(shown.top(), expected.top(), 1);
        EXPECT_NEAR(shown.right(), expected.right(), 1.5);
        EXPECT_NEAR(shown.bottom(), expected.bottom(), 1.5);

        corner->heard.clear();
        ASSERT_TRUE(pointer.tap(*corner));
        EXPECT_EQ(corner->heard, QStringList({PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_UP, PointerEvent::CLICK}));
        EXPECT_NEAR(corner->at.x(), 365, 3 / scale);
        EXPECT_NEAR(corner->at.y(), 819, 3 / scale);

        const QImage picture = window.grab().toImage();
        const QPoint middle = expected.center().toPoint();
        EXPECT_EQ(picture.pixel(middle), qRgb(255, 255, 255));
        EXPECT_EQ(picture.pixel(*pointer.visiblePoint(*corner)), qRgb(0x33, 0x66, 0xCC));
        if (expected.left() >= 2) {
            EXPECT_EQ(picture.pixel(0, middle.y()), qRgb(0, 0, 0)) << "a bar on the left";
        }
        if (expected.top() >= 2) {
            EXPECT_EQ(picture.pixel(middle.x(), 0), qRgb(0, 0, 0)) << "a bar at the top";
        }
    }
}

// What the stage takes stays on the stage; where nothing on it takes the
// pointer, presses (with their moves and release, wherever they go), the
// wheel and keys reach the stage beneath, placed exactly as the stage.
TEST_F(StageWindow, InputNothingOnTheStageTakesReachesTheViewBeneath)
{
    show(QSize(700, 1000));
    withUnderlay();
    Probe* panel = put(stage, std::make_unique<Probe>(QRectF(0, 0, 195, 844)));
    Probe* scene = put(beneath, std::make_unique<Probe>(QRectF(0, 0, 390, 844), true));

    ASSERT_TRUE(pointer.tap(*panel));
    EXPECT_EQ(panel->heard.size(), 3);
    EXPECT_TRUE(scene->heard.isEmpty());

    // From the scene across the panel and back out.
    pointer.drag(inWindow({300, 400}), inWindow({50, 420}), 4);
    EXPECT_EQ(scene->heard.first(), PointerEvent::MOUSE_DOWN);
    EXPECT_EQ(scene->heard.count(PointerEvent::MOUSE_MOVE), 4);
    EXPECT_EQ(scene->heard.last(), PointerEvent::CLICK);
    EXPECT_NEAR(scene->at.x(), 50, 2);
    EXPECT_NEAR(scene->at.y(), 420, 2);
    EXPECT_EQ(panel->heard.size(), 3) << "the drag stayed with the scene";
    EXPECT_EQ(pointer.topmostAt(inWindow({300, 400})), scene);

    pointer.wheel(inWindow({300, 400}), 1);
    pointer.wheel(inWindow({100, 400}), 1);
    EXPECT_EQ(scene->wheels, 1);

    scene->setFocus();
    windowinput::stroke(*window.windowHandle(), Qt::Key_A, "a");
    EXPECT_EQ(scene->keys, "a");

    // Hidden, the view beneath takes nothing.
    lower->hide();
    scene->heard.clear();
    pointer.tapAt(stage, {300, 400});
    EXPECT_TRUE(scene->heard.isEmpty());
    EXPECT_EQ(window.grab().toImage().pixel(inWindow({300, 400})), qRgb(255, 255, 255));
}

// The window turns as a device held in the hand: with the stage between
// portrait and landscape, and when the stage is shown a quarter turned,
// where the window stood as the device did; it turns back on the return.
// A window the user shaped otherwise keeps its shape.
TEST_F(StageWindow, TheWindowTurnsWithTheStageAndBackUnlessTheUserShapedItOtherwise)
{
    const QSize landscape = PHONE.transposed();
    const struct
    {
        QSize given;
        QSize turnedLandscape; // the stage turned landscape
        QSize overTheLandscape; // then shown turned
    } cases[] = {{PHONE, landscape, PHONE}, {QSize(700, 1000), QSize(1000, 700), QSize(700, 1000)},
                 {QSize(1200, 700), QSize(1200, 700), QSize(1200, 700)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.given.width() << "x" << c.given.height());
        stage.setStageSize(PHONE);
        auto view = std::make_unique<StageView>(&stage);
        view->resize(c.given);
        view->show();
        stage.setStageSize(landscape);
        EXPECT_EQ(view->size(), c.turnedLandscape);
        view->setQuarterTurned(true);
        EXPECT_EQ(view->size(), c.overTheLandscape);
        view->setQuarterTurned(false);
        EXPECT_EQ(view->size(), c.turnedLandscape);
        stage.setStageSize(PHONE);
        EXPECT_EQ(view->size(), c.given);
    }
}

// Shown a quarter turn clockwise, what stands turned a quarter back on the
// stage stands upright in the window, and presses land on it.
TEST_F(StageWindow, AStageShownTurnedShowsAPanelTurnedAgainstItUpright)
{
    stage.setStageSize(PHONE.transposed());
    show(PHONE);
    Probe* panel = put(stage, std::make_unique<Probe>(QRectF(0, 0, 390, 844)));
    Probe* header = panel->addChild(std::make_unique<Probe>(QRectF(0, 0, 390, 60)));
    panel->setRotation(-90);
    panel->setPos(0, 390);
    window.setQuarterTurned(true);
    settle();
    EXPECT_EQ(window.size(), PHONE);
    EXPECT_NEAR(window.stageScale(), 1, 1e-9);
    const QRect shownPanel = pointer.windowRect(*panel);
    EXPECT_LE(std::abs(shownPanel.width() - 390), 1);
    EXPECT_LE(std::abs(shownPanel.height() - 844), 1);
    const QRect shownHeader = pointer.windowRect(*header);
    EXPECT_LE(shownHeader.top(), 1) << "the panel's header stands at the top";
    EXPECT_GE(shownHeader.width(), 389);
    EXPECT_LE(std::abs(shownHeader.height() - 60), 1);
    ASSERT_TRUE(pointer.tap(*header));
    EXPECT_EQ(header->heard.size(), 3);
}

} // namespace
