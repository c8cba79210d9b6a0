#pragma once

#include "platform/AsyncCommand.h"

#include <QString>
#include <vector>

// Third boot step: the four packaged HTML pages, stored by id in the API
// model. A page that cannot be read is logged and left without text; the
// pages after it are still read. The step succeeds either way.
class LoadLocalHTMLFilesCommand : public AsyncCommand
{
public:
    struct Page
    {
        QString id;
        QString file;
    };
    static const std::vector<Page>& pages();

    void execute() override;
};
