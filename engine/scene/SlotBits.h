#pragma once
// One bit per update slot of the scene: which components a pass calls. Pools keep thousands of
// idle components in the list, so the passes jump over them: a second level of bits marks the
// words that have any bit set, and a pass skips 4,096 idle slots at a look.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sky {

class SlotBits {
 public:
  size_t size() const { return _size; }

  void PushBack(bool p_on) {
    if (_size % 64 == 0) {
      if (_words.size() % 64 == 0) _summary.push_back(0);
      _words.push_back(0);
    }
    ++_size;
    Set(_size - 1, p_on);
  }
  void Set(size_t p_slot, bool p_on) {
    const size_t word = p_slot / 64;
    const uint64_t bit = uint64_t{1} << (p_slot % 64);
    if (p_on) {
      _words[word] |= bit;
      _summary[word / 64] |= uint64_t{1} << (word % 64);
      return;
    }
    _words[word] &= ~bit;
    if (!_words[word]) _summary[word / 64] &= ~(uint64_t{1} << (word % 64));
  }
  bool Test(size_t p_slot) const { return (_words[p_slot / 64] >> (p_slot % 64)) & 1; }
  /// Keeps the first p_size bits (only ever shrinks).
  void Shrink(size_t p_size) {
    _size = p_size;
    _words.resize((p_size + 63) / 64);
    if (p_size % 64) _words.back() &= (uint64_t{1} << (p_size % 64)) - 1;
    _summary.assign((_words.size() + 63) / 64, 0);
    for (size_t w = 0; w < _words.size(); ++w)
      if (_words[w]) _summary[w / 64] |= uint64_t{1} << (w % 64);
  }
  void Clear() {
    _words.clear();
    _summary.clear();
    _size = 0;
  }
  /// Calls p_visit(slot) for each set slot below p_end, in order. The bits are read as they are
  /// at each step (a word again after every call), so what a call changes ahead is seen.
  template <typename Visit> void ForEach(size_t p_end, Visit&& p_visit) const {
    if (p_end == 0) return;
    const size_t last = (p_end - 1) / 64;
    for (size_t word = (_words[0] ? 0 : NextWord(1, last)); word != kNone; word = NextWord(word + 1, last)) {
      const uint64_t below = word == last && p_end % 64 ? (uint64_t{1} << (p_end % 64)) - 1 : ~uint64_t{0};
      for (uint64_t bits = _words[word] & below; bits;) {
        const auto bit = static_cast<unsigned>(std::countr_zero(bits));
        p_visit(word * 64 + bit);
        bits = _words[word] & below & ((~uint64_t{0} << bit) << 1);
      }
    }
  }
 private:
  static constexpr size_t kNone = ~size_t{0};

  /// The first word in [p_from, p_last] with a bit set, or kNone.
  size_t NextWord(size_t p_from, size_t p_last) const {
    if (p_from > p_last) return kNone;
    size_t group = p_from / 64;
    uint64_t marks = _summary[group] & (~uint64_t{0} << (p_from % 64));
    const size_t lastGroup = p_last / 64;
    while (!marks) {
      if (++group > lastGroup) return kNone;
      marks = _summary[group];
    }
    const size_t word = group * 64 + static_cast<size_t>(std::countr_zero(marks));
    return word <= p_last ? word : kNone;
  }

  std::vector<uint64_t> _words;
  std::vector<uint64_t> _summary;  // bit w: _words[w] is not zero
  size_t _size = 0;
};

}  // namespace sky
