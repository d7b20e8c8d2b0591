// The toolkit's rule for keeping a window in view, against the shared table.
#include "toolkit/platform/kept_in_view.h"

#include <gtest/gtest.h>

#include "kept_in_view_cases.h"

namespace {

class KeptInViewTable : public ::testing::TestWithParam<KeptInViewCase> {};

TEST_P(KeptInViewTable, MovesTheStretchAsLittleAsItTakes) {
  const KeptInViewCase& given = GetParam();
  EXPECT_EQ(toolkit::KeptInView(given.start, given.length, given.area_start, given.area_length), given.kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptInViewTable, ::testing::ValuesIn(KeptInViewCases()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
