#pragma once
// The row loops of SoftRows written once over a vector unit: V holds several pixels to a register
// (SSE2 four, AVX2 eight) and says how to load, store, gather and do 16-bit lane arithmetic on
// them. The loops work through whole registers (the end of a row too, see PutRow) with the
// arithmetic of SoftSpans, which gives the same pixels. Only SoftRows.cpp and SoftRowsAvx2.cpp
// include this; everything here has internal linkage (see SoftSpans.h).
#include <cstddef>
#include <cstdint>
#include <climits>
#include <type_traits>

#include "engine/backend/SoftRows.h"
#include "engine/backend/SoftSpans.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace sky::soft {
namespace {

/// No vector unit: the register loops are left out and every pixel goes through the one-pixel
/// arithmetic; only the loads the loops name are here.
struct OnePixel {
  using Reg = uint32_t;
  static constexpr int kWidth = 1;
  static Reg Load(const uint32_t* p_at) { return *p_at; }
  static Reg Gather(const uint32_t* p_row, const int32_t* p_index) { return p_row[p_index[0]]; }
  static void Pairs(const uint32_t* p_row, const int32_t* p_index, Reg& p_left, Reg& p_right) {
    p_left = p_row[p_index[0]];
    p_right = p_row[p_index[0] + 1];
  }
};

#if defined(__SSE2__)
struct Sse2 {
  using Reg = __m128i;
  static constexpr int kWidth = 4;
  static Reg Load(const void* p_at) { return _mm_loadu_si128(static_cast<const __m128i*>(p_at)); }
  static void Store(uint32_t* p_at, Reg p_v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p_at), p_v); }
  static Reg Word(uint32_t p_x) { return _mm_set1_epi32(static_cast<int>(p_x)); }
  static Reg And(Reg p_a, Reg p_b) { return _mm_and_si128(p_a, p_b); }
  static Reg AndNot(Reg p_a, Reg p_b) { return _mm_andnot_si128(p_a, p_b); }
  static Reg Or(Reg p_a, Reg p_b) { return _mm_or_si128(p_a, p_b); }
  static Reg Add16(Reg p_a, Reg p_b) { return _mm_add_epi16(p_a, p_b); }
  static Reg Sub16(Reg p_a, Reg p_b) { return _mm_sub_epi16(p_a, p_b); }
  static Reg Mul16(Reg p_a, Reg p_b) { return _mm_mullo_epi16(p_a, p_b); }
  static Reg MulHigh16(Reg p_a, Reg p_b) { return _mm_mulhi_epu16(p_a, p_b); }
  template <int kBits> static Reg Right16(Reg p_a) { return _mm_srli_epi16(p_a, kBits); }
  template <int kBits> static Reg Left16(Reg p_a) { return _mm_slli_epi16(p_a, kBits); }
  template <int kBits> static Reg Right32(Reg p_a) { return _mm_srli_epi32(p_a, kBits); }
  template <int kBits> static Reg Left32(Reg p_a) { return _mm_slli_epi32(p_a, kBits); }
  /// Lane k is p_lane(k), put together in registers.
  template <class Lane>
  static Reg FromLanes(Lane&& p_lane) {
    return _mm_set_epi32(static_cast<int>(p_lane(3)), static_cast<int>(p_lane(2)), static_cast<int>(p_lane(1)),
                         static_cast<int>(p_lane(0)));
  }
  static Reg Gather(const uint32_t* p_row, const int32_t* p_index) {
    return FromLanes([&](int p_k) { return p_row[p_index[p_k]]; });
  }
  /// Whether every pixel's alpha is 0, and whether every one's is 255.
  static bool Clear(Reg p_v) { return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(p_v, 24), _mm_setzero_si128())) == 0xffff; }
  static bool Opaque(Reg p_v) { return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(p_v, Word(0x00ffffffu)), Word(~0u))) == 0xffff; }
  /// The texels at p_index and the ones after them, each pair read at once.
  static void Pairs(const uint32_t* p_row, const int32_t* p_index, Reg& p_left, Reg& p_right) {
    auto pair = [&](auto p_i) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p_row + p_index[p_i])); };
    const __m128 a = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(0), pair(1)));
    const __m128 b = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(2), pair(3)));
    p_left = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
    p_right = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
  }
};
#endif

