#include "engine/physics/ContactSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/io/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"

namespace sky {
namespace {

constexpr uint32_t kGone = std::numeric_limits<uint32_t>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();
#if defined(__SSE2__)
constexpr bool kColumnsScan = true;
#else
constexpr bool kColumnsScan = false;
#endif
#if defined(__x86_64__)
// Asked of the processor once (at start-up, so the feature table is filled in first): the scan of
// every shape is built for AVX2 alone.
const bool kWideScan = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
#else
constexpr bool kWideScan = false;
#endif

template <typename A, typename B> bool PairLess(const A& p_a, const B& p_b) {
  return p_a.lo != p_b.lo ? p_a.lo < p_b.lo : p_a.hi < p_b.hi;
}

/// Room for p_count items in p_list, with as much again to spare when it has to grow.
template <typename T> void Room(std::vector<T>& p_list, size_t p_count) {
  if (p_list.capacity() < p_count) p_list.reserve(2 * p_count);
}

/// p_list becomes p_count copies of p_value with room to spare: assign alone takes exactly what
/// it needs, so every new high of the collider count would allocate.
template <typename T> void Fill(std::vector<T>& p_list, size_t p_count, T p_value) {
  Room(p_list, p_count);
  p_list.assign(p_count, p_value);
}

bool Finite(const Aabb& p_box) {
  // Without a branch: zero times a finite number is zero, times an infinity or a NaN it is NaN,
  // and so is any sum with it.
  return 0.0f * p_box.min.x + 0.0f * p_box.min.y + 0.0f * p_box.max.x + 0.0f * p_box.max.y == 0.0f;
}

}  // namespace

ContactSystem::ContactSystem(Scene& p_scene) : _scene(p_scene) { _scene.RunAt(FramePhase::Contacts, this); }

// ---- membership --------------------------------------------------------------------------------

void ContactSystem::Add(Collider2D* p_collider) {
  if (p_collider->_proxy >= 0 || p_collider->_pending >= 0) return;
  if (p_collider->_serial == 0) p_collider->_serial = _nextSerial++;
  p_collider->_pending = static_cast<int>(_pending.size());
  _pending.push_back(p_collider);
  _membershipChanged = true;
}

void ContactSystem::Remove(Collider2D* p_collider) {
  if (p_collider->_pending >= 0) {
    // Never updated: it has no contacts to end.
    const auto at = static_cast<size_t>(p_collider->_pending);
    _pending[at] = _pending.back();
    _pending[at]->_pending = static_cast<int>(at);
    _pending.pop_back();
    p_collider->_pending = -1;
    return;
  }
  if (p_collider->_proxy < 0) return;
  const auto rank = static_cast<uint32_t>(p_collider->_proxy);
  // Out of play before the exits go out, so whatever the handlers do sees it gone (and may even
  // bring it back, which makes a fresh entry). The pointer stays until the next update: an exit
  // being handed out when a handler took this collider out still goes to its side, and nothing
  // is freed before the end of the frame.
  p_collider->_proxy = -1;
  _proxies[rank].alive = false;
  --_alive;
  _membershipChanged = true;
  EndContactsOf(rank);
}

uint32_t ContactSystem::LayerBit(std::string_view p_name) {
  auto it = std::find(_layerNames.begin(), _layerNames.end(), p_name);
  if (it != _layerNames.end()) return 1u << (it - _layerNames.begin());
  if (_layerNames.size() == 32) {
    Log::Error("collision layer {}: a scene holds 32 layers; it meets nothing", p_name);
    return 0;
  }
  _layerNames.emplace_back(p_name);
  return 1u << (_layerNames.size() - 1);
}

uint32_t ContactSystem::LayerBits(std::string_view p_names) {
  uint32_t bits = 0;
  while (!p_names.empty()) {
    const size_t comma = p_names.find(',');
    std::string_view name = p_names.substr(0, comma);
    p_names = comma == std::string_view::npos ? std::string_view{} : p_names.substr(comma + 1);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (!name.empty()) bits |= LayerBit(name);
  }
  return bits;
}

void ContactSystem::AddBody(const Node* p_node) {
  _bodies.insert(std::upper_bound(_bodies.begin(), _bodies.end(), p_node, std::less<>()), p_node);
}

void ContactSystem::RemoveBody(const Node* p_node) {
  auto it = std::lower_bound(_bodies.begin(), _bodies.end(), p_node, std::less<>());
  if (it != _bodies.end() && *it == p_node) _bodies.erase(it);
}

const Node* ContactSystem::BodyOf(const Node* p_node) const {
  if (_bodies.empty()) return p_node;
  for (const Node* n = p_node; n; n = n->parent())
    if (std::binary_search(_bodies.begin(), _bodies.end(), n, std::less<>())) return n;
  return p_node;
}

// ---- the frame's update --------------------------------------------------------------------------

void ContactSystem::Run(FramePhase /*p_phase*/) {
  ApplyMembership();
  const bool few = FewSeekers();
  UpdateShapes(few);
  if (few) {
    FindPairsAmongFew();
  } else {
    SortSweep();
    FindPairs();
  }
  SortPairs();
  MergeContacts();
  Deliver();
}

void ContactSystem::ApplyMembership() {
  if (!_membershipChanged) return;
  _membershipChanged = false;
  // Ranks follow first-live order: the survivors keep their relative order and the newcomers are
  // merged in, so renumbering keeps every sorted list sorted.
  std::sort(_pending.begin(), _pending.end(), [](const Collider2D* a, const Collider2D* b) { return a->_serial < b->_serial; });
  const size_t olds = _proxies.size(), fresh = _pending.size(), total = _alive + fresh;
  Room(_proxiesNext, total);
  _proxiesNext.resize(total);
  Room(_newRanks, fresh);
  _newRanks.resize(fresh);
  Fill(_remap, olds, kGone);
  // Written through plain pointers, the sizes known: growing the lists one at a time cost
  // more than the merge itself.
  const Proxy* const from = _proxies.data();
  Proxy* const to = _proxiesNext.data();
  Collider2D* const* const joining = _pending.data();
  uint32_t* const remap = _remap.data();
  uint32_t* const newRanks = _newRanks.data();
  // The survivors ahead of the first one to leave or to be joined keep their ranks as they are.
  const uint64_t firstJoining = fresh ? joining[0]->_serial : ~uint64_t{0};
  size_t same = 0;
  while (same < olds && from[same].alive && from[same].serial < firstJoining) ++same;
  std::copy(from, from + same, to);
  std::iota(remap, remap + same, 0u);
  size_t old = same, next = 0;
  for (auto rank = static_cast<uint32_t>(same); rank < total; ++rank) {
    while (old < olds && !from[old].alive) ++old;
    if (old < olds && (next == fresh || from[old].serial < joining[next]->_serial)) {
      remap[old] = rank;
      to[rank] = from[old++];
    } else {
      Collider2D* joined = joining[next];
      joined->_pending = -1;
      newRanks[next++] = rank;
      to[rank] = {joined, joined->node(), joined->_serial, true, false};
    }
    to[rank].collider->_proxy = static_cast<int>(rank);
  }
  _proxies.swap(_proxiesNext);
  _pending.clear();
  _alive = total;

  // Contacts still standing join only live colliders (leaving play ends them all).
  size_t out = 0;
  for (Contact c : _contacts) {
    if (c.ended) continue;
    c.lo = _remap[c.lo];
    c.hi = _remap[c.hi];
    _contacts[out++] = c;
  }
  _contacts.resize(out);
  out = 0;
  for (SweepItem item : _sweep) {
    const uint32_t rank = _remap[item.rank];
    if (rank != kGone) _sweep[out++] = {item.minY, rank};
  }
  _sweep.resize(out);
}

void ContactSystem::UpdateShapes(bool p_columns) {
  // One loop for each: the other's lists would only hold registers in it.
  if (p_columns) PlaceShapes<true>();
  else PlaceShapes<false>();
}

template <bool kColumns> void ContactSystem::PlaceShapes() {
  const size_t n = _proxies.size();
  if constexpr (kColumns) {
    Room(_rankBlocks, (n + 7) / 8);
    _rankBlocks.resize((n + 7) / 8);
    Room(_fewSeekers, n);
    _fewSeekers.resize(n);
  }
  _shapes.resize(n);
  _ranked.resize(n);
  Fill(_bodyOf, n, static_cast<const Node*>(nullptr));  // looked up only if a pair needs it
  _hearersSeen = _scene.triggerHearersAdded();
  _anyBodies = !_bodies.empty();
  // Raw pointers, and the sums in locals: to the compiler a byte written through a pointer could
  // be any member, which it would then load again for every shape.
  const Proxy* const proxies = _proxies.data();
  Span* const ranked = _ranked.data();
  WorldShape* const shapes = _shapes.data();
  RankBlock* const blocks = _rankBlocks.data();
  uint32_t* const few = kColumns ? _fewSeekers.data() : nullptr;
  if constexpr (!kColumns) {
    Room(_hearsOf, n);
    _hearsOf.resize(n);
  }
  uint8_t* const hearsOf = _hearsOf.data();
  uint32_t present = 0, met = 0;
  size_t mayMeet = 0, fewCount = 0;
  for (size_t r = 0; r < n; ++r) {
    const Proxy& proxy = proxies[r];
    const Collider2D& collider = *proxy.collider;
    Node* const node = proxy.node;
    // Circles placed without a virtual call; the shape and its box stay in registers.
    const WorldShape shape = collider.shape() == Collider2D::Shape::Circle
                                 ? static_cast<const CircleCollider2D&>(collider).WorldShapeOn(*node)
                                 : collider.ComputeWorldShape();
    const uint32_t layer = collider.layer(), meets = collider.meets();
    const uint8_t group = collider.group();
    Aabb bounds = shape.Bounds();
    if (!Finite(bounds)) {
      // Out of the sweep (sorted last, reaching nothing) rather than spoiling the order for all.
      ReportUnplaced(r);
      bounds = {{kInf, kInf}, {-kInf, -kInf}};
    }
    // Everything read before anything is written, so no store makes the compiler read again.
    Span& span = ranked[r];
    if constexpr (!kColumns) {  // else the bounds and layers are only in the rank blocks
      span.minY = bounds.min.y;
      span.maxY = bounds.max.y;
      span.minX = bounds.min.x;
      span.maxX = bounds.max.x;
      span.layer = layer;
      span.meets = meets;
    }
    span.x = shape.center.x;
    span.y = shape.center.y;
    // A box reaches everything its bounds meet; its own test comes after the sweep.
    span.radius = shape.box ? kInf : shape.radius;
    span.nodeTag = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(node) / alignof(Node));
    span.group = group;  // the sweep's own fields are its to fill
    span.box = shape.box;
    if (shape.box) shapes[r] = shape;  // a circle is all in its span
    present |= layer;
    met |= meets;
    mayMeet += meets != 0;
    if constexpr (!kColumns) {
      // A crowd's pairs may outnumber its shapes: what each side hears is taken here, where its
      // node is at hand, instead of twice a pair in the merge.
      hearsOf[r] = HearsOf(r);
      continue;
    }
    RankBlock& block = blocks[r / 8];
    const size_t lane = r % 8;
    block.minY[lane] = bounds.min.y;
    block.maxY[lane] = bounds.max.y;
    block.minX[lane] = bounds.min.x;
    block.maxX[lane] = bounds.max.x;
    block.layer[lane] = layer;
    block.meets[lane] = meets;
    few[fewCount] = static_cast<uint32_t>(r);
    fewCount += meets != 0;
  }
  _layersPresent = present;
  _layersMet = met;
  _mayMeet = mayMeet;
  if constexpr (!kColumns) return;
  _fewSeekers.resize(fewCount);
  for (size_t r = n; r % 8 != 0; ++r) {
    RankBlock& block = _rankBlocks[r / 8];
    block.minY[r % 8] = block.minX[r % 8] = kInf;
    block.maxY[r % 8] = block.maxX[r % 8] = -kInf;
    block.layer[r % 8] = block.meets[r % 8] = 0;
  }
}

