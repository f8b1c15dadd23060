/*
 * Looks up a work's frame in the asset manager, to draw it or to tell how far the picture is
 * raised.
 */
#include "ui/WorkFrame.h"

#include "data/AssetManager.h"
#include "engine/widgets/ImageView.h"

namespace {

constexpr int kLargeFrame = 1;

}  // namespace

void showWorkFrame(BaseLayer& screen, engine::ui::ImageView* view, int frameId) {
    if (!view) return;
    AssetManager* assets = AssetManager::getInstance();
    const int frameCount = static_cast<int>(assets->workFrames().size());
    // With 5 frames, ids -1 and 5 both take frame 0's record to decide visibility.
    const FrameInfo frame = assets->getWorkFramebyId(frameId < 0 || frameId >= frameCount ? 0 : frameId);
    view->setVisible(!frame.dataurl_b.empty());
    assets->setWorkFrameType(view, frameId, kLargeFrame, &screen);
}

int workFrameRaise(int frameId) {
    return AssetManager::getInstance()->getWorkFramebyId(frameId).needmoveuppos;
}
