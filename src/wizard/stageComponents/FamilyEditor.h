#pragma once

class FamilyDAO;

// The wizard's family editor. It keeps the family's size limit itself: the
// pension service takes whatever family it is given.
class FamilyEditor
{
public:
    // Members younger than this count against the children's limit.
    static constexpr double CHILD_AGE_LIMIT = 30;

    // A child may be added while fewer than FamilyDAO::MAX_CHILDS members are
    // younger than CHILD_AGE_LIMIT.
    static bool canAddChild(const FamilyDAO& family);
};
