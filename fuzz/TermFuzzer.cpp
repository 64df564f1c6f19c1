#include "fuzz/TermInvariants.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// libFuzzer entry: arbitrary bytes as a term text; a broken invariant is a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto violations =
        quirlex::termInvariantViolations({reinterpret_cast<const char*>(data), size});
    for (const auto& v : violations) {
        std::fprintf(stderr, "invariant broken: %s\n", v.c_str());
    }
    if (!violations.empty()) {
        std::abort();
    }
    return 0;
}
