// The rule for `&` in captions, as the core reads it; each widget set's
// peers are checked against the same table.
#include <gtest/gtest.h>

#include "access_key_cases.h"
#include "toolkit/platform/access_key.h"

namespace {

class AccessKeyRule : public ::testing::TestWithParam<AccessKeyCase> {};

TEST_P(AccessKeyRule, ShowsTheCaptionWithoutItsMarksAndNamesTheKey) {
  const toolkit::MarkedCaption marked = toolkit::ReadMarkedCaption(GetParam().caption);
  EXPECT_EQ(marked.shown, GetParam().shown);
  EXPECT_EQ(marked.key, GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Table, AccessKeyRule, ::testing::ValuesIn(kAccessKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
