#pragma once

#include "shell/components/BrandStageFixture.h"
#include "shell/components/PointerDriver.h"

#include "platform/Clock.h"
#include "platform/Event.h"
#include "platform/EventDispatcher.h"
#include "platform/ListenerScope.h"
#include "platform/TextField.h"
#include "views/components/login/LoginInputField.h"

#include <QApplication>
#include <QStringList>
#include <memory>
#include <vector>

// The brand loaded, a phone-sized stage that has the keyboard, and a user's
// hands: taps at the centre of controls and typing into the focused field.
class LoginFormFixture : public BrandStageFixture
{
protected:
    static constexpr QSizeF PHONE{390, 844};
    static constexpr QSizeF TABLET{1180, 820};

    void SetUp() override
    {
        BrandStageFixture::SetUp();
        stage->setStageSize(PHONE);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(stage.get(), &activate);
        pointer = std::make_unique<PointerDriver>(*stage);
    }
    void TearDown() override
    {
        recorded.clear();
        pointer.reset();
        BrandStageFixture::TearDown();
    }

    void tap(const DisplayObject& object)
    {
        const QRectF bounds = object.contentBounds();
        pointer->click(object.mapToScene(bounds.center()));
    }
    // A tap on the input box (its focus comes 50 ms later), then the keys.
    void typeInto(LoginInputField& field, const QString& text)
    {
        tap(*field.box());
        Clock::instance().advance(UIInputTextField::TAP_DELAY);
        typeText(text);
    }
    void leaveField() { stage->clearFocus(); }

    // The types of the events of `types` the object sends, in order.
    void record(EventDispatcher& object, const QStringList& types)
    {
        for (const QString& type : types)
            _listeners.listen(object, type, [this](const Event& e) { recorded.push_back(e.clone()); });
    }
    QStringList recordedTypes() const
    {
        QStringList list;
        for (const auto& e : recorded)
            list << e->type();
        return list;
    }

    std::unique_ptr<PointerDriver> pointer;
    std::vector<std::unique_ptr<Event>> recorded;

private:
    ListenerScope _listeners;
};
