#include "screens/works/CommentDetailLayer.h"

#include <algorithm>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/gifts/GiftLeadLayer.h"
#include "screens/messages/CommonWorkMessLayer.h"
#include "screens/works/CommentList.h"
#include "screens/works/RowGeometry.h"
#include "screens/works/WatchPictureLayer.h"
#include "screens/works/WorkGifts.h"
#include "screens/works/WorkLikes.h"
#include "screens/works/WorkSwipe.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/BaseScene.h"
#include "ui/Openers.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRequest.h"
#include "ui/WebViewLayer.h"
#include "util/Dates.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {
constexpr int kMessageTitle = 647;
constexpr int kMessagePulling = 94;
constexpr int kMessageNoGift = 1100;
constexpr int kMessageFans = 643;
constexpr int kMessageCommentsSuffix = 1123;
constexpr int kCountAnswers = 1;
constexpr int kPageDrawOrder = 10;
constexpr float kWorkPanelWidth = 640;
constexpr float kWorkPanelHeight = 1045;
constexpr float kWorkPanelBaseHeight = 1025;
constexpr float kDescriptionGround = 20;
constexpr float kLevelGap = 20;
constexpr int kSubPanelLikers = 0;
constexpr int kSubPanelGivers = 1;
constexpr int kSubPanelNaming = 2;
constexpr float kRosesDelaySeconds = 0.2f;
constexpr float kDiamondsDelaySeconds = 0.8f;
const char* const kCommentedImage = "res/UI/Painting_but_works_comments02.png";
const char* const kNotCommentedImage = "res/UI/Painting_but_works_comments01.png";

void show(Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

// The catalogue names pictures in both languages; the page reads English first.
std::string pictureName(const std::string& pictureId) {
    const PictureServerData picture = AssetManager::getInstance()->getPictureData(pictureId);
    return picture.en_name.empty() ? picture.zh_name : picture.en_name;
}

void loadButtonImages(engine::ui::Button* button, const char* image) {
    if (button) button->loadTextures(image, image, image);
}

const OpenerRegistration registration(OpenedThing::Work, [](int workId, const std::vector<int>& ids) {
    openWorkPage(workId, ids);
});
}  // namespace

CommentDetailLayer* CommentDetailLayer::create() {
    return engine::create<CommentDetailLayer>();
}

CommentDetailLayer::CommentDetailLayer()
    : commentList(std::make_unique<CommentList>(*this)),
      workLikes(std::make_unique<WorkLikes>(*this)),
      workGifts(std::make_unique<WorkGifts>(*this)),
      workSwipe(std::make_unique<WorkSwipe>(*this)) {}

CommentDetailLayer::~CommentDetailLayer() = default;

CommentDetailLayer* openWorkPage(int workId, const std::vector<int>& listIds, WorkPageOpener opener,
                                 SwipeListScreen* openerScreen) {
    if (!g_BaseScene) return nullptr;
    CommentDetailLayer* page = CommentDetailLayer::create();
    if (!page) return nullptr;
    page->setWorkId(workId);
    if (!listIds.empty()) {
        // The swipe list runs from the tapped work to the end; a work not in the list takes it whole.
        const auto tapped = std::find(listIds.begin(), listIds.end(), workId);
        const int offset = tapped == listIds.end() ? 0 : static_cast<int>(tapped - listIds.begin());
        page->swipe().setList(std::vector<int>(listIds.begin() + offset, listIds.end()),
                              static_cast<int>(opener), offset, openerScreen);
    }
    g_BaseScene->addChild(page, kPageDrawOrder);
    return page;
}

WorkDetaile& CommentDetailLayer::work() const {
    return DataManager::getInstance()->workMap[workId];
}

ScreenRequestOptions CommentDetailLayer::quietLoadOptions() const {
    ScreenRequestOptions options;
    options.showLoading = false;
    options.showFailureBox = false;
    // An answer that arrives after a swipe belongs to the work before it and is dropped.
    options.stillShowing = [this, shown = workId] { return workId == shown; };
    return options;
}

engine::ui::ListView* CommentDetailLayer::mainList() const {
    return findAs<engine::ui::ListView>("ListView_main");
}

