#pragma once

#include "frame/design_state.h"
#include "settings/design_tables.h"

#include <gtest/gtest.h>

#include <memory>

// The design tables shipped with the program.
inline QString ShippedTableFolder()
{
    return QStringLiteral(VRK_SOURCE_DATA_DIR "/tables");
}

// A design state with the construction defaults and every table loaded.
inline std::unique_ptr<DesignState> LoadedState()
{
    auto state = std::make_unique<DesignState>();
    const TableLoadResult result = LoadDesignTables(*state, ShippedTableFolder());
    EXPECT_TRUE(result.Ok()) << result.Error.toStdString();
    return state;
}