void ContactSystem::ReportUnplaced(size_t p_rank) {
  Proxy& proxy = _proxies[p_rank];
  if (!proxy.reportedBadShape) Log::Error("{}: collider is not at a finite place; it touches nothing", proxy.node->Path());
  proxy.reportedBadShape = true;
}

bool ContactSystem::FewSeekers() {
  // The scan of every shape pays only eight at a time: without AVX2, the sweep serves every frame.
  if (!kWideScan || !_scanAllAllowed) return false;
  // Judged by the last frame's count: the shapes are placed, and the blocks filled, on the way.
  _amongFew = _mayMeet <= (_amongFew ? kFewSeekersMost : kFewSeekers);
  return _amongFew;
}

void ContactSystem::FindPairsAmongFew() {
  const size_t n = _proxies.size();
  if (!_sweepStale) {
    _sweep.clear();
    _sweepStale = true;
  }
  _lastScanned = 0;
  _foundCount = 0;
  for (auto size = static_cast<uint32_t>(_rankIds.size()); size < n; ++size) _rankIds.push_back(size);
  Room(_candidates, n + kColumnPad);
  _candidates.resize(std::max(_candidates.size(), n + kColumnPad));
  for (uint32_t rank : _fewSeekers)
    if ((_rankBlocks[rank / 8].meets[rank % 8] & _layersPresent) != 0)
      if (const size_t count = ScanRanks(rank))
        KeepTouching(rank, _ranked[rank], _ranked.data(), _rankIds.data(), _candidates.data(), count);
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) size_t ContactSystem::ScanRanks(uint32_t p_rank) {
  const RankBlock& own = _rankBlocks[p_rank / 8];
  const size_t at = p_rank % 8;
  const uint32_t present = _layersPresent;
  uint32_t* out = _candidates.data();
  const __m256 bottom = _mm256_set1_ps(own.minY[at]), top = _mm256_set1_ps(own.maxY[at]);
  const __m256 left = _mm256_set1_ps(own.minX[at]), right = _mm256_set1_ps(own.maxX[at]);
  const __m256i ownLayer = _mm256_set1_epi32(static_cast<int>(own.layer[at]));
  const __m256i ownMeets = _mm256_set1_epi32(static_cast<int>(own.meets[at]));
  const __m256i none = _mm256_setzero_si256();
  size_t count = 0;
  // Eight at a time; the few that overlap and share a layer either side meets are looked at one by one.
  for (size_t k = 0, blocks = _rankBlocks.size(); k < blocks; ++k) {
    const RankBlock& block = _rankBlocks[k];
    const size_t j = k * 8;
    const __m256 onY = _mm256_and_ps(_mm256_cmp_ps(_mm256_load_ps(block.maxY), bottom, _CMP_GE_OQ),
                                     _mm256_cmp_ps(_mm256_load_ps(block.minY), top, _CMP_LE_OQ));
    const __m256 onX = _mm256_and_ps(_mm256_cmp_ps(_mm256_load_ps(block.maxX), left, _CMP_GE_OQ),
                                     _mm256_cmp_ps(_mm256_load_ps(block.minX), right, _CMP_LE_OQ));
    const __m256i shared =
        _mm256_or_si256(_mm256_and_si256(ownMeets, _mm256_load_si256(reinterpret_cast<const __m256i*>(block.layer))),
                        _mm256_and_si256(ownLayer, _mm256_load_si256(reinterpret_cast<const __m256i*>(block.meets))));
    const auto apart = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(shared, none))));
    for (auto hits = static_cast<unsigned>(_mm256_movemask_ps(_mm256_and_ps(onX, onY))) & ~apart; hits; hits &= hits - 1) {
      const auto rank = static_cast<uint32_t>(j) + static_cast<uint32_t>(__builtin_ctz(hits));
      // Two seekers meet from the first of them (and a seeker never meets itself).
      if ((block.meets[rank % 8] & present) != 0 && rank <= p_rank) continue;
      out[count++] = rank;
    }
  }
  return count;
}
#else
size_t ContactSystem::ScanRanks(uint32_t /*p_rank*/) {
  return 0;  // never asked: FewSeekers says no without the wide scan
}
#endif

