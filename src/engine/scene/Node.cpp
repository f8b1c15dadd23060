/*
 * Keeps a tree of reference-counted nodes and carries state through it: displayed opacity and
 * colour flow from parent to children as they change, while each node caches its local matrix
 * behind a dirty flag and world matrices are multiplied up the parent chain on demand. Adding a
 * child to a running node enters it at once; removing it runs exit, optional cleanup and then the
 * unlinking, in that order. Callbacks may change the tree, so the life-cycle and drawing walks go
 * over a copy of the child list. Timers, actions and listeners live in the Director's services,
 * keyed by the node.
 */
#include "engine/scene/Node.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

// Counts up from 1 across all nodes, so 0 means never added. A node that is removed and added
// again gets a new number and lands above siblings of equal draw order.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

constexpr uint8_t kFullOpacity = 255;

// Scales one 0-255 value by another. The product is computed as int, so it cannot overflow before
// the division, which rounds down: 128 under 128 gives 16384 / 255 = 64. A parent value of 255
// leaves the own value unchanged.
uint8_t multiplyOpacity(uint8_t own, uint8_t parentOpacity) {
    return static_cast<uint8_t>(own * parentOpacity / kFullOpacity);
}

}  // namespace

Node::Node() = default;

// Children can outlive this node when something else holds a reference, so their raw parent
// pointers are cleared first. The scheduler and dispatcher know the node by raw pointer and must
// forget it before its memory goes.
Node::~Node() {
    for (auto& child : children) child->parent = nullptr;
    Director* director = Director::getInstance();
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

// --- the tree ---

void Node::addChild(Node* child) {
    if (child) insertChild(child, child->localZOrder);
}

void Node::addChild(Node* child, int order) {
    if (child) insertChild(child, order);
}

void Node::addChild(Node* child, int order, int childTag) {
    if (!child) return;
    child->tag = childTag;
    insertChild(child, order);
}

void Node::addChild(Node* child, int order, const std::string& childName) {
    if (!child) return;
    child->name = childName;
    insertChild(child, order);
}

// All addChild overloads end here. A child has at most one parent, so a node that still has one is
// refused and must be removed from it first.
void Node::insertChild(Node* child, int order) {
    if (child->parent) {
        logError("node \"{}\" already has a parent and is not added again", child->name);
        return;
    }
    if (child == this) return;
    child->localZOrder = order;
    child->orderOfArrival = nextArrival();
    child->parent = this;
    children.emplace_back(child);
    // The child is appended at the end whatever its order; the sort waits until the list is next
    // read through getChildren() or drawn.
    childrenDirty = true;
    // Displayed values are brought up to date before onEnter, so the child's callback already sees
    // the inherited ones.
    child->updateDisplayedOpacity(cascadeOpacity ? displayedOpacity : kFullOpacity);
    child->updateDisplayedColor(cascadeColor ? displayedColor : Color3B::WHITE);
    if (running) {
        // onEnter may remove the child again. The extra reference keeps it valid for the parent
        // check, which skips the second callback if it has left.
        RefPtr<Node> hold = child;
        child->onEnter();
        if (child->parent == this) child->onEnterTransitionDidFinish();
    }
}

// Takes the child out by index. The local RefPtr keeps it alive throughout, and its parent stays
// set while the exit and cleanup callbacks run, so they can still reach the tree.
void Node::detachChild(size_t index, bool cleanupChild) {
    RefPtr<Node> child = children[index];
    if (child->running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanupChild) child->cleanup();
    // onExit may have changed the list; find the child again.
    auto place = std::find(children.begin(), children.end(), child);
    // A callback has already removed the child, so there is nothing left to unlink.
    if (place == children.end()) return;
    child->parent = nullptr;
    // The child may be running its own callback: it lives until the end of the frame.
    child->retain();
    child->autorelease();
    children.erase(place);
    // Without a parent nothing is inherited, so the displayed values fall back to the node's own.
    child->updateDisplayedOpacity(kFullOpacity);
    child->updateDisplayedColor(Color3B::WHITE);
}

void Node::removeChild(Node* child, bool cleanupChild) {
    if (!child || child->parent != this) return;
    auto place = std::find(children.begin(), children.end(), child);
    if (place != children.end()) detachChild(static_cast<size_t>(place - children.begin()), cleanupChild);
}

void Node::removeAllChildrenWithCleanup(bool cleanupChildren) {
    while (!children.empty()) {
        const size_t before = children.size();
        detachChild(children.size() - 1, cleanupChildren);
        if (children.size() == before) children.pop_back();
    }
}

void Node::removeChildByTag(int childTag, bool cleanupChild) {
    removeChild(getChildByTag(childTag), cleanupChild);
}

void Node::removeChildByName(const std::string& childName, bool cleanupChild) {
    removeChild(getDirectChildByName(childName), cleanupChild);
}

void Node::removeFromParentAndCleanup(bool cleanupNode) {
    if (parent) parent->removeChild(this, cleanupNode);
}

// Returns the live list, not a copy: adding or removing children while iterating over it
// invalidates the iteration.
const std::vector<RefPtr<Node>>& Node::getChildren() {
    sortAllChildren();
    return children;
}

// Sorts only after a change. Children given as (order, arrival) (0, 5), (-1, 7), (0, 3) end up as
// (-1, 7), (0, 3), (0, 5).
void Node::sortAllChildren() {
    if (!childrenDirty) return;
    std::stable_sort(children.begin(), children.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        if (a->localZOrder != b->localZOrder) return a->localZOrder < b->localZOrder;
        return a->orderOfArrival < b->orderOfArrival;
    });
    childrenDirty = false;
}

