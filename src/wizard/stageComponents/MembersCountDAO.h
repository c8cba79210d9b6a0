#pragma once

// How many of a family's figures are strollers (members under 2) and how
// many stand.
struct MembersCountDAO
{
    int strollers = 0;
    int others = 0;
};
