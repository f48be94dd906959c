#pragma once

#include <numbers>

// Pi for every angle conversion (the program's 4 arctan 1).
inline constexpr double kPi = std::numbers::pi;
