#pragma once

#include <QString>
#include <QtGlobal>
#include <limits>

// One member of an employee's family: the partner or a child (the employee is
// never a member). A plain value; a clone is an equal copy with the same uid.
class FamilyMemberDAO
{
public:
    QString gender; // "f" or "m"; null while unset
    double age = std::numeric_limits<double>::quiet_NaN();
    qint32 internalId = 0; // figure number in the wizard's family editor, -1 while being edited there
    bool isPartner = false;
    QString uid; // null, or unique and shared with the member's clones

    // A new member with a fresh unique id.
    static FamilyMemberDAO getUniqueInstance();
    FamilyMemberDAO getClone() const { return *this; }

    // Age groups; a member whose age is NaN is in none of them.
    bool isStroller() const { return age < 2; }
    bool isKid() const { return age >= 2 && age < 11; }
    bool isTeen() const { return age >= 11 && age < 30; }
    bool isAdult() const { return age >= 30; }
    bool isSameAgeType(const FamilyMemberDAO& f) const;

    void ageFloatToInt();

    bool operator==(const FamilyMemberDAO& other) const;
};
