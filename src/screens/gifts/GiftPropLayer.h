#pragma once
// Two screens in one: the gift shop (mode 0), which lists the ordinary gift kinds with the own bag
// count of each and buys a chosen count of one with gold, and the record of gifts a user sent
// (mode 1), grouped by the works that received them under a summary, with pull-down refresh and
// paging by 10. One instance lives for the whole run; others are made per use.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/RefPtr.h"
#include "records/GiftRecords.h"
#include "screens/gifts/GiftPicker.h"
#include "ui/MessageBoxLayer.h"
#include "ui/RuntimeLayer.h"

class GoldWatch;

namespace engine::ui {
class ListView;
class Text;
}  // namespace engine::ui

enum class GiftPropMode { Shop = 0, Record = 1 };

class GiftPropLayer : public RuntimeLayer, public ShowsCountInputError {
  public:
    static GiftPropLayer* create();
    GiftPropLayer();
    ~GiftPropLayer() override;

    std::string getLayerName() const override { return "GiftPropLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return true; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void onEnter() override;
    void onButtonClick(Widget* button) override;

    void setMode(GiftPropMode next) { mode = next; }
    GiftPropMode getMode() const { return mode; }
    void setUserId(int id) { userId = id; }
    int getUserId() const { return userId; }
    void setPage(int next) { page = next; }

    void chaneUiMode();
    void changeTitlebar();
    void updateSelectData(int index);
    void updatePurchasebar(int newCount);
    void updateGiftData(const GiftData& bought);
    void updateGold();
    void showInputError(Widget* sender) override;

    // Appends one row per gift of the own sent-gift log that the service sent last (the answer
    // of SendSendGiftLog): the gift, the receiver and the work, each row leading to both.
    void initfriendpanel();
    const std::vector<GiftLog>& logsShown() const { return shownLogs; }

    // Pull-down refresh and the next page of the record.
    void onHeadRefresh() override;
    void onUnderRefresh() override;

    // What the screen shows, for its tests.
    int selectedItem() const { return selected; }
    int chosenCount() const { return count; }
    int shownCost() const { return cost; }
    int bagCountOf(int index) {
        GiftInfoPoints* item = picker.item(index);
        return item ? item->bagCount : 0;
    }
    const std::vector<int>& worksShown() const { return shownWorks; }
    int pagesLoaded() const { return page; }

  private:
    void buildShop();
    void buildRecord();
    void askForCount();
    void purchase();
    void requestRecordPage(bool next);
    Widget* take(const std::string& name);

    int page = 0;
    bool refreshing = false;
    bool appending = false;
    GiftPropMode mode = GiftPropMode::Shop;
    GiftPicker picker;
    std::vector<int> shownWorks;
    std::vector<GiftLog> shownLogs;
    int selected = 0;
    int count = 1;
    int cost = 0;
    int userId = 0;
    GiftAll bag;
    std::vector<GiftData> shownKinds;

    std::vector<engine::RefPtr<Widget>> templates;
    Widget* headerTemplate = nullptr;
    Widget* rowTemplate = nullptr;
    Widget* itemTemplate = nullptr;
    Widget* freshHeadTemplate = nullptr;
    Widget* summaryTemplate = nullptr;
    Widget* lineTemplate = nullptr;
    Widget* pictureTemplate = nullptr;
    Widget* giftTemplate = nullptr;
    Widget* emptyTemplate = nullptr;
    Widget* spaceTemplate = nullptr;
    Widget* footerTemplate = nullptr;
    Widget* sentRowTemplate = nullptr;
    UiRef<engine::ui::ListView> recordList, shopList;
    UiRef<Widget> purchaseBar;
    UiRef<engine::ui::Text> goldText;
    std::unique_ptr<GoldWatch> goldWatch;
};

extern GiftPropLayer* g_GiftPropLayer;

// Opens the record of gifts `user` sent, on a new screen: its first page is fetched first, and a
// user who sent nothing gets an empty record.
void openGiftRecordLayer(BaseLayer& from, int user);
