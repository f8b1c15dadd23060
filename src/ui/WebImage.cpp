/*
 * Shows a picture address on an image view by the shortest way open: packaged art and cached files
 * are loaded at once, and other addresses go to the picture manager, with a placeholder and a
 * turning mark meanwhile if the options allow them.
 */
#include "ui/WebImage.h"

#include <filesystem>
#include <system_error>

#include "data/PictureManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/widgets/ImageView.h"

namespace {

const char* const kPlaceholderFrame = "res/UI/BG_fankuang16.png";
const char* const kLoadingMark = "res/UI/btn_color1.png";
// Work frames come without a placeholder and a mark.
constexpr std::string_view kWorkFrameMark = "BG_workframe_";
constexpr float kMarkScale = 0.3f;
constexpr float kMarkFadeSeconds = 0.1f;
constexpr float kMarkStepDegrees = 30;
constexpr float kMarkStepSeconds = 0.15f;

bool isPackaged(const std::string& address) {
    // The folder may stand anywhere in the address, not just at its start.
    return address.find("res/Draw") != std::string::npos || address.find("res/UI") != std::string::npos;
}

void addLoadingMark(engine::ui::ImageView* view) {
    // The tag marks a view that has its mark already, so a second call does not stack another.
    if (view->getChildByTag(PictureManager::kLoadingMarkTag)) return;
    auto* mark = engine::ui::ImageView::create(kLoadingMark);
    if (!mark) return;
    const engine::Size size = view->getContentSize();
    mark->setAnchorPoint({0.5f, 0.5f});
    mark->setScale(kMarkScale);
    mark->setPosition(size.width / 2, size.height / 2);
    mark->setTag(PictureManager::kLoadingMarkTag);
    mark->setOpacity(0);
    view->addChild(mark);
    mark->runAction(engine::FadeIn::create(kMarkFadeSeconds));
    // Turns in steps, as a clock hand does.
    mark->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::RotateBy::create(0, kMarkStepDegrees), engine::DelayTime::create(kMarkStepSeconds)})));
}

}  // namespace

void showWebImage(engine::ui::ImageView* view, const std::string& address, const WebImageOptions& options) {
    if (!view) return;
    if (isPackaged(address)) {
        view->loadTexture(address);
        return;
    }
    if (engine::Node* mark = view->getChildByTag(PictureManager::kLoadingMarkTag)) mark->removeFromParent();
    // The cached file has to go before the check below, or the old copy would be shown again. A
    // failed removal is passed over without throwing.
    if (options.reload && !address.empty()) {
        std::error_code ignored;
        std::filesystem::remove(PictureManager::GetCacheFilePath(address), ignored);
    }
    PictureManager* cache = PictureManager::getInstance();
    if (PictureManager::isPictureExist(address)) {
        if (!options.keepMark) cache->removeImageView(view);
        view->loadTexture(PictureManager::GetCacheFilePath(address));
        return;
    }
    // An empty address and a work frame get neither placeholder nor mark, yet are still handed to
    // the picture manager.
    if (!address.empty() && address.find(kWorkFrameMark) == std::string::npos) {
        if (!options.noPlaceholder) view->loadTexture(kPlaceholderFrame);
        if (!options.keepMark) addLoadingMark(view);
    }
    cache->addPicture(view, address, options.keepMark);
}
