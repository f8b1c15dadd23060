/*
 * Shows a picture's samples in a pager, a user's avatar, or a preview of a picture followed by its
 * samples. The kind decides which panel initFromLocalData fills, which page view is counted and
 * which dot update() moves, so it must be set before filling. The registered instance serves
 * samples and is reused, while each preview is an instance of its own that gets its samples later
 * from the network callback. All of them read the one sample list in DataManager. Pages and dots
 * are clones of templates that initUIData takes out of the layout.
 */
#include "screens/works/SampleLayer.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "colouring/DrawManager.h"
#include "colouring/SavedWorkView.h"
#include "colouring/WorkPaths.h"
#include "colouring/screens/DrawLayer.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "engine/io/Paths.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "platform/SDKManager.h"
#include "screens/user/PhotoLayer.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"
#include "ui/Openers.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRegistry.h"
#include "ui/WorkCard.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

SampleLayer* g_SampleLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 8, "g_SampleLayer",
                                      [] { return g_SampleLayer = SampleLayer::create(); });

const OpenerRegistration samplesOpener(OpenedThing::PictureSamples, [](int, const std::vector<int>&) {
    if (!g_SampleLayer) return;
    // The kept screen may still hold the kind of an earlier use, so each opening sets it, and does
    // so before attaching.
    g_SampleLayer->kind = SampleKind::Samples;
    g_SampleLayer->detachThenAttach(10);
});

namespace samplemsg {
constexpr int Cancel = 3;
constexpr int CloseLeft = 200280;
constexpr int CloseRight = 200212;
constexpr int ChangeAvatar = 1551;
constexpr int SampleLabel = 618;
constexpr int HowSamplesWork = 620;
constexpr int NoticeTitle = 31;
}  // namespace samplemsg

constexpr float kLabelPartsGap = 8.0f;

// A way back written in two parts ("Close" | "the panel") reads as one line centred on its button.
void centreTwoPartLabel(Widget* button, engine::ui::Text* first, engine::ui::Text* second) {
    // Both texts need their strings before this, as their widths are measured here. On a button
    // 200 wide with parts of 60 and 52, start is (200 - 60 - 8 - 52) / 2 = 40. The first part gets
    // right edge 200 - 40 - 60 = 100 and so ends at 100; the second starts at 40 + 60 + 8 = 108.
    if (!button || !first || !second) return;
    float widths[2] = {0, 0};
    engine::ui::Text* parts[2] = {first, second};
    for (int index = 0; index < 2; ++index) {
        // Measured on one line, unbounded; the rules give the widths back below.
        parts[index]->ignoreContentAdaptWithSize(true);
        widths[index] = parts[index]->getContentSize().width;
        parts[index]->ignoreContentAdaptWithSize(false);
    }
    const float width = button->getContentSize().width;
    const float start = (width - widths[0] - kLabelPartsGap - widths[1]) * 0.5f;
    engine::ui::FrameRule rule = first->getFrameRule();
    rule.right = width - start - widths[0];
    first->setFrameRule(rule);
    rule = second->getFrameRule();
    rule.left = start + widths[0] + kLabelPartsGap;
    second->setFrameRule(rule);
    // Applies the two new rules at once instead of waiting for a later layout.
    button->doLayout();
}

// Never more pages than this in the samples list; the dots still count every sample.
constexpr std::size_t kMostPages = 15;
// A sample that is a colouring of the picture only, with no user's work behind it.
constexpr int kPlainSampleType = 1;
// The dot rows are centred in this width by placeDots and update(), not in the width of their own
// panel.
constexpr float kDesignWidth = 640.0f;
// The side of the texture the picture page draws the picture on.
constexpr int kPictureSide = 640;

// Taken by value because the replacement edits the string: "a.bin" gives "a_big.jpg" and the
// caller's name stays as it was.
std::string largeImageOf(std::string canvasfile) {
    string_replace(canvasfile, ".bin", "_big.jpg");
    return canvasfile;
}

