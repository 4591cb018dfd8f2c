#pragma once

#include "screens/ExtendedScreen.h"

class RecipeListScreen : public ExtendedScreen { };
