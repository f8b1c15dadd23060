// A work frame shown in an image view: the content store knows the frames, the screen loads the
// picture, so the operation lives beside the screens.
#include "data/AssetManager.h"
#include "engine/widgets/ImageView.h"
#include "ui/BaseLayer.h"

namespace {

enum FrameImageKind { kSmallFrame = 0, kLargeFrame = 1 };

}  // namespace

void AssetManager::setWorkFrameType(engine::ui::ImageView* view, int frameId, int kind,
                                    BaseLayer* layer) const {
    if (!view || !layer) return;
    const bool known = frameId >= 0 && frameId < static_cast<int>(m_workFrames.size());
    const FrameInfo frame = getWorkFramebyId(known ? frameId : 0);
    if (frame.dataurl_b.empty()) return;
    if (kind == kSmallFrame) {
        layer->setImageUrl(view, frame.dataurl_s, false, true, false);
    } else if (kind == kLargeFrame) {
        layer->setImageUrl(view, frame.dataurl_b, false, true, false);
        view->setContentSize({static_cast<float>(frame.framewidth), static_cast<float>(frame.frameheight)});
    }
}
