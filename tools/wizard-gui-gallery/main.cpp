// Renders the wizard's controls for the four GUI packages into OUTDIR:
// <package>-controls.png (every control in each state, labelled),
// <package>-overlay-pet.png and <package>-overlay-housing.png (the stage
// overlay shown on a stage of that package's size), <package>-alert.png
// and <package>-window.png (the close-wizard question and the report window),
// <package>-family.png and <package>-timelapse.png (the family and the
// timelapse controls in their states, each on a stage of that size).
#include "HeadlessToolApp.h"
#include "WizardToolSupport.h"

#include "platform/Clock.h"
#include "platform/GpuRenderer.h"
#include "platform/Stage.h"
#include "wizard/FontManager.h"
#include "wizard/Scaler.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/WizardText.h"
#include "wizard/gui/AgeSliderExtd.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/CustomToggleSwitchExtd.h"
#include "wizard/gui/GUI.h"
#include "wizard/gui/GUIFactoryExtd.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/gui/PopupWindow.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/resourceManager/ResourceManagerEvent.h"
#include "wizard/sound/SoundPlayer.h"
#include "wizard/stageComponents/FamilyStageGUI.h"
#include "wizard/stageComponents/TimelapseGUI.h"
#include "wizard/stageManager/StageManager.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <cstdio>

namespace {

using namespace wizardtool;

// Fills both the stage and the sheets, so a control's see-through edges meet the same colour in
// either place.
constexpr quint32 SKY = 0xD9EAF6;
// Narrow controls get this much room, so their captions stay readable.
constexpr int MIN_CELL = 110;

// Sends the event straight to the scene and returns once it has been handled, which is why the
// event can live on the stack.
void mouse(Stage& stage, QEvent::Type type, QPointF at)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setButton(Qt::LeftButton);
    // buttons() lists what is still held after the event, so a release reports none.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    event.setButtonDownScenePos(Qt::LeftButton, at);
    QApplication::sendEvent(&stage, &event);
}

// One labelled picture of the sheet.
struct Shot
{
    QString caption;
    QImage image;
};

// Collects rows of captioned pictures and lays them out when drawn. draw() measures first and
// paints second; both passes must use the same cell widths and row heights, or pictures run off
// the sheet.
class Sheet
{
public:
    void row(QList<Shot> shots) { _rows << std::move(shots); }

    QImage draw() const
    {
        const int pad = 16, captionHeight = 18;
        // A row adds its tallest picture, the caption and a pad. One row 50 high gives 16 + 50 +
        // 18 + 16 = 100.
        int width = 0, height = pad;
        for (const auto& shots : _rows) {
            int w = pad, h = 0;
            for (const Shot& s : shots) {
                // A picture 60 wide still takes a cell of 110, and two pictures 200 wide need 16 +
                // 216 + 216 = 448.
                w += std::max(MIN_CELL, s.image.width()) + pad;
                h = std::max(h, s.image.height());
            }
            width = std::max(width, w);
            height += h + captionHeight + pad;
        }
        // Without a row the width is 0 and the image is null, so saving it fails.
        QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels until it is filled.
        sheet.fill(QColor::fromRgb(SKY));
        QPainter p(&sheet);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        p.setFont(font);
        int y = pad;
        for (const auto& shots : _rows) {
            int x = pad, h = 0;
            for (const Shot& s : shots) {
                p.setPen(QColor(0x33, 0x33, 0x33));
                // The rectangle clips the caption, so a long one is cut at its cell and does not
                // run into the next.
                p.drawText(QRect(x, y, std::max(MIN_CELL, s.image.width()), captionHeight), Qt::AlignLeft | Qt::AlignTop, s.caption);
                p.drawImage(x, y + captionHeight, s.image);
                x += std::max(MIN_CELL, s.image.width()) + pad;
                h = std::max(h, s.image.height());
            }
            y += h + captionHeight + pad;
        }
        return sheet;
    }

private:
    QList<QList<Shot>> _rows;
};

// Renders the pictures for one stage size. The resources, clock, scaling and sound are shared by
// the whole process, so run() sets them up and tears them down itself, and two galleries must not
// run at the same time.
class Gallery
{
public:
    Gallery(QSizeF size, QString out) : _size(size), _out(std::move(out)) {}

