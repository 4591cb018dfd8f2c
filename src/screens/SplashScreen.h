#pragma once

#include "screens/ExtendedScreen.h"

class SplashScreen : public ExtendedScreen { };
