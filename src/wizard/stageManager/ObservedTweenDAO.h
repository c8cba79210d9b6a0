#pragma once

#include "platform/Tween.h"

#include <QPointer>
#include <QString>

// One observed tween of the stage manager's registry.
class ObservedTweenDAO
{
public:
    // The tween is registered before it runs: a factory that starts it on the
    // wizard's clock with the registry's completion handler.
    using Starter = std::function<QPointer<Tween>(std::function<void()> onComplete)>;

    ObservedTweenDAO(QString tweenGroupId, QString tweenId, Starter start, QString stageIdStr)
        : _tweenGroupId(std::move(tweenGroupId)), _tweenId(std::move(tweenId)), _start(std::move(start)),
          _stageIdStr(std::move(stageIdStr))
    {
    }

    const QString& tweenGroupId() const { return _tweenGroupId; }
    // Names the tween within its group (its identity in compare()).
    const QString& tween() const { return _tweenId; }
    const QString& stageIdStr() const { return _stageIdStr; }
    const Starter& starter() const { return _start; }

    bool compare(const ObservedTweenDAO& other) const
    {
        return other._tweenId == _tweenId && other._tweenGroupId == _tweenGroupId && other._stageIdStr == _stageIdStr;
    }

private:
    QString _tweenGroupId;
    QString _tweenId;
    Starter _start;
    QString _stageIdStr;
};

// One callback of a group of observed tweens.
class ObservedTweenGroupCallbackDAO
{
public:
    ObservedTweenGroupCallbackDAO(QString tweenGroupId, std::function<void()> callbackFn)
        : _tweenGroupId(std::move(tweenGroupId)), _callbackFn(std::move(callbackFn))
    {
    }
    const QString& tweenGroupId() const { return _tweenGroupId; }
    const std::function<void()>& callbackFn() const { return _callbackFn; }

private:
    QString _tweenGroupId;
    std::function<void()> _callbackFn;
};
