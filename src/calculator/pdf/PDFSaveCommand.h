#pragma once

#include "platform/AsyncCommand.h"

#include <QByteArray>
#include <QString>

// Writes the document just made to the user's report file: atomically (a
// failed write leaves the earlier report whole) and readable by the owner
// only. A failure keeps the model's flag and file as they were.
class PDFSaveCommand : public AsyncCommand
{
public:
    void execute() override;

    // Replaces the file with the bytes; throws with the reason on failure.
    static void writeOwnerOnly(const QString& path, const QByteArray& bytes);
};
