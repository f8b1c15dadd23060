#pragma once
// The share panel at the bottom of the screen: passes the data hub's prepared share to WeChat,
// WeChat Moments or the microblog through the phone, or copies its copy text. It opens over in-app
// web pages, plain (mode 0) for an album page or with the invitation text (mode 1).
#include <string>

#include "ui/BaseLayer.h"

inline constexpr int kShareModePlain = 0;
inline constexpr int kShareModeInvite = 1;

class ShareLayer : public BaseLayer {
  public:
    static ShareLayer* create() { return engine::create<ShareLayer>(); }

    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "ShareLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return true; }
    void onExit() override;

    void setMode(int mode);
    void ShowMess();
    // Gives every in-app web page of the base scene its full size and touch back.
    static void restoreWebPages();

    // Written by the openers.
    int mode = kShareModePlain;
    std::string copyText;
    BaseLayer* opener = nullptr;

  private:
    void applyModeTexts();

    UiRef<Widget> invitePanel;
    UiRef<Widget> copyNotice;
};

extern ShareLayer* g_ShareLayer;
