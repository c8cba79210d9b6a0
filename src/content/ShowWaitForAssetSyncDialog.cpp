/*
 * Shows one fixed alert and leaves the sync state alone.
 */
#include "content/ShowWaitForAssetSyncDialog.h"

#include "shell/DialogUtil.h"

void ShowWaitForAssetSyncDialog::execute()
{
    DialogUtil::showAlert(TITLE, MESSAGE);
}
