#include "engine/backend/SoftRows.h"

#include "engine/backend/SoftRowLoops.h"

namespace sky::soft {

const RowKernels& BaseKernels() {
#if defined(__SSE2__)
  static constexpr RowKernels kKernels = MakeKernels<Sse2>();
#else
  static constexpr RowKernels kKernels = MakeKernels<OnePixel>();
#endif
  return kKernels;
}

const RowKernels* Avx2Kernels() {
  // Asked here, in code built for any x86-64, before anything built for AVX2 runs.
#if defined(__x86_64__) || defined(__i386__)
  static const bool kRuns = __builtin_cpu_supports("avx2");
  return kRuns ? BuiltAvx2Kernels() : nullptr;
#else
  return nullptr;
#endif
}

const RowKernels& Kernels() {
  static const RowKernels* const kChosen = Avx2Kernels() ? Avx2Kernels() : &BaseKernels();
  return *kChosen;
}

}  // namespace sky::soft
