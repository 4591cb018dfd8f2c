#pragma once

#include "screens/ExtendedScreen.h"

class InstructionsScreen : public ExtendedScreen { };
