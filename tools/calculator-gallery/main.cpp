// quorb-calculator-gallery OUTDIR [--window WxH]
//
// Renders the calculator panel as a user meets it, with the packaged demo
// users' records through the real pension service: both income lists in
// both modes, one and three company-pension claims, every expenditure
// category with its priced options, the family with its gender choices and
// editors (and the delete confirmation), a hand-set total, the breadcrumb,
// the total in surplus and gap, every tour page and the info overlay, and
// the my-calculations screen in both states, and the deferred-compensation
// panel in both variants with its help pages, info overlay and a moved
// slider, on a
// phone, a phone turned for the wizard, and a tablet.
#include "CalcPanelStage.h"
#include "ConversionPanelStage.h"
#include "DemoUsers.h"
#include "HeadlessToolApp.h"
#include "ShotFile.h"

#include "calculator/CalcHelp.h"
#include "calculator/LocalPropertiesStore.h"
#include "calculator/conversion/CalcConversionListRenderer.h"
#include "calculator/conversion/ConversionSlider.h"
#include "calculator/pdf/OpenPDFView.h"
#include "calculator/renderer/CalcListBaseItemRenderer.h"
#include "calculator/renderer/CalcListEditChildItemRenderer.h"
#include "calculator/renderer/IconButton.h"
#include "platform/Clock.h"
#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "services/ExpenseIDs.h"
#include "shell/DimensionsUtil.h"
#include "shell/Screenshot.h"

#include <QApplication>
#include <QDir>
#include <cmath>
#include <cstdio>

namespace {

// With --window, every picture shows its stage as a window of that size
// does (turned upright over the wizard, as the window is then).
QSize s_window;

bool savePicture(Stage& stage, const QString& file, bool overWizard)
{
    const QString named = QString(file).insert(file.size() - 4, ShotFile::suffixFor(s_window));
    const bool ok = Screenshot::savePng(Screenshot::ofStage(stage, s_window, overWizard), named);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(named));
    return ok;
}

using C = CalcSideBarEvent;
using E = ExpenseIDs;

struct Device
{
    QString name;
    QSizeF size;
    bool phone;
    bool overWizard; // the turned phone only shows over the wizard
    double dpi;      // as a device of that size has it, so the panel fills a phone's width
};

class Gallery
{
public:
    Gallery(QString dir, Device device) : _dir(std::move(dir)), _device(std::move(device))
    {
        DimensionsUtil::replaceInstance(DimensionsUtil(_device.dpi, _device.phone));
    }

    std::unique_ptr<CalcPanelStage> start(const QString& login)
    {
        auto panel = std::make_unique<CalcPanelStage>(_device.size, _device.phone);
        panel->login(DemoUsers::record(login));
        if (_device.overWizard)
            panel->openOverWizard();
        else
            panel->open();
        Clock::instance().advance(2000);
        return panel;
    }
    void shot(CalcPanelStage& p, const QString& name)
    {
        Clock::instance().advance(1200); // slides and fades end
        _ok &= savePicture(p.stage(), _dir + "/calculator-" + _device.name + "-" + name + ".png", _device.overWizard);
    }
    bool ok() const { return _ok; }

    // The my-calculations screen with and without a saved report.
    void myCalculations()
    {
        for (const bool existing : {false, true}) {
            Stage stage;
            stage.setStageSize(_device.size);
            auto* root = new DisplayObject; // owned by the stage
            stage.setRoot(root);
            auto* screen = root->addChild(std::make_unique<OpenPDFView>(_device.phone));
            screen->showVisual(existing);
            Clock::instance().advance(100);
            const QString file = _dir + "/calculator-" + _device.name + "-my-calculations-"
                                 + (existing ? "existing" : "none") + ".png";
            _ok &= savePicture(stage, file, false);
        }
    }

