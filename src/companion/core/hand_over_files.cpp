#include "companion/core/hand_over_files.h"
