#pragma once
// A picture with a radial sweep over it that fills in a set number of seconds, as a timer shows how
// much of a recording is used. The sweep stays full when it is done, until it is played again.
#include <string>

#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/RefPtr.h"

class SkillButton : public engine::Node {
  public:
    // Null when the button cannot be made. An empty name leaves out that picture.
    static SkillButton* createSkillButton(float seconds, const std::string& imageName,
                                          const std::string& sweepImageName);
    using engine::Node::init;
    bool init(float seconds, const std::string& imageName, const std::string& sweepImageName);

    // Starts the sweep again from nothing, also while one still runs.
    void playCoolDown();
    // The sweep has filled; it stays full.
    void skillCoolDownCallBack() {}

    engine::Sprite* getImage() const { return image.get(); }
    engine::ProgressTimer* getSweep() const { return sweep.get(); }
    float getSeconds() const { return seconds; }

  private:
    engine::RefPtr<engine::Sprite> image;
    engine::RefPtr<engine::ProgressTimer> sweep;
    float seconds = 1.0f;
};
