// Establishes the run's floating-point settings before any test, as the
// program's start-up does before anything else.

#include <gtest/gtest.h>

#include "runtime/extended/floating_point_settings.hpp"

namespace {

class FloatingPointEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { zelkamo::establishFloatingPointSettings(); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new FloatingPointEnvironment);

}  // namespace
