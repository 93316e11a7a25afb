#pragma once
// Scaling by a power of ten: the one table of rounded powers that
// both decimal conversions use, and the octal-digit method that applies it.

#include <array>

#include "runtime/numbers/extended.hpp"

namespace zelkamo {

/// One entry of powerOfTenTable: 10^exponent rounded to the nearest extended value.
struct PowerOfTen {
  int exponent;
  Extended value;
};

/// The 38 entries 10^±j for j = 1..7 (octal digit 0), 8, 16, ..., 56 (digit 1)
/// and 64, 128, ..., 320 (digit 2): first the positive powers, then the negative
/// ones, each in that order. Every entry is the exact power rounded to nearest
/// (ties to even) to 64 bits, written as an exact hexadecimal constant; the
/// positive entries up to 10^24 are exact.
inline constexpr std::array<PowerOfTen, 38> powerOfTenTable = {{
    PowerOfTen{1, Extended::fromLongDouble(0xA000000000000000p-60L)},
    PowerOfTen{2, Extended::fromLongDouble(0xC800000000000000p-57L)},
    PowerOfTen{3, Extended::fromLongDouble(0xFA00000000000000p-54L)},
    PowerOfTen{4, Extended::fromLongDouble(0x9C40000000000000p-50L)},
    PowerOfTen{5, Extended::fromLongDouble(0xC350000000000000p-47L)},
    PowerOfTen{6, Extended::fromLongDouble(0xF424000000000000p-44L)},
    PowerOfTen{7, Extended::fromLongDouble(0x9896800000000000p-40L)},
    PowerOfTen{8, Extended::fromLongDouble(0xBEBC200000000000p-37L)},
    PowerOfTen{16, Extended::fromLongDouble(0x8E1BC9BF04000000p-10L)},
    PowerOfTen{24, Extended::fromLongDouble(0xD3C21BCECCEDA100p+16L)},
    PowerOfTen{32, Extended::fromLongDouble(0x9DC5ADA82B70B59Ep+43L)},
    PowerOfTen{40, Extended::fromLongDouble(0xEB194F8E1AE525FDp+69L)},
    PowerOfTen{48, Extended::fromLongDouble(0xAF298D050E4395D7p+96L)},
    PowerOfTen{56, Extended::fromLongDouble(0x82818F1281ED44A0p+123L)},
    PowerOfTen{64, Extended::fromLongDouble(0xC2781F49FFCFA6D5p+149L)},
    PowerOfTen{128, Extended::fromLongDouble(0x93BA47C980E98CE0p+362L)},
    PowerOfTen{192, Extended::fromLongDouble(0xE070F78D3927556Bp+574L)},
    PowerOfTen{256, Extended::fromLongDouble(0xAA7EEBFB9DF9DE8Ep+787L)},
    PowerOfTen{320, Extended::fromLongDouble(0x81842F29F2CCE376p+1000L)},
    PowerOfTen{-1, Extended::fromLongDouble(0xCCCCCCCCCCCCCCCDp-67L)},
    PowerOfTen{-2, Extended::fromLongDouble(0xA3D70A3D70A3D70Ap-70L)},
    PowerOfTen{-3, Extended::fromLongDouble(0x83126E978D4FDF3Bp-73L)},
    PowerOfTen{-4, Extended::fromLongDouble(0xD1B71758E219652Cp-77L)},
    PowerOfTen{-5, Extended::fromLongDouble(0xA7C5AC471B478423p-80L)},
    PowerOfTen{-6, Extended::fromLongDouble(0x8637BD05AF6C69B6p-83L)},
    PowerOfTen{-7, Extended::fromLongDouble(0xD6BF94D5E57A42BCp-87L)},
    PowerOfTen{-8, Extended::fromLongDouble(0xABCC77118461CEFDp-90L)},
    PowerOfTen{-16, Extended::fromLongDouble(0xE69594BEC44DE15Bp-117L)},
    PowerOfTen{-24, Extended::fromLongDouble(0x9ABE14CD44753B53p-143L)},
    PowerOfTen{-32, Extended::fromLongDouble(0xCFB11EAD453994BAp-170L)},
    PowerOfTen{-40, Extended::fromLongDouble(0x8B61313BBABCE2C6p-196L)},
    PowerOfTen{-48, Extended::fromLongDouble(0xBB127C53B17EC159p-223L)},
    PowerOfTen{-56, Extended::fromLongDouble(0xFB158592BE068D2Fp-250L)},
    PowerOfTen{-64, Extended::fromLongDouble(0xA87FEA27A539E9A5p-276L)},
    PowerOfTen{-128, Extended::fromLongDouble(0xDDD0467C64BCE4A1p-489L)},
    PowerOfTen{-192, Extended::fromLongDouble(0x91FF83775423CC06p-701L)},
    PowerOfTen{-256, Extended::fromLongDouble(0xC0314325637A193Ap-914L)},
    PowerOfTen{-320, Extended::fromLongDouble(0xFD00B897478238D1p-1127L)},
}};

/// The table entry 10^exponent; an exponent that is not in the table is a
/// programming error (std::invalid_argument).
Extended powerOfTen(int exponent);

/// v · 10^s: for the octal digits c0, c1, c2 of |s| (lowest first), each non-zero
/// digit multiplies by the entry 10^(±ci·8^i), rounding each product to the
/// extended format. s = 0 returns v. Callers keep |s| ≤ 346; beyond 383 (octal
/// 577) the table has no entries (std::invalid_argument).
Extended scaleByPowerOfTen(Extended v, int s);

}  // namespace zelkamo
