/*
 * Hands the reset of the user's report state to PDFDataModel.
 */
#include "calculator/pdf/PDFResetAccessCommand.h"

#include "calculator/pdf/PDFDataModel.h"

void PDFResetAccessCommand::execute()
{
    inject<PDFDataModel>().resetUser();
}
