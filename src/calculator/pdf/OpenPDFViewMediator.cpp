/*
 * Hands the report's state to the screen on registration, then reacts to two sources: the screen's
 * "showDialog" event opens the report, and the menu's context events slide the screen sideways.
 * Opening runs through openReport, which on Android first has freshShareCopy make a copy. A thrown
 * error and a late negative answer from the platform both end in tellNotOpened.
 */
#include "calculator/pdf/OpenPDFViewMediator.h"

#include "calculator/pdf/OpenPDFView.h"
#include "calculator/pdf/PDFCreationEvent.h"
#include "calculator/pdf/PDFDataModel.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/Debug.h"
#include "shell/DeviceUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/StringUtil.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "views/components/menu/MainMenuView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <exception>
#include <stdexcept>

void OpenPDFViewMediator::onRegister()
{
    view<OpenPDFView>().showVisual(inject<PDFDataModel>().pdfGenerated());
    addViewListener(PDFCreationEvent::SHOW_DIALOG, [this](const Event&) { openReport(); });
    listenToTheMenu();
}

void OpenPDFViewMediator::onRemove()
{
    // A slide may still be running at this point; it must not go on moving a screen that has left.
    Tween::killTweensOf(&viewComponent());
}

// The screen moves aside with the main menu, by a distance taken now.
void OpenPDFViewMediator::listenToTheMenu()
{
    // Any text but "right" counts as a left-hand menu, an empty one included.
    _menuOnTheLeft = WhiteLabelContext::instance().getResource(QStringLiteral("@options/mainMenuAlign")).toString()
                     != QLatin1String("right");
    // Without a stage the distance is 0, so the menu events keep the screen at x 0. A 640 wide
    // phone stage gives 640 / 1.25 = 512, a 2048 wide tablet stage 2048 / 4 = 512; a right-hand
    // menu makes it -512.
    const Stage* stage = viewComponent().stage();
    const double stageW = stage ? stage->stageWidth() : 0;
    _slideDistance = DeviceUtil::hasSmartphoneDisplay() ? stageW / 1.25 : stageW / 4;
    addContextListener(NavigationEvent::SHOW_MAIN_MENU,
                       [this](const Event&) { slideTo(_menuOnTheLeft ? _slideDistance : -_slideDistance); });
    addContextListener(NavigationEvent::HIDE_MAIN_MENU, [this](const Event&) { slideTo(0); });
    addContextListener(NavigationEvent::MENU_ITEM_CLICKED, [this](const Event&) { slideTo(0); });
}

void OpenPDFViewMediator::slideTo(double x)
{
    DisplayObject& screen = viewComponent();
    // Ends the previous slide before x is set or animated again, or two tweens would write x
    // against each other.
    Tween::killTweensOf(&screen);
    if (MainMenuView::slideMs() <= 0) {
        screen.setX(x);
        return;
    }
    Tween::to(&screen, MainMenuView::slideMs(), {{QStringLiteral("x"), x}},
              Tween::Options::eased(QStringLiteral("linear")));
}

// The screen stays usable whatever happens; when nothing opens the report
// the user is told where it lies, so it is never lost to them.
void OpenPDFViewMediator::openReport()
{
    const auto& model = inject<PDFDataModel>();
    if (!model.pdfGenerated()) {
        Debug::info(this, QStringLiteral("no pdf generated yet"));
        return;
    }
    // Held by value, because the platform's answer may arrive after the model's file has changed.
    const QString report = model.file();
    try {
        const QString offered = DeviceUtil::isAndroid() ? freshShareCopy(report) : report;
        const std::weak_ptr<int> alive = _lifetime;
        // The lambda checks the lifetime before it touches the mediator, so that order has to
        // stay.
        DeviceUtil::openFile(offered, [this, alive, report](bool opened) {
            if (!opened && !alive.expired())
                tellNotOpened(report);
        });
    } catch (const std::exception& error) {
        Debug::error(this, QString::fromUtf8(error.what()));
        tellNotOpened(report);
    }
}

void OpenPDFViewMediator::tellNotOpened(const QString& report) const
{
    Debug::error(this, QStringLiteral("No program opened the saved report."));
    // Names the folder of the saved report, not that of the Android copy.
    const QString folder = QDir::toNativeSeparators(QFileInfo(report).absolutePath());
    const QString text = WhiteLabelContext::instance().getString(NOT_OPENED_MESSAGE);
    dispatch(ApplicationMessageEvent(ApplicationMessageEvent::SHOW_ALERT, StringUtil::format(text, folder)));
}

QString OpenPDFViewMediator::freshShareCopy(const QString& report)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty() || !QDir(folder).mkpath(QStringLiteral("shared")))
        throw std::runtime_error("No folder for the shared report");
    const QString copy = QDir(folder).filePath(QStringLiteral("shared/") + QFileInfo(report).fileName());
    // QFile::copy refuses to overwrite, so an earlier copy has to go first.
    if (QFileInfo::exists(copy) && !QFile::remove(copy))
        throw std::runtime_error("The old shared report cannot be replaced");
    if (!QFile::copy(report, copy))
        throw std::runtime_error("The report cannot be copied for sharing");
    return copy;
}
