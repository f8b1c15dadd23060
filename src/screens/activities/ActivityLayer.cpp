/*
 * Shows the activity list and lengthens it as the user scrolls. A refresh asks for rows from
 * offset 0 and rebuilds the view, while a bounce at the bottom asks from `shown` onwards and
 * appends. Both answers are read from DataManager's activityList by initLadderPanel, which adds
 * the activities not yet listed. `shown` and `activities` grow together, so the tag on a row's
 * cover button is also its index in `activities`; openActivityAt depends on that to find the
 * tapped record.
 */
#include "screens/activities/ActivityLayer.h"

#include "data/DataManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/activities/ActivityDetailLayer.h"
#include "screens/activities/ActivityMessages.h"
#include "screens/activities/ActivityScreens.h"
#include "screens/activities/CompetitionWorkLayer.h"
#include "screens/activities/LeaderBoardLayer.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

ActivityLayer* g_ActivityLayer = nullptr;

namespace {

// Besides setting the global, the factory hands the new layer to MainLayer as its Activity page.
const ScreenRegistration registration(RegistryStep::First, 22, "g_ActivityLayer", [] {
    g_ActivityLayer = ActivityLayer::create();
    MainLayer::setPageScreen(MainPage::Activity, g_ActivityLayer);
    return g_ActivityLayer;
});

// Used for the first page and for each further one; only the offset differs.
constexpr int kPageSize = 10;
// The error code that onUnderRefresh reads as the end of the list rather than as a failed load.
constexpr int kNoMoreData = 4038;
// A title that opens with the black lenticular bracket sits a little further left, so that the
// bracket's own space lines it up with the others.
const std::string kOpeningBracket = "\xE3\x80\x90";
constexpr float kTitleLeft = 34.0f;
constexpr float kBracketTitleLeft = 25.0f;

}  // namespace

void ActivityLayer::initLogicData() {
    shown = 0;
    activities.clear();
}

void ActivityLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_main");
    rowTemplate = refTo<Widget>("Panel_Ladder");
    setTextHelper("leaderboard", getMessage(activitymsg::Leaderboards));
    setTextHelper("competitionwork", getMessage(activitymsg::OwnEntriesButton));
    setTextHelper("title", getMessage(activitymsg::ActivitiesTitle));
    if (auto* view = list.get()) {
        view->setScrollBarEnabled(true);
        view->addScrollEventListener([this](Widget*, engine::ui::ScrollEventType type) {
            if (type == engine::ui::ScrollEventType::BounceBottom) onUnderRefresh();
        });
    }
}

// Old rows stay in view while the request runs. Success rebuilds them through initFromLocalData;
// failure empties the list view.
void ActivityLayer::refreshLayer() {
    shown = 0;
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendUpdateActivityList(0, kPageSize); },
        [this] { initFromLocalData(); }, {.showLoading = false},
        [this] { cleanListView(list.get(), nullptr); });
}

// The view, `activities` and `shown` must be reset together: initLadderPanel skips ids it finds in
// `activities`, so a leftover record would keep its row from being built again.
void ActivityLayer::initFromLocalData() {
    cleanListView(list.get(), nullptr);
    activities.clear();
    shown = 0;
    initLadderPanel();
}

// Appends only what is new, comparing by competitionid. With ids 5 and 7 listed and 7 and 9 in the
// data, only 9 gets a row, at position 2 with tag 2.
void ActivityLayer::initLadderPanel() {
    if (!getUIRoot()) return;
    for (const ActivityData& activity : DataManager::getInstance()->activities.activityList) {
        bool listed = false;
        for (const ActivityData& known : activities)
            listed = listed || known.competitionid == activity.competitionid;
        if (listed) continue;
        Widget* row = seekListView(list.get(), static_cast<int>(activities.size()), rowTemplate.get());
        // Stopping before the counters move keeps `shown` and `activities` in step with the rows.
        if (!row) break;
        showImageAddress(findAs<engine::ui::ImageView>("Image_cover", row), activity.coverimage);
        setTextHelper("mes", activity.title, false, row);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        const bool bracket = activity.title.rfind(kOpeningBracket, 0) == 0;
        setLaidOutLeft(findInUI("Text_mes", row), bracket ? kBracketTitleLeft : kTitleLeft);
        setTextHelper("time", activity.subtitle, false, row);
        if (Widget* cover = findInUI("Button_cover", row)) cover->setTag(shown);
        ++shown;
        activities.push_back(activity);
    }
    setFooter(activitymsg::PullToLoad);
    if (auto* view = list.get()) view->forceDoLayout();
}

void ActivityLayer::setFooter(int messageId) {
    if (Widget* footer = findInUI("Panel_under")) {
        footer->setVisible(true);
        setTextHelper("undermes", getMessage(messageId), false, footer);
    }
    if (Widget* space = findInUI("Panel_space")) space->setVisible(true);
}

// `loadingMore` lets one further page load at a time, since a bounce can fire again before the
// answer arrives. Both callbacks must clear it, or scrolling would load nothing more.
void ActivityLayer::onUnderRefresh() {
    if (loadingMore || !getUIRoot()) return;
    loadingMore = true;
    setFooter(activitymsg::Loading);
    // Fixes the offset at the time of the bounce: with 10 rows shown, the request asks for rows
    // from 10.
    const int first = shown;
    ScreenRequest::send(
        *this, [first] { ProtocolManager::getInstance()->SendUpdateActivityList(first, kPageSize); },
        [this] {
            loadingMore = false;
            initLadderPanel();
        },
        {.showLoading = false, .showFailureBox = false},
        [this] {
            loadingMore = false;
            // The end of the list arrives through the failure callback, so the error code decides
            // which footer text appears.
            const bool noMore = DataManager::getInstance()->lastErrorCode == kNoMoreData;
            setFooter(noMore ? activitymsg::NoMoreActivities : activitymsg::ActivitiesFailed);
        });
}

// Buttons are told apart by callback name; for an activity row the tag says which one was tapped.
void ActivityLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onToActivityDetailLayer") {
        openActivityAt(button->getTag());
    } else if (name == "onToCompetitonWorkLayer") {
        openOwnEntries();
    } else if (name == "onToLeaderBoardLayer" && g_LeaderBoardLayer) {
        g_LeaderBoardLayer->setUserId(DataManager::getInstance()->userid);
        g_LeaderBoardLayer->refreshLayer(true, static_cast<int>(LevelPage::Global));
    }
}

void ActivityLayer::openActivityAt(int index) {
    // Also covers a tag that no longer matches a record, as after `activities` was cleared.
    if (index < 0 || index >= static_cast<int>(activities.size())) return;
    const ActivityData& activity = activities[static_cast<std::size_t>(index)];
    if (isWebActivity(activity)) {
        openWebPage(activity.activityurl, activity.title, activity.jumptooutside);
        return;
    }
    // A web activity has returned by now; the others hand their record to the detail page before
    // it is attached.
    if (!g_ActivityDetailLayer) return;
    g_ActivityDetailLayer->setActivity(activity);
    g_ActivityDetailLayer->attachUnlessAttached();
}
