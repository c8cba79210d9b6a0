// A demo user's whole way through the future planner in the app's own
// window: login on the demo backend, the wizard's package downloaded by the
// content sync from the local content server, the dashboard's wizard tile,
// and all seven stages to the dashboard, driven by taps, swipes and toggles
// given to the window where it shows the wizard's stage and the calculator
// panel over it (upright, the window turned as the phone would be). Right after
// each stage has left, the pension service holds what the stage wrote; at
// the end the report is saved and quorb-calc, run on the same record with
// the progress the run left, prints the figures the timelapse showed.
//
// QUORB_WIZARD_RUN_SHOTS=DIR saves a picture of the wizard's stage at each
// step into DIR (see tools/wizard-run/wizard-run).
#include "support/AppWindowFixture.h"
#include "support/QuorbCalcRun.h"
#include "wizard/WizardTestSupport.h"

#include "calculator/CalcHeader.h"
#include "calculator/CalcHelp.h"
#include "calculator/CalcListDataVO.h"
#include "calculator/CalcTabBar.h"
#include "calculator/CalcTabBarButton.h"
#include "calculator/CalcTotal.h"
#include "calculator/OffCanvasLayerView.h"
#include "calculator/pdf/PDFReportFile.h"
#include "calculator/renderer/CalcListBaseItemRenderer.h"
#include "calculator/renderer/CalcNumericStepperForBaseItemRenderer.h"
#include "calculator/renderer/IconButton.h"
#include "content/ContentServerProcess.h"
#include "content/AssetsResourcesDataModel.h"
#include "platform/GpuRenderer.h"
#include "views/components/ScrollableList.h"
#include "services/ExpenseIDs.h"
#include "services/QuorbService.h"
#include "shell/ApplicationModel.h"
#include "shell/LoadLocalPropertiesCommand.h"
#include "shell/ConfirmWindow.h"
#include "shell/CredentialsModel.h"
#include "shell/DevicesDataModel.h"
#include "shell/DeviceUtil.h"
#include "shell/NetworkManager.h"
#include "views/DashboardView.h"
#include "views/components/dashboard/DashboardItem.h"
#include "wizard/PolaroidManager.h"
#include "wizard/WizardDAO.h"
#include "wizard/WizardDataProvider.h"
#include "wizard/Scaler.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/CustomToggleSwitchExtd.h"
#include "wizard/gui/GUI.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/gui/kit/KitButton.h"
#include "wizard/stageComponents/Digiclock.h"
#include "wizard/stageComponents/Human.h"
#include "wizard/stageComponents/NumberTable.h"
#include "wizard/stageManager/Stage.h"
#include "wizard/stageManager/StageAI.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageViews/StageView_01_PreIntro.h"
#include "wizard/stageViews/StageView_Base.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QJsonObject>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace {

using N = NavigationEvent;

const QString PASSWORD = QStringLiteral("Sonnenblume#2024");
// Single, with a son who has grown up by her pension start: a partner and a
// child can be added, and the future family leaves her son out.
const QString LOGIN = QStringLiteral("claudia_rossbach");

// The package the build downloads: "lo" on phones, "hi" on tablets.
QString buildPackage()
{
    return DeviceUtil::isSmartphone() ? QStringLiteral("lo") : QStringLiteral("hi");
}

