/*
 * Lets the user pick a gift kind, a count and a comment, and sends the gift to one work. Opening
 * fetches the bag, stores the work's ids and attaches the screen, and initFromLocalData then fills
 * the list. Taps change `selected` and `count`, from which the purchase bar and onSend work out
 * what is missing. onSend goes straight to sendgift when the bag suffices, or through
 * buyMissingThenSend first. sendgift updates the local data and closes the screen without waiting
 * for the answer, so the answer's handling uses copied ids and a held page instead of the screen's
 * members.
 */
#include "screens/gifts/GiftSendLayer.h"

#include <functional>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/feed/GiftNewsQueue.h"
#include "screens/gifts/GiftCommon.h"
#include "screens/gifts/GiftRules.h"
#include "screens/gifts/GoldWatch.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

GiftSendLayer* g_GiftSendLayer = nullptr;

using namespace giftscreens;

namespace {

// The factory also sets g_GiftSendLayer, which openGiftSendLayer tests before it uses the screen.
const ScreenRegistration registration(RegistryStep::Second, 35, "g_GiftSendLayer",
                                      [] { return g_GiftSendLayer = GiftSendLayer::create(); });

constexpr int kPresetMessageBoxMode = 17;
constexpr float kArrowOpen = 180.0f;
constexpr float kDesignWidth = 640.0f;
const char* const kAfterFlightKey = "GiftSendLayer.afterFlight";
// Owns the wait for the flight; the screen itself is closed by then and its timers are paused.
const int kAfterFlightOwner = 0;

// The lock mode is tested as well as the lock, because the mask can be locked in a mode other than
// the gift's flight.
bool giftFlying() {
    return g_AnimationMaskLayer && g_AnimationMaskLayer->isLocked() &&
           g_AnimationMaskLayer->getLockMode() == kLockFlyingGift;
}

// Runs the work at once, or once the gift's flight over the work's page has landed: a box opened
// during the flight would sit under the flying gift and could not be tapped until it landed.
void afterGiftFlight(std::function<void()> work) {
    if (!giftFlying()) {
        work();
        return;
    }
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Polls with interval 0 and no end, so the lambda itself must unschedule the timer once the
    // flight is over.
    scheduler->schedule(
        [scheduler, work = std::move(work)](float) {
            if (giftFlying()) return;
            // Unscheduling may destroy this lambda together with its captures, so the work is
            // copied to a local first and no capture is used afterwards.
            const std::function<void()> run = work;
            scheduler->unschedule(kAfterFlightKey, &kAfterFlightOwner);
            run();
        },
        &kAfterFlightOwner, 0, engine::Scheduler::kRepeatForever, 0, false, kAfterFlightKey);
}

}  // namespace

GiftSendLayer* GiftSendLayer::create() {
    return engine::create<GiftSendLayer>();
}

GiftSendLayer::GiftSendLayer() = default;
GiftSendLayer::~GiftSendLayer() = default;

void openGiftSendLayer(BaseLayer& page, int workId) {
    // The reference keeps the opening page alive until the bag has arrived; a captured plain
    // reference could dangle by then.
    engine::RefPtr<BaseLayer> opener(&page);
    ScreenRequest::send(
        page, [] { ProtocolManager::getInstance()->SendGetMyGiftBag(); },
        [opener, workId] {
            if (!g_GiftSendLayer) return;
            DataManager* hub = DataManager::getInstance();
            const WorkDetaile& work = hub->workMap[workId];
            // The naming id is recorded as it stands at opening, so that namingCheck can later
            // tell a newly won naming from one the user already held.
            g_GiftSendLayer->setWork(workId, work.ownerid, work.ownernickname, work.namingid);
            g_GiftSendLayer->setWorkPage(opener.get());
            g_GiftSendLayer->detachThenAttach(kScreenDrawOrder);
        });
}

void GiftSendLayer::setWork(int work, int owner, const std::string& nickname, int namingId) {
    workId = work;
    ownerId = owner;
    ownerNickname = nickname;
    namingIdAtOpening = namingId;
}

void GiftSendLayer::initLogicData() {
    picker.clear();
    count = 1;
    selected = 0;
    bag = GiftAll{};
    workId = 0;
    ownerId = 0;
    ownerNickname.clear();
    comment.clear();
    namingIdAtOpening = 0;
    workPage = nullptr;
    // The watch calls back into this screen through `this`, and is owned by the screen through
    // goldWatch.
    goldWatch = std::make_unique<GoldWatch>(*this, [this] { updateGold(); });
}

