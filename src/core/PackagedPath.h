#pragma once

#include "core/StateMachine.h"

/// Where a text of that language lies among the packaged files.
inline QString packagedPath(const QString& file, const QString& language = StateMachine::app_language)
{
    return "data/" + language + '/' + file;
}
