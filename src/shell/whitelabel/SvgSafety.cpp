/*
 * Walks an SVG document's XML tokens once and refuses it at the first token that is not admitted.
 * A start element is checked by its name, then by its attributes, and an href value goes on to the
 * link check. Nothing is stripped or repaired, so the answer is yes or no for the document as a
 * whole.
 */
#include "shell/whitelabel/SvgSafety.h"

#include <QXmlStreamReader>

namespace {
bool isSafeElement(QStringView name)
{
    return name.compare(u"script", Qt::CaseInsensitive) != 0
        && name.compare(u"foreignObject", Qt::CaseInsensitive) != 0
        && name.compare(u"handler", Qt::CaseInsensitive) != 0
        && name.compare(u"listener", Qt::CaseInsensitive) != 0;
}

bool isSafeLink(QStringView value)
{
    const QStringView link = value.trimmed();
    return link.startsWith(u'#') || link.startsWith(u"data:image/png;", Qt::CaseInsensitive)
        || link.startsWith(u"data:image/jpeg;", Qt::CaseInsensitive);
}

bool isSafeAttribute(const QXmlStreamAttribute& attribute)
{
    // The local name carries no namespace prefix, so "href" below covers xlink:href too.
    const QStringView name = attribute.name();
    if (name.startsWith(u"on", Qt::CaseInsensitive)
        || attribute.value().contains(u"javascript:", Qt::CaseInsensitive))
        return false;
    if (name == u"href")
        return isSafeLink(attribute.value());
    // url(...) in presentation attributes and inline style may only point into the document.
    const QStringView value = attribute.value();
    // The loop looks at each url( in the value: "url( '#a')" is trimmed and loses its quote,
    // leaving "#a')", which passes.
    for (qsizetype at = value.indexOf(u"url(", 0, Qt::CaseInsensitive); at >= 0;
         at = value.indexOf(u"url(", at + 4, Qt::CaseInsensitive)) {
        QStringView target = value.mid(at + 4).trimmed();
        if (target.startsWith(u'\'') || target.startsWith(u'"'))
            target = target.mid(1);
        if (!target.startsWith(u'#'))
            return false;
    }
    return true;
}
} // namespace

bool SvgSafety::isDataOnly(const QByteArray& svg)
{
    QXmlStreamReader reader(svg);
    bool sawRoot = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::ProcessingInstruction:
            return false;
        case QXmlStreamReader::StartElement:
            if (!sawRoot && reader.name() != u"svg")
                return false;
            sawRoot = true;
            if (!isSafeElement(reader.name()))
                return false;
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                if (!isSafeAttribute(attribute))
                    return false;
            // Reading the text moves the reader past the element, so the attributes must be
            // checked before. A child element inside style raises a reader error, which the final
            // test turns into a refusal.
            if (reader.name() == u"style" && reader.readElementText().contains(QLatin1String("url("), Qt::CaseInsensitive))
                return false;
            break;
        default:
            break;
        }
    }
    // atEnd() also turns true on an XML error, so a malformed or cut-off document leaves the loop
    // and is refused here.
    return sawRoot && !reader.hasError();
}
