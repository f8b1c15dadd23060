/*
 * Opens an SDL window, puts an OpenGL ES 2 context on it and replaces that context on request.
 * GLView::create starts the video system, sets the GL attributes, opens the window and hands over
 * to createContext, which recreateContext runs again on the same window. Each context made raises
 * a count kept for the whole process, so that holders of GL objects can tell whether theirs belong
 * to the current one. The last system message is also kept per process, not per view.
 */
#include "engine/render/GLView.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

uint32_t contextGeneration = 0;

SystemMessage& systemMessage() {
    static SystemMessage last;
    return last;
}

}  // namespace

const SystemMessage& lastSystemMessage() {
    return systemMessage();
}

void showSystemMessageBox(const std::string& text, const std::string& title) {
    systemMessage() = {text, title};
    logError("{}: {}", title, text);
    // The message is stored and logged before this check, so lastSystemMessage reports it even
    // when there is no view or the window is hidden.
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view || !view->isVisible()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(),
                             static_cast<SDL_Window*>(view->getWindowHandle()));
}

uint32_t currentContextGeneration() {
    return contextGeneration;
}

GLView* GLView::create(const Options& options, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    const GLContextAttributes& attributes = options.attributes;
    // SDL reads these attributes when the window and context are created, so they have to be set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | (options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window) {
        if (error) *error = std::string("cannot open a window with OpenGL ES 2: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto* view = new GLView();
    view->window = window;
    view->options = options;
    if (!view->createContext(error)) {
        // The view already owns the window, so its destructor closes it and gives back the video
        // system; doing either here as well would release them twice.
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool GLView::createContext(std::string* error) {
    auto* sdlWindow = static_cast<SDL_Window*>(window);
    SDL_GLContext created = SDL_GL_CreateContext(sdlWindow);
    if (!created) {
        if (error) *error = std::string("cannot create an OpenGL ES 2 context: ") + SDL_GetError();
        return false;
    }
    context = created;
    // Raised only once a context exists, so a failed attempt leaves the count alone. The first
    // context gets 1, and a generation still at 0 matches none.
    ++contextGeneration;
    SDL_GL_MakeCurrent(sdlWindow, created);
    // Vertical sync would tie the tests' frame steps to a display that is not there.
    SDL_GL_SetSwapInterval(0);
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    // The stencil size asked for in create is a request, so the context is asked what it really
    // has.
    stencilBits = bits;
    if (stencilBits == 0) logError("the GL context has no stencil buffer: clipped lists will not clip");
    return true;
}

GLView::~GLView() {
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    if (window) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(window));
        // Balances the SDL_InitSubSystem in create, which SDL counts per call.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

Size GLView::getFrameSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void GLView::setFrameSize(int width, int height) {
    SDL_SetWindowSize(static_cast<SDL_Window*>(window), width, height);
}

void GLView::swapBuffers() {
    glFlush();
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window));
}

bool GLView::makeCurrent() {
    return SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window), static_cast<SDL_GLContext>(context)) == 0;
}

bool GLView::recreateContext(std::string* error) {
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    // Cleared first so that, if createContext fails, the destructor does not delete the old
    // context a second time.
    context = nullptr;
    return createContext(error);
}

}  // namespace engine
