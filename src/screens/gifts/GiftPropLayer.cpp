/*
 * Runs two views in one layer, a shop that buys gifts with gold and a paged record of the gifts
 * sent; mode chooses which one is built. Data comes first: a request fills the DataManager, then
 * the builder clones templates into its list. In the shop, purchase relies on the cost last worked
 * out by updatePurchasebar from the selected item and the count. In the record, page, appending
 * and refreshing carry a pull from its request to the rebuild, where buildRecord clears the two
 * flags.
 */
#include "screens/gifts/GiftPropLayer.h"

#include <algorithm>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/gifts/GiftCommon.h"
#include "screens/gifts/GiftRules.h"
#include "screens/gifts/GoldWatch.h"
#include "screens/works/CommentDetailLayer.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "ui/MessageBoxLayer.h"
#include "ui/Openers.h"
#include "ui/PullRefresh.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/Dates.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

// Points at the instance made through the registry. openGiftRecordLayer and the shop button create
// further instances that are not stored here.
GiftPropLayer* g_GiftPropLayer = nullptr;

using namespace giftscreens;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 34, "g_GiftPropLayer",
                                      [] { return g_GiftPropLayer = GiftPropLayer::create(); });

// The shown tab reads in ink over its underline; the other in the secondary colour.
constexpr engine::Color4B kActiveTitleColour{51, 51, 51, 255};
constexpr engine::Color4B kOtherTitleColour{98, 98, 98, 255};
constexpr float kSecondPictureX = 7;
// The gap between the texts of a sent-gift row's first line, as its layout arranges them.
constexpr float kLineSpacing = 8;

// Shows `value` on one line no wider than `room`, cut short with "..." when it is longer.
void fitOnOneLine(engine::ui::Text* text, const std::string& value, float room) {
    text->setString(value);
    // The byte length is never less than the number of characters in UTF-8, so counting down from
    // it skips no length that would fit. The loop also stops at 0, which ends it when the room is
    // too small for anything or negative.
    int characters = static_cast<int>(value.size());
    while (text->getAutoRenderSize().width > room && characters > 0) {
        text->setString(getLimitUtf8String(value, --characters));
    }
}

}  // namespace

GiftPropLayer* GiftPropLayer::create() {
    return engine::create<GiftPropLayer>();
}

GiftPropLayer::GiftPropLayer() = default;
GiftPropLayer::~GiftPropLayer() = default;

void openGiftRecordLayer(BaseLayer& from, int user) {
    engine::RefPtr<BaseLayer> opener(&from);
    auto open = [user] {
        // The layer is made only once the first page has arrived. User, page and mode are set
        // before attaching, so that it enters the scene already as that user's record and not as
        // the shop.
        GiftPropLayer* record = GiftPropLayer::create();
        if (!record) return;
        record->setUserId(user);
        record->setPage(0);
        record->setMode(GiftPropMode::Record);
        record->attachUnlessAttached(kScreenDrawOrder);
    };
    ScreenRequest::send(
        from, [user] { ProtocolManager::getInstance()->SendGetMySendGiftLog(user, 0, kPageSize); }, open,
        {.showFailureBox = false},
        [open] {
            DataManager* hub = DataManager::getInstance();
            // The automatic failure box is switched off because one error code is no failure here:
            // kNoMoreData means that the user has sent nothing, and the record still opens. Other
            // codes show the box and open nothing.
            if (hub->lastErrorCode != giftscreens::kNoMoreData) {
                showRequestFailureBox();
                return;
            }
            // Nothing sent: the record is empty, not the one loaded last.
            hub->mySentGifts = GetMySendGiftLogResult{};
            open();
        });
}

void GiftPropLayer::initLogicData() {
    mode = GiftPropMode::Shop;
    picker.clear();
    shownWorks.clear();
    bag = GiftAll{};
    // The shop starts with one piece of the first item, and buildShop sets the same pair again on
    // each build.
    count = 1;
    selected = 0;
    appending = false;
    refreshing = false;
    page = 0;
    cost = 0;
    userId = 0;
    // The watch gets updateGold as its callback, so the gold shown in the shop header can change
    // without a rebuild.
    goldWatch = std::make_unique<GoldWatch>(*this, [this] { updateGold(); });
}

