/*
 * Writes info lines to a category that starts at warning level, so they stay hidden until enabled.
 */
#include "shell/whitelabel/ResourceLog.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(whitelabel, "quorb.whitelabel", QtWarningMsg)
}

void ResourceLog::info(const QString& reporter, const QString& text)
{
    qCInfo(whitelabel).noquote() << reporter + QStringLiteral(": ") + text;
}
