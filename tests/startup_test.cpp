// Start-up: the windows are made in order, hidden, and only the first is shown.
#include <gtest/gtest.h>

#include "quiz_fixture.h"
#include "toolkit/platform/resources.h"

using toolkit::Application;

// No script is queued, so Play returns as soon as the start is done and the program waits for
// input.
TEST_F(QuizTest, StartupMakesThreeWindowsInOrderAndShowsOnlyTheFirst) {
  Play();

  ASSERT_NE(Unit1::Form1, nullptr);
  ASSERT_NE(Unit2::Form2, nullptr);
  ASSERT_NE(Unit3::Form3, nullptr);
  const std::vector<toolkit::TForm*> expected{Unit1::Form1, Unit2::Form2, Unit3::Form3};
  // Forms() lists the forms in creation order, and the first one created becomes the main form.
  EXPECT_EQ(Application->Forms(), expected);
  EXPECT_EQ(Application->MainForm(), Unit1::Form1);
  for (toolkit::TForm* form : expected) EXPECT_EQ(form->Owner(), Application);

  EXPECT_TRUE(Unit1::Form1->Visible());
  EXPECT_FALSE(Unit2::Form2->Visible());
  EXPECT_FALSE(Unit3::Form3->Visible());
  EXPECT_EQ(Unit1::Form1->RadioGroup1->ItemIndex(), -1);
  // Only the main window is shown. The other two forms are created without any show reaching the
  // widget set.
  EXPECT_EQ(player->Journal(), std::vector<std::string>{"show Form1"});
  EXPECT_EQ(Unit1::ZAEHLER, 0);
}

// Builds the application by hand instead of calling Play, so the state between creation and Run
// can be looked at.
TEST_F(QuizTest, WindowsAreHiddenUntilTheEventLoopShowsTheMainWindow) {
  toolkit::RequireDerivedFormResource = true;
  Application->Initialize();
  Application->CreateForm(Unit1::Form1);
  Application->CreateForm(Unit2::Form2);
  Application->CreateForm(Unit3::Form3);

  for (toolkit::TForm* form : Application->Forms()) EXPECT_FALSE(form->Visible()) << form->Name();
  // Hidden windows get no native window yet.
  for (toolkit::TForm* form : Application->Forms()) EXPECT_EQ(form->Peer(), nullptr) << form->Name();
  EXPECT_TRUE(player->Journal().empty());

  Application->Run();
  EXPECT_TRUE(Unit1::Form1->Visible());
  EXPECT_NE(Unit1::Form1->Peer(), nullptr);
  EXPECT_EQ(Unit2::Form2->Peer(), nullptr);
}

// A platform that shares one thread with everything else on the screen (the
// web page) lets it run between the steps of the start: it hears one before
// each window is built from its description and one before the main window
// shows, so no step holds the screen for the whole start.
class StepsHeard : public toolkit::headless::HeadlessWidgetSet {
 public:
  // Records how many forms exist and whether the main form is already visible each time the start
  // pauses.
  void BetweenStartSteps() override {
    const toolkit::TForm* main = Application->MainForm();
    steps.push_back(std::to_string(Application->Forms().size()) + " built, " +
                    (main != nullptr && main->Visible() ? "Form1 shown" : "none shown"));
  }
  std::vector<std::string> steps;
};

TEST_F(QuizTest, StartTellsThePlatformBeforeEachWindowIsBuiltAndBeforeTheFirstShows) {
  auto widget_set = std::make_unique<StepsHeard>();
  const StepsHeard* heard = widget_set.get();
  // The fixture's player is repointed because ResetApplication replaces the widget set that SetUp
  // made.
  player = widget_set.get();
  toolkit::ResetApplication(std::move(widget_set));

  Play();

  // There are four calls: one before each of the three forms is built and one after all three.
  // That last one still reads "none shown", so it comes before Form1 is shown.
  EXPECT_EQ(heard->steps, (std::vector<std::string>{"0 built, none shown", "1 built, none shown", "2 built, none shown",
                                                    "3 built, none shown"}));
  EXPECT_EQ(player->Journal(), std::vector<std::string>{"show Form1"});
}

