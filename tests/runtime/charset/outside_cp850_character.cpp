// Must not compile: the euro sign is not in code page 850.
#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo {
constexpr std::string_view euro = "5 €"_cp850;
}  // namespace zelkamo
