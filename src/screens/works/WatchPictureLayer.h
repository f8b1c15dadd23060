#pragma once
// The work viewer: a drawer that slides in over a work's page with what can be done with the work
// (watch its colouring replay, colour the same picture, see the other works of the picture, share
// it, report it, delete it when it is the user's own, save its large preview to the phone) and,
// behind the administrator's panel, the launch-cover, sample and album actions. One instance lives
// for the whole run; each opening rebuilds its layout and fills it from the hub's record of the work.
#include <map>
#include <string>

#include "records/WorkRecords.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class Button;
class ListView;
class Text;
}  // namespace engine::ui

// What the viewer shows: the menu and share panels, or the report reasons.
enum class WatchUiMode { Menu = 0, ReportOwner = 1, ReportWork = 2 };

// One row of the album panel.
struct workrefalbuminfo {
    int albumid = 0;
    std::string name;
    bool inAlbum = false;
};

class WatchPictureLayer : public BaseLayer {
  public:
    static WatchPictureLayer* create() { return engine::create<WatchPictureLayer>(); }

    std::string getLayerName() const override { return "WatchPictureLayer"; }
    bool isBackClickable() const override { return false; }
    void onEnter() override;
    void initUIData() override;
    void initFromLocalData() override;
    void bindCallback(const std::string& callbackName, const std::string& callbackType,
                      Widget* widget) override;
    void onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) override;
    void onButtonClick(Widget* button) override;
    void moveIn() override;
    void moveOut() override;

    // Shows the viewer for a work over the screen that asked (a work's page).
    void open(int workId);
    void changeUImode(WatchUiMode mode);
    WatchUiMode uiMode() const { return mode; }
    int currentWorkId() const { return workId; }
    // The hub's record of the shown work; null when there is none.
    WorkDetaile* getCurrentWork() const;

    // The album panel.
    void requestalbumlist();
    void initalbumlistpanel();
    void requestSendAppendOrRemoveWorktoAlbum(int albumId, engine::ui::Button* button);
    const std::map<int, workrefalbuminfo>& albumRows() const { return albums; }

  private:
    void watchReplay(const WorkDetaile& work);
    void colourPicture(const WorkDetaile& work);
    void showOtherWorks(const WorkDetaile& work);
    void askToDelete();
    void afterDelete(int deletedWork, int owner);
    void share(int type, const WorkDetaile& work);
    void report(int reasonMessage);
    void saveToPhone(const WorkDetaile& work);
    void onCover(const WorkDetaile& work);
    void onSample(const WorkDetaile& work);
    // Sends one administrator request; its success sets the flag it changes and fills the viewer.
    void sendAdminRequest(std::function<void()> sendCall, std::function<void(WorkDetaile&)> onDone);
    void toggleAlbumPanel();
    void clearAlbumList();
    void closeViewer();

    int workId = 0;
    WatchUiMode mode = WatchUiMode::Menu;
    std::map<int, workrefalbuminfo> albums;
    UiRef<Widget> mainPanel, sharePanel, reportPanel, managePanel, albumPanel, mask;
    UiRef<engine::ui::ListView> albumList;
    UiRef<Widget> albumTemplate;
};

extern WatchPictureLayer* g_WatchPictureLayer;