// Returns the first match in the list's current order, which is not sorted here; with duplicate
// tags the result can therefore change after a sort.
Node* Node::getChildByTag(int childTag) const {
    for (const auto& child : children)
        if (child->tag == childTag) return child.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& childName) const {
    if (name == childName) return const_cast<Node*>(this);
    for (const auto& child : children)
        if (Node* found = child->getChildByName(childName)) return found;
    return nullptr;
}

Node* Node::getDirectChildByName(const std::string& childName) const {
    for (const auto& child : children)
        if (child->name == childName) return child.get();
    return nullptr;
}

// Climbs to the root of the tree; the result is null when that root is not a Scene, as in a
// detached subtree.
Scene* Node::getScene() const {
    const Node* node = this;
    while (node->parent) node = node->parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// The arrival number is kept, so among siblings of the new order the node is placed by when it was
// added, not by when its order changed.
void Node::setLocalZOrder(int order) {
    if (order == localZOrder) return;
    localZOrder = order;
    if (parent) parent->childrenDirty = true;
}

// --- geometry ---

void Node::setPosition(Vec2 point) {
    position = point;
    transformDirty = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchorPoint = anchor;
    transformDirty = true;
}

// The anchor offset in points depends on the size, so the matrix must be rebuilt. The flag is set
// before the hook runs, so layout code in it already gets the new geometry. An equal size triggers
// neither.
void Node::setContentSize(Size size) {
    if (size == contentSize) return;
    contentSize = size;
    transformDirty = true;
    onContentSizeChanged();
}

void Node::setScale(float scale) {
    scaleX = scaleY = scale;
    transformDirty = true;
}

void Node::setScaleX(float scale) {
    scaleX = scale;
    transformDirty = true;
}

void Node::setScaleY(float scale) {
    scaleY = scale;
    transformDirty = true;
}

void Node::setRotation(float degrees) {
    rotation = degrees;
    transformDirty = true;
}

void Node::setVisible(bool value) {
    visible = value;
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->parent)
        if (!node->visible) return false;
    return true;
}

// --- colour ---

void Node::setOpacity(uint8_t value) {
    opacity = value;
    updateDisplayedOpacity(parent && parent->cascadeOpacity ? parent->displayedOpacity : kFullOpacity);
}

// Recomputes this node from what its parent passes down, then recurses while cascading is on. With
// opacity 128 at each of two levels, the parent shows 128 and the child 64.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity = multiplyOpacity(opacity, parentOpacity);
    if (cascadeOpacity) propagateOpacity();
}

void Node::propagateOpacity() {
    for (auto& child : children) child->updateDisplayedOpacity(displayedOpacity);
}

void Node::setColor(Color3B value) {
    color = value;
    updateDisplayedColor(parent && parent->cascadeColor ? parent->displayedColor : Color3B::WHITE);
}

void Node::updateDisplayedColor(Color3B parentColor) {
    displayedColor = {multiplyOpacity(color.r, parentColor.r), multiplyOpacity(color.g, parentColor.g),
                      multiplyOpacity(color.b, parentColor.b)};
    if (cascadeColor) propagateColor();
}

void Node::propagateColor() {
    for (auto& child : children) child->updateDisplayedColor(displayedColor);
}

// Children are refreshed in both cases: once cascading is off, later updates no longer reach them,
// so they must be reset to full parent opacity here or they would keep the old dimming.
void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity = enabled;
    for (auto& child : children) child->updateDisplayedOpacity(enabled ? displayedOpacity : kFullOpacity);
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor = enabled;
    for (auto& child : children) child->updateDisplayedColor(enabled ? displayedColor : Color3B::WHITE);
}

// --- life cycle ---

void Node::onEnter() {
    running = true;
    const auto snapshot = children;
    for (auto& child : snapshot)
        if (child->parent == this && !child->running) child->onEnter();
    resume();
}

