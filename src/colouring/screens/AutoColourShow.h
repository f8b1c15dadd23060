#pragma once
// The show in which a picture colours itself: the regions of a canvas are launched one after
// another, each as a small icon in the region's colour that flies to the region and colours it
// when it lands. The screen that runs it says where regions lie and what a landing does.
#include <functional>

#include "colouring/CanvasMap.h"
#include "engine/scene/Geometry.h"

namespace engine {
class Node;
}

class AutoColourShow {
  public:
    // How a show moves: flight path (0-9 curved, 10-19 straight, 20 and up in place), which
    // region goes next (0 random, 1 lowest, 2 highest), the fading copies behind each icon, how many
    // extra icons start every ten frames (0 none, 1 and 2 by the regions left, 3 random) and the icon.
    struct Moves {
        int path = 0;
        int order = 0;
        int trails = 0;
        int speed = 0;
        int icon = 0;
    };

    // Where things are, in the coordinates of the node the icons fly in.
    struct Stage {
        engine::Node* layer = nullptr;
        // The landing point of a region.
        std::function<engine::Vec2(int region)> landing;
        // A point of the canvas view (640 units wide) in the layer.
        std::function<engine::Vec2(engine::Vec2 canvasPoint)> fromCanvas;
        // Where icons start by default.
        engine::Vec2 start{0, 0};
        std::function<void(int region, const ColorInfo& colour)> landed;
    };

    // A stage over a canvas view (640 canvas units wide) of the open picture, in which the icons
    // fly in `layer`: regions land at their reference points.
    static Stage stageOverCanvas(engine::Node* layer, std::function<engine::Node*()> canvasView,
                                 std::function<void(int region, const ColorInfo& colour)> landed);

    void start(const CanvasMap& regions, const Moves& moves, Stage stage);
    bool running() const { return !remaining.empty(); }
    std::size_t left() const { return remaining.size(); }
    // The launches of one frame of the show.
    void frame(int frameCounter);
    // Launches one icon.
    void launch();
    // Ends the show and gives the regions not yet launched.
    CanvasMap stop();
    // The same with the regions whose icons are still flying, for a screen that goes away before
    // they land (their landings then do nothing).
    CanvasMap land();
    bool flyingLeft() const { return !flying.empty(); }
    // How many extra launches a frame of this number starts.
    static int extraLaunches(int frameCounter, int speed, std::size_t left);
    // The opacity of the k-th fading copy.
    static int trailOpacity(int copy);

  private:
    CanvasMap remaining;
    CanvasMap flying;
    Moves moves;
    Stage stage;
};
