#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariantMap>

// The PDF report: the last document built with its gathered values, the
// table that places every text and bar on the template picture (template
// pixels, origin top-left), and the logged-in user's report flag and file.
class PDFDataModel
{
public:
    static inline const QString PDF_FILENAME = QStringLiteral("pdf.pdf");
    static constexpr int leftColumnRightMaxPosition = 1120;
    static constexpr int leftColumnLeftPosition = 830;
    static constexpr int rightColumnRightMaxPosition = 2185;

    // A text entry (format and align set) or a bar entry (width and height set).
    struct Entry
    {
        int x = 0;
        int y = 0;
        QString align;
        QString format;
        int width = 0;
        int height = 0;

        bool isBar() const { return format.isEmpty(); }
        bool operator==(const Entry&) const = default;
    };

    // Builds the position table afresh; nothing of an earlier table survives.
    void generatePositions();
    const QHash<QString, Entry>& positionData() const { return _positionData; }
    // The entry of that key; throws when the table lacks it.
    const Entry& position(const QString& key) const;

    // The bytes of the last document, as the PDF writer made them.
    const QByteArray& getCurrentPDF() const { return _currentPDF; }
    void setPdf(const QByteArray& pdf) { _currentPDF = pdf; }
    const QVariantMap& data() const { return _currentPDFData; }
    void setData(const QVariantMap& data) { _currentPDFData = data; }
    // Drops the document and its values once they are saved (or failed).
    void dropDocument();

    bool pdfGenerated() const { return _pdfGenerated; }
    void setPdfGenerated(bool generated) { _pdfGenerated = generated; }
    const QString& file() const { return _file; }
    void setFile(const QString& path) { _file = path; }
    // The state before any login: no report, no file.
    void resetUser();

private:
    QByteArray _currentPDF;
    QVariantMap _currentPDFData;
    QHash<QString, Entry> _positionData;
    QString _file;
    bool _pdfGenerated = false;
};
