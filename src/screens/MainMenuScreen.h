#pragma once

#include "screens/ExtendedScreen.h"

class MainMenuScreen : public ExtendedScreen { };
