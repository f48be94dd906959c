// Precompiled for every test program: the test framework, the standard and
// Qt Core headers most tests use, and the design state.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/recording_prompts.h"
#include "model/design_context.h"
#include "model/design_state.h"
