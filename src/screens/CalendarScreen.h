#pragma once

#include "screens/ExtendedScreen.h"

class CalendarScreen : public ExtendedScreen { };
