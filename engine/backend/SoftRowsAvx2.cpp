// Built with AVX2 where the compiler targets x86-64 (see engine/CMakeLists.txt); nothing here
// runs unless Avx2Kernels found the processor has it.
#include "engine/backend/SoftRows.h"

#if defined(__AVX2__)
#include "engine/backend/SoftRowLoops.h"
#endif

namespace sky::soft {

const RowKernels* BuiltAvx2Kernels() {
#if defined(__AVX2__)
  static constexpr RowKernels kKernels = MakeKernels<Avx2>();
  return &kKernels;
#else
  return nullptr;
#endif
}

}  // namespace sky::soft
