#pragma once

#include <QString>
#include <QStringList>

// The wizard's packaged faces (Montserrat and Allan, each regular and bold)
// in the folder "wizard-fonts" of the packaged files. The wizard draws with
// these alone, so one that is missing or holds no usable font stops it with
// the messages the brand's font loader gives (code 2).
class WizardFontFiles
{
public:
    static inline const QString FOLDER = QStringLiteral("wizard-fonts");

    // The face files, by name.
    static const QStringList& faces();
    // FOLDER in the packaged files' folder of this program.
    static QString folder();
    // Adds every face of `folder` to the font database, once per folder in
    // a process; throws ApplicationError when one is missing or damaged.
    static void registerFrom(const QString& folder);
};
