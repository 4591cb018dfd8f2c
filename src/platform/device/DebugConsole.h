#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(debugConsole)

/// Writes one line to the debug console, its pieces joined as they are: `trace("Screen Scale: ", scale)`.
/// The console is off unless asked for.
template <typename... Pieces>
void trace(const Pieces&... pieces)
{
    if (debugConsole().isDebugEnabled())
        (QMessageLogger().debug(debugConsole()).noquote().nospace() << ... << pieces);
}

void setDebugConsoleEnabled(bool enabled);
