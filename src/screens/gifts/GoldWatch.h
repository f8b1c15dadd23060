#pragma once
// Tells a gift screen about changes of the own gold for as long as the watch lives: the hub's gold
// refresh reaches it while the screen is attached to the base scene.
#include <functional>

#include "data/RefreshTarget.h"
#include "ui/BaseLayer.h"

class GoldWatch : public RefreshTarget {
  public:
    GoldWatch(const BaseLayer& screen, std::function<void()> onChange)
        : screen(screen), onChange(std::move(onChange)) {}

    RefreshKind refreshKind() const override { return RefreshKind::Gifts; }
    bool isAttached() const override { return screen.getParent() != nullptr; }
    void markForRefresh() override {}
    void updateGold() override {
        if (onChange) onChange();
    }

  private:
    const BaseLayer& screen;
    std::function<void()> onChange;
    RefreshRegistration registration{this};
};