void ContactSystem::SortSweep() {
  auto byBottom = [](const SweepItem& a, const SweepItem& b) { return a.minY != b.minY ? a.minY < b.minY : a.rank < b.rank; };
  if (_sweepStale) {
    // Back from the frames with few seekers: the order is made afresh.
    _sweepStale = false;
    _newRanks.clear();
    _sweep.clear();
    for (uint32_t r = 0; r < _proxies.size(); ++r) _sweep.push_back({_ranked[r].minY, r});
    std::sort(_sweep.begin(), _sweep.end(), byBottom);
    return;
  }
  for (SweepItem& item : _sweep) item.minY = _ranked[item.rank].minY;
  // Insertion sort: from one frame to the next only a few neighbours swap.
  for (size_t i = 1; i < _sweep.size(); ++i) {
    const SweepItem item = _sweep[i];
    size_t j = i;
    for (; j > 0 && item.minY < _sweep[j - 1].minY; --j) _sweep[j] = _sweep[j - 1];
    _sweep[j] = item;
  }
  if (_newRanks.empty()) return;
  _sweepNew.clear();
  for (uint32_t rank : _newRanks) _sweepNew.push_back({_ranked[rank].minY, rank});
  _newRanks.clear();
  std::sort(_sweepNew.begin(), _sweepNew.end(), byBottom);
  _sweepMerged.resize(_sweep.size() + _sweepNew.size());
  std::merge(_sweep.begin(), _sweep.end(), _sweepNew.begin(), _sweepNew.end(), _sweepMerged.begin(), byBottom);
  _sweep.swap(_sweepMerged);
}

