#pragma once

#include <functional>

/// Runs the event loop until the condition holds, and fails the test if it never does. For what virtual time
/// cannot hurry; the `Clock` stands still meanwhile.
void waitUntil(const std::function<bool()>& condition);

/// Lets every load end, packaged or on the network, and those that their listeners start.
void finishLoads();
