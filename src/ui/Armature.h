#pragma once
// A small key-framed animation figure: a sprite that plays named movements read from an animation
// file. The animation file (".ExportJson") names the figure, its sprite sheet and its movements, each
// a list of keys (time, frame, opacity, scale, offset); the frame list (".plist", a property list)
// gives each frame's rectangle in the sheet. A movement that ends, or loops round, reports to the
// figure's movement callback.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Geometry.h"

struct ArmatureKey {
    float time = 0;
    std::string frame;
    float opacity = 255;
    float scale = 1;
    engine::Vec2 offset;
};

struct ArmatureMovement {
    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<ArmatureKey> keys;
};

// What the three files of a figure hold once read.
struct ArmatureData {
    std::string name;
    std::string texture;
    std::map<std::string, engine::Rect> frames;
    std::vector<ArmatureMovement> movements;

    const ArmatureMovement* movement(const std::string& movementName) const;
};

enum class MovementEvent { Start, Complete, LoopComplete };

class Armature : public engine::Sprite {
  public:
    using MovementCallback = std::function<void(Armature*, MovementEvent, const std::string&)>;

    // Reads the figure's files; false with a reason when one is missing or unreadable.
    static bool addArmatureFileInfo(const std::string& sheet, const std::string& frameList,
                                    const std::string& animationFile, std::string* reason = nullptr);
    static bool hasArmatureFileInfo(const std::string& name);
    static void removeArmatureFileInfo(const std::string& name);
    // A figure that was read before; null when there is none by that name or its sheet is missing.
    static Armature* create(const std::string& name);
    // Parsers of the two text files, kept apart for tests.
    static bool parseFrameList(const std::string& text, std::map<std::string, engine::Rect>& frames);
    static bool parseAnimation(const std::string& text, ArmatureData& data);

    // Plays a movement from its first key. `blendFrames` eases from the present look over that many
    // frames (at 60 a second); `loop` -1 keeps the movement's own setting, 0 plays once, 1 loops.
    bool play(const std::string& movementName, int blendFrames = -1, int loop = -1);
    void stopMovement();
    void setMovementCallback(MovementCallback callback) { onMovement = std::move(callback); }

    const std::string& armatureName() const { return data.name; }
    const std::string& currentMovement() const { return playing; }
    bool isPlaying() const { return !playing.empty(); }
    void update(float delta) override;

  private:
    void showAt(float time);
    void showFrame(const std::string& frame);

    ArmatureData data;
    MovementCallback onMovement;
    const ArmatureMovement* movement = nullptr;
    std::string playing;
    std::string shownFrame;
    engine::Vec2 restingPosition;
    bool placed = false;
    bool looping = false;
    float elapsed = 0;
    float blendSeconds = 0;
    float blendFromOpacity = 255;
    float blendFromScale = 1;
};
