/*
 * Fills the header of a user's level page: either a level line with a strip of level segments, or
 * the ladder figures with a chart of contests. For the level boards, initLeadLevelExpBar turns the
 * user's own row and the level tables into a progress value, which fillStrip uses to place the
 * avatar marker and scroll the strip. The ladder header instead reads statistics and history from
 * DataManager, so those must be stored before initLadderHistory runs. Two handlers serve the page
 * while it is in use, one swapping the header's bar for a pinned copy and one choosing which list
 * a drag scrolls.
 */
#include "screens/activities/LevelPageHeader.h"

#include <cmath>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "screens/activities/ActivityMessages.h"
#include "screens/activities/ActivityScreens.h"
#include "ui/PictureAddress.h"
#include "util/MessageTable.h"

namespace {

// The level icon's distance from the texts beside it; our icons have no transparent margin, so it
// keeps clear of them rather than overlapping them.
constexpr float kIconOverlap = -8.0f;
constexpr float kHalf = 0.5f;
// A move decides what scrolls once it is this far from where the touch began.
constexpr float kDecideDistance = 20.0f;
// The ladder chart: node height per level above its base, and the distance between nodes.
constexpr float kLadderLevelStep = 15.0f;
constexpr float kLadderBase = 40.0f;
// Also the horizontal side of the triangle from which a connector's angle and stretch are worked
// out, so it has to match the width of a chart item.
constexpr float kNodeSpacing = 140.0f;
constexpr double kDegreesPerRadian = 57.29578;
// From this best level on, the text also carries a count.
constexpr int kBestLevelWithCount = 7;
const std::string kLevelPrefix = "LV";

// Message numbers for one level page. The three legend entries go to the texts level2, level3 and
// level4 in that order.
struct PageTexts {
    int title;
    int legend[3];
};
constexpr PageTexts kDrawingTexts{activitymsg::DrawingPage, {1541, 1542, 1543}};
constexpr PageTexts kJudgeTexts{activitymsg::JudgePage, {1548, 1549, 1550}};
constexpr PageTexts kWealthTexts{activitymsg::WealthPage, {1128, 1129, 1130}};

// The level tables have different row types but share the fields exp and innerLevel, so one
// template reduces them to steps that the progress functions can take.
template <typename Row>
std::vector<LevelStep> stepsOf(const std::vector<Row>& rows) {
    std::vector<LevelStep> steps;
    for (const Row& row : rows) steps.push_back({row.exp, row.innerLevel});
    return steps;
}

// The titles of a level table's rows.
std::vector<std::string> titlesOf(LevelKind kind) {
    AssetManager* assets = AssetManager::getInstance();
    std::vector<std::string> titles;
    auto collect = [&titles](const auto& rows) {
        for (const auto& row : rows) titles.push_back(row.title);
    };
    // Drawing titles come from paintLevelTable, while stepsFor takes the drawing steps from
    // levelTable. The strip uses one index for both, so their rows have to correspond.
    if (kind == LevelKind::Drawing) collect(assets->paintLevelTable());
    if (kind == LevelKind::Judge) collect(assets->judgeLevelTable());
    if (kind == LevelKind::Wealth) collect(assets->richLevelTable());
    return titles;
}

// Returns the thresholds and sub-levels for a kind. The strip leaves row 0 undrawn, so the first
// level shown is row 1.
std::vector<LevelStep> stepsFor(LevelKind kind) {
    AssetManager* assets = AssetManager::getInstance();
    switch (kind) {
        case LevelKind::Drawing:
            return stepsOf(assets->levelTable());
        case LevelKind::Judge:
            return stepsOf(assets->judgeLevelTable());
        case LevelKind::Wealth:
            return stepsOf(assets->richLevelTable());
    }
    return {};
}

// The lookup goes by title and not by level number, so the title must be spelled as in the level
// table.
std::string iconOf(LevelKind kind, const std::string& title) {
    DataManager* hub = DataManager::getInstance();
    switch (kind) {
        case LevelKind::Drawing:
            return hub->GetPaintLevelUrlByLevelTitle(title);
        case LevelKind::Judge:
            return hub->GetJudgeLevelUrlByLevelTitle(title);
        case LevelKind::Wealth:
            return hub->GetRichLevelUrlByLevelTitle(title, 0);
    }
    return {};
}

// An index outside the list gives an empty string, so a title list shorter than the step table
// leaves labels blank instead of reading past its end.
std::string at(const std::vector<std::string>& texts, int index) {
    return index >= 0 && index < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(index)] : "";
}