void ContactSystem::FindPairs() {
  // A shape that meets no layer in play only waits to be found by a seeker; one that no seeker
  // meets either can touch nothing and stays out of the sweep.
  const uint32_t present = _layersPresent, met = _layersMet;
  // A seeker taller than half the spread of the bottoms (a wall down the side) would look at
  // nearly every shape in the sweep; it is tested against all of them in one plain pass instead.
  const float longY = _sweep.empty() ? kInf : (_sweep.back().minY - _sweep.front().minY) * 0.5f;
  _longSpans.clear();
  _longRank.clear();
  Room(_spans, _sweep.size());
  Room(_spanRank, _sweep.size());
  Room(_seekers, _sweep.size());
  Room(_seekerRank, _sweep.size());
  _spans.resize(_sweep.size());
  _spanRank.resize(_sweep.size());
  _seekers.resize(_sweep.size());
  _seekerRank.resize(_sweep.size());
  size_t n = 0, seekers = 0;
  float lowX = kInf, highX = -kInf;
  for (const SweepItem& item : _sweep) {
    const uint32_t rank = item.rank;
    Span span = _ranked[rank];
    span.firstStrip = 0;
    span.meets &= present;
    if (span.meets == 0 && (span.layer & met) == 0) continue;
    if (span.meets != 0 && span.maxY - span.minY > longY) {
      _longSpans.push_back(span);
      _longRank.push_back(rank);
      continue;
    }
    span.seekerAt = static_cast<uint32_t>(seekers);
    _spans[n] = span;
    _spanRank[n++] = rank;
    if (span.meets != 0) {
      _seekers[seekers] = span;
      _seekerRank[seekers++] = rank;
    }
    lowX = std::min(lowX, span.minX);
    highX = std::max(highX, span.maxX);  // shapes at no finite place have -inf here
  }
  _spans.resize(n);
  _spanRank.resize(n);
  _seekers.resize(seekers);
  _seekerRank.resize(seekers);
  _foundCount = 0;
  // The scan writes a few past its last candidate.
  Room(_candidates, n + kColumnPad);
  _candidates.resize(std::max(_candidates.size(), n + kColumnPad));
  FindLongPairs();
  // Strips pay for the copying only where the sweep is crowded: judged by the last frame's.
  const bool crowded = _lastScanned > kCrowded * n;
  _lastScanned = 0;
  if (!crowded || !SplitIntoStrips(lowX, highX)) {
    _lastScanned = SweepStrip<false>({_spans.data(), nullptr, _spanRank.data(), 0, n, _seekers.data(), nullptr,
                               _seekerRank.data(), _seekers.size()},
                              0);
    return;
  }
  for (uint32_t strip = 0; strip < _strips.count; ++strip)
    _lastScanned += SweepStrip<kColumnsScan>({_stripSpans.data(), &_stripColumns, _stripRank.data(), _stripStart[strip],
                                _stripStart[strip + 1], _stripSeekers.data(), &_stripSeekerColumns,
                                _stripSeekerRank.data(), _stripSeekerStart[strip + 1]},
                               strip);
  // About what one sweep of all would have looked at, so the choice holds while the crowd does.
  _lastScanned *= _strips.count;
}

uint32_t ContactSystem::Strips::Of(float p_x) const {
  const float at = (p_x - low) * scale;
  // Rounding the same way for every x keeps the strips in order: a shape is in every strip
  // from the one of its left edge to the one of its right.
  return at <= 0.0f ? 0u : std::min(static_cast<uint32_t>(at), count - 1);
}

bool ContactSystem::SplitIntoStrips(float p_lowX, float p_highX) {
  const size_t n = _spans.size();
  const auto wanted = static_cast<uint32_t>(std::clamp<size_t>(n / kPerStrip, 1, kMostStrips));
  if (wanted < 2 || !std::isfinite(p_lowX) || !std::isfinite(p_highX) || !(p_highX > p_lowX)) return false;
  _strips = {wanted, p_lowX, static_cast<float>(wanted) / (p_highX - p_lowX)};
  // Counted, then filled in sweep order, so every strip is sorted on the bottoms as well.
  Fill(_stripStart, _strips.count + 1, 0u);
  Fill(_stripSeekerStart, _strips.count + 1, 0u);
  for (const Span& span : _spans) {
    if (!(span.minX <= span.maxX)) continue;  // at no finite place: meets nothing
    for (uint32_t s = _strips.Of(span.minX), last = _strips.Of(span.maxX); s <= last; ++s) {
      ++_stripStart[s + 1];
      if (span.meets != 0) ++_stripSeekerStart[s + 1];
    }
  }
  for (uint32_t s = 1; s <= _strips.count; ++s) {
    _stripStart[s] += _stripStart[s - 1];
    _stripSeekerStart[s] += _stripSeekerStart[s - 1];
  }
  // Where every shape seeks, none looks only at the seekers: their own lists would go unread.
  const bool allSeek = _seekers.size() == n;
  const size_t total = _stripStart[_strips.count], seekers = allSeek ? 0 : _stripSeekerStart[_strips.count];
  Room(_stripSpans, total);
  Room(_stripRank, total);
  Room(_stripSeekers, seekers);
  Room(_stripSeekerRank, seekers);
  _stripSpans.resize(total);
  _stripRank.resize(total);
  _stripSeekers.resize(seekers);
  _stripSeekerRank.resize(seekers);
  Room(_stripFill, 2 * kMostStrips);
  // One cursor per strip for the shapes, then one per strip for the seekers.
  _stripFill.assign(_stripStart.begin(), _stripStart.end() - 1);
  _stripFill.insert(_stripFill.end(), _stripSeekerStart.begin(), _stripSeekerStart.end() - 1);
  uint32_t* seekerFill = _stripFill.data() + _strips.count;
  for (size_t i = 0; i < n; ++i) {
    Span span = _spans[i];
    if (!(span.minX <= span.maxX)) continue;
    span.firstStrip = static_cast<uint8_t>(_strips.Of(span.minX));
    for (uint32_t s = span.firstStrip, last = _strips.Of(span.maxX); s <= last; ++s) {
      span.seekerAt = seekerFill[s];
      if (span.meets != 0 && !allSeek) {
        _stripSeekers[seekerFill[s]] = span;
        _stripSeekerRank[seekerFill[s]++] = _spanRank[i];
      }
      _stripSpans[_stripFill[s]] = span;
      _stripRank[_stripFill[s]++] = _spanRank[i];
    }
  }
  if constexpr (kColumnsScan) {
    _stripColumns.Fill(_stripSpans);
    if (!allSeek) _stripSeekerColumns.Fill(_stripSeekers);
  }
  return true;
}

