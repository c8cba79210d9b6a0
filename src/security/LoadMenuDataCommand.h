#pragma once

#include "platform/AsyncCommand.h"

#include <QByteArray>

// Fills the main menu's tree after each login: from the backend when it
// answers with a menu, else from the packaged "velmora/menu.json". Fails
// when neither gives a menu.
class LoadMenuDataCommand : public AsyncCommand
{
public:
    void execute() override;

private:
    void loadPackagedMenu();
    bool store(const QByteArray& text);
    void finish(bool success);
};
