#pragma once

#include "screens/ExtendedScreen.h"

class AboutAppScreen : public ExtendedScreen { };
