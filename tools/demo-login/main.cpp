#include "DemoSession.h"

#include "platform/GuardedApplication.h"
#include "shell/PackagedFiles.h"
#include "shell/CredentialsModel.h"
#include "shell/SecurityEvent.h"
#include "shell/UserDataModel.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

bool loadBrand()
{
    WhiteLabelContext& resources = WhiteLabelContext::instance();
    resources.setAssetRoot(PackagedFiles::assetFolder());
    resources.init();
    QDeadlineTimer deadline(60000);
    while (!resources.isLoaded() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return resources.isLoaded();
}

bool step(const char* what, const QString& answer, const QString& expected)
{
    out() << what << ": " << (answer.isEmpty() ? QStringLiteral("no answer") : answer) << Qt::endl;
    return answer == expected;
}

}

int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Registers a demo user on the built-in demo backend and logs in, without a server.");
    parser.addHelpOption();
    parser.addOption({"user", "Demo login name.", "name", "nwdemo"});
    parser.addOption({"password", "Password to choose.", "text", "Sonnenblume#2024"});
    parser.addOption({"storage", "Folder for the user's files (default: a fresh temporary folder).", "dir"});
    parser.addOption({"online", "Count the device as online whatever the network reports."});
    parser.process(app);

    QTemporaryDir temporary;
    const QString storage = parser.isSet("storage") ? parser.value("storage") : temporary.path();
    if (!loadBrand()) {
        out() << "The brand resources did not load." << Qt::endl;
        return 2;
    }
    DemoSession session(storage, parser.isSet("online"));
    const QString user = parser.value("user");
    const QString password = parser.value("password");
    out() << "User files in " << storage << Qt::endl;

    if (!step("register", session.registerUser(user, session.demoInviteCode(), password),
              SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE))
        return 1;
    if (!step("login", session.login(user, password), SecurityEvent::LOGIN_SUCCESS_RESPONSE))
        return 1;
    const QJsonObject record = QJsonDocument::fromJson(session.userData().decryptedData().toUtf8()).object();
    out() << "record: " << record.value("FirstName").toString() << ' ' << record.value("LastName").toString()
          << ", gross salary " << record.value("BeforeTax").toDouble() << " EUR, "
          << record.value("Children").toArray().size() << " children" << Qt::endl;
    if (!step("logout", session.logout(), SecurityEvent::LOGOUT_RESPONSE))
        return 1;
    if (!step("login again", session.login(user, password), SecurityEvent::LOGIN_SUCCESS_RESPONSE))
        return 1;
    out() << "progress back: " << (session.userData().decryptedProgressData().isEmpty() ? "no" : "yes") << Qt::endl;
    return 0;
}
