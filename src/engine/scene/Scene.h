#pragma once
// The root of what the director draws: a node the size of the visible area.
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
  public:
    static Scene* create() { return engine::create<Scene>(); }
    bool init() override;
};

}  // namespace engine
