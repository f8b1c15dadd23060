/*
 * Fills the gift and naming parts of a work's page: the counters, the list of givers, the flight
 * of a sent gift and the strip that announces the holder of the naming. It keeps no widgets of its
 * own but finds them by name through the page, and it draws from the page's work and the hub's
 * gift list. requestGifts loads that list and initForGifts draws it. After a gift is sent,
 * UpdateSendGiftMessage runs the animation, the list, the comment row and the hub's updates in
 * turn. showGuanmingMessage presents the naming, and onToChangeGuanMing lets its text be edited.
 */
#include "screens/works/WorkGifts.h"

#include <algorithm>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/works/CommentDetailLayer.h"
#include "screens/works/CommentList.h"
#include "screens/works/RowGeometry.h"
#include "screens/works/WorkPageText.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

namespace {
constexpr int kShownGivers = 8;
constexpr int kCrownedGivers = 3;
constexpr int kCodeNoGifts = 4038;
constexpr int kSubPanelLikers = 0;
constexpr int kSubPanelGivers = 1;
constexpr int kMessageNamingBy = 1131;
constexpr int kMessageNaming = 1132;
constexpr int kMessageNamingPlaceholder = 1133;
constexpr int kMessageNamingLength = 510003;
constexpr int kMessageNoticeTitle = 17;
constexpr int kBoxNamingInput = 18;
constexpr float kStripSlideSeconds = 0.5f;
constexpr float kStripShownSeconds = 5.0f;
constexpr float kBounceSeconds = 0.2f;
constexpr float kBounceScale = 1.2f;
constexpr int kStripActionTag = 5103;
const char* const kGaveGiftImage = "res/UI/Painting_but_works_gift02.png";
const char* const kNoGiftImage = "res/UI/Painting_but_works_gift01.png";
const char* const kGiftCounterIcon = "res/UI/BG_liwu40_2.png";
const char* const kOwnNamingBadge = "res/UI/BG_guanming40_2.png";
const char* const kNamingBadge = "res/UI/BG_guanming40_1.png";
// Indexed by the row of the giver, so a row must be below kCrownedGivers before it looks up its
// crown.
const char* const kCrowns[kCrownedGivers] = {"res/UI/BG_huangguan_03.png", "res/UI/BG_huangguan_04.png",
                                             "res/UI/BG_huangguan_05.png"};

using engine::ui::Text;
using engine::ui::Widget;

void show(Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

void loadButtonImages(engine::ui::Button* button, const char* image) {
    if (button) button->loadTextures(image, image, image);
}
}  // namespace

// The page is held by reference and has to outlive this object.
WorkGifts::WorkGifts(CommentDetailLayer& owner) : page(owner) {}

void WorkGifts::reset() {
    // With the flag set, the next showGuanmingMessage slides the strip in even when the holder is
    // the same as before.
    stripPending = true;
    holderShown = 0;
    naming.clear();
    pendingEntry = WorkComment{};
}

void WorkGifts::showCounters() {
    const WorkDetaile& work = page.work();
    Widget* panel = page.workPanel();
    // While the flight of a gift to this work is still to play, its end sets the counter.
    if (DataManager::getInstance()->pendingGiftWorkId != page.getWorkId())
        page.setTextHelper("gift", std::to_string(work.gift_count), false, panel);
    if (auto* button = page.findInUI("Button_togiftlist", panel)) button->setTag(page.getWorkId());
    if (auto* button = page.findAs<engine::ui::Button>("Button_sendgift")) {
        button->setTag(page.getWorkId());
        loadButtonImages(button, work.alreadygift ? kGaveGiftImage : kNoGiftImage);
    }
    if (auto* icon = page.findAs<engine::ui::ImageView>("Image_gift", panel))
        icon->loadTexture(kGiftCounterIcon);
    // A naming id of 0 means that nobody holds the naming; the badge is then hidden and its texts
    // are left alone.
    show(page.findInUI("Button_guanming", panel), work.namingid != 0);
    if (work.namingid != 0) fillNamingTexts(page.findInUI("Button_guanming", panel), false);
}

void WorkGifts::requestGifts() {
    const int workId = page.getWorkId();
    ScreenRequest::send(
        page, [workId] { ProtocolManager::getInstance()->SendGetWorkGifts(workId); },
        [this] {
            // The loaded list picks the tab: givers if there are any, likers otherwise. Each
            // outcome of the request ends in initForGifts, so the panel is redrawn after a failure
            // too.
            page.setSubPanel(DataManager::getInstance()->workGifts.list.empty() ? kSubPanelLikers
                                                                                : kSubPanelGivers);
            initForGifts();
        },
        page.quietLoadOptions(),
        [this] {
            DataManager* hub = DataManager::getInstance();
            if (hub->lastErrorCode == kCodeNoGifts) {
                // This code is the normal answer for a work without gifts. The list is emptied so
                // that givers loaded earlier do not stay in the panel. Other failures leave the
                // list as it was and show the failure box.
                hub->workGifts.list.clear();
                page.setSubPanel(kSubPanelLikers);
            } else {
                showRequestFailureBox();
            }
            initForGifts();
        });
}

void WorkGifts::initForGifts() {
    updateGiftListPanel();
    page.showzanlistorgiftlist();
}

void WorkGifts::updateGiftListPanel() {
    DataManager* hub = DataManager::getInstance();
    const GetWorkGiftsResult& gifts = hub->workGifts;
    Widget* panel = page.workPanel();
    auto* lines = page.findAs<engine::ui::ListView>("ListView_line", panel);
    Widget* model = page.findInUI("Panel_line", panel);
    // The hub holds a single gift list, which may belong to another work. Its givers are drawn
    // only when the work id matches. If another work's givers are in it, neither the list nor the
    // "no gift" text shows; if it is empty, the text shows whatever id it carries, which covers
    // the list emptied after a failed request.
    const bool ours = gifts.workid == page.getWorkId();
    const bool givers = ours && !gifts.list.empty();
    show(page.findInUI("Text_nogift", panel), ours ? !givers : gifts.list.empty());
    for (const char* name : {"ListView_giftlist", "Button_togiftlist", "Button_togiftlist1", "Panel_giftexp"})
        show(page.findInUI(name, panel), givers);
    page.cleanListView(lines, nullptr);
    if (givers) {
        page.setTextHelper("allgiftexp", hub->UseKShowNumber(gifts.total_exp), false, panel);
        // At most eight rows are built. With 12 givers, indexes 0 to 7 are shown and 0 to 2 wear a
        // crown; with two givers there are two rows, both crowned.
        const int shown = std::min<int>(kShownGivers, static_cast<int>(gifts.list.size()));
        for (int index = 0; index < shown; ++index) {
            const GiftSummaryLog& giver = gifts.list[static_cast<std::size_t>(index)];
            Widget* row = page.seekListView(lines, index, model);
            if (!row) break;
            showAvatarAddress(page.findAs<engine::ui::ImageView>("Image_giftavar", row), giver.avar);
            page.setTextHelper("giftexp", hub->UseKShowNumber(giver.offerexp), false, row);
            auto* crown = page.findAs<engine::ui::ImageView>("Image_huangguan", row);
            show(crown, index < kCrownedGivers);
            if (crown && index < kCrownedGivers) crown->loadTexture(kCrowns[index]);
            const std::string image =
                AssetManager::getInstance()->getGiftDetailByGiftId(giver.mvgid).imagename_big;
            // A name without a dot gets the ending ".png", so "rose" becomes "res/UI/rose.png",
            // while "rose.png" keeps its own. A gift without an image name leaves the picture of
            // the row's template in place.
            if (auto* gift = page.findAs<engine::ui::ImageView>("Image_gift", row); gift && !image.empty())
                gift->loadTexture("res/UI/" + image + (image.find('.') == std::string::npos ? ".png" : ""));
        }
    }
    if (lines) lines->forceDoLayout();
}

void WorkGifts::UpdateSendGiftMessage(const WorkComment& entry) {
    // The entry is kept in a member because insertSendgiftMessPanel takes it from there. Its type
    // is forced to Gift, whatever the caller set, so that the new row is treated as a gift.
    pendingEntry = entry;
    pendingEntry.type = static_cast<int>(CommentKind::Gift);
    const WorkDetaile& work = page.work();
    loadButtonImages(page.findAs<engine::ui::Button>("Button_sendgift"),
                     work.alreadygift ? kGaveGiftImage : kNoGiftImage);
    DoSendGiftAnimation();
    updateGiftListPanel();
    insertSendgiftMessPanel();
    DataManager* hub = DataManager::getInstance();
    hub->UpdateGiftbyWorkid(page.getWorkId());
    hub->RefreshLayerAboutGift(page.getWorkId(), work.ownerid);
}

void WorkGifts::DoSendGiftAnimation() {
    DataManager* hub = DataManager::getInstance();
    // The hub's pending id allows one flight for each sent gift. It is cleared before the flight
    // starts, so a second call does not play it again. A gift pending for another work is left
    // untouched.
    if (hub->pendingGiftWorkId == 0 || hub->pendingGiftWorkId != page.getWorkId()) return;
    hub->pendingGiftWorkId = 0;
    auto* icon = page.findAs<engine::ui::ImageView>("Image_gift", page.workPanel());
    // The flight ends on the gift counter's icon.
    engine::Vec2 target{0, 0};
    if (icon) {
        const engine::Size size = icon->getContentSize();
        // The middle of the icon in its own coordinates is turned into world coordinates: an icon
        // of 40 by 40 gives the local point 20, 20. Without an icon the target stays 0, 0.
        target = icon->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // The counter is written here and not when the flight begins, so the number changes as the
    // gift lands. A bounce still running is stopped first, and the new one grows to 1.2 and
    // returns to 1 within 0.4 seconds.
    auto finish = page.whileOpen([this] {
        Widget* panel = page.workPanel();
        page.setTextHelper("gift", std::to_string(page.work().gift_count), false, panel);
        if (auto* counter = page.findInUI("Image_gift", panel)) {
            counter->stopAllActions();
            counter->runAction(
                engine::Sequence::create({engine::ScaleTo::create(kBounceSeconds, kBounceScale),
                                          engine::ScaleTo::create(kBounceSeconds, 1.0f)}));
        }
    });
    // Without the mask layer there is no flight, but the counter must still get its new number, so
    // the end step runs directly.
    if (!g_AnimationMaskLayer) {
        finish();
        return;
    }
    g_AnimationMaskLayer->lockUI(kLockFlyingGift, "", target);
    g_AnimationMaskLayer->setEndCallback(finish);
}

void WorkGifts::insertSendgiftMessPanel() {
    page.comments().insertLocalRow(pendingEntry);
}

void WorkGifts::fillNamingTexts(Widget* root, bool strip) {
    const WorkDetaile& work = page.work();
    if (!root) return;
    // Two layouts share this method. The badge button gets a single line that has to fit its
    // width; the naming panel and the strip both take the longer form below, with the avatar and
    // the naming text.
    if (!strip && root->getName() == "Button_guanming") {
        const bool own = work.namingid == DataManager::getInstance()->userid;
        if (auto* badge = page.findAs<engine::ui::ImageView>("Image_guanming", root))
            badge->loadTexture(own ? kOwnNamingBadge : kNamingBadge);
        page.setTextHelper("guanming1", getMessage(kMessageNamingBy), false, root);
        auto* line = page.findAs<engine::ui::ListView>("ListView_guanmingtext", root);
        auto* nickname = page.findAs<Text>("Text_guanmingnickname", root);
        auto* tail = page.findAs<Text>("Text_guanming2", root);
        // A long name is cut so that the line still ends in "as a gift" inside the badge.
        if (line && nickname && tail) {
            // The tail is fitted first, because the nickname gets only what it leaves. With a line
            // of 200, a margin of 4 and a tail of 60, the nickname may take 136.
            const float width = line->getContentSize().width;
            rowgeometry::fitWidth(tail, getMessage(kMessageNaming), width);
            rowgeometry::fitWidth(nickname, work.namingnick,
                                  width - line->getItemsMargin() - rowgeometry::textWidth(tail));
            line->requestDoLayout();
            line->forceDoLayout();
        }
        root->doLayout();
        return;
    }
    showImageAddress(page.findAs<engine::ui::ImageView>("Image_guanmingavar", root), work.namingavar);
    auto* you = page.findAs<Text>("Text_you", root);
    auto* nickname = page.findAs<Text>("Text_nickname", root);
    auto* label = page.findAs<Text>("Text_guanming", root);
    page.setTextHelper(you, getMessage(kMessageNamingBy));
    page.setTextHelper(nickname, work.namingnick);
    page.setTextHelper(label, getMessage(kMessageNaming) + ":");
    page.setTextHelper("guanmingtext", work.namingcontent, false, root);
    // Each text is placed after the one before it, so all of them must have their strings first,
    // and the nickname must be placed before the label.
    rowgeometry::placeAfter(nickname, you, rowgeometry::kTextGap);
    rowgeometry::placeAfter(label, nickname, rowgeometry::kTextGap);
    root->doLayout();
}

void WorkGifts::showGuanmingMessage() {
    const WorkDetaile& work = page.work();
    Widget* strip = page.findInUI("Panel_guanming");
    Widget* panel = page.workPanel();
    if (work.namingid == 0) {
        show(strip, false);
        show(page.findInUI("Button_guanming", panel), false);
        return;
    }
    DataManager::getInstance()->UpdateGuanming(page.getWorkId());
    show(page.findInUI("Button_guanming", panel), true);
    fillNamingTexts(page.findInUI("Button_guanming", panel), false);
    Widget* namingPanel = page.findInUI("Panel_guanminglist", panel);
    show(page.findInUI("Button_changeguanming", namingPanel),
         work.namingid == DataManager::getInstance()->userid);
    naming = work.namingcontent;
    fillNamingTexts(namingPanel, false);
    fillNamingTexts(strip, true);
    // The texts above are refreshed on each call, but the strip announces a holder once. After
    // holder 7 was shown, another call with 7 ends here, while a holder 9 or a reset lets it slide
    // in again.
    if (holderShown == work.namingid && !stripPending) return;
    stripPending = false;
    holderShown = work.namingid;
    slideStripIn();
    if (!page.isParticlePlaying()) page.DoEnterAnimation(LAYER_ANIMATION_ENTER, EnterEffectDiamonds);
}

void WorkGifts::slideStripIn() {
    Widget* strip = page.findInUI("Panel_guanming");
    if (!strip) return;
    // The strip rests under the head bar and starts hidden behind it.
    strip->stopAllActionsByTag(kStripActionTag);
    strip->doLayout();
    const engine::Vec2 rest = strip->getPosition();
    const engine::Vec2 hidden{rest.x, rest.y + strip->getContentSize().height};
    strip->setPosition(hidden);
    strip->setVisible(true);
    // The strip takes half a second down, stays for five and takes half a second back up, six in
    // all. It stays visible at the end and is only out of place: with a rest of 900 and a height
    // of 60 it waits at 960.
    engine::Action* slide = engine::Sequence::create({engine::MoveTo::create(kStripSlideSeconds, rest),
                                                      engine::DelayTime::create(kStripShownSeconds),
                                                      engine::MoveTo::create(kStripSlideSeconds, hidden)});
    slide->setTag(kStripActionTag);
    strip->runAction(slide);
}

void WorkGifts::onToChangeGuanMing() {
    ShowMessageBox("", "", kBoxNamingInput);
    if (!g_MessageBoxLayer) return;
    // The input starts with the text last shown or sent, which showGuanmingMessage and
    // sendNamingText keep in naming.
    g_MessageBoxLayer->setInputText(naming, getMessage(kMessageNamingPlaceholder));
    g_MessageBoxLayer->setCallback(page.whileOpen([this] { sendNamingText(g_MessageBoxLayer->getInput()); }),
                                   nullptr);
}

void WorkGifts::sendNamingText(const std::string& text) {
    // A refused text is neither kept nor sent; the user gets the notice about the length and has
    // to open the input again.
    if (!isNamingTextAccepted(text)) {
        ShowMessageBox(getMessage(kMessageNamingLength), getMessage(kMessageNoticeTitle), kBoxNotice);
        return;
    }
    naming = text;
    const int workId = page.getWorkId();
    ScreenRequestOptions options;
    // A failed change stays silent; the page keeps the text it sent.
    options.showFailureBox = false;
    // The page can show another work by the time the answer comes, so the request is tied to the
    // work it was sent for and not just to the page.
    options.stillShowing = [this, workId] { return page.getWorkId() == workId; };
    ScreenRequest::send(
        page, [workId, text] { ProtocolManager::getInstance()->SendUpdateNameingContent(workId, text); },
        [this, workId, text] {
            // The hub's record and the text in the panel change on success, whereas naming already
            // took the new text before sending.
            DataManager::getInstance()->workMap[workId].namingcontent = text;
            page.setTextHelper("guanmingtext", text, false,
                               page.findInUI("Panel_guanminglist", page.workPanel()));
        },
        options);
}
