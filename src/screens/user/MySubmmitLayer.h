#pragma once
// A user's home page: the cover, avatar, name, levels and counters over a tab bar, and the chosen
// tab's content, all in one list whose header fades into a title bar as it scrolls. The registry's
// page is the main screen's own page and always shows the own user; every other opening makes a
// page of its own that slides in over the screen that opened it.
#include <string>
#include <vector>

#include "data/RefreshTarget.h"
#include "engine/scene/RefPtr.h"
#include "records/WorkRecords.h"
#include "screens/works/SwipeListScreen.h"
#include "ui/MainLayer.h"
#include "ui/RuntimeLayer.h"

namespace engine {
class EventListenerCustom;
class ProgressTimer;
}  // namespace engine
namespace engine::ui {
class ImageView;
class ListView;
class Text;
}  // namespace engine::ui
class LookModeLayer;

// The work ids of a user's works answer, with the user fields it carried.
struct UserWorksidInfo {
    int userid = 0;
    std::string avar;
    std::string nickname;
    std::vector<int> workIds;
    int totalworkscounts = 0;
    int totalfollowers = 0;
    int totallikescounts = 0;
    int alreadyfollow = 0;
};

// The widgets of one shown work row, so that count changes reach it in place.
struct UserWorkRow {
    int workId = 0;
    UiRef<engine::ui::ImageView> likeIcon;
    UiRef<engine::ui::Text> likeCount;
    UiRef<engine::ui::ImageView> commentIcon;
    UiRef<engine::ui::Text> commentCount;
    UiRef<engine::ui::Text> giftCount;
    UiRef<engine::ui::ImageView> giftIcon;
    // The naming sponsor's strip, on big-picture rows only.
    bool namingShown = false;
    UiRef<engine::ui::ImageView> namingIcon;
    UiRef<engine::ui::ListView> namingList;
};

// The tabs of a home page.
enum class UserTab { Works = 1, Sponsored = 2, Photos = 3, Info = 4 };

