#include "shell/BaseAlertWindow.h"

#include "platform/Stage.h"
#include "platform/StageView.h"
#include "platform/TextField.h"
#include "shell/DimensionsUtil.h"
#include "shell/ShapeUtil.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/TextStyleFormat.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

BaseAlertWindow::BaseAlertWindow(const QString& title, const QString& message)
{
    _background = addChild(std::make_unique<DisplayObject>());
    _contentBox = addChild(std::make_unique<DisplayObject>());
    _title = _contentBox->addChild(makeText(title, QStringLiteral("@styles/loginSubTitleStyle")));
    _message = _contentBox->addChild(makeText(message, QStringLiteral("@styles/loginParagraphStyle")));
    _message->setPos(0, _title->height());
}

BaseAlertWindow::~BaseAlertWindow() = default;

std::unique_ptr<TextField> BaseAlertWindow::makeText(const QString& text, const QString& styleId) const
{
    auto field = TextFieldUtil::getSingleLineTextField();
    // Messages may come from outside: plain text, never markup.
    field->setText(text);
    TextStyleFormat::apply(*field, getStyle(styleId));
    if (field->width() > MAX_WIDTH) {
        field->setMultiline(true);
        field->setWordWrap(true);
        field->setWidth(MAX_WIDTH);
    }
    return field;
}

qreal BaseAlertWindow::contentWidth(qreal buttonsWidth) const
{
    return std::max({_title->width(), _message->width(), buttonsWidth});
}

void BaseAlertWindow::layoutDialog(DisplayObject& buttons, QSizeF buttonsSize)
{
    const qreal buttonsWidth = buttonsSize.width();
    const qreal boxWidth = contentWidth(buttonsWidth);
    _title->setPos((boxWidth - _title->width()) / 2, 0);
    _message->setPos((boxWidth - _message->width()) / 2, _title->height() + UI_PADDING);
    buttons.setPos((boxWidth - buttonsWidth) / 2, _message->y() + _message->height() + UI_PADDING);
    const qreal boxHeight = buttons.y() + buttonsSize.height();
    ShapeUtil::drawRoundRect(*_background, 0, boxWidth + 2 * UI_BOX_PADDING_HORIZONTAL,
                             boxHeight + 2 * UI_BOX_PADDING_VERTICAL, getColor(QStringLiteral("@colors/loginBoxColor")),
                             1);
    _contentBox->setPos(UI_BOX_PADDING_HORIZONTAL, UI_BOX_PADDING_VERTICAL);
    setUniformScale(DimensionsUtil::instance().getFactor());
}

QPoint BaseAlertWindow::windowPosition(QPoint mainWindowPos, QSizeF mainStageSize, QSizeF dialogSize)
{
    return QPoint(int(mainWindowPos.x() + mainStageSize.width() / 2 - dialogSize.width() / 2),
                  int(mainWindowPos.y() + mainStageSize.height() / 2 - dialogSize.height() / 2));
}

void BaseAlertWindow::show(Stage* mainStage)
{
    if (!_window)
        openWindow(mainStage);
    _window->show();
    _window->raise();
    _window->activateWindow();
}

void BaseAlertWindow::openWindow(Stage* mainStage)
{
    auto* dialogStage = new Stage; // owned by the window, below
    auto view = std::make_unique<StageView>(dialogStage);
    dialogStage->setParent(view.get());
    view->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setBackgroundBrush(QColor(QRgb(getColor(QStringLiteral("@colors/loginBoxColor")))));
    const QSize size(int(std::ceil(_background->width() * scaleX())), int(std::ceil(_background->height() * scaleY())));
    view->setFixedSize(size);
    dialogStage->setStageSize(size);

    QPoint origin;
    QSizeF area;
    const QList<QGraphicsView*> mainViews = mainStage ? mainStage->views() : QList<QGraphicsView*>();
    if (!mainViews.isEmpty()) {
        QWidget* mainWindow = mainViews.first()->window();
        // A window of its own that stays above the app's and ends with it.
        view->setParent(mainWindow, view->windowFlags());
        origin = mainWindow->pos();
        area = mainStage->stageSize();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        origin = screen->availableGeometry().topLeft();
        area = screen->availableGeometry().size();
    }
    view->move(windowPosition(origin, area, size));

    dialogStage->setRoot(this); // the window's stage owns the dialog from now on
    _window = view.release();   // deleted when it closes
}

void BaseAlertWindow::close()
{
    if (_window)
        _window->close();
}
