#pragma once

#include "platform/Clock.h"
#include "platform/GpuRenderer.h"
#include "platform/TextField.h"
#include "quorbmath/helpers/Today.h"
#include "services/FamilyDAO.h"
#include "services/QuorbService.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/NavigationEvent.h"
#include "shell/ShellHarness.h"
#include "shell/components/PointerDriver.h"
#include "wizard/PolaroidManager.h"
#include "wizard/WizardDataProvider.h"
#include "wizard/Scaler.h"
#include "wizard/WizardMainViewController.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/gui/AgeSliderExtd.h"
#include "wizard/gui/GUI.h"
#include "wizard/gui/kit/KitList.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/GUIEvent.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/gui/PopupWindow.h"
#include "wizard/gui/kit/KitButton.h"
#include "wizard/stageComponents/TimelapseGUI.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/stageComponents/Human.h"
#include "wizard/stageManager/Stage.h"
#include "wizard/stageManager/StageAI.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageViews/StageView_01_PreIntro.h"
#include "wizard/stageComponents/FamilyStageGUI.h"
#include "wizard/stageComponents/FamilyStageGUIEvent.h"
#include "wizard/stageViews/StageView_01_Intro.h"
#include "wizard/stageViews/StageView_08_Timelapse.h"
#include "wizard/stageViews/StageView_Base.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

