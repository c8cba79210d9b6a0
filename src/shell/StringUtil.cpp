/*
 * Replaces successively, so inserted text can be filled too: "%1s" with "%2s", "x" gives "x".
 */
#include "shell/StringUtil.h"

QString StringUtil::format(QString text, const QStringList& args)
{
    for (qsizetype i = 0; i < args.size(); ++i)
        text.replace(QLatin1Char('%') + QString::number(i + 1) + QLatin1Char('s'), args[i]);
    return text;
}
