#pragma once
#include <ctime>

namespace karvo {
// Whole seconds that the generators seed rand() with. Tests may point it at a fixed clock.
inline std::time_t (*orologio)() = [] { return std::time(nullptr); };
} // namespace karvo
