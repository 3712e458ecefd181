#pragma once
// <charconv>, with the floating-point from_chars and to_chars also where the standard library
// lacks them (the browser build's libc++): the shortest form that reads back as the same value,
// and a parse of exactly the form from_chars takes (no blanks, no '+', no hex), in the "C" locale.
// The stand-ins are built everywhere, so the desktop tests hold them to the standard library's.
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace sky::charconv {

template <typename T>
T ReadBack(const char* p_text) {
  if constexpr (sizeof(T) == sizeof(float)) return std::strtof(p_text, nullptr);
  else return std::strtod(p_text, nullptr);
}

template <typename T>
std::to_chars_result ToChars(char* p_first, char* p_last, T p_value) {
  constexpr int kMostDigits = sizeof(T) == sizeof(float) ? 9 : 17;
  char scientific[48];
  char fixed[400];
  int digits = 1;
  for (; digits < kMostDigits; ++digits) {
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(p_value));
    if (ReadBack<T>(scientific) == p_value) break;
  }
  std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(p_value));
  const char* text = scientific;
  if (std::isfinite(p_value)) {
    const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
    const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
    std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(p_value));
    // Fixed unless scientific is shorter.
    if (std::strlen(fixed) <= std::strlen(scientific)) text = fixed;
  }
  const size_t length = std::strlen(text);
  if (length > static_cast<size_t>(p_last - p_first)) return {p_last, std::errc::value_too_large};
  std::memcpy(p_first, text, length);
  return {p_first + length, std::errc()};
}

template <typename T>
std::from_chars_result FromChars(const char* p_first, const char* p_last, T& p_value) {
  const char* start = p_first + (p_first != p_last && *p_first == '-');
  const bool number = start != p_last && (*start == '.' || (*start >= '0' && *start <= '9') ||
                                           *start == 'i' || *start == 'I' || *start == 'n' || *start == 'N');
  if (!number) return {p_first, std::errc::invalid_argument};
  std::string copy(p_first, p_last);
  // from_chars reads "0x1" as 0 followed by "x1".
  if (const size_t x = copy.find_first_of("xX"); x != std::string::npos) copy.resize(x);
  char* end = nullptr;
  errno = 0;
  const T value = sizeof(T) == sizeof(float) ? std::strtof(copy.c_str(), &end) : std::strtod(copy.c_str(), &end);
  if (end == copy.c_str()) return {p_first, std::errc::invalid_argument};
  const char* stop = p_first + (end - copy.c_str());
  // The C library flags a subnormal result too; only too large, or too small to be anything but
  // zero, is out of range.
  if (errno == ERANGE && (std::isinf(value) || value == 0)) return {stop, std::errc::result_out_of_range};
  p_value = value;
  return {stop, std::errc()};
}

}  // namespace sky::charconv

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
namespace std {
inline to_chars_result to_chars(char* p_first, char* p_last, float p_value) {
  return sky::charconv::ToChars(p_first, p_last, p_value);
}
inline to_chars_result to_chars(char* p_first, char* p_last, double p_value) {
  return sky::charconv::ToChars(p_first, p_last, p_value);
}
inline from_chars_result from_chars(const char* p_first, const char* p_last, float& p_value) {
  return sky::charconv::FromChars(p_first, p_last, p_value);
}
inline from_chars_result from_chars(const char* p_first, const char* p_last, double& p_value) {
  return sky::charconv::FromChars(p_first, p_last, p_value);
}
}  // namespace std
#endif
