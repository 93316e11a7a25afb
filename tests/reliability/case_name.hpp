#pragma once
// Names parameterised cases after the `name` field of their parameter.

#include <gtest/gtest.h>

#include <string>

namespace zelkamo::testing {

/// The case's name: its parameter's `name`.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

}  // namespace zelkamo::testing
