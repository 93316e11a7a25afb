#pragma once
// Whether this C library's iconv converts between UTF-8 and a character set.
// A cross build's tests under qemu-user may lack the target's gconv modules,
// which every real installation has: tests of those sets skip there.

#include <iconv.h>

#include <string>

namespace zelkamo::testing {

inline bool iconvConverts(const std::string& codeset) {
  const iconv_t handle = ::iconv_open(codeset.c_str(), "UTF-8");
  if (handle == reinterpret_cast<iconv_t>(-1)) return false;
  ::iconv_close(handle);
  return true;
}

}  // namespace zelkamo::testing

/// Skips the test unless iconv converts every one of `codesets`.
#define ZELKAMO_SKIP_WITHOUT_ICONV(...)                                                                   \
  for (const std::string& codeset : {__VA_ARGS__}) {                                                      \
    if (!::zelkamo::testing::iconvConverts(codeset)) {                                                    \
      GTEST_SKIP() << "this C library's iconv has no " << codeset << " (no gconv modules of the target)"; \
    }                                                                                                     \
  }
