#pragma once
// The intrusive reference count every scene-graph object carries. An object starts with one reference
// held by its creator; autorelease() hands that reference to the frame's pool, which drops it when the
// frame ends, so a node created in a frame survives until something retains it or the frame is over.
#include <cstdint>

namespace engine {

class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; the object deletes itself when none are left.
    void release();
    // Moves the creator's reference into the pool drained at the end of the frame.
    Ref* autorelease();
    uint32_t getReferenceCount() const { return referenceCount; }

  protected:
    Ref() = default;

  private:
    uint32_t referenceCount = 1;
};

// Releases every object handed to autorelease() since the last drain. The director calls it at the
// end of each frame; tests that build nodes without frames may call it themselves.
void drainAutoreleasePool();
int autoreleasePoolSize();

}  // namespace engine