Widget* GiftPropLayer::take(const std::string& name) {
    // The templates vector holds the reference that keeps a detached template alive; the member
    // pointers are plain and depend on it. A name missing from the layout gives null, which the
    // builders check before cloning.
    engine::RefPtr<Widget> kept = takeTemplate(*this, name);
    if (kept) templates.push_back(kept);
    return kept.get();
}

void GiftPropLayer::initUIData() {
    RuntimeLayer::initUIData();
    // Releases the templates of an earlier run. The member pointers are stale from here until each
    // has been taken again below.
    templates.clear();
    // Inner templates first: each is taken out of the one that holds it.
    headerTemplate = take("Panel_gift_normal");
    itemTemplate = take("Panel_giftitem");
    rowTemplate = take("Panel_hor");
    freshHeadTemplate = take("Panel_freshhead");
    summaryTemplate = take("Panel_gift_top_2");
    giftTemplate = take("Panel_giftlistitem");
    pictureTemplate = take("Panel_picitem");
    lineTemplate = take("Panel_line");
    emptyTemplate = take("Panel_nomess");
    spaceTemplate = take("Panel_space");
    footerTemplate = take("Panel_under");
    sentRowTemplate = take("Panel_sendrecorditem");
    recordList = refTo<engine::ui::ListView>("ListView_main");
    shopList = refTo<engine::ui::ListView>("ListView_shop");
    purchaseBar = refTo<Widget>("Panel_purchasebar");
    if (freshHeadTemplate)
        setTextHelper("freshmes", getMessage(giftmsg::PullToRefresh), false, freshHeadTemplate);
    // The record pulls through the shared head and foot, which each build makes anew.
    if (auto* list = recordList.get()) setListViewRefresh(list, true, true);
}

void GiftPropLayer::onEnter() {
    RuntimeLayer::onEnter();
    moveIn();
}

void GiftPropLayer::initFromLocalData() {
    // Serves both the first showing and the rebuild after a record page. It does not reset
    // appending, which buildRecord still has to read.
    shownLogs.clear();
    chaneUiMode();
    changeTitlebar();
}

void GiftPropLayer::changeTitlebar() {
    const bool shop = mode == GiftPropMode::Shop;
    Widget* head = findInUI("Panel_head");
    // Each tab is styled from the same flag, once plain and once negated, so exactly one of them
    // reads as active.
    auto style = [&](const std::string& button, const std::string& underline, bool active) {
        if (auto* tab = findAs<engine::ui::Button>(button, head))
            tab->setTitleColor(active ? kActiveTitleColour : kOtherTitleColour);
        if (Widget* line = findInUI(underline, head)) line->setVisible(active);
    };
    style("Button_giftshop", "Panel_giftshop", shop);
    style("Button_sendrecord", "Panel_sendrecord", !shop);
}

void GiftPropLayer::chaneUiMode() {
    // Each builder hides the other view's list and shows its own, so switching needs no separate
    // clean-up step.
    if (mode == GiftPropMode::Shop) {
        buildShop();
    } else {
        buildRecord();
    }
}

// --- the shop ----------------------------------------------------------------------------------

