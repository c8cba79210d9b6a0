#pragma once

#include <QString>

// The user's saved PDF report: whether it exists and where it lies.
class PDFDataModel
{
public:
    bool pdfGenerated() const { return _pdfGenerated; }
    void setPdfGenerated(bool generated) { _pdfGenerated = generated; }

    const QString& file() const { return _file; }
    void setFile(const QString& path) { _file = path; }

private:
    bool _pdfGenerated = false;
    QString _file;
};
