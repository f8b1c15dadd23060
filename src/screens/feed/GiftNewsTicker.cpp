/*
 * Runs a strip of text across the screen for the first event in the shared queue, one event per
 * run. After bind, SaveGiftLogs fills the queue, and initWhl_news either continues a halted run or
 * lets resetWhl_news build a new one. The end of a run calls AnimationCallback, which removes the
 * event and asks for the next, so the chain goes on by itself until the queue is empty and the
 * frame is hidden. The flag showing and the strip's x position together tell whether a run is
 * under way.
 */
#include "screens/feed/GiftNewsTicker.h"

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "screens/feed/GiftNewsQueue.h"
#include "screens/gifts/LookGiftUserLayer.h"
#include "util/MessageTable.h"

namespace {

constexpr int kGaveMessage = 1117;
// The strip moves this many points a second across a frame as wide as the header.
constexpr float kPointsPerSecond = 128;
constexpr int kRunTag = 6103;
constexpr float kScreenWidth = 640;
constexpr int kCardDrawOrder = 20;

// A text that the layout lacks counts as 0 points, so the widths can still be summed.
float widthOf(engine::ui::Text* text) {
    return text ? text->getAutoRenderSize().width : 0;
}

}  // namespace

void GiftNewsTicker::bind() {
    frame = screen.refTo<Widget>("Panel_whl");
    strip = screen.refTo<Widget>("Panel_whl_news");
    head = screen.refTo<Widget>("Panel_head1");
    content = screen.refTo<engine::ui::ListView>("ListView_whl_news");
    icon = screen.refTo<Widget>("Image_gift", strip.get());
    sender = screen.refTo<engine::ui::Text>("Text_sender", strip.get());
    send = screen.refTo<engine::ui::Text>("Text_send", strip.get());
    accept = screen.refTo<engine::ui::Text>("Text_accpect", strip.get());
    gift = screen.refTo<engine::ui::Text>("Text_gift", strip.get());
    // Off screen to the right until a run starts: a strip resting in sight would count as a run.
    if (Widget* moving = strip.get()) moving->setPositionX(kScreenWidth);
    showing = false;
}

void GiftNewsTicker::SaveGiftLogs() {
    SaveManager* saves = SaveManager::getInstance();
    saves->LoadSetting();
    GiftNewsQueue& queue = GiftNewsQueue::instance();
    const GiftNewsEntry* before = queue.first();
    // Copied, because refill clears the queue and leaves the pointer in before dangling.
    const GiftLog shownBefore = before ? before->event : GiftLog{};
    const bool hadFirst = before != nullptr;
    queue.refill(DataManager::getInstance()->giftNews.giftLogs, saves->setting.m_GiftLogs);
    saves->SaveSetting();
    // A run under way shows the old first event: when the first event changed, the next run shows the new
    // one.
    const GiftNewsEntry* after = queue.first();
    // A run is kept only when there was a first event before and the same one is first now.
    // Otherwise the strip is parked at 640, where initWhl_news finds no run to go on with and
    // starts a new one.
    if (showing && (!after || !hadFirst || !GiftNewsQueue::sameEvent(after->event, shownBefore))) {
        showing = false;
        if (Widget* moving = strip.get()) {
            moving->stopAllActions();
            moving->setPositionX(kScreenWidth);
        }
    }
}

