#pragma once

#include "wizard/stageComponents/HorizontalDistributedCoords.h"
#include "wizard/stageComponents/MembersCountDAO.h"

#include <vector>

class DisplayObject;
class FamilyMember2D;

// Where the family's figures stand in a row and how they are stacked. Every
// layout call returns the same record, overwritten by the next call: callers
// use the result at once.
class FamilyMemberMotion
{
public:
    using Figures = std::vector<FamilyMember2D*>;

    static MembersCountDAO getCountMembersAndStrollers(const Figures& figures);

    const HorizontalDistributedCoords& getEvenDistributedXCoordinates(const Figures& figures, int centerX, int slotWidth);
    const HorizontalDistributedCoords& getEvenRightAlignedXCoordinates(const Figures& figures, int rightX, int slotWidth,
                                                                       double backRowScale);

    // Moves every figure, in list order, to the bottom of the container: with
    // the list in ascending age the youngest ends in front.
    static void zSortDesc(DisplayObject& container, const Figures& figures);

private:
    HorizontalDistributedCoords _coords;
};
