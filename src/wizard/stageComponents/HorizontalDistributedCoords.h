#pragma once

#include "wizard/stageComponents/MembersCountDAO.h"

#include <vector>

// The x slots of a row of family figures, whole pixels. Each layout empties
// both lists and fills them again from the counts it is given.
class HorizontalDistributedCoords
{
public:
    std::vector<int> vecOthersPos;
    std::vector<int> vecStrollersPos;

    int others() const { return _counts.others; }
    int strollers() const { return _counts.strollers; }

    // Standing slots left to right around the centre line; the strollers are
    // centred under the leftmost standing slot (or on the centre line).
    void distributeToCenter(const MembersCountDAO& counts, int centerX, int slotWidth);
    // Standing slots right to left from the right edge, one slot left free,
    // then the strollers every two slots further left.
    void distributeRightAligned(const MembersCountDAO& counts, int rightX, int slotWidth);

private:
    void reset(const MembersCountDAO& counts);

    MembersCountDAO _counts;
};
