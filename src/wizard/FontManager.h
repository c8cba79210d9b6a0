#pragma once

#include "platform/TextFormat.h"
#include "wizard/SingletonGuard.h"

#include <QHash>
#include <QString>

class TextField;

// The wizard's text styles (Montserrat for every text, Allan for the photo
// price), sized by the font scale of the asset package and stage; init()
// rebuilds them at every start of the wizard.
class FontManager : SingletonGuard<FontManager>
{
public:
    static inline const QString MONTSERRAT = QStringLiteral("Montserrat");
    static inline const QString ALLAN = QStringLiteral("Allan");

    static FontManager& getInstance();

    void init();
    // Registers the packaged Montserrat and Allan faces (regular, bold);
    // throws ApplicationError when one is missing or damaged, so that the
    // wizard does not start with a system font in their place.
    static void registerFonts();
    // A style by the name of its setter without "setFontsFor" ("NormalBtn",
    // "PolaroidPriceLabel", ...).
    TextFormat style(const QString& name) const { return _styles.value(name); }
    // A button's two text styles: its normal (up) and its disabled state.
    struct ButtonFonts
    {
        TextFormat up;
        TextFormat disabled;
    };
    void setFontsForNormalBtn(ButtonFonts& btn) const;
    void setFontsForAlternativeBtn(ButtonFonts& btn) const;
    // The style of a list's item renderers and of a slider's thumb.
    void setFontsForList(TextFormat& itemRenderer) const;
    void setFontsForSlider(TextFormat& thumb) const;
    void setFontsForToggleOff(TextField& label) const;
    void setFontsForToggleOn(TextField& label) const;
    void setFontsForNumbersTableTextL(TextField& label) const;
    void setFontsForNumbersTableTextR(TextField& label) const;
    void setFontsForPopupHeadline(TextField& label) const;
    void setFontsForPopupText(TextField& label) const;
    void setFontsForPreIntroLabelTextHi(TextField& label) const;
    void setFontsForPreIntroLabelTextLo(TextField& label) const;
    void setFontsForContinueLabelTextHi(TextField& label) const;
    void setFontsForContinueLabelTextLo(TextField& label) const;
    void setFontsForPolaroidPriceLabel(TextField& label) const;

    FontManager() : SingletonGuard("FontManager") {}

private:
    void apply(TextField& label, const char* name) const;

    QHash<QString, TextFormat> _styles;
};
