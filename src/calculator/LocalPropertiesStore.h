#pragma once

#include <QString>

// The device's store "quorbPropertiesSO": Boolean flags shared by every user
// of the device (the help tours already shown), kept as a small JSON file in
// the app's storage folder and written through at once. A missing key, or a
// file that cannot be read, reads as false.
class LocalPropertiesStore
{
public:
    static inline const QString NAME = QStringLiteral("quorbPropertiesSO");

    // The file in the app's storage folder.
    LocalPropertiesStore();
    // The file in the given folder.
    explicit LocalPropertiesStore(QString folder);

    bool flag(const QString& key) const;
    // False when the file could not be written (logged); the flag is then
    // not kept.
    bool setFlag(const QString& key, bool value);

    QString filePath() const;

private:
    QString _folder;
};
