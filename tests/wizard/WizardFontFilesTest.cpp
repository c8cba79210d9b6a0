// The wizard's packaged faces: shipped among the packaged files, and a
// missing or damaged one refused with the brand's font messages, so that
// the wizard does not start on a system font in its place.
#include "wizard/WizardTestSupport.h"

#include "platform/ErrorReporter.h"
#include "shell/ApplicationError.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/NavigationEvent.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "wizard/FontManager.h"
#include "wizard/WizardFontFiles.h"
#include "wizard/stageManager/StageManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace wizardtest;

namespace {

// A copy of the shipped faces in a folder of its own, one of them spoilt.
class SpoiltFaces
{
public:
    // Missing leaves no file, NoFont a file with a few bytes of text, and Truncated the first
    // third of the real face.
    enum Fault { Missing, NoFont, Truncated };

    SpoiltFaces(const QString& face, Fault fault) : _face(face)
    {
        QDir().mkpath(folder());
        // All faces are copied, so the spoilt one is the only reason for a refusal.
        for (const QString& name : WizardFontFiles::faces())
            QFile::copy(QDir(WizardFontFiles::folder()).filePath(name), path(name));
        QFile spoilt(path(face));
        if (fault == Missing) {
            // Returning here matters: opening the file for writing further down would create it
            // again.
            spoilt.remove();
            return;
        }
        QByteArray bytes;
        if (fault == Truncated) {
            spoilt.open(QIODevice::ReadOnly);
            // A real font's beginning is kept, so the file still starts like a font. A face of
            // 30000 bytes is cut to 10000.
            bytes = spoilt.read(spoilt.size() / 3);
            spoilt.close();
        } else {
            bytes = "not a font";
        }
        // QFile::copy carries the source's permissions over, so the copy of a read-only face could
        // not be opened for writing. Removing it first avoids that.
        spoilt.remove();
        spoilt.open(QIODevice::WriteOnly);
        spoilt.write(bytes);
    }
    // The level that QUORB_ASSET_DIR names; the faces lie in FOLDER beneath it.
    QString root() const { return _dir.path(); }
    QString folder() const { return QDir(_dir.path()).filePath(WizardFontFiles::FOLDER); }
    QString path(const QString& name) const { return QDir(folder()).filePath(name); }

private:
    // Deletes the folder when destroyed, so this object has to outlive every use of its paths.
    QTemporaryDir _dir;
    QString _face;
};

// The packaged files' folder named by the environment for a scope.
class AssetFolderScope
{
public:
    // The old value is read in the initialiser, before the body overwrites it.
    explicit AssetFolderScope(const QString& folder) : _previous(qgetenv("QUORB_ASSET_DIR"))
    {
        qputenv("QUORB_ASSET_DIR", folder.toUtf8());
    }
    ~AssetFolderScope()
    {
        // qgetenv gives an empty array for an unset variable as well as for an empty one, so both
        // end up unset.
        if (_previous.isEmpty())
            qunsetenv("QUORB_ASSET_DIR");
        else
            qputenv("QUORB_ASSET_DIR", _previous);
    }

private:
    QByteArray _previous;
};

// The error an uncaught exception reports, collected.
class ReportedErrors
{
public:
    // The handler holds this object's address, so the destructor puts the previous handler back
    // before the list goes.
    ReportedErrors() : _previous(ErrorReporter::setHandler([this](const QString& text) { texts << text; })) {}
    ~ReportedErrors() { ErrorReporter::setHandler(std::move(_previous)); }
    // Declared before _previous, whose initialiser installs the handler, so the list exists before
    // a report can be added to it.
    QStringList texts;

private:
    ErrorReporter::Handler _previous;
};

// Returns the message of a missing-font error, "wrong code" for an ApplicationError with another
// code, and an empty string if the folder was accepted. Neither of the last two can match an
// expected message.
QString refusal(const SpoiltFaces& faces)
{
    try {
        WizardFontFiles::registerFrom(faces.folder());
    } catch (const ApplicationError& error) {
        return error.code() == ApplicationError::ERROR_MISSING_FONT ? error.message() : QStringLiteral("wrong code");
    }
    return {};
}

} // namespace

