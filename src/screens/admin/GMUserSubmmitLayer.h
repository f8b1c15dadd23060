#pragma once
// The back stage's review of submitted works: a menu of list modes (three service orders, one work
// by id, one user's works, works between two dates, the works of one picture) over a list of works
// four to a row, loaded page by page in batches.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "records/WorkRecords.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
class Layout;
}  // namespace engine::ui

// The list modes of the review.
enum class ReviewMode {
    Newest = 0,
    Order1 = 1,
    Order2 = 2,
    WorkId = 4,
    Dates = 5,
    UserWorks = 6,
    Picture = 8
};

class CanvasImageView;

// A cell shown for a work: the cell and the canvas view in it.
struct GM_CustomPoints {
    Widget* cell = nullptr;
    CanvasImageView* canvas = nullptr;
};

// A date as "year-month-day"; valid when year > 0, month 1..12 and day 1..31.
bool convertdate(const std::string& text);

class GMUserSubmmitLayer : public BaseLayer {
  public:
    static GMUserSubmmitLayer* create() { return engine::create<GMUserSubmmitLayer>(); }
    ~GMUserSubmmitLayer() override;

    void update(float delta) override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "GMUserSubmmitLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }
    void onListviewEvent(Widget* sender, engine::ui::ScrollEventType type) override;

    void reqData(int mode, int page);
    void initMainList();
    void initLocal();
    // Closes the open menus.
    void updateUI();
    void initMenuListFromLacalData(Widget* layout, const std::vector<std::string>& texts, int baseTag);
    bool checkTimeEnable(const std::string& start, const std::string& end) const;
    void hideDetail();

    // --- one work's detail: score and sample state ---
    void initDetailByIndex(int index);
    void setSampleByIndex(int index);
    void cancelSampleByIndex(int index);
    void changePicQuanzhiByIndex(int index, int score);
    bool detailShown() const;

    // --- the stored previews against a fresh render, and the re-upload of previews ---
    // Shows the hub's current work detail in the work's cell, when the screen keeps a cell for it.
    void updatePicByWorkid(int workId);
    // One pass of the re-upload: the head of the queue is drawn from its colours and its three
    // previews are sent; the next pass follows the answer. Only one pass runs at a time.
    void uploadPreview();
    void saveThreeSizeImages();
    // Saves the fresh render at 150 pixels under `fileName` and at full size beside it
    // ("_big.png"), then runs `done`.
    void saveImage(const std::function<void()>& done, const std::string& fileName);
    const std::vector<WorkDetaile>& uploadQueue() const { return queue; }
    bool uploadRunning() const { return passRunning; }

    int listMode() const { return mode; }
    int nextPage() const { return page; }
    const std::vector<WorkDetaile>& shownWorks() const { return shown; }

  private:
    void switchMode(int item, Widget* button);
    void layOut(std::vector<WorkDetaile> works);
    void pageFailed();
    void showFailure();
    void requestNextPage();
    int readPagesPerBatch() const;
    void showSearchBar(int placeholder);
    void closeDetail();
    void sendScore();
    void sendSetSample();
    void sendCancelSample();
    void showBigAvatar();
    WorkDetaile* currentWork();
    // The detail's own callbacks; false for any other.
    bool onDetailClick(Widget* button);
    // The preview panel's and the re-upload's callbacks; false for any other.
    bool onPreviewClick(Widget* button);
    void showPreview(int index);
    void renderHead();
    void endPass(bool dropQueue);
    CanvasImageView* restoreView();

    UiRef<engine::ui::ListView> mainList;
    UiRef<Widget> menuPanel;
    UiRef<Widget> sortWorkPanel;
    UiRef<Widget> reqNumPanel;
    UiRef<Widget> sortTimePanel;
    Widget* cellTemplate = nullptr;     // retained
    Widget* rowTemplate = nullptr;      // retained
    Widget* menuRowTemplate = nullptr;  // retained
    std::vector<UiRef<Widget>> menuLists;

    std::vector<WorkDetaile> newWorks;
    std::vector<WorkDetaile> shown;
    int mode = 0;
    int page = 0;
    int pagesLaidOut = 0;
    int batchRequested = 0;
    int batchLoaded = 0;
    UiRef<Widget> openRow;
    int openColumn = 0;
    int pagesPerBatch = 2;
    std::string searchText;
    std::string userAvatar;
    int currentDetail = -1;
    int newScore = 0;
    bool detailChanged = false;
    // Tells the answer of the current list from one of a list that was restarted since.
    int listGeneration = 0;

    std::vector<WorkDetaile> queue;
    bool passRunning = false;
    int passWorkId = 0;
    UiRef<CanvasImageView> restore;
    std::map<int, GM_CustomPoints> cellsByWork;
};

extern GMUserSubmmitLayer* g_GMUserSubmmitLayer;
