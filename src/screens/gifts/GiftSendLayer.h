#pragma once
// The screen on which the user gives gifts to another user's work: a gift kind, a count and a
// short message. Gifts come out of the own bag; when it holds fewer than the count, the missing
// ones are bought with gold first. A send shows at once: the bag count drops, the gift leads the
// feed's ticker, the work's top givers and counters change and the work's page shows the gift;
// then the screen closes. One instance lives for the whole run; only a work's page opens it.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/RefPtr.h"
#include "records/CommentRecords.h"
#include "records/GiftRecords.h"
#include "screens/gifts/GiftPicker.h"
#include "ui/MessageBoxLayer.h"
#include "ui/RuntimeLayer.h"

class GoldWatch;

namespace engine::ui {
class EditBox;
class ImageView;
class PageView;
class Text;
}  // namespace engine::ui

// What the send screen asks of the work's page that opened it. The page is touched only while it
// is still open with its layout loaded.
class GiftReceiverPage {
  public:
    virtual ~GiftReceiverPage() = default;
    // The gift just sent, as the page's newest gift entry; the page plays its flight.
    virtual void UpdateSendGiftMessage(const WorkComment& message) = 0;
    // The own user became the work's naming holder: the page shows its naming text and panel.
    virtual void showNamingHolder() = 0;
};

class GiftSendLayer : public RuntimeLayer, public ShowsCountInputError {
  public:
    static GiftSendLayer* create();
    GiftSendLayer();
    ~GiftSendLayer() override;

    std::string getLayerName() const override { return "GiftSendLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return true; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void onEnter() override;
    void onExit() override;
    void update(float delta) override;
    void onButtonClick(Widget* button) override;

    // Set by the opener before the screen is added.
    void setWork(int work, int owner, const std::string& ownerNickname, int namingIdAtOpening);
    void setWorkPage(BaseLayer* page) { workPage = page; }

    void updateSelectData(int index);
    void updatePurchasebar(int newCount);
    // Adds a purchase to the bag copy and the selected item.
    void updateGiftData(const GiftData& bought);
    void sendgift();
    void insertAndResortSendGiftUser();
    void updateGold();
    void showInputError(Widget* sender) override;
    void ClearGiftData(const GiftData& gift);

    // What the screen shows, for its tests.
    int selectedItem() const { return selected; }
    int chosenCount() const { return count; }
    int bagCountOfSelected();
    int goldNeeded();
    int workIdShown() const { return workId; }

  private:
    void onSend();
    void buyMissingThenSend(int missing);
    void askForCount();
    void askForMessage();
    static void namingCheck(int work, int owner, int namingIdAtOpening, engine::RefPtr<BaseLayer> page);
    static void showNamingWon(int work, int owner, engine::RefPtr<BaseLayer> page);

    std::vector<GiftData> shownKinds;
    GiftPicker picker;
    int selected = 0;
    int count = 1;
    int workId = 0;
    int ownerId = 0;
    std::string ownerNickname;
    GiftAll bag;
    std::string comment;
    int namingIdAtOpening = 0;
    engine::RefPtr<BaseLayer> workPage;
    engine::RefPtr<Widget> pageTemplate, headerTemplate, rowTemplate, itemTemplate, dotTemplate;
    UiRef<engine::ui::PageView> pages;
    UiRef<Widget> purchaseBar;
    UiRef<engine::ui::EditBox> commentBox;
    UiRef<Widget> messageArrow;
    UiRef<engine::ui::Text> goldText;
    std::unique_ptr<GoldWatch> goldWatch;
};

extern GiftSendLayer* g_GiftSendLayer;

// Opens the send screen for a work from its page: the own bag is fetched first (with the loading
// overlay), then the screen takes the work's owner and naming holder from the hub and enters.
void openGiftSendLayer(BaseLayer& page, int workId);
