/*
 * Opens a window with an OpenGL context through SDL, turns its events into calls on an input sink,
 * and draws the world into it. Each frame is rendered to a framebuffer owned here and then copied
 * to the window, which lets saveScreenshot read the picture back. All state lives in Impl: open
 * fills it step by step, and its failure paths go through close, which releases whatever was set
 * up so far. Without a window, pumpEvents, draw and waitForDrawing return at once and
 * saveScreenshot reports an error.
 */
#include "engine/frontend/frontend.h"

#include <SDL2/SDL.h>
#include <stb_image_write.h>

#include <stdexcept>
#include <vector>

#ifdef MARIONETTE_KEEP_LIBRARIES_LOADED
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/core/log.h"
#include "engine/frontend/gl.h"
#include "engine/frontend/gl_renderer.h"
#include "engine/frontend/key_names.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

#ifdef MARIONETTE_KEEP_LIBRARIES_LOADED
// The sanitizer build only: every library loaded so far (the OpenGL driver and what it
// pulled in) stays mapped to the end of the process. The driver keeps allocations for
// the life of the process and is unloaded when the video subsystem quits; the leak
// check at exit then sees addresses in no module and cannot match them to the
// library names in cmake/lsan.supp. Kept loaded, the driver's leaks are named and
// suppressed, and every other leak still fails the test.
void keepLibrariesLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        // The name test passes over entries without an absolute path, such as the main program.
        // RTLD_NOLOAD finds a library only if it is already loaded, RTLD_NODELETE keeps it from
        // being unmapped later, and returning 0 continues the iteration.
        if (info->dlpi_name && info->dlpi_name[0] == '/') dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}
#else
void keepLibrariesLoaded() {}
#endif

}  // namespace

struct Frontend::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // Records that SDL_InitSubSystem succeeded, so close quits the subsystem once for each
  // successful start.
  bool videoStarted = false;
  std::string error;
  int width = 0, height = 0;
  // Our framebuffer: every frame is drawn here, then copied to the window.
  GLuint framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
  int bufferWidth = 0, bufferHeight = 0;
  bool drewFrame = false;
  // Counts frames since the last open; close sets it back to zero.
  uint64_t framesDrawn = 0;
  std::unique_ptr<GlRenderer> renderer;

  // Returns false so that a caller can store the message and leave in one statement.
  bool fail(const std::string& what) {
    error = what;
    return false;
  }
  // Called at the start of each draw, so a resize taken from the events takes effect with the next
  // frame. The GL names are generated once; later size changes just give the renderbuffers new
  // storage.
  void resizeBuffers() {
    if (bufferWidth == width && bufferHeight == height && framebuffer) return;
    if (!framebuffer) {
      glGenFramebuffers(1, &framebuffer);
      glGenRenderbuffers(1, &colorBuffer);
      glGenRenderbuffers(1, &depthBuffer);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    bufferWidth = width;
    bufferHeight = height;
    // New storage has undefined contents, so screenshots are refused until a draw has finished.
    drewFrame = false;
  }
  void readSize() {
    SDL_GL_GetDrawableSize(window, &width, &height);
    // Falls back to window units when SDL reports no drawable size. The clamp to 1 below keeps a
    // zero size from reaching the buffer allocation.
    if (width <= 0 || height <= 0) SDL_GetWindowSize(window, &width, &height);
    width = std::max(1, width);
    height = std::max(1, height);
  }
  // SDL positions are y down from the top-left; the engine's are y up from the bottom-left.
  Vector2 toScreen(float x, float y) const {
    // Window units and drawable pixels can differ on high-DPI displays. With an 800 x 600 window
    // and a 1600 x 1200 drawable both factors are 2, so the point (100, 50) becomes (200, 1200 -
    // 100) = (200, 1100).
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window, &windowW, &windowH);
    const float sx = windowW > 0 ? static_cast<float>(width) / static_cast<float>(windowW) : 1.0f;
    const float sy = windowH > 0 ? static_cast<float>(height) / static_cast<float>(windowH) : 1.0f;
    return {x * sx, static_cast<float>(height) - y * sy};
  }
};

