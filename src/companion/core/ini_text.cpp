#include "companion/core/ini_text.h"