void GiftSendLayer::initUIData() {
    RuntimeLayer::initUIData();
    auto take = [this](const std::string& name) { return takeTemplate(*this, name); };
    // Inner templates first: each is taken out of the one that holds it.
    itemTemplate = take("Panel_giftitem");
    rowTemplate = take("Panel_hor");
    headerTemplate = take("Panel_gift_normal");
    pageTemplate = take("Panel_pageitem");
    dotTemplate = take("Image_progress");
    pages = refTo<engine::ui::PageView>("PageView_main");
    purchaseBar = refTo<Widget>("Panel_purchasebar");
    commentBox = refTo<engine::ui::EditBox>("EditBox_content");
    messageArrow = refTo<Widget>("Image_icon");
    if (headerTemplate)
        setTextHelper("normalgift", getMessage(giftmsg::Ordinary), false, headerTemplate.get());
    if (itemTemplate) setTextHelper("have", getMessage(giftmsg::InBag), false, itemTemplate.get());
    if (Widget* bar = purchaseBar.get()) {
        setTextHelper("des_count", getMessage(giftmsg::CountLabel), false, bar);
        setTextHelper("des_need", getMessage(giftmsg::NeedLabel), false, bar);
    }
}

void GiftSendLayer::onEnter() {
    RuntimeLayer::onEnter();
    moveIn();
}

void GiftSendLayer::onExit() {
    RuntimeLayer::onExit();
    // The page that opened the screen is not held beyond this opening; a send that is on its way
    // holds its own reference.
    workPage = nullptr;
}

// Starts the choice afresh: default comment, first item, count 1. The bag is taken from the hub
// into the member `bag`, which later count changes are applied to. Without a page view it stops
// early and leaves the selection and purchase bar as they were.
void GiftSendLayer::initFromLocalData() {
    setTextField(commentBox.get(), getMessage(giftmsg::DefaultComment));
    picker.clear();
    count = 1;
    selected = 0;
    // The old text belonged to a page that is about to be removed. While the reference is empty,
    // updateGold changes nothing.
    goldText = {};
    bag = DataManager::getInstance()->myGiftBag;
    shownKinds = gifts::ordinaryKinds(AssetManager::getInstance()->getGiftTypeDetail(-1));
    auto* view = pages.get();
    if (!view) return;
    view->removeAllPages();
    if (Widget* bar = findInUI("Panel_pagevilewbar")) {
        // Iterates over a copy of the children, because removing a child changes the bar's own
        // list. Without this clean-up the dots would pile up each time the screen is filled.
        for (const auto& child : std::vector(bar->getChildren())) {
            if (child->getName() == "Image_progress") child->removeFromParent();
        }
    }
    if (!shownKinds.empty() && pageTemplate && headerTemplate) {
        Widget* page = pageTemplate->clone();
        page->setVisible(true);
        // The page takes the view's size before its list places the rows.
        page->setContentSize(view->getContentSize());
        page->doLayout();
        auto* list = findAs<engine::ui::ListView>("ListView_main", page);
        Widget* header = headerTemplate->clone();
        header->setVisible(true);
        if (list) list->pushBackCustomItem(header);
        // The text is looked up inside the cloned header, since that copy is the one on display.
        // updateGold can fill it only after this reference is set.
        goldText = refTo<engine::ui::Text>("Text_mygoldcount", header);
        updateGold();
        view->addPage(page);
        // The rows are built after the header was pushed, which keeps the header at the top, and
        // the list is laid out once they are in it.
        picker.build(*this, list, {rowTemplate.get(), itemTemplate.get(), "Text_have"}, shownKinds, bag);
        layOutListRows(list);
    }
    // One dot per page, centred, with the current page's dot over them.
    Widget* bar = findInUI("Panel_pagevilewbar");
    Widget* current = findInUI("Image_progressselected");
    if (bar && current && dotTemplate && !shownKinds.empty()) {
        const float dotWidth = dotTemplate->getContentSize().width;
        const int pageCount = view->getPageCount();
        // Three dots 20 wide take 60 of the 640 points, so the first sits at (640 - 60) / 2 = 290
        // and the next at 310 and 330.
        const float firstX = (kDesignWidth - pageCount * dotWidth) / 2;
        for (int index = 0; index < pageCount; ++index) {
            Widget* dot = dotTemplate->clone();
            dot->setVisible(true);
            dot->setPositionX(firstX + index * dotWidth);
            bar->addChild(dot);
        }
        current->setPositionX(firstX);
        current->setLocalZOrder(dotTemplate->getLocalZOrder() + 1);
    }
    bar = findInUI("Panel_pagevilewbar");
    // The dots show only for several pages. The code above adds one page at most, so the bar ends
    // up hidden here.
    if (bar) bar->setVisible(view->getPageCount() > 1);
    // The selection comes first, as the cost in the purchase bar is read from the picker's item.
    updateSelectData(selected);
    updatePurchasebar(count);
}

