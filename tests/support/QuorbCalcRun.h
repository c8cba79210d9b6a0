#pragma once

// quorb-calc run beside the app on a demo user's record, with the progress
// the app's pension service holds and the app's today: the figures it
// prints, as JSON. UI tests compare what the screens show with these.
#include "quorbmath/helpers/Today.h"
#include "shell/whitelabel/ResourceConfig.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace quorbcalc {

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The demo backend's record of `loginName` and `progress` are written into
// `folder`; quorb-calc reads them from there.
inline QJsonObject figures(const QString& loginName, const QString& progress, const QString& folder)
{
    QFile users(ResourceConfig::defaultAssetRoot() + "/velmora/demo-users.json");
    EXPECT_TRUE(users.open(QIODevice::ReadOnly));
    const QJsonObject record = QJsonDocument::fromJson(users.readAll()).object().value(loginName).toObject();
    EXPECT_FALSE(record.isEmpty()) << qPrintable(loginName);
    const QString recordFile = QDir(folder).filePath("record.json");
    const QString progressFile = QDir(folder).filePath("progress.txt");
    EXPECT_TRUE(writeFile(recordFile, QJsonDocument(record).toJson()));
    EXPECT_TRUE(writeFile(progressFile, progress.toLatin1()));
    QProcess calc;
    calc.start(QStringLiteral(QUORB_CALC_TOOL),
               {"--today", Today::today().toDate().toString("dd.MM.yyyy"), "--progress", progressFile, recordFile});
    EXPECT_TRUE(calc.waitForFinished(60000));
    EXPECT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(calc.readAllStandardOutput()).object();
}

} // namespace quorbcalc
