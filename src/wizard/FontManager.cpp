/*
 * Builds the wizard's named text styles from one table and hands them out by name. init()
 * registers the font files, reads the current font scale and refills the style map; the setters
 * then look up their entry and write it to the label, button or format they are given. A name that
 * is not in the map yields a default TextFormat without an error, so init() must run before any
 * setter, and the names in the table and in the setters must match exactly.
 */
#include "wizard/FontManager.h"

#include "platform/TextField.h"
#include "wizard/WizardFontFiles.h"
#include "wizard/WizardResolutionProvider.h"

#include <cmath>

FontManager& FontManager::getInstance()
{
    static FontManager instance;
    return instance;
}

void FontManager::registerFonts()
{
    WizardFontFiles::registerFrom(WizardFontFiles::folder());
}

void FontManager::init()
{
    // Registration comes first because it throws when a font is missing, which leaves the earlier
    // styles untouched.
    registerFonts();
    const double scale = WizardResolutionProvider::getInstance().fontScaleMulti();
    struct Row
    {
        const char* name;
        QString family;
        double size;
        bool whole;
        QRgb color;
        bool bold;
        Qt::Alignment align = Qt::AlignLeft;
    };
    // Sizes are given before scaling. Colours carry no alpha byte: QColor built from a QRgb
    // ignores it and is opaque.
    const Row rows[] = {
        {"NormalBtn", MONTSERRAT, 25, true, 0x009BA5, true},
        {"NormalBtnDisabled", MONTSERRAT, 25, true, 0xA0B1B7, true},
        {"AlternativeBtn", MONTSERRAT, 25, true, 0xA0B1B7, true},
        {"AlternativeBtnDisabled", MONTSERRAT, 25, true, 0xA0B1B7, true},
        {"List", MONTSERRAT, 18, true, 0xA50032, true},
        {"Slider", MONTSERRAT, 19, true, 0xFFFFFF, true},
        {"ToggleOff", MONTSERRAT, 19, true, 0xA50032, true},
        {"ToggleOn", MONTSERRAT, 19, true, 0xFFFFFF, true},
        {"NumbersTableTextL", MONTSERRAT, 26, false, 0x0C0C0C, false},
        {"NumbersTableTextR", MONTSERRAT, 26, false, 0x0C0C0C, false, Qt::AlignRight},
        {"PopupHeadline", MONTSERRAT, 25, false, 0x64B42D, true},
        {"PopupText", MONTSERRAT, 18, false, 0x58585A, false},
        {"PreIntroLabelTextHi", MONTSERRAT, 15, false, 0x554B49, false},
        {"PreIntroLabelTextLo", MONTSERRAT, 27, false, 0x554B49, false},
        {"ContinueLabelTextHi", MONTSERRAT, 20, false, 0xFFFFFF, false},
        {"ContinueLabelTextLo", MONTSERRAT, 27, false, 0xFFFFFF, false},
        {"PolaroidPriceLabel", ALLAN, 75, false, 0xFFFFFF, true},
    };
    _styles.clear();
    for (const Row& row : rows) {
        // Rows marked whole are cut down, the others rounded to the nearest pixel below: at scale
        // 0.75 a size of 25 becomes 18.75, which gives 18 for "NormalBtn" but 19 for
        // "PopupHeadline".
        const double size = row.whole ? std::trunc(row.size * scale) : row.size * scale;
        QFont font(row.family);
        // QFont accepts only pixel sizes above zero, so a very small scale still leaves one pixel.
        font.setPixelSize(std::max(1, int(std::lround(size))));
        font.setBold(row.bold);
        _styles.insert(QString::fromLatin1(row.name), TextFormat{font, QColor(row.color), row.align | Qt::AlignTop, 0});
    }
}

void FontManager::apply(TextField& label, const char* name) const
{
    label.setTextFormat(style(QString::fromLatin1(name)));
}

void FontManager::setFontsForNormalBtn(ButtonFonts& btn) const
{
    // The order follows the fields of ButtonFonts, the normal style first and the disabled one
    // second; swapped, it would still compile.
    btn = {style(QStringLiteral("NormalBtn")), style(QStringLiteral("NormalBtnDisabled"))};
}

void FontManager::setFontsForAlternativeBtn(ButtonFonts& btn) const
{
    // Both rows hold the same values at present, so disabling such a button does not change its
    // text.
    btn = {style(QStringLiteral("AlternativeBtn")), style(QStringLiteral("AlternativeBtnDisabled"))};
}

void FontManager::setFontsForList(TextFormat& itemRenderer) const
{
    // This fills a format and not a label, so a later init() with another scale does not reach it
    // until the setter is called again.
    itemRenderer = style(QStringLiteral("List"));
}

void FontManager::setFontsForSlider(TextFormat& thumb) const
{
    thumb = style(QStringLiteral("Slider"));
}

// The label setters differ only in the row they name; a change of look belongs in the table in
// init().
void FontManager::setFontsForToggleOff(TextField& label) const { apply(label, "ToggleOff"); }
void FontManager::setFontsForToggleOn(TextField& label) const { apply(label, "ToggleOn"); }
void FontManager::setFontsForNumbersTableTextL(TextField& label) const { apply(label, "NumbersTableTextL"); }
void FontManager::setFontsForNumbersTableTextR(TextField& label) const { apply(label, "NumbersTableTextR"); }
void FontManager::setFontsForPopupHeadline(TextField& label) const { apply(label, "PopupHeadline"); }
void FontManager::setFontsForPopupText(TextField& label) const { apply(label, "PopupText"); }
void FontManager::setFontsForPreIntroLabelTextHi(TextField& label) const { apply(label, "PreIntroLabelTextHi"); }
void FontManager::setFontsForPreIntroLabelTextLo(TextField& label) const { apply(label, "PreIntroLabelTextLo"); }
void FontManager::setFontsForContinueLabelTextHi(TextField& label) const { apply(label, "ContinueLabelTextHi"); }
void FontManager::setFontsForContinueLabelTextLo(TextField& label) const { apply(label, "ContinueLabelTextLo"); }
void FontManager::setFontsForPolaroidPriceLabel(TextField& label) const { apply(label, "PolaroidPriceLabel"); }
