#pragma once

#include "platform/ListenerScope.h"
#include "wizard/gui/PopupBase.h"

// A question with two answers: cancel at the bottom left, OK at the bottom
// right, their tap areas reaching the panel's edges. A tap slides the popup
// out; the answer of the last tap ("ok" or "cancel") follows when the
// slide-out completes. A slide-out nobody asked for by a tap sends nothing.
class PopupAlert : public PopupBase
{
    Q_OBJECT

public:
    PopupAlert(const QString& headline, const QString& text, const QString& btnCancel_label = QStringLiteral("Nein"),
               const QString& btnOk_label = QStringLiteral("Ja"));
    ~PopupAlert() override;

    KitButton* cancelButton() const { return _cancel; }
    KitButton* okButton() const { return _ok; }
    void dispose() override;

private:
    enum class Answer { None, Ok, Cancel };
    void answer(Answer answer);
    void slidOut() override;

    KitButton* _cancel = nullptr;
    KitButton* _ok = nullptr;
    Answer _lastTapped = Answer::None;
    ListenerScope _buttons;
};
