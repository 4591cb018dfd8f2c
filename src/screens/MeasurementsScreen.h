#pragma once

#include "screens/ExtendedScreen.h"

class MeasurementsScreen : public ExtendedScreen { };