void show(Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

// Takes a template out of the layout, keeping it for the clones.
engine::RefPtr<Widget> takeOut(Widget* widget) {
    // The reference is taken before the removal, since the parent's may be the last one and the
    // widget would be destroyed with it.
    engine::RefPtr<Widget> kept(widget);
    if (widget && widget->getParent()) widget->removeFromParent();
    return kept;
}

}  // namespace

void openPicturePreview(const std::string& pictureId) {
    if (!g_BaseScene || !WorkPaths::isDecimalId(pictureId)) return;
    // Emptied before the preview is built, so that neither its filling nor update() counts the
    // samples of a picture shown earlier.
    DataManager::getInstance()->samples.clear();
    engine::RefPtr<SampleLayer> preview(SampleLayer::create());
    if (!preview) return;
    ProtocolManager::getInstance()->SendGetSamples(pictureId);
    // Both callbacks hold a reference, so a preview closed before the answer is still alive when
    // it arrives. On failure nothing happens and the page with the picture alone stays.
    HTTPManager::getInstance()->setHttpCallback([preview] { preview->loadOnlineSample(); }, [preview] {},
                                                false);
    // The picture id and the kind go in before the preview is attached, because fillPicturePage
    // reads the id and the switch in initFromLocalData reads the kind.
    preview->pictureId = pictureId;
    preview->kind = SampleKind::PicturePreview;
    g_BaseScene->addChild(preview.get(), 10);
}

void SampleLayer::initLogicData() {
    kind = SampleKind::Samples;
}

int SampleLayer::pageCount() const {
    // The avatar kinds count the samples pager too, as only the preview has its own. A page view
    // not found gives 0.
    const auto* pages = kind == SampleKind::PicturePreview ? previewPages.get() : samplePages.get();
    return pages ? pages->getPageCount() : 0;
}

void SampleLayer::initUIData() {
    BaseLayer::initUIData();
    samplePages = refTo<engine::ui::PageView>("PageView_piclist");
    previewPages = refTo<engine::ui::PageView>("PageView_picandsample");
    // With the templates out of the layout, the originals do not show beside their clones, and a
    // search by name in a row or page finds the clone.
    pageTemplate = takeOut(findInUI("Panel_pic"));
    dotTemplate = takeOut(findInUI("Image_yuandian"));
    currentDotTemplate = takeOut(findInUI("Image_yuandian1"));
    previewCurrentDotTemplate = takeOut(findInUI("Image_sampleyuandian0"));
    previewDotTemplate = takeOut(findInUI("Image_sampleyuandian1"));
    previewPageTemplate = takeOut(findInUI("Panel_picorsample"));
    // The current dot lies one level above the plain ones because placeDots also puts a plain dot
    // at its position, and it has to cover that one.
    if (dotTemplate && currentDotTemplate)
        currentDotTemplate->setLocalZOrder(dotTemplate->getLocalZOrder() + 1);
    if (previewDotTemplate && previewCurrentDotTemplate)
        previewCurrentDotTemplate->setLocalZOrder(previewDotTemplate->getLocalZOrder() + 1);
    // Language 1 uses one middle text for the way back; the others use a left and a right part.
    // Both sets are filled and only one is shown.
    const bool oneLabel = AssetManager::getInstance()->getLanguage() == 1;
    for (const char* name : {"Text_ret0", "Text_avarret_mid"}) {
        setTextHelper(findAs<engine::ui::Text>(name), getMessage(samplemsg::Cancel));
        show(findInUI(name), oneLabel);
    }
    for (const char* name : {"Text_ret1", "Text_avarret_left"}) {
        setTextHelper(findAs<engine::ui::Text>(name), getMessage(samplemsg::CloseLeft));
        show(findInUI(name), !oneLabel);
    }
    for (const char* name : {"Text_ret2", "Text_avarret_right"}) {
        setTextHelper(findAs<engine::ui::Text>(name), getMessage(samplemsg::CloseRight));
        show(findInUI(name), !oneLabel);
    }
    setTextHelper("back_left", getMessage(samplemsg::CloseLeft));
    setTextHelper("back_right", getMessage(samplemsg::CloseRight));
    // Runs after the strings are set, since centring measures them.
    for (const auto& [button, first, second] :
         {std::tuple{"Button_exit", "Text_ret1", "Text_ret2"},
          std::tuple{"Button_close", "Text_back_left", "Text_back_right"},
          std::tuple{"Button_back", "Text_avarret_left", "Text_avarret_right"}}) {
        centreTwoPartLabel(findInUI(button), findAs<engine::ui::Text>(first),
                           findAs<engine::ui::Text>(second));
    }
    setTextHelper("changeavar", getMessage(samplemsg::ChangeAvatar));
    author = 0;
}