#if defined(__AVX2__)
struct Avx2 {
  using Reg = __m256i;
  static constexpr int kWidth = 8;
  static Reg Load(const void* p_at) { return _mm256_loadu_si256(static_cast<const __m256i*>(p_at)); }
  static void Store(uint32_t* p_at, Reg p_v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p_at), p_v); }
  static Reg Word(uint32_t p_x) { return _mm256_set1_epi32(static_cast<int>(p_x)); }
  static Reg And(Reg p_a, Reg p_b) { return _mm256_and_si256(p_a, p_b); }
  static Reg AndNot(Reg p_a, Reg p_b) { return _mm256_andnot_si256(p_a, p_b); }
  static Reg Or(Reg p_a, Reg p_b) { return _mm256_or_si256(p_a, p_b); }
  static Reg Add16(Reg p_a, Reg p_b) { return _mm256_add_epi16(p_a, p_b); }
  static Reg Sub16(Reg p_a, Reg p_b) { return _mm256_sub_epi16(p_a, p_b); }
  static Reg Mul16(Reg p_a, Reg p_b) { return _mm256_mullo_epi16(p_a, p_b); }
  static Reg MulHigh16(Reg p_a, Reg p_b) { return _mm256_mulhi_epu16(p_a, p_b); }
  template <int kBits> static Reg Right16(Reg p_a) { return _mm256_srli_epi16(p_a, kBits); }
  template <int kBits> static Reg Left16(Reg p_a) { return _mm256_slli_epi16(p_a, kBits); }
  template <int kBits> static Reg Right32(Reg p_a) { return _mm256_srli_epi32(p_a, kBits); }
  template <int kBits> static Reg Left32(Reg p_a) { return _mm256_slli_epi32(p_a, kBits); }
  template <class Lane>
  static Reg FromLanes(Lane&& p_lane) {
    return _mm256_set_m128i(Sse2::FromLanes([&](int p_k) { return p_lane(p_k + 4); }), Sse2::FromLanes(p_lane));
  }
  // Built from the four-pixel halves: the processor's own gather is slower than single loads on
  // some processors that have AVX2.
  static Reg Gather(const uint32_t* p_row, const int32_t* p_index) {
    return _mm256_set_m128i(Sse2::Gather(p_row, p_index + 4), Sse2::Gather(p_row, p_index));
  }
  static bool Clear(Reg p_v) { return _mm256_testz_si256(p_v, Word(0xff000000u)) != 0; }
  static bool Opaque(Reg p_v) { return _mm256_testc_si256(p_v, Word(0xff000000u)) != 0; }
  static void Pairs(const uint32_t* p_row, const int32_t* p_index, Reg& p_left, Reg& p_right) {
    Sse2::Reg left[2], right[2];
    Sse2::Pairs(p_row, p_index, left[0], right[0]);
    Sse2::Pairs(p_row, p_index + 4, left[1], right[1]);
    p_left = _mm256_set_m128i(left[1], left[0]);
    p_right = _mm256_set_m128i(right[1], right[0]);
  }
};
#endif

// The arithmetic of SoftSpans on whole registers. Each 32-bit pixel is two 16-bit lanes (alpha
// red, green blue), so the product of two channels never reaches the next one.

template <class V>
typename V::Reg Lanes(uint32_t p_high, uint32_t p_low) {
  return V::Word(p_high << 16 | p_low);
}

template <class V>
typename V::Reg Div255(typename V::Reg p_lanes) {
  return V::MulHigh16(V::Add16(p_lanes, Lanes<V>(128, 128)), Lanes<V>(257, 257));
}

