#pragma once
// What the game plugs into the engine: the start-up and the moves between foreground and background.
// The native entry points create the game's application and call these on the main thread.
namespace engine {

struct GLContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

class Application {
  public:
    virtual ~Application() = default;
    // Before the surface exists: the attributes the GL view is made with.
    virtual void initGLContextAttrs(GLContextAttributes&) {}
    // Once the GL view exists: set up the director and run the first scene.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

}  // namespace engine