void SampleLayer::initFromLocalData() {
    // Everything is hidden first because the same instance can be filled again for another kind;
    // each case then shows only its own panels.
    for (const char* name : {"Panel_avater", "Panel_sample", "Panel_bigpic", "Panel_catalogsample",
                             "Panel_catalogsample1", "Panel_changeavar", "Button_back", "Button_changeavar"})
        show(findInUI(name), false);
    std::vector<Sampleinfo>& samples = DataManager::getInstance()->samples;
    // This removes entries from the shared list itself, not from a copy. A sample of type 2 with
    // work 5 stays; one of type 1, or with work 0, goes. The dot count in update() relies on it,
    // as it uses the size of this list.
    std::erase_if(samples, [](const Sampleinfo& sample) {
        return sample.workid <= 0 || sample.sample_type <= kPlainSampleType;
    });
    switch (kind) {
        case SampleKind::Samples:
            fillSamples();
            break;
        case SampleKind::Avatar:
        case SampleKind::AdminAvatar:
            // Only the panel is shown here; showAvarByUserID puts in the picture and decides on
            // the buttons after this returns.
            show(findInUI("Panel_avater"), true);
            break;
        case SampleKind::PicturePreview:
            fillPicturePage();
            break;
    }
}

void SampleLayer::fillSamplePage(Widget* page, const std::string& imageName, const std::string& canvasfile,
                                 const std::string& nickname, const std::string& avatar, int ownerId) {
    // The image's name is a parameter because the two page templates name it differently, while
    // the other widgets have the same names in both.
    showImageAddress(findAs<engine::ui::ImageView>(imageName, page), largeImageOf(canvasfile));
    show(findInUI("Image_sampleclass", page), true);
    show(findInUI("Text_sampleclass", page), true);
    setTextHelper("sampleclass", getMessage(samplemsg::SampleLabel), false, page);
    for (const char* hidden : {"Button_1", "Text_2", "Text_3"}) show(findInUI(hidden, page), false);
    showImageAddress(findAs<engine::ui::ImageView>("Image_avar", page), avatar);
    auto* name = findAs<engine::ui::Text>("Text_nickname", page);
    // An empty nickname leaves the text that came with the template.
    if (!nickname.empty()) setTextHelper(name, nickname);
    if (Widget* user = findInUI("Button_user", page)) {
        user->setTouchEnabled(true);
        // The tag carries the owner's id, and the onMySubmmitLayer branch of onButtonClick opens
        // the user whose id it finds in the tag.
        user->setTag(ownerId);
    }
}

void SampleLayer::fillSamples() {
    show(findInUI("Panel_sample"), true);
    auto* pages = samplePages.get();
    if (!pages || !pageTemplate) return;
    std::vector<Sampleinfo> shown;
    for (const Sampleinfo& sample : DataManager::getInstance()->samples)
        if (sample.sample_type > kPlainSampleType) shown.push_back(sample);
    // The screen is reused, so pages of the previous opening go before new ones are added.
    pages->removeAllPages();
    for (std::size_t index = 0; index < shown.size() && index < kMostPages; ++index) {
        const Sampleinfo& sample = shown[index];
        Widget* page = pageTemplate->clone();
        fillSamplePage(page, "Image_sample", sample.canvasfile, sample.ownernickname, sample.owneravar,
                       sample.ownerid);
        pages->addPage(page);
    }
    Widget* row = findInUI("Panel_yuandian");
    // A single sample needs no dots; the row is then hidden and currentDot becomes null, which
    // makes update() leave it alone.
    const bool dots = DataManager::getInstance()->samples.size() > 1;
    show(row, dots);
    if (dots) placeDots(row, dotTemplate.get(), currentDotTemplate.get(), static_cast<int>(shown.size()));
    currentDot = UiRef<Widget>(this, dots ? findInUI("Image_yuandian1", row) : nullptr);
    pages->setCurrentPageIndex(0);
}

