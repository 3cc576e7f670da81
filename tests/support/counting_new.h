// Replaces the global operator new of a test program with one that counts every allocation.
// Include it in exactly one file of the program.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace testing_support {
// Allocations made through operator new so far.
inline std::atomic<long> allocations{0};
}  // namespace testing_support

void* operator new(std::size_t size) {
  ++testing_support::allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