void GiftNewsTicker::resetWhl_news() {
    Widget* panel = frame.get();
    Widget* moving = strip.get();
    const std::vector<GiftData> kinds = AssetManager::getInstance()->getGiftTypeDetail(-1);
    const GiftNewsEntry* first = GiftNewsQueue::instance().first();
    if (!panel || !moving) return;
    if (!first || kinds.empty()) {
        panel->setVisible(false);
        showing = false;
        return;
    }
    // Ends an earlier run first, since its closing callback would otherwise pop an event while the
    // new run is still showing it.
    moving->stopAllActions();
    panel->setVisible(true);
    const GiftLog& event = first->event;
    // An event whose gift id matches no kind is shown with the name of the first kind. The check
    // above makes sure that there is one.
    GiftData kind = kinds.front();
    for (const GiftData& candidate : kinds) {
        if (candidate.id == event.giftid) {
            kind = candidate;
            break;
        }
    }
    screen.setTextHelper(sender.get(), "\"" + event.sender_name + "\"");
    screen.setTextHelper(accept.get(), "\"" + event.reciever_name + "\"");
    screen.setTextHelper(send.get(), getMessage(kGaveMessage));
    screen.setTextHelper(gift.get(), kind.name + "X" + std::to_string(event.count));
    // Each text takes its rendered width, so that the strip's line reads as one sentence.
    for (engine::ui::Text* text : {sender.get(), send.get(), accept.get(), gift.get()}) {
        if (text) text->setContentSize({widthOf(text), text->getContentSize().height});
    }
    const float iconWidth = icon ? icon->getContentSize().width : 0;
    // The line's gaps keep its icon and four texts apart.
    const float gaps = content ? content->getItemsMargin() * 4 : 0;
    // Icon, four texts and four gaps: 32 + 100 + 100 + 60 + 80 with gaps of 5 gives 392 points.
    const float width = iconWidth + widthOf(sender.get()) + widthOf(accept.get()) + widthOf(send.get()) +
                        widthOf(gift.get()) + gaps;
    const float height = moving->getContentSize().height;
    if (auto* line = content.get()) {
        line->setContentSize({width, height});
        line->forceDoLayout();
    }
    moving->setContentSize({width, height});
    const float frameWidth = panel->getContentSize().width;
    moving->setPositionX(head ? head->getContentSize().width : kScreenWidth);
    // The strip has to cross the frame and then leave it by its own width: 392 and 640 make 1032
    // points, about 8.1 seconds.
    const float seconds = (width + frameWidth) / kPointsPerSecond;
    engine::Action* run = moving->runAction(
        engine::Sequence::create({engine::MoveTo::create(seconds, {-width, moving->getPositionY()}),
                                  engine::CallFunc::create([this] { AnimationCallback(); })}));
    run->setTag(kRunTag);
    showing = true;
}

void GiftNewsTicker::AnimationCallback() {
    GiftNewsQueue& queue = GiftNewsQueue::instance();
    const GiftNewsEntry* first = queue.first();
    if (!first) return;
    if (!first->madeHere) {
        SaveManager* saves = SaveManager::getInstance();
        saves->LoadSetting();
        // Has to come before popFirst, which destroys the entry that first points to.
        GiftNewsQueue::remember(saves->setting.m_GiftLogs, first->event);
        saves->SaveSetting();
    }
    queue.popFirst();
    showing = false;
    // Starts the run of the event that has moved up, or hides the frame when the queue is now
    // empty.
    initWhl_news();
}

void GiftNewsTicker::initWhl_news() {
    Widget* moving = strip.get();
    if (!moving) return;
    const float x = moving->getPositionX();
    // Both ends are excluded. A strip 392 wide goes on from x = -391, but at -392 it has left the
    // screen and at 640 it is still parked, so either of those starts a new run.
    if (showing && x > -moving->getContentSize().width && x < kScreenWidth) {
        moving->resume();
        return;
    }
    resetWhl_news();
}

// Halts the strip where it is and leaves showing set, so that initWhl_news can later go on from
// the same place.
void GiftNewsTicker::pause() {
    if (Widget* moving = strip.get()) moving->pause();
}

void GiftNewsTicker::resume() {
    if (Widget* moving = strip.get()) moving->resume();
}

void GiftNewsTicker::openFirstEvent() {
    const GiftNewsEntry* first = GiftNewsQueue::instance().first();
    if (!first || !g_LookGiftUserLayer) return;
    g_LookGiftUserLayer->giftEvent = first->event;
    g_LookGiftUserLayer->detachThenAttach(kCardDrawOrder);
}

bool GiftNewsTicker::isShown() const {
    Widget* panel = frame.get();
    return panel && panel->isVisible();
}

// Gives 0 when there is no strip, a value that a moving strip also passes through.
float GiftNewsTicker::stripX() const {
    Widget* moving = strip.get();
    return moving ? moving->getPositionX() : 0;
}