// An index outside the table counts as a threshold of 0.
int thresholdAt(const std::vector<LevelStep>& steps, int index) {
    return index >= 0 && index < static_cast<int>(steps.size())
               ? steps[static_cast<std::size_t>(index)].threshold
               : 0;
}

// Puts the avatar marker's centre at x in its segment.
void placeMarker(Widget* segment, const MarkerSpot& spot, const std::string& avatar) {
    Widget* holder = segment ? segment->findWidget("Panel_marker") : nullptr;
    auto* marker =
        dynamic_cast<engine::ui::ImageView*>(segment ? segment->findWidget("Image_avar") : nullptr);
    if (!holder || !marker) return;
    // Only the picture is shown or hidden, not its holder. A hidden marker returns before it is
    // moved or its avatar is loaded.
    marker->setVisible(spot.shown);
    if (!spot.shown) return;
    // The spot gives the centre, but the layout wants the left edge: a centre at 100 with a holder
    // 40 wide puts the left edge at 80.
    setLaidOutLeft(holder, spot.x - holder->getContentSize().width * kHalf);
    showImageAddress(marker, avatar);
}

float contentWidth(Widget* widget) {
    return widget ? widget->getContentSize().width : 0;
}

}  // namespace

// Level 0 sits at 40 and each level adds 15, so level 4 sits at 100.
float ladderNodeY(int level) {
    return static_cast<float>(level) * kLadderLevelStep + kLadderBase;
}

// Works out the line between two neighbouring nodes from the height of the earlier one and that of
// the new one. A climb from 40 to 100 has its middle at 70, an angle of about -23.2 degrees and a
// stretch of about 1.09.
LadderConnector ladderConnector(int previousY, float y) {
    const double angle = std::atan2(static_cast<double>(previousY) - y, kNodeSpacing);
    LadderConnector connector;
    connector.y = (y + static_cast<float>(previousY)) * kHalf;
    connector.rotation = static_cast<float>(angle * kDegreesPerRadian);
    // The slanted line is longer than the spacing: a rise of 60 over 140 needs a length of about
    // 152.3. The spacing is above zero, so the angle stays short of 90 degrees and the cosine
    // never reaches zero.
    connector.scaleX = static_cast<float>(1.0 / std::cos(angle));
    return connector;
}

// Empties the texts that depend on an answer and sets the captions that do not.
void LevelPageHeader::clear() {
    for (const char* segment : {"Panel_levelstart", "Panel_levelmid", "Panel_levelend"}) {
        // These segments are the templates that fillStrip copies later, so texts it does not
        // write, such as level1_2, start out blank in the copies.
        Widget* item = screen.findInUI(segment);
        for (const char* text : {"level1_1", "level1_2", "level1_3"})
            screen.setTextHelper(text, "", false, item);
    }
    Widget* top = screen.findInUI("Panel_top");
    for (const char* text : {"current_level", "nextlevelcount", "nextlevelcount_2", "current_level_count"})
        screen.setTextHelper(text, "", false, top);
    Widget* legend = screen.findInUI("Panel_mid");
    for (const char* text : {"level2", "level3", "level4"}) screen.setTextHelper(text, "", false, legend);
    const std::pair<const char*, int> captions[] = {{"ladder_join_s", activitymsg::LadderContests},
                                                    {"ladder_total_s", activitymsg::LadderScoreTotal},
                                                    {"ladder_current_s", activitymsg::LadderTitleNow},
                                                    {"ladder_best_s", activitymsg::LadderTitleBest}};
    for (const auto& [name, message] : captions) screen.setTextHelper(name, getMessage(message));
    // The bar in the header and its pinned copy carry the same caption, so swapping them while
    // scrolling does not show.
    for (const char* bar : {"Panel_buttom", "Panel_buttom1"})
        screen.setTextHelper("buttomname", getMessage(activitymsg::Leaderboards), false,
                             screen.findInUI(bar));
}

