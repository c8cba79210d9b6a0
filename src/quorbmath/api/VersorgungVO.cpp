/*
 * Stores the six percentages exactly as given; nothing here checks or rounds them or tests their
 * sum.
 */
#include "quorbmath/api/VersorgungVO.h"

// All six parameters are doubles, so swapped arguments still compile; the order is that of the
// fields.
VersorgungVO::VersorgungVO(double versorgungsLueckePercentage, double svPensionPercentage,
                           double companyPensionPercentage, double deferredCompensationCurrentPercentage,
                           double deferredCompensationPercentage, double additionalIncomePercentage)
    : _versorgungsLueckePercentage(versorgungsLueckePercentage)
    , _svPensionPercentage(svPensionPercentage)
    , _companyPensionPercentage(companyPensionPercentage)
    , _deferredCompensationCurrentPercentage(deferredCompensationCurrentPercentage)
    , _deferredCompensationPercentage(deferredCompensationPercentage)
    , _additionalIncomePercentage(additionalIncomePercentage)
{
}