Widget* CommentDetailLayer::workPanel() const {
    return findInUI("Panel_picdetail");
}

void CommentDetailLayer::initLogicData() {
    homePageUser = 0;
    subPanel = kSubPanelLikers;
    fullScreen = true;
    particlePlaying = false;
    particleTag = 0;
    commentList->reset();
    workLikes->reset();
    workGifts->reset();
}

void CommentDetailLayer::initUIData() {
    RuntimeLayer::initUIData();
    setTextHelper("title", getMessage(kMessageTitle));
    setTextHelper("freshmes", getMessage(kMessagePulling), false, findInUI("Panel_freshhead"));
    setTextHelper("nogift", getMessage(kMessageNoGift), false, workPanel());
    show(findInUI("Panel_usercomment"), false);
    setListViewRefresh(mainList(), true, true);
}

void CommentDetailLayer::initFromLocalData() {
    commentList->reset();
    workLikes->reset();
    const WorkDetaile& shown = work();
    setTextHelper("title", pictureName(shown.picid));
    cleanListView(mainList(), nullptr);
    // The pull header rests above the list's top edge until the list is pulled down.
    show(findInUI("Panel_freshhead"), true);
    Widget* panel = workPanel();
    if (panel) panel->setContentSize({kWorkPanelWidth, kWorkPanelHeight});
    if (auto* more = findInUI("Button_more")) more->setTag(workId);

    loadPictures(shown);
    fillAuthor(shown);
    fillDescription(shown);
    workLikes->showFollow();
    workGifts->showCounters();
    workLikes->initForLikes();

    setTextHelper("commenttext", std::to_string(shown.commentcounts) + getMessage(kMessageCommentsSuffix),
                  false, panel);
    loadButtonImages(findAs<engine::ui::Button>("Button_sendcomment"),
                     shown.alreadycomment ? kCommentedImage : kNotCommentedImage);
    if (auto* select = findInUI("Button_select", panel)) select->setTag(0);

    show(panel, true);
    show(findInUI("Panel_guanminglist", panel), false);
    show(findInUI("Panel_zanlist", panel), false);
    show(findInUI("Panel_giftlist", panel), false);
    subPanel = shown.gift_count > 0 ? kSubPanelGivers : kSubPanelLikers;
    showzanlistorgiftlist();

    show(findInUI("Text_nogift", panel), false);
    show(findInUI("ListView_giftlist", panel), true);
    show(findInUI("Button_togiftlist", panel), true);
    show(findInUI("Button_togiftlist1", panel), true);
    cleanListView(findAs<engine::ui::ListView>("ListView_line", panel), nullptr);
    setTextHelper("zan", std::to_string(shown.likecounts), false, panel);
    show(findInUI("Text_nozan", panel), false);
    show(findInUI("ListView_zanlist", panel), true);
    show(findInUI("Button_tozanta", panel), true);
    show(findInUI("Button_tozanta1", panel), true);
    cleanListView(findAs<engine::ui::ListView>("ListView_zanlist", panel), nullptr);
    if (auto* list = mainList()) list->forceDoLayout();
    setUnderSpace();
}

void CommentDetailLayer::loadPictures(const WorkDetaile& shown) {
    auto* picture = findAs<engine::ui::ImageView>("Image_pic", workPanel());
    if (!picture) return;
    // The middle preview shows first (the small one for works that have none); the big one replaces
    // it once downloaded.
    showImageAddress(picture, shown.preview_m.empty() ? shown.preview : shown.preview_m);
    showImageAddress(picture, shown.preview_big);
}

void CommentDetailLayer::fillAuthor(const WorkDetaile& shown) {
    Widget* panel = workPanel();
    if (auto* avatar = findAs<engine::ui::ImageView>("Image_avar", panel); avatar && !shown.owneravar.empty())
        showImageAddress(avatar, shown.owneravar);
    if (auto* author = findInUI("Button_avar", panel)) author->setTag(shown.ownerid);
    setTextHelper("name", shown.ownernickname, false, panel);
    setTextHelper("date", getSmartDate(shown.uploadtime, true, false), false, panel);
    setTextHelper("drawlevel", DataManager::getInstance()->CalculatePaintLevelStringByExp(shown.exp, true),
                  false, panel);
    setTextHelper("fansnum", getMessage(kMessageFans), false, panel);
    auto* fans = findAs<engine::ui::Text>("Text_fansnum1", panel);
    setTextHelper(fans, std::to_string(shown.fans_count));
    rowgeometry::placeAfter(fans, findAs<engine::ui::Text>("Text_fansnum", panel), kLevelGap / 2);
    rowgeometry::placeAfter(findInUI("Text_drawlevel", panel), fans, kLevelGap);
    if (panel) panel->doLayout();
}