// Fills the top line, the legend and the strip for the drawing, judge or wealth page. The ladder
// does not come through here.
void LevelPageHeader::initLeadLevelExpBar(LevelKind kind, const LeaderboardData& own, bool ownPage) {
    DataManager* hub = DataManager::getInstance();
    Widget* top = screen.findInUI("Panel_top");
    screen.setTextHelper("current_level",
                         getMessage(ownPage ? activitymsg::OwnLevel : activitymsg::OtherLevel), false, top);
    // The rule button belongs to the ladder header, which shows it again in initLadderHistory.
    if (Widget* rule = screen.findInUI("Button_rule")) rule->setVisible(false);
    if (top) top->setVisible(true);

    const PageTexts& texts = kind == LevelKind::Drawing ? kDrawingTexts
                             : kind == LevelKind::Judge ? kJudgeTexts
                                                        : kWealthTexts;
    screen.setTextHelper("title", getMessage(texts.title));
    Widget* legend = screen.findInUI("Panel_mid");
    const char* legendNames[] = {"level2", "level3", "level4"};
    for (int index = 0; index < 3; ++index)
        screen.setTextHelper(legendNames[index], getMessage(texts.legend[index]), false, legend);

    const std::vector<LevelStep> steps = stepsFor(kind);
    LevelProgress progress;
    std::string levelText;
    std::string icon;
    switch (kind) {
        case LevelKind::Drawing:
            // Drawing measures progress by exp and wealth by wealthscore, and both work out the
            // level from that same value.
            progress = levelProgress(kind, steps, own.exp, hub->CalculatePaintLevelByExp(own.exp), 0);
            levelText = hub->CalculatePaintLevelStringByExp(own.exp, false);
            // The level string is asked for twice: the form made with false is shown, and the one
            // made with true is used to look up the icon.
            icon = hub->GetPaintLevelUrlByLevelTitle(hub->CalculatePaintLevelStringByExp(own.exp, true));
            break;
        case LevelKind::Judge:
            // Judge passes the level held, speciallevel, and separately the level that the score
            // alone would give, since the two can differ.
            progress = levelProgress(kind, steps, own.score, own.speciallevel,
                                     hub->CalculateJudgeLevelByExp(own.score));
            levelText = hub->CalculateJudgeLevelStringByExp(own.score, true, own.speciallevel);
            icon = hub->GetJudgeLevelUrlByLevelTitle(levelText);
            break;
        case LevelKind::Wealth:
            progress =
                levelProgress(kind, steps, own.wealthscore, hub->CalculateRichLevelByExp(own.wealthscore), 0);
            levelText = hub->CalculateRichLevelStringByExp(own.wealthscore, false);
            icon = hub->GetRichLevelUrlByLevelTitle(hub->CalculateRichLevelStringByExp(own.wealthscore, true),
                                                    0);
            break;
    }
    screen.setTextHelper("current_level_count", levelText, false, top);
    showImageAddress(screen.findAs<engine::ui::ImageView>("Image_level_icon", top), icon);
    screen.setTextHelper("nextlevelcount",
                         replaced(getMessage(activitymsg::ToNextLevel), "%num%", progress.countToNext), false,
                         top);
    Widget* accuracyLine = screen.findInUI("Text_nextlevelcount_2", top);
    if (accuracyLine) accuracyLine->setVisible(kind == LevelKind::Judge);
    if (kind == LevelKind::Judge) {
        // A held level of 0 is treated as level 1, matching the strip, whose first segment is row
        // 1.
        const int held = own.speciallevel == 0 ? 1 : own.speciallevel;
        const auto& rows = AssetManager::getInstance()->judgeLevelTable();
        // The next level must have a row in the table. With 8 rows, a held level of 6 reads row 7,
        // while a held level of 7 has no next row and shows "--".
        const bool hasNext = held + 1 < static_cast<int>(rows.size());
        // The table's accuracy is a whole percent, so 80 is written as "80.00%".
        const std::string needed =
            hasNext ? std::to_string(rows[static_cast<std::size_t>(held) + 1].accuracy) + ".00%" : "--";
        screen.setTextHelper("nextlevelcount_2",
                             replaced(getMessage(activitymsg::AccuracyNeeded), "%num%", needed), false, top);
    }
    // The line is centred only after its texts are set, because the centring measures them.
    centreTopLine();
    fillStrip(kind, progress.progress, own.avar);
}

