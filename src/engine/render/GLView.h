#pragma once
// The window and its OpenGL ES 2 context. Under SDL_VIDEODRIVER=offscreen it renders with no display,
// which is how the tests run the real renderer.
#include <cstdint>
#include <string>

#include "engine/scene/Application.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Ref.h"

namespace engine {

// Counts the GL contexts made so far. A GL object remembers the count it was made under and is
// deleted only in that context: after a loss its name may belong to something else.
uint32_t currentContextGeneration();

// The host's own message box, over the window when it is shown. A hidden window (offscreen runs)
// shows nothing and only logs the text. The last box asked for stays readable.
struct SystemMessage {
    std::string text;
    std::string title;
};
void showSystemMessageBox(const std::string& text, const std::string& title);
const SystemMessage& lastSystemMessage();

class GLView : public Ref {
  public:
    struct Options {
        std::string title = "Pintavo";
        int width = 640;
        int height = 1136;
        bool visible = false;
        bool resizable = false;
        GLContextAttributes attributes;
    };

    // Null with a message in *error when there is no video driver or no GL.
    static GLView* create(const Options& options, std::string* error);
    ~GLView() override;

    // The drawable size in pixels.
    Size getFrameSize() const;
    void setFrameSize(int width, int height);
    void swapBuffers();
    bool makeCurrent();
    // Throws the context away and makes a new one, as a phone does after the background.
    bool recreateContext(std::string* error);
    // The window as an SDL_Window*, for the desktop program.
    void* getWindowHandle() const { return window; }
    int getStencilBits() const { return stencilBits; }
    bool isVisible() const { return options.visible; }

  private:
    GLView() = default;
    bool createContext(std::string* error);

    void* window = nullptr;
    void* context = nullptr;
    Options options;
    int stencilBits = 0;
};

}  // namespace engine
