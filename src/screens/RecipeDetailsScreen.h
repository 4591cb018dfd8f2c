#pragma once

#include "screens/ExtendedScreen.h"

class RecipeDetailsScreen : public ExtendedScreen { };