Frontend::Frontend() : impl_(std::make_unique<Impl>()) {}
Frontend::~Frontend() { close(); }

bool Frontend::isOpen() const { return impl_->window != nullptr; }

void Frontend::showError(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), impl_->window);
}
const std::string& Frontend::lastError() const { return impl_->error; }
int Frontend::width() const { return impl_->width; }
int Frontend::height() const { return impl_->height; }
uint64_t Frontend::framesDrawn() const { return impl_->framesDrawn; }

void Frontend::waitForDrawing() {
  if (!impl_->window) return;
  SDL_GL_MakeCurrent(impl_->window, impl_->context);
  // Blocks until the GL commands issued so far have completed.
  glFinish();
}

std::string Frontend::glDescription() const {
  // The result is empty when there is no context; a string the driver does not supply reads as
  // "?".
  if (!impl_->context) return {};
  const auto text = [](GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return std::string(s ? s : "?");
  };
  return "GL " + text(GL_VERSION) + " / " + text(GL_RENDERER);
}

bool Frontend::open(int width, int height, const std::string& title, bool offscreen) {
  // Opening again is allowed: whatever an earlier open left is torn down first.
  close();
  Impl& m = *impl_;
  m.error.clear();
  // Has to be set before the video subsystem starts, since SDL picks its driver at that moment.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : "");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    // The message is copied before close runs, because the SDL calls in there could replace it.
    const std::string why = SDL_GetError();
    close();
    return m.fail("SDL video (" + std::string(offscreen ? "offscreen" : "default") + " driver) cannot start: " + why);
  }
  m.videoStarted = true;
  // These attributes affect windows and contexts created afterwards, so they come before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
  m.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!m.window) {
    const std::string why = SDL_GetError();
    close();
    return m.fail("cannot open a window: " + why);
  }
  m.context = SDL_GL_CreateContext(m.window);
  if (!m.context) {
    const std::string why = SDL_GetError();
    close();
    return m.fail("cannot create an OpenGL 3.3 core context: " + why);
  }
  SDL_GL_MakeCurrent(m.window, m.context);
  // On screen, swaps wait for the vertical sync; offscreen they return without waiting for it.
  SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
  // Offscreen windows report the size they were asked for.
  m.readSize();
  if (offscreen) {
    m.width = std::max(1, width);
    m.height = std::max(1, height);
  }
  try {
    m.renderer = std::make_unique<GlRenderer>();
    m.renderer->initialize();
  } catch (const std::exception& e) {
    const std::string why = e.what();
    close();
    return m.fail(why);
  }
  // Placed after the context and renderer are set up, so libraries loaded on their behalf are
  // included.
  keepLibrariesLoaded();
  // A font error is not fatal: it is logged, and open still succeeds.
  if (!m.renderer->fontError().empty()) Log::warning("Front end: {0}; texts are not drawn", m.renderer->fontError());
  m.resizeBuffers();
  Screen::setSize(m.width, m.height);
  return true;
}

