// The desktop program: a window, the mouse as a finger, the wheel as scroll and pinch, Esc as the
// back key, and a fixed 60 Hz frame loop around the game library.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "DesktopOptions.h"
#include "DesktopPhone.h"
#include "app/NativeEntry.h"

namespace {

// The design's shape, also used to derive the width when the height has to shrink.
constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 1136;
constexpr double kFrameSeconds = 1.0 / 60.0;
// After a stall (a debugger, a slow disk) the loop catches up at most this many frames.
constexpr int kMaxCatchUpFrames = 4;
// Ctrl+wheel pinches two fingers this far apart, each wheel step scaling the distance.
constexpr float kPinchStartDistance = 120;
constexpr float kPinchStepFactor = 1.1f;
constexpr Uint32 kPinchIdleMs = 300;
// Touch ids: the mouse and the two pinch fingers need different ones, so that a pinch during a
// drag is not taken for the same finger.
constexpr int kMouseTouch = 0;
constexpr int kPinchTouchA = 100;
constexpr int kPinchTouchB = 101;
// Wheel steps become this many pixels of scroll.
constexpr float kScrollStep = 1;

// The window fits the screen height with the design's shape, unless a size was given.
void chooseWindowSize(const desktop::DesktopOptions& options, int& width, int& height) {
    width = options.width > 0 ? options.width : kDesignWidth;
    height = options.height > 0 ? options.height : kDesignHeight;
    // A given width is kept as it is, even if the window then exceeds the screen.
    if (options.width > 0) return;
    SDL_Rect usable;
    // Leaves a tenth of the usable height free. With 1040 usable, the height becomes 936 and the
    // width 936 * 640 / 1136 = 527.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && height > usable.h * 9 / 10) {
        height = usable.h * 9 / 10;
        width = height * kDesignWidth / kDesignHeight;
    }
}

// Turns SDL events into the game's touches, scrolls, keys and text. It remembers whether the mouse
// finger or the pinch is down, so that each touch begun is later ended under the same id. tick()
// must run regularly, because a wheel has no release event to end a pinch.
class Input {
  public:
    explicit Input(SDL_Window* gameWindow) : window(gameWindow) {}

    // Window points to drawable pixels (they differ on high-density screens).
    void toPixels(int x, int y, float& px, float& py) const {
        // The sizes are asked for on each call, so resizing needs no extra care. With a 640 point
        // window drawn at 1280 pixels, x = 100 becomes 200.
        int windowWidth = 1, windowHeight = 1, pixelWidth = 1, pixelHeight = 1;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
        px = static_cast<float>(x) * pixelWidth / windowWidth;
        py = static_cast<float>(y) * pixelHeight / windowHeight;
    }

