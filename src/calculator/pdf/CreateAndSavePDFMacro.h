#pragma once

#include "platform/Macro.h"

// Makes and saves the report for "startCreation", synchronously: generation,
// then the save. It stops at the first failing step, so only a document just
// made is ever written, and sends "creationComplete" once with the outcome;
// a failure also tells the user.
class CreateAndSavePDFMacro : public Macro
{
public:
    static inline const QString FAILURE_MESSAGE_ID = QStringLiteral("@strings/pdfCreationFailedMessage");

protected:
    void prepare() override;

private:
    void onComplete(bool success);
};