// Undoes open in reverse: GL objects, context, window, then the video subsystem. Each step tests
// what exists and the handles are cleared, so it also handles a half-opened state or a second
// call. The error text is left alone.
void Frontend::close() {
  Impl& m = *impl_;
  if (m.context) {
    // GL objects can be deleted only while their context is current, so this precedes the release
    // of the renderer and buffers.
    SDL_GL_MakeCurrent(m.window, m.context);
    m.renderer.reset();
    if (m.framebuffer) {
      glDeleteFramebuffers(1, &m.framebuffer);
      glDeleteRenderbuffers(1, &m.colorBuffer);
      glDeleteRenderbuffers(1, &m.depthBuffer);
    }
    SDL_GL_DeleteContext(m.context);
  }
  m.renderer.reset();
  m.framebuffer = m.colorBuffer = m.depthBuffer = 0;
  m.bufferWidth = m.bufferHeight = 0;
  m.context = nullptr;
  if (m.window) SDL_DestroyWindow(m.window);
  m.window = nullptr;
  if (m.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  m.videoStarted = false;
  m.drewFrame = false;
  m.framesDrawn = 0;
}

void Frontend::pumpEvents(FrontendInputSink& sink) {
  Impl& m = *impl_;
  if (!m.window) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        sink.quit();
        break;
      case SDL_WINDOWEVENT:
        // SDL sends this event for resizes by the user and by the program alike. Screen is updated
        // before the sink is told, so a sink that reads Screen sees the new size.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          m.readSize();
          Screen::setSize(m.width, m.height);
          sink.resized(m.width, m.height);
        }
        break;
      // Touches also arrive as emulated mouse events; those are left out so that
      // each finger is reported once, as a touch.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          sink.pointerDown(m.toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          sink.pointerUp(m.toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          sink.pointerMove(m.toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      // Unlike mouse positions, these scale straight from the pixel size: (0.25, 0.25) at 1000 x
      // 800 becomes (250, 600).
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Finger positions are 0..1 of the window, y down.
        const Vector2 p{e.tfinger.x * static_cast<float>(m.width), (1.0f - e.tfinger.y) * static_cast<float>(m.height)};
        const int finger = static_cast<int>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) sink.touchDown(finger, p);
        else if (e.type == SDL_FINGERMOTION) sink.touchMove(finger, p);
        else sink.touchUp(finger, p);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // A held key sends further SDL_KEYDOWN events marked as repeats; dropping them leaves one
        // keyDown per press.
        if (e.key.repeat) break;
        const std::string name = keyName(e.key.keysym.sym);
        // Keys for which keyName gives an empty name are not reported to the sink.
        if (name.empty()) break;
        if (e.type == SDL_KEYDOWN) sink.keyDown(name);
        else sink.keyUp(name);
        break;
      }
      default:
        break;
    }
  }
}

void Frontend::draw(World& world) {
  Impl& m = *impl_;
  if (!m.window) return;
  SDL_GL_MakeCurrent(m.window, m.context);
  // Brings the buffers to the current size first, since the renderer is given the same width and
  // height.
  m.resizeBuffers();
  glBindFramebuffer(GL_FRAMEBUFFER, m.framebuffer);
  m.renderer->drawWorld(world, m.width, m.height);
  // Show it: copy our framebuffer to the window's.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Both rectangles are equal, so pixels are copied one to one without scaling. Depth stays
  // behind, as the window shows colour alone.
  glBlitFramebuffer(0, 0, m.width, m.height, 0, 0, m.width, m.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  SDL_GL_SwapWindow(m.window);
  m.drewFrame = true;
  ++m.framesDrawn;
}

bool Frontend::saveScreenshot(const std::string& path) {
  Impl& m = *impl_;
  if (!m.window) return m.fail("no window is open");
  if (!m.drewFrame) return m.fail("no frame has been drawn yet");
  SDL_GL_MakeCurrent(m.window, m.context);
  // Four bytes per pixel; the casts make the multiplication run in size_t rather than int.
  std::vector<unsigned char> pixels(static_cast<size_t>(m.width) * static_cast<size_t>(m.height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m.framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, m.width, m.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL rows run bottom-up; PNG rows top-down. Alpha is forced opaque: the picture is
  // what the player saw.
  const size_t row = static_cast<size_t>(m.width) * 4;
  std::vector<unsigned char> flipped(pixels.size());
  for (int y = 0; y < m.height; ++y) {
    // With a height of 3, output rows 0, 1 and 2 read source rows 2, 1 and 0.
    const unsigned char* src = pixels.data() + static_cast<size_t>(m.height - 1 - y) * row;
    unsigned char* dst = flipped.data() + static_cast<size_t>(y) * row;
    for (size_t i = 0; i < row; i += 4) {
      dst[i] = src[i];
      dst[i + 1] = src[i + 1];
      dst[i + 2] = src[i + 2];
      dst[i + 3] = 255;
    }
  }
  // stb returns 0 when it cannot write the file. The last argument is the row stride in bytes,
  // equal to row because flipped has no padding.
  if (!stbi_write_png(path.c_str(), m.width, m.height, 4, flipped.data(), static_cast<int>(row)))
    return m.fail("cannot write the screenshot '" + path + "'");
  return true;
}

}  // namespace engine
