#pragma once

#include <QJsonObject>
#include <QString>

// The backend's built-in credentials and switches, read from the "backend"
// object of the packaged configuration. They are settings, never literals in
// code, so that a build for another backend only changes the configuration.
class BackendSettings
{
public:
    static inline const QString CONFIG_KEY = QStringLiteral("backend");
    static inline const QString KEY_CLIENT_CREDENTIALS = QStringLiteral("clientCredentials");
    static inline const QString KEY_CA_CERTIFICATES = QStringLiteral("caCertificates");
    static inline const QString KEY_DEMO_BACKEND = QStringLiteral("demoBackend");
    static inline const QString KEY_DEMO_INVITE_CODE = QStringLiteral("demoInviteCode");
    static inline const QString KEY_DEMO_RECORD_KEY = QStringLiteral("demoRecordKey");

    // Reads the packaged configuration; an unreadable one leaves the defaults
    // (no credentials, demo backend off).
    BackendSettings();
    // From the configuration's "backend" object; `baseDir` resolves a
    // relative CA file name.
    BackendSettings(const QJsonObject& backend, const QString& baseDir);

    // The OAuth2 client's identification in HTTP Basic form (Base64 text).
    QString clientCredentials;
    // Extra CA certificates (PEM) trusted besides the system's store; empty
    // when the configuration names none.
    QString caCertificatesFile;
    bool demoBackendEnabled = false;
    QString demoInviteCode;
    // Base64 of the AES key that encrypts the demo records.
    QString demoRecordKey;
};
