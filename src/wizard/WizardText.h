#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// The captions and popup texts of the wizard's controls in seven tables,
// built from the brand's strings at init() and dropped at dispose().
class WizardText
{
public:
    using Table = QHash<QString, QString>;

    WizardText() = delete;

    static void init();
    static void dispose();

    static const std::optional<Table>& gui() { return s.gui; }
    static const std::optional<Table>& familyStageGUI() { return s.familyStageGUI; }
    static const std::optional<QHash<QString, QStringList>>& selectButtons() { return s.selectButtons; }
    static const std::optional<Table>& numberTables() { return s.numberTables; }
    static const std::optional<Table>& closeWizardPopup() { return s.closeWizardPopup; }
    static const std::optional<Table>& preIntro() { return s.preIntro; }
    static const std::optional<Table>& timelapse() { return s.timelapse; }

private:
    struct Tables
    {
        std::optional<Table> gui, familyStageGUI, numberTables, closeWizardPopup, preIntro, timelapse;
        std::optional<QHash<QString, QStringList>> selectButtons;
    };
    static inline Tables s;
};
