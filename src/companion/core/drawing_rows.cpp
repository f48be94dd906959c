#include "companion/core/drawing_rows.h"
