#pragma once

#include "wizard/SpriteMobile.h"
#include "wizard/stageManager/StageInitDAO.h"

#include <QJsonObject>
#include <memory>

// The wizard's main character. It keeps the stage record, the stage
// configuration and the character id of the run's first stage and ignores
// touches; it draws nothing until the stage controller plays its clips.
class Human : public SpriteMobile
{
    Q_OBJECT

public:
    Human() = default;

    void init(std::shared_ptr<StageInitDAO> stageInitDAO, const QJsonObject& stageConfigJsonObj)
    {
        _stageInitDAO = std::move(stageInitDAO);
        _stageConfig = stageConfigJsonObj;
        _characterIdStr = _stageInitDAO->characterIdStr;
        setMouseEnabled(false);
    }
    const QString& characterIdStr() const { return _characterIdStr; }
    bool isInitialised() const { return _stageInitDAO != nullptr; }

private:
    std::shared_ptr<StageInitDAO> _stageInitDAO;
    QJsonObject _stageConfig;
    QString _characterIdStr;
};