// The generated package laid out as the content server serves it: the
// build's remote list and the tree it names.
class ServedPackage
{
public:
    ServedPackage()
    {
        const QString from = QStringLiteral(QUORB_WIZARD_PACKAGE_DIR);
        QDirIterator it(from + "/assets", QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString to = dir.filePath(QDir(from + "/assets").relativeFilePath(file));
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(file, to);
        }
        QFile::copy(from + "/lists/linux/" + buildPackage() + ".json", dir.filePath("remote.list"));
    }
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

// What a stage left in the pension service, and its photo's badge.
struct Pick
{
    int expenseId;
    int option;
};

// What the timelapse's number table and year clock show.
struct Shown
{
    QString income, expenses, balance;
    int year;
};

Shown shownBy(const NumberTable& table)
{
    return {table.label(3).text(), table.label(4).text(), table.label(5).text(), table.digiclock().currentYear()};
}

class WizardJourney : public AppWindowFixture
{
protected:
    void SetUp() override {}
    // The app started against the content server: its file lists come from
    // there from the boot on.
    void startAgainst(const ContentServerProcess& server)
    {
        qputenv(LoadLocalPropertiesCommand::FILE_BACKEND_ENVIRONMENT, server.baseUrl().toUtf8());
        startApp();
        NetworkManager::getInstance().overrideReading(NetworkManager::Reading{true, false});
        shots = qEnvironmentVariable("QUORB_WIZARD_RUN_SHOTS");
        if (!shots.isEmpty())
            QDir().mkpath(shots);
    }
    void TearDown() override
    {
        NetworkManager::getInstance().overrideReading(std::nullopt);
        qunsetenv(LoadLocalPropertiesCommand::FILE_BACKEND_ENVIRONMENT);
        if (app)
            AppWindowFixture::TearDown();
    }

    DashboardView& dashboard() const { return screen<DashboardView>(N::TARGET_DASHBOARD); }
    OffCanvasLayerView& panel() const { return screen<OffCanvasLayerView>(N::TARGET_CALCULATOR_OVERLAY); }
    QuorbService& service() const { return app->context().injector().get<QuorbService>(); }
    static StageManager* manager() { return StageManager::exists() ? &StageManager::getInstance() : nullptr; }
    static IStageView* scene()
    {
        StageManager* m = manager();
        return m && m->currentStage() ? m->currentStage()->stageView() : nullptr;
    }
    static QString stageId()
    {
        IStageView* s = scene();
        return s ? s->stageInitDAO()->stageIdStr : QString();
    }
    static Stage& gpuStage() { return GpuRenderer::current()->stage(); }
    // A tap on the window where it shows the point of the wizard's stage.
    void tapWizard(QPointF point) { pointer->tapAt(gpuStage(), point); }
    void tapWizard(const DisplayObject& object) { pointer->tap(object); }
    // A finger drawn across the upper half of the stage, away from the controls.
    void swipeWizard(bool towardsLeft)
    {
        const qreal y = Scaler::stageHeight() * 0.3;
        const qreal from = Scaler::centerX() + (towardsLeft ? 1 : -1) * Scaler::getScaledValue(200);
        const qreal to = Scaler::centerX() - (towardsLeft ? 1 : -1) * Scaler::getScaledValue(200);
        pointer->drag(*pointer->windowPoint(gpuStage(), {from, y}), *pointer->windowPoint(gpuStage(), {to, y}), 4);
    }
    QString shotFile(const QString& name) const { return QDir(shots).filePath(buildPackage() + "-" + name + ".png"); }
    // The wizard's stage as drawn now.
    void shot(const QString& name)
    {
        if (!shots.isEmpty() && GpuRenderer::current())
            GpuRenderer::current()->snapshot().save(shotFile(name));
    }
    // The app's window, for the calculator panel over the wizard's stage.
    void windowShot(const QString& name)
    {
        if (!shots.isEmpty())
            window->grab().toImage().save(shotFile(name));
    }
    // Frames of the clock with the event loop running, until `done` holds or
    // `ms` of the clock have passed.
    bool runWithin(const std::function<bool()>& done, qint64 ms)
    {
        for (qint64 t = 0; t < ms; t += 16) {
            if (done())
                return true;
            QCoreApplication::processEvents();
            Clock::instance().advance(16);
        }
        return done();
    }

