#pragma once

#include "screens/ExtendedScreen.h"

class SettingsScreen : public ExtendedScreen { };
