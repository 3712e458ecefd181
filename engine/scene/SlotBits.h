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
  /// The first set slot in [p_from, p_end), or p_end. Reads the bits as they are now, so a
  /// pass that calls out between two look-ups sees what the calls changed.
  size_t Next(size_t p_from, size_t p_end) const {
    if (p_from >= p_end) return p_end;
    size_t word = p_from / 64;
    const uint64_t bits = _words[word] & (~uint64_t{0} << (p_from % 64));
    if (!bits) {
      word = NextWord(word + 1, (p_end - 1) / 64);
      if (word == kNone) return p_end;
      return Found(word, _words[word], p_end);
    }
    return Found(word, bits, p_end);
  }

 private:
  static constexpr size_t kNone = ~size_t{0};

  static size_t Found(size_t p_word, uint64_t p_bits, size_t p_end) {
    const size_t slot = p_word * 64 + static_cast<size_t>(std::countr_zero(p_bits));
    return slot < p_end ? slot : p_end;
  }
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
