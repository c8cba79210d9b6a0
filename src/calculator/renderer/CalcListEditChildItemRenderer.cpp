/*
 * Extends the base row with an age stepper, an age caption and a delete button, built once in the
 * constructor. Presses on the stepper leave the row as age events carrying its node; the row
 * changes no age itself and redraws it when setData or onUpdateItemRenderer reaches refreshAge. A
 * click on delete lays a darkened, blurred picture of the row over it, and the delete event is
 * sent from the left half of that cover.
 */
#include "calculator/renderer/CalcListEditChildItemRenderer.h"

#include "calculator/CalcLabel.h"
#include "calculator/CalcSideBarEvent.h"
#include "calculator/renderer/CalcNumericStepperForBaseItemRenderer.h"
#include "calculator/renderer/IconButton.h"
#include "platform/BitmapFilters.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"
#include "shell/ShapeUtil.h"
#include "shell/components/TextStyleFormat.h"
#include "shell/whitelabel/ResourceBitmap.h"

#include <cmath>

CalcListEditChildItemRenderer::CalcListEditChildItemRenderer(int totalW, int totalH, bool smartphone)
    : CalcListBaseItemRenderer(totalW, totalH, false, smartphone)
{
    buildEditor();
}

CalcListEditChildItemRenderer::~CalcListEditChildItemRenderer() = default;

void CalcListEditChildItemRenderer::buildEditor()
{
    using C = CalcSideBarEvent;
    _ageStepper = static_cast<CalcNumericStepperForBaseItemRenderer*>(
        addChild(std::make_unique<CalcNumericStepperForBaseItemRenderer>(_height, false)));
    // The stepper's own events become the age events of this row.
    auto relay = [this](const QString& from, const QString& to) {
        _editorListeners.listen(*_ageStepper, from, [this, to](const Event& e) {
            // The stepper's own event ends here, so that ancestors see just the translated one.
            // This class hands the stepper no node, which is why the new event takes _data from
            // the row.
            e.stopPropagation();
            dispatchEvent(CalcSideBarEvent(to, true, _data));
        });
    };
    relay(C::ON_ITEM_RENDERER_NUM_STEPPER_PLUS, C::ON_ITEM_RENDERER_AGE_STEPPER_PLUS);
    relay(C::ON_ITEM_RENDERER_NUM_STEPPER_MINUS, C::ON_ITEM_RENDERER_AGE_STEPPER_MINUS);
    _valueLabel->setSolidTint(defaultSelectedColor);
    _ageCaption = CalcLabel::add(*this, scale);
    CalcLabel::set(*_ageCaption, getString(QStringLiteral("@strings/calcAge")),
                   getStyle(QStringLiteral("@styles/calcListEditChildRendererAgeLabel")));
    _deleteBtn = static_cast<IconButton*>(addChild(std::make_unique<IconButton>(
        int(86 * scale), _height, getDrawable(QStringLiteral("@drawables/iconCalcDelete")), 0, 0, false, nullptr,
        true, -1)));
    _editorListeners.listen(*_deleteBtn, PointerEvent::CLICK, [this](const Event&) { showConfirmation(); });
}

void CalcListEditChildItemRenderer::setData(const CalcListNode& node)
{
    // The base goes first because refreshAge reads _data. Without a node the method stops before
    // that read, and the editor parts keep their last state.
    CalcListBaseItemRenderer::setData(node);
    if (!node)
        return;
    // For any other gender the three age parts are hidden while the delete button stays, so such a
    // member can still be removed.
    const bool child =
        node->gender == CalcListDataVO::GENDER_CHILD_MALE || node->gender == CalcListDataVO::GENDER_CHILD_FEMALE;
    _ageStepper->setVisible(child);
    _ageCaption->setVisible(child);
    _valueLabel->setVisible(child);
    refreshAge();
}

void CalcListEditChildItemRenderer::refreshAge()
{
    // The text is set before the layout, since posElements works with the label's new size.
    CalcLabel::set(*_valueLabel, QString::number(_data->age()), labelTextFormat);
    posElements();
}

void CalcListEditChildItemRenderer::onUpdateItemRenderer()
{
    refreshAge();
}

