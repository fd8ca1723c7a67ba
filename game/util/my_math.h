#pragma once
// Remainders that are never negative, for wrapping indices and distances around a
// closed path: mod(-1, 4) == 3, mod(5, 4) == 1.
namespace game {

class MyMath {
 public:
  // The remainder of x by m, with m added when it is negative. Throws
  // std::domain_error for m == 0 (an integer remainder by zero has no value).
  static int mod(int x, int m);
  static float mod(float x, float m);
  static double mod(double x, double m);
};

}  // namespace game
