#include "companion/core/exchange_drawing.h"