    // Runs until the selection stage takes input with its controls shown.
    bool selectionReady(const QString& id)
    {
        const bool ready = runUntil([&] {
            auto* view = dynamic_cast<StageView_Base*>(scene());
            GUI* gui = StageAI::exists() ? StageAI::getInstance().gui() : nullptr;
            return stageId() == id && view && view->stageIsInInteractionMode() && gui && gui->selectButton()->isVisible()
                   && StageAI::getInstance().human()->upperBodyAnimState() == QLatin1String("idle")
                   && view->gui_lastScrollState().isEmpty();
        });
        runFor(800); // the controls have slid in
        return ready;
    }
    // Runs until the stage's scene has gone; keeps the badge the photo showed.
    bool leftStage(const QString& id, QString* badge = nullptr)
    {
        return runUntil([&] {
            if (badge) {
                const QString text = wizardtest::photoBadgeText();
                if (!text.isEmpty())
                    *badge = text;
            }
            return stageId() != id;
        });
    }
    static QString priceText(double expense) { return QString::number(std::lround(expense)) + ",-"; }
    // The service's present expense of a picked category.
    double expenseOf(int expenseId) const
    {
        switch (expenseId) {
        case ExpenseIDs::ID_PET: return service().getPetExpense(false);
        case ExpenseIDs::ID_TRANSPORT: return service().getTransportExpense(false);
        case ExpenseIDs::ID_HOUSING: return service().getHousingExpense(false);
        case ExpenseIDs::ID_VACATION: return service().getVacationExpense(false);
        default: ADD_FAILURE() << "no pick has the expense id " << expenseId; return 0;
        }
    }

    // Picks the centre scene after the given swipes; checks what the service
    // holds once the stage has left.
    void pickOn(const QString& id, int swipesLeft, Pick expected, bool toggleOwned = false)
    {
        SCOPED_TRACE(id.toStdString());
        ASSERT_TRUE(selectionReady(id));
        GUI& gui = *StageAI::getInstance().gui();
        if (toggleOwned) {
            tapWizard(*gui.toggle());
            runFor(400);
        }
        for (int i = 0; i < swipesLeft; ++i) {
            swipeWizard(true);
            ASSERT_TRUE(selectionReady(id));
        }
        shot(id);
        tapWizard(*gui.selectButton());
        QString badge;
        ASSERT_TRUE(leftStage(id, &badge));
        EXPECT_EQ(service().getSelectionForId(expected.expenseId, false), expected.option);
        EXPECT_EQ(badge, priceText(service().calcExpensesById(expected.expenseId, false, quint32(expected.option))));
        EXPECT_EQ(badge, priceText(expenseOf(expected.expenseId)));
        picks[expected.expenseId] = expected.option;
    }

    void loginAndDownload(ContentServerProcess& server)
    {
        startAgainst(server);
        registerDemoUser(PASSWORD, LOGIN);
        ASSERT_TRUE(waitForTheNextSecond());
        login(PASSWORD, LOGIN);
        ASSERT_TRUE(waitForScreen(N::TARGET_DASHBOARD));
        runFor(2500);
        ASSERT_TRUE(dashboard().wizardLocked());
        tap(*dashboard().tile(DashboardView::Wizard));
        runFor(400);
        // The download question opens in a window of its own: a tap there.
        for (int i = 0; i < 3 && !openDialogs<ConfirmWindow>().isEmpty(); ++i) {
            ConfirmWindow& question = *openDialogs<ConfirmWindow>().front();
            ASSERT_NE(question.window(), nullptr);
            ASSERT_TRUE(WindowPointer(*question.window()).tap(*question.okButton()));
            runFor(300);
        }
        auto& assets = app->context().injector().get<AssetsResourcesDataModel>();
        ASSERT_TRUE(runUntil([&] { return assets.assetsComplete() && !assets.isActive(); }))
            << "active " << assets.isActive() << ", files asked for " << server.requestedIds().size() << ", alerts "
            << alerts().join(" | ").toStdString() << ", questions " << openDialogs<ConfirmWindow>().size();
        closeAllDialogs();
        runFor(500);
        ASSERT_FALSE(dashboard().wizardLocked());
    }