void SampleLayer::placeDots(Widget* row, Widget* plainTemplate, Widget* currentTemplate, int count) {
    if (!row || !plainTemplate || !currentTemplate) return;
    const float width = currentTemplate->getContentSize().width;
    // Four dots 20 wide start at (640 - 80) / 2 = 280, so their left edges are 280, 300, 320 and
    // 340. Adding the width times the anchor turns an edge into a position: with an anchor of 0.5
    // the first dot is set to 290.
    const float start = (kDesignWidth - count * width) * 0.5f;
    Widget* current = currentTemplate->clone();
    row->addChild(current, currentTemplate->getLocalZOrder());
    current->setPositionX(start + width * current->getAnchorPoint().x);
    for (int index = 0; index < count; ++index) {
        Widget* dot = plainTemplate->clone();
        row->addChild(dot, plainTemplate->getLocalZOrder());
        dot->setPositionX(start + index * width + width * dot->getAnchorPoint().x);
    }
}

void SampleLayer::fillPicturePage() {
    show(findInUI("Panel_catalogsample"), true);
    show(findInUI("Panel_catalogsample1"), true);
    auto* pages = previewPages.get();
    if (!pages || !previewPageTemplate) return;
    pages->removeAllPages();
    // The pager starts with this one page for the picture itself; loadOnlineSample adds the
    // samples behind it.
    Widget* page = previewPageTemplate->clone();
    auto* picture = findAs<engine::ui::ImageView>("Image_picorsample", page);
    if (picture && DrawManager::getInstance().checkDrawDataExist(pictureId)) {
        // The picture's regions are on the phone: the colouring engine draws it, with the colours,
        // background and placement of the own work when there is one.
        showSavedWork(picture, pictureId, WorkPaths::plain(engine::writablePath(), pictureId), kPictureSide);
    } else if (picture) {
        // The picture as the service shows it: the medium image first, the large one once it came.
        const PictureServerData data = AssetManager::getInstance()->getPictureData(pictureId);
        showSmallThenLarge(picture, data.m_url, data.b_url);
    }
    show(findInUI("Panel_usermessage", page), false);
    // The picture itself is no sample.
    show(findInUI("Image_sampleclass", page), false);
    show(findInUI("Text_sampleclass", page), false);
    pages->addPage(page);
    // Hidden until loadOnlineSample knows that there are samples to swipe to.
    show(findInUI("Text_5"), false);
}

void SampleLayer::loadOnlineSample() {
    // This runs when the network answers, at a time the screen does not choose, so it checks that
    // there is a layout to fill.
    if (!getUIRoot()) return;
    const std::vector<Sampleinfo>& samples = DataManager::getInstance()->samples;
    const int count = static_cast<int>(samples.size());
    show(findInUI("Text_5"), count > 0);
    if (count == 0) return;
    Widget* row = findInUI("Panel_yuandianline");
    // One dot more than there are samples, because the picture has the first page: three samples
    // make four pages and four dots.
    placeDots(row, previewDotTemplate.get(), previewCurrentDotTemplate.get(), count + 1);
    previewCurrentDot = UiRef<Widget>(this, findInUI("Image_sampleyuandian0", row));
    auto* pages = previewPages.get();
    if (!pages || !previewPageTemplate) return;
    for (const Sampleinfo& sample : samples) {
        Widget* page = previewPageTemplate->clone();
        show(findInUI("Panel_usermessage", page), true);
        fillSamplePage(page, "Image_picorsample", sample.canvasfile, sample.ownernickname, sample.owneravar,
                       sample.ownerid);
        pages->addPage(page);
    }
    pages->doLayout();
    pages->setCurrentPageIndex(0);
}

