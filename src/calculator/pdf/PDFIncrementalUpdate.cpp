/*
 * Appends new versions of two objects, the page and the catalog, to a finished PDF, followed by a
 * cross-reference section and a trailer that points back to the previous one. The helpers read the
 * existing text by pattern and throw when it does not have the expected form. Readers follow the
 * last "startxref", so the appended objects replace the earlier ones under the same numbers.
 */
#include "calculator/pdf/PDFIncrementalUpdate.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

// The dictionary text of object `number` ("<< ... >>" without the frame).
QByteArray objectBody(const QByteArray& pdf, int number)
{
    // The leading line break keeps a search for object 2 from matching inside "12 0 obj".
    const QByteArray head = "\n" + QByteArray::number(number) + " 0 obj\n";
    // Searches from the end, because the last definition of an object is the valid one.
    const qsizetype start = pdf.lastIndexOf(head);
    const qsizetype end = start < 0 ? -1 : pdf.indexOf("endobj", start);
    if (end < 0)
        throw std::runtime_error("The PDF lacks an object it should hold");
    return pdf.mid(start + head.size(), end - start - head.size()).trimmed();
}

// Reads the first number after the key: "/Root 12 0 R" gives 12, "/Size 15" gives 15.
int trailerNumber(const QByteArray& trailer, const char* key)
{
    const QRegularExpression pattern(QStringLiteral("/%1 (\\d+)").arg(QLatin1String(key)));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(trailer));
    if (!match.hasMatch())
        throw std::runtime_error("The PDF's trailer lacks an entry it should hold");
    return match.captured(1).toInt();
}

int pageObject(const QByteArray& pdf)
{
    // The line break right after "/Page" keeps the page tree's "/Type /Pages" from matching.
    const QRegularExpression pattern(QStringLiteral("\\n(\\d+) 0 obj\\n<<\\n/Type /Page\\n"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(pdf));
    if (!match.hasMatch())
        throw std::runtime_error("The PDF has no page");
    return match.captured(1).toInt();
}

// Puts the entries before the closing ">>": a dictionary ending in "/A 1\n>>" given "/B 2\n" then
// ends in "/A 1\n/B 2\n>>". The entries bring their own line break.
QByteArray withEntries(QByteArray dictionary, const QByteArray& entries)
{
    if (!dictionary.endsWith(">>"))
        throw std::runtime_error("The PDF holds an object that is no dictionary");
    dictionary.chop(2);
    return dictionary + entries + ">>";
}

// An entry must be exactly 20 bytes long, hence the padding and the space before the line break.
// Offset 1234 becomes "0000001234 00000 n ".
QByteArray xrefLine(qsizetype offset)
{
    return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
}

} // namespace

QByteArray PDFIncrementalUpdate::apply(const QByteArray& pdf, const QSizeF& points)
{
    const qsizetype trailerStart = pdf.lastIndexOf("trailer");
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    // A missing "startxref" is -1 and so fails the second test too.
    if (trailerStart < 0 || startxref < trailerStart)
        throw std::runtime_error("The PDF has no trailer");
    const QByteArray trailer = pdf.mid(trailerStart, startxref - trailerStart);
    // Skips the 9 letters of "startxref" and takes the next line, the offset of the previous
    // cross-reference section, for "/Prev".
    const QByteArray previous = pdf.mid(startxref + 9).trimmed().split('\n').value(0).trimmed();
    const int root = trailerNumber(trailer, "Root");
    const int size = trailerNumber(trailer, "Size");
    const int page = pageObject(pdf);

    // The old media box is taken out first, since a dictionary must not hold the same key twice.
    const QString pageText = QString::fromLatin1(objectBody(pdf, page))
                                 .remove(QRegularExpression(QStringLiteral("/MediaBox \\[[^\\]]*\\]\\n?")));
    const QByteArray mediaBox = "/MediaBox [0 0 " + QByteArray::number(points.width(), 'f', 4) + " "
                                + QByteArray::number(points.height(), 'f', 4) + "]\n";
    const QByteArray catalog = withEntries(objectBody(pdf, root),
                                           "/ViewerPreferences << /FitWindow true >>\n/PageLayout /SinglePage\n");

    QByteArray update = pdf;
    if (!update.endsWith('\n'))
        update += '\n';
    // Offsets count from the start of the file. That works because update begins with the whole
    // document, and each one is taken just before its object is appended.
    const qsizetype pageOffset = update.size();
    update += QByteArray::number(page) + " 0 obj\n" + withEntries(pageText.toLatin1(), mediaBox) + "\nendobj\n";
    const qsizetype catalogOffset = update.size();
    update += QByteArray::number(root) + " 0 obj\n" + catalog + "\nendobj\n";
    const qsizetype xref = update.size();
    // One subsection per object, in ascending numbers.
    const QByteArray pageEntry = QByteArray::number(page) + " 1\n" + xrefLine(pageOffset);
    const QByteArray rootEntry = QByteArray::number(root) + " 1\n" + xrefLine(catalogOffset);
    update += "xref\n" + (page < root ? pageEntry + rootEntry : rootEntry + pageEntry);
    QByteArray info;
    if (trailer.contains("/Info "))
        info = " /Info " + QByteArray::number(trailerNumber(trailer, "Info")) + " 0 R";
    // Size stays the same, because the update reuses two existing object numbers and adds none.
    // "/Info" is repeated when present, as readers start from this last trailer.
    update += "trailer\n<< /Size " + QByteArray::number(size) + " /Root " + QByteArray::number(root) + " 0 R" + info
              + " /Prev " + previous + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return update;
}
