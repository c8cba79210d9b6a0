#pragma once

// How the future expenses are covered, as percentages of them (unrounded):
// the gap and the net-pension share of each pension component. The six add
// up to 100 only when there is neither a pension from past capital conversion
// nor one from other private provision, which have no slice of their own.
class VersorgungVO
{
public:
    VersorgungVO(double versorgungsLueckePercentage, double svPensionPercentage, double companyPensionPercentage,
                 double deferredCompensationCurrentPercentage, double deferredCompensationPercentage,
                 double additionalIncomePercentage);

    double versorgungsLueckePercentage() const { return _versorgungsLueckePercentage; }
    double svPensionPercentage() const { return _svPensionPercentage; }
    double companyPensionPercentage() const { return _companyPensionPercentage; }
    // Past deferred compensation.
    double deferredCompensationCurrentPercentage() const { return _deferredCompensationCurrentPercentage; }
    // Onward deferred compensation, or the onward capital conversion.
    double deferredCompensationPercentage() const { return _deferredCompensationPercentage; }
    // Other monthly pension.
    double additionalIncomePercentage() const { return _additionalIncomePercentage; }

private:
    double _versorgungsLueckePercentage;
    double _svPensionPercentage;
    double _companyPensionPercentage;
    double _deferredCompensationCurrentPercentage;
    double _deferredCompensationPercentage;
    double _additionalIncomePercentage;
};
