#pragma once
// A submitted work's page: its big picture, the author with level and fans, the description and
// date, the like, comment and gift counters, the likers, givers and naming text, the comments with
// replies and the action bar. A new page is made for every opening (openWorkPage) and pushed on
// the base scene's stack. The page is a thin shell over its collaborators: CommentList (comments
// and replies) and WorkLikes (likes, likers and follow). Every answer updates the hub; it touches
// the page's widgets only while the page is open and still shows the work it was sent for.
#include <memory>
#include <string>
#include <vector>

#include "data/RefreshTarget.h"
#include "records/WorkRecords.h"
#include "screens/gifts/GiftSendLayer.h"
#include "ui/RuntimeLayer.h"
#include "ui/ScreenRequest.h"

namespace engine::ui {
class ListView;
}

class CommentList;
class SwipeListScreen;
class WorkLikes;
class WorkGifts;
class WorkSwipe;

// The animations a page plays over itself; only the entry effect exists.
enum LAYER_ANIMATION { LAYER_ANIMATION_ENTER = 1 };
// The entry effects: falling roses and sparkling diamonds. The page plays diamonds for a naming.
enum EnterEffect { EnterEffectStored = -1, EnterEffectRoses = 1, EnterEffectDiamonds = 2 };

// Who opened a page, which decides whether it swipes through a list.
enum class WorkPageOpener { None = -1, Feed = 1, UserPage = 2, WebCommand = 3 };

class CommentDetailLayer : public RuntimeLayer, public RefreshTarget, public GiftReceiverPage {
  public:
    static CommentDetailLayer* create();
    CommentDetailLayer();
    ~CommentDetailLayer() override;

    std::string getLayerName() const override { return "CommentDetailLayer"; }
    bool isFullScreenLayer() const override { return fullScreen; }
    bool isBackClickable() const override { return true; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void refreshLayer() override;
    void onEnter() override;
    void onExit() override;
    void onFadeIn() override;
    // Scrolls the opener's list to the work shown last when the page swiped, then closes.
    void onBackButtonClick(Widget* button) override;
    void onButtonClick(Widget* button) override;
    void onListviewEvent(Widget* sender, engine::ui::ScrollEventType type) override;
    void onParticleStarted(int tag) override { particleTag = tag; }

    // Pull-down repeats the whole loading; pull-up asks for the next comment page.
    void onHeadRefresh() override;
    void onUnderRefresh() override;

    void setWorkId(int id) { workId = id; }
    int getWorkId() const { return workId; }
    // The work's record in the hub's work map (an empty one when it is not cached).
    WorkDetaile& work() const;
    // Fills the work's widgets from its entry in the hub's work map.
    void initForWorkDetail();
    // Does nothing: the author's record comes with the work's.
    void requestUserDetail() {}
    void initForUserDetail() {}
    // Ends the input lock that an animation over the page raised.
    void AnimCallback(engine::Node* sender, int step);
    // Plays the entry effect over the page; `EnterEffectStored` plays the one kept with the hub's
    // current work, any other effect is kept there first. The next tap or scroll stops it.
    void DoEnterAnimation(LAYER_ANIMATION kind, int effect);
    bool isParticlePlaying() const { return particlePlaying; }

    // The options of a load request that goes without overlay or box, and whose answer the page
    // takes only while it still shows the work the request was sent for.
    ScreenRequestOptions quietLoadOptions() const;

    CommentList& comments() { return *commentList; }
    WorkLikes& likes() { return *workLikes; }
    WorkGifts& gifts() { return *workGifts; }
    WorkSwipe& swipe() { return *workSwipe; }
    // Shows the likers (0), the givers (1) or the naming text (2) in the work panel.
    void showzanlistorgiftlist();
    void setSubPanel(int panel) { subPanel = panel; }
    int getSubPanel() const { return subPanel; }
    engine::ui::ListView* mainList() const;
    Widget* workPanel() const;

    // --- RefreshTarget ---
    RefreshKind refreshKind() const override { return RefreshKind::WorkPage; }
    bool isAttached() const override { return getParent() != nullptr; }
    int shownWorkId() const override { return workId; }
    void markForRefresh() override { needsRefresh = true; }
    void updateZanByWorkId(int workId) override;

    // --- GiftReceiverPage ---
    void UpdateSendGiftMessage(const WorkComment& message) override;
    // The own user became the naming holder: the strip slides in and the naming sub-panel shows.
    void showNamingHolder() override;

  private:
    void requestWorkDetail();
    void loadPictures(const WorkDetaile& shown);
    void fillAuthor(const WorkDetaile& shown);
    void fillDescription(const WorkDetaile& shown);
    void openAuthorPage(int userId);
    // The album page of the album entry in comment row `row` (0 the first row made).
    void openAlbumOfRow(int row);
    void stopEnterAnimation();

    int workId = 0;
    int homePageUser = 0;
    int subPanel = 0;
    bool fullScreen = true;
    bool particlePlaying = false;
    int particleTag = 0;
    // Counts the effects started and ended, so that a late start of an ended effect is dropped.
    int effectRun = 0;
    std::unique_ptr<CommentList> commentList;
    std::unique_ptr<WorkLikes> workLikes;
    std::unique_ptr<WorkGifts> workGifts;
    std::unique_ptr<WorkSwipe> workSwipe;
    RefreshRegistration registration{this};
};

// Opens the page of a work on the base scene; null when the page cannot be made. With the ids of
// the list the work was tapped in, the page swipes from the tapped work to the list's end; the
// opener's kind says where that list came from, and the feed and the home pages hand over their
// screen, whose list the page scrolls to the work last shown when it goes back.
CommentDetailLayer* openWorkPage(int workId, const std::vector<int>& listIds = {},
                                 WorkPageOpener opener = WorkPageOpener::Feed,
                                 SwipeListScreen* openerScreen = nullptr);