    void incomeLists()
    {
        for (const QString& login : {QStringLiteral("nwdemo"), QStringLiteral("nwdemo2")}) {
            auto p = start(login);
            const QString variant = p->service().isKapitalWandler() ? "capital" : "standard";
            shot(*p, "income-present-" + variant);
            p->send(C::ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK);
            shot(*p, "income-future-" + variant);
        }
    }
    void claims()
    {
        for (const auto& [login, name] : {std::pair{"nwdemo", "claims-one"}, std::pair{"testcase22", "claims-three"}}) {
            auto p = start(login);
            p->send(C::ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK);
            p->tap(p->model().listIncome()->at(3));
            shot(*p, name);
        }
    }
    void categories()
    {
        auto p = start("nwdemo");
        p->panel().setSelectedTabBarBtn(1);
        shot(*p, "expenditure-present");
        const std::pair<int, const char*> list[] = {{E::ID_PET, "pets"},
                                                    {E::ID_TRANSPORT, "vehicles"},
                                                    {E::ID_HOUSING, "housing"},
                                                    {E::ID_VACATION, "vacation"}};
        for (const auto& [id, name] : list) {
            p->tap(p->category(id));
            p->tap(p->mediator().lastDataList()->at(2));
            Clock::instance().advance(5);
            shot(*p, QString("category-") + name);
            p->send(C::ON_GO_BACK_BUTTON_CLICK);
        }
        // A hand-set pet total: the options lose their mark.
        p->tap(p->category(E::ID_PET));
        const CalcListNode total = p->mediator().lastDataList()->front();
        for (int i = 0; i < 5; ++i)
            p->fromRow(C::ON_SUB_TOTAL_PLUS_BUTTON_CLICK, total);
        shot(*p, "category-pets-by-hand");
        p->send(C::ON_GO_BACK_BUTTON_CLICK);
        p->send(C::ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK);
        shot(*p, "expenditure-future");
    }
    void family()
    {
        auto p = start("nwdemo");
        p->panel().setSelectedTabBarBtn(1);
        p->tap(p->category(E::ID_FAMILY));
        shot(*p, "family");
        const CalcListPtr family = p->mediator().lastDataList();
        p->tap(family->back()); // the add-new row
        shot(*p, "family-gender-choices");
        p->tap(p->mediator().lastDataList()->at(0)); // a girl
        p->fromRow(C::ON_ITEM_RENDERER_AGE_STEPPER_PLUS, p->mediator().lastDataList()->front());
        shot(*p, "family-editor-child");
        p->send(C::ON_GO_BACK_BUTTON_CLICK);
        shot(*p, "family-after-adding");
        // The partner's editor, then its delete confirmation.
        for (const CalcListNode& n : *p->mediator().lastDataList())
            if (n->hasChildren() && n->children->front()->gender >= CalcListDataVO::GENDER_ADULT_MALE) {
                p->tap(n);
                break;
            }
        shot(*p, "family-editor-partner");
        auto* row = dynamic_cast<CalcListEditChildItemRenderer*>(p->panel().currentListItems().front());
        if (row)
            row->deleteButton()->dispatchEvent(PointerEvent(PointerEvent::CLICK, {}, {}));
        shot(*p, "family-delete-confirmation");

        auto full = start("ferdinand_ostwald");
        full->panel().setSelectedTabBarBtn(1);
        full->tap(full->category(E::ID_FAMILY));
        shot(*full, "family-full");
    }
    void tours()
    {
        {
            auto p = start("nwdemo");
            p->send(C::ON_HELP_BTN_CLICK);
            for (int page = 0; page < p->mediator().helpPageCount(); ++page) {
                shot(*p, QString("tour-present-%1").arg(page));
                p->send(C::ON_HELP_OVERLAY_CLICK);
            }
            p->send(C::ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK);
            p->send(C::ON_HELP_BTN_CLICK);
            for (int page = 0; page < 3; ++page) {
                shot(*p, QString("tour-future-%1").arg(page));
                p->send(C::ON_HELP_OVERLAY_CLICK);
            }
            // A tap on the info badge of the statutory pension's row.
            const CalcListNode pension = p->model().listIncome()->at(2);
            for (CalcListRenderer* r : p->panel().currentListItems())
                if (r->data() == pension)
                    if (auto* row = dynamic_cast<CalcListBaseItemRenderer*>(r))
                        row->iconContainer()->dispatchEvent(PointerEvent(PointerEvent::CLICK, {}, {}));
            shot(*p, "info-overlay");
        }
        // Over the wizard before its timelapse: four pages, the last with the future button.
        auto p = std::make_unique<CalcPanelStage>(_device.size, _device.phone);
        p->login(DemoUsers::record("nwdemo"));
        p->openOverWizard();
        p->send(C::ON_HELP_BTN_CLICK);
        for (int page = 0; page < p->mediator().helpPageCount(); ++page) {
            shot(*p, QString("tour-over-wizard-%1").arg(page));
            p->send(C::ON_HELP_OVERLAY_CLICK);
        }
        shot(*p, "over-wizard");
    }