void GiftPropLayer::buildShop() {
    auto* list = shopList.get();
    if (Widget* records = recordList.get()) records->setVisible(false);
    if (!list) return;
    list->setVisible(true);
    list->removeAllItems();
    if (Widget* bar = purchaseBar.get()) bar->setVisible(true);
    // Selection, count and picker are reset together with the rows: the picker's items refer to
    // widgets inside the rows just removed, and an old index might not exist in the new list.
    selected = 0;
    count = 1;
    picker.clear();
    setTextHelper("title", getMessage(giftmsg::ShopTitle));
    if (Widget* shopButton = findInUI("Button_giftshop", findInUI("Panel_head_title")))
        shopButton->setVisible(false);
    bag = DataManager::getInstance()->myGiftBag;
    shownKinds = gifts::ordinaryKinds(AssetManager::getInstance()->getGiftTypeDetail(-1));
    // The header is cloned on each build, so goldText is pointed at the new clone before
    // updateGold writes to it.
    if (headerTemplate) {
        Widget* header = headerTemplate->clone();
        header->setVisible(true);
        list->pushBackCustomItem(header);
        goldText = refTo<engine::ui::Text>("Text_mygoldcount", header);
        updateGold();
    }
    if (itemTemplate) setTextHelper("namehave", getMessage(giftmsg::InBag), false, itemTemplate);
    picker.build(*this, list, {rowTemplate, itemTemplate, "Text_namehave"}, shownKinds, bag);
    layOutListRows(list);
    // The first selection comes after picker.build, because both the mark and the cost need a
    // recorded item. With no kinds to sell, the bar shows the count and its price stays untouched.
    updateSelectData(selected);
    updatePurchasebar(count);
}

void GiftPropLayer::updateGold() {
    // The gold watch can call this too; while the layer is not attached, nothing is written.
    if (!getParent()) return;
    if (auto* text = goldText.get()) setTextHelper(text, std::to_string(ownGold()));
}

void GiftPropLayer::updateSelectData(int index) {
    picker.select(index);
    // Passing 0 keeps the current count, so choosing another gift only reprices it: three pieces
    // stay three at the new price.
    updatePurchasebar(0);
}

void GiftPropLayer::updatePurchasebar(int newCount) {
    // 0 stands for "count unchanged", so this method cannot set a count of zero. Any other value
    // is taken as it is, with no range check here.
    if (newCount != 0) count = newCount;
    Widget* bar = purchaseBar.get();
    if (!bar) return;
    setTextHelper("count", std::to_string(count), false, bar);
    GiftInfoPoints* item = picker.item(selected);
    if (!item) return;
    // The shop sells the whole count; the bag does not lower it.
    cost = count * item->price;
    setTextHelper("need_gold", std::to_string(cost), false, bar);
    if (Widget* text = findInUI("Text_gift_gold_text", bar)) text->setVisible(false);
    if (Widget* icon = findInUI("Image_gift_gold_icon", bar)) icon->setVisible(true);
}

void GiftPropLayer::updateGiftData(const GiftData& bought) {
    if (!gifts::boughtKindInTable(bought.id, AssetManager::getInstance()->giftTypes()) || picker.empty())
        return;
    GiftInfoPoints* item = picker.item(selected);
    if (!item) return;
    DataManager* hub = DataManager::getInstance();
    // The new total is the bag's count plus the pieces bought, so 2 in the bag and 5 bought give
    // 7. It goes into the bag first and then onto the item, which keeps later sums and the screen
    // in step.
    const int now = hub->getGiftBagCountById(item->id, bag) + bought.count;
    hub->changeGiftBagCountById(item->id, bag, now);
    picker.setBagCount(*this, selected, now);
}

void GiftPropLayer::showInputError(Widget* /*sender*/) {
    // The count box has closed; the screen under it floats the reason.
    setSuspensionFrame(kCountOutOfRange);
}

void GiftPropLayer::askForCount() {
    // The box opens with the present count as its text. Its callback reads the confirmed number
    // from the box and reprices only when that number differs.
    ShowMessageBox(std::to_string(count), kCountBoxPlace, kCountBoxMode, false, "");
    if (!g_MessageBoxLayer) return;
    g_MessageBoxLayer->setCallback(whileOpen([this] {
                                       const int confirmed = g_MessageBoxLayer->selectedCount;
                                       if (confirmed != count) updatePurchasebar(confirmed);
                                   }),
                                   nullptr);
}

