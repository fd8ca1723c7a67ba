#pragma once
// Navigation areas: every polygon of a navigation mesh belongs to one area (0..15).
// Queries take a mask with one bit per area they may cross.
#include <cstdint>

namespace engine {

inline constexpr int kNavAreaWalkable = 0;
inline constexpr int kNavAreaNotWalkable = 1;  // geometry that blocks but is never walked on
inline constexpr int kNavAreaJump = 2;
inline constexpr int kNavAreaCount = 16;

// Every area ("all areas"); also what -1 converts to.
inline constexpr uint32_t kNavAllAreas = 0xFFFFFFFFu;

constexpr uint32_t navAreaBit(int area) { return area >= 0 && area < kNavAreaCount ? 1u << area : 0u; }

}  // namespace engine