void CommentDetailLayer::fillDescription(const WorkDetaile& shown) {
    Widget* panel = workPanel();
    auto* description = findAs<engine::ui::Text>("Text_comment", panel);
    setTextHelper(description, shown.mdesc.empty() ? " " : shown.mdesc, true);
    const float height = rowgeometry::textHeight(description);
    rowgeometry::setHeight(panel, height + kWorkPanelBaseHeight);
    rowgeometry::setHeight(findInUI("Panel_commentbg1", panel), height + kDescriptionGround);
    if (panel) panel->doLayout();
}

void CommentDetailLayer::initForWorkDetail() {
    if (!getUIRoot()) return;
    const WorkDetaile& shown = work();
    Widget* panel = workPanel();
    setTextHelper("title", pictureName(shown.picid));
    setTextHelper("commenttext", std::to_string(shown.commentcounts) + getMessage(kMessageCommentsSuffix),
                  false, panel);
    loadPictures(shown);
    fillAuthor(shown);
    fillDescription(shown);
    workLikes->showFollow();
    workLikes->initForLikes();
    workGifts->showCounters();
    workGifts->showGuanmingMessage();
}

void CommentDetailLayer::showzanlistorgiftlist() {
    Widget* panel = workPanel();
    Widget* panels[] = {findInUI("Panel_zanlist", panel), findInUI("Panel_giftlist", panel),
                        findInUI("Panel_guanminglist", panel)};
    if (subPanel < kSubPanelLikers || subPanel > kSubPanelNaming) return;
    for (int index = kSubPanelLikers; index <= kSubPanelNaming; ++index)
        show(panels[index], index == subPanel);
}

void CommentDetailLayer::onEnter() {
    RuntimeLayer::onEnter();
    workSwipe->attach();
    moveIn();
}

void CommentDetailLayer::onExit() {
    workSwipe->detach();
    RuntimeLayer::onExit();
}

void CommentDetailLayer::onFadeIn() {
    refreshLayer();
    RuntimeLayer::onFadeIn();
}

void CommentDetailLayer::onBackButtonClick(Widget* button) {
    workSwipe->scrollOpenerToShownWork();
    RuntimeLayer::onBackButtonClick(button);
}

void CommentDetailLayer::refreshLayer() {
    requestWorkDetail();
    commentList->requestComments(0);
    workLikes->requestLikes();
    workGifts->requestGifts();
}

void CommentDetailLayer::onHeadRefresh() {
    refreshLayer();
}

void CommentDetailLayer::onUnderRefresh() {
    commentList->requestNextPage();
}

void CommentDetailLayer::requestWorkDetail() {
    const int requested = workId;
    ScreenRequestOptions options;
    options.showLoading = false;
    options.stillShowing = [this, requested] { return workId == requested; };
    ScreenRequest::send(
        *this, [requested] { ProtocolManager::getInstance()->SendGetWorkDetaile(requested, kCountAnswers); },
        [this] {
            initForWorkDetail();
            DataManager::getInstance()->currentWork = WorkDetaile{};
        },
        options);
}

void CommentDetailLayer::updateZanByWorkId(int changed) {
    workLikes->updateZanByWorkId(changed);
}

void CommentDetailLayer::UpdateSendGiftMessage(const WorkComment& message) {
    workGifts->UpdateSendGiftMessage(message);
}

void CommentDetailLayer::showNamingHolder() {
    workGifts->showGuanmingMessage();
    if (subPanel == kSubPanelNaming) return;
    subPanel = kSubPanelNaming;
    showzanlistorgiftlist();
}

