#include "shell/BaseAlertWindow.h"

#include "platform/Graphics.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "platform/TextField.h"
#include "shell/DeviceUtil.h"
#include "shell/DimensionsUtil.h"
#include "shell/ShapeUtil.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/TextStyleFormat.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <limits>

BaseAlertWindow::BaseAlertWindow(const QString& title, const QString& message)
{
    _background = addChild(std::make_unique<DisplayObject>());
    _contentBox = addChild(std::make_unique<DisplayObject>());
    _title = _contentBox->addChild(makeText(title, QStringLiteral("@styles/loginSubTitleStyle")));
    _message = _contentBox->addChild(makeText(message, QStringLiteral("@styles/loginParagraphStyle")));
    _message->setPos(0, _title->height());
}

BaseAlertWindow::~BaseAlertWindow()
{
    if (_backdrop)
        _backdrop->deleteLater();
}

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
    const qreal width = boxWidth + 2 * UI_BOX_PADDING_HORIZONTAL;
    const qreal height = boxHeight + 2 * UI_BOX_PADDING_VERTICAL;
    ShapeUtil::drawRoundRect(*_background, 0, width, height, getColor(QStringLiteral("@colors/loginBoxColor")), 1);
    // The border lies inside the background, so the window's size stays the dialog's.
    Graphics& border = _background->graphics();
    border.lineStyle(BORDER_WIDTH, getColor(QStringLiteral("@colors/defaultLoginTextColor")), 1);
    border.drawRect(BORDER_WIDTH / 2.0, BORDER_WIDTH / 2.0, width - BORDER_WIDTH, height - BORDER_WIDTH);
    border.lineStyle();
    _contentBox->setPos(UI_BOX_PADDING_HORIZONTAL, UI_BOX_PADDING_VERTICAL);
    setUniformScale(DimensionsUtil::instance().getFactor());
}

QPoint BaseAlertWindow::windowPosition(QPoint mainWindowPos, QSizeF mainStageSize, QSizeF dialogSize)
{
    return QPoint(int(mainWindowPos.x() + mainStageSize.width() / 2 - dialogSize.width() / 2),
                  int(mainWindowPos.y() + mainStageSize.height() / 2 - dialogSize.height() / 2));
}

double BaseAlertWindow::dialogScale(double densityFactor, bool desktop, bool phoneBuild, QSizeF mainStageSize)
{
    if (!desktop || mainStageSize.isEmpty())
        return densityFactor;
    const double designWidth = phoneBuild ? DimensionsUtil::DESIGN_WIDTH_PORTRAIT : DimensionsUtil::DESIGN_WIDTH_LANDSCAPE;
    return std::max(densityFactor, mainStageSize.width() / designWidth);
}

void BaseAlertWindow::show(Stage* mainStage)
{
    if (!_window) {
        setUniformScale(dialogScale(DimensionsUtil::instance().getFactor(), DeviceUtil::isDesktop(),
                                    DimensionsUtil::isPhoneBuild(), mainStage ? mainStage->stageSize() : QSizeF()));
        openWindow(mainStage);
        if (mainStage)
            addBackdrop(*mainStage);
    }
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
    dialogStage->setStageSize(size);

    QPoint origin;
    QSizeF area;
    qreal scale = 1;
    const QList<QGraphicsView*> mainViews = mainStage ? mainStage->views() : QList<QGraphicsView*>();
    if (!mainViews.isEmpty()) {
        QWidget* mainWindow = mainViews.first()->window();
        // A window of its own that stays above the app's and ends with it.
        view->setParent(mainWindow, view->windowFlags());
        origin = mainWindow->pos();
        area = mainWindow->size();
        // As large as the app's window shows its stage.
        if (const auto* mainView = qobject_cast<const StageView*>(mainViews.first()))
            scale = mainView->stageScale();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        origin = screen->availableGeometry().topLeft();
        area = screen->availableGeometry().size();
    }
    const QSize shown = (QSizeF(size) * scale).toSize();
    view->setFixedSize(shown);
    view->move(windowPosition(origin, area, shown));

    dialogStage->setRoot(this); // the window's stage owns the dialog from now on
    _window = view.release();   // deleted when it closes
}

void BaseAlertWindow::addBackdrop(Stage& mainStage)
{
    // A square of the stage's longer side still covers it after a phone turns.
    const qreal side = std::max(mainStage.stageWidth(), mainStage.stageHeight());
    std::unique_ptr<DisplayObject> veil = ShapeUtil::drawRect(side, side, BACKDROP_COLOR, BACKDROP_ALPHA);
    // Clicks go through: the drawn dialog is not modal.
    veil->setMouseEnabled(false);
    veil->setZValue(std::numeric_limits<qreal>::max());
    _backdrop = veil.get();
    mainStage.addItem(veil.release()); // the stage owns it; the dialog's end deletes it
}

void BaseAlertWindow::close()
{
    if (_window)
        _window->close();
}
