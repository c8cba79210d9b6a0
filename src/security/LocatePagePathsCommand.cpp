#include "security/LocatePagePathsCommand.h"

LocateRemotePathsCommand::Texts LocatePagePathsCommand::texts() const
{
    return {QStringLiteral("page-cats"), QStringLiteral("pagePaths"),
            QStringLiteral("LocatePagePathsCommand - API TimeOut"), QStringLiteral("Cannot reach LocatePagePathsCommand"),
            QStringLiteral("Cannot resolve Backend paths")};
}
