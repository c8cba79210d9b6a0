#pragma once

#include "platform/AsyncCommand.h"

#include <QString>

// Records whether the user's saved report (the login-name prefix followed by
// "pdf.pdf") exists: in the documents folder on iOS, else in the storage
// directory. A look-up that fails completes the step with failure, so the
// sequence around it still ends.
class PDFEvaluateAccessCommand : public AsyncCommand
{
public:
    static inline const QString PDF_FILE_SUFFIX = QStringLiteral("pdf.pdf");

    void execute() override;

private:
    QString reportPath() const;
};
