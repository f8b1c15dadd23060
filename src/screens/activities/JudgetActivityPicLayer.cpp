/*
 * Runs judging as a loop over the single entry held in DataManager's judgeImage. The picture's
 * tag, the touch switches and the busy flag decide together when a judgement may start: update
 * opens the touches once a waiting entry's picture exists, and a page turn closes them again and
 * sends the judgement. The answer leads, directly or after a reward notice, to the request for the
 * next entry, whose arrival resets the view and starts the round again. With no entry left, or
 * after the judging end, judgeImage has an empty address, which keeps the judging controls off.
 */
#include "screens/activities/JudgetActivityPicLayer.h"

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/UserStatManager.h"
#include "engine/layout/TimelineAction.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/PageView.h"
#include "net/ProtocolManager.h"
#include "screens/activities/ActivityMessages.h"
#include "screens/activities/ActivityRules.h"
#include "screens/activities/ActivityScreens.h"
#include "ui/MessageBoxLayer.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/Dates.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

JudgetActivityPicLayer* g_JudgetActivityPicLayer = nullptr;

namespace {

// The factory also fills the global pointer, without which openJudging does nothing.
const ScreenRegistration registration(RegistryStep::Second, 29, "g_JudgetActivityPicLayer", [] {
    return g_JudgetActivityPicLayer = JudgetActivityPicLayer::create();
});

// The hint sits lower under a ladder entry, whose level line takes the room above it.
constexpr float kLadderTipsY = 30.0f;
constexpr float kPlainTipsY = 64.0f;
constexpr float kStageGap = 16.0f;
const std::string kLightOn = "res/UI/Painting_icon_jury02.png";
const std::string kLightOff = "res/UI/Painting_icon_jury01.png";

}  // namespace

// The activity is handed over before attaching because the set-up steps read its award figures and
// type.
void openJudging(const ActivityData& activity) {
    if (!g_JudgetActivityPicLayer) return;
    g_JudgetActivityPicLayer->setActivity(activity);
    g_JudgetActivityPicLayer->attachUnlessAttached();
}

void JudgetActivityPicLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void JudgetActivityPicLayer::initUIData() {
    BaseLayer::initUIData();
    mainPanel = refTo<Widget>("Panel_main");
    picture = refTo<engine::ui::ImageView>("Image_pic", mainPanel.get());
    ladderFrame = refTo<Widget>("Image_frame1");
    plainFrame = refTo<Widget>("Image_frame2");
    leftLight = refTo<engine::ui::ImageView>("Image_lightleft");
    rightLight = refTo<engine::ui::ImageView>("Image_lightright");
    tips = refTo<Widget>("Image_tips");
    pages = refTo<engine::ui::PageView>("PageView_main");
    nothingLeft = refTo<Widget>("Text_nopic");
    skipButton = refTo<Widget>("Button_9");
    likeButton = refTo<Widget>("Button_10");
    ladderGroup = refTo<Widget>("Panel_3");

    const std::string judgeCount = std::to_string(activity.award_judge_count);
    setTextHelper("title", getMessage(activitymsg::JudgingTitle));
    setTextHelper("havejudget", getMessage(activitymsg::JudgedSoFar));
    // With an award_judge_count of 10, "%worknum%" in the message becomes "10"; the ladder text
    // below takes the same count.
    setTextHelper("reward1", replaced(getMessage(activitymsg::JudgingAwardCount), "%worknum%", judgeCount));
    setTextHelper("reward2", replaced(getMessage(activitymsg::JudgeAward), "%awardnum%",
                                      std::to_string(activity.award_judge_diamond)));
    setTextHelper("reward4", replaced(getMessage(activitymsg::JudgingLadderAward), "%worknum%", judgeCount));
    setTextHelper("reward5", getMessage(activitymsg::JudgingLadderBonus));
    setTextHelper("nopic", getMessage(activitymsg::NothingToJudge), true);
    // The middle page is set before the listener is added further down, so this first placement is
    // not taken for a judgement.
    if (auto* view = pages.get()) view->setCurrentPageIndex(static_cast<int>(JudgePage::Rest));
    uiLayout.play("newImage");
    if (Widget* text = nothingLeft.get()) text->setVisible(false);
    enableJudging(false);
    if (auto* view = pages.get())
        view->addPageEventListener(
            [this](Widget* sender, engine::ui::PageEventType type) { onPageViewEvent(sender, type); });
}

void JudgetActivityPicLayer::initFromLocalData() {
    const bool ladderActivity = activity.activitytype == static_cast<int>(ActivityType::Ladder);
    if (Widget* group = ladderGroup.get()) {
        group->setVisible(ladderActivity);
        // The picture takes the ladder group's place where there is none.
        const float groupTop = group->getFrameRule().top.value_or(0);
        // With a group top of 100 and a height of 50, the stage starts at 100 + 50 + 16 = 166 for
        // a ladder activity and at 100 for others.
        setLaidOutTop(findInUI("Panel_stage"),
                      ladderActivity ? groupTop + group->getContentSize().height + kStageGap : groupTop);
    }
    showEntry();
    showPicture();
    // This tag lets update switch the touches on; initUIData left them off.
    if (auto* view = picture.get()) view->setTag(kJudgeWaiting);
    busy = false;
}

