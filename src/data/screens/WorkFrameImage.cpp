// A work frame shown in an image view and a switch button's two images: the content store offers
// them, the screens own the widgets, so the operations live beside the screens.
#include "data/AssetManager.h"
#include "engine/widgets/ImageView.h"
#include "ui/BaseLayer.h"

namespace {

// Values of the kind argument of setWorkFrameType; any other value leaves the view unchanged.
enum FrameImageKind { kSmallFrame = 0, kLargeFrame = 1 };
enum SwitchKind { kOnOffSwitch = 0, kTwoSidedSwitch = 1 };

}  // namespace

void AssetManager::setWorkFrameType(engine::ui::ImageView* view, int frameId, int kind,
                                    BaseLayer* layer) const {
    if (!view || !layer) return;
    // Ids are taken to run from 0 to the number of frames less one; any other id falls back to
    // frame 0.
    const bool known = frameId >= 0 && frameId < static_cast<int>(m_workFrames.size());
    const FrameInfo frame = getWorkFramebyId(known ? frameId : 0);
    // The large image's address decides for both kinds: without it, the small one is not shown
    // either.
    if (frame.dataurl_b.empty()) return;
    if (kind == kSmallFrame) {
        layer->setImageUrl(view, frame.dataurl_s, false, true, false);
    } else if (kind == kLargeFrame) {
        layer->setImageUrl(view, frame.dataurl_b, false, true, false);
        // Only the large frame resizes the view, to the frame's own measures.
        view->setContentSize({static_cast<float>(frame.framewidth), static_cast<float>(frame.frameheight)});
    }
}

void AssetManager::setButtonStatus(engine::ui::Widget* button, int state, int kind) {
    if (!button) return;
    // A missing image is skipped, so a button may have just one of the two.
    const auto show = [button](const char* shown, const char* hidden) {
        if (engine::ui::Widget* image = button->findWidget(std::string("Image_") + shown))
            image->setVisible(true);
        if (engine::ui::Widget* image = button->findWidget(std::string("Image_") + hidden))
            image->setVisible(false);
    };
    // States 1 and 3 mean on, 0 and 2 off. Other states leave both images as they were.
    if (kind == kOnOffSwitch) {
        if (state == 1 || state == 3) show("on", "off");
        if (state == 0 || state == 2) show("off", "on");
    } else if (kind == kTwoSidedSwitch) {
        if (state == 1) show("left", "right");
        if (state == 0) show("right", "left");
    }
}
