#pragma once
// The particle effects screens play over themselves (petals, fireworks, a tail, diamonds): one file
// of res/Particle/ each, placed on the screen, tagged so that it can be stopped or removed, and
// removed by itself a second after a timed effect ends.
#include <string>

class BaseLayer;

namespace screen_particles {

// Every effect played so far, over the whole run; an effect's tag is this count plus kTagBase.
int playedCount();
inline constexpr int kTagBase = 20160301;

// Plays effect `name` at (x, y) on `screen` at `scale`; unknown names play nothing.
void play(BaseLayer& screen, const std::string& name, float x, float y, float scale);
// Removes the effect tagged `tag` from the screen.
void remove(BaseLayer& screen, int tag);
// Ends the effect tagged `tag` at once: its particles vanish and no new ones live on.
void stop(BaseLayer& screen, int tag);

}  // namespace screen_particles