void GiftPropLayer::purchase() {
    GiftInfoPoints* item = picker.item(selected);
    if (!item) return;
    // Too little gold is caught here, before anything is sent. Having exactly the cost is enough.
    if (ownGold() < cost) {
        ShowMessageBox(getMessage(giftmsg::ShortOfGold), getMessage(giftmsg::Notice), kBoxConfirm);
        return;
    }
    // Gift and count are copied for the request and its answer, so a selection or count changed
    // while waiting does not alter what is deducted.
    const int giftId = item->id, bought = count;
    ScreenRequest::send(
        *this, [giftId, bought] { ProtocolManager::getInstance()->SendBuyGift(giftId, bought); },
        [this, giftId, bought] {
            UserStatManager* stats = UserStatManager::getInstance();
            stats->syncOfflineExperience(nullptr, nullptr);
            // The price is looked up again by gift id and multiplied by the copied count, so 3
            // pieces at 20 take off 60. The deduction comes before the calls that refresh the gold
            // on the screens.
            stats->stat_data.user_golds -=
                AssetManager::getInstance()->getGiftDetailByGiftId(giftId).diamond * bought;
            ShowMessageBox(getMessage(giftmsg::Bought), getMessage(giftmsg::BoughtTitle), kBoxNotice);
            stats->updateGoldsInAllLayer();
            updateGiftData(DataManager::getInstance()->boughtGift);
            updateGold();
        });
}

// --- the record --------------------------------------------------------------------------------

