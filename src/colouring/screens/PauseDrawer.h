#pragma once
// The rules of the pause menu's drawer, apart from its widgets: where a drag leaves it, whether a
// released drag opens or closes it, and how dark the ground behind it is at each position.
#include <cstdint>

class PauseDrawer {
  public:
    // Opacity of the ground behind a fully open drawer.
    static constexpr std::uint8_t kOpenGroundOpacity = 127;

    explicit PauseDrawer(float width = 0) : drawerWidth(width) {}

    void setWidth(float width) { drawerWidth = width; }
    float width() const { return drawerWidth; }

    // Moves the drawer by a finger's horizontal travel, kept within closed (0) and open (the width).
    float drag(float position, float delta) const;
    // After a drag ends at `position`: true when the drawer should open. Moving right, a fifth of
    // the way is enough; moving left or not at all, it must stay four fifths open.
    bool opensOnRelease(float position, bool movedRight) const;
    // The ground's opacity while the drawer stands at `position`; 0 for a drawer without width.
    std::uint8_t groundOpacity(float position) const;

  private:
    float drawerWidth = 0;
};
