#pragma once

#include "platform/TextFormat.h"

#include <QSizeF>

// The smallest text of the wizard's popups and controls: the login forms'
// body text as the forms draw it on a stage of the same size, so that the
// wizard reads as well as the forms do whatever the package's font scale.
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
    // A control's caption on the wizard's stage, grown alone to the body
    // text's size where it is smaller; the controls are laid out around it.
    static TextFormat atLeastBody(const TextFormat& format);
    // The wizard's stage as the controls are laid out on it.
    static QSizeF wizardStage();
};