    // The pre-intro: the warning is confirmed, then a tap anywhere moves on.
    void passPreIntro()
    {
        ASSERT_TRUE(runUntil([] {
            auto* preIntro = dynamic_cast<StageView_01_PreIntro*>(scene());
            return preIntro && wizardtest::standsStill(preIntro->dataOverrideWarningPopup());
        })) << "stage " << stageId().toStdString() << "; " << alerts().join(" | ").toStdString()
            << errors.join(" | ").toStdString();
        shot("01_preIntro-warning");
        tapWizard(*dynamic_cast<StageView_01_PreIntro*>(scene())->dataOverrideWarningPopup()->okButton());
        ASSERT_TRUE(runUntil([] { return dynamic_cast<StageView_01_PreIntro*>(scene())->waitsForUserInteraction(); }));
        shot("01_preIntro");
        tapWizard(QPointF(Scaler::centerX(), Scaler::centerY()));
        ASSERT_TRUE(leftStage("01_preIntro"));
    }

    // The family stage: a partner and a child of one added with the
    // controls. Once the stage has left, the service's present family is the
    // one the user saw plus the two, and the future one is drawn from it.
    void addPartnerAndChild()
    {
        using wizardtest::FamilyControls;
        using wizardtest::WholeYearMember;
        ASSERT_TRUE(runUntil([] { return FamilyControls::scene() && FamilyControls::scene()->familyStageGUI(); }));
        std::vector<WholeYearMember> present = wizardtest::wholeYearMembers(service().getFamily(false));
        FamilyControls user([this](const std::function<bool()>& done, qint64 ms) { return runWithin(done, ms); },
                            [this](QPointF at) { tapWizard(at); });
        FamilyStageGUI& gui = FamilyControls::gui();
        user.startEditor();
        user.tap(gui.addMemberButton());
        user.tap(gui.addPartnerButton());
        ASSERT_TRUE(user.waitFor([&] { return gui.addButton()->isVisible(); }));
        const QString partnerGender = gui.getPartnerGender();
        user.confirm();
        user.tap(gui.addMemberButton()); // with a partner there, the child controls open at once
        user.pickAge(1);
        user.tap(gui.childGenderToggle());
        ASSERT_TRUE(user.waitFor([&] { return gui.getChildGender() == "m"; }, 2000));
        user.confirm();
        shot("01_intro");
        user.tap(gui.nextStageButton());
        QString badge;
        ASSERT_TRUE(leftStage("01_intro", &badge));

        present.push_back({1, "m", false});
        present.push_back({50, partnerGender, true});
        EXPECT_EQ(wizardtest::wholeYearMembers(service().getFamily(false)), wizardtest::youngestFirst(present));
        // Aged to the pension start, by the years the partner, who always
        // stays, has aged; partners and members under 18 stay.
        const auto partnerAge = [](const FamilyDAO& family) {
            for (const FamilyMemberDAO& m : family.vecFamilyMembers)
                if (m.isPartner)
                    return m.age;
            return 0.0;
        };
        const double years = partnerAge(service().getFamily(true)) - partnerAge(service().getFamily(false));
        EXPECT_GT(years, 0);
        std::vector<WholeYearMember> atPensionStart;
        for (const FamilyMemberDAO& m : service().getFamily(false).vecFamilyMembers)
            if (m.isPartner || m.age + years < 18)
                atPensionStart.push_back({int(std::floor(m.age + years)), m.gender, m.isPartner});
        EXPECT_EQ(wizardtest::wholeYearMembers(service().getFamily(true)), wizardtest::youngestFirst(atPensionStart));
        EXPECT_LT(service().getFamily(true).vecFamilyMembers.size(), present.size()) << "her son has grown up by then";
        EXPECT_EQ(badge, priceText(service().calcExpensesById(ExpenseIDs::ID_FAMILY, false)));
        EXPECT_EQ(badge, priceText(service().getFamilyExpense(false)));
    }

