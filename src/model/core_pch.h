// Precompiled for every file of the core: the Qt and standard headers that
// nearly every file includes, and the design state.
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/design_context.h"
#include "model/design_state.h"
