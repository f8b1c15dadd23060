/*
 * Plays a picture's colours back as icons that fly to their regions. Each region moves through
 * three places: it waits in the remaining map, passes to the flying map when its icon is launched,
 * and leaves that map when the icon arrives and the stage's landed callback gets its colour. The
 * frame counter passed in by the screen sets the pace, and the moves choose the next region, the
 * path, the trail and the icon. The stage translates between picture, canvas and layer
 * coordinates, so the flight code works in layer coordinates. A screen that ends the show early
 * gets the outstanding regions back from stop or land.
 */
#include "colouring/screens/AutoColourShow.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <iterator>

#include "colouring/DrawManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "util/Clock.h"

namespace {

constexpr float kIconSide = 80.0f;
constexpr int kIconZOrder = 150;
constexpr int kLaunchEvery = 5;
constexpr int kExtraEvery = 10;
constexpr int kExtraOnFrame = 2;
constexpr int kRandomMost = 5;
constexpr std::size_t kSpeedOneAbove = 100;
constexpr std::size_t kSpeedTwoAbove = 50;
constexpr float kSecondsPerUnit = 0.0012f;
constexpr float kFarAway = 800.0f;
constexpr float kTrailDelay = 0.03f;
constexpr float kTrailShrink = 0.02f;
constexpr int kTrailFade = 40;
constexpr float kInPlaceSeconds = 0.5f;
const engine::Vec2 kCanvasCentre{320.0f, 320.0f};
constexpr float kCanvasUnits = 640.0f;

enum PathFamily { Curved = 10, Straight = 20 };

// Each icon is two pictures laid over each other: the first is tinted with the colour's rgb1, the
// second with its rgb2.
const char* const kIconImages[][2] = {
    {"res/UI/icon_touxiang_03.png", "res/UI/icon_touxiang_03.png"},
    {"res/UI/pencil_01.png", "res/UI/pencil_06.png"},
    {"res/UI/white.png", "res/UI/white.png"},
    {"res/UI/BT_praise.png", "res/UI/BT_praise.png"},
};

engine::Color3B rgbOf(const PaletteColor& colour, bool second) {
    const Color3B& rgb = second ? colour.rgb2 : colour.rgb1;
    return {rgb.r, rgb.g, rgb.b};
}

engine::Node* makeIcon(int kind, const ColorInfo& colour) {
    auto* icon = engine::ui::Layout::create();
    icon->setContentSize({kIconSide, kIconSide});
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setCascadeOpacityEnabled(true);
    // A kind outside 1 to 3 uses row 0, so the table is never read past its end.
    const int row = kind >= 1 && kind <= 3 ? kind : 0;
    const PaletteColor palette = DrawManager::getColorByPaletteIndex(colour.color);
    for (int part = 0; part < 2; ++part) {
        auto* image = engine::ui::ImageView::create(kIconImages[row][part]);
        image->ignoreContentAdaptWithSize(false);
        image->setContentSize({kIconSide, kIconSide});
        image->setAnchorPoint({0.5f, 0.5f});
        image->setPosition({kIconSide / 2, kIconSide / 2});
        image->setColor(rgbOf(palette, part == 1));
        icon->addChild(image);
    }
    return icon;
}

// The flight of one icon and how it grows and shrinks on the way; made anew for each copy.
struct Flight {
    engine::Vec2 from{0, 0};
    float startScale = 0.1f;
    std::function<engine::FiniteTimeAction*()> path;
    std::function<engine::FiniteTimeAction*()> scaling;
};

}  // namespace

AutoColourShow::Stage AutoColourShow::stageOverCanvas(
    engine::Node* layer, std::function<engine::Node*()> canvasView,
    std::function<void(int region, const ColorInfo& colour)> landed) {
    Stage stage;
    stage.layer = layer;
    stage.landing = [](int region) {
        DrawManager& manager = DrawManager::getInstance();
        // At least 1, because the width is a divisor below.
        const float width = float(std::max(1, manager.engine().width()));
        auto found = manager.regionUsage.find(region);
        // A region the table lacks lands at the top-left corner.
        if (found == manager.regionUsage.end()) return engine::Vec2{0, kCanvasUnits};
        // Reference points count y downwards and the canvas upwards, hence the flip. In a picture
        // 320 wide, the point (80, 100) lands at (160, 440). Height is taken to equal width.
        return engine::Vec2{float(found->second.x) * kCanvasUnits / width,
                            (width - float(found->second.y)) * kCanvasUnits / width};
    };
    // The view is asked for each time: the screen may have built a new one since.
    stage.fromCanvas = [layer, canvasView = std::move(canvasView)](engine::Vec2 point) {
        engine::Node* view = canvasView ? canvasView() : nullptr;
        if (!view) return point;
        // A view 480 wide gives 0.75, so canvas point 320 lies at 240 in the view.
        const float perUnit = view->getContentSize().width / kCanvasUnits;
        return layer->convertToNodeSpace(view->convertToWorldSpace(point * perUnit));
    };
    stage.landed = std::move(landed);
    return stage;
}

