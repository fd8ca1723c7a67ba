#pragma once
// Counts calls of the global operator new in this test binary (allocation_counter.cpp
// replaces it), so that a test can prove a code path allocates nothing.
#include <cstddef>

namespace game::test {

std::size_t allocationCount();

}  // namespace game::test