    bool run()
    {
        setUp();
        // Asked for after setUp(), which passes the stage size to the scaling. The name starts
        // each file name, so two sizes with the same package would overwrite each other's
        // pictures.
        const QString package = WizardResolutionProvider::getInstance().getGUIPackageSizeToUse();
        bool ok = controls().save(_out + "/" + package + "-controls.png");
        // The save stands before && ok, so an earlier failure is remembered but does not skip the
        // remaining pictures.
        ok = overlay("03_pet", false).save(_out + "/" + package + "-overlay-pet.png") && ok;
        ok = overlay("06_housing", true).save(_out + "/" + package + "-overlay-housing.png") && ok;
        ok = alert().save(_out + "/" + package + "-alert.png") && ok;
        ok = window().save(_out + "/" + package + "-window.png") && ok;
        ok = family().save(_out + "/" + package + "-family.png") && ok;
        ok = timelapse().save(_out + "/" + package + "-timelapse.png") && ok;
        // The renderer goes first, while the resources its controls were built with still exist.
        // The next gallery then starts from a fresh state.
        _renderer.reset();
        SoundPlayer::dispose();
        ResourceManager::dispose();
        Clock::instance().reset();
        return ok;
    }

private:
    void setUp()
    {
        Clock::instance().reset();
        WizardResolutionProvider::getInstance().setAssetPackageSizeToUse("hi");
        // Scaling is set before fonts, texts and controls are prepared.
        StageManager::setUpScaling(qint32(_size.width()), qint32(_size.height()));
        FontManager::getInstance().init();
        WizardText::init();
        _renderer = std::make_unique<GpuRenderer>(_size, [this] {
            auto root = std::make_unique<DisplayObject>();
            root->graphics().beginFill(SKY);
            root->graphics().drawRect(0, 0, _size.width(), _size.height());
            root->graphics().endFill();
            return root;
        }, nullptr);
        _renderer->start();
        advance(16);
        auto& resources = ResourceManager::getInstance();
        resources.init(1);
        bool loaded = false;
        // Listening starts before loading, so a load that finishes at once is noticed too.
        resources.addEventListener(ResourceManagerEvent::GUI_ASSETS_LOADED, [&](const Event&) { loaded = true; });
        resources.loadGuiAssets();
        // Time moves only through advance(), so the wait has to drive it. The limit of 200 steps
        // of 16, or 3200 in all, keeps an absent event from hanging the tool.
        for (int i = 0; i < 200 && !loaded; ++i)
            advance(16);
        GUIFactoryExtd::init();
    }

    // Valid only between setUp() and the renderer's reset in run().
    DisplayObject& root() { return *_renderer->root(); }

    // Hands the control over to the stage and returns a plain pointer. Callers hide the control
    // when done with it and do not delete it.
    template <class T> T* showAt(std::unique_ptr<T> control, QPointF at)
    {
        T* c = static_cast<T*>(root().addChild(control.release()));
        // Both pairs name the same point, so the control appears in place without sliding in.
        c->setPositions(int(at.x()), int(at.y()), int(at.x()), int(at.y()));
        c->show();
        return c;
    }

    // Paints the control by itself at its own size, without the stage around it.
    static QImage shot(const DisplayObject& control) { return control.renderToImage(1.0); }

    // Takes the picture while the button is held down. The release lands two stage widths to the
    // right, 1688 on the 844 wide stage, so it falls off the control and does not act as a click
    // on it.
    QImage pressed(DisplayObject& control, QPointF local)
    {
        const QPointF at = control.mapToScene(local);
        mouse(_renderer->stage(), QEvent::GraphicsSceneMousePress, at);
        QImage image = shot(control);
        mouse(_renderer->stage(), QEvent::GraphicsSceneMouseRelease, at + QPointF(_size.width() * 2, 0));
        return image;
    }

    QList<Shot> buttonStates(const QString& name, std::unique_ptr<ButtonExtd> made)
    {
        ButtonExtd* b = showAt(std::move(made), {20, 20});
        // Lets the appearing animation run before the first picture.
        advance(600);
        // A braced list is evaluated from left to right, so the idle picture is taken before the
        // press.
        QList<Shot> shots{{name + " up", shot(*b)}, {name + " pressed", pressed(*b, b->boundingRect().center())}};
        b->setButtonEnabled(false);
        shots << Shot{name + " disabled", shot(*b)};
        // The next control uses the same spot, so this one must be gone at once.
        b->hideImmediately();
        return shots;
    }