// Moves the current page's dot along with the page view, using the same centring as
// initFromLocalData: with three dots 20 wide, page index 1 puts it at 290 + 20 = 310.
void GiftSendLayer::update(float delta) {
    auto* view = pages.get();
    Widget* current = findInUI("Image_progressselected");
    if (view && current && dotTemplate && view->getPageCount() > 1) {
        const float dotWidth = dotTemplate->getContentSize().width;
        current->setPositionX((kDesignWidth - view->getPageCount() * dotWidth) / 2 +
                              view->getCurrentPageIndex() * dotWidth);
    }
    RuntimeLayer::update(delta);
}

void GiftSendLayer::updateGold() {
    // The gold watch may report a change while the screen is not attached; there is nothing to
    // refresh then.
    if (!getParent()) return;
    if (auto* text = goldText.get()) setTextHelper(text, std::to_string(ownGold()));
}

// Marks the item but does not store the index. The caller must set `selected` beforehand, because
// the purchase bar computes the cost from that member. The 0 passed on keeps the chosen count.
void GiftSendLayer::updateSelectData(int index) {
    picker.select(index);
    updatePurchasebar(0);
}

int GiftSendLayer::bagCountOfSelected() {
    GiftInfoPoints* item = picker.item(selected);
    return item ? item->bagCount : 0;
}

// The cost covers just the gifts that the bag lacks, so it is 0 when the bag holds enough, and
// also when no item is selected.
int GiftSendLayer::goldNeeded() {
    GiftInfoPoints* item = picker.item(selected);
    return item ? gifts::goldStillNeeded(count, item->bagCount, item->price) : 0;
}

// A newCount of 0 means "keep the count and redraw", so 0 can never become the chosen count here.
// The count is shown even without a valid selection, while the gold line is then left untouched.
void GiftSendLayer::updatePurchasebar(int newCount) {
    if (newCount != 0) count = newCount;
    Widget* bar = purchaseBar.get();
    if (!bar) return;
    setTextHelper("count", std::to_string(count), false, bar);
    if (!picker.valid(selected)) return;
    setTextHelper("need_gold", std::to_string(goldNeeded()), false, bar);
    if (Widget* text = findInUI("Text_gift_gold_text", bar)) text->setVisible(false);
    if (Widget* icon = findInUI("Image_gift_gold_icon", bar)) icon->setVisible(true);
}

// Adds the bought count to the selected item, in both the bag and its row. The bought id is used
// just for the range check, so the selection must still be the kind that was bought.
void GiftSendLayer::updateGiftData(const GiftData& bought) {
    if (!gifts::boughtKindInTable(bought.id, AssetManager::getInstance()->giftTypes()) || picker.empty())
        return;
    GiftInfoPoints* item = picker.item(selected);
    if (!item) return;
    DataManager* hub = DataManager::getInstance();
    const int now = hub->getGiftBagCountById(item->id, bag) + bought.count;
    hub->changeGiftBagCountById(item->id, bag, now);
    picker.setBagCount(*this, selected, now);
}

void GiftSendLayer::ClearGiftData(const GiftData& /*gift*/) {
    // The counter numbered after the selected item, as the bag addresses kinds by id.
    DataManager* hub = DataManager::getInstance();
    hub->changeGiftBagCountById(selected + 1, bag, 0);
    picker.setBagCount(*this, selected, hub->getGiftBagCountById(selected + 1, bag));
}

void GiftSendLayer::showInputError(Widget* /*sender*/) {
    // The count box has closed; the screen under it floats the reason.
    setSuspensionFrame(kCountOutOfRange);
}

// Dispatches on the callback name. A gift row carries its item index as its tag. Selecting,
// counting and sending need a filled picker, whereas choosing a preset message does not.
void GiftSendLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onSelectGift") {
        if (picker.empty()) return;
        selected = button->getTag();
        updateSelectData(selected);
    } else if (name == "onChangeCount") {
        if (!picker.empty()) askForCount();
    } else if (name == "onSend") {
        if (!picker.empty()) onSend();
    } else if (name == "onSelectMessage") {
        askForMessage();
    }
}

