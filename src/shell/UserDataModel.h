#pragma once

#include <QString>

// The user record and the saved progress, each in its encrypted and its
// decrypted form. None of the four texts ever reaches the log console.
class UserDataModel
{
public:
    // Last parts of the two per-user data file names.
    static inline const QString USER_DATA_FILE_NAME = QStringLiteral("userdata");
    static inline const QString PROGRESS_DATA_FILE_NAME = QStringLiteral("progress");

    UserDataModel();
    ~UserDataModel();
    UserDataModel(const UserDataModel&) = delete;
    UserDataModel& operator=(const UserDataModel&) = delete;

    const QString& encryptedData() const { return _encryptedData; }
    void setEncryptedData(const QString& data) { _encryptedData = data; }

    const QString& decryptedData() const { return _decryptedData; }
    void setDecryptedData(const QString& data) { _decryptedData = data; }

    const QString& encryptedProgressData() const { return _encryptedProgressData; }
    void setEncryptedProgressData(const QString& data) { _encryptedProgressData = data; }

    const QString& decryptedProgressData() const { return _decryptedProgressData; }
    void setDecryptedProgressData(const QString& data) { _decryptedProgressData = data; }

private:
    QString _encryptedData;
    QString _decryptedData;
    QString _encryptedProgressData;
    QString _decryptedProgressData;
};