void GiftPropLayer::buildRecord() {
    auto* list = recordList.get();
    if (Widget* shop = shopList.get()) shop->setVisible(false);
    if (Widget* bar = purchaseBar.get()) bar->setVisible(false);
    if (!list) return;
    list->setVisible(true);
    DataManager* hub = DataManager::getInstance();
    setTextHelper("title", getMessage(giftmsg::SentTitle));
    // The way to the shop is offered in the user's own record only, so userId has to be set before
    // this runs.
    if (Widget* shopButton = findInUI("Button_giftshop", findInUI("Panel_head_title")))
        shopButton->setVisible(userId == hub->userid);
    const GetMySendGiftLogResult& record = hub->mySentGifts;
    // A first page or a refresh starts over. shownWorks is emptied together with the rows; if it
    // kept its ids, the loop below would skip works whose pictures have just been removed.
    if (!appending) {
        list->removeAllItems();
        shownWorks.clear();
        if (freshHeadTemplate) {
            Widget* head = freshHeadTemplate->clone();
            head->setVisible(true);
            list->pushBackCustomItem(head);
            head->doLayout();
        }
        if (summaryTemplate) {
            Widget* summary = summaryTemplate->clone();
            summary->setVisible(true);
            setTextHelper("total_count", std::to_string(record.total_gift_counts), false, summary);
            setTextHelper("caifu_count", std::to_string(record.wealthscore), false, summary);
            setTextHelper("normal_count", std::to_string(record.diamond_gift_counts), false, summary);
            list->pushBackCustomItem(summary);
            summary->doLayout();
        }
    } else {
        // An added page goes after the lines already there, so the old spacer and foot leave the
        // list first. Both are made anew at the end; without this step they would stay in the
        // middle of the record.
        for (const char* name : {"Panel_space", "Panel_under"}) {
            if (Widget* item = findInUI(name, list)) list->removeItem(list->getIndex(item));
        }
    }
    // Each build starts without a line, so an added page opens a new one even when the last line
    // holds a single picture. A page of three new works gives one line of two and one of one.
    engine::ui::ListView* line = nullptr;
    int inLine = 0;
    for (const GetMySendGiftLogData& entry : record.list) {
        // A work already shown is skipped, whether it comes twice in one page or again in a later
        // one. The check comes before a line is opened, so a skipped entry leaves no gap.
        if (std::find(shownWorks.begin(), shownWorks.end(), entry.workid) != shownWorks.end()) continue;
        if (!lineTemplate || !pictureTemplate) break;
        if (!line || inLine == 2) {
            Widget* lineRow = lineTemplate->clone();
            lineRow->setVisible(true);
            list->pushBackCustomItem(lineRow);
            lineRow->doLayout();
            line = findAs<engine::ui::ListView>("ListView_picline", lineRow);
            // Whatever items the cloned line brought along from the layout are dropped, so it
            // holds only the pictures pushed here.
            if (line) line->removeAllItems();
            inLine = 0;
        }
        if (!line) break;
        Widget* picture = pictureTemplate->clone();
        picture->setVisible(true);
        Widget* ground = findInUI("Panel_bg", picture);
        if (ground && inLine == 1) ground->setPositionX(kSecondPictureX);
        // The work's id travels in the button's tag, which is where onButtonClick reads it for
        // onToWorkDetail.
        if (Widget* button = findInUI("Button_pic", picture)) button->setTag(entry.workid);
        showGiftScreenPicture(findAs<engine::ui::ImageView>("Image_pic", picture), entry.previewUrl_M);
        shownWorks.push_back(entry.workid);
        if (auto* giftsList = findAs<engine::ui::ListView>("ListView_giftlist", picture);
            giftsList && giftTemplate) {
            giftsList->removeAllItems();
            const float itemWidth = giftTemplate->getContentSize().width;
            // Goes through the pairs from last to first, so the list shows them in the reverse of
            // the record's order. Pairs with a count of 0 get no item.
            for (auto pair = entry.gifts.rbegin(); pair != entry.gifts.rend(); ++pair) {
                if (pair->count == 0) continue;
                Widget* gift = giftTemplate->clone();
                gift->setVisible(true);
                setTextHelper("count", std::to_string(pair->count), false, gift);
                showGiftPicture(findAs<engine::ui::ImageView>("Image_icon", gift),
                                AssetManager::getInstance()->getGiftDetailByGiftId(pair->id).imagename_big);
                giftsList->pushBackCustomItem(gift);
                gift->doLayout();
            }
            // Centred under the picture for the full number of pairs, as the record counts them.
            if (ground) {
                // With a ground 300 wide, items 40 wide and three pairs, the list is placed at 150
                // - 60 = 90.
                const float centre = ground->getContentSize().width / 2;
                giftsList->setPositionX(centre - itemWidth * static_cast<float>(entry.gifts.size()) / 2);
            }
            layOutListRows(giftsList);
        }
        line->pushBackCustomItem(picture);
        picture->doLayout();
        layOutListRows(line);
        ++inLine;
    }
    if (!appending) {
        if (freshHeadTemplate) {
            if (Widget* head = findInUI("Panel_freshhead", list))
                setTextHelper("refreshdate", get_date_now(0) + " " + get_time_now(0), false, head);
        }
        // Only a build from the start can say that nothing was sent; an added page that is empty
        // adds no such row. The wording depends on whether the record is the user's own.
        if (record.list.empty() && emptyTemplate) {
            Widget* empty = emptyTemplate->clone();
            empty->setVisible(true);
            setTextHelper(
                "nomess",
                getMessage(userId == hub->userid ? giftmsg::NothingSentOwn : giftmsg::NothingSentOther),
                false, empty);
            list->pushBackCustomItem(empty);
            empty->doLayout();
        }
    }
    // The spacer is sized by the shared under-space step, which fills a short record down to the
    // list's bottom edge and keeps the foot below it.
    if (spaceTemplate) {
        Widget* space = spaceTemplate->clone();
        space->setVisible(false);
        list->pushBackCustomItem(space);
    }
    if (footerTemplate) {
        Widget* footer = footerTemplate->clone();
        footer->setVisible(true);
        list->pushBackCustomItem(footer);
        footer->doLayout();
    }
    // The flags are cleared only now, since appending is read up to this point; clearing
    // refreshing lets the next pull through.
    refreshing = false;
    appending = false;
    layOutListRows(list);
    // The pull helper looks up its rows again, because the head and foot it knew may have been
    // replaced by new clones. The spacer is sized last, when the other rows are laid out.
    if (PullRefresh* pull = getPullRefresh()) pull->findRows();
    setUnderSpace();
}

