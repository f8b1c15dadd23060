#pragma once
// One gift event of the feed's ticker on a small card: the work that got the gifts, the giver and
// the receiver, each a line to tap. Any tap closes the card, and closing lets the ticker run on.
#include <functional>
#include <string>

#include "records/GiftRecords.h"
#include "ui/BaseLayer.h"

class LookGiftUserLayer : public BaseLayer {
  public:
    static LookGiftUserLayer* create();

    std::string getLayerName() const override { return "LookGiftUserLayer"; }
    bool isBackClickable() const override { return false; }
    void initUIData() override;
    void initFromLocalData() override;
    void onButtonClick(Widget* button) override;
    void onBackButtonClick(Widget* button) override;

    // Written by the feed before it adds the card.
    GiftLog giftEvent;
    // Run when the card closes; the feed continues its ticker there.
    std::function<void()> onClosed;

  private:
    void centreLine(const std::string& buttonName, const std::string& first, const std::string& name,
                    const std::string& last);
};

extern LookGiftUserLayer* g_LookGiftUserLayer;
