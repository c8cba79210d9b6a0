/*
 * Fills the wizard's caption tables in one go and keeps them in a static member that the header's
 * accessors read. init() sends its entries through text(), which resolves brand ids at that
 * moment, so a later change of brand shows only after another init(). Until init() has run, and
 * again after dispose(), the accessors return empty optionals.
 */
#include "wizard/WizardText.h"

#include "shell/whitelabel/WhiteLabelContext.h"

namespace {

// A "@strings/" id stands for the brand's text; anything else is the text.
QString text(const QString& entry)
{
    // "@strings/wizardGUIBack" is looked up, while "Miete" comes back unchanged.
    if (!entry.startsWith(QLatin1String("@strings/")))
        return entry;
    return WhiteLabelContext::instance().getResource(entry).toString();
}

// Keys are plain ASCII, but values are read as UTF-8 because literal texts may hold umlauts, as in
// "Daten werden überschrieben". If a key is listed twice, the later entry replaces the earlier
// one.
WizardText::Table table(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    WizardText::Table t;
    for (const auto& [key, value] : entries)
        t.insert(QString::fromLatin1(key), text(QString::fromUtf8(value)));
    return t;
}

// Turns ids into questions, keeping their order. The question mark is added after the lookup,
// since it would otherwise become part of the id and the wrong resource would be asked for.
QStringList questions(std::initializer_list<const char*> ids)
{
    QStringList list;
    for (const char* id : ids)
        list << text(QString::fromLatin1(id)) + QStringLiteral("?");
    return list;
}

} // namespace

void WizardText::init()
{
    // The tables are built in a local and moved into place at the end, so an exception on the way
    // leaves the previous set untouched.
    Tables n;
    // "Miete" and "Eigentum" carry no "@strings/" prefix and are therefore the same for every
    // brand.
    n.gui = table({{"btnSelect", "!! add caption to _selectButtons dict !!"},
                   {"btnPreviousStage", "@strings/wizardGUIBack"},
                   {"rentPropertyToggleSwitch1", "Miete"},
                   {"rentPropertyToggleSwitch2", "Eigentum"}});
    n.familyStageGUI = table({{"btnStartFamilyEditor", "@strings/wizardFamilyStart"},
                              {"btnNextStage", "@strings/wizardFamilyNext"},
                              {"btnDelete", "@strings/wizardFamilyDelete"},
                              {"btnAdd", "@strings/wizardFamilyAdd"},
                              {"btnAddPartner", "@strings/wizardFamilyAddPartner"},
                              {"btnAddChild", "@strings/wizardFamilyAddChild"},
                              {"btnToggleChildGender1", "@strings/wizardFamilyChildGenderF"},
                              {"btnToggleChildGender2", "@strings/wizardFamilyChildGenderM"},
                              {"btnTogglePartnerGender1", "@strings/wizardFamilyPartnerGenderF"},
                              {"btnTogglePartnerGender2", "@strings/wizardFamilyPartnerGenderM"},
                              {"popupDeletePartnerTxt1", "@strings/wizardFamilyDeletePartner"},
                              {"popupDeletePartnerTxt2", ""},
                              {"popupDeleteChildTxt1", "@strings/wizardFamilyDeleteChild"},
                              {"popupDeleteChildTxt2", ""}});
    // The lists of the selection stages run parallel to WizardOptionTables, so both must be
    // reordered together: in "05_vehicles", index 2 is the OEPNV caption here and TRANSPORT_BUS
    // there. The three housing captions serve both the rented and the owned table. "01_intro" has
    // no option table, and its two captions get no question mark.
    n.selectButtons = QHash<QString, QStringList>{
        {"01_intro", {text("@strings/wizardSelectIntro01"), text("@strings/wizardSelectIntro02")}},
        {"03_pet", questions({"@strings/calcCategoryPetSmall", "@strings/calcCategoryPetMedium", "@strings/calcCategoryPetBig",
                              "@strings/calcCategoryPetNone"})},
        {"05_vehicles", questions({"@strings/calcCategoryVehicleBicycle", "@strings/calcCategoryVehicleMotorcycle",
                                   "@strings/calcCategoryVehicleOEPNV", "@strings/calcCategoryVehicleSmall",
                                   "@strings/calcCategoryVehicleMedium", "@strings/calcCategoryVehicleBig",
                                   "@strings/calcCategoryVehicleWalk"})},
        {"06_housing", questions({"@strings/wizardHousingSmall", "@strings/wizardHousingMedium", "@strings/wizardHousingLarge"})},
        {"07_vacation", questions({"@strings/calcCategoryVacationSmall", "@strings/calcCategoryVacationMedium",
                                   "@strings/calcCategoryVacationBig"})}};
    n.numberTables = table({{"caption1", "@strings/calcTabBarIncome"},
                            {"caption2", "@strings/calcTabBarExpenditure"},
                            {"caption3", "@strings/wizardCaptionBilanz"}});
    // The yes and no ids are shared with the warning popups of preIntro and timelapse, so changing
    // either brand text alters all three.
    n.closeWizardPopup = table({{"text", "@strings/wizardGUIExit"}, {"cancel", "@strings/wizardPopupNo"}, {"ok", "@strings/wizardPopupYes"}});
    n.preIntro = table({{"labelText", "@strings/wizardPreIntroText"},
                        {"popupWarningHeadline", "Daten werden überschrieben"},
                        {"popupWarningText", "@strings/wizardPopupWarningText"},
                        {"popupWarningOk", "@strings/wizardPopupYes"},
                        {"popupWarningCancel", "@strings/wizardPopupNo"}});
    n.timelapse = table({{"openOverlay", "@strings/wizardOpenOverlay"},
                         {"start", "@strings/wizardStartTimelapse"},
                         {"next", "@strings/wizardNextTimelapse"},
                         {"popup1PdfTxt1", ""},
                         {"popup1PdfTxt2", "@strings/wizardPopupPDFText01"},
                         {"popup2PdfTxt1", "@strings/wizardPopupPDFText02"},
                         {"popup2PdfTxt2", "@strings/wizardPopupPDFText03"},
                         {"popup2PdfTxt3", "@strings/wizardPopupPDFText04"},
                         {"popup2PdfFailed", "@strings/wizardPopupPDFFailed"},
                         {"popupSaveWarningHeadline", "@strings/wizardSavePopupWarningHeadline"},
                         {"popupSaveWarningText", "@strings/wizardSavePopupWarningText"},
                         {"popupWarningOk", "@strings/wizardPopupYes"},
                         {"popupWarningCancel", "@strings/wizardPopupNo"}});
    // Replaces all seven tables at once. References to single captions taken from an earlier set
    // do not survive this, so callers should fetch them again.
    s = std::move(n);
}

void WizardText::dispose()
{
    // A fresh Tables leaves every optional without a value, which callers can tell apart from a
    // table that has no entries.
    s = Tables{};
}
