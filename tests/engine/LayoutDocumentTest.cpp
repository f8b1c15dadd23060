/*
 * Checks the data side of layouts, without building widgets. One test places rectangles by frame
 * rules, one reads a built layout file with its timeline, and one feeds broken JSON to the parser.
 * Errors come back as a message that names the file and the problem.
 */
#include "engine/layout/LayoutDocument.h"

#include <gtest/gtest.h>

#include "engine/io/Paths.h"

namespace engine::ui {
namespace {

TEST(LayoutDocumentTest, FrameRuleKeepsBarsToTheirEdges) {
    // Setting both left and right stretches the bar across its parent. Rules count from the named
    // edge, while the resulting y counts up from the bottom: at height 1136 the bar lies at 1136 -
    // 112 = 1024.
    FrameRule top;
    top.left = 0;
    top.right = 0;
    top.top = 0;
    top.height = {Extent::Unit::Points, 112};
    FrameRule bottom = top;
    // The copy brings the top edge along, so it is cleared before the bar is tied to the bottom.
    bottom.top.reset();
    bottom.bottom = 0;
    FrameRule centred;
    centred.centerX = 0;
    centred.centerY = -10;
    centred.width = {Extent::Unit::Percent, 50};
    for (float height : {1136.0f, 1386.0f}) {
        const auto bar = top.place(640, height, 0, 0);
        EXPECT_FLOAT_EQ(bar.y, height - 112);
        EXPECT_FLOAT_EQ(bar.width, 640);
        EXPECT_FLOAT_EQ(bottom.place(640, height, 0, 0).y, 0);
        // The last two arguments are the box's own size. Its 100 gives way to the rule's 50
        // percent of 640, but 40 stands as no height is set. At 1136, y is 548 + 10 = 558.
        const auto box = centred.place(640, height, 100, 40);
        EXPECT_FLOAT_EQ(box.width, 320);
        EXPECT_FLOAT_EQ(box.x, 160);
        EXPECT_FLOAT_EQ(box.y, (height - 40) / 2 + 10) << "a centre offset is measured downward";
    }
}

TEST(LayoutDocumentTest, ReadsTheBuiltSampleLayout) {
    // The layout is read from the build folder, so the resources have to be built before this test
    // can pass.
    setResourceRoot(PINTAVO_BUILD_DIR "/res");
    auto document = readLayoutDocument("res/Layer/ExampleLayer.csb");
    ASSERT_TRUE(document) << document.error();
    const LayoutNodeSpec& root = document.value().root;
    EXPECT_EQ(root.kind, "Layout");
    EXPECT_EQ(root.name, "Panel_root");
    EXPECT_EQ(root.list("background"), (std::vector<double>{246, 245, 242, 255}));
    ASSERT_NE(document.value().timeline("appear"), nullptr);
    const TimelineTrack& track = document.value().timeline("appear")->tracks.at(0);
    EXPECT_FLOAT_EQ(track.valueAt(0), 0);
    EXPECT_FLOAT_EQ(track.valueAt(0.3f), 255);
    EXPECT_GT(track.valueAt(0.15f), 255.0f / 2) << "an ease-out passes the middle early";
}

TEST(LayoutDocumentTest, MalformedFilesGiveOneClearMessage) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Each case gets one step further than the one before, from broken JSON through a wrong
    // version to a missing kind; the last has no root at all.
    for (const Case& item :
         {Case{"{", "not a layout file"}, Case{"[]", "not a layout file"},
          Case{R"({"format":"pintavo-layout","version":9,"root":{}})", "version"},
          Case{R"({"format":"pintavo-layout","version":1,"root":{"name":"x"}})", "no kind"},
          Case{R"({"format":"pintavo-layout","version":1})", "no root"}}) {
        auto document = parseLayoutDocument(item.json, "res/Layer/Broken.csb");
        ASSERT_FALSE(document) << item.json;
        EXPECT_NE(document.error().find("res/Layer/Broken.csb"), std::string::npos);
        EXPECT_NE(document.error().find(item.expected), std::string::npos) << document.error();
    }
    std::string deep;
    // Opens 100 levels and closes as many, so the JSON itself is well formed and depth is the one
    // thing to object to.
    for (int level = 0; level < 100; ++level) deep += R"({"kind":"Layout","children":[)";
    deep += R"({"kind":"Layout"})";
    for (int level = 0; level < 100; ++level) deep += "]}";
    auto nested =
        parseLayoutDocument(R"({"format":"pintavo-layout","version":1,"root":)" + deep + "}", "deep");
    ASSERT_FALSE(nested);
    EXPECT_NE(nested.error().find("nested too deeply"), std::string::npos);
}

}  // namespace
}  // namespace engine::ui
