#pragma once
// A submitted work's page: its big picture, the author, the like and comment counters, the
// description and the first comments. A new page is made for every opening (openWorkPage) and
// pushed on the base scene's stack; answers that arrive after it closed still update the hub but
// touch no widget.
#include <vector>

#include "records/CommentRecords.h"
#include "ui/RuntimeLayer.h"

namespace engine::ui {
class ListView;
class ImageView;
}  // namespace engine::ui

class CommentDetailLayer : public RuntimeLayer {
  public:
    static CommentDetailLayer* create();

    std::string getLayerName() const override { return "CommentDetailLayer"; }
    bool isFullScreenLayer() const override { return fullScreen; }
    bool isBackClickable() const override { return true; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void refreshLayer() override;
    void onEnter() override;
    void onFadeIn() override;
    void onButtonClick(Widget* button) override;

    void setWorkId(int id) { workId = id; }
    int getWorkId() const { return workId; }
    // Fills the work's widgets from its entry in the hub's work map.
    void initForWorkDetail();

  private:
    void requestWorkDetail();
    void requestFirstComments();
    void showComments();
    void sendLike();
    void showLikeCount(int count, bool liked);

    int commentPage = 0;
    int workId = 0;
    std::vector<WorkComment> commentRows;
    int rowCounter = 0;
    bool likeInFlight = false;
    bool fullScreen = true;
};

// Opens the page of a work on the base scene; null when the page cannot be made.
CommentDetailLayer* openWorkPage(int workId);