// Centres the caption, the icon and the level text as one group in the top panel. All four widgets
// are needed; if one is absent the layout is left alone.
void LevelPageHeader::centreTopLine() {
    Widget* top = screen.findInUI("Panel_top");
    auto* label = screen.findAs<engine::ui::Text>("Text_current_level", top);
    auto* icon = screen.findAs<engine::ui::ImageView>("Image_level_icon", top);
    auto* level = screen.findAs<engine::ui::Text>("Text_current_level_count", top);
    if (!top || !label || !icon || !level) return;
    // Measured on one line, at the panel's width.
    setLaidOutWidth(label, top->getContentSize().width);
    setLaidOutWidth(level, top->getContentSize().width);
    const float labelWidth = label->getAutoRenderSize().width;
    const float levelWidth = level->getAutoRenderSize().width;
    setLaidOutWidth(label, labelWidth);
    setLaidOutWidth(level, levelWidth);
    const float iconWidth = icon->getContentSize().width;
    // Subtracting the negative constant adds a gap of 8. In a panel 600 wide, a caption of 100, an
    // icon of 40 and a level text of 52 make 200 in all, so the group starts at 200, the icon at
    // 308 and the level text at 348, and it ends at 400.
    const float whole = labelWidth + levelWidth + iconWidth - kIconOverlap;
    const float left = (top->getContentSize().width - whole) * kHalf;
    setLaidOutLeft(label, left);
    setLaidOutLeft(icon, left + labelWidth - kIconOverlap);
    setLaidOutLeft(level, left + labelWidth - kIconOverlap + iconWidth);
}

// Builds the strip from a start segment, one middle segment for each inner level and an end
// segment, then marks the user's place and scrolls there. The strip is rebuilt whole on each call.
void LevelPageHeader::fillStrip(LevelKind kind, float progress, const std::string& avatar) {
    auto* strip = screen.findAs<engine::ui::ListView>("ListView_level");
    if (!strip) return;
    // The segment templates are the strip's items in the layout; they are kept aside and copied.
    Widget* startModel = screen.findInUI("Panel_levelstart", strip);
    Widget* middleModel = screen.findInUI("Panel_levelmid", strip);
    Widget* endModel = screen.findInUI("Panel_levelend", strip);
    screen.cleanListView(strip, nullptr);
    const std::vector<LevelStep> steps = stepsFor(kind);
    const std::vector<std::string> titles = titlesOf(kind);
    // Row 1 becomes the start segment, rows 2 to rows - 2 the middles, and the last row the end. A
    // table of 7 rows gives middles for rows 2, 3, 4 and 5.
    const int rows = static_cast<int>(steps.size());
    const int middles = middleSegmentCount(rows);

    Widget* start = screen.seekListView(strip, 0, startModel);
    std::vector<Widget*> middleItems;
    // The index counts copies of this one template, so row 2 is middle number 0; the start and the
    // end each count from 0 as well.
    for (int k = 2; k < rows - 1; ++k) middleItems.push_back(screen.seekListView(strip, k - 2, middleModel));
    Widget* end = screen.seekListView(strip, 0, endModel);
    // Copies go in after the last of their kind: the end segment belongs after the middles.
    if (end && strip->getIndex(end) < strip->getIndex(middleItems.empty() ? start : middleItems.back())) {
        // Removing the item can drop the list's reference to it, so this one keeps the segment
        // alive until it is added again at the back.
        engine::RefPtr<Widget> keep(end);
        strip->removeItem(strip->getIndex(end));
        strip->pushBackCustomItem(end);
    }

    // Drawing and wealth name a level by a title and a sub-level, such as LV3. Judge levels have
    // one title each, taken from the table.
    const bool drawingLike = kind != LevelKind::Judge;
    const int firstTitleMessage =
        kind == LevelKind::Wealth ? activitymsg::FirstRichTitle : activitymsg::FirstPaintTitle;
    screen.setTextHelper("level1_1",
                         drawingLike ? getMessage(firstTitleMessage) + kLevelPrefix + "1" : at(titles, 1),
                         false, start);
    // The start segment is labelled 0, and each middle segment shows the threshold of the row
    // before its own.
    screen.setTextHelper("level1_3", "0", false, start);
    if (Widget* label = screen.findInUI("Text_level1_3", start)) label->setVisible(true);
    showImageAddress(screen.findAs<engine::ui::ImageView>("Image_star", start), iconOf(kind, at(titles, 1)));

    // Moves on by one at each sub-level 1, so the title messages must be numbered consecutively,
    // in the order of the levels.
    int titleMessage = firstTitleMessage;
    for (int k = 2; k < rows - 1; ++k) {
        Widget* item = middleItems[static_cast<std::size_t>(k - 2)];
        const LevelStep& step = steps[static_cast<std::size_t>(k)];
        showImageAddress(screen.findAs<engine::ui::ImageView>("Image_star", item),
                         iconOf(kind, at(titles, k)));
        std::string label;
        if (!drawingLike)
            label = at(titles, k);
        else if (step.subLevel == 1)
            label = getMessage(++titleMessage) + kLevelPrefix + "1";
        else
            label = kLevelPrefix + std::to_string(step.subLevel);
        screen.setTextHelper("level1_1", label, false, item);
        // With thresholds of 100 in row 1 and 300 in row 2, the segment for row 2 shows 100 and
        // the one for row 3 shows 300.
        screen.setTextHelper("level1_3", std::to_string(thresholdAt(steps, k - 1)), false, item);
    }

    if (drawingLike) {
        // The label is fixed, so it relies on the last drawing and wealth rows being a fifth
        // sub-level.
        screen.setTextHelper("level1_1", kLevelPrefix + "5", false, end);
        screen.setTextHelper("level1_3", std::to_string(thresholdAt(steps, rows - 2)), false, end);
    } else {
        screen.setTextHelper("level1_1", at(titles, rows - 1), false, end);
        if (Widget* second = screen.findInUI("Text_level1_2", end)) second->setVisible(false);
        // Judge's end segment shows the threshold of its own row, where drawing and wealth show
        // that of the row before.
        screen.setTextHelper("level1_3", std::to_string(thresholdAt(steps, rows - 1)), false, end);
    }
    if (Widget* label = screen.findInUI("Text_level1_3", end)) label->setVisible(true);
    showImageAddress(screen.findAs<engine::ui::ImageView>("Image_star", end),
                     iconOf(kind, at(titles, rows - 1)));

    const StripMarkers markers = placeMarkers(progress, middles, kind);
    placeMarker(start, markers.start, avatar);
    // Stops at the shorter of the two lists, since the segments come from the loop above and the
    // markers from a count worked out separately.
    for (std::size_t index = 0; index < middleItems.size() && index < markers.middles.size(); ++index)
        placeMarker(middleItems[index], markers.middles[index], avatar);
    // The end marker is optional; without one, the end segment's marker is not touched.
    if (markers.end) placeMarker(end, *markers.end, avatar);
    if (Widget* filled = screen.findInUI("Panel_progress", end)) filled->setVisible(markers.endProgress);

    strip->forceDoLayout();
    // The segments are laid out first, so that the container has its full width when the offset is
    // applied. Only x changes; the container keeps its y.
    const float offset = stripOffset(progress, markers.remainder, contentWidth(startModel),
                                     contentWidth(middleModel), contentWidth(endModel));
    strip->setInnerContainerPosition({offset, strip->getInnerContainerPosition().y});
}

