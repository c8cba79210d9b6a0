/*
 * Builds a centred, multi-line text field and hands its ownership to the caller.
 */
#include "content/StopText.h"

#include "platform/TextField.h"
#include "platform/TextFormat.h"

namespace StopText {

std::unique_ptr<TextField> make(int pixelSize, bool bold)
{
    auto field = std::make_unique<TextField>();
    TextFormat format;
    format.font.setPixelSize(pixelSize);
    format.font.setBold(bold);
    format.color = Qt::white;
    format.align = Qt::AlignHCenter;
    field->setTextFormat(format);
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setAutoSize(TextField::AutoSize::Left);
    // The text takes no mouse input itself, so it doesn't act as a click target above other
    // content.
    field->setMouseEnabled(false);
    return field;
}

} // namespace StopText
