#pragma once

#include "services/FamilyDAO.h"

#include <QHash>

// The wizard's state kept across visits: the selection of each stage by
// stage id, and the family as the wizard last saw it.
class WizardDAO
{
public:
    QHash<int, int> selections;
    FamilyDAO family;
};