    // The calculator panel over the wizard, as the timelapse's settings
    // control opens it: the first-time tour tapped through, then the holiday
    // category's own total raised by hand with its stepper, then the panel
    // closed with its own control. Returns the amount set.
    int setHolidayByHand(StageView_08_Timelapse& timelapse)
    {
        const ButtonExtd* settings = timelapse.timelapseGUI()->openOverlayButton();
        EXPECT_TRUE(runUntil([&] { return wizardtest::standsStill(settings); }));
        shot("08_timelapse");
        tapWizard(*settings);
        EXPECT_TRUE(runUntil([&] { return panel().isVisible() && !GpuRenderer::current()->isRunning(); }));
        runFor(800); // the panel's slide in
        expectUprightPanel();
        for (int i = 0; i < 5 && panel().help(); ++i)
            tap(*panel().help());
        EXPECT_EQ(panel().help(), nullptr);
        runFor(1200); // the tour's blurred picture of the panel fades out
        tap(*panel().tabBar()->tab(1));
        CalcListBaseItemRenderer* category = row(ExpenseIDs::ID_VACATION);
        EXPECT_NE(category, nullptr);
        if (!category)
            return 0;
        scrollTo(*category);
        windowShot("08_timelapse-calculator-expenses");
        tap(*category);
        CalcListBaseItemRenderer* total = row(ExpenseIDs::ID_VACATION, CalcListDataVO::CUSTOM_RENDERER_TYPE_TOTAL_EDITABLE);
        if (total)
            scrollTo(*total);
        EXPECT_TRUE(total && total->numStepper());
        if (!total || !total->numStepper())
            return 0;
        const double shown = total->data()->value();
        for (int i = 0; i < 3; ++i)
            tap(*total->numStepper()->plusButton());
        const int byHand = int(shown + 3 * 10); // euro steps of 10
        EXPECT_EQ(service().getManualValueForId(ExpenseIDs::ID_VACATION, false), byHand);
        windowShot("08_timelapse-calculator");
        DisplayObject* close = DeviceUtil::hasSmartphoneDisplay() ? panel().header()->closeButtonHitArea()
                                                                  : panel().closeButtonHitArea();
        EXPECT_NE(close, nullptr);
        if (close)
            tap(*close);
        runFor(100);
        EXPECT_GT(window->width(), window->height()) << "the window turned back with the wizard";
        return byHand;
    }
    // The calculator over the wizard stands upright in the window, whole:
    // its header above its tabs above its total, each wider than high, in
    // a window that stands portrait on a phone (turned with it).
    void expectUprightPanel()
    {
        const QRect header = pointer->windowRect(*panel().header());
        const QRect tabs = pointer->windowRect(*panel().tabBar());
        const QRect total = pointer->windowRect(*panel().totalSum());
        EXPECT_LT(header.top(), tabs.top());
        EXPECT_LT(tabs.top(), total.top());
        EXPECT_GT(tabs.width(), tabs.height());
        EXPECT_GT(total.width(), total.height());
        const QRect shown = pointer->viewportRect();
        EXPECT_TRUE(shown.contains(total)) << "the total row shows whole: " << total.x() << "," << total.y() << " "
                                           << total.width() << "x" << total.height() << " in " << shown.width()
                                           << "x" << shown.height();
        if (DeviceUtil::hasSmartphoneDisplay()) {
            EXPECT_GT(window->height(), window->width()) << "the phone turned upright for the panel";
        }
    }
    // Drags the panel's list along its own axis (turned with the panel on a
    // phone over the wizard) until the row lies wholly inside the list's
    // window; the finger moves over the rows' captions, away from their
    // steppers.
    void scrollTo(const DisplayObject& row)
    {
        const ScrollableList& list = *panel().scrollableList();
        const qreal height = list.boundsHeight();
        const auto extent = [&] { return list.mapRectFromScene(row.mapRectToScene(row.contentBounds())); };
        const auto inWindow = [&](qreal y) { return window->mapFromScene(list.mapToScene(QPointF(60, y))); };
        const auto placed = [&] { return extent().top() >= 0 && extent().bottom() <= height; };
        for (int attempt = 0; attempt < 12 && !placed(); ++attempt) {
            const bool below = extent().bottom() > height;
            const QPoint low = inWindow(height * 3 / 4), high = inWindow(height / 4);
            pointer->drag(below ? low : high, below ? high : low, 20, 40);
            runFor(1000);
        }
        EXPECT_TRUE(placed()) << extent().top() << " to " << extent().bottom() << " in " << height;
    }
    CalcListBaseItemRenderer* row(int expenseId, int kind = -1) const
    {
        for (CalcListRenderer* r : panel().currentListItems())
            if (r->data()->expenseId == expenseId && (kind < 0 || r->data()->customRendererType == kind))
                if (auto* typed = dynamic_cast<CalcListBaseItemRenderer*>(r))
                    return typed;
        return nullptr;
    }