void GiftPropLayer::onHeadRefresh() {
    // In the shop, or while a page is still loading, the pull is ended at once without a request,
    // so the head does not stay open waiting for an answer.
    if (mode != GiftPropMode::Record || refreshing) {
        onHeadRefreshDone(kRefreshDone);
        return;
    }
    page = 0;
    requestRecordPage(false);
}

void GiftPropLayer::onUnderRefresh() {
    if (mode != GiftPropMode::Record || refreshing) {
        onUnderRefreshDone(kLoadDone);
        return;
    }
    // page is not raised here but when the answer arrives, so a failed load asks for the same
    // stretch again next time.
    requestRecordPage(true);
}

void GiftPropLayer::requestRecordPage(bool next) {
    refreshing = true;
    // start counts entries, not pages: with page 0 shown the next request starts at kPageSize,
    // with page 1 at twice that. A refresh starts at 0.
    const int user = userId, start = next ? page * kPageSize + kPageSize : 0;
    ScreenRequest::send(
        *this,
        [user, start] { ProtocolManager::getInstance()->SendGetMySendGiftLog(user, start, kPageSize); },
        [this, next] {
            if (next) {
                ++page;
                // Set just before the rebuild, which reads it and clears it. Setting it when
                // sending would leave it on after a failure, and the next refresh would then add
                // rows instead of replacing them.
                appending = true;
            }
            // A successful answer with an empty list also counts as the end of the record, just
            // like the error code handled below.
            const bool ended = next && DataManager::getInstance()->mySentGifts.list.empty();
            initFromLocalData();
            // The build put new head and foot rows in place of the pulled ones: the pull ends
            // there, and the notice tells how.
            if (PullRefresh* pull = getPullRefresh()) {
                if (next) {
                    pull->underDone(false);
                } else {
                    pull->headDone();
                }
            }
            setSuspensionFrame(next ? (ended ? RefreshText::kNoMoreData : kLoadDone) : kRefreshDone);
        },
        {.showFailureBox = false},
        [this, next] {
            // No rebuild follows a failure, so the flag has to be cleared here or later pulls
            // would be refused. The rows on screen stay as they are.
            refreshing = false;
            const bool ended = DataManager::getInstance()->lastErrorCode == giftscreens::kNoMoreData;
            if (next) {
                onUnderRefreshDone(ended ? RefreshText::kNoMoreData : kLoadFailed);
                return;
            }
            // For a refresh, kNoMoreData is reported as done and not as failed; in both cases the
            // list goes back to its top.
            onHeadRefreshDone(ended ? kRefreshDone : kRefreshFailed);
            if (auto* view = recordList.get()) view->jumpToTop();
        });
}

// --- buttons -----------------------------------------------------------------------------------

void GiftPropLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    DataManager* hub = DataManager::getInstance();
    if (name == "onGiftShop") {
        if (mode == GiftPropMode::Shop) return;
        engine::RefPtr<GiftPropLayer> self(this);
        // The bag is fetched first because buildShop reads it for the counts. The shop then opens
        // as a new layer, while this one keeps its record.
        ScreenRequest::send(
            *this, [] { ProtocolManager::getInstance()->SendGetMyGiftBag(); },
            [] {
                GiftPropLayer* shop = GiftPropLayer::create();
                if (shop) shop->attachUnlessAttached(kScreenDrawOrder);
            });
    } else if (name == "onSendrecord") {
        if (mode == GiftPropMode::Record) return;
        // The shop's record is the own one, from its first page.
        const int own = hub->userid;
        // Unlike the shop button, this one turns the present layer into the record. User and mode
        // are set before chaneUiMode, which picks the builder by mode and whose record build
        // compares the user with the own id.
        ScreenRequest::send(
            *this, [own] { ProtocolManager::getInstance()->SendGetMySendGiftLog(own, 0, kPageSize); },
            [this, own] {
                userId = own;
                page = 0;
                mode = GiftPropMode::Record;
                chaneUiMode();
                changeTitlebar();
            },
            {.showFailureBox = false},
            [this, own] {
                DataManager* data = DataManager::getInstance();
                // As when opening a record, kNoMoreData counts as success with nothing to show.
                // The stored result is replaced by an empty one, or the build would draw whatever
                // record was loaded before.
                if (data->lastErrorCode != giftscreens::kNoMoreData) {
                    showRequestFailureBox();
                    return;
                }
                data->mySentGifts = GetMySendGiftLogResult{};
                userId = own;
                page = 0;
                mode = GiftPropMode::Record;
                chaneUiMode();
                changeTitlebar();
            });
    } else if (name == "onSelectGift") {
        if (picker.empty()) return;
        // The picker stored each item's index as the tag of its select button, so the tag can be
        // used directly as the selection.
        selected = button->getTag();
        updateSelectData(selected);
    } else if (name == "onChangeCount") {
        if (!picker.empty()) askForCount();
    } else if (name == "onPurchase") {
        purchase();
    } else if (name == "onToWorkDetail") {
        openWorkPage(button->getTag());
    } else if (name == "onToSender") {
        openUser(button->getTag());
    }
}

void GiftPropLayer::initfriendpanel() {
    auto* list = recordList.get();
    if (!list || !sentRowTemplate) return;
    AssetManager* assets = AssetManager::getInstance();
    // Adds one row for each entry of the sent-gift log to the record list, without clearing what
    // is there, and remembers the entries in shownLogs.
    for (const GiftLog& log : DataManager::getInstance()->sentGiftLog.giftLogs) {
        Widget* row = sentRowTemplate->clone();
        row->setVisible(true);
        showGiftPicture(findAs<engine::ui::ImageView>("Image_gift", row),
                        assets->getGiftDetailByGiftId(log.giftid).imagename_big);
        setTextHelper("giftnum", "x" + std::to_string(log.count), false, row);
        setTextHelper("sendto", getMessage(giftmsg::SentTo), false, row);
        // The name takes what its line leaves after the lead-in, and no more.
        auto* lead = findAs<engine::ui::Text>("Text_sendto", row);
        Widget* line = findInUI("Panel_sentline", row);
        if (auto* name = findAs<engine::ui::Text>("Text_name", row); name && lead && line) {
            // The row is laid out before measuring, so that the line has its final width. A line
            // of 300 with a lead-in of 60 leaves 300 - 60 - 8 = 232 for the name.
            row->doLayout();
            fitOnOneLine(name, log.reciever_name,
                         line->getContentSize().width - lead->getAutoRenderSize().width - kLineSpacing);
        }
        setTextHelper("time", getSmartDate(log.sendtime, true, false), false, row);
        showGiftScreenPicture(findAs<engine::ui::ImageView>("Image_avar", row), log.reciever_image);
        showGiftScreenPicture(findAs<engine::ui::ImageView>("Image_workpic", row), log.work_image);
        // Work and receiver ids go into the tags, from which onButtonClick opens the work's page
        // or the user.
        if (Widget* work = findInUI("Button_toWorkDetail", row)) work->setTag(log.workid);
        if (Widget* receiver = findInUI("Button_toBeSender", row)) receiver->setTag(log.reciever);
        list->pushBackCustomItem(row);
        row->doLayout();
        shownLogs.push_back(log);
    }
    // Nothing under the head: the list says that nothing was sent.
    if (list->getItems().size() == 1 && emptyTemplate) {
        Widget* empty = emptyTemplate->clone();
        empty->setVisible(true);
        setTextHelper("nomess", getMessage(giftmsg::NothingSentYet), false, empty);
        list->pushBackCustomItem(empty);
        empty->doLayout();
    }
    layOutListRows(list);
}
