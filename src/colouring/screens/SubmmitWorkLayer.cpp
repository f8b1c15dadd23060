/*
 * Shows a finished picture in a chosen frame, then slides over to a description and share buttons,
 * and hands the result to a callback. The widgets have to be looked up before the local data is
 * loaded, because that step builds the preview, restores the saved share target and fills the
 * frame strip through them. From then on clicks arrive in one handler, keyed by callback name. The
 * chosen frame is held as one tag, which drives the row highlights, the large frame image and the
 * id that the opener reads.
 */
#include "colouring/screens/SubmmitWorkLayer.h"

#include <algorithm>

#include "colouring/CanvasImageView.h"
#include "colouring/DrawManager.h"
#include "data/AssetManager.h"
#include "data/PictureManager.h"
#include "data/SaveManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "ui/EditingLock.h"
#include "ui/ScreenRegistry.h"

SubmmitWorkLayer* g_SubmmitWorkLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 24, "g_SubmmitWorkLayer",
                                      [] { return g_SubmmitWorkLayer = SubmmitWorkLayer::create(); });

constexpr float kHeadSlideSeconds = 0.3f;
// Half the heads' time, used both as the share panel's wait and as its travel when it comes in:
// 0.15 + 0.15 ends together with the heads at 0.3 seconds.
constexpr float kShareSlideSeconds = 0.15f;
// Where a frame button wears the check mark.
const engine::Vec2 kCheckMarkPlace{88, 10};
constexpr float kScreenWidth = 640.0f;
// The preview's side, and the room it wants around it.
constexpr int kPreviewSide = 480;
constexpr float kPreviewRoom = 70.0f;

struct ShareButton {
    const char* name;
    ShareTarget target;
    const char* grey;
    const char* lit;
};

constexpr ShareButton kShareButtons[] = {
    {"Button_weibo", kShareMicroblog, "res/UI/xinlang_gray.png", "res/UI/xinlang.png"},
    {"Button_weixin", kShareChat, "res/UI/weixing_gray.png", "res/UI/weixing.png"},
    {"Button_pengyouquan", kShareTimeline, "res/UI/pengyouquan_gray.png", "res/UI/pengyouquan.png"},
};

// A slide still running would carry the widget away from its new place, so it is stopped first.
void place(Widget* widget, engine::Vec2 position) {
    if (!widget) return;
    widget->stopAllActions();
    widget->setPosition(position);
}

}  // namespace

void SubmmitWorkLayer::initLogicData() {
    submit = nullptr;
}

void SubmmitWorkLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

// The preview is a child of the picture panel and this pointer does not own it, so it is cleared
// here. Canvas and keyboard are released before the base class does its own exit work.
void SubmmitWorkLayer::onExit() {
    if (preview) preview->disableCanvas();
    preview = nullptr;
    if (engine::ui::EditBox* box = input.get()) box->detachWithIME();
    BaseLayer::onExit();
}

void SubmmitWorkLayer::initUIData() {
    BaseLayer::initUIData();
    picturePanel = refTo<Widget>("Panel_pic");
    frameList = refTo<engine::ui::ListView>("ListView_framelist");
    frameTemplate = refTo<Widget>("Panel_frame");
    sharePanel = refTo<Widget>("Panel_share");
    input = refTo<engine::ui::EditBox>("EditBox_multiinput");
    frameHead = refTo<Widget>("Panel_head_selectframe");
    describeHead = refTo<Widget>("Panel_head_subcommit");
    pictureSpot = refTo<Widget>("Image_pic");
    // The frame rows contain a widget of the same name, so the search is limited to the picture
    // panel, which therefore has to be found first.
    frameImage = refTo<engine::ui::ImageView>("Image_frame", picturePanel.get());
    if (engine::ui::EditBox* box = input.get()) {
        box->setMaxLength(kDescriptionLength);
        // Began takes the editing lock and hands it a way to close the keyboard; Ended gives the
        // lock back.
        box->addEditEventListener([this](engine::ui::EditBox*, engine::ui::EditEventType type) {
            if (type == engine::ui::EditEventType::Began) {
                lockWhileEditing(whileOpen([this] {
                    if (engine::ui::EditBox* editing = input.get()) editing->detachWithIME();
                }));
            } else if (type == engine::ui::EditEventType::Ended) {
                unlockAfterEditing();
            }
        });
    }
    if (Widget* row = frameTemplate.get()) row->setVisible(false);
    checkMark = findInUI("Image_selected");
    if (checkMark) {
        checkMark->removeFromParentAndCleanup(false);
        checkMark->setFrameRule({});
    }
    selectedFrameTag = kFrameTagBase;
}

