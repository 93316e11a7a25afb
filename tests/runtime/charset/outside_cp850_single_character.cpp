// Must not compile: the euro sign is not in code page 850.
#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo {
constexpr char euro = U'€'_cp850;
}  // namespace zelkamo