template <class V>
typename V::Reg Tint(typename V::Reg p_pixels, typename V::Reg p_redBlue, typename V::Reg p_alphaGreen) {
  const auto low = V::Word(0x00ff00ffu);
  const auto rb = Div255<V>(V::Mul16(V::And(p_pixels, low), p_redBlue));
  const auto ag = Div255<V>(V::Mul16(V::template Right16<8>(p_pixels), p_alphaGreen));
  return V::Or(rb, V::template Left16<8>(ag));
}

template <class V>
typename V::Reg Over(typename V::Reg p_source, typename V::Reg p_target) {
  const auto low = V::Word(0x00ff00ffu);
  auto a = V::template Right32<24>(p_source);
  a = V::Or(a, V::template Left32<16>(a));
  const auto keep = V::Sub16(Lanes<V>(255, 255), a);
  const auto rb = V::Add16(V::Mul16(V::And(p_source, low), a), V::Mul16(V::And(p_target, low), keep));
  const auto sourceAg = V::Or(V::template Right16<8>(p_source), V::Word(0x00ff0000u));
  const auto ag = V::Add16(V::Mul16(sourceAg, a), V::Mul16(V::template Right16<8>(p_target), keep));
  return V::Or(Div255<V>(rb), V::template Left16<8>(Div255<V>(ag)));
}

/// p_weights: each pixel's weight (0 to 256) in both its lanes.
template <class V>
typename V::Reg Mix(typename V::Reg p_a, typename V::Reg p_b, typename V::Reg p_weights) {
  const auto low = V::Word(0x00ff00ffu);
  const auto keep = V::Sub16(Lanes<V>(256, 256), p_weights);
  const auto rb = V::template Right16<8>(V::Add16(V::Mul16(V::And(p_a, low), keep), V::Mul16(V::And(p_b, low), p_weights)));
  const auto ag = V::AndNot(low, V::Add16(V::Mul16(V::template Right16<8>(p_a), keep),
                                          V::Mul16(V::template Right16<8>(p_b), p_weights)));
  return V::Or(rb, ag);
}

/// A row of texels blended into p_target by the tint, as in Put: p_texel(i) gives texel i,
/// p_texels(i) the register of texels from i on. A group of see-through texels leaves the target
/// alone and one of opaque texels is copied (tinted), which is what blending them gives.
///
/// The end of a row short of a whole register is the register that ends the row, blended from the
/// target as it was before the row was drawn: the pixels it shares with the one before it come out
/// the same from both. A row shorter than a register is put together lane by lane; going through
/// memory there would make the processor wait for the small stores to reach the wide load.
template <class V, bool kTint, bool kBlend, class Texel, class Texels>
void PutRow(uint32_t* p_target, int p_count, Color32 p_tint, Texel&& p_texel, [[maybe_unused]] Texels&& p_texels) {
  if constexpr (kBlend && V::kWidth > 1) {
    if (p_count <= 0) return;
    const auto redBlue = Lanes<V>(p_tint.r, p_tint.b), alphaGreen = Lanes<V>(p_tint.a, p_tint.g);
    auto tinted = [&](typename V::Reg p_source) {
      if constexpr (kTint) return Tint<V>(p_source, redBlue, alphaGreen);
      return p_source;
    };
    // False when the group leaves the target as it is.
    auto blend = [&](typename V::Reg p_source, typename V::Reg& p_under) {
      if (V::Clear(p_source)) return false;
      p_under = V::Opaque(p_source) ? p_source : Over<V>(p_source, p_under);
      return true;
    };
    if (p_count < V::kWidth) {
      const int last = p_count - 1;
      auto under = V::FromLanes([&](int p_k) { return p_target[p_k < last ? p_k : last]; });
      if (!blend(tinted(V::FromLanes([&](int p_k) { return p_texel(p_k < last ? p_k : last); })), under)) return;
      alignas(32) uint32_t out[V::kWidth];
      V::Store(out, under);
      for (int k = 0; k < p_count; ++k) p_target[k] = out[k];
      return;
    }
    const int end = p_count - V::kWidth;
    auto endUnder = V::Load(p_target + end);
    const auto endSource = tinted(p_texels(end));
    for (int i = 0; i < end; i += V::kWidth) {
      auto under = V::Load(p_target + i);
      if (blend(tinted(p_texels(i)), under)) V::Store(p_target + i, under);
    }
    if (blend(endSource, endUnder)) V::Store(p_target + end, endUnder);
    return;
  }
  for (int i = 0; i < p_count; ++i) Put<kTint, kBlend>(p_texel(i), p_tint, p_target[i]);
}

