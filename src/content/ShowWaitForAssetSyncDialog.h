#pragma once

#include "platform/Command.h"

// Tells the user that the wizard's files are still missing while the
// consultation videos can already be reached from the main menu. The title
// and text are fixed German texts of this dialog, not brand resources.
class ShowWaitForAssetSyncDialog : public Command
{
public:
    static inline const QString TITLE = QStringLiteral("Warnung");
    static inline const QString MESSAGE = QStringLiteral(
        "Es fehlen noch Daten des Zukunftsplaners. Bitte warten Sie, bis diese heruntergeladen wurden. "
        "Sie erreichen die Videos der Persönlichen Beratung bereits über das Hauptmenü.");

    void execute() override;
};
