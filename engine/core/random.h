#pragma once
// Seeded random numbers. Float ranges include both ends; integer ranges exclude the top.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void seed(uint64_t seed) { engine_.seed(seed); }

  // Uniform in [min, max], both ends included.
  float range(float min, float max) {
    if (max < min) std::swap(min, max);
    // 24 random bits over [0, 2^24] inclusive give every float step, ends included.
    const uint64_t bits = engine_() % ((1u << 24) + 1u);
    return min + (max - min) * (static_cast<float>(bits) / static_cast<float>(1u << 24));
  }
  // Uniform in [min, max): the top is excluded; returns min when the range is empty.
  int range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(engine_);
  }
  // Uniform in [0, 1].
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
