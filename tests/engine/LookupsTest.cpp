/*
 * Checks how layout texts become messages, and how a failed lookup is recorded or turned into a
 * test failure. The resolver is global state, so the test that sets one also clears it.
 */
#include "engine/widgets/Lookups.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/layout/LayoutTexts.h"

namespace engine::ui {
namespace {

TEST(LookupsTest, MessageMarkersAreReadAsTheLoaderReadsThem) {
    struct Case {
        const char* text;
        std::optional<int> id;
    };
    // A closed marker at the very start counts even when its content is no number, which reads as
    // 0; a leading space or a missing end makes the text plain.
    for (const Case& item : {Case{"[[15]]", 15}, Case{"[[ 15]]", 15}, Case{" [[15]]", std::nullopt},
                             Case{"[[x]]", 0}, Case{"[[-3]]", -3}, Case{"[[15", std::nullopt},
                             Case{"Plain", std::nullopt}, Case{"say [[15]]", std::nullopt}}) {
        EXPECT_EQ(layoutMessageId(item.text), item.id) << item.text;
    }
}

TEST(LookupsTest, ResolvedTextsAndMissingMessages) {
    const std::map<int, std::string> table = {{15, "Save"}};
    setMessageResolver([&](int id) -> std::optional<std::string> {
        auto found = table.find(id);
        return found == table.end() ? std::nullopt : std::optional(found->second);
    });
    EXPECT_EQ(resolveLayoutText("[[15]]"), "Save");
    EXPECT_EQ(resolveLayoutText("Keep me"), "Keep me");
    {
        // While this object lives, the miss is collected for inspection instead of failing the
        // test under strict lookups.
        ExpectMissingLookups expected;
        EXPECT_EQ(resolveLayoutText("[[16]]", "ProbeLayer"), "");
        EXPECT_TRUE(expected.missed(LookupKind::Message, "16"));
        EXPECT_EQ(expected.misses().at(0).where, "ProbeLayer");
    }
    // The resolver holds a reference to the local table, so it must go before the table does.
    setMessageResolver(nullptr);
}

TEST(LookupsTest, AnUnexpectedMissFailsTheRunningTest) {
    ASSERT_TRUE(strictLookups()) << "the test support turns strict lookups on";
    EXPECT_NONFATAL_FAILURE(reportMissingLookup(LookupKind::Widget, "Button_nowhere", "ProbeLayer"),
                            "missing widget 'Button_nowhere' in ProbeLayer");
}

}  // namespace
}  // namespace engine::ui
