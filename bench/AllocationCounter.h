#pragma once
// Counts heap allocations by replacing the global operator new, so a benchmark can show that a
// warmed-up frame allocates nothing. Include it in exactly one file of a benchmark executable.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
inline size_t g_allocations = 0;
}  // namespace bench

void* operator new(std::size_t p_size) {
  ++bench::g_allocations;
  if (void* p = std::malloc(p_size ? p_size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t p_size) { return operator new(p_size); }
void* operator new(std::size_t p_size, std::align_val_t p_align) {
  ++bench::g_allocations;
  const std::size_t align = static_cast<std::size_t>(p_align);
  if (void* p = std::aligned_alloc(align, (p_size + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t p_size, std::align_val_t p_align) { return operator new(p_size, p_align); }
// The replacements pair malloc with free; GCC can't see that and warns at each one.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p_ptr) noexcept { std::free(p_ptr); }
void operator delete[](void* p_ptr) noexcept { std::free(p_ptr); }
void operator delete(void* p_ptr, std::size_t) noexcept { std::free(p_ptr); }
void operator delete[](void* p_ptr, std::size_t) noexcept { std::free(p_ptr); }
void operator delete(void* p_ptr, std::align_val_t) noexcept { std::free(p_ptr); }
void operator delete[](void* p_ptr, std::align_val_t) noexcept { std::free(p_ptr); }
