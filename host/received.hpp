// What a call received, in words, for the messages of the functions that say
// it: an array's storage, size and class ("a sparse 2-by-3 double array"), and
// a number as a caller would type it. Everything is written into fixed
// buffers, so a refusal still needs no memory.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "mex_api.hpp"

namespace host {

// "2-by-3", "1-by-2-by-2": every dimension, as the host reports them.
struct SizeText {
  char text[96];
};

inline SizeText sizeText(const mxArray* a) {
  SizeText s{};
  std::size_t used = 0;
  const std::uint64_t count = dimensionCount(a);
  for (std::uint64_t k = 0; k < count && used + 1 < sizeof s.text; ++k) {
    const int wrote = std::snprintf(s.text + used, sizeof s.text - used, k == 0 ? "%llu" : "-by-%llu",
                                    static_cast<unsigned long long>(dimension(a, k)));
    if (wrote < 0) break;
    used += static_cast<std::size_t>(wrote);
  }
  return s;
}

// "a 2-by-3 double array", "a sparse complex 3-by-3 double array".
struct ArrayText {
  char text[160];
};

inline ArrayText arrayText(const mxArray* a) {
  ArrayText t{};
  std::snprintf(t.text, sizeof t.text, "a %s%s%s %s array", isSparse(a) ? "sparse " : "",
                isComplex(a) ? "complex " : "", sizeText(a).text, className(a));
  return t;
}

// A double as a caller would type it: NaN, Inf, -Inf, or the shortest of 15
// and 17 significant digits that reads back as the same value.
struct NumberText {
  char text[40];
};

inline NumberText numberText(double v) {
  NumberText t{};
  if (std::isnan(v)) {
    std::strcpy(t.text, "NaN");
  } else if (std::isinf(v)) {
    std::strcpy(t.text, v > 0 ? "Inf" : "-Inf");
  } else {
    std::snprintf(t.text, sizeof t.text, "%.15g", v);
    if (std::strtod(t.text, nullptr) != v) std::snprintf(t.text, sizeof t.text, "%.17g", v);
  }
  return t;
}

// A numeric class other than double: double() of it keeps every value that
// names a node or an edge.
inline bool isOtherNumeric(const mxArray* a) {
  static const char* const kNumeric[] = {"single", "int8",   "uint8", "int16", "uint16",
                                         "int32",  "uint32", "int64", "uint64"};
  for (const char* name : kNumeric)
    if (std::strcmp(className(a), name) == 0) return true;
  return false;
}

}  // namespace host
