#pragma once

#include "platform/TextFormat.h"

#include <QSizeF>

// The smallest text of the wizard's popups: the login forms' body text as
// the forms draw it on a stage of the same size, so that a popup reads as
// well as the forms do whatever the package's font scale.
class LegibleText
{
public:
    static inline const QString BODY_STYLE = QStringLiteral("@styles/loginParagraphStyle");

    // The body text's pixel size; the forms scale by the stage's width in
    // their own orientation over the width they are designed for.
    static int minimumPixelSize(QSizeF stage);
    // How much a popup's texts grow so that its body text is no smaller than
    // that (1 when it already is); its headline and captions grow alike.
    static double growthFor(const TextFormat& body, QSizeF stage);
    static TextFormat grown(TextFormat format, double growth);
};
