#pragma once

#include "services/FamilyDAO.h"

#include <array>

class MasterData;

// The employee's two families: today's and the one at the regular pension
// start, whose members stem from today's (same uid, aged by the years until
// then) or were added for the pension start alone. The employee is never a
// member. Holds and changes the members; the pension service prices the
// households and announces the changes.
class QuorbFamilies
{
public:
    // A child is in the family at the pension start only while younger.
    static constexpr double AGE_TRESHOLD = 18;

    FamilyDAO& family(bool future) { return _families[size_t(future)]; }
    const FamilyDAO& family(bool future) const { return _families[size_t(future)]; }

    // 2 with a partner in the mode's family, else 1.
    quint32 numAdults(bool future) const;
    // Members younger than 30 that are not partners.
    quint32 numChildren(bool future) const;
    // 10 x adults + children, at most 5 children.
    quint32 familyId(bool future) const;
    static quint32 calcFamilyID(quint32 numAdults, quint32 numChildren);

    // The record's children and, when married, the partner, each today and
    // aged by `years` at the pension start.
    void build(const MasterData& record, quint32 years);
    // Today's family again at the pension start, aged by `years`; members
    // that were only there are dropped.
    void syncFuture(quint32 years);
    // `gender` is a member code: 1 boy, 2 girl, 3 male partner, 4 female
    // partner; throws std::invalid_argument for others.
    void add(double age, int gender, bool future, quint32 years);
    // Positions from 0; an index outside the family throws std::out_of_range.
    void remove(int index, bool future);
    void editAge(int index, double age, bool future);
    void replace(FamilyDAO&& today, FamilyDAO&& atStart);
    void clear();

private:
    static FamilyMemberDAO agedClone(const FamilyMemberDAO& member, quint32 years);
    // Appends today's member and, when it is still in the family then, its clone at the start.
    void addToday(const FamilyMemberDAO& member, quint32 years);

    std::array<FamilyDAO, 2> _families;
};
