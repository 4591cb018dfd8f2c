#pragma once

#include "screens/ExtendedScreen.h"

class EulaScreen : public ExtendedScreen { };
