#pragma once

// The housing stage's choice: false a rented home, true an owned one.
class HousingDAO
{
public:
    bool rent_property = false;

    static void clone(const HousingDAO& source, HousingDAO& target) { target.rent_property = source.rent_property; }
};
