// The small shared widgets: page dots, and a picture shown small first and then large.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "data/PictureManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "support/GameDriver.h"
#include "ui/PageDots.h"
#include "ui/WorkCard.h"

namespace {

// The result keeps the holder's child order and leaves out hidden dots, so its size is the number
// of pages on show. The pointers are borrowed: the holder still owns the dots.
std::vector<engine::ui::ImageView*> dotsOf(Widget* holder) {
    std::vector<engine::ui::ImageView*> dots;
    for (const auto& child : holder->getChildren()) {
        if (auto* dot = dynamic_cast<engine::ui::ImageView*>(child.get()); dot && dot->isVisible())
            dots.push_back(dot);
    }
    return dots;
}

TEST(PageDots, OneDotPerPageCentredWithTheShownPageMarkedAndReusedOnTheNextCall) {
    testing_support::GameDriver driver;
    ASSERT_TRUE(driver.startEngine()) << driver.error();
    engine::RefPtr<engine::ui::Layout> holder(engine::ui::Layout::create());
    holder->setContentSize({200, 40});
    // Pages count from 0, so page 1 of 3 is the middle one. In a holder 200 wide it sits at 100,
    // with a neighbour one spacing to either side.
    PageDots::show(holder.get(), 3, 1);
    auto dots = dotsOf(holder.get());
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_FLOAT_EQ(dots[0]->getPositionX(), 100 - PageDots::kDotSpacing);
    EXPECT_FLOAT_EQ(dots[1]->getPositionX(), 100);
    EXPECT_FLOAT_EQ(dots[2]->getPositionX(), 100 + PageDots::kDotSpacing);
    EXPECT_NE(dots[1]->getImagePath(), dots[0]->getImagePath()) << "the shown page's dot stands out";
    EXPECT_EQ(dots[0]->getImagePath(), dots[2]->getImagePath());

    // An even count has no dot on the centre: two dots lie half a spacing to the left and right of
    // 100.
    PageDots::show(holder.get(), 2, 0);
    dots = dotsOf(holder.get());
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(holder->getChildren().size(), 3u) << "the third dot is kept hidden, not made again";
    EXPECT_FLOAT_EQ(dots[0]->getPositionX(), 100 - PageDots::kDotSpacing / 2);
}

TEST(SmallThenLarge, ACachedLargePictureShowsAtOnceElseTheSmallOneFirst) {
    testing_support::GameDriver driver;
    ASSERT_TRUE(driver.startEngine()) << driver.error();
    const char* resources = std::getenv("PINTAVO_RES_DIR");
    ASSERT_NE(resources, nullptr);
    const std::filesystem::path picture = std::filesystem::path(resources) / "UI" / "icon_like.png";
    const std::string small = "http://127.0.0.1:1/pictures/kit_small_m.jpg";
    const std::string large = "http://127.0.0.1:1/pictures/kit_small_big.jpg";
    // A large picture left in the cache by an earlier run would be shown at once, and the
    // small-first case would not be tested.
    std::filesystem::remove(PictureManager::GetCacheFilePath(large));
    std::filesystem::copy_file(picture, PictureManager::GetCacheFilePath(small),
                               std::filesystem::copy_options::overwrite_existing);

    engine::RefPtr<engine::ui::ImageView> view(engine::ui::ImageView::create());
    showSmallThenLarge(view.get(), small, large);
    EXPECT_EQ(view->getImagePath(), PictureManager::GetCacheFilePath(small));

    std::filesystem::copy_file(picture, PictureManager::GetCacheFilePath(large),
                               std::filesystem::copy_options::overwrite_existing);
    // A fresh view starts without a picture, so its path can only come from this second call, made
    // with both files cached.
    engine::RefPtr<engine::ui::ImageView> other(engine::ui::ImageView::create());
    showSmallThenLarge(other.get(), small, large);
    EXPECT_EQ(other->getImagePath(), PictureManager::GetCacheFilePath(large));
    // The first view asked for a large picture that was not cached then, so it is taken out of the
    // manager before its reference ends.
    PictureManager::getInstance()->removeImageView(view.get());
    std::filesystem::remove(PictureManager::GetCacheFilePath(small));
    std::filesystem::remove(PictureManager::GetCacheFilePath(large));
}

}  // namespace
