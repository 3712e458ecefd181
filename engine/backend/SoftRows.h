#pragma once
// The inner loops of the CPU rasteriser: one row of target pixels from texels, tinted and laid
// over (or copied). Built for SSE2 (four pixels at a time), and for AVX2 (eight) where the
// processor has it; every build gives the same pixels.
#include <cstdint>

#include "engine/render/Color.h"

namespace sky::soft {

struct RowLook {
  Color32 tint;  // every texel is multiplied by it
  bool blend;    // laid over the target; else the target takes the tinted texel
};

struct RowKernels {
  /// p_count texels in a run from p_source.
  void (*run)(uint32_t* p_target, int p_count, const uint32_t* p_source, RowLook p_look);
  /// The texels at p_columns of p_row.
  void (*gather)(uint32_t* p_target, int p_count, const uint32_t* p_row, const int32_t* p_columns, RowLook p_look);
  /// Each texel mixed from the ones at p_columns and the next of both rows: p_weights (in both
  /// 16-bit halves) across, p_down (0 to 255) from the top row to the bottom one.
  void (*smooth)(uint32_t* p_target, int p_count, const uint32_t* p_top, const uint32_t* p_bottom, uint32_t p_down,
                 const int32_t* p_columns, const uint32_t* p_weights, RowLook p_look);
};

/// The widest loops this processor runs.
const RowKernels& Kernels();
/// Four pixels at a time (one at a time without SSE2).
const RowKernels& BaseKernels();
/// Eight at a time; null when the build or the processor has no AVX2.
const RowKernels* Avx2Kernels();
/// The eight-at-a-time loops when built, whether or not the processor runs them: ask Avx2Kernels.
const RowKernels* BuiltAvx2Kernels();

}  // namespace sky::soft