// Fills the ladder figures and the chart. The total and the current title come from the user's
// leaderboard row, while the contest count, the best title and the chart come from the two ladder
// requests.
void LevelPageHeader::initLadderHistory(const LeaderboardData& own) {
    DataManager* hub = DataManager::getInstance();
    if (Widget* rule = screen.findInUI("Button_rule")) rule->setVisible(true);
    const UserLadderStats& stats = hub->ladderStats;
    screen.setTextHelper("ladder_join", std::to_string(stats.gameCount));
    screen.setTextHelper("ladder_total", std::to_string(own.score));
    screen.setTextHelper("ladder_current", hub->CalculateLadderLevelStringByLevel(own.speciallevel));
    std::string best = hub->CalculateLadderLevelStringByLevel(stats.bestLevel);
    // A best level of 7 with a count of 3 adds " X 3" after the title; lower best levels show the
    // title alone.
    if (stats.bestLevel >= kBestLevelWithCount) best += " X " + std::to_string(stats.bestLevelCount);
    screen.setTextHelper("ladder_best", best);

    auto* chart = screen.findAs<engine::ui::ListView>("ListView_ladder");
    Widget* model = screen.findInUI("Panel_ladder_line", chart);
    screen.cleanListView(chart, model);
    // Works on a copy, so the loop does not depend on the shared list staying unchanged.
    const std::vector<LadderLog> log = hub->ladderHistory;
    const int count = static_cast<int>(log.size());
    int previousY = 0;
    for (int i = 1; i <= count; ++i) {
        // The log is walked from back to front. With 10 entries the leftmost node takes index 9
        // and the rightmost takes index 0.
        const LadderLog& entry = log[static_cast<std::size_t>(count - i)];
        Widget* item = screen.seekListView(chart, i - 1, model);
        // A node that could not be made leaves previousY alone, so the next connector still starts
        // from the last node drawn.
        if (!item) continue;
        screen.setTextHelper("ladder_name", hub->CalculateLadderLevelStringByLevel(entry.level_after), false,
                             item);
        screen.setTextHelper("ladder_rate",
                             entry.competitionid == 0 ? getMessage(activitymsg::LadderSatOut)
                                                      : replaced(getMessage(activitymsg::LadderDefeatRate),
                                                                 "[rate]", std::to_string(entry.defeat_rate)),
                             false, item);
        showImageAddress(screen.findAs<engine::ui::ImageView>("Image_ladder_icon", item),
                         hub->GetLadderLevelUrlByLevel(entry.level_after));
        const float y = ladderNodeY(entry.level_after);
        Widget* node = screen.findInUI("Panel_ladder_node", item);
        // Half the node's width stands in for half its height, which centres the node on y only if
        // it is square. At level 4, a node 30 wide gets its bottom edge at 85.
        setLaidOutBottom(node, y - contentWidth(node) * kHalf);
        Widget* connect = screen.findInUI("Image_connect", item);
        if (connect) {
            // The first node has nothing to its left, so its connector is hidden and the starting
            // value of previousY is never used.
            connect->setVisible(i > 1);
            if (i > 1) {
                const LadderConnector line = ladderConnector(previousY, y);
                setLaidOutBottom(connect, line.y - connect->getContentSize().height * kHalf);
                connect->setRotation(line.rotation);
                connect->setScaleX(line.scaleX);
            }
        }
        // Node heights are whole numbers, 40 plus a multiple of 15, so the cast loses nothing.
        previousY = static_cast<int>(y);
    }
    if (chart) {
        chart->forceDoLayout();
        // Jumps to the right end without animation, where the log's first entry stands.
        chart->scrollToRight(0);
    }
}

