#pragma once

#include "screens/ExtendedScreen.h"

class PostScreen : public ExtendedScreen { };
