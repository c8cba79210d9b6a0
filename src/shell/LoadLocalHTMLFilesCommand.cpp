/*
 * Reads the packaged brand pages one after another within a single call and puts their text into
 * APIDataModel. A fixed table pairs ids with file names, and completion comes after the last page
 * has been tried.
 */
#include "shell/LoadLocalHTMLFilesCommand.h"

#include "shell/PackagedFiles.h"
#include "shell/APIDataModel.h"
#include "shell/Debug.h"

#include <QFile>
#include <QVariantList>
#include <QVariantMap>

const std::vector<LoadLocalHTMLFilesCommand::Page>& LoadLocalHTMLFilesCommand::pages()
{
    // Id and file name can differ: the text of berechnungsgrundlagen.html is stored under
    // "grundlagen".
    static const std::vector<Page> table = {
        {QStringLiteral("datenschutz"), QStringLiteral("datenschutz.html")},
        {QStringLiteral("impressum"), QStringLiteral("impressum.html")},
        {QStringLiteral("grundlagen"), QStringLiteral("berechnungsgrundlagen.html")},
        {QStringLiteral("nutzung"), QStringLiteral("nutzungshinweise.html")},
    };
    return table;
}

void LoadLocalHTMLFilesCommand::execute()
{
    Debug::info(this, QStringLiteral("LoadLocalHTMLFilesCommand - init."));
    QVariantList table;
    for (const Page& page : pages())
        table << QVariantMap{{QStringLiteral("id"), page.id}, {QStringLiteral("file"), page.file}};

    APIDataModel& model = inject<APIDataModel>();
    for (const Page& page : pages()) {
        QFile file(PackagedFiles::brandFile(page.file));
        if (!file.open(QIODevice::ReadOnly)) {
            Debug::info(this, QStringLiteral("LoadLocalHTMLFilesCommand - IOError! ") + page.file);
            continue;
        }
        Debug::dump(table);
        // The bytes are decoded as UTF-8, so the pages must be saved in that encoding.
        model.setLocalHTMLFile(page.id, QString::fromUtf8(file.readAll()));
    }
    Debug::info(this, QStringLiteral("LoadLocalHTMLFilesCommand - done."));
    complete(true);
}