void JudgetActivityPicLayer::showEntry() {
    const JudgeImage& entry = DataManager::getInstance()->judgeImage;
    // The entry's own level decides here, not the activity's type: level 0 gives the plain frame
    // and an empty name.
    const bool ladder = entry.ladder_level >= 1;
    setTextHelper(
        "picname",
        ladder ? std::to_string(entry.ladder_level) + getMessage(activitymsg::JudgingLadderLevel) : "");
    if (Widget* frame = ladderFrame.get()) frame->setVisible(ladder);
    if (Widget* frame = plainFrame.get()) frame->setVisible(!ladder);
    if (Widget* hint = tips.get()) hint->setPositionY(ladder ? kLadderTipsY : kPlainTipsY);
    // The total is derived, so 7 liked and 5 passed show as 12.
    setTextHelper("havejudgetnum", std::to_string(entry.liked + entry.passed));
    setTextHelper("skipnum", std::to_string(entry.passed));
    setTextHelper("likenum", std::to_string(entry.liked));
}

// Without an address the view keeps what it showed before; onJudgeWorkLoaded hides it in that
// case.
void JudgetActivityPicLayer::showPicture() {
    const std::string& address = DataManager::getInstance()->judgeImage.image;
    engine::ui::ImageView* view = picture.get();
    if (!view || address.empty()) return;
    // The small preview stands in until the picture itself has arrived.
    if (!PictureManager::isPictureExist(address)) {
        std::string preview = address;
        // For example, "a_m.jpg" becomes "a_pv.jpg". The change is made on a copy, since the
        // shared address is still needed below and in update.
        string_replace(preview, "_m.jpg", "_pv.jpg");
        showImageAddress(view, preview);
    }
    showImageAddress(view, address);
}

// The page view's touch state speaks for the buttons too, because enableJudging switches all three
// together. Without a page view the answer is false.
bool JudgetActivityPicLayer::acceptsJudgements() const {
    auto* view = pages.get();
    return view && view->isTouchEnabled();
}

void JudgetActivityPicLayer::enableJudging(bool on) {
    if (auto* view = pages.get()) view->setTouchEnabled(on);
    if (Widget* button = skipButton.get()) button->setTouchEnabled(on);
    if (Widget* button = likeButton.get()) button->setTouchEnabled(on);
}

void JudgetActivityPicLayer::changeLightStatus(bool on) {
    showImageAddress(leftLight.get(), on ? kLightOn : kLightOff);
    showImageAddress(rightLight.get(), on ? kLightOn : kLightOff);
}

// Checked on each update. The tag test matters after a judgement: the old picture still exists
// then, and without the test the touches would come back before the next entry is there.
void JudgetActivityPicLayer::update(float delta) {
    const std::string& address = DataManager::getInstance()->judgeImage.image;
    auto* view = picture.get();
    // An entry can be judged once its picture has arrived.
    if (view && !address.empty() && view->getTag() == kJudgeWaiting && !acceptsJudgements() &&
        PictureManager::isPictureExist(address))
        enableJudging(true);
    BaseLayer::update(delta);
}

void JudgetActivityPicLayer::onButtonClick(Widget* button) {
    if (!button || DataManager::getInstance()->judgeImage.image.empty()) return;
    const std::string& name = button->getCallbackName();
    if (name == "onToSendSkip") {
        startJudgement(JudgePage::Pass, "animPass");
    } else if (name == "onToSendLike") {
        startJudgement(JudgePage::Like, "animLike");
    }
}

// Touches go off first so that no second tap or swipe starts during the scroll, and the tag keeps
// update from switching them on again. The busy flag must stay false here, because onPageViewEvent
// drops page turns while it is set and the judgement would never leave.
void JudgetActivityPicLayer::startJudgement(JudgePage page, const char* animation) {
    enableJudging(false);
    uiLayout.play(animation);
    if (auto* view = pages.get()) view->scrollToPage(static_cast<int>(page));
    if (auto* view = picture.get()) view->setTag(kJudgeSent);
}

