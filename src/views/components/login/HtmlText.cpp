#include "views/components/login/HtmlText.h"

#include "platform/TextField.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

QString HtmlText::plainText(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

bool HtmlText::isUnderlined(const QString& html)
{
    return html.contains(QLatin1String("<u>"), Qt::CaseInsensitive);
}

QString HtmlText::eventTarget(const QString& html)
{
    static const QRegularExpression link(QStringLiteral("href\\s*=\\s*['\"]event:([^'\"]*)['\"]"),
                                         QRegularExpression::CaseInsensitiveOption);
    return link.match(html).captured(1);
}

void HtmlText::fill(TextField& field, const QString& html)
{
    TextFormat format = field.textFormat();
    format.font.setUnderline(isUnderlined(html) && !eventTarget(html).isEmpty());
    field.setTextFormat(format);
    field.setText(plainText(html));
}