void SubmmitWorkLayer::setButtonFrameSelected(Widget* button) {
    if (!button || !checkMark) return;
    engine::RefPtr<Widget> kept(checkMark);
    checkMark->removeFromParentAndCleanup(false);
    button->addChild(checkMark.get());
    checkMark->setPosition(kCheckMarkPlace);
    checkMark->setVisible(true);
}

void SubmmitWorkLayer::initFromLocalData() {
    submit = nullptr;
    description.clear();
    // Picture 0 asks for a general suggestion: a text stored for picture 0 if there is one, else
    // one drawn from the first rows of the table.
    if (input) setTextField(input.get(), AssetManager::getInstance()->getCommitContentByPicture(0));

    DrawManager& manager = DrawManager::getInstance();
    if (Widget* panel = picturePanel.get(); panel && pictureSpot) {
        preview = CanvasImageView::createFromPic(manager.pictureId(), kPreviewSide, kPreviewSide);
        preview->setAnchorPoint({0.5f, 0.5f});
        const engine::Size spot = pictureSpot->getContentSize();
        const engine::Vec2 anchor = pictureSpot->getAnchorPoint();
        // Finds the spot's centre whatever its anchor, since the preview is anchored in its
        // middle: a spot 200 wide with anchor 0 adds 100 to x, one with anchor 1 adds -100.
        preview->setPosition(pictureSpot->getPosition() +
                             engine::Vec2{spot.width * (0.5f - anchor.x), spot.height * (0.5f - anchor.y)});
        preview->enableCanvas();
        preview->loadBackgroudTexture(manager.paths().background);
        preview->setCanvas(manager.engine().canvas());
        preview->setBackgroundPlacement(manager.background());
        panel->addChild(preview);
        // One layer above the preview, so that the frame is drawn over the picture.
        if (frameImage) frameImage->setLocalZOrder(preview->getLocalZOrder() + 1);
    }
    changeShareType(SaveManager::getInstance()->getDefaultShateType());
    fitPreview();
    changeUIMode(SubmitStep::SelectFrame);
    fillFrames();
}

void SubmmitWorkLayer::fitPreview() {
    Widget* spot = pictureSpot.get();
    Widget* panel = picturePanel.get();
    if (!spot || !panel || !preview) return;
    // The preview keeps its size while the panel has room for it and a margin; else it shrinks.
    const float room = panel->getContentSize().height;
    const float side = spot->getContentSize().height;
    const float spare = room - (side + kPreviewRoom);
    // With a spot 240 high in a panel 250 high, spare is 250 - 310 = -60 and scale is 180 / 240 =
    // 0.75. The 480 preview then gets 0.5 * 0.75 = 0.375 and stands 180 high, the panel less the
    // margin of 70. The frame image takes the 0.75 alone, so both shrink in step.
    const float scale = spare < 0 ? std::max(0.0f, (spare + side) / side) : 1.0f;
    const float previewScale = side / float(kPreviewSide);
    preview->setScale(previewScale * scale);
    if (Widget* frame = frameImage.get()) frame->setScale(scale);
}

void SubmmitWorkLayer::fillFrames() {
    frameRows.clear();
    engine::ui::ListView* list = frameList.get();
    if (!list) return;
    cleanListView(list, frameTemplate.get());
    const std::vector<FrameInfo> frames =
        AssetManager::sortWorkFramebyIndex(AssetManager::getInstance()->workFrames());
    int position = 0;
    for (const FrameInfo& frame : frames) {
        Widget* row = seekListView(list, position++, frameTemplate.get());
        if (!row) continue;
        Widget* button = findInUI("Button_frame", row);
        // The tag carries the id through the click: frame 3 gets 10003, and getUpLoadWorkFrameType
        // turns that back into 3.
        if (button) button->setTag(frame.id + kFrameTagBase);
        if (auto* image = findAs<engine::ui::ImageView>("Image_frame", row);
            image && !frame.dataurl_s.empty())
            PictureManager::getInstance()->addPicture(image, frame.dataurl_s, false);
        setTextHelper("framename", frame.workframename, false, row);
        frameRows.push_back({frame.id + kFrameTagBase, UiRef<Widget>(this, button),
                             UiRef<Widget>(this, findInUI("Image_framename_bg", row))});
    }
    list->forceDoLayout();
    // The first frame by index is highlighted, shown and sent until the player picks another.
    if (!frames.empty()) selectedFrameTag = frames.front().id + kFrameTagBase;
    selectFrameByIndex(selectedFrameTag);
    showBigFrame(getUpLoadWorkFrameType());
}

// Takes a tag, not an index. Every row is set in one pass, so the former choice loses its
// highlight; a tag without a row leaves none lit.
void SubmmitWorkLayer::selectFrameByIndex(int tag) {
    for (const FrameRow& row : frameRows)
        if (Widget* highlight = row.highlight.get()) highlight->setVisible(row.tag == tag);
}