TEST_F(QuizTest, ApplicationTitleIsTheProgramFileNameWithoutExtension) {
  struct Case {
    std::string path;
    std::string title;
  };
  // Only the last extension is removed ("my.quiz.bin" gives "my.quiz"). Backslash directories are
  // stripped too, and a name starting with a dot keeps that dot.
  const Case cases[] = {
      {"/usr/games/project1", "project1"}, {"/tmp/copies/quiz-copy.exe", "quiz-copy"},
      {"/opt/my.quiz.bin", "my.quiz"},     {"C:\\Spiele\\Quiz.v2\\project1.exe", "project1"},
      {"/home/spieler/.quiz", ".quiz"},    {"project1", "project1"},
  };
  for (const Case& c : cases) {
    // Title is read after each path change, so it is worked out from the current path, not stored
    // once at start.
    player->SetExecutablePath(c.path);
    EXPECT_EQ(Application->Title(), c.title) << c.path;
  }
}

namespace {

class TFormWithoutDescription : public toolkit::TForm {
 public:
  std::string ClassName() const override { return "TFormWithoutDescription"; }
};

class TFormWithDescription : public toolkit::TForm {
 public:
  toolkit::TButton* Button1 = nullptr;
  std::string ClassName() const override { return "TFormWithDescription"; }
  void DeclarePublished(toolkit::TPublished& published) override { published.Field("Button1", Button1); }
};

}  // namespace

TEST_F(QuizTest, WindowClassWithoutDescriptionFailsWhenDescriptionsAreRequired) {
  toolkit::RequireDerivedFormResource = true;
  Application->Initialize();
  TFormWithoutDescription* form = nullptr;
  try {
    // The error names the class both as written and in capitals, the resource name that was
    // searched for.
    Application->CreateForm(form);
    FAIL() << "creating a window class without a description succeeded";
  } catch (const toolkit::EResNotFound& error) {
    EXPECT_NE(std::string(error.what()).find("TFormWithoutDescription"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("TFORMWITHOUTDESCRIPTION"), std::string::npos) << error.what();
  }
  // The failed creation leaves no form registered and shows nothing.
  EXPECT_TRUE(Application->Forms().empty());
  EXPECT_TRUE(player->Journal().empty());
}

TEST_F(QuizTest, WindowClassWithoutDescriptionIsEmptyWhenNotRequired) {
  Application->Initialize();
  TFormWithoutDescription* form = nullptr;
  // No description is read, so the form is made with no components. As the first form created, it
  // becomes the main form.
  Application->CreateForm(form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->ComponentCount(), 0);
  EXPECT_EQ(Application->MainForm(), form);
}

TEST_F(QuizTest, WindowIsBuiltFromTheResourceNamedAfterItsClassInCapitals) {
  static constexpr std::string_view kDescription =
      "object Tested: TFormWithDescription\n"
      "  Caption = 'Tested'\n"
      "  object Button1: TButton\n"
      "    Caption = 'Press'\n"
      "  end\n"
      "end\n";
  // The resource is registered under the class name in capitals, the name CreateForm looks up.
  toolkit::RegisterRawDataResource("TFORMWITHDESCRIPTION", kDescription);
  toolkit::RequireDerivedFormResource = true;
  Application->Initialize();
  TFormWithDescription* form = nullptr;
  Application->CreateForm(form);
  ASSERT_NE(form->Button1, nullptr);
  EXPECT_EQ(form->Caption(), "Tested");
  EXPECT_EQ(form->Button1->Caption(), "Press");
  // The nested object is owned by and placed on the form, and DeclarePublished binds it to the
  // Button1 field.
  EXPECT_EQ(form->Button1->Owner(), form);
  EXPECT_EQ(form->Button1->Parent(), form);
}
