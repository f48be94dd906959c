#include "companion/core/companion_options.h"
