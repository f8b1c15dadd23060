/*
 * Offers two ways into an activity with a picture already coloured: pay gold to enter the saved
 * work, or start the picture again. The activity and picture id must be set before
 * initFromLocalData, which draws the preview and the price from them. Both ways end in
 * joinAndStartColouring and closeJoinScreens, but the paid one first waits for the service to
 * accept and then copies the saved work. `paying` holds off both buttons during that wait.
 */
#include "screens/activities/ActivityMessageLayer.h"

#include "colouring/DrawManager.h"
#include "colouring/WorkPaths.h"
#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "engine/io/Paths.h"
#include "engine/widgets/ImageView.h"
#include "net/ProtocolManager.h"
#include "screens/activities/ActivityMessages.h"
#include "screens/activities/ActivityScreens.h"
#include "screens/activities/SelectJoinActivityPicLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

ActivityMessageLayer* g_ActivityMessageLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 31, "g_ActivityMessageLayer",
                                      [] { return g_ActivityMessageLayer = ActivityMessageLayer::create(); });

constexpr int kSavedWorkSide = 480;

}  // namespace

// With a price of 100, a balance of 100 is refused and 101 passes.
bool goldPaysForSavedWork(int golds, int price) {
    return golds > price;
}

void ActivityMessageLayer::initLogicData() {
    pictureId = 0;
    paying = false;
}

void ActivityMessageLayer::initUIData() {
    BaseLayer::initUIData();
    descriptionPanel = refTo<Widget>("Panel_detaildescription");
    buttonPanel = refTo<Widget>("Panel_button");
    redrawButton = refTo<Widget>("Button_redraw");
    joinButton = refTo<Widget>("Button_joingame");
    setTextHelper("redraw", getMessage(activitymsg::ColourAnew), false, redrawButton.get());
    setTextHelper("joingame", getMessage(activitymsg::EnterSavedWork), false, joinButton.get());
    setTextHelper("desc", getMessage(activitymsg::SavedWorkChoice), true, descriptionPanel.get());
}

// Clears `paying` as well, so that a freshly filled screen starts with both buttons answering.
void ActivityMessageLayer::initFromLocalData() {
    paying = false;
    const std::string picture = std::to_string(pictureId);
    showSavedWorkOrPicture(findAs<engine::ui::ImageView>("Image_pic"), picture,
                           WorkPaths::plain(engine::writablePath(), picture), kSavedWorkSide);
    setTextHelper("goldnum", std::to_string(activity.local_work_cost), false, joinButton.get());
}

void ActivityMessageLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onUseThisPic") {
        enterSavedWork();
    } else if (name == "onReDraw") {
        colourAnew();
    }
}

// The local balance check spares a request that the gold cannot cover; the service's answer still
// decides whether the entry goes through.
void ActivityMessageLayer::enterSavedWork() {
    if (paying) return;
    UserStatManager* stats = UserStatManager::getInstance();
    if (!goldPaysForSavedWork(stats->stat_data.user_golds, activity.local_work_cost)) {
        ShowMessageBox(getMessage(activitymsg::NotEnoughGold), getMessage(activitymsg::Notice), kBoxNotice);
        return;
    }
    paying = true;
    ScreenRequest::send(
        *this, [id = activity.competitionid] { ProtocolManager::getInstance()->SendUseLocalWork(id); },
        [this] {
            paying = false;
            const UseLocalWorkCost& answer = DataManager::getInstance()->localWorkCost;
            // A request that succeeds can still carry a refusal. Like a failed request it clears
            // `paying`, leaves the gold as it was and keeps the screen open for another try.
            if (answer.result != 0) {
                ShowMessageBox(getMessage(activitymsg::EntryRefused), getMessage(activitymsg::Notice),
                               kBoxNotice);
                return;
            }
            UserStatManager* statistics = UserStatManager::getInstance();
            statistics->localExpSyncServerExp();
            // The balance is taken from the answer instead of subtracting the price here, and is
            // stored before the layers are told to update their gold.
            statistics->stat_data.user_golds = answer.diamondLeft;
            statistics->updateGoldsInAllLayer();
            DrawManager& drawing = DrawManager::getInstance();
            drawing.currentActivity = activity;
            // The saved canvas is copied before colouring starts, so that the entry opens with the
            // work in place.
            drawing.CopyCurrentCanVasAndActionsToJoinActivity(std::to_string(pictureId));
            joinAndStartColouring(activity, pictureId);
            closeJoinScreens();
        },
        {.showLoading = false}, [this] { paying = false; });
}

// Sends no payment request, but still waits while one is running, so that the same picture is not
// joined twice.
void ActivityMessageLayer::colourAnew() {
    if (paying) return;
    joinAndStartColouring(activity, pictureId);
    closeJoinScreens();
}

// The picture choice may not be on screen, so its parent is checked before it is removed as well.
void ActivityMessageLayer::closeJoinScreens() {
    removeFromParent();
    if (g_SelectJoinActivityPicLayer && g_SelectJoinActivityPicLayer->getParent())
        g_SelectJoinActivityPicLayer->removeFromParent();
}
