#pragma once
// The scene-graph node: a position in a tree of children drawn in (draw order, arrival) order, with
// geometry, colour, actions, per-frame callbacks and event listeners tied to its life.
//
// Subclassing:
// - Drawing: override draw(renderer, transform) and queue commands on the renderer (see
//   engine/render/Renderer.h). `transform` maps the node's own space, whose origin is the bottom-left
//   corner of its content box, to design points. visit() draws children with a negative draw order
//   first, then the node itself, then the rest; override visit() only to wrap the whole subtree (for
//   example to clip it with Renderer::pushClip / popClip).
// - Touch: create an EventListenerTouchOneByOne, set its callbacks and register it with
//   `getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this)`. Listeners are tried
//   from the top-most node down; return true from onTouchBegan to claim the touch (use hitTest() to
//   test the point), and call setSwallowTouches(true) so nodes underneath do not see it. Hidden nodes
//   (this or an ancestor invisible) and nodes that are not running are never offered a touch. The
//   listener goes away with the node's cleanup.
// - Life: onEnter()/onExit() run synchronously when the node joins or leaves a running scene; an
//   override must call the base. init() runs from create<T>() before the node is handed out.
// - A node may remove itself (removeFromParent) inside its own click, action or update: the removed
//   node is kept alive until the end of the frame.
#include <glm/mat4x4.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefPtr.h"

namespace engine {

class Action;
class EventDispatcher;
class GLProgram;
class Renderer;
class Scene;

// Makes a T with its constructor arguments, runs its init(), and hands it to the frame's pool; null
// when init() fails.
template <typename T, typename... Args>
T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    if (!object->init()) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

class Node : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    static Node* create() { return engine::create<Node>(); }
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- the tree ---
    // Keeps the child's own draw order.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // With cleanup, the child's actions, callbacks and listeners are dropped as well.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    Node* getParent() const { return parent; }
    // Children in draw order (draw order, then arrival).
    const std::vector<RefPtr<Node>>& getChildren();
    int getChildrenCount() const { return static_cast<int>(children.size()); }
    Node* getChildByTag(int tag) const;
    // Depth-first search of the subtree, this node included.
    Node* getChildByName(const std::string& name) const;
    // A direct child only.
    Node* getDirectChildByName(const std::string& name) const;
    Scene* getScene() const;

    virtual void setLocalZOrder(int order);
    int getLocalZOrder() const { return localZOrder; }
    uint64_t getOrderOfArrival() const { return orderOfArrival; }
    void sortAllChildren();

    // --- identity ---
    void setName(const std::string& text) { name = text; }
    const std::string& getName() const { return name; }
    void setTag(int value) { tag = value; }
    int getTag() const { return tag; }
    // A free text that screens set and read; empty on a new node.
    void setTextMark(const std::string& text) { textMark = text; }
    const std::string& getTextMark() const { return textMark; }
    void setUserObject(Ref* object) { userObject = object; }
    Ref* getUserObject() const { return userObject.get(); }

    // --- geometry (points, parent space) ---
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position; }
    void setPositionX(float x) { setPosition(Vec2(x, position.y)); }
    void setPositionY(float y) { setPosition(Vec2(position.x, y)); }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchorPoint; }
    Vec2 getAnchorPointInPoints() const {
        return {anchorPoint.x * contentSize.width, anchorPoint.y * contentSize.height};
    }
    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getScale() const { return scaleX; }
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible; }
    // True when this node and every ancestor are visible.
    bool isVisibleInTree() const;

    // --- colour ---
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity; }
    virtual void setColor(Color3B color);
    Color3B getColor() const { return color; }
    Color3B getDisplayedColor() const { return displayedColor; }
    // Opacity cascades by default (a child shows its opacity times its parent's / 255); colour does not.
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(Color3B parentColor);

    // --- life cycle ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return running; }
    // Stops actions, drops callbacks and listeners, for this node and its subtree.
    virtual void cleanup();

    // --- per-frame work (fixed step; delta is always the frame interval) ---
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float delta);
    void schedule(std::function<void(float)> callback, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Pauses or resumes this node's actions and callbacks (done by onExit/onEnter too).
    virtual void pause();
    virtual void resume();

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;

    // --- transforms ---
    const glm::mat4& getNodeToParentTransform() const;
    glm::mat4 getNodeToWorldTransform() const;
    glm::mat4 getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The same, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    // The content box in the parent's space.
    Rect getBoundingBox() const;
    // Whether a point in world (design) space falls in the content box.
    virtual bool hitTest(Vec2 worldPoint) const;

    // --- drawing ---
    virtual void visit(Renderer& renderer, const glm::mat4& parentTransform);
    virtual void draw(Renderer& renderer, const glm::mat4& transform);
    void setGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const { return program.get(); }

    EventDispatcher* getEventDispatcher() const;

  protected:
    void markTransformDirty() { transformDirty = true; }
    // Called when the content size changes, for nodes that lay out from it.
    virtual void onContentSizeChanged() {}

  private:
    void insertChild(Node* child, int order);
    void detachChild(size_t index, bool cleanup);
    void propagateOpacity();
    void propagateColor();

    Node* parent = nullptr;
    std::vector<RefPtr<Node>> children;
    bool childrenDirty = false;
    int localZOrder = 0;
    uint64_t orderOfArrival = 0;

    std::string name;
    int tag = kInvalidTag;
    std::string textMark;
    RefPtr<Ref> userObject;

    Vec2 position{0, 0};
    Vec2 anchorPoint{0, 0};
    Size contentSize;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    bool visible = true;
    mutable bool transformDirty = true;
    mutable glm::mat4 transform{1.0f};

    uint8_t opacity = 255;
    uint8_t displayedOpacity = 255;
    Color3B color;
    Color3B displayedColor;
    bool cascadeOpacity = true;
    bool cascadeColor = false;

    bool running = false;
    RefPtr<GLProgram> program;
};

}  // namespace engine
