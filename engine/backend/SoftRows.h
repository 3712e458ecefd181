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

/// Where each target row takes its texels from: rows of a texture, stepped down in 16.16.
struct TexelRows {
  const uint32_t* texels;  // the texture's row 0
  int64_t pitch;           // pixels from one texture row to the next
  int64_t v, dv;           // the texture row of the first target row (16.16) and its step a row
  int first, last;         // the texture rows that may be read
};

/// Where the texels of a row across a turned picture lie: at pixel i, column (u + i du) >> 16 and
/// row (v + i dv) >> 16 (16.16), each held within the part of the texture the picture maps.
struct TexelWalk {
  int64_t u, du, v, dv;
  int32_t firstColumn, lastColumn, firstRow, lastRow;
  int32_t pitch;  // pixels from one texture row to the next
};
/// Room a walk's output needs past its pixels: whole registers are written.
constexpr int kWalkSpare = 8;

/// Each draws p_height rows of p_count target pixels, p_targetPitch pixels apart.
struct RowKernels {
  /// Each row from a run of texels from p_column on.
  void (*run)(uint32_t* p_target, int p_targetPitch, int p_height, int p_count, const TexelRows& p_rows, int32_t p_column,
              RowLook p_look);
  /// Each row from the texels at p_columns.
  void (*gather)(uint32_t* p_target, int p_targetPitch, int p_height, int p_count, const TexelRows& p_rows,
                 const int32_t* p_columns, RowLook p_look);
  /// Each texel mixed from the ones at p_columns and the next, of the texture row and the next:
  /// p_weights (in both 16-bit halves) across, the fraction of the 16.16 row down.
  void (*smooth)(uint32_t* p_target, int p_targetPitch, int p_height, int p_count, const TexelRows& p_rows,
                 const int32_t* p_columns, const uint32_t* p_weights, RowLook p_look);
  /// Each pixel's texel along p_walk, as pixels from the texture's row 0 (gather then takes them
  /// from row 0 with no step down). p_out has room for p_count + kWalkSpare.
  void (*walk)(int32_t* p_out, int p_count, const TexelWalk& p_walk);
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