    // The time travel played and the report saved, as a user taps through
    // it; what the table and the year clock showed before and after the
    // count-up.
    void travelAndSave(StageView_08_Timelapse& timelapse, Shown& before, Shown& after)
    {
        using wizardtest::standsStill;
        const TimelapseGUI& controls = *timelapse.timelapseGUI();
        ASSERT_TRUE(runUntil([&] { return standsStill(controls.startButton()); }));
        NumberTable& table = *timelapse.numberTable();
        before = shownBy(table);
        tapWizard(*controls.startButton());
        ASSERT_TRUE(runUntil([&] { return timelapse.rotatedObjectCount() > 0; }));
        runFor(600); // the orbit has come in
        shot("08_timelapse-orbit");
        ASSERT_TRUE(runUntil([&] { return table.progress() >= 50; }));
        shot("08_timelapse-count");
        ASSERT_TRUE(runUntil([&] { return standsStill(timelapse.futureHintPopup()); }));
        after = shownBy(table);
        shot("08_timelapse-hint");
        tapWizard(*timelapse.futureHintPopup()->closeButton());
        ASSERT_TRUE(runUntil([&] { return standsStill(controls.nextButton()); }));
        tapWizard(*controls.nextButton());
        ASSERT_TRUE(runUntil([&] { return standsStill(timelapse.saveWarningPopup()); }));
        shot("08_timelapse-save-warning");
        tapWizard(*timelapse.saveWarningPopup()->okButton());
        // The close button comes once the report says it is done.
        ASSERT_TRUE(runUntil([&] { return standsStill(timelapse.pdfPopup()); }));
        shot("08_timelapse-pdf");
        tapWizard(*timelapse.pdfPopup()->closeButton());
        ASSERT_TRUE(runUntil([&] { return timelapse.endPicture() != nullptr; }));
        runFor(1200); // half-way through the lift-off
        shot("08_timelapse-end");
    }

    QString shots;
    std::map<int, int> picks;
};

} // namespace

