/*
 * Empties the shared VideoModel and ReplacementMapModel, which stay mapped as singletons.
 */
#include "content/ClearVideoModelCommand.h"

#include "content/ReplacementMapModel.h"
#include "content/VideoModel.h"

void ClearVideoModelCommand::execute()
{
    inject<VideoModel>().clear();
    inject<ReplacementMapModel>().clear();
}
