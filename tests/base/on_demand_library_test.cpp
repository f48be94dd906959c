/*
 * Checks that OnDemandLibrary finds functions by name in a shared library, and that an unknown
 * function or a library that is not there gives null together with an error text.
 */
#include "base/on_demand_library.h"

#include <xlsxwriter.h>

#include <gtest/gtest.h>

namespace {

// The spreadsheet writer, as the export reaches it: by its declarations,
// loaded when first asked.
TEST(OnDemandLibrary, GivesTheFunctionsOfTheLibrary)
{
    OnDemandLibrary spreadsheet(QStringLiteral("xlsxwriter"), 4);
    const auto version = spreadsheet.Function<decltype(lxw_version)>("lxw_version");
    ASSERT_NE(version, nullptr) << spreadsheet.ErrorText().toStdString();
    // LXW_VERSION is fixed by the header at compile time, so this also shows that the loaded
    // library matches the declarations used.
    EXPECT_STREQ(version(), LXW_VERSION);
    EXPECT_EQ(spreadsheet.Function<decltype(lxw_version)>("vrk_no_such_function"), nullptr);
    EXPECT_FALSE(spreadsheet.ErrorText().isEmpty());
}

TEST(OnDemandLibrary, MissingLibraryGivesNoFunctionAndSaysWhy)
{
    OnDemandLibrary missing(QStringLiteral("vrk-no-such-library"), 1);
    EXPECT_EQ(missing.Function<int()>("f"), nullptr);
    EXPECT_TRUE(missing.ErrorText().contains(QStringLiteral("vrk-no-such-library")))
        << missing.ErrorText().toStdString();
}

}  // namespace
