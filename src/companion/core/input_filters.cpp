#include "companion/core/input_filters.h"
