#include "companion/core/cad_path.h"
