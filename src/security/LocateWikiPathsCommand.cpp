#include "security/LocateWikiPathsCommand.h"

LocateRemotePathsCommand::Texts LocateWikiPathsCommand::texts() const
{
    return {QStringLiteral("wiki-cats"), QStringLiteral("wikiPaths"),
            QStringLiteral("LocateWikiPathsCommand - API TimeOut"), QStringLiteral("Cannot reach Wiki Cats"),
            QStringLiteral("Cannot resolve Wiki paths")};
}
