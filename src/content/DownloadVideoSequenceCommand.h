#pragma once

#include "content/DownloadPackageSequenceCommand.h"

#include <QList>

// The download run of the video package: files go straight into "videos/"
// and are checked by the list's "size" and "hash" where it gives them;
// "videoProgressChanged" in whole megabytes of this run as the bytes come,
// "videoFileDownloaded" after every stored file. A pause during a file
// reports a progress of 0 and ends the run without an end notice.
class DownloadVideoSequenceCommand : public DownloadPackageSequenceCommand
{
protected:
    ResourcesDataModel& packageModel() const override;
    QString completeType() const override;
    QString failedType() const override;
    bool requiresDigest() const override { return false; }
    QJsonValue storedDigest(const QString&) const override { return QJsonValue::Null; }
    void fileStored(const QJsonObject& entry) override;
    void bytesReceived(int index, qint64 bytes) override;
    bool dropsFileOnPause() const override { return true; }
    void pausedDuringFile() override;

private:
    void sendProgress(unsigned megabytes);

    QList<double> _megabytesPerFile;
};
