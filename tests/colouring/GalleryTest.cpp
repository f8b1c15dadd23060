// The gallery of saved works: saving the open work into slots, replacing and removing them, the
// slot page, and colouring on from a slot, driven by taps.
#include "ColouringJourney.h"
#include "DrawJourney.h"
#include "colouring/GallerySlots.h"
#include "colouring/screens/GalleryDetailLayer.h"
#include "colouring/screens/GalleryLayer.h"
#include "colouring/screens/GallerySaveLayer.h"
#include "colouring/screens/PauseLayer.h"
#include "data/UserStatManager.h"
#include "engine/io/Paths.h"
#include "ui/MessageBoxLayer.h"

namespace {

using namespace draw_journey;

class Gallery : public DrawLayerJourney {
  protected:
    Gallery() : DrawLayerJourney(RunScreenSize{}) {}

    // Slots count from 0, and the number is the button's tag. Both the save screen and the gallery
    // use the same button name, so the screen has to be given.
    Widget* slotButton(BaseLayer* screen, int slot) { return findTagged(screen, "Button_pic", slot); }
    void tapWidget(Widget* widget, int frames = 20) {
        ASSERT_NE(widget, nullptr);
        driver.tapAt(centreOf(widget));
        driver.step(frames);
    }
    void answerBox(bool ok) {
        // The box must already be open. Agreeing goes through a real tap, while refusing calls the
        // handler directly.
        ASSERT_NE(g_MessageBoxLayer->getParent(), nullptr);
        if (ok) {
            tapWidget(g_MessageBoxLayer->findInUI("Button_ok_2"));
        } else {
            g_MessageBoxLayer->onCancelButtonClick(nullptr);
            driver.step(10);
        }
    }
    static fs::path slotFile(int slot, const std::string& name) {
        // Folders count from 1 and slots from 0, so slot 3 lives in Gallery/Slot_4.
        return fs::path(engine::writablePath()) / "Gallery" / ("Slot_" + std::to_string(slot + 1)) / name;
    }
    void openSaveScreen() {
        // The callback is checked before it is called, since calling an empty one would break off
        // the run instead of failing the test.
        ASSERT_TRUE(g_PauseLayer->openGallerySave) << "the gallery gives the pause menu its row";
        g_PauseLayer->openGallerySave();
        driver.step(40);
        ASSERT_NE(g_GallerySaveLayer->getParent(), nullptr);
    }
    CanvasEngine& engine() { return DrawManager::getInstance().engine(); }
};

TEST_F(Gallery, SaveReplaceColourOnAndRemove) {
    open();
    colouringjourney::colourByTaps(driver, 3);
    // A copy is needed here, because the work is changed further on and the slot's file is
    // compared with this state.
    const CanvasMap saved = engine().canvas();

    openSaveScreen();
    auto* list = g_GallerySaveLayer->findAs<engine::ui::ListView>("ListView_main");
    ASSERT_EQ(list->getItems().size(), std::size_t(GallerySlots::kSlotCount));
    EXPECT_EQ(slotButton(g_GallerySaveLayer, 3)->getTextMark(), GalleryLayer::kEmptyMark);
    tapWidget(slotButton(g_GallerySaveLayer, 3));
    EXPECT_EQ(GallerySlots::getGalleryPicByIndex(3), kPicture) << "an empty slot takes the work at once";
    EXPECT_TRUE(fs::exists(slotFile(3, "SavedCanvas_101.bin")));
    EXPECT_TRUE(fs::exists(slotFile(3, "SavedAction_101.bin")));
    // The file is read back through the game's own loader, so this shows that the slot can be
    // opened again and not merely that a file was written.
    EXPECT_EQ(DrawManager::loadCanvasFromFile(slotFile(3, "SavedCanvas_101.bin").string()), saved);
    driver.step(60);
    driver.saveScreenshot("GallerySaveLayer");
    ASSERT_NE(g_MessageBoxLayer->getParent(), nullptr) << "the save is confirmed";
    g_MessageBoxLayer->onOKButtonClick(nullptr);

    // A kept slot is replaced only after the player agreed.
    engine::Vec2 pixel{0, 0};
    // The pixel must lie in a region the saved work does not contain, so that one more tap makes
    // the work differ from the slot.
    ASSERT_TRUE(findInnerPixel(pixel, [&](int region) { return saved.count(region) == 0; }));
    // The save screen has to go first, or the tap would land on it and not on the canvas.
    g_GallerySaveLayer->removeFromParent();
    driver.step(10);
    driver.tapAt(screenOf(pixel));
    driver.step(10);
    const CanvasMap second = engine().canvas();
    ASSERT_NE(second, saved);
    openSaveScreen();
    tapWidget(slotButton(g_GallerySaveLayer, 3));
    // After refusing, the slot must still hold the first work. The same tap is then repeated with
    // agreement, so the answer is the one thing that differs.
    answerBox(false);
    EXPECT_EQ(DrawManager::loadCanvasFromFile(slotFile(3, "SavedCanvas_101.bin").string()), saved);
    tapWidget(slotButton(g_GallerySaveLayer, 3));
    answerBox(true);
    EXPECT_EQ(DrawManager::loadCanvasFromFile(slotFile(3, "SavedCanvas_101.bin").string()), second);
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    g_GallerySaveLayer->removeFromParent();
    driver.step(10);

    // The gallery shows the kept work; an empty slot only explains itself.
    g_GalleryLayer->detachThenAttach();
    driver.step(60);
    Widget* kept = slotButton(g_GalleryLayer, 3);
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->findWidget("Image_empty")->isVisible());
    driver.saveScreenshot("GalleryLayer");
    // Slot 0 was not filled in this test, so the tap must bring up the message and must not open
    // the slot page.
    tapWidget(slotButton(g_GalleryLayer, 0));
    EXPECT_NE(g_MessageBoxLayer->getParent(), nullptr);
    EXPECT_EQ(g_GalleryDetailLayer->getParent(), nullptr);
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    driver.step(10);

