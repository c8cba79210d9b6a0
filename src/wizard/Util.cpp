/*
 * Draws one random letter, then one random digit, per pair, so the text has twice `pairs`
 * characters; zero or fewer pairs give an empty one.
 */
#include "wizard/Util.h"

#include <QRandomGenerator>

QString Util::uniqueId(int pairs)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static const QString digits = QStringLiteral("0123456789");
    QString id;
    for (int i = 0; i < pairs; ++i) {
        id += letters.at(QRandomGenerator::global()->bounded(int(letters.size())));
        id += digits.at(QRandomGenerator::global()->bounded(int(digits.size())));
    }
    return id;
}