// The generated package, its installation into the storage folder, and a
// logged-in shell whose wizard state follows a set-up pension service.
namespace wizardtest {

inline QString packageDir()
{
    return QStringLiteral(QUORB_WIZARD_PACKAGE_DIR);
}

inline QString packageTree()
{
    return packageDir() + QStringLiteral("/assets/wizard/stages");
}

// Test processes run side by side: each gets a storage folder of its own.
inline void isolateStorage()
{
    static QTemporaryDir own;
    qputenv("XDG_DATA_HOME", own.path().toUtf8());
}

inline QString storageTree()
{
    isolateStorage();
    return QDir(ResourceManager::storageRoot()).filePath(ResourceManager::ROOT_FOLDER);
}

inline void removePackage()
{
    QDir(storageTree()).removeRecursively();
}

// A copy of the generated tree in storage, as the content sync leaves it.
inline void installPackage()
{
    removePackage();
    QDirIterator it(packageTree(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = storageTree() + QDir(packageTree()).relativeFilePath(from);
        QDir().mkpath(QFileInfo(to).path());
        QFile::remove(to);
        QFile::copy(from, to);
    }
}

inline void overwrite(const QString& relative, const QByteArray& bytes)
{
    QFile file(storageTree() + relative);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

inline QJsonObject readJson(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

inline QJsonObject employee()
{
    return QJsonObject{{"FirstName", "Eva"},     {"LastName", "Muster"},   {"Sex", "w"},
                       {"DateOfBirth", "15.03.1983"}, {"FamilyStatus", 0}, {"BeforeTax", 4200},
                       {"RV_EINKOMMEN", 50400}, {"PensBenefits", 310}, {"dcName", "VO2004"}};
}

// Runs the app's clock frame by frame until `done` holds or the time is up.
inline bool runUntil(const std::function<bool()>& done, qint64 maxMs = 60000)
{
    for (qint64 t = 0; t < maxMs; t += 16) {
        if (done())
            return true;
        Clock::instance().advance(16);
    }
    return done();
}

// The centre of an object's content on the stage.
inline QPointF centreOf(const DisplayObject& object)
{
    return object.mapRectToScene(object.contentBounds()).center();
}

// A tap on the wizard's GPU stage, as the window delivers it.
inline void tapWizardAt(QPointF stagePoint)
{
    if (GpuRenderer* renderer = GpuRenderer::current())
        PointerDriver(renderer->stage()).click(stagePoint);
}

// The family stage as a user who leaves the family as it is: the start
// control once it shows, then the next-stage control once it shows.
inline void passFamilyStage(StageView_01_Intro& scene)
{
    static QPointer<StageView_01_Intro> started, left;
    FamilyStageGUI* gui = scene.familyStageGUI();
    if (!gui)
        return;
    if (started != &scene && gui->startEditorButton()->isVisible()) {
        started = &scene;
        gui->dispatchEvent(FamilyStageGUIEvent(FamilyStageGUIEvent::ON_BTN_START_FAMILY_EDITOR));
    } else if (started == &scene && left != &scene && gui->nextStageButton()->isVisible()) {
        left = &scene;
        gui->dispatchEvent(FamilyStageGUIEvent(FamilyStageGUIEvent::ON_BTN_NEXT_STAGE));
    }
}

// A family member as the tests compare them: whole years, sex, partner mark.
struct WholeYearMember
{
    int age;
    QString gender;
    bool partner;
    bool operator==(const WholeYearMember&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const WholeYearMember& m)
{
    return os << "{" << m.age << " " << m.gender.toStdString() << (m.partner ? " partner" : "") << "}";
}

inline std::vector<WholeYearMember> youngestFirst(std::vector<WholeYearMember> members)
{
    std::sort(members.begin(), members.end(),
              [](const WholeYearMember& a, const WholeYearMember& b) { return a.age < b.age; });
    return members;
}

// The family's members, youngest first.
inline std::vector<WholeYearMember> wholeYearMembers(const FamilyDAO& family)
{
    std::vector<WholeYearMember> out;
    for (const FamilyMemberDAO& m : family.vecFamilyMembers)
        out.push_back({int(std::floor(m.age)), m.gender, m.isPartner});
    return youngestFirst(std::move(out));
}

// The family stage's controls pressed as a user presses them: a control is
// tapped once it shows and has slid in. `run` steps the app's clock until
// its condition holds or the time is up (runUntil by default).
class FamilyControls
{
public:
    using Run = std::function<bool(const std::function<bool()>&, qint64)>;
    // A tap at a point of the wizard's stage (tapWizardAt by default).
    using TapAt = std::function<void(QPointF)>;

    explicit FamilyControls(Run run = [](const std::function<bool()>& done, qint64 ms) { return runUntil(done, ms); },
                            TapAt tapAt = tapWizardAt)
        : _run(std::move(run)), _tapAt(std::move(tapAt))
    {
    }

    static StageView_01_Intro* scene()
    {
        if (!StageManager::exists() || !StageManager::getInstance().currentStage())
            return nullptr;
        return dynamic_cast<StageView_01_Intro*>(StageManager::getInstance().currentStage()->stageView());
    }
    static FamilyStageGUI& gui() { return *scene()->familyStageGUI(); }

    void wait(qint64 ms) { _run([] { return false; }, ms); }
    bool waitFor(const std::function<bool()>& done, qint64 ms = 20000) { return _run(done, ms); }

    // Waits until the control is shown and has slid in, then taps its centre.
    void tap(const DisplayObject* control)
    {
        ASSERT_TRUE(control);
        ASSERT_TRUE(waitFor([control] { return control->isVisible(); })) << control->metaObject()->className();
        wait(700);
        _tapAt(centreOf(*control));
    }
    void pickAge(int age)
    {
        AgeSliderExtd& picker = *gui().ageSlider();
        ASSERT_TRUE(waitFor([&] { return picker.isVisible(); }));
        wait(700);
        _tapAt(picker.list()->mapToScene(picker.list()->itemRect(age).center()));
    }
    // The intro's start control and the walk-in; ends on the init controls.
    void startEditor()
    {
        tap(gui().startEditorButton());
        ASSERT_TRUE(waitFor([] { return gui().nextStageButton()->isVisible(); }));
        wait(700);
    }
    // Confirms what the member editor holds and waits for the init controls.
    void confirm()
    {
        tap(gui().addButton());
        ASSERT_TRUE(waitFor([] { return gui().nextStageButton()->isVisible(); }));
        wait(700);
    }

private:
    Run _run;
    TapAt _tapAt;
};

// Passes the family stage when it is the running one.
inline void passFamilyStageOnTheWay()
{
    if (!StageManager::exists() || !StageManager::getInstance().currentStage())
        return;
    if (auto* family = dynamic_cast<StageView_01_Intro*>(StageManager::getInstance().currentStage()->stageView()))
        passFamilyStage(*family);
}

// The running scene of the wizard, if it is of class T.
template <class T> T* currentScene()
{
    if (!StageManager::exists() || !StageManager::getInstance().currentStage())
        return nullptr;
    return dynamic_cast<T*>(StageManager::getInstance().currentStage()->stageView());
}

// A finger's tap at the middle of a control on the wizard's GPU stage: it
// reaches whatever lies on top there.
inline void tapOnScene(const DisplayObject& control)
{
    tapWizardAt(centreOf(control));
}

inline bool standsStill(const ButtonExtd* button)
{
    return button && button->isVisible() && button->isEnabled() && !button->slide().isSliding();
}

inline bool standsStill(const PopupBase* popup)
{
    return popup && popup->isVisible() && !popup->slide().isSliding();
}

inline bool standsStill(const PopupWindow* popup)
{
    return standsStill(static_cast<const PopupBase*>(popup)) && popup->closeButton()->isVisible();
}

inline void closeCalculatorPanel();

// Plays the timelapse as a user once its controls or popups stand still:
// opens the calculator panel and closes it again, starts the time travel,
// closes the hint, answers the save warning (yes when `save`) and closes
// the PDF popup once the report is done.
inline void playTimelapseWhenReady(StageView_08_Timelapse& scene, bool save)
{
    GpuRenderer* renderer = GpuRenderer::current();
    if (!renderer || !scene.timelapseGUI())
        return;
    if (!renderer->isRunning()) { // the panel is open over the frozen scene
        closeCalculatorPanel();
        return;
    }
    if (PopupWindow* pdf = scene.pdfPopup(); standsStill(pdf))
        return tapOnScene(*pdf->closeButton());
    if (PopupAlert* warning = scene.saveWarningPopup(); standsStill(warning))
        return tapOnScene(save ? *warning->okButton() : *warning->cancelButton());
    if (PopupWindow* hint = scene.futureHintPopup(); standsStill(hint))
        return tapOnScene(*hint->closeButton());
    const TimelapseGUI& controls = *scene.timelapseGUI();
    for (const ButtonExtd* button : {controls.openOverlayButton(), controls.startButton(), controls.nextButton()})
        if (standsStill(button))
            return tapOnScene(*button);
}

// Confirms the pre-intro's data warning once it has slid in, then taps the
// stage once to move on, as a user does.
inline void passPreIntroWhenReady()
{
    static QPointer<StageView_01_PreIntro> confirmed, tapped;
    StageView_01_PreIntro* scene = currentScene<StageView_01_PreIntro>();
    if (!scene)
        return;
    PopupAlert* popup = scene->dataOverrideWarningPopup();
    if (scene != confirmed && standsStill(popup)) {
        confirmed = scene;
        tapOnScene(*popup->okButton());
    } else if (scene != tapped && scene->waitsForUserInteraction()) {
        tapped = scene;
        tapWizardAt(QPointF(Scaler::centerX(), Scaler::centerY()));
    }
}

// Picks the centre scene of a selection stage once it takes input, as a user
// who taps the select button at once; once per scene. The timelapse is
// played through without saving the report; the pre-intro and the family
// stage are passed.
inline void pickWhenReady()
{
    passPreIntroWhenReady();
    static QPointer<StageView_Base> picked;
    if (auto* timelapse = currentScene<StageView_08_Timelapse>())
        return playTimelapseWhenReady(*timelapse, false);
    if (!StageManager::exists() || !StageManager::getInstance().currentStage() || !StageAI::exists())
        return;
    if (auto* family = dynamic_cast<StageView_01_Intro*>(StageManager::getInstance().currentStage()->stageView()))
        return passFamilyStage(*family);
    auto* scene = dynamic_cast<StageView_Base*>(StageManager::getInstance().currentStage()->stageView());
    StageAI& ai = StageAI::getInstance();
    if (!scene || scene == picked || !scene->stageIsInInteractionMode() || !ai.gui() || !ai.human()
        || ai.human()->upperBodyAnimState() != QLatin1String("idle"))
        return;
    picked = scene;
    ai.gui()->dispatchEvent(GUIEvent(GUIEvent::SELECT));
}

// runUntil, picking scene 0 of every selection stage on the way.
inline bool runUntilPicking(const std::function<bool()>& done, qint64 maxMs = 60000)
{
    return runUntil([&] {
        pickWhenReady();
        return done();
    }, maxMs);
}

// The price on the photo's badge while it stands; empty otherwise.
inline QString photoBadgeText()
{
    DisplayObject* badge = PolaroidManager::getInstance().badge();
    for (int i = 0; badge && i < badge->numChildren(); ++i)
        if (auto* label = dynamic_cast<TextField*>(badge->getChildAt(i)))
            return label->text();
    return {};
}

// A logged-in shell: the pension service set up from the employee, the
// wizard's controller following it, the data bridge bound to the service.
class LoggedInShell
{
public:
    explicit LoggedInShell(QSizeF size = QSizeF(1180, 820)) : shell(size)
    {
        s_current = this;
        Today::setToday(DumbDate(2025, 7, 1));
        WizardDataProvider::getInstance().setWizardDAO(nullptr);
        // A portrait stage is the phone build's: it turns landscape for the
        // wizard as the phone does.
        shell.startScreensAfterBoot(size.width() < size.height());
        shell.get<WizardMainViewController>().init();
        WizardDataProvider::getInstance().setQuorbService(&service());
        service().setup(QString::fromUtf8(QJsonDocument(employee()).toJson(QJsonDocument::Compact)));
    }
    ~LoggedInShell()
    {
        s_current = nullptr;
        WizardDataProvider::getInstance().setQuorbService(nullptr);
        Today::setToday(std::nullopt);
    }
    QuorbService& service() { return shell.get<QuorbService>(); }
    // The shell of the running test, if one is logged in.
    static LoggedInShell* current() { return s_current; }

    ShellHarness shell;

private:
    static inline LoggedInShell* s_current = nullptr;
};

// What the calculator panel sends on the bus when it closes over the wizard.
inline void closeCalculatorPanel()
{
    if (LoggedInShell* logged = LoggedInShell::current())
        logged->shell.send(NavigationEvent(NavigationEvent::WIZARD_OFFCANVAS_CLOSED));
}

// A logged-in app opened on the wizard from the installed package, per
// parameter (its `package` and shell `size`); the run is forced to end and
// the package removed after each test.
template <class Param> class WizardAppTest : public ::testing::TestWithParam<Param>
{
protected:
    void SetUp() override { installPackage(); }
    void TearDown() override
    {
        if (StageManager::exists())
            StageManager::getInstance().onForceExit();
        runUntil([] { return false; }, 100);
        logged.reset();
        removePackage();
    }

    // Logs in, picks the parameter's package and switches to the wizard;
    // alerts are recorded.
    void openWizard()
    {
        logged = std::make_unique<LoggedInShell>(this->GetParam().size);
        WizardResolutionProvider::getInstance().setAssetPackageSizeToUse(this->GetParam().package);
        logged->shell.record(ApplicationMessageEvent::SHOW_ALERT);
        logged->shell.send(NavigationEvent::switchTo(NavigationEvent::TARGET_WIZARD, NavigationEvent::REF_WIZARD));
    }

    std::unique_ptr<LoggedInShell> logged;
};

} // namespace wizardtest