void ContactSystem::FindLongPairs() {
  const size_t n = _spans.size();
  uint32_t* candidates = _candidates.data();
  for (size_t l = 0; l < _longSpans.size(); ++l) {
    const Span a = _longSpans[l];
    const Seeking seeking = SeekingFrom(a, 0);
    size_t count = 0;
    // A wall meets few of the shapes on x: that test first, with a branch that nearly always
    // goes the same way.
    for (size_t j = 0; j < n; ++j) {
      const Span& b = _spans[j];
      if (b.maxX < a.minX || b.minX > a.maxX) continue;
      if (b.minY <= a.maxY && b.maxY >= a.minY && seeking.MayMeet(b)) candidates[count++] = static_cast<uint32_t>(j);
    }
    if (count) KeepTouching(_longRank[l], a, _spans.data(), _spanRank.data(), candidates, count);
    // The other long ones after it, each pair once.
    for (size_t m = l + 1; m < _longSpans.size(); ++m) {
      const Span& b = _longSpans[m];
      if (!(b.minY <= a.maxY && b.maxY >= a.minY && seeking.MayMeet(b))) continue;
      uint32_t one = static_cast<uint32_t>(m);
      KeepTouching(_longRank[l], a, _longSpans.data(), _longRank.data(), &one, 1);
    }
  }
}

void ContactSystem::KeepTouching(uint32_t p_rank, const Span& p_a, const Span* p_spans, const uint32_t* p_ranks,
                                 uint32_t* p_candidates, size_t p_count) {
  // Circles and groups are settled from the spans, without branches, and those pairs written
  // straight out; pairs with a box or maybe of one body are kept back for a closer look.
  const uint32_t ra = p_rank;
  Pair* out = FoundRoom(p_count);
  // In registers: the stores below could otherwise be taken to change p_a.
  const float ax = p_a.x, ay = p_a.y, ar = p_a.radius;
  const uint32_t tag = p_a.nodeTag;
  const uint8_t group = p_a.group;
  const bool closerAlways = _anyBodies || p_a.box;
  size_t kept = 0, closer = 0;
  for (size_t k = 0; k < p_count; ++k) {
    const uint32_t j = p_candidates[k];
    const Span& b = p_spans[j];
    const uint32_t rb = p_ranks[j];
    const uint32_t lower = rb ^ ((ra ^ rb) & -static_cast<uint32_t>(ra < rb));
    out[kept] = Pair{lower, ra ^ rb ^ lower};
    p_candidates[closer] = j;
    const bool oneGroup = (group != 0) & (group == b.group);
    const float dx = ax - b.x, dy = ay - b.y, reach = ar + b.radius;
    const bool inReach = !(dx * dx + dy * dy > reach * reach);
    // Without bodies, two shapes are of one body only on one node, and different tags are
    // different nodes.
    const bool plain = !(closerAlways | b.box | (tag == b.nodeTag));
    const bool may = !oneGroup & inReach;
    kept += static_cast<size_t>(may & plain);
    closer += static_cast<size_t>(may & !plain);
  }
  _foundCount += kept;
  if (closer == 0) return;
  // The bodies (a walk up the tree) are looked up on demand, once a frame per shape.
  const Node* bodyA = nullptr;
  for (size_t k = 0; k < closer; ++k) {
    const uint32_t j = p_candidates[k];
    const uint32_t rb = p_ranks[j];
    if ((p_a.box || p_spans[j].box) && !ShapeOf(ra, p_a).Overlaps(ShapeOf(rb, p_spans[j]))) continue;
    if (!bodyA) bodyA = BodyAt(ra);
    if (bodyA == BodyAt(rb)) continue;
    *FoundRoom(1) = ra < rb ? Pair{ra, rb} : Pair{rb, ra};
    ++_foundCount;
  }
}

WorldShape ContactSystem::ShapeOf(uint32_t p_rank, const Span& p_span) const {
  return p_span.box ? _shapes[p_rank] : WorldShape::Circle({p_span.x, p_span.y}, p_span.radius);
}

ContactSystem::Pair* ContactSystem::FoundRoom(size_t p_more) {
  // Grown, never shrunk: the list is written in place and its length kept aside, so a frame
  // doesn't clear what it is about to write.
  if (_found.size() < _foundCount + p_more) _found.resize(2 * (_foundCount + p_more));
  return _found.data() + _foundCount;
}

uint8_t ContactSystem::HearsOf(uint32_t p_rank) const {
  const Node& node = *_proxies[p_rank].node;
  return static_cast<uint8_t>((node.hearsTriggerStay() ? kHearsStay : 0) | (node.hearsTriggerEnterExit() ? kHearsEnterExit : 0));
}

const Node* ContactSystem::BodyAt(uint32_t p_rank) {
  const Node*& body = _bodyOf[p_rank];
  if (!body) body = BodyOf(_proxies[p_rank].node);
  return body;
}

