#pragma once
// Gifts and the naming text on a work's page: the gift counter, the top givers with crowns for the
// first three, the gift just sent (its flight to the counter and its entry at the top of the
// comments), and the naming holder's text in a badge, a sub-panel and a strip that slides in under
// the head bar. The holder may change the text.
#include <string>

#include "records/CommentRecords.h"

class CommentDetailLayer;
namespace engine::ui {
class Widget;
}

class WorkGifts {
  public:
    explicit WorkGifts(CommentDetailLayer& page);

    // Forgets what the strip last showed, for a new page.
    void reset();
    // The gift counter, the gift button and the naming badge at each fill.
    void showCounters();
    void requestGifts();
    void initForGifts();
    void updateGiftListPanel();

    // The gift screen filled `entry` for a gift just sent to the shown work.
    void UpdateSendGiftMessage(const WorkComment& entry);
    void DoSendGiftAnimation();
    void insertSendgiftMessPanel();

    void showGuanmingMessage();
    // The naming holder's change of the naming text (2 to 20 characters).
    void onToChangeGuanMing();
    void sendNamingText(const std::string& text);

    const std::string& namingText() const { return naming; }
    int namingHolderShown() const { return holderShown; }

  private:
    void fillNamingTexts(engine::ui::Widget* root, bool strip);
    void slideStripIn();

    CommentDetailLayer& page;
    std::string naming;
    bool stripPending = true;
    int holderShown = 0;
    WorkComment pendingEntry;
};
