#pragma once

#include "gui/common/program_resources.h"

#include <gtest/gtest.h>

// What the main window reads at start, from data/ of the source tree.
inline ProgramResources ShippedResources()
{
    auto resources = LoadProgramResources(QStringLiteral(VRK_SOURCE_DATA_DIR));
    EXPECT_TRUE(resources.has_value()) << resources.error().ToString().toStdString();
    return std::move(*resources);
}