void ContactSystem::Columns::Fill(const std::vector<Span>& p_spans) {
  const size_t n = p_spans.size(), padded = n + kColumnPad;
  for (auto* column : {&minY, &minX, &maxX}) {
    Room(*column, padded);
    column->resize(padded);
  }
  for (auto* column : {&layer, &meets, &strip}) {
    Room(*column, padded);
    column->resize(padded);
  }
  for (size_t i = 0; i < n; ++i) {
    const Span& span = p_spans[i];
    minY[i] = span.minY;
    minX[i] = span.minX;
    maxX[i] = span.maxX;
    layer[i] = span.layer;
    meets[i] = span.meets;
    strip[i] = span.firstStrip;
  }
}

size_t ContactSystem::ScanSpans(const Span* p_spans, size_t p_first, size_t p_stop, const Seeking& p_seeking,
                                uint32_t* p_out, size_t& p_scanned) {
  // A copy, kept in registers: the stores to p_out could otherwise be taken to change it.
  const Seeking seeking = p_seeking;
  size_t count = 0, j = p_first;
  for (; j < p_stop && p_spans[j].minY <= seeking.maxY; ++j) {
    const Span& b = p_spans[j];
    p_out[count] = static_cast<uint32_t>(j);
    const bool here = seeking.startsHere | (b.firstStrip == seeking.strip);
    count += static_cast<size_t>(here & seeking.MayMeet(b));
  }
  p_scanned += j - p_first;
  return count;
}

#if defined(__SSE2__)
size_t ContactSystem::Scan(const Columns& p_columns, size_t p_first, size_t p_stop, const Seeking& p_seeking,
                           uint32_t* p_out, size_t& p_scanned) {
  const float* minY = p_columns.minY.data();
  const float* minX = p_columns.minX.data();
  const float* maxX = p_columns.maxX.data();
  const uint32_t* layer = p_columns.layer.data();
  const uint32_t* meets = p_columns.meets.data();
  const uint32_t* strip = p_columns.strip.data();
  size_t count = 0, j = p_first;
  // Four at a time; the bottoms are sorted, so those in reach are a run from the start.
  const __m128 top = _mm_set1_ps(p_seeking.maxY), left = _mm_set1_ps(p_seeking.minX), right = _mm_set1_ps(p_seeking.maxX);
  const __m128i ownLayer = _mm_set1_epi32(static_cast<int>(p_seeking.layer));
  const __m128i ownMeets = _mm_set1_epi32(static_cast<int>(p_seeking.meets));
  const __m128i ownStrip = _mm_set1_epi32(static_cast<int>(p_seeking.strip));
  const __m128i startsHere = _mm_set1_epi32(p_seeking.startsHere ? -1 : 0);
  const __m128i zero = _mm_setzero_si128();
  for (; j < p_stop; j += 4) {
    const __m128 inReach = _mm_cmple_ps(_mm_loadu_ps(minY + j), top);
    const __m128 onX = _mm_and_ps(_mm_cmpge_ps(_mm_loadu_ps(maxX + j), left), _mm_cmple_ps(_mm_loadu_ps(minX + j), right));
    const __m128i shared = _mm_or_si128(_mm_and_si128(ownMeets, _mm_loadu_si128(reinterpret_cast<const __m128i*>(layer + j))),
                                        _mm_and_si128(ownLayer, _mm_loadu_si128(reinterpret_cast<const __m128i*>(meets + j))));
    const __m128i here = _mm_or_si128(startsHere, _mm_cmpeq_epi32(ownStrip, _mm_loadu_si128(reinterpret_cast<const __m128i*>(strip + j))));
    const __m128i meet = _mm_andnot_si128(_mm_cmpeq_epi32(shared, zero), here);
    const size_t lanes = std::min<size_t>(4, p_stop - j);
    const int within = _mm_movemask_ps(inReach) & ((1 << lanes) - 1);
    const int hits = _mm_movemask_ps(_mm_and_ps(_mm_and_ps(inReach, onX), _mm_castsi128_ps(meet))) & within;
    // Written out without a branch per hit, like the plain loop below.
    for (int lane = 0; lane < 4; ++lane) {
      p_out[count] = static_cast<uint32_t>(j) + static_cast<uint32_t>(lane);
      count += static_cast<size_t>((hits >> lane) & 1);
    }
    if (within != (1 << lanes) - 1) {
      // Those in reach are a run from the start.
      p_scanned += j - p_first + static_cast<size_t>(__builtin_ctz(~static_cast<unsigned>(within)));
      return count;
    }
  }
  p_scanned += p_stop - p_first;
  return count;
}
#endif

template <bool kColumns> size_t ContactSystem::SweepStrip(const StripList& p_list, uint32_t p_strip) {
  const Span* spans = p_list.spans;
  const uint32_t* spanRank = p_list.ranks;
  uint32_t* candidates = _candidates.data();
  size_t scanned = 0;
  for (size_t i = p_list.begin; i < p_list.end; ++i) {
    const Span& a = spans[i];
    // Two shapes in several strips together are met in each: the pair belongs to the first of
    // them, where their overlap on x begins (the later left edge's strip).
    const Seeking seeking = SeekingFrom(a, p_strip);
    // A seeker looks at every shape after it, any other shape only at the seekers after it: a
    // pair where neither meets a layer in play can't meet, and every other pair is seen once.
    const bool seeks = a.meets != 0;
    const size_t first = seeks ? i + 1 : a.seekerAt, stop = seeks ? p_list.end : p_list.seekersEnd;
    size_t count = 0;
    // Two kinds of the one loop, so the plain one keeps what it seeks in registers.
    if constexpr (kColumns) {
      count = Scan(seeks ? *p_list.columns : *p_list.seekerColumns, first, stop, seeking, candidates, scanned);
    } else {
      count = ScanSpans(seeks ? spans : p_list.seekers, first, stop, seeking, candidates, scanned);
    }
    if (count) KeepTouching(spanRank[i], a, seeks ? spans : p_list.seekers, seeks ? spanRank : p_list.seekerRanks,
                            candidates, count);
  }
  return scanned;
}

