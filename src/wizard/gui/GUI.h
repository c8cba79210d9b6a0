#pragma once

#include "wizard/SpriteMobile.h"
#include "wizard/stageManager/StageInitDAO.h"

#include <memory>

// The stage controls (left, right, select, close, settings, rent-or-own
// switch). Until the controls are built this holds the record the next
// showing of the controls reads, and nothing is drawn.
class GUI : public SpriteMobile
{
    Q_OBJECT

public:
    static inline bool supportScreenSwipe = true;

    explicit GUI(std::shared_ptr<StageInitDAO> stageInitDAO) : _stageInitDAO(std::move(stageInitDAO)) {}

    void update(std::shared_ptr<StageInitDAO> stageInitDAO) { _stageInitDAO = std::move(stageInitDAO); }
    const StageInitDAO& stageInitDAO() const { return *_stageInitDAO; }
    // While modal the controls ignore taps and swipes.
    void setModal(bool) {}
    void showGuiElements() {}
    void hideGuiElements() {}

private:
    std::shared_ptr<StageInitDAO> _stageInitDAO;
};