    tapWidget(slotButton(g_GalleryLayer, 3), 60);
    ASSERT_NE(g_GalleryDetailLayer->getParent(), nullptr);
    EXPECT_EQ(g_GalleryDetailLayer->picture(), kPicture);
    ASSERT_NE(g_GalleryDetailLayer->canvasView(), nullptr);
    EXPECT_EQ(g_GalleryDetailLayer->canvasView()->getCanvas(), second);
    driver.saveScreenshot("GalleryDetailLayer");

    // Colouring on loads the slot over the current work, after asking, as the picture is open.
    ASSERT_TRUE(g_DrawLayer->undo());
    // The undo makes the open work differ from the slot, and saving puts that state into the work
    // files too. The slot's colours can then come back from the slot alone.
    DrawManager::getInstance().saveWorkFiles();
    const int loadsBefore = UserStatManager::getInstance()->stat_data.history.load_gallery;
    tapWidget(g_GalleryDetailLayer->findInUI("Button_draw"));
    answerBox(true);
    driver.step(40);
    EXPECT_EQ(UserStatManager::getInstance()->stat_data.history.load_gallery, loadsBefore + 1);
    EXPECT_NE(g_DrawLayer->getParent(), nullptr);
    EXPECT_EQ(engine().canvas(), second) << "the slot's colours are the work again";

    // Removing forgets the slot at once and leaves its files.
    g_GalleryDetailLayer->slot = 3;
    // The slot number is set before attaching, so that the page is built for it.
    g_GalleryDetailLayer->detachThenAttach();
    driver.step(40);
    tapWidget(g_GalleryDetailLayer->findInUI("Button_delete"));
    answerBox(true);
    EXPECT_EQ(GallerySlots::getGalleryPicByIndex(3), "");
    EXPECT_EQ(g_GalleryDetailLayer->getParent(), nullptr);
    EXPECT_TRUE(fs::exists(slotFile(3, "SavedCanvas_101.bin")));
}

TEST_F(Gallery, AnotherPictureInASlotTakesTheOldFilesAway) {
    // The second picture's files must be in place before it can be opened further down.
    ASSERT_TRUE(colouringjourney::copyPicture(driver, "102"));
    open();
    colouringjourney::colourByTaps(driver, 2);
    ASSERT_TRUE(GallerySlots::SavePic(kPicture, 3));
    ASSERT_TRUE(fs::exists(slotFile(3, "SavedCanvas_101.bin")));
    ASSERT_TRUE(g_DrawLayer->openPicture("102"));
    driver.step(kSettleFrames);
    colouringjourney::colourByTaps(driver, 2);
    // The same slot is used again on purpose. File names carry the picture's id, so the new files
    // do not overwrite the old ones and those have to be deleted.
    ASSERT_TRUE(GallerySlots::SavePic("102", 3));
    EXPECT_EQ(GallerySlots::getGalleryPicByIndex(3), "102");
    for (const char* name :
         {"SavedCanvas_101.bin", "SavedAction_101.bin", "SavedBG_101.png", "SavedInfo_101.bin"})
        EXPECT_FALSE(fs::exists(slotFile(3, name))) << name;
    EXPECT_TRUE(fs::exists(slotFile(3, "SavedCanvas_102.bin")));
    EXPECT_EQ(GallerySlots::getGalleryCanvasPathByIndex(3), slotFile(3, "SavedCanvas_102.bin").string());
    EXPECT_EQ(GallerySlots::getGalleryBgPathByIndex(3), slotFile(3, "SavedBG_102.png").string());
    EXPECT_EQ(GallerySlots::getGalleryInfoPathByIndex(3), slotFile(3, "SavedInfo_102.bin").string());
    EXPECT_EQ(GallerySlots::getGalleryActionPathByIndex(3), slotFile(3, "SavedAction_102.bin").string());
    EXPECT_EQ(GallerySlots::getGalleryCanvasPathByIndex(4), "") << "an empty slot has no files";

    // A slot whose files are gone counts as empty; ids that are no ids never reach a path.
    fs::remove(slotFile(3, "SavedCanvas_102.bin"));
    // The slot still has its record, but without the canvas file it reports no picture.
    EXPECT_EQ(GallerySlots::getGalleryPicByIndex(3), "");
    EXPECT_FALSE(GallerySlots::SavePic("../101", 2));
    // Slots run from 0 to kSlotCount - 1, so kSlotCount is the first number that must be refused.
    EXPECT_FALSE(GallerySlots::SavePic(kPicture, GallerySlots::kSlotCount));
    EXPECT_FALSE(GallerySlots::LoadPic(7)) << "an empty record loads nothing";
}

}  // namespace
