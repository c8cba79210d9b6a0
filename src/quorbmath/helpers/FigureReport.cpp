/*
 * Turns the percentages into a nested JSON object under their getter names, each through
 * json(double), so a share that is not finite becomes null while its key stays.
 */
#include "quorbmath/helpers/FigureReport.h"

QJsonValue FigureReport::json(const VersorgungVO& vo)
{
    QJsonObject split;
    split.insert("versorgungsLueckePercentage", json(vo.versorgungsLueckePercentage()));
    split.insert("svPensionPercentage", json(vo.svPensionPercentage()));
    split.insert("companyPensionPercentage", json(vo.companyPensionPercentage()));
    split.insert("deferredCompensationCurrentPercentage", json(vo.deferredCompensationCurrentPercentage()));
    split.insert("deferredCompensationPercentage", json(vo.deferredCompensationPercentage()));
    split.insert("additionalIncomePercentage", json(vo.additionalIncomePercentage()));
    return split;
}
