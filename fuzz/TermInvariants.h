#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quirlex {

// Writes `input` (any bytes) into a Term and returns one line for every invariant the result
// breaks; an empty list means all hold. Shared by the fuzzer and the corpus replay test.
std::vector<std::string> termInvariantViolations(std::string_view input);

// Whether the Term of `input` reports itself valid, for checking what a corpus holds.
bool termIsValid(std::string_view input);

} // namespace quirlex
