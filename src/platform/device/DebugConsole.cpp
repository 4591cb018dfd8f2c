/*
 * Turns debug lines on through a filter rule that replaces earlier ones.
 */
#include "platform/device/DebugConsole.h"

Q_LOGGING_CATEGORY(debugConsole, "orvena", QtInfoMsg)

void setDebugConsoleEnabled(bool enabled)
{
    QLoggingCategory::setFilterRules(enabled ? QStringLiteral("orvena.debug=true") : QString());
}