    // The deferred-compensation panel: the normal and the capital variant,
    // the slider moved to the recommended amount, the help pages and the info.
    void conversion()
    {
        using CE = ConversionSideBarEvent;
        for (const QString& login : {QStringLiteral("testcase14"), QStringLiteral("claudia_rossbach")}) {
            ConversionPanelStage p(_device.size, _device.phone);
            p.login(DemoUsers::record(login));
            p.open();
            Clock::instance().advance(2000);
            const QString variant = p.service().isKapitalWandler() ? "capital" : "standard";
            conversionShot(p, variant);
            const double recommended = p.service().getSupplyTargetClosingValue();
            if (!std::isnan(recommended)) {
                p.panel().setSliderValue(int(recommended));
                p.send(CE::ON_SLIDER_CHANGE);
                conversionShot(p, variant + "-recommended");
            }
            if (variant != "standard")
                continue;
            p.send(CE::ON_HELP_BTN_CLICK);
            for (int page = 0; page < OffCanvasConversionLayerMediator::HELP_PAGES; ++page) {
                conversionShot(p, QString("help-%1").arg(page));
                p.send(CE::ON_HELP_OVERLAY_CLICK);
            }
            const auto& row = p.panel().rows().front()->data();
            p.send(CE::ON_INFO_ICON_CLICK, {{"id", row->id()}, {"infoText", *row->infoText()}});
            conversionShot(p, "info");
        }
    }
    void conversionShot(ConversionPanelStage& p, const QString& name)
    {
        Clock::instance().advance(1200);
        _ok &= savePicture(p.stage(), _dir + "/conversion-" + _device.name + "-" + name + ".png", false);
    }

private:
    QString _dir;
    Device _device;
    bool _ok = true;
};

} // namespace

int main(int argc, char** argv)
{
    // The device store of the first-time tours goes to a scratch folder.
    HeadlessToolApp app(argc, argv, HeadlessToolApp::Storage::Scratch);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [--window WxH]\n", argv[0]);
        return 2;
    }
    s_window = ShotFile::windowOption(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    HeadlessToolApp::loadBrand();
    Clock::instance().reset();
    // The tours show where the gallery asks for them, not by themselves.
    LocalPropertiesStore store;
    store.setFlag(OffCanvasLayerViewMediator::HELP_KEY, true);
    store.setFlag(OffCanvasLayerViewMediator::FUTURE_HELP_KEY, true);
    store.setFlag(OffCanvasConversionLayerMediator::HELP_KEY, true);

    bool ok = true;
    for (const Device& device : {Device{"phone", QSizeF(390, 844), true, false, 165},
                                 Device{"tablet", QSizeF(1180, 820), false, false, 160}}) {
        Gallery gallery(dir, device);
        gallery.incomeLists();
        gallery.claims();
        gallery.categories();
        gallery.family();
        gallery.tours();
        gallery.myCalculations();
        gallery.conversion();
        ok &= gallery.ok();
    }
    Gallery turned(dir, Device{"phone-landscape", QSizeF(844, 390), true, true, 165});
    turned.family();
    turned.tours();
    ok &= turned.ok();
    return ok ? 0 : 1;
}