void ContactSystem::SortPairs() {
  const size_t n = _proxies.size();
  const size_t count = _foundCount;
  if (_sorted.size() < count) _sorted.resize(_found.size());
  Pair* const found = _found.data();
  Pair* const byHigh = _sorted.data();
  if (count <= kFewPairs) {
    // A handful: sorted on the spot, cheaper than the counting passes over every rank.
    std::copy(found, found + count, byHigh);
    std::sort(byHigh, byHigh + count, [](const Pair& a, const Pair& b) { return PairLess(a, b); });
    return;
  }
  // Two counting passes over the ranks, the higher one first, the lower one (stable) last; both
  // are counted in one go.
  Fill(_bucket, n + 1, 0u);
  Fill(_bucketLo, n + 1, 0u);
  for (size_t k = 0; k < count; ++k) {
    ++_bucket[found[k].hi + 1];
    ++_bucketLo[found[k].lo + 1];
  }
  for (size_t r = 1; r <= n; ++r) {
    _bucket[r] += _bucket[r - 1];
    _bucketLo[r] += _bucketLo[r - 1];
  }
  for (size_t k = 0; k < count; ++k) byHigh[_bucket[found[k].hi]++] = found[k];
  for (size_t k = 0; k < count; ++k) found[_bucketLo[byHigh[k].lo]++] = byHigh[k];
  _sorted.swap(_found);
}

void ContactSystem::MergeContacts() {
  _next.clear();
  // Room for the most the merge can make, and for a burst of enters and exits as large as the
  // number of colliders, so a new high doesn't allocate mid-frame.
  const size_t pairs = _foundCount;
  Room(_next, _contacts.size() + pairs);
  Room(_exits, std::max(_contacts.size(), _proxies.size()));
  Room(_enters, std::max(pairs, _proxies.size()));
  Room(_stays, _contacts.size() + pairs);
  _enters.clear();
  _exits.clear();
  _stays.clear();
  // Plain cursors and one key per pair: the lists' own sizes would be worked out anew at every
  // step. A side's key is past every pair's once that side is used up.
  constexpr uint64_t kDone = ~0ull;
  const auto key = [](uint32_t p_lo, uint32_t p_hi) { return uint64_t{p_lo} << 32 | p_hi; };
  const Contact* old = _contacts.data();
  const Contact* const oldEnd = old + _contacts.size();
  const Pair* fresh = _sorted.data();
  const Pair* const freshEnd = fresh + pairs;
  const auto oldKey = [&] {
    while (old != oldEnd && old->ended) ++old;
    return old == oldEnd ? kDone : key(old->lo, old->hi);
  };
  const auto freshKey = [&] { return fresh == freshEnd ? kDone : key(fresh->lo, fresh->hi); };
  // What each side's components handle is taken as the update began: no handler has run since.
  const bool byRank = !_amongFew;
  const auto hears = [this, byRank](uint32_t p_lo, uint32_t p_hi) {
    return byRank ? static_cast<uint8_t>(_hearsOf[p_lo] | _hearsOf[p_hi] << 2) : static_cast<uint8_t>(HearsOf(p_lo) | HearsOf(p_hi) << 2);
  };
  size_t touching = 0;
  for (uint64_t ko = oldKey(), kf = freshKey(); ko != kDone || kf != kDone;) {
    const auto index = static_cast<uint32_t>(_next.size());
    if (ko < kf) {
      _next.push_back({old->lo, old->hi, Phase::Exit, old->loBegun, old->hiBegun, false, hears(old->lo, old->hi)});
      _exits.push_back(index);
      ++old;
      ko = oldKey();
    } else if (kf < ko) {
      _next.push_back({fresh->lo, fresh->hi, Phase::Enter, false, false, false, hears(fresh->lo, fresh->hi)});
      _enters.push_back(index);
      ++touching;
      ++fresh;
      kf = freshKey();
    } else {
      _next.push_back({old->lo, old->hi, Phase::Stay, old->loBegun, old->hiBegun, false, hears(old->lo, old->hi)});
      if (_next.back().hears & (kHearsStay | kHearsStay << 2)) _stays.push_back(index);
      ++touching;
      ++old;
      ++fresh;
      ko = oldKey();
      kf = freshKey();
    }
  }
  _contacts.swap(_next);
  _touching = touching;
  _adjacencyReady = false;
}

// ---- delivery ------------------------------------------------------------------------------------

void ContactSystem::Deliver() {
  // Handlers may take colliders out of play (ending their contacts at once, which marks them
  // ended here), bring others in (they wait for the next update) or move anything; the lists
  // walked here keep their shape meanwhile, and every step checks the pair still stands.
  // A side where nothing handles enters and exits is passed over, as the update found it; a
  // handler adding a component that hears trigger messages makes every side worth a call again.
  const auto hears = [&](const Contact& p_contact, Side p_side) {
    const int shift = p_side == Side::Lo ? 0 : 2;
    return ((p_contact.hears >> shift) & kHearsEnterExit) != 0 || _scene.triggerHearersAdded() != _hearersSeen;
  };
  for (uint32_t index : _exits) {
    Contact& c = _contacts[index];
    if (c.ended) continue;
    c.ended = true;
    if (c.loBegun && hears(c, Side::Lo)) Send(index, Side::Lo, Phase::Exit);
    if (c.hiBegun && hears(c, Side::Hi)) Send(index, Side::Hi, Phase::Exit);
  }
  for (uint32_t index : _enters) {
    if (_contacts[index].ended) continue;
    _contacts[index].loBegun = true;
    if (hears(_contacts[index], Side::Lo)) Send(index, Side::Lo, Phase::Enter);
    if (_contacts[index].ended) continue;
    _contacts[index].hiBegun = true;
    if (hears(_contacts[index], Side::Hi)) Send(index, Side::Hi, Phase::Enter);
  }
  // Most pairs have no side that handles stays. The merge listed those that do as the frame
  // began; a handler adding a component that hears stays makes every pair worth a look again.
  const auto stay = [&](size_t p_index) {
    const Contact& c = _contacts[p_index];
    if (c.phase != Phase::Stay || c.ended) return;
    if (_proxies[c.lo].node->hearsTriggerStay()) Send(p_index, Side::Lo, Phase::Stay);
    if (_proxies[c.hi].node->hearsTriggerStay()) Send(p_index, Side::Hi, Phase::Stay);
  };
  if (_scene.triggerHearersAdded() == _hearersSeen) {
    for (uint32_t index : _stays) stay(index);
    return;
  }
  for (size_t index = 0; index < _contacts.size(); ++index) stay(index);
}