void CommentDetailLayer::AnimCallback(engine::Node* /*sender*/, int /*step*/) {
    if (g_AnimationMaskLayer) g_AnimationMaskLayer->unlockUI();
}

void CommentDetailLayer::DoEnterAnimation(LAYER_ANIMATION kind, int effect) {
    if (kind != LAYER_ANIMATION_ENTER) return;
    WorkDetaile& current = DataManager::getInstance()->currentWork;
    if (effect == EnterEffectStored)
        effect = current.effect;
    else
        current.effect = effect;
    const char* name = effect == EnterEffectDiamonds ? "diamond"
                       : effect == EnterEffectRoses  ? "rose2"
                                                     : nullptr;
    if (!name) return;
    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    particlePlaying = true;
    const int run = ++effectRun;
    delayRun(effect == EnterEffectDiamonds ? kDiamondsDelaySeconds : kRosesDelaySeconds,
             [this, name, window, run] {
                 // A tap or a scroll before the effect started has already ended it.
                 if (particlePlaying && run == effectRun)
                     setPartileHelper(this, name, window.width / 2, window.height, 1);
             });
}

void CommentDetailLayer::stopEnterAnimation() {
    if (!particlePlaying) return;
    ++effectRun;
    stopParticle(this, particleTag);
    particlePlaying = false;
    particleTag = 0;
}

void CommentDetailLayer::onListviewEvent(Widget* sender, engine::ui::ScrollEventType type) {
    RuntimeLayer::onListviewEvent(sender, type);
    // The user's scrolling ends the effect; the page's own scrolling after a load does not.
    if (auto* list = mainList(); list && sender == list && list->isTouching()) stopEnterAnimation();
}

void CommentDetailLayer::openAlbumOfRow(int row) {
    const std::vector<WorkComment>& rows = commentList->rows();
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    const WorkComment& entry = rows[static_cast<std::size_t>(row)];
    // An album entry names the album in its text and carries its id in the extra field.
    const int albumId = ConvertFromString<int>(entry.extra_info);
    WebViewLayer* album = WebViewLayer::create();
    if (!album || !g_BaseScene) return;
    album->shareButton = 1;
    album->title = entry.content;
    album->setTag(albumId);
    album->address = ProtocolManager::getInstance()->GetServerUrl(static_cast<int>(ServerRoot::Files)) +
                     "painting/painting.php?albumid=" + std::to_string(albumId);
    g_BaseScene->addChild(album, kPageDrawOrder);
}

void CommentDetailLayer::onButtonClick(Widget* button) {
    if (!button) return;
    // Whatever the tap does, it ends the entry effect; the page lasts until then.
    engine::RefPtr<CommentDetailLayer> keep(this);
    const std::string& name = button->getCallbackName();
    if (name == "onSendLike") {
        workLikes->onSendLike();
    } else if (name == "onfollow") {
        workLikes->onFollow(button);
    } else if (name == "OnSelect") {
        commentList->onSelect(button);
    } else if (name == "onReadyinput") {
        commentList->onReadyInput();
    } else if (name == "onWatchPictureLayer") {
        if (g_WatchPictureLayer) g_WatchPictureLayer->open(workId);
    } else if (name == "onToZanTALayer") {
        CommonWorkMessLayer::openList(LikersOfWork, 0, workId, work().alreadylike, work().ownerid);
    } else if (name == "onToAlbumLayer") {
        openAlbumOfRow(button->getTag());
    } else if (name == "onToGiftSendLayer") {
        openGiftSendLayer(*this, workId);
    } else if (name == "onToMySubmmitLayer") {
        homePageUser = button->getTag();
        openUser(homePageUser);
    } else if (name == "onToGiftLeaderLayer") {
        openGiftLeadLayer(*this, button->getTag());
    } else if (name == "onToChangeGuanMing") {
        workGifts->onToChangeGuanMing();
    } else if (name == "onShowZanList" || name == "onToGiftList" || name == "onShowGuanming") {
        subPanel = name == "onShowZanList"  ? kSubPanelLikers
                   : name == "onToGiftList" ? kSubPanelGivers
                                            : kSubPanelNaming;
        showzanlistorgiftlist();
    }
    stopEnterAnimation();
}