/// Calls p_loop with the look's tint and blend choices as compile-time constants.
template <class Loop>
void ByLook(RowLook p_look, Loop&& p_loop) {
  const bool tint = (p_look.tint.r & p_look.tint.g & p_look.tint.b & p_look.tint.a) != 255;
  if (tint && p_look.blend) p_loop(std::true_type{}, std::true_type{});
  else if (tint) p_loop(std::true_type{}, std::false_type{});
  else if (p_look.blend) p_loop(std::false_type{}, std::true_type{});
  else p_loop(std::false_type{}, std::false_type{});
}

/// The texture row a target row reads, within those it may.
inline const uint32_t* RowOf(const TexelRows& p_rows, int64_t p_at) {
  int64_t row = p_at >> 16;
  row = row < p_rows.first ? p_rows.first : row > p_rows.last ? p_rows.last : row;
  return p_rows.texels + row * p_rows.pitch;
}

template <class V>
void RunRows(uint32_t* p_target, int p_targetPitch, int p_height, int p_count, const TexelRows& p_rows, int32_t p_column,
             RowLook p_look) {
  ByLook(p_look, [&](auto p_tint, auto p_blend) {
    constexpr bool kTint = decltype(p_tint)::value, kBlend = decltype(p_blend)::value;
    for (int y = 0; y < p_height; ++y) {
      const uint32_t* source = RowOf(p_rows, p_rows.v + y * p_rows.dv) + p_column;
      PutRow<V, kTint, kBlend>(p_target + static_cast<ptrdiff_t>(y) * p_targetPitch, p_count, p_look.tint,
                               [&](int p_i) { return source[p_i]; }, [&](auto p_i) { return V::Load(source + p_i); });
    }
  });
}

template <class V>
void GatherRows(uint32_t* p_target, int p_targetPitch, int p_height, int p_count, const TexelRows& p_rows,
                const int32_t* p_columns, RowLook p_look) {
  ByLook(p_look, [&](auto p_tint, auto p_blend) {
    constexpr bool kTint = decltype(p_tint)::value, kBlend = decltype(p_blend)::value;
    for (int y = 0; y < p_height; ++y) {
      const uint32_t* row = RowOf(p_rows, p_rows.v + y * p_rows.dv);
      PutRow<V, kTint, kBlend>(p_target + static_cast<ptrdiff_t>(y) * p_targetPitch, p_count, p_look.tint,
                               [&](int p_i) { return row[p_columns[p_i]]; },
                               [&](auto p_i) { return V::Gather(row, p_columns + p_i); });
    }
  });
}

