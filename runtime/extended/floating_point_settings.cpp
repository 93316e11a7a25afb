#include "runtime/extended/floating_point_settings.hpp"

#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include "runtime/extended/x87_extended.hpp"
#endif

namespace zelkamo {

void establishFloatingPointSettings() noexcept {
#if defined(__x86_64__) || defined(__i386__)
  // Set on x86 in every build: the x87 format may be linked in beside the portable one.
  const std::uint16_t controlWord = runControlWord;
  asm volatile("fldcw %0" : : "m"(controlWord));
#endif
}

}  // namespace zelkamo