void Node::onEnterTransitionDidFinish() {
    const auto snapshot = children;
    for (auto& child : snapshot)
        if (child->parent == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    const auto snapshot = children;
    for (auto& child : snapshot)
        if (child->parent == this) child->onExitTransitionDidStart();
}

// Mirrors onEnter: children leave first, then this node's timers and actions are paused. They are
// kept, not dropped, so a node removed without cleanup can pick them up when it enters again.
void Node::onExit() {
    const auto snapshot = children;
    for (auto& child : snapshot)
        if (child->parent == this && child->running) child->onExit();
    pause();
    running = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    getEventDispatcher()->removeEventListenersForTarget(this);
    const auto snapshot = children;
    for (auto& child : snapshot) child->cleanup();
}

// --- per-frame work ---

void Node::scheduleUpdate() {
    Director::getInstance()->getScheduler()->scheduleUpdate(
        this, [this](float delta) { update(delta); }, !running);
}

void Node::unscheduleUpdate() {
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(std::move(callback), this, interval,
                                                      Scheduler::kRepeatForever, 0, !running, key);
}

// Interval 0 and repeat count 0 leave the delay as the only wait before the single call.
void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(std::move(callback), this, 0, 0, delay, !running, key);
}

void Node::unschedule(const std::string& key) {
    Director::getInstance()->getScheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

void Node::pause() {
    Director* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
}

void Node::resume() {
    Director* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
}

// --- actions ---

Action* Node::runAction(Action* action) {
    Director::getInstance()->getActionManager()->addAction(action, this, !running);
    return action;
}

void Node::stopAllActions() {
    Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int actionTag) {
    Director::getInstance()->getActionManager()->removeActionByTag(actionTag, this);
}

void Node::stopAllActionsByTag(int actionTag) {
    Director::getInstance()->getActionManager()->removeAllActionsByTag(actionTag, this);
}

Action* Node::getActionByTag(int actionTag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(actionTag, this);
}

int Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- transforms ---

const glm::mat4& Node::getNodeToParentTransform() const {
    if (transformDirty) {
        glm::mat4 matrix = glm::translate(glm::mat4(1.0f), glm::vec3(position, 0));
        if (rotation != 0) matrix = glm::rotate(matrix, glm::radians(-rotation), glm::vec3(0, 0, 1));
        matrix = glm::scale(matrix, glm::vec3(scaleX, scaleY, 1));
        const Vec2 anchor = getAnchorPointInPoints();
        transform = glm::translate(matrix, glm::vec3(-anchor, 0));
        transformDirty = false;
    }
    return transform;
}

// Nothing is cached at this level, so moving an ancestor needs no marking of its descendants; the
// cost is one multiplication per ancestor on each call.
glm::mat4 Node::getNodeToWorldTransform() const {
    glm::mat4 matrix = getNodeToParentTransform();
    for (const Node* node = parent; node; node = node->parent)
        matrix = node->getNodeToParentTransform() * matrix;
    return matrix;
}

// An inverse exists only if no scale on the way to the root is 0.
glm::mat4 Node::getWorldToNodeTransform() const {
    return glm::inverse(getNodeToWorldTransform());
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    const glm::vec4 local = getWorldToNodeTransform() * glm::vec4(worldPoint, 0, 1);
    return {local.x, local.y};
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    const glm::vec4 world = getNodeToWorldTransform() * glm::vec4(nodePoint, 0, 1);
    return {world.x, world.y};
}

// Measured from the anchor: the world point where the node's anchor sits gives (0, 0).
Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return boundsUnder(getNodeToParentTransform(), contentSize);
}

// All four corners are transformed because a rotation can make any of them the extreme one. A
// 100x50 box turned 90 degrees clockwise about its origin becomes Rect(0, -100, 50, 100).
Rect boundsUnder(const glm::mat4& matrix, Size size) {
    const Vec2 corners[] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec4 point = matrix * glm::vec4(corners[i], 0, 1);
        // Starting from the first corner instead of 0 keeps the origin out of boxes that lie away
        // from it.
        if (i == 0) {
            minX = maxX = point.x;
            minY = maxY = point.y;
        }
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The point is brought into the node's own space, so a rotated or scaled node is tested against
// its true shape, not its bounding box. Edges count as inside, and children reaching beyond the
// content box do not extend it.
bool Node::hitTest(Vec2 worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, contentSize.width, contentSize.height).containsPoint(local);
}

// --- drawing ---

void Node::visit(Renderer& renderer, const glm::mat4& parentTransform) {
    // An invisible node hides its whole subtree, since the children are reached only from here.
    if (!visible) return;
    const glm::mat4 world = parentTransform * getNodeToParentTransform();
    sortAllChildren();
    // Hold the children: a draw may change the list.
    const auto snapshot = children;
    size_t index = 0;
    // Relies on the sort above: negative orders come first, so one index splits the list into
    // children drawn behind the node and those drawn over it.
    for (; index < snapshot.size() && snapshot[index]->localZOrder < 0; ++index)
        snapshot[index]->visit(renderer, world);
    draw(renderer, world);
    for (; index < snapshot.size(); ++index) snapshot[index]->visit(renderer, world);
}

void Node::draw(Renderer&, const glm::mat4&) {}

void Node::setGLProgram(GLProgram* value) {
    program = value;
}

EventDispatcher* Node::getEventDispatcher() const {
    return Director::getInstance()->getEventDispatcher();
}

}  // namespace engine