void AutoColourShow::start(const CanvasMap& regions, const Moves& wanted, Stage where) {
    remaining = regions;
    moves = wanted;
    stage = std::move(where);
}

int AutoColourShow::extraLaunches(int frameCounter, int speed, std::size_t left) {
    // Extras start on frames 2, 12, 22 and so on, apart from the regular launches on multiples of
    // 5. With 120 regions left, speed 2 adds 120 / 50 = 2 and speed 1 adds 120 / 100 = 1.
    if (frameCounter % kExtraEvery != kExtraOnFrame) return 0;
    switch (speed) {
        case 3:
            return Random::between(0, kRandomMost);
        case 2:
            return left > kSpeedTwoAbove ? int(left / kSpeedTwoAbove) : 0;
        case 1:
            return left > kSpeedOneAbove ? int(left / kSpeedOneAbove) : 0;
        default:
            return 0;
    }
}

// Copy 1 gets 215 and copy 6 gets 15; copy 7 would be -25 and wraps to 231. The second modulo is
// needed because the remainder of a negative number is negative in C++.
int AutoColourShow::trailOpacity(int copy) {
    // Many copies wrap around, as a byte does.
    return ((255 - kTrailFade * copy) % 256 + 256) % 256;
}

void AutoColourShow::frame(int frameCounter) {
    if (!running()) return;
    if (frameCounter % kLaunchEvery == 0) launch();
    const int extra = extraLaunches(frameCounter, moves.speed, remaining.size());
    // Each launch takes a region away, so running() is asked again before every extra one.
    for (int i = 0; i < extra && running(); ++i) launch();
}

CanvasMap AutoColourShow::stop() {
    CanvasMap left;
    // The swap leaves the waiting map empty, which makes running() false at once, while icons
    // already on their way stay in the flying map.
    left.swap(remaining);
    return left;
}

CanvasMap AutoColourShow::land() {
    CanvasMap left = stop();
    left.insert(flying.begin(), flying.end());
    flying.clear();
    return left;
}