    QImage controls()
    {
        Sheet sheet;
        sheet.row(buttonStates("text", GUIFactoryExtd::getButtonExtd(0, "Kleintier?", "icon-check")));
        sheet.row(buttonStates("alternative", GUIFactoryExtd::getButtonExtd(0, "Löschen", "icon-delete", true)));
        // The left operand of << is finished first, so the green button is hidden before the
        // purple one appears. The row holds six pictures.
        sheet.row(buttonStates("green", GUIFactoryExtd::getSimpleButtonExtd(GUIFactoryExtd::COLOR_GREEN(), "icon-right"))
                  << buttonStates("purple", GUIFactoryExtd::getSimpleButtonExtd(GUIFactoryExtd::COLOR_PURPLE(), "icon-edit")));
        QList<Shot> icons;
        for (const char* icon : {"icon-left", "icon-right", "icon-close", "icon-check", "icon-settings", "icon-add",
                                 "icon-edit", "icon-arrow-up"}) {
            ButtonExtd* b = showAt(GUIFactoryExtd::getSimpleButtonExtd(GUIFactoryExtd::COLOR_GREEN(), icon), {20, 20});
            advance(600);
            // Drops the "icon-" prefix: "icon-arrow-up" is captioned "arrow-up".
            icons << Shot{QString::fromLatin1(icon).mid(5), shot(*b)};
            b->hideImmediately();
        }
        sheet.row(icons);
        auto* toggle = showAt(GUIFactoryExtd::getCustomToggleSwitchExtd("Miete", 1, "Eigentum", 2), {20, 40});
        advance(600);
        QList<Shot> toggles{{"toggle off", shot(*toggle)}};
        toggle->setIsSelected(true);
        // Gives the switch time to reach its new side before it is pictured.
        advance(300);
        toggles << Shot{"toggle on", shot(*toggle)};
        toggle->hideImmediately();
        sheet.row(toggles);
        auto* picker = showAt(GUIFactoryExtd::getAgeSliderExtd(), {20, 40});
        advance(600);
        QList<Shot> ages;
        for (int age : {0, 7, 18}) {
            picker->setValue(age);
            ages << Shot{"age " + QString::number(age), shot(*picker)};
        }
        picker->hideImmediately();
        sheet.row(ages);
        return sheet.draw();
    }

    // Pictures the whole stage with the overlay on it, then disposes of and deletes the overlay so
    // it cannot show up in later pictures.
    QImage overlay(const QString& stageId, bool owned)
    {
        auto record = std::make_shared<StageInitDAO>();
        record->stageIdStr = stageId;
        record->sceneNr = 1;
        record->housingDAO->rent_property = owned;
        auto* gui = new GUI(record);
        root().addChild(gui);
        gui->showGuiElements();
        advance(700);
        QImage image = _renderer->snapshot();
        gui->dispose();
        delete gui;
        return image;
    }

    // Shows a popup on the stage, pictures the whole stage and removes the popup again. Unlike
    // showAt(), it deletes what it added.
    template <class P> QImage popup(std::unique_ptr<P> made)
    {
        P* p = static_cast<P*>(root().addChild(made.release()));
        // Starts at the stage's right edge and ends at the scaled x of 500; the height is the same
        // for both, so the popup slides in sideways.
        p->setPositions(Scaler::stageWidth(), Scaler::getAbs_y(300), Scaler::getAbs_x(500), Scaler::getAbs_y(300));
        p->show();
        // Longer than the waits for plain controls, so the slide is over when the picture is
        // taken.
        advance(1100);
        QImage image = _renderer->snapshot();
        p->dispose();
        delete p;
        return image;
    }

    QImage alert()
    {
        // If the texts cannot be had, an empty table stands in and the picture is still made.
        const WizardText::Table texts = WizardText::closeWizardPopup().value_or(WizardText::Table());
        return popup(std::make_unique<PopupAlert>(texts.value("text"), "", texts.value("cancel"), texts.value("ok")));
    }