void GiftSendLayer::askForCount() {
    ShowMessageBox(std::to_string(count), kCountBoxPlace, kCountBoxMode, false, "");
    if (!g_MessageBoxLayer) return;
    // The box starts with the current count, and its result is read from the box inside the
    // callback. An unchanged count skips the redraw.
    g_MessageBoxLayer->setCallback(whileOpen([this] {
                                       const int confirmed = g_MessageBoxLayer->selectedCount;
                                       if (confirmed != count) updatePurchasebar(confirmed);
                                   }),
                                   nullptr);
}

void GiftSendLayer::askForMessage() {
    ShowMessageBox("", "", kPresetMessageBoxMode, false, "");
    if (Widget* arrow = messageArrow.get()) arrow->setRotation(kArrowOpen);
    if (!g_MessageBoxLayer) return;
    auto closeArrow = [this] {
        if (Widget* arrow = messageArrow.get()) arrow->setRotation(0);
    };
    // Both ways of closing the box turn the arrow back; only confirming replaces the comment with
    // the chosen message.
    g_MessageBoxLayer->setCallback(whileOpen([this, closeArrow] {
                                       closeArrow();
                                       setTextField(commentBox.get(), g_MessageBoxLayer->getInput());
                                   }),
                                   whileOpen(closeArrow));
}

// Reads the comment up front, because sendgift may run much later, after a purchase and a sync.
// With 5 wanted, 2 in the bag and a price of 10, 3 are missing and 30 gold is required: with less
// a notice appears and nothing is bought, otherwise the 3 are bought before sending.
void GiftSendLayer::onSend() {
    comment = getTextField(commentBox.get());
    GiftInfoPoints* item = picker.item(selected);
    if (!item) return;
    if (item->bagCount >= count) {
        sendgift();
        return;
    }
    const int missing = count - item->bagCount;
    if (ownGold() < item->price * missing) {
        ShowMessageBox(getMessage(giftmsg::ShortOfGold), getMessage(giftmsg::Notice), kBoxConfirm);
        return;
    }
    buyMissingThenSend(missing);
}

void GiftSendLayer::buyMissingThenSend(int missing) {
    GiftInfoPoints* item = picker.item(selected);
    if (!item) return;
    // The id is copied, so the request does not depend on the item pointer.
    const int giftId = item->id;
    ScreenRequest::send(
        *this, [giftId, missing] { ProtocolManager::getInstance()->SendBuyGift(giftId, missing); },
        [this] {
            // The bought gifts are in the bag from here on, so that a failed sync does not make the
            // next Send buy them again.
            updateGiftData(DataManager::getInstance()->boughtGift);
            // Sending waits for the sync to succeed, and the gold shown on the layers is refreshed
            // just before it. The success step is wrapped in whileOpen because it uses this
            // screen; the failure box needs nothing from it.
            UserStatManager::getInstance()->syncOfflineExperience(
                whileOpen([this] {
                    UserStatManager::getInstance()->updateGoldsInAllLayer();
                    sendgift();
                }),
                [] { showRequestFailureBox(); });
        });
}

// Issues the request, then applies the gift locally as if it had succeeded: bag, news queue, top
// givers, work totals and the page's comments. The steps read `selected`, `count` and `comment`,
// so closing the screen comes last.
void GiftSendLayer::sendgift() {
    GiftInfoPoints* item = picker.item(selected);
    if (!item) return;
    DataManager* hub = DataManager::getInstance();
    const GiftData kind = AssetManager::getInstance()->getGiftDetailByGiftId(item->id);
    const int sentWork = workId, sentOwner = ownerId, sentNaming = namingIdAtOpening, sentCount = count;
    // Holds the page until the answer has been handled, since onExit drops the workPage reference
    // when the screen closes.
    engine::RefPtr<BaseLayer> page = workPage;
    ProtocolManager::getInstance()->SendSendGift(sentWork, item->id, sentCount, comment);
    // The answer is handled after the screen closed: the ids of this send travel with it.
    HTTPManager::getInstance()->setHttpCallback(
        [sentWork, sentOwner, sentNaming, page] { namingCheck(sentWork, sentOwner, sentNaming, page); },
        [] { showRequestFailureBox(); }, false);

    hub->pendingGiftWorkId = sentWork;
    // The bag is written from item->bagCount after the row was updated, so the order matters: it
    // relies on setBagCount having stored the new count in the item. With 2 held and 3 just
    // bought, sending 5 leaves 0.
    picker.setBagCount(*this, selected, item->bagCount - sentCount);
    hub->changeGiftBagCountById(item->id, bag, item->bagCount);

    const UserInfo own = hub->GetLocalUserInfo();
    GiftLog event;
    event.sender = hub->userid;
    event.reciever = sentOwner;
    event.workid = sentWork;
    event.giftid = item->id;
    event.count = sentCount;
    event.sender_name = own.nickname;
    event.reciever_name = ownerNickname;
    GiftNewsQueue::instance().putOwnGiftFirst(event);

    // Must run before alreadygift is set below. It reads that flag to learn whether the user gave
    // earlier, and a first-time giver would otherwise be searched for in the list instead of being
    // inserted.
    insertAndResortSendGiftUser();

    WorkDetaile& work = hub->workMap[sentWork];
    work.alreadygift = 1;
    // The scores are per gift, so they grow with the count: a kind with a gift_score of 2 sent 3
    // times adds 6.
    work.gift_count += sentCount;
    work.wealthscore += kind.wealth_score * sentCount;
    work.gift_score += kind.gift_score * sentCount;

    // The comment is handed over only if the opener implements GiftReceiverPage and still is open
    // with its UI. A null page makes the cast null, which ends the test before the page is used.
    auto* receiver = dynamic_cast<GiftReceiverPage*>(page.get());
    if (receiver && page->isOpen() && page->getUIRoot()) {
        WorkComment message;
        message.workid = sentWork;
        message.commentatorid = hub->userid;
        message.commentatorname = own.nickname;
        message.commentatoravar = own.avar;
        message.content = comment;
        // Kind id and count joined by a bar: three gifts of kind 4 give "4|3".
        message.extra_info = std::to_string(item->id) + "|" + std::to_string(sentCount);
        receiver->UpdateSendGiftMessage(message);
    }
    onBackButtonClick(nullptr);
}