void AutoColourShow::launch() {
    if (remaining.empty() || !stage.layer) return;
    auto chosen = remaining.begin();
    if (moves.order == 0) {
        std::advance(chosen, Random::between(0, int(remaining.size()) - 1));
    } else if (moves.order == 2) {
        chosen = std::prev(remaining.end());
    }
    const int region = chosen->first;
    // Region and colour are copied out before the erase, which invalidates the iterator.
    const ColorInfo colour = chosen->second;
    remaining.erase(chosen);

    flying[region] = colour;
    const engine::Vec2 target = stage.landing(region);
    const engine::Vec2 away = target - kCanvasCentre;
    // A region exactly at the canvas centre has no direction, and normalizing a zero vector would
    // divide by zero; it counts as lying straight above.
    const engine::Vec2 direction = glm::length(away) > 0 ? glm::normalize(away) : engine::Vec2{0, 1};
    const engine::Vec2 end = stage.fromCanvas(target);
    // The time follows the target's distance from the layer's origin: a target at (300, 400) is
    // 500 units away and takes 0.6 seconds.
    const float seconds = kSecondsPerUnit * glm::length(end);
    const int path = moves.path;

    Flight flight;
    flight.from = stage.start;
    // The last digit picks the starting point. Digits 1 to 3 mean the same for curved and straight
    // paths, so 1 and 11 both come from outside on the region's own side; 4 to 7 have a meaning
    // for straight paths alone. Other digits keep the stage's start.
    const int kind = path % 10;
    if (path < Straight) {
        if (kind == 1) flight.from = stage.fromCanvas(kCanvasCentre + kFarAway * direction);
        if (kind == 2) flight.from = stage.fromCanvas(kCanvasCentre - kFarAway * direction);
        if (kind == 3) flight.from = stage.layer->convertToNodeSpace(kFarAway * direction);
    }
    if (path >= Curved && path < Straight) {
        if (kind == 4) flight.from = stage.fromCanvas(kCanvasCentre);
        if (kind == 5) flight.from = {-100.0f, end.y};
        if (kind == 6 || kind == 7) flight.from = {end.x, 1500.0f};
    }
    const engine::Vec2 from = flight.from;
    auto shrink = [seconds] {
        // A flight of 0.6 seconds reaches scale 0.5 after 0.2 seconds and spends the other 0.4
        // going to 0.2.
        return engine::Sequence::create(
            {engine::ScaleTo::create(seconds / 3, 0.5f), engine::ScaleTo::create(seconds * 2 / 3, 0.2f)});
    };
    if (path < Curved) {
        flight.startScale = 0.1f;
        engine::BezierConfig curve;
        if (path == 0) {
            // From (0, 0) to (100, 200) the control points are (150, 80) and (50, 10).
            curve.controlPoint1 = {from.x + 1.5f * (end - from).x, from.y + 0.4f * (end - from).y};
            curve.controlPoint2 = {from.x + 0.5f * (end - from).x, from.y + 0.05f * (end - from).y};
        } else {
            // The two offsets bend the curve off the straight line. For a region straight above
            // the centre they are (100, 0) and (-30, 0), so the curve swings to one side and then
            // the other.
            curve.controlPoint1 =
                from + 0.4f * (end - from) + 100.0f * engine::Vec2{direction.y, direction.x};
            curve.controlPoint2 =
                from + 0.7f * (end - from) + 30.0f * engine::Vec2{-direction.y, direction.x};
        }
        curve.endPosition = end;
        flight.path = [seconds, curve] { return engine::BezierTo::create(seconds, curve); };
        flight.scaling = shrink;
    } else if (path < Straight) {
        flight.startScale = 0.2f;
        flight.path = [seconds, end] { return engine::MoveTo::create(seconds, end); };
        if (path == 17) {
            flight.scaling = [seconds] { return engine::ScaleTo::create(seconds, 0.4f); };
        } else {
            flight.scaling = shrink;
        }
    } else {
        flight.from = end;
        // A move to where the icon already is serves as a half-second wait, so the landing step
        // follows as it does for a real flight.
        flight.path = [end] { return engine::MoveTo::create(kInPlaceSeconds, end); };
        if (path == 21) {
            flight.startScale = 0.2f;
            flight.scaling = [] {
                // 1/6 and 1/3 of a second add up to kInPlaceSeconds, so the pulse ends together
                // with the wait.
                return engine::Sequence::create(
                    {engine::ScaleTo::create(1.0f / 6, 1.0f), engine::ScaleTo::create(1.0f / 3, 0.2f)});
            };
        } else {
            flight.startScale = 1.0f;
            flight.scaling = [] { return engine::ScaleBy::create(kInPlaceSeconds, 0.2f); };
        }
    }

    // Copies are added from the last to the first and the icon after them. Copy 3 starts 0.09
    // seconds late, 0.06 smaller and at opacity 135. Trails only decorate: the landing callback
    // belongs to the icon alone.
    for (int copy = moves.trails; copy >= 1; --copy) {
        engine::Node* trail = makeIcon(moves.icon, colour);
        trail->setOpacity(std::uint8_t(trailOpacity(copy)));
        trail->setPosition(flight.from);
        trail->setScale(flight.startScale - kTrailShrink * copy);
        stage.layer->addChild(trail, kIconZOrder);
        const float delay = kTrailDelay * copy;
        trail->runAction(engine::Sequence::create({engine::DelayTime::create(delay), flight.scaling()}));
        trail->runAction(engine::Sequence::create(
            {engine::DelayTime::create(delay), flight.path(), engine::RemoveSelf::create()}));
    }
    engine::Node* icon = makeIcon(moves.icon, colour);
    icon->setPosition(flight.from);
    icon->setScale(flight.startScale);
    stage.layer->addChild(icon, kIconZOrder);
    icon->runAction(flight.scaling());
    icon->runAction(engine::Sequence::create({flight.path(), engine::CallFunc::create([this, region, colour] {
                                                  // The region leaves the flying map before the
                                                  // callback runs, so a screen asking flyingLeft()
                                                  // from there can recognize the last landing.
                                                  flying.erase(region);
                                                  if (stage.landed) stage.landed(region, colour);
                                              }),
                                              engine::RemoveSelf::create()}));
}