void SampleLayer::update(float delta) {
    const bool preview = kind == SampleKind::PicturePreview;
    auto* pages = preview ? previewPages.get() : samplePages.get();
    Widget* dot = preview ? previewCurrentDot.get() : currentDot.get();
    const int samples = static_cast<int>(DataManager::getInstance()->samples.size());
    // A preview needs one sample to have a second page, the samples list needs two.
    if (pages && dot && pages->getPageCount() > 1 && samples > (preview ? 0 : 1)) {
        const float width = dot->getContentSize().width;
        const int dots = preview ? samples + 1 : samples;
        // The same sum as in placeDots, moved on by whole dot widths. With three samples in a
        // preview, dots 20 wide, an anchor of 0.5 and page 2, it gives 280 + 40 + 10 = 330,
        // exactly over the third plain dot.
        dot->setPositionX((kDesignWidth - dots * width) * 0.5f + pages->getCurrentPageIndex() * width +
                          width * dot->getAnchorPoint().x);
        // Once the user has left the first page the text stays hidden, even after swiping back.
        if (preview && pages->getCurrentPageIndex() != 0) show(findInUI("Text_5"), false);
    }
    BaseLayer::update(delta);
}

void SampleLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onExit") {
        removeFromParent();
    } else if (name == "onBase" || name == "onBase2") {
        if (getParent()) removeFromParent();
    } else if (name == "onMySubmmitLayer") {
        author = button->getTag();
        openUser(author);
    } else if (name == "onSample") {
        ShowMessageBox(getMessage(samplemsg::HowSamplesWork), getMessage(samplemsg::NoticeTitle), kBoxNotice);
    } else if (name == "onDownLoadData") {
        // The preview goes first: starting may put the colouring screen, or its download box, on top.
        engine::RefPtr<SampleLayer> self(this);
        // The reference above keeps this object alive past its removal, as pictureId is still read
        // below.
        removeFromParent();
        if (g_DrawLayer && WorkPaths::isDecimalId(pictureId)) {
            // The picture has to be named before the start.
            g_DrawLayer->setImageName(pictureId);
            g_DrawLayer->onStart();
        }
    } else if (name == "onChangeAvar") {
        // The choice between album and camera is offered only when the photo screen exists and is
        // not itself on show.
        if (g_PhotoLayer && !g_PhotoLayer->getParent()) show(findInUI("Panel_changeavar"), true);
    } else if (name == "onSelectAvar") {
        SDKManager::getInstance()->openPhoto();
        removeFromParent();
    } else if (name == "onPhotoAvar") {
        SDKManager::getInstance()->openCamera();
        removeFromParent();
    }
}

void SampleLayer::showAvarByUserID(int userId, SampleKind shownKind) {
    if (userId < 0 || !g_BaseScene) return;
    if (!getParent()) g_BaseScene->addChild(this, 10);
    kind = shownKind;
    // Called here because attaching happened before the kind was set, and not at all if the screen
    // was already up. It also hides the two buttons decided on at the end, so it has to come
    // before them.
    initFromLocalData();
    std::string address = DataManager::getInstance()->userMap[userId].avar;
    auto* avatar = findAs<engine::ui::ImageView>("Image_avater", findInUI("Panel_avater"));
    showImageAddress(avatar, address);
    // The small avatar is already set, and the large one is asked for on top of it: "a.png"
    // becomes "a_big.png". An empty address or a default avatar keeps the first picture.
    if (address.find("default_avar") == std::string::npos && !address.empty()) {
        string_replace(address, ".png", "_big.png");
        showImageAddress(avatar, address);
    }
    if (g_PhotoLayer) g_PhotoLayer->setPurpose(PhotoPurpose::Avatar);
    // Only the user's own avatar opened as Avatar can be changed; AdminAvatar shows neither
    // button, even for the user's own id.
    const bool own = shownKind == SampleKind::Avatar && userId == DataManager::getInstance()->userid;
    show(findInUI("Button_changeavar"), own);
    show(findInUI("Button_back"), own);
}