template <class V>
void SmoothRows(uint32_t* p_target, int p_targetPitch, int p_height, int p_count, const TexelRows& p_rows,
                const int32_t* p_columns, const uint32_t* p_weights, RowLook p_look) {
  ByLook(p_look, [&](auto p_tint, auto p_blend) {
    constexpr bool kTint = decltype(p_tint)::value, kBlend = decltype(p_blend)::value;
    for (int y = 0; y < p_height; ++y) {
      const int64_t at = p_rows.v + y * p_rows.dv;
      const uint32_t* top = RowOf(p_rows, at);
      const uint32_t* bottom = RowOf(p_rows, at + (int64_t{1} << 16));
      const auto down = static_cast<uint32_t>(at >> 8) & 0xff;
      auto texel = [&](int p_i) {
        const int32_t c = p_columns[p_i];
        const uint32_t across = p_weights[p_i] & 0xffff;
        return soft::Mix(soft::Mix(top[c], top[c + 1], across), soft::Mix(bottom[c], bottom[c + 1], across), down);
      };
      PutRow<V, kTint, kBlend>(p_target + static_cast<ptrdiff_t>(y) * p_targetPitch, p_count, p_look.tint, texel,
                               [&](auto p_i) {
                                 typename V::Reg topLeft, topRight, bottomLeft, bottomRight;
                                 V::Pairs(top, p_columns + p_i, topLeft, topRight);
                                 V::Pairs(bottom, p_columns + p_i, bottomLeft, bottomRight);
                                 const auto across = V::Load(p_weights + p_i);
                                 return Mix<V>(Mix<V>(topLeft, topRight, across), Mix<V>(bottomLeft, bottomRight, across),
                                               Lanes<V>(down, down));
                               });
    }
  });
}

template <class V>
void WalkTexels(int32_t* p_out, int p_count, const TexelWalk& p_walk) {
  auto clamp = [](int64_t p_x, int32_t p_lo, int32_t p_hi) { return p_x < p_lo ? p_lo : p_x > p_hi ? p_hi : p_x; };
  for (int i = 0; i < p_count; ++i) {
    const int64_t column = clamp((p_walk.u + i * p_walk.du) >> 16, p_walk.firstColumn, p_walk.lastColumn);
    const int64_t row = clamp((p_walk.v + i * p_walk.dv) >> 16, p_walk.firstRow, p_walk.lastRow);
    p_out[i] = static_cast<int32_t>(row * p_walk.pitch + column);
  }
}

#if defined(__AVX2__)
/// Eight pixels at a time in 32 bits, when the walk's ends and steps fit them: the coordinates
/// then fit at every pixel between, and the sums that run past the row may wrap unseen.
template <>
void WalkTexels<Avx2>(int32_t* p_out, int p_count, const TexelWalk& p_walk) {
  auto fits = [](int64_t p_x) { return p_x >= INT32_MIN && p_x <= INT32_MAX; };
  const int64_t last = p_count > 0 ? p_count - 1 : 0;
  if (!fits(p_walk.u) || !fits(p_walk.du) || !fits(p_walk.v) || !fits(p_walk.dv) || !fits(p_walk.u + last * p_walk.du) ||
      !fits(p_walk.v + last * p_walk.dv))
    return WalkTexels<OnePixel>(p_out, p_count, p_walk);
  auto start = [](int64_t p_at, int64_t p_step) {
    return _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(p_at)),
                            _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7),
                                               _mm256_set1_epi32(static_cast<int32_t>(p_step))));
  };
  auto eight = [](int64_t p_step) { return _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(p_step) * 8u)); };
  __m256i u = start(p_walk.u, p_walk.du), v = start(p_walk.v, p_walk.dv);
  const __m256i du = eight(p_walk.du), dv = eight(p_walk.dv);
  const __m256i firstColumn = _mm256_set1_epi32(p_walk.firstColumn), lastColumn = _mm256_set1_epi32(p_walk.lastColumn);
  const __m256i firstRow = _mm256_set1_epi32(p_walk.firstRow), lastRow = _mm256_set1_epi32(p_walk.lastRow);
  const __m256i pitch = _mm256_set1_epi32(p_walk.pitch);
  for (int i = 0; i < p_count; i += 8) {
    const __m256i column = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(u, 16), firstColumn), lastColumn);
    const __m256i row = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(v, 16), firstRow), lastRow);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p_out + i), _mm256_add_epi32(_mm256_mullo_epi32(row, pitch), column));
    u = _mm256_add_epi32(u, du);
    v = _mm256_add_epi32(v, dv);
  }
}
#endif

template <class V>
constexpr RowKernels MakeKernels() {
  return {&RunRows<V>, &GatherRows<V>, &SmoothRows<V>, &WalkTexels<V>};
}

}  // namespace
}  // namespace sky::soft
