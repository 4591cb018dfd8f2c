#pragma once

#include "screens/ExtendedScreen.h"

class SetupScreen : public ExtendedScreen { };