    // Returns false when the program should end.
    bool handle(const SDL_Event& event) {
        float x = 0, y = 0;
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                toPixels(event.button.x, event.button.y, x, y);
                mouseDown = true;
                pintavo_touch(PINTAVO_TOUCH_BEGAN, kMouseTouch, x, y);
                break;
            case SDL_MOUSEMOTION:
                // Movement without the button held is no touch, as a finger in the air would not
                // be.
                if (!mouseDown) break;
                toPixels(event.motion.x, event.motion.y, x, y);
                pintavo_touch(PINTAVO_TOUCH_MOVED, kMouseTouch, x, y);
                break;
            case SDL_MOUSEBUTTONUP:
                // A release without a press seen here is dropped, so the game gets no end for a
                // touch that never began.
                if (event.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
                toPixels(event.button.x, event.button.y, x, y);
                mouseDown = false;
                pintavo_touch(PINTAVO_TOUCH_ENDED, kMouseTouch, x, y);
                break;
            case SDL_MOUSEWHEEL:
                wheel(event.wheel);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                key(event.key);
                break;
            case SDL_TEXTINPUT:
                pintavo_text(event.text.text);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) pintavo_pause();
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) pintavo_resume(0);
                break;
            default:
                break;
        }
        return true;
    }

    // Ends a pinch once the wheel has been still for a moment.
    void tick() {
        // The unsigned difference stays right even when SDL's millisecond counter wraps round to
        // zero.
        if (pinching && SDL_GetTicks() - lastPinch > kPinchIdleMs) endPinch();
    }

  private:
    void wheel(const SDL_MouseWheelEvent& event) {
        int mouseX = 0, mouseY = 0;
        // The position comes from the current mouse state, then goes through the same conversion
        // as the touches.
        SDL_GetMouseState(&mouseX, &mouseY);
        float x = 0, y = 0;
        toPixels(mouseX, mouseY, x, y);
        if (SDL_GetModState() & KMOD_CTRL) {
            // The first Ctrl+wheel event puts both fingers down, 60 pixels either side of the
            // mouse. The centre then stays fixed until the pinch ends, even if the mouse moves.
            if (!pinching) {
                pinching = true;
                centreX = x;
                centreY = y;
                distance = kPinchStartDistance;
                pintavo_touch(PINTAVO_TOUCH_BEGAN, kPinchTouchA, centreX - distance / 2, centreY);
                pintavo_touch(PINTAVO_TOUCH_BEGAN, kPinchTouchB, centreX + distance / 2, centreY);
            }
            // One step up widens 120 to 132, two to about 145; a step down divides by the same
            // factor, so equal steps up and down cancel out.
            for (int step = 0; step < std::abs(event.y); ++step)
                distance = event.y > 0 ? distance * kPinchStepFactor : distance / kPinchStepFactor;
            pintavo_touch(PINTAVO_TOUCH_MOVED, kPinchTouchA, centreX - distance / 2, centreY);
            pintavo_touch(PINTAVO_TOUCH_MOVED, kPinchTouchB, centreX + distance / 2, centreY);
            // Each wheel event starts the idle time afresh, so a slow but steady pinch stays one
            // gesture.
            lastPinch = SDL_GetTicks();
            return;
        }
        pintavo_scroll(x, y, event.preciseX * kScrollStep, event.preciseY * kScrollStep);
    }

    void endPinch() {
        // Cleared here so that the idle timeout and the release of Ctrl cannot both end the same
        // pinch.
        pinching = false;
        pintavo_touch(PINTAVO_TOUCH_ENDED, kPinchTouchA, centreX - distance / 2, centreY);
        pintavo_touch(PINTAVO_TOUCH_ENDED, kPinchTouchB, centreX + distance / 2, centreY);
    }

    void key(const SDL_KeyboardEvent& event) {
        const int pressed = event.type == SDL_KEYDOWN ? 1 : 0;
        // Holding Esc must count as one press of the back key. The other keys keep their repeats,
        // so a held Backspace or arrow goes on working.
        if (event.repeat && event.keysym.sym == SDLK_ESCAPE) return;
        switch (event.keysym.sym) {
            case SDLK_ESCAPE:
            case SDLK_AC_BACK:
                pintavo_key(PINTAVO_KEY_BACK, pressed);
                break;
            case SDLK_RETURN:
                pintavo_key(PINTAVO_KEY_ENTER, pressed);
                break;
            case SDLK_BACKSPACE:
                pintavo_key(PINTAVO_KEY_BACKSPACE, pressed);
                break;
            case SDLK_LEFT:
                pintavo_key(PINTAVO_KEY_LEFT, pressed);
                break;
            case SDLK_RIGHT:
                pintavo_key(PINTAVO_KEY_RIGHT, pressed);
                break;
            case SDLK_LCTRL:
            case SDLK_RCTRL:
                // Letting go of either Ctrl key ends the pinch at once instead of waiting for the
                // idle time.
                if (!pressed && pinching) endPinch();
                break;
            default:
                break;
        }
    }

    SDL_Window* window;
    bool mouseDown = false;
    bool pinching = false;
    float centreX = 0, centreY = 0, distance = 0;
    Uint32 lastPinch = 0;
};