// Takes the plain id, without the tag base. A frame without a large picture hides the image, so
// the former frame does not stay on view.
void SubmmitWorkLayer::showBigFrame(int frameId) {
    engine::ui::ImageView* image = frameImage.get();
    if (!image) return;
    const FrameInfo frame = AssetManager::getInstance()->getWorkFramebyId(frameId);
    image->setVisible(!frame.dataurl_b.empty());
    if (!frame.dataurl_b.empty()) PictureManager::getInstance()->addPicture(image, frame.dataurl_b, false);
}

// Redraws all the share buttons, so at most one is lit and a type that matches none turns them all
// grey. The choice is stored at once and outlives the dialog.
void SubmmitWorkLayer::changeShareType(int type) {
    for (const ShareButton& share : kShareButtons) {
        auto* button = findAs<engine::ui::Button>(share.name);
        if (!button) continue;
        const char* image = share.target == type ? share.lit : share.grey;
        button->loadTextureNormal(image);
        button->loadTextureDisabled(image);
    }
    SaveManager::getInstance()->setDefaultShateType(type);
}

void SubmmitWorkLayer::slide(Widget* widget, engine::Vec2 from, engine::Vec2 by, float seconds, float delay) {
    if (!widget) return;
    // MoveBy is relative, so the old slide is stopped and the start set explicitly: even after an
    // interruption the widget ends at from + by, for example 640 - 640 = 0.
    widget->stopAllActions();
    widget->setPosition(from);
    engine::FiniteTimeAction* move = engine::MoveBy::create(seconds, by);
    if (delay > 0) {
        widget->runAction(engine::Sequence::create({engine::DelayTime::create(delay), move}));
    } else {
        widget->runAction(move);
    }
}

void SubmmitWorkLayer::changeUIMode(SubmitStep wanted) {
    mode = wanted;
    Widget* frames = frameHead.get();
    Widget* describe = describeHead.get();
    Widget* share = sharePanel.get();
    const float shareHeight = share ? share->getContentSize().height : 0;
    // One height serves both heads; their slides are horizontal, so it reads the same even in the
    // middle of one.
    const float headY = frames ? frames->getPositionY() : 0;
    if (picturePanel) picturePanel->setVisible(true);
    switch (wanted) {
        case SubmitStep::SelectFrame:
            place(frames, {0, headY});
            place(describe, {kScreenWidth, headY});
            place(share, {0, -shareHeight});
            break;
        case SubmitStep::BackToFrames:
            slide(describe, {0, headY}, {kScreenWidth, 0}, kHeadSlideSeconds);
            slide(frames, {-kScreenWidth, headY}, {kScreenWidth, 0}, kHeadSlideSeconds);
            slide(share, {0, 0}, {0, -shareHeight}, kShareSlideSeconds);
            break;
        case SubmitStep::Describe:
            slide(describe, {kScreenWidth, headY}, {-kScreenWidth, 0}, kHeadSlideSeconds);
            slide(frames, {0, headY}, {-kScreenWidth, 0}, kHeadSlideSeconds);
            slide(share, {0, -shareHeight}, {0, shareHeight}, kShareSlideSeconds, kShareSlideSeconds);
            break;
    }
}

void SubmmitWorkLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    const int shared = SaveManager::getInstance()->getDefaultShateType();
    if (name == "onSelectFrame") {
        selectedFrameTag = button->getTag();
        selectFrameByIndex(selectedFrameTag);
        showBigFrame(getUpLoadWorkFrameType());
    } else if (name == "onSubmmitWork") {
        // Editing ends before the text is read, and the description is stored before the callback
        // runs, so that the opener can read it there.
        if (input) input->detachWithIME();
        description = input ? getTextField(input.get()) : std::string();
        runCallback(submit);
    } else if (name == "onWeibo") {
        // Pressing the lit button again switches sharing off; pressing another one replaces the
        // choice.
        changeShareType(shared == kShareMicroblog ? kShareNone : kShareMicroblog);
    } else if (name == "onWeixin") {
        changeShareType(shared == kShareChat ? kShareNone : kShareChat);
    } else if (name == "onPenyouquan") {
        changeShareType(shared == kShareTimeline ? kShareNone : kShareTimeline);
    } else if (name == "onSelectWorkFrame") {
        changeUIMode(SubmitStep::BackToFrames);
    } else if (name == "onLast") {
        if (mode == SubmitStep::Describe) changeUIMode(SubmitStep::BackToFrames);
    } else if (name == "onNext") {
        // Tested against Describe because the frame step has two values: SelectFrame after opening
        // and BackToFrames after a return.
        if (mode != SubmitStep::Describe) changeUIMode(SubmitStep::Describe);
    }
}
