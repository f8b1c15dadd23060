#pragma once
// Help and feedback: one screen with two views, the about page of fixed texts (version, contact
// lines, help paragraphs) and the feedback page, from which the user writes a note to the service.
#include <string>

#include "ui/BaseLayer.h"

inline constexpr int kMessageViewAbout = 0;
inline constexpr int kMessageViewFeedback = 1;

class MessageLayer : public BaseLayer {
  public:
    static MessageLayer* create() { return engine::create<MessageLayer>(); }

    void onEnter() override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "MessageLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return true; }

    // Attaches the screen unless it is attached and shows the view of `mode`.
    void showMessagLayer(int mode);
    void feedBackError();
    // Sends a written note; an empty one is refused with a notice a moment later.
    void sendFeedback(const std::string& text);
    int viewMode() const { return mode; }

  private:
    UiRef<Widget> head, about1, about2, about3, feedback, feedbackButton;
    int mode = kMessageViewAbout;
};

extern MessageLayer* g_MessageLayer;
