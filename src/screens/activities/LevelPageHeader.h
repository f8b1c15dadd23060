#pragma once
// The header of a level page, above its board's rows: for the drawing, judge and wealth pages the
// held level, what the next one needs and the strip of levels with the avatar on it; for the
// ladder page the ladder figures and the chart of the last contests. Also the pinned copy of the
// header's bottom bar and the lock that lets a touch scroll either the strip or the page.
#include "records/LadderRecords.h"
#include "screens/activities/LevelStrip.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class LevelPageHeader {
  public:
    explicit LevelPageHeader(BaseLayer& screen) : screen(screen) {}

    // Empties the header's texts, before the first answer.
    void clear();
    // The drawing, judge or wealth header from the requested user's own row.
    void initLeadLevelExpBar(LevelKind kind, const LeaderboardData& own, bool ownPage);
    // The ladder figures and chart from the hub's statistics and history.
    void initLadderHistory(const LeaderboardData& own);
    // Shows the pinned bar once the header's own bar has scrolled out of the list's view.
    void ShowPanelbuttom1(engine::ui::ListView* list);
    // Touches on a level page: a move decides whether the strip or the page scrolls.
    void onTouch(Widget* sender, engine::ui::TouchEventType type, engine::ui::ListView* page);

  private:
    void centreTopLine();
    void fillStrip(LevelKind kind, float progress, const std::string& avatar);

    BaseLayer& screen;
    engine::Vec2 touchStart;
    bool directionDecided = false;
};

// The node height of a ladder level in the history chart, and the connector from the node before.
struct LadderConnector {
    float y = 0;
    float rotation = 0;  // degrees
    float scaleX = 1;
};
float ladderNodeY(int level);
LadderConnector ladderConnector(int previousY, float y);
