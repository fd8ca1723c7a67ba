/*
 * Treats a colour as a plain value whose arithmetic handles alpha just like the other channels.
 * Sums, differences and scaled colours are not clamped, so they can leave the nominal range. Hex
 * text enters through fromHex, which reports bad input as nullopt and maps bytes straight to
 * floats with no gamma conversion.
 */
#pragma once
// Linear RGBA colour with float channels, nominally in [0, 1].

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/mathf.h"

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  // A slightly warm yellow, the one authored content expects.
  static constexpr Color yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }

  // Parses "#RRGGBB" or "#RRGGBBAA" (hex digits in either case); nullopt otherwise.
  static constexpr std::optional<Color> fromHex(std::string_view text);

  // Exact float comparison, so a colour that has been through arithmetic can miss a constant it
  // nearly equals.
  friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
// Alpha is subtracted too: white() - red() gives (0, 1, 1, 0), which has zero alpha.
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Channel-wise product (tinting).
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, Color c) { return c * s; }

// A t outside [0, 1] extrapolates: black to white at t = 2 gives 2 in r, g and b.
constexpr Color lerpUnclamped(Color x, Color y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
constexpr Color lerp(Color x, Color y, float t) { return lerpUnclamped(x, y, clamp01(t)); }

constexpr std::optional<Color> Color::fromHex(std::string_view text) {
  // The empty test must come first, since front() on an empty view is undefined.
  if (text.empty() || text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // Alpha starts at 1, so the six-digit form, which fills only three channels, comes out opaque.
  float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  for (std::size_t i = 0; i < text.size() / 2; ++i) {
    const int hi = digit(text[2 * i]);
    const int lo = digit(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // The first digit is the high one: "80" gives 8 * 16 + 0 = 128, then 128 / 255, about 0.502.
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
