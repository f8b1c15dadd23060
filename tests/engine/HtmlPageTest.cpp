/*
 * Takes one small HTML page through load, layout, paint and link lookup and checks that the steps
 * agree. The height that layout returns must be the height of the painted image, and linkAt is
 * asked in the same coordinates, with y growing downward.
 */
#include "engine/widgets/HtmlPage.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

TEST(HtmlPageTest, LaysOutPaintsAndReportsLinks) {
    HtmlPage page;
    ASSERT_TRUE(page.load(R"(<html><head><title>Help</title><script>document.write("ran")</script></head>
        <body style="margin:0"><div style="background-color:#E99529;height:40px"></div>
        <p>Colour your picture, then share it. 你好</p>
        <a href="bvlvdr://work?id=7" style="display:block;height:60px">Open the work</a></body></html>)"));
    const int height = page.layout(640);
    EXPECT_GT(height, 100);
    EXPECT_EQ(page.title(), "Help");
    const RgbaImage image = page.paint();
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, height);
    // With no body margin the 40-pixel block starts at the top, so (10, 10) lies inside it. Alpha
    // is the lowest byte, hence the trailing FF.
    EXPECT_EQ(image.pixel(10, 10), 0xE99529FFu) << "the styled block is painted";
    EXPECT_EQ(image.pixel(630, 60), 0xFFFFFFFFu) << "the page ground is white";

    // Somewhere in the link's block a tap reports its address; outside it reports nothing.
    std::optional<std::string> link;
    for (int y = height - 1; y > 40 && !link; y -= 4) link = page.linkAt(40, y);
    ASSERT_TRUE(link);
    EXPECT_EQ(*link, "bvlvdr://work?id=7");
    EXPECT_FALSE(page.linkAt(10, 10));
}

}  // namespace
}  // namespace engine::ui
