// The owner tree: an owner releases what it owns, last made first, and the
// application releases its windows and their controls with it.
#include <gtest/gtest.h>

#include "quiz_fixture.h"
#include "toolkit/platform/application.h"

namespace {

class Tracked : public toolkit::TComponent {
 public:
  Tracked(std::vector<std::string>& log, std::string name) : log_(log) { SetName(std::move(name)); }
  ~Tracked() override { log_.push_back(Name()); }

 private:
  std::vector<std::string>& log_;
};

}  // namespace

TEST(OwnerTree, OwnerReleasesWhatItOwnsLastMadeFirst) {
  std::vector<std::string> released;
  {
    toolkit::TComponent owner;
    Tracked& first = owner.InsertComponent(std::make_unique<Tracked>(released, "first"));
    first.InsertComponent(std::make_unique<Tracked>(released, "grandchild"));
    owner.InsertComponent(std::make_unique<Tracked>(released, "second"));
    EXPECT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(owner.FindComponent("second")->Owner(), &owner);
    EXPECT_EQ(owner.FindComponent("missing"), nullptr);
    EXPECT_TRUE(released.empty());
  }
  // A component's own teardown runs before it releases what it owns.
  EXPECT_EQ(released, (std::vector<std::string>{"second", "first", "grandchild"}));
}

TEST_F(QuizTest, FinalizingTheApplicationReleasesEveryWindowAndItsControls) {
  Play();
  std::vector<std::string> released;
  Unit1::Form1->InsertComponent(std::make_unique<Tracked>(released, "inside Form1"));
  Unit3::Form3->InsertComponent(std::make_unique<Tracked>(released, "inside Form3"));
  toolkit::FinalizeApplication();
  EXPECT_EQ(toolkit::Application, nullptr);
  EXPECT_EQ(released, (std::vector<std::string>{"inside Form3", "inside Form1"}));
}