void ContactSystem::Send(size_t p_contact, Side p_side, Phase p_phase) {
  // While the scene is torn down, handlers would reach managers that are already gone.
  if (_scene.closing()) return;
  const Contact& c = _contacts[p_contact];
  Collider2D* self = _proxies[p_side == Side::Lo ? c.lo : c.hi].collider;
  Collider2D* other = _proxies[p_side == Side::Lo ? c.hi : c.lo].collider;
  Node* node = self->node();
  // The components there when the message went out, by index: a handler may add more (they
  // are never removed before the end of the frame).
  const size_t receivers = node->components().size();
  for (size_t k = 0; k < receivers; ++k) {
    if (p_phase != Phase::Exit && _contacts[p_contact].ended) return;
    Component* receiver = node->components()[k].get();
    if (receiver->destroyed() || (p_phase == Phase::Stay && !receiver->hearsTriggerStay())) continue;
    switch (p_phase) {
      case Phase::Enter: receiver->OnTriggerEnter2D(other); break;
      case Phase::Stay: receiver->OnTriggerStay2D(other); break;
      case Phase::Exit: receiver->OnTriggerExit2D(other); break;
    }
  }
}

void ContactSystem::EndContactsOf(uint32_t p_rank) {
  if (_contacts.size() <= kFewPairs) {
    // A handful: looked through in order, as the adjacency would list them, without building it.
    for (uint32_t index = 0; index < _contacts.size(); ++index)
      if (_contacts[index].lo == p_rank || _contacts[index].hi == p_rank) EndContact(index);
    return;
  }
  BuildAdjacency();
  for (uint32_t k = _adjStart[p_rank]; k < _adjStart[p_rank + 1]; ++k) EndContact(_adj[k]);
}

void ContactSystem::EndContact(uint32_t p_index) {
  Contact& c = _contacts[p_index];
  if (c.ended) return;
  c.ended = true;
  if (c.phase != Phase::Exit) --_touching;
  if (c.loBegun) Send(p_index, Side::Lo, Phase::Exit);
  if (_contacts[p_index].hiBegun) Send(p_index, Side::Hi, Phase::Exit);
}

void ContactSystem::BuildAdjacency() {
  // Built only once a frame has a collider leave play: counting the degrees in the merge would
  // cost every frame a store per side of every pair.
  if (_adjacencyReady) return;
  _adjacencyReady = true;
  const size_t n = _proxies.size();
  Fill(_adjStart, n + 2, 0u);
  // Counted one place up, summed into starts, then used as fill cursors one place down, which
  // leaves each entry at the start of its rank's run.
  for (const Contact& c : _contacts) {
    ++_adjStart[c.lo + 2];
    ++_adjStart[c.hi + 2];
  }
  for (size_t r = 2; r <= n + 1; ++r) _adjStart[r] += _adjStart[r - 1];
  Room(_adj, 2 * _contacts.size());
  _adj.resize(2 * _contacts.size());
  for (uint32_t index = 0; index < _contacts.size(); ++index) {
    _adj[_adjStart[_contacts[index].lo + 1]++] = index;
    _adj[_adjStart[_contacts[index].hi + 1]++] = index;
  }
}

// ---- queries -------------------------------------------------------------------------------------

size_t ContactSystem::OverlapCircle(Vec2 p_center, float p_radius, std::vector<Collider2D*>& p_out) const {
  // Fresh shapes, not the last update's: callers ask about where things are now.
  p_out.clear();
  if (!(p_radius >= 0.0f)) return 0;
  const WorldShape probe = WorldShape::Circle(p_center, p_radius);
  for (const Proxy& proxy : _proxies)
    if (proxy.alive && proxy.collider->ComputeWorldShape().Overlaps(probe)) p_out.push_back(proxy.collider);
  const size_t ranked = p_out.size();
  for (Collider2D* joined : _pending)
    if (joined->ComputeWorldShape().Overlaps(probe)) p_out.push_back(joined);
  if (p_out.size() > ranked)
    std::sort(p_out.begin(), p_out.end(), [](const Collider2D* a, const Collider2D* b) { return a->_serial < b->_serial; });
  return p_out.size();
}

const ContactSystem::Contact* ContactSystem::FindContact(uint32_t p_lo, uint32_t p_hi) const {
  const Pair key{p_lo, p_hi};
  auto it = std::lower_bound(_contacts.begin(), _contacts.end(), key, [](const Contact& c, const Pair& k) { return PairLess(c, k); });
  if (it == _contacts.end() || it->lo != p_lo || it->hi != p_hi) return nullptr;
  return &*it;
}

bool ContactSystem::IsTouching(const Collider2D* p_a, const Collider2D* p_b) const {
  if (!p_a || !p_b || p_a->_proxy < 0 || p_b->_proxy < 0 || p_a == p_b) return false;
  const auto a = static_cast<uint32_t>(p_a->_proxy), b = static_cast<uint32_t>(p_b->_proxy);
  const Contact* c = FindContact(std::min(a, b), std::max(a, b));
  return c && !c->ended && c->phase != Phase::Exit;
}

}  // namespace sky
