#include "wizard/stageComponents/HorizontalDistributedCoords.h"

#include "wizard/Scaler.h"

// Every intermediate value is stored as a whole number, cut toward zero: with
// an odd slot width both halves are cut, shifting the row left by a pixel.
namespace {

int firstSlot(int center, int count, int slotWidth)
{
    const int start = Scaler::truncate(center - count * slotWidth / 2.0);
    return Scaler::truncate(start + slotWidth / 2.0);
}

} // namespace

void HorizontalDistributedCoords::reset(const MembersCountDAO& counts)
{
    _counts = counts;
    vecOthersPos.clear();
    vecStrollersPos.clear();
}

void HorizontalDistributedCoords::distributeToCenter(const MembersCountDAO& counts, int centerX, int slotWidth)
{
    reset(counts);
    const int x = firstSlot(centerX, counts.others, slotWidth);
    for (int i = 0; i < counts.others; ++i)
        vecOthersPos.push_back(x + i * slotWidth);

    const int strollerCenter = counts.others > 0 ? vecOthersPos.front() : centerX;
    const int s = firstSlot(strollerCenter, counts.strollers, slotWidth);
    for (int i = 0; i < counts.strollers; ++i)
        vecStrollersPos.push_back(s + i * slotWidth);
}

void HorizontalDistributedCoords::distributeRightAligned(const MembersCountDAO& counts, int rightX, int slotWidth)
{
    reset(counts);
    int x = Scaler::truncate(rightX - slotWidth / 2.0);
    for (int i = 0; i < counts.others; ++i, x -= slotWidth)
        vecOthersPos.push_back(x);
    x -= slotWidth; // the gap between the standing members and the strollers
    for (int i = 0; i < counts.strollers; ++i, x -= 2 * slotWidth)
        vecStrollersPos.push_back(x);
}
