#pragma once

#include "screens/ExtendedScreen.h"

class PostListScreen : public ExtendedScreen { };
