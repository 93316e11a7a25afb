#pragma once
// The floating-point unit's settings for the run.

namespace zelkamo {

/// Sets the floating-point unit's settings for the run where the build uses it
/// (x87: 64-bit precision, nearest, exceptions masked); called at start-up.
void establishFloatingPointSettings() noexcept;

}  // namespace zelkamo