TEST_F(WizardJourney, ADemoUserDownloadsTheWizardAndRunsAllSevenStagesToTheDashboard)
{
    ServedPackage package;
    ContentServerProcess server({"--assets", package.path()});
    loginAndDownload(server);

    tap(*dashboard().tile(DashboardView::Wizard));
    ASSERT_TRUE(waitForScreen(N::TARGET_WIZARD));
    passPreIntro();
    addPartnerAndChild();
    pickOn("03_pet", 0, {ExpenseIDs::ID_PET, ExpenseIDs::PET_SMALL});
    pickOn("05_vehicles", 1, {ExpenseIDs::ID_TRANSPORT, ExpenseIDs::TRANSPORT_MOTORBIKE});
    pickOn("06_housing", 1, {ExpenseIDs::ID_HOUSING, ExpenseIDs::HOUSING_TOWNHOUSE_OWNED}, true);
    pickOn("07_vacation", 0, {ExpenseIDs::ID_VACATION, ExpenseIDs::VACATION_LOW_BUDGET});

    // The timelapse: the holiday set by hand over it, the time travel, the
    // report saved, then the dashboard.
    ASSERT_TRUE(runUntil([] { return wizardtest::currentScene<StageView_08_Timelapse>() != nullptr; }));
    StageView_08_Timelapse& timelapse = *wizardtest::currentScene<StageView_08_Timelapse>();
    const int holiday = setHolidayByHand(timelapse);
    Shown before{}, after{};
    travelAndSave(timelapse, before, after);
    ASSERT_TRUE(waitForScreen(N::TARGET_DASHBOARD));

    picks.erase(ExpenseIDs::ID_VACATION); // replaced by the amount set by hand
    for (const auto& [expenseId, option] : picks)
        EXPECT_EQ(service().getSelectionForId(expenseId, false), option) << expenseId;
    EXPECT_EQ(service().getSelectionForId(ExpenseIDs::ID_VACATION, false), -1);
    EXPECT_EQ(service().getManualValueForId(ExpenseIDs::ID_VACATION, false), holiday);
    auto& injector = app->context().injector();
    EXPECT_TRUE(QFileInfo(PDFReportFile::resolve(injector.get<DevicesDataModel>(), injector.get<CredentialsModel>())).isFile());

    // quorb-calc on the same record and progress prints what the service
    // holds and what the table and the year clock showed.
    const QJsonObject calc = quorbcalc::figures(LOGIN, service().progressData(), storage.path());
    const auto amount = [&](const char* key) { return calc.value(key).toDouble(); };
    EXPECT_DOUBLE_EQ(amount("incomeNetto"), service().incomeNetto());
    EXPECT_DOUBLE_EQ(amount("pensionsNetto"), service().pensionsNetto());
    EXPECT_DOUBLE_EQ(amount("totalExpenses"), service().totalExpenses());
    EXPECT_DOUBLE_EQ(amount("totalExpensesFuture"), service().totalExpensesFuture());
    const int pensionStartYear = QDate::fromString(calc.value("pensionStartDate").toString(), Qt::ISODate).year();
    EXPECT_EQ(pensionStartYear, service().pensionStartDate().year());
    for (const bool future : {false, true}) {
        const QString mode = future ? "(true)" : "(false)";
        EXPECT_DOUBLE_EQ(amount(qPrintable("getPetExpense" + mode)), service().getPetExpense(future));
        EXPECT_DOUBLE_EQ(amount(qPrintable("getTransportExpense" + mode)), service().getTransportExpense(future));
        EXPECT_DOUBLE_EQ(amount(qPrintable("getHousingExpense" + mode)), service().getHousingExpense(future));
        EXPECT_DOUBLE_EQ(amount(qPrintable("getVacationExpense" + mode)), service().getVacationExpense(future));
        EXPECT_DOUBLE_EQ(amount(qPrintable("getFamilyExpense" + mode)), service().getFamilyExpense(future));
    }
    EXPECT_EQ(calc.value("getSelectionForId(2,false)").toInt(), -1);
    EXPECT_EQ(calc.value("getManualValueForId(2,false)").toInt(), holiday);
    const Shown expectedBefore{NumberTable::formatAmount(amount("incomeNetto")),
                               NumberTable::formatAmount(amount("totalExpenses")),
                               NumberTable::formatAmount(amount("incomeNetto") - amount("totalExpenses")),
                               QDate::currentDate().year()};
    const Shown expectedAfter{NumberTable::formatAmount(amount("pensionsNetto")),
                              NumberTable::formatAmount(amount("totalExpensesFuture")),
                              NumberTable::formatAmount(amount("pensionsNetto") - amount("totalExpensesFuture")),
                              pensionStartYear};
    for (const auto& [shown, expected, when] :
         {std::tuple{before, expectedBefore, "before"}, std::tuple{after, expectedAfter, "after"}}) {
        EXPECT_EQ(shown.income, expected.income) << when;
        EXPECT_EQ(shown.expenses, expected.expenses) << when;
        EXPECT_EQ(shown.balance, expected.balance) << when;
        EXPECT_EQ(shown.year, expected.year) << when;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(" | ").toStdString();
}
