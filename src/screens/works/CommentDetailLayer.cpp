#include "screens/works/CommentDetailLayer.h"

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "ui/BaseScene.h"
#include "ui/Openers.h"
#include "util/MessageTable.h"

namespace {
constexpr int kTitleMessage = 647;
constexpr int kFansMessage = 643;
constexpr int kCommentsSuffixMessage = 1123;
constexpr int kNoCommentMessage = 1124;
constexpr int kFirstPageSize = 20;
constexpr int kCountAnswers = 1;
constexpr int kPageDrawOrder = 10;

const OpenerRegistration registration(OpenedThing::Work,
                                      [](int workId, const std::vector<int>&) { openWorkPage(workId); });
}  // namespace

CommentDetailLayer* CommentDetailLayer::create() {
    return engine::create<CommentDetailLayer>();
}

CommentDetailLayer* openWorkPage(int workId) {
    if (!g_BaseScene) return nullptr;
    CommentDetailLayer* page = CommentDetailLayer::create();
    if (!page) return nullptr;
    page->setWorkId(workId);
    g_BaseScene->addChild(page, kPageDrawOrder);
    return page;
}

void CommentDetailLayer::initLogicData() {
    commentPage = 0;
    rowCounter = 0;
    likeInFlight = false;
    fullScreen = true;
}

void CommentDetailLayer::initUIData() {
    setTextHelper("title", getMessage(kTitleMessage));
    if (auto* row = findInUI("Panel_usercomment")) row->setVisible(false);
}

void CommentDetailLayer::initFromLocalData() {
    commentRows.clear();
    rowCounter = 0;
    if (auto* more = findInUI("Button_more")) more->setTag(workId);
    initForWorkDetail();
    showComments();
}

void CommentDetailLayer::initForWorkDetail() {
    if (!getUIRoot()) return;
    DataManager* hub = DataManager::getInstance();
    const WorkDetaile& work = hub->workMap[workId];
    // The catalogue names pictures in both languages; the page reads English first.
    const PictureServerData catalogue = AssetManager::getInstance()->getPictureData(work.picid);
    const std::string& pictureName = catalogue.en_name.empty() ? catalogue.zh_name : catalogue.en_name;
    setTextHelper("title", pictureName.empty() ? getMessage(kTitleMessage) : pictureName);
    if (auto* picture = findAs<engine::ui::ImageView>("Image_pic")) {
        const std::string& address = work.preview_big.empty() ? work.preview : work.preview_big;
        if (!address.empty()) PictureManager::getInstance()->addPicture(picture, address, false);
    }
    if (auto* avatar = findAs<engine::ui::ImageView>("Image_avar"); avatar && !work.owneravar.empty())
        PictureManager::getInstance()->addPicture(avatar, work.owneravar, false);
    if (auto* author = findInUI("Button_avar")) author->setTag(work.ownerid);
    setTextHelper("name", work.ownernickname);
    setTextHelper("comment", work.mdesc.empty() ? " " : work.mdesc, true);
    setTextHelper("date", work.uploadtime);
    setTextHelper("fansnum", getMessage(kFansMessage));
    setTextHelper("commenttext", std::to_string(work.commentcounts) + getMessage(kCommentsSuffixMessage));
    showLikeCount(work.likecounts, work.alreadylike != 0);
}

void CommentDetailLayer::showLikeCount(int count, bool liked) {
    setTextHelper("zan", std::to_string(count));
    if (auto* icon = findAs<engine::ui::ImageView>("Image_like"))
        icon->loadTexture(liked ? "res/UI/icon_liked.png" : "res/UI/icon_like.png");
}

void CommentDetailLayer::onEnter() {
    RuntimeLayer::onEnter();
    moveIn();
}

void CommentDetailLayer::onFadeIn() {
    refreshLayer();
    RuntimeLayer::onFadeIn();
}

void CommentDetailLayer::refreshLayer() {
    requestWorkDetail();
    requestFirstComments();
}

void CommentDetailLayer::requestWorkDetail() {
    // The answer lands in the hub's work map whether or not the page is still open.
    engine::RefPtr<CommentDetailLayer> keep(this);
    ProtocolManager::getInstance()->SendGetWorkDetaile(workId, kCountAnswers);
    HTTPManager::getInstance()->setHttpCallback([keep, open = whileOpen([this] {
                                                           initForWorkDetail();
                                                           DataManager::getInstance()->currentWork =
                                                               WorkDetaile{};
                                                       })] { open(); },
                                                [keep] {}, false);
}

void CommentDetailLayer::requestFirstComments() {
    engine::RefPtr<CommentDetailLayer> keep(this);
    const int requestedWork = workId;
    commentPage = 0;
    ProtocolManager::getInstance()->SendGetComments(workId, 0, 0, kFirstPageSize);
    HTTPManager::getInstance()->setHttpCallback([keep, open = whileOpen([this, requestedWork] {
                                                           if (requestedWork != workId) return;
                                                           commentRows =
                                                               DataManager::getInstance()->commentList.list;
                                                           showComments();
                                                       })] { open(); },
                                                [keep] {}, false);
}

void CommentDetailLayer::showComments() {
    auto* list = findAs<engine::ui::ListView>("ListView_main");
    Widget* model = findInUI("Panel_usercomment");
    if (!list || !model) return;
    cleanListView(list, model);
    rowCounter = 0;
    for (const WorkComment& comment : commentRows) {
        Widget* row = seekListView(list, rowCounter, model);
        if (!row) break;
        row->setVisible(true);
        setTextHelper("commentname", comment.commentatorname, false, row);
        setTextHelper("commenttime", comment.time, false, row);
        setTextHelper("commentcontent", comment.content, true, row);
        if (auto* avatar = findAs<engine::ui::ImageView>("Image_avar", row);
            avatar && !comment.commentatoravar.empty())
            PictureManager::getInstance()->addPicture(avatar, comment.commentatoravar, false);
        ++rowCounter;
    }
    if (auto* empty = findInUI("Panel_mess")) {
        empty->setVisible(commentRows.empty());
        setTextHelper("nocomment", getMessage(kNoCommentMessage), false, empty);
    }
}

void CommentDetailLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onSendLike") sendLike();
}

void CommentDetailLayer::sendLike() {
    DataManager* hub = DataManager::getInstance();
    WorkDetaile& work = hub->workMap[workId];
    if (likeInFlight || work.alreadylike) return;
    likeInFlight = true;
    // The count shows the like at once and goes back to what it was if the service refuses.
    const int countBefore = work.likecounts;
    const int likedWork = workId;
    work.likecounts = countBefore + 1;
    work.alreadylike = 1;
    showLikeCount(work.likecounts, true);
    engine::RefPtr<CommentDetailLayer> keep(this);
    ProtocolManager::getInstance()->SendLike(likedWork);
    HTTPManager::getInstance()->setHttpCallback(
        [keep] { keep->likeInFlight = false; },
        [keep, likedWork, countBefore, open = whileOpen([this, likedWork, countBefore] {
                                           if (likedWork == workId) showLikeCount(countBefore, false);
                                       })] {
            keep->likeInFlight = false;
            WorkDetaile& liked = DataManager::getInstance()->workMap[likedWork];
            liked.likecounts = countBefore;
            liked.alreadylike = 0;
            open();
        },
        false);
}
