#pragma once
// A started game with the colouring screen open on one packed picture, as a player has it.
#include <string>

#include "engine/scene/Geometry.h"
#include "support/GameDriver.h"

namespace bench {

class ColouringStage {
  public:
    // Starts the game and opens the picture; false with why() set when any step fails.
    bool open(const std::string& pictureId);
    // Saves the work shown, leaves the colouring screen and opens it again on another picture.
    bool show(const std::string& pictureId);
    const std::string& why() const { return failure; }
    testing_support::GameDriver& driver() { return game; }

    // Makes the palette's swatch at this position of the page shown the current colour.
    bool chooseSwatch(std::size_t position);
    // A screen point well inside a region of the picture.
    engine::Vec2 regionPoint() const { return probe; }
    // Appends copies of the last history step over other regions until the history holds this many.
    void growHistory(std::size_t steps);

  private:
    bool openPicture(const std::string& pictureId);

    testing_support::GameDriver game;
    engine::Vec2 probe;
    std::string failure;
};

}  // namespace bench