class MySubmmitLayer : public RuntimeLayer,
                       public RefreshTarget,
                       public MainPageScreen,
                       public SwipeListScreen {
  public:
    static MySubmmitLayer* create();
    ~MySubmmitLayer() override;

    // Shows `userId`; the main screen's page refreshes in place, any other page adds itself to the
    // base scene and slides in.
    void refresh(bool mainPage, int userId);

    void doLayout() override;
    void onEnter() override;
    void onExit() override;
    void onFadeIn() override;
    void moveIn() override;
    void bindCallback(const std::string& callbackName, const std::string& callbackType,
                      Widget* widget) override;
    void onButtonClick(Widget* button) override;
    void onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) override;
    void onBackButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "MySubmmitLayer"; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void refreshLayer() override;
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override;
    virtual void setInitMode(int mode) { initMode = mode; }

    // Fills the header from the hub's record of the shown user.
    void initForUserDetail();
    void updateNickname(const std::string& name);
    // The personal-info tab's rows from the hub's record, when that tab is shown.
    void initPersonalInfo();
    void ChangeWorkTypeButtonStatus(UserTab tab);
    // The photos tab: the user's avatar photos, with the add tile first on the own page.
    void initPhotos();
    // The title bar's fade as the list scrolls.
    void DoHeadScrollEffect();

    // --- RefreshTarget ---
    RefreshKind refreshKind() const override { return RefreshKind::UserPage; }
    bool isAttached() const override;
    bool isRegistryInstance() const override;
    int shownUserId() const override { return userId; }
    void markForRefresh() override { needsRefresh = true; }
    void updateZanByWorkId(int workId) override;
    void updateCommentByWorkId(int workId) override;
    void updateGuanming(int workId) override;

    // --- SwipeListScreen: a work's page opened here scrolls the works back to the one it showed.
    engine::ui::ListView* swipedWorkList() override;
    float swipedRowHeight() override;
    int worksPerSwipedRow() override;

    // --- MainPageScreen ---
    void atMainLayerRefresh() override;
    void clearLookModeLayer() override;
    void showLookModeLayer() override;

    // The works tabs: a page of the shown tab's works (0 starts it again), laid out by mode.
    void requestUserWorks(int page);
    void onUnderRefresh() override;
    void initForUserWorks(bool append);
    // After one of the own works was deleted: the shown tab's first page again, laid out afresh.
    void deletaMyPicByWorkid(int workId);
    int getWorkIndexInAllWorksByoWorkid(int workId) const;
    int shownWorkCount() const { return static_cast<int>(workRows.size()); }
    // The display mode the shown works were laid out in.
    int worksLayoutMode() const { return displayMode; }
    // Makes the page's display-mode drawer when it has none, and shows it.
    void AddLookModeLayer();
    LookModeLayer* lookModePanel() const { return modePanel.get(); }
    void DoFollow(int followType);

    // The voice introduction: the playing display, started here or by the voice screen.
    void startPlayVoice();
    void stopPlayVoice() override;
    // The phone finished playing the recording.
    void onPlayVoiceComplete();
    bool showsVoicePlaying() const;

    int getUserId() const { return userId; }
    bool isMainPage() const { return mainPage; }
    UserTab getCurrentTab() const { return currentTab; }

  private:
    bool isOwnUser() const;
    void requestUserDetail();
    void placeList();
    void centreCounterCell(const std::string& label, const std::string& number);
    void centreTabLabel(const std::string& button, const std::string& label, const std::string& count);
    void reloadFollowedFeed();
    void hideTabRows();
    void showModePanel();
    // Shows how a pull for more works ended (a notice code).
    void reportPull(int code);
    void fitModePanel();
    void CurrentListAddToALLList();
    void initType0WorkListPanel(const UserWorksidInfo& works);
    void initType1WorkListPanel(const UserWorksidInfo& works);
    void initType2WorkListPanel(const UserWorksidInfo& works);
    // Tags a row's buttons with the work, shows its picture, counts and icons, and keeps the row.
    UserWorkRow fillWorkCounts(Widget* row, const WorkDetaile& work, Widget* countsHolder);
    void showNamingStrip(UserWorkRow& row, const WorkDetaile& work);
    // The row of a shown work; null when the work has none.
    UserWorkRow* rowOfWork(int workId);
    // Marks a tab as the shown one; false when it already was.
    bool selectTab(UserTab tab);
    void showRowCount(engine::ui::Text* text, engine::ui::ImageView* icon, int count, const char* image);
    void openTappedWork(int workId);
    // The message centre's hub, once the news counts and system notifications have arrived.
    void openMessageCentre();
    void openConversation();
    void likeTapped(int workId);
    void SendOrCancelZan(bool liked);
    // Whether the like icon of the work's row is in sight in the list.
    bool calculateButtonTouchPosInWins(int workId) const;
    void zanAnimation(Widget* heart);
    void showLikes();
    void onPlayVoiceButton();
    void ReqVoiceData();
    void PlayVoice();
    void ReCaluateSpacePanelHeight();

    RefreshRegistration registration{this};
    int likeWorkId = 0;
    UiRef<engine::ui::Text> likesText;
    std::vector<UserWorkRow> workRows;
    bool loadingWorks = false;
    bool worksEnded = false;
    // The works request on its way was asked for by a pull at the list's end.
    bool pulledWorks = false;
    // The player has dragged the list since it last came to rest.
    bool draggedList = false;
    bool followChanged = false;
    int userId = 0;
    UserWorksidInfo pageWorks;
    UserWorksidInfo allWorks;
    std::string lastCardDate;
    int initMode = 0;
    int displayMode = 0;
    UserTab currentTab = UserTab::Works;
    bool mainPage = false;
    int currentPage = 0;
    int currentAvatarIndex = -1;
    UiRef<engine::ui::ListView> list;
    engine::RefPtr<LookModeLayer> modePanel;
    UiRef<engine::ProgressTimer> voiceProgress;
    engine::EventListenerCustom* voiceCompleteListener = nullptr;
};

extern MySubmmitLayer* g_MySubmmitLayer;

// Opens a user's home page over the current screens; null when the page cannot be made.
MySubmmitLayer* openUserPage(int userId);
// Writes a new own nickname into every open page of the own user.
void renameOwnHomePages(const std::string& nickname);