// Builds the user's own entry, with the value of the whole send (experience 10 times 3 gifts is
// 30), and leaves the ordering to the function of the same name in `gifts`. An empty list is
// accepted whatever its workid, because that function then sets the id itself.
void GiftSendLayer::insertAndResortSendGiftUser() {
    GiftInfoPoints* item = picker.item(selected);
    if (!item) return;
    DataManager* hub = DataManager::getInstance();
    GetWorkGiftsResult& givers = hub->workGifts;
    // The hub holds the givers of the work whose page loaded them last; another work's are left alone.
    if (!givers.list.empty() && givers.workid != workId) return;
    const GiftData kind = AssetManager::getInstance()->getGiftDetailByGiftId(item->id);
    const UserInfo own = hub->GetLocalUserInfo();
    GiftSummaryLog entry;
    entry.sender = hub->userid;
    entry.offerexp = kind.exp * count;
    entry.nickname = own.nickname;
    entry.avar = own.avar;
    entry.mvgid = item->id;
    gifts::insertAndResortSendGiftUser(givers, entry, hub->workMap[workId].alreadygift != 0, workId,
                                       AssetManager::getInstance()->giftTypes());
}

// Runs on the answer, when the screen may be gone, so it works from its arguments and the hub. The
// box follows only if the holder in the answer is the user and was not already so at opening: for
// user 7, a holder of 7 after 3 passes, while 7 after 7 or a holder of 9 does not.
void GiftSendLayer::namingCheck(int work, int owner, int namingIdAtOpening, engine::RefPtr<BaseLayer> page) {
    DataManager* hub = DataManager::getInstance();
    const int holder = hub->sendGiftResult.num;
    if (holder != hub->userid || holder == namingIdAtOpening) return;
    afterGiftFlight([work, owner, page] { showNamingWon(work, owner, page); });
}

// The naming is written to the hub when the box is confirmed, not when it appears. The work's
// record is filled before the page is told to show the holder and the gift layers are refreshed,
// so both run with the new data in place. The record and the refresh are handled even if the page
// has closed meanwhile.
void GiftSendLayer::showNamingWon(int work, int owner, engine::RefPtr<BaseLayer> page) {
    ShowMessageBox(getMessage(giftmsg::NamingWon), getMessage(giftmsg::Notice), kBoxNotice);
    if (!g_MessageBoxLayer) return;
    g_MessageBoxLayer->setCallback(
        [work, owner, page] {
            DataManager* data = DataManager::getInstance();
            const UserInfo own = data->GetLocalUserInfo();
            WorkDetaile& named = data->workMap[work];
            named.namingid = data->userid;
            named.namingnick = own.nickname;
            named.namingavar = own.avar;
            named.namingcontent = getMessage(giftmsg::NamingText);
            auto* receiver = dynamic_cast<GiftReceiverPage*>(page.get());
            if (receiver && page->isOpen() && page->getUIRoot()) receiver->showNamingHolder();
            data->RefreshLayerAboutGift(work, owner);
        },
        nullptr);
}