// Keeps the bar visible while the header scrolls away, by showing a pinned copy once the bar in
// the header would pass the top of the list. A hidden header leaves both bars as they are.
void LevelPageHeader::ShowPanelbuttom1(engine::ui::ListView* list) {
    Widget* header = screen.findInUI("Panel_level");
    Widget* bar = screen.findInUI("Panel_buttom", header);
    Widget* pinned = screen.findInUI("Panel_buttom1");
    if (!list || !header || !bar || !pinned || !header->isVisible()) return;
    // At the top of the list the container's y is the list height minus the container height, and
    // it rises as the user scrolls down. With a list of 800, a container of 2000, a header of 500
    // and a bar of 60, y starts at -1200 and the bar is pinned from -760 on, after 440 of
    // scrolling.
    const float threshold = list->getContentSize().height - list->getInnerContainerSize().height +
                            header->getContentSize().height - bar->getContentSize().height;
    const bool barInView = list->getInnerContainerPosition().y < threshold;
    bar->setVisible(barInView);
    pinned->setVisible(!barInView);
}

// Lets one drag scroll either the level strip or the page, never both. The choice is made once per
// touch and holds until the next touch begins.
void LevelPageHeader::onTouch(Widget* sender, engine::ui::TouchEventType type, engine::ui::ListView* page) {
    auto* strip = screen.findAs<engine::ui::ListView>("ListView_level");
    if (!sender || !strip || !page) return;
    switch (type) {
        case engine::ui::TouchEventType::Began:
            touchStart = sender->getTouchBeganPosition();
            directionDecided = false;
            // Both lists are locked at first, so neither moves before the direction is known.
            strip->setDirection(engine::ui::ScrollDirection::None);
            page->setDirection(engine::ui::ScrollDirection::None);
            break;
        case engine::ui::TouchEventType::Moved: {
            if (directionDecided) break;
            const engine::Vec2 now = sender->getTouchMovePosition();
            const float dx = now.x - touchStart.x;
            const float dy = now.y - touchStart.y;
            // Short moves leave the choice open: 15 across and 10 up is a distance of about 18 and
            // decides nothing, while 18 across and 12 up is about 21.6 and goes to the strip.
            if (std::hypot(dx, dy) <= kDecideDistance) break;
            directionDecided = true;
            // A drag with equal parts across and down goes to the page.
            if (std::fabs(dx) > std::fabs(dy))
                strip->setDirection(engine::ui::ScrollDirection::Horizontal);
            else
                page->setDirection(engine::ui::ScrollDirection::Vertical);
            break;
        }
        case engine::ui::TouchEventType::Ended:
        case engine::ui::TouchEventType::Canceled:
            // Both lists can scroll again after the touch. A cancelled touch needs this too, or
            // the lists would stay locked until a later touch ended.
            strip->setDirection(engine::ui::ScrollDirection::Horizontal);
            page->setDirection(engine::ui::ScrollDirection::Vertical);
            break;
    }
}
