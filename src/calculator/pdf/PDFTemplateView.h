#pragma once

#include "shell/components/ResourceSprite.h"

#include <QString>

// The report page being composed: the brand's template picture at 0, 0 and
// on top of it the bars and texts in the order they are added. One unit is
// one template pixel. Never shown on screen; the writer takes its picture.
class PDFTemplateView : public ResourceSprite
{
    Q_OBJECT

public:
    static inline const QString TEMPLATE_ID = QStringLiteral("@drawables/pdfLayoutTemplate");
    static inline const QString ALIGN_RIGHT = QStringLiteral("right");

    PDFTemplateView();

    // An opaque rectangle without outline; colour as 0xRRGGBB.
    void addShape(int x, int y, int width, int height, quint32 colour);
    // One single-line text in the style of that id, its top at y; with align
    // "right" it ends at x, else it starts there. Throws for an unknown style.
    void addText(const QString& text, int x, int y, const QString& format, const QString& align = {});
};