TEST(WizardFontFiles, TheBuildShipsEveryFaceAmongThePackagedFiles)
{
    for (const QString& face : WizardFontFiles::faces())
        EXPECT_TRUE(QFileInfo(QDir(WizardFontFiles::folder()).filePath(face)).isFile()) << qPrintable(face);
    ASSERT_NO_THROW(FontManager::registerFonts());
    for (const char* family : {"Montserrat", "Allan"}) {
        EXPECT_TRUE(QFontDatabase::families().contains(family)) << family;
        // The regular face alone would already list the family; the Bold style shows that the 700
        // face was registered too.
        EXPECT_TRUE(QFontDatabase::styles(family).contains("Bold")) << family;
    }
}

TEST(WizardFontFiles, AMissingOrDamagedFaceIsRefusedWithTheBrandsMessage)
{
    const struct
    {
        const char* face;
        SpoiltFaces::Fault fault;
    } cases[] = {{"montserrat-latin-400-normal.woff", SpoiltFaces::Missing},
                 {"allan-latin-700-normal.woff", SpoiltFaces::Missing},
                 {"montserrat-latin-700-normal.woff", SpoiltFaces::NoFont},
                 {"allan-latin-400-normal.woff", SpoiltFaces::Truncated}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        // Each case gets a new folder, so a face spoilt in one round is whole again in the next.
        const SpoiltFaces faces(c.face, c.fault);
        // A missing face is reported with the folder searched, a damaged one with the full path of
        // its file.
        const QString expected = c.fault == SpoiltFaces::Missing
            ? QStringLiteral("Couldn't find font ") + c.face + " in " + faces.folder()
            : QStringLiteral("Couldn't load font ") + c.face + " from " + faces.path(c.face)
                + ": the file holds no usable font";
        EXPECT_EQ(refusal(faces), expected);
        EXPECT_EQ(refusal(faces), expected) << "a refused folder is checked again";
    }
}

TEST(WizardFontFiles, ADamagedFaceStopsTheWizardsStartAndLeadsBackToTheDashboard)
{
    installPackage();
    const SpoiltFaces faces("montserrat-latin-700-normal.woff", SpoiltFaces::NoFont);
    {
        LoggedInShell logged;
        // Recording starts before the navigation event is sent, so an alert raised during the
        // start is not missed.
        logged.shell.record(ApplicationMessageEvent::SHOW_ALERT);
        const ReportedErrors errors;
        const AssetFolderScope packaged(faces.root());
        logged.shell.send(NavigationEvent::switchTo(NavigationEvent::TARGET_WIZARD, NavigationEvent::REF_WIZARD));
        // The condition never holds, so the run goes on to its limit and a second error or alert
        // would still be counted.
        runUntil([] { return false; }, 1000);
        ASSERT_EQ(errors.texts.size(), 1);
        EXPECT_EQ(errors.texts.front(), QStringLiteral("Couldn't load font montserrat-latin-700-normal.woff from ")
                                            + faces.path("montserrat-latin-700-normal.woff")
                                            + ": the file holds no usable font");
        EXPECT_EQ(logged.shell.get<ViewController>().currentView(), qint32(NavigationEvent::TARGET_DASHBOARD));
        // exists() is asked first, so getInstance() is reached only when there is a manager.
        EXPECT_FALSE(StageManager::exists() && StageManager::getInstance().currentStage())
            << "a stage was built without the wizard's fonts";
        // With one alert counted, the list of heard events is not empty and back() may be read.
        ASSERT_EQ(logged.shell.count(ApplicationMessageEvent::SHOW_ALERT), 1);
        const auto* alert = logged.shell.heard.back()->as<ApplicationMessageEvent>();
        ASSERT_NE(alert, nullptr);
        // The user sees the brand's general text, while the detailed font message goes to the
        // error reporter.
        EXPECT_EQ(alert->message(), WhiteLabelContext::instance().getString("@strings/wizardLoadFailed"));
    }
    removePackage();
}
