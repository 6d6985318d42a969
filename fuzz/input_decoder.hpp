// Turns fuzz bytes into the host arrays of one call (format in input_format.hpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "loader.hpp"

namespace fuzzinput {

struct Call {
  int nlhs = 1;
  std::vector<standin::ArrayPtr> inputs;
  bool readExactly = false;  // every byte was read, none past the end

  std::vector<const mxArray*> pointers() const;
};

Call decode(const std::uint8_t* data, std::size_t size);

}  // namespace fuzzinput
