/*
 * Draws a plain panel with a frame, a caption and an optional detail line, sized by the fixed size
 * or else by the stage. Each change of size or detail, each arrival on the stage and each stage
 * resize ends in redraw(), which rebuilds the whole drawing. The resize listener is held only
 * while the view is on the stage.
 */
#include "shell/components/PlaceholderView.h"

#include "platform/Stage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

namespace {

// Neutral colours: a placeholder must not look like a finished brand screen.
constexpr quint32 BACKGROUND = 0xF2F2F2;
constexpr quint32 FRAME = 0xB0B0B0;
constexpr quint32 TEXT = 0x505050;
constexpr qreal FRAME_INSET = 8;
constexpr qreal CAPTION_PIXELS = 22;
constexpr qreal DETAIL_PIXELS = 15;

QPainterPath centredText(const QString& text, qreal pixels, QPointF centre)
{
    QFont font;
    font.setPixelSize(int(pixels));
    const QFontMetricsF metrics(font);
    QPainterPath path;
    // addText() takes the left end of the baseline, so the text starts half its width to the left
    // and sits half the ascent below the centre.
    path.addText(centre.x() - metrics.horizontalAdvance(text) / 2, centre.y() + metrics.ascent() / 2, font, text);
    return path;
}

} // namespace

PlaceholderView::PlaceholderView(QString name, quint32 targetId) : _name(std::move(name)), _targetId(targetId)
{
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { onAddedToStage(); });
    _listeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) { _stageListeners.clear(); });
}

QString PlaceholderView::caption() const
{
    if (_targetId == NO_TARGET)
        return _name;
    // Target 26 with the name "Foo" reads "Foo (0x1A)"; only the digits are put in capitals.
    return QStringLiteral("%1 (0x%2)").arg(_name, QString::number(_targetId, 16).toUpper());
}

void PlaceholderView::setFixedSize(qreal width, qreal height)
{
    _fixedSize = QSizeF(width, height);
    redraw();
}

void PlaceholderView::setDetail(const QString& detail)
{
    _detail = detail;
    redraw();
}

void PlaceholderView::onAddedToStage()
{
    _stageListeners.clear();
    _stageListeners.listen(*stage(), Stage::RESIZE, [this](const Event&) { redraw(); });
    redraw();
}

QSizeF PlaceholderView::drawingSize() const
{
    // A fixed size with a zero or negative side counts as empty, and the stage decides again.
    if (!_fixedSize.isEmpty())
        return _fixedSize;
    return stage() ? stage()->stageSize() : QSizeF();
}

void PlaceholderView::redraw()
{
    const QSizeF size = drawingSize();
    Graphics& g = graphics();
    // Cleared before the size check, so a view left without a size shows nothing instead of its
    // old drawing.
    g.clear();
    if (size.isEmpty())
        return;
    g.beginFill(BACKGROUND);
    g.drawRect(0, 0, size.width(), size.height());
    g.endFill();
    g.lineStyle(1, FRAME);
    // Keeps the frame inside small views: at 20 units high the inset is 5 instead of 8, leaving a
    // frame 10 high.
    const qreal inset = std::min({FRAME_INSET, size.width() / 4, size.height() / 4});
    g.drawRect(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset);
    g.lineStyle();
    const QPointF centre(size.width() / 2, size.height() / 2);
    const qreal captionPixels = std::min(CAPTION_PIXELS, size.height() / 2);
    g.beginFill(TEXT);
    // In a view 400 high with a detail, the caption centres on 200 - 22 = 178 and the detail on
    // 200 + 15 = 215.
    g.drawPath(centredText(caption(), captionPixels, _detail.isEmpty() ? centre : centre - QPointF(0, captionPixels)));
    if (!_detail.isEmpty())
        g.drawPath(centredText(_detail, DETAIL_PIXELS, centre + QPointF(0, DETAIL_PIXELS)));
    g.endFill();
}
