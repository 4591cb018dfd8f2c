#pragma once

#include "screens/ExtendedScreen.h"

class FoodListScreen : public ExtendedScreen { };
