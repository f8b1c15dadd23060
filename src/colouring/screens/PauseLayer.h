#pragma once
// The colouring screen's side menu: a drawer that slides out from the left edge with start again,
// replay and three colouring switches, and buttons that save the work to the phone, publish it or
// go home. The drawer follows a finger on its handle and snaps open or shut on release. The menu
// also starts a submission: it saves the work, keeps the upload interval, opens the submit dialog
// and uploads what the dialog chose.
#include <functional>
#include <string>
#include <vector>

#include "colouring/screens/PauseDrawer.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class Button;
class ListView;
}  // namespace engine::ui

// One row of the menu's list.
struct PauseLayerItemData {
    int id = 0;
    std::string icon;  // shown alone, without the row's texts, when set
    bool hasOnOff = false;
    bool hasTwoImageSwitch = false;
    std::string switchLeftImage;
    std::string switchRightImage;
    bool dividerAfter = false;
    std::string iconNormal;
    std::string iconPressed;
    int mainText = 0;  // message id, 0 for none
    int subText = 0;
};

// Who attached the menu, which decides how the closed drawer behaves.
enum class PauseEntry { PauseButton = 0, Gallery = 1, ColouringStart = 3 };

// The rows of the menu by id (also the rows' tags).
enum PauseItem : int {
    kItemReset = 0,
    kItemReplay = 1,
    kItemGallery = 2,
    kItemCombineMode = 3,
    kItemGroupMode = 4,
    kItemAutoZoom = 5,
};

class PauseLayer : public BaseLayer {
  public:
    static PauseLayer* create() { return engine::create<PauseLayer>(); }

    // The pause button opens the drawer this far.
    static constexpr float kPauseButtonOpening = 320.0f;

    std::string getLayerName() const override { return "PauseLayer"; }
    bool isBackClickable() const override { return false; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void bindCallback(const std::string& callbackName, const std::string& callbackType,
                      Widget* widget) override;
    void onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) override;
    void onButtonClick(Widget* button) override;
    void moveIn() override;
    void moveOut() override;

    // What the colouring screen's pause button does: attaches the menu when needed and opens it.
    void openFromPauseButton();
    // Opens the drawer to `x`, or closes it.
    void moveRight(float x);
    void moveLeft();

    // Starts publishing the open work: saves it, keeps the interval and opens the submit dialog.
    // `source` names the screen that asked ("BonusLayer" or empty).
    void commitWork(const std::string& source);
    // Uploads the open work with what the submit dialog holds.
    void commitWorkinnerfunction(const std::string& source);
    // After an upload of an activity entry: the activity's pages, refreshed, with judging on offer.
    void SubmmitActivityWork();
    void doActivityDetailLayerRefresh();
    void jumpToJudgetLayer();
    // Brings the feed's followed tab to the front, reloaded; once it has reloaded, the screens of
    // the submission close and the share chosen in the submit dialog runs.
    static void jumpToFindByCommitSource();
    // Closes every screen above the main screen, after a submission.
    static void removeLayerByCommitSource();
    // Shares a work through a preview upload: 1 microblog, 2 WeChat chat, 3 WeChat moments, 5 QQ
    // zone; other types do nothing. Without a picture id the open work is shared by the link the
    // service answers; with one, `link` is shared as the work's picture.
    void shareByMode(int type, const std::string& pictureId, const std::string& link);

    static const std::vector<PauseLayerItemData>& items();

    PauseEntry entryMode = PauseEntry::PauseButton;
    // Opens the gallery's save screen; the gallery sets it. Without it the menu offers no gallery row.
    LayerCallback openGallerySave;
    int commitTime() const;
    bool isDragging() const { return dragging; }
    float drawerPosition() const { return drawerX; }
    bool isDrawerOpen() const { return getPositionX() > 0; }

  private:
    void showReward(std::function<void()> then);
    void afterUpload(const std::string& source, bool activityWork);
    void buildItems();
    void showSwitches();
    void showRowPressed(Widget* button, bool pressed);
    void dragDrawer(Widget* sender, engine::ui::TouchEventType type);
    void syncGroundTouch();
    void setGroundOpacity(std::uint8_t opacity, bool touchable);
    void confirmReset(bool rebuild);
    void openReplay();
    void saveToGallery();
    void toggleGroupMode(Widget* button);
    void toggleAutoZoom(Widget* button);
    void toggleCombineMode(Widget* button);
    void goHome(Widget* button);
    // The colouring screen is attached: the actions on the work act only then.
    static bool colouringOpen();

    UiRef<Widget> rowTemplate;
    UiRef<Widget> dividerTemplate;
    UiRef<Widget> drawer;
    UiRef<Widget> ground;
    UiRef<engine::ui::ListView> list;
    UiRef<Widget> handle;
    engine::RefPtr<Widget> keptRow;
    engine::RefPtr<Widget> keptDivider;
    PauseDrawer rules;
    float drawerX = 0;
    float lastTouchX = 0;
    float dragTravel = 0;
    bool dragging = false;
};

extern PauseLayer* g_PauseLayer;
