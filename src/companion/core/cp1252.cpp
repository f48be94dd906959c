#include "companion/core/cp1252.h"
