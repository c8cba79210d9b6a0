/*
 * Lays out a family's figures in a row and stacks them in depth. Both row layouts first count
 * strollers apart from the other figures, then let the one shared coordinate record work out the
 * positions, so the second layout overwrites the first.
 */
#include "wizard/stageComponents/FamilyMemberMotion.h"

#include "wizard/Scaler.h"
#include "wizard/stageComponents/FamilyMember2D.h"

MembersCountDAO FamilyMemberMotion::getCountMembersAndStrollers(const Figures& figures)
{
    MembersCountDAO counts;
    for (const FamilyMember2D* figure : figures)
        ++(figure->isStroller() ? counts.strollers : counts.others);
    return counts;
}

const HorizontalDistributedCoords& FamilyMemberMotion::getEvenDistributedXCoordinates(const Figures& figures,
                                                                                      int centerX, int slotWidth)
{
    _coords.distributeToCenter(getCountMembersAndStrollers(figures), centerX, slotWidth);
    return _coords;
}

const HorizontalDistributedCoords& FamilyMemberMotion::getEvenRightAlignedXCoordinates(const Figures& figures,
                                                                                       int rightX, int slotWidth,
                                                                                       double backRowScale)
{
    // The back row is drawn smaller, so its slots shrink by the same factor before truncation: a
    // slot of 101 at scale 0.5 becomes 50.
    _coords.distributeRightAligned(getCountMembersAndStrollers(figures), rightX,
                                   Scaler::truncate(slotWidth * backRowScale));
    return _coords;
}

void FamilyMemberMotion::zSortDesc(DisplayObject& container, const Figures& figures)
{
    for (FamilyMember2D* figure : figures)
        container.addChildAt(figure, 0);
}
