#pragma once

#include "model/design_context.h"
#include "model/design_state.h"
#include "settings/table_loader.h"
#include "texts/language_switch.h"

#include <gtest/gtest.h>

#include <memory>

// The data the program ships, as the tests read it: data/ of the source tree.

inline QString ShippedDataFolder()
{
    return QStringLiteral(VRK_SOURCE_DATA_DIR);
}

inline QString ShippedTableFolder()
{
    return QStringLiteral(VRK_SOURCE_DATA_DIR "/tables");
}

// Every design table, read once.
inline const DesignTables& ShippedTables()
{
    static const std::unique_ptr<DesignTables> tables = [] {
        auto t = std::make_unique<DesignTables>();
        const auto loaded = LoadDesignTables(*t, ShippedTableFolder());
        EXPECT_TRUE(loaded.has_value()) << loaded.error().ToString().toStdString();
        return t;
    }();
    return *tables;
}

// The design context of a German run: the shipped tables and the German
// message catalogue.
inline const DesignContext& ShippedContext()
{
    static const std::unique_ptr<DesignContext> context = [] {
        auto c = std::make_unique<DesignContext>();
        c->Tables = ShippedTables();
        SwitchCatalogueLanguage(c->Messages, 1);
        return c;
    }();
    return *context;
}

// A state as the program starts with it: construction defaults and the
// start values the tables give.
inline std::unique_ptr<DesignState> StartedState()
{
    auto state = std::make_unique<DesignState>();
    ApplyTableStartValues(*state, ShippedTables());
    return state;
}
