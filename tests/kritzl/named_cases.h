// Table-driven tests whose cases carry a `name`: caseName, the last argument
// of INSTANTIATE_TEST_SUITE_P, names each test by it. Each case type also
// gets a PrintTo beside it (gtest looks there), so that a failure shows the
// case by name instead of its bytes.
#pragma once
#include <string>

namespace kritzl::test {

inline constexpr auto caseName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace kritzl::test
