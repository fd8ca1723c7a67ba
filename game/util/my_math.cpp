/*
 * Wraps values by adding the modulus to a negative remainder.
 */
#include "game/util/my_math.h"

#include <cmath>
#include <stdexcept>

namespace game {

int MyMath::mod(int x, int m) {
  if (m == 0) throw std::domain_error("MyMath.mod: remainder by zero");
  // C++ keeps the dividend's sign: -6 % 4 is -2, which becomes 2.
  const int r = x % m;
  return r < 0 ? r + m : r;
}

float MyMath::mod(float x, float m) {
  const float r = std::fmod(x, m);
  return r < 0 ? r + m : r;
}

double MyMath::mod(double x, double m) {
  const double r = std::fmod(x, m);
  return r < 0 ? r + m : r;
}

}  // namespace game
