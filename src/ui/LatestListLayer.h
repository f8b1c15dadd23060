#pragma once
// A strip of the pictures coloured last (at most five, newest first), each shown as its current
// work, with buttons to the feed, the catalogue, the own works page and the colouring screen. Nothing
// opens it; the colouring screen calls `saveLatest` whenever it opens a picture.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/RefPtr.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
class Text;
}  // namespace engine::ui

class CanvasImageView;

class LatestListLayer : public BaseLayer {
  public:
    static LatestListLayer* create() { return engine::create<LatestListLayer>(); }

    // Moves the picture to the end of the recent drawings and saves the settings.
    static void saveLatest(const std::string& picture);

    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "LatestListLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }

    // Shows the own works page afresh for a user as the main screen's page; set by that page.
    // Returns the one it replaces.
    using OwnPageRefresh = std::function<void(int userId)>;
    static OwnPageRefresh setOwnPageRefresh(OwnPageRefresh refresh);

    void updateCanvas();
    // The work view of a row, null when the row shows none.
    static CanvasImageView* workViewOf(Widget* row);
    // The picture ids the strip shows, newest first.
    std::vector<std::string> shownPictures() const;

  private:
    void afterNews(const std::string& callback);
    void run(const std::string& callback, bool success);

    UiRef<engine::ui::ListView> list;
    UiRef<engine::ui::Text> title;
    engine::RefPtr<Widget> rowTemplate;
};

extern LatestListLayer* g_LatestListLayer;
