#pragma once

#include "screens/ExtendedScreen.h"

class FoodDetailsScreen : public ExtendedScreen { };