void JudgetActivityPicLayer::onPageViewEvent(Widget* /*sender*/, engine::ui::PageEventType type) {
    if (busy || type != engine::ui::PageEventType::Turning) return;
    auto* view = pages.get();
    if (!view) return;
    switch (static_cast<JudgePage>(view->getCurrentPageIndex())) {
        // Page numbers and like types run differently: page 0 sends type 1 and page 2 sends type
        // 0, so the index must not be cast straight to a like type.
        case JudgePage::Pass:
            JudgetPic(static_cast<int>(JudgeLikeType::Pass));
            break;
        case JudgePage::Like:
            JudgetPic(static_cast<int>(JudgeLikeType::Like));
            break;
        // Coming back to the middle page, as onJudgeWorkLoaded does for the next entry, judges
        // nothing.
        case JudgePage::Rest:
            break;
    }
}

void JudgetActivityPicLayer::JudgetPic(int liketype) {
    DataManager* hub = DataManager::getInstance();
    if (hub->judgeImage.image.empty()) return;
    // The comparison is strict: with an end of 1000, a judgement at 1000 still goes out and one at
    // 1001 does not.
    if (get_time_int() > calc_time_int_from_string(activity.judgeend)) {
        // Emptying the address stops further judging, since button clicks, update and this method
        // all require one.
        hub->judgeImage.image.clear();
        enableJudging(false);
        ShowMessageBox(getMessage(activitymsg::JudgingOver), getMessage(activitymsg::Tip), kBoxNotice);
        if (g_MessageBoxLayer)
            g_MessageBoxLayer->setCallback(whileOpen([this] { removeFromParent(); }), nullptr);
        return;
    }
    // On success busy stays set through the reward notice and the request for the next entry,
    // until onJudgeWorkLoaded clears it. The tag and touches are set here as well because a swipe
    // does not pass through startJudgement.
    busy = true;
    if (auto* view = picture.get()) view->setTag(kJudgeSent);
    enableJudging(false);
    changeLightStatus(false);
    ScreenRequest::send(
        *this,
        [work = hub->judgeImage.workid, liketype] {
            ProtocolManager::getInstance()->SendJudgeLike(work, liketype);
        },
        [this] { onJudgeLikeDone(); }, {}, [this] { busy = false; });
}

// A nonzero result or a reward of zero or less moves straight on to the next entry; otherwise the
// next entry is requested from the notice's callback.
void JudgetActivityPicLayer::onJudgeLikeDone() {
    const JudgeLikeData& answer = DataManager::getInstance()->judgeResult;
    if (answer.result != 0 || answer.reward_diamond <= 0) {
        getJugetWork();
        return;
    }
    // Copied out because the callback runs later, when the shared answer may have changed.
    const int reward = answer.reward_diamond;
    ShowMessageBox(replaced(getMessage(activitymsg::JudgingReward), "%num%", std::to_string(reward)), "",
                   kBoxNotice);
    if (g_MessageBoxLayer)
        g_MessageBoxLayer->setCallback(whileOpen([this, reward] {
                                           UserStatManager* stats = UserStatManager::getInstance();
                                           // The reward is added to the local balance before the
                                           // layers are updated, so 120 and a reward of 5 give
                                           // 125.
                                           stats->stat_data.user_golds += reward;
                                           stats->updateGoldsInAllLayer();
                                           getJugetWork();
                                       }),
                                       nullptr);
}

// The activity id is copied into the request. If the last callback runs instead of the loaded one,
// it turns the lights off and frees busy, leaving the entry as it is.
void JudgetActivityPicLayer::getJugetWork() {
    ScreenRequest::send(
        *this, [id = activity.competitionid] { ProtocolManager::getInstance()->SendGetJudgeWork(id); },
        [this] { onJudgeWorkLoaded(); }, {},
        [this] {
            changeLightStatus(false);
            busy = false;
        });
}

// The counts are refreshed even when no entry is left, so the last judgement still shows in them.
void JudgetActivityPicLayer::onJudgeWorkLoaded() {
    busy = false;
    showEntry();
    auto* view = pages.get();
    if (!DataManager::getInstance()->judgeImage.image.empty()) {
        if (Widget* text = nothingLeft.get()) text->setVisible(false);
        if (auto* image = picture.get()) image->setVisible(true);
        showPicture();
        // Set only once the new address is in place; the touches stay off until update finds that
        // picture.
        if (auto* image = picture.get()) image->setTag(kJudgeWaiting);
        if (view) {
            // Undoes the disabling done below when an earlier answer held no entry.
            view->setEnabled(true);
            view->setCurrentPageIndex(static_cast<int>(JudgePage::Rest));
        }
        uiLayout.play("newImage");
        changeLightStatus(true);
        return;
    }
    changeLightStatus(false);
    if (view) {
        // Back to the middle page, so that the pass or like mark of the last judgement leaves with it.
        view->setCurrentPageIndex(static_cast<int>(JudgePage::Rest));
        view->setEnabled(false);
    }
    if (Widget* text = nothingLeft.get()) text->setVisible(true);
    if (auto* image = picture.get()) image->setVisible(false);
    ShowMessageBox(getMessage(activitymsg::NothingToJudge), getMessage(activitymsg::Tip), kBoxNotice);
}
