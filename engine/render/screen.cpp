/*
 * Keeps the screen size in two file-level variables shared by all callers; setSize(0, 720) stores
 * 1 x 720.
 */
#include "engine/render/screen.h"

#include <algorithm>

namespace engine {
namespace {
int screenWidth = Screen::kDefaultWidth;
int screenHeight = Screen::kDefaultHeight;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
void Screen::setSize(int width, int height) {
  screenWidth = std::max(1, width);
  screenHeight = std::max(1, height);
}

}  // namespace engine
