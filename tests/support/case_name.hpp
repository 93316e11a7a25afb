#pragma once
// Names parameterised cases: after the `name` field of their parameter, or,
// for a parameter without one, after what `nameOf(parameter)` gives.
//
//   INSTANTIATE_TEST_SUITE_P(Sizes, WindowThatGrows, ::testing::Values(...), caseName);

#include <gtest/gtest.h>

#include <string>

namespace zelkamo::testing {

/// Gives GoogleTest the name of a parameterised case.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    if constexpr (requires { info.param.name; }) {
      return std::string(info.param.name);
    } else {
      return nameOf(info.param);  // found beside the parameter's type
    }
  }
};

/// The one naming helper of the parameterised cases.
inline constexpr CaseName caseName{};

}  // namespace zelkamo::testing