// The path of a file or folder next to the program, whatever the working directory. On Linux
// /proc/self/exe names the running program; where that fails, argv[0] made absolute has to do.
std::string besideProgram(const char* argv0, const char* name) {
    std::error_code code;
    auto program = std::filesystem::canonical("/proc/self/exe", code);
    if (code) program = std::filesystem::absolute(argv0);
    return (program.parent_path() / name).string();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = desktop::parseArguments(argc, argv, &error);
    if (!parsed) {
        std::fprintf(stderr, "pintavo-desktop: %s\n%s", error.c_str(), desktop::usage().c_str());
        // Exit codes: 2 for bad arguments, 1 when the video system or the game cannot start, 0
        // otherwise.
        return 2;
    }
    desktop::DesktopOptions options = *parsed;
    if (options.help) {
        std::fputs(desktop::usage().c_str(), stdout);
        return 0;
    }
    if (options.dataDir.empty()) options.dataDir = desktop::defaultDataDir();
    if (options.resourceDir.empty()) options.resourceDir = besideProgram(argv[0], "res");
    std::error_code code;
    std::filesystem::create_directories(options.dataDir, code);
    const std::string settings =
        desktop::loadSettings(options.dataDir, options.server, options.websocket, &error);
    // A message from loading the settings is only printed; the start goes on with the text that
    // was returned.
    if (!error.empty()) std::fprintf(stderr, "pintavo-desktop: %s\n", error.c_str());

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "pintavo-desktop: cannot start the video system: %s\n", SDL_GetError());
        return 1;
    }
    // Installed before pintavo_start, so the phone's methods are there when the game first calls
    // them.
    desktop::installDesktopPhone(
        {desktop::picturesFolder(), std::filesystem::path(options.dataDir) / "photos"});
    int width = 0, height = 0;
    chooseWindowSize(options, width, height);
    // Holds bare pointers into options and settings, so both must stay alive and unchanged while
    // it is in use.
    PintavoStartOptions start{width,
                              height,
                              options.resourceDir.c_str(),
                              options.dataDir.c_str(),
                              settings.c_str(),
                              options.hidden ? 0 : 1};
    if (pintavo_start(&start) != 0) {
        std::fputs("pintavo-desktop: the game could not start (see the message above)\n", stderr);
        SDL_Quit();
        return 1;
    }
    auto* window = static_cast<SDL_Window*>(pintavo_window());
    Input input(window);
    // Typed characters arrive as SDL_TEXTINPUT events, apart from the key events, and need text
    // input switched on.
    SDL_StartTextInput();

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // The time the next frame is due, in seconds; starting at the present makes the first frame
    // run at once.
    double next = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
    bool running = true;
    while (running) {
        SDL_Event event;
        // All waiting events are handled before any frame, so a frame sees the latest input. A
        // quit still lets the rest of the queue be read but runs no further frame.
        while (SDL_PollEvent(&event))
            if (!input.handle(event)) running = false;
        input.tick();
        const double now = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
        int frames = 0;
        // Runs one frame for each sixtieth of a second that has passed. After a 0.1 second delay
        // about six are due: four run now and the rest in the next round.
        while (running && now >= next && frames < kMaxCatchUpFrames) {
            if (pintavo_frame() != 0) running = false;
            next += kFrameSeconds;
            ++frames;
        }
        // Still more than four frames behind, the loop gives up the lost time. After a one second
        // stall, four frames run and the remaining 0.93 seconds are dropped, rather than played at
        // high speed.
        if (now > next + kFrameSeconds * kMaxCatchUpFrames) next = now;
        const double wait = next - static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
        // Cut down to whole milliseconds, so the loop wakes slightly early, never planned late:
        // 16.7 becomes 16, and short rounds fill the remainder until the frame is due.
        if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
    // The game is stopped while SDL is still running, then SDL is shut down.
    pintavo_stop();
    SDL_Quit();
    return 0;
}