void CalcListEditChildItemRenderer::posElements()
{
    CalcListBaseItemRenderer::posElements();
    // The stepper pointer stands for the whole editor: as long as it is null, the base layout is
    // all there is to do.
    if (!_ageStepper)
        return;
    const double stepperW = 130 * scale;
    // The parts are placed from right to left, each from the x of the one before, so the order
    // matters. With scale 1 and a width of 600 the stepper lands at 600 - 130 - 188 = 282, the
    // value label at 280 and the caption's right edge at 278.
    _ageStepper->setPos(_width - stepperW - 188 * scale, 0);
    _valueLabel->setPos(_ageStepper->x() - 2 * scale, CalcLabel::centred(_height, _valueLabel->height()));
    _ageCaption->setPos(_valueLabel->x() - 2 * scale - _ageCaption->width(),
                        CalcLabel::centred(_height, _ageCaption->height()));
    _deleteBtn->setPos(_width - 14 * scale - _deleteBtn->width(), CalcLabel::centred(_height, _deleteBtn->height()));
}

void CalcListEditChildItemRenderer::showConfirmation()
{
    // One cover at a time: a second one would overwrite the pointer to the first, which
    // cancelConfirmation could then no longer remove.
    if (_confirmation)
        return;
    // The picture is taken before the cover becomes a child, so it shows the bare row.
    QImage shot = getScreenShot();
    BitmapFilters::multiplyChannels(shot, 0.6, 0.6, 0.6);
    BitmapFilters::blur(shot, 10, 10, 3);
    _confirmation = addChild(std::make_unique<ResourceBitmap>(shot));
    _confirmation->setZValue(2);
    // The halves are fully transparent and just catch clicks. As children of the cover they come
    // and go with it.
    _deleteHalf = _confirmation->addChild(ShapeUtil::drawRect(_width / 2.0, _height, 0x000000, 0));
    _cancelHalf = _confirmation->addChild(ShapeUtil::drawRect(_width / 2.0, _height, 0x000000, 0));
    _cancelHalf->setX(_width / 2.0);
    TextStyle style = getStyle(QStringLiteral("@styles/calcListEditChildRendererDeleteLabel"));
    TextField* deleteText = CalcLabel::add(*_confirmation, scale);
    TextField* cancelText = CalcLabel::add(*_confirmation, scale);
    for (auto [field, id] : {std::pair{deleteText, QStringLiteral("@strings/wizardFamilyDelete")},
                             std::pair{cancelText, QStringLiteral("@strings/cancelLabel")}}) {
        CalcLabel::set(*field, getString(id), style);
        TextFormat format = field->textFormat();
        format.font.setUnderline(true);
        field->setTextFormat(format);
    }
    // Shares the free width equally before, between and after the two texts. For a row of 500 with
    // texts of 100 and 80, g is trunc(320 / 3) = 106, which puts delete at 106 and cancel at 312.
    const double g = std::trunc((_width - deleteText->width() - cancelText->width()) / 3);
    deleteText->setPos(g, CalcLabel::centred(_height, deleteText->height()));
    cancelText->setPos(g + deleteText->width() + g, CalcLabel::centred(_height, cancelText->height()));
    // The row does not remove itself or its cover here; it only reports the wish, and whoever
    // handles the event acts on it.
    _editorListeners.listen(*_deleteHalf, PointerEvent::CLICK, [this](const Event&) {
        dispatchEvent(CalcSideBarEvent(CalcSideBarEvent::ON_ITEM_RENDERER_DELETE_ITEM, true, _data));
    });
    _editorListeners.listen(*_cancelHalf, PointerEvent::CLICK, [this](const Event&) { cancelConfirmation(); });
}

void CalcListEditChildItemRenderer::cancelConfirmation()
{
    // Later: the click that asked for it is still being delivered to the half.
    DisplayObject* confirmation = std::exchange(_confirmation, nullptr);
    // Both halves belong to the cover that is about to go, so their pointers are dropped with it.
    // As _confirmation is already null, showConfirmation can build a new cover even before the old
    // one is deleted.
    _deleteHalf = _cancelHalf = nullptr;
    confirmation->setVisible(false);
    confirmation->deleteLater();
}
