/*
 * Parses the options, settles on a storage folder, loads the brand and then drives one
 * DemoSession, either through the whole walk-through or through a single step. The session calls
 * report through step(), which prints the response type and compares it with the expected one, and
 * the first mismatch ends the run. Exit code 0 means the expected responses came, 1 that a step
 * failed, and 2 that the run could not start because of its options, scratch folder or brand.
 */
#include "DemoSession.h"
#include "ScratchStorage.h"

#include "platform/GuardedApplication.h"
#include "services/QuorbService.h"
#include "shell/PackagedFiles.h"
#include "shell/CredentialsModel.h"
#include "shell/SecurityEvent.h"
#include "shell/UserDataModel.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QTextStream>
#include <QTimer>
#include <memory>

namespace {

constexpr int BRAND_TIMEOUT_MS = 60000;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

bool loadBrand()
{
    WhiteLabelContext& resources = WhiteLabelContext::instance();
    resources.setAssetRoot(PackagedFiles::assetFolder());
    QEventLoop loop;
    // Registered before init(), so that a load completing at once is not missed; isLoaded() then
    // skips the loop, whose quit() would have come too early. After 60 seconds the wait ends and
    // the result is false unless the brand has loaded.
    const auto listener = resources.addEventListener(WhiteLabelContext::COMPLETE, [&](const Event&) { loop.quit(); });
    QTimer::singleShot(BRAND_TIMEOUT_MS, &loop, &QEventLoop::quit);
    resources.init();
    if (!resources.isLoaded())
        loop.exec();
    // The singleton outlives this function and the callback refers to the local loop, so the
    // listener has to go.
    resources.removeEventListener(listener);
    return resources.isLoaded();
}

// An empty answer, which DemoSession gives on a timeout, is printed as "no answer" and matches no
// expected type.
bool step(const char* what, const QString& answer, const QString& expected)
{
    out() << what << ": " << (answer.isEmpty() ? QStringLiteral("no answer") : answer) << Qt::endl;
    return answer == expected;
}

void printRecord(DemoSession& session)
{
    // Missing fields or unreadable JSON don't fail here: they print as empty names, 0 EUR and 0
    // children.
    const QJsonObject record = QJsonDocument::fromJson(session.userData().decryptedData().toUtf8()).object();
    out() << "record: " << record.value("FirstName").toString() << ' ' << record.value("LastName").toString()
          << ", gross salary " << record.value("BeforeTax").toDouble() << " EUR, "
          << record.value("Children").toArray().size() << " children" << Qt::endl;
}

// Whether the saved planning came back, and a short digest of it, so that two
// runs can tell an old progress from a new one.
void printProgress(DemoSession& session)
{
    const QString progress = session.userData().decryptedProgressData();
    // Twelve hex digits are the first 6 bytes of the hash, short enough to compare two runs by
    // eye.
    const QByteArray digest = QCryptographicHash::hash(progress.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    out() << "progress restored: " << (progress.isEmpty() ? QStringLiteral("no") : "yes " + digest) << Qt::endl;
}

// The walk-through of the demo: register, log in, log out, log in again.
int walkThrough(DemoSession& session, const QString& user, const QString& password)
{
    if (!step("register", session.registerUser(user, session.demoInviteCode(), password),
              SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE))
        return 1;
    if (!step("login", session.login(user, password), SecurityEvent::LOGIN_SUCCESS_RESPONSE))
        return 1;
    printRecord(session);
    if (!step("logout", session.logout(), SecurityEvent::LOGOUT_RESPONSE))
        return 1;
    // The second login is there to read back what the logout left; its progress is printed, the
    // record isn't.
    if (!step("login again", session.login(user, password), SecurityEvent::LOGIN_SUCCESS_RESPONSE))
        return 1;
    printProgress(session);
    return 0;
}

// One step against the files in the storage folder, after what the app's
// boot does with them. Exit 0 only when the step succeeded.
int runStep(DemoSession& session, const QCommandLineParser& options)
{
    const QString stepName = options.value("step");
    const QString user = options.value("user");
    const QString password = options.value("password");
    // Reported but not acted on: the step below runs either way and its own answer decides.
    const bool registered = session.boot();
    out() << "registered: " << (registered ? "yes" : "no") << Qt::endl;
    if (stepName == "register")
        return step("register", session.registerUser(user, session.demoInviteCode(), password),
                    SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE) ? 0 : 1;
    // The remaining steps all need a login first, with the current password.
    if (!step("login", session.login(user, password), SecurityEvent::LOGIN_SUCCESS_RESPONSE))
        return 1;
    printRecord(session);
    printProgress(session);
    if (stepName == "login")
        return 0;
    if (stepName == "change-password")
        return step("change-password", session.changePassword(password, options.value("new-password")),
                    SecurityEvent::CHANGE_PASSWORD_SUCCESS_RESPONSE) ? 0 : 1;
    // Set between login and logout, so that the logout meets the changed planning. Text that isn't
    // a number counts as 0.
    if (options.isSet("additional-income"))
        session.pensions().setAdditionalIncome(options.value("additional-income").toDouble());
    // What is left is logout, since main() has already turned away other step names.
    return step("logout", session.logout(), SecurityEvent::LOGOUT_RESPONSE) ? 0 : 1;
}

}

int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Runs the session sequences on the built-in demo backend, without a server: by default a walk-through "
        "(register, log in, log out, log in again), or one step against an existing storage folder.");
    parser.addHelpOption();
    parser.addOption({"user", "Demo login name.", "name", "nwdemo"});
    parser.addOption({"password", "The password (the current one for change-password).", "text", "Sonnenblume#2024"});
    parser.addOption({"new-password", "The new password of change-password.", "text", "Kornblume#2025"});
    parser.addOption({"storage", "Folder for the user's files (default: a fresh folder in the temporary folder, removed at the end).", "dir"});
    parser.addOption({"step", "One step: register, login, change-password or logout (logout logs in first).", "name"});
    parser.addOption({"additional-income", "With logout: set this additional income before, to change the planning.",
                      "euro"});
    parser.addOption({"online", "Count the device as online whatever the network reports."});
    parser.addOption({"offline", "Count the device as offline whatever the network reports."});
    // Ends the process itself on --help or an unknown option.
    parser.process(app);

    static const QStringList steps = {"register", "login", "change-password", "logout"};
    // A step is meant for files that last between runs, so a scratch folder removed at the end
    // would not do.
    if (parser.isSet("step") && (!steps.contains(parser.value("step")) || !parser.isSet("storage"))) {
        out() << "--step needs --storage and one of: " << steps.join(", ") << Qt::endl;
        return 2;
    }
    // Nothing of a run with --storage lies outside that folder, even when it
    // is killed; without, its files go to a scratch folder of its own.
    std::unique_ptr<ScratchStorage> scratch;
    if (!parser.isSet("storage")) {
        // Runs before the new folder exists, so it looks at those of other runs.
        ScratchStorage::removeAbandoned();
        scratch = std::make_unique<ScratchStorage>();
        if (!scratch->isValid()) {
            out() << "No scratch folder could be made in " << QDir::tempPath() << Qt::endl;
            return 2;
        }
    }
    const QString storage = scratch ? scratch->path() : parser.value("storage");
    if (!loadBrand()) {
        out() << "The brand resources did not load." << Qt::endl;
        return 2;
    }
    // With both options given, --offline wins.
    const auto network = parser.isSet("offline") ? DemoSession::Network::Offline
        : parser.isSet("online")                 ? DemoSession::Network::Online
                                                 : DemoSession::Network::Reported;
    // Created after scratch and so destroyed before it: the folder stays until the session is
    // gone.
    DemoSession session(storage, network);
    out() << "User files in " << storage << Qt::endl;
    if (parser.isSet("step"))
        return runStep(session, parser);
    return walkThrough(session, parser.value("user"), parser.value("password"));
}