    QImage window()
    {
        const WizardText::Table texts = WizardText::timelapse().value_or(WizardText::Table());
        auto made = std::make_unique<PopupWindow>(texts.value("popup2PdfTxt1"), texts.value("popup2PdfTxt2"),
                                                  texts.value("popup2PdfTxt3"));
        // Has to happen before popup() takes the window over and shows it.
        made->showButton();
        return popup(std::move(made));
    }

    // A stage picture small enough for a sheet of several.
    QImage stageShot() { return _renderer->snapshot().scaledToWidth(640, Qt::SmoothTransformation); }

    // Walks a single layer through its states, so a picture can depend on the state before it.
    QImage family()
    {
        auto* layer = new FamilyStageGUI();
        root().addChild(layer);
        // Allows adding members, partners and children, so the states below can offer those
        // controls.
        for (const QString& flag : {FamilyStageGUI::FLAG_ADD_MEMBER_ALLOWED, FamilyStageGUI::FLAG_ADD_PARTNER_ALLOWED,
                                    FamilyStageGUI::FLAG_ADD_CHILD_ALLOWED})
            layer->setFlag(flag, true);
        // A sample child passed along with each state; the edit and delete states need someone to
        // act on.
        FamilyMemberDAO child;
        child.gender = QStringLiteral("m");
        child.age = 7;
        Sheet sheet;
        QList<Shot> shots;
        for (const QString& state : {FamilyStageGUI::STATE_INTRO, FamilyStageGUI::STATE_INIT, FamilyStageGUI::STATE_ADD_MEMBER,
                                     FamilyStageGUI::STATE_ADD_PARTNER, FamilyStageGUI::STATE_EDIT_CHILD,
                                     FamilyStageGUI::STATE_SHOW_POPUP_DELETE_CHILD}) {
            layer->setState(state, child);
            // The overlay's wait plus the popup's, since the last state opens a popup.
            advance(700 + 1100);
            shots << Shot{state, stageShot()};
            // Three pictures 640 wide fill a row: 3 * 640 + 4 * 16 = 1984.
            if (shots.size() == 3) {
                sheet.row(shots);
                shots.clear();
            }
        }
        sheet.row(shots);
        layer->dispose();
        delete layer;
        return sheet.draw();
    }

    QImage timelapse()
    {
        auto* layer = new TimelapseGUI();
        root().addChild(layer);
        QList<Shot> shots;
        for (const QString& state : {TimelapseGUI::STATE_AWAIT_USER_OPEN_SETTINGS, TimelapseGUI::STATE_START,
                                     TimelapseGUI::STATE_NEXT}) {
            layer->setState(state);
            advance(700);
            shots << Shot{state, stageShot()};
        }
        // The pictures are finished images of their own, so the layer can go before the sheet is
        // drawn.
        layer->dispose();
        delete layer;
        Sheet sheet;
        sheet.row(shots);
        return sheet.draw();
    }

    QSizeF _size;
    QString _out;
    // Null until setUp() and again after run(); it holds the stage on which the controls are shown
    // and pressed.
    std::unique_ptr<GpuRenderer> _renderer;
};

} // namespace

int main(int argc, char** argv)
{
    // Comes before everything else, because the arguments, fonts and scene need a running
    // application object.
    HeadlessToolApp app(argc, argv, HeadlessToolApp::Storage::Scratch);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: quorb-wizard-gui-gallery OUTDIR [PACKAGE_DIR]\n");
        return 2;
    }
    HeadlessToolApp::loadBrand();
    // The second argument replaces the package folder fixed at build time.
    installPackage(args.size() > 2 ? args[2] : QStringLiteral(QUORB_WIZARD_PACKAGE_DIR));
    // QImage::save() does not create folders, so the output folder must exist before the first
    // picture. An existing one is fine.
    QDir().mkpath(args[1]);
    // One stage per GUI package: a phone in landscape, the tablet, and two
    // larger tablets whose heights pick res_1536 and res_2048.
    bool ok = true;
    // Each size gets a fresh Gallery, finished before the next begins. run() stands before && ok,
    // so one failed size still lets the others render, and the exit code becomes 1.
    for (QSizeF size : {QSizeF(844, 390), QSizeF(1180, 820), QSizeF(2048, 1536), QSizeF(2732, 2048)})
        ok = Gallery(size, args[1]).run() && ok;
    return ok ? 0 : 1;
}
