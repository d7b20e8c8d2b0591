// The description reader: the shipped descriptions read cleanly, and every
// malformed one is refused with the resource, the line and what was expected.
#include <gtest/gtest.h>

#include <algorithm>

#include "quiz_fixture.h"
#include "toolkit/platform/description.h"
#include "toolkit/platform/resources.h"

namespace {

// A window whose DeclarePublished exposes one field and one handler by name, so that the reader
// can bind a description to it. ClassName must equal the class named in the root object, as the
// wrong window class case shows.
class TTestForm : public toolkit::TForm {
 public:
  // Stays null until a description declares Button1 and the reader binds it.
  toolkit::TButton* Button1 = nullptr;
  void Button1Click(toolkit::TObject*) { ++clicks; }
  int clicks = 0;

  std::string ClassName() const override { return "TTestForm"; }
  // Only names registered here can be bound. An OnClick naming anything else is refused, and so is
  // a description that leaves out a registered field.
  void DeclarePublished(toolkit::TPublished& published) override {
    published.Field("Button1", Button1);
    published.Method("Button1Click", this, &TTestForm::Button1Click);
  }
};

// A valid description of TTestForm with `inside` placed in its button.
std::string WithButton(const std::string& inside) {
  return "object Test: TTestForm\n"     // line 1
         "  object Button1: TButton\n"  // line 2
         + inside +                     // from line 3
         "  end\n"
         "end\n";
}

// Parses and builds under the same resource name, which every EDescriptionError must carry; either
// step may throw.
void Build(TTestForm& form, const std::string& text) {
  toolkit::BuildForm(form, "TTESTFORM", toolkit::ParseDescription("TTESTFORM", text));
}

}  // namespace

// std::get throws if ToolkitVersion was read as anything but a string, and that fails the test.
TEST_F(QuizTest, ShippedDescriptionsReadAndRecordTheToolkitVersion) {
  for (const char* resource : {"TFORM1", "TFORM2", "TFORM3"}) {
    SCOPED_TRACE(resource);
    const auto text = toolkit::FindRawDataResource(resource);
    ASSERT_TRUE(text.has_value());
    const toolkit::ObjectDescription root = toolkit::ParseDescription(resource, *text);
    const auto version = std::find_if(root.properties.begin(), root.properties.end(),
                                      [](const auto& property) { return property.name == "ToolkitVersion"; });
    ASSERT_NE(version, root.properties.end());
    EXPECT_EQ(std::get<std::string>(version->value), "1.8.4.0");
  }
}

TEST_F(QuizTest, DescriptionBindsMembersAndHandlersByName) {
  toolkit::Application->Initialize();
  TTestForm form;
  // A doubled quote inside a quoted string stands for one quote, so the caption reads It's me.
  Build(form, WithButton("    Caption = 'It''s me'\n    OnClick = Button1Click\n"));
  ASSERT_NE(form.Button1, nullptr);
  EXPECT_EQ(form.Button1->Caption(), "It's me");
  form.Show();
  form.Button1->Click();
  EXPECT_EQ(form.clicks, 1);
}

struct MalformedCase {
  const char* what;
  std::string text;
  int line;
  const char* message;
};

void PrintTo(const MalformedCase& malformed, std::ostream* out) { *out << malformed.what; }

class MalformedDescription : public QuizTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedDescription, IsRefusedWithResourceLineAndWhatWasExpected) {
  toolkit::Application->Initialize();
  TTestForm form;
  try {
    Build(form, GetParam().text);
    FAIL() << "accepted: " << GetParam().what;
  } catch (const toolkit::EDescriptionError& error) {
    EXPECT_EQ(error.Resource(), "TTESTFORM");
    EXPECT_EQ(error.Line(), GetParam().line) << error.what();
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    EXPECT_EQ(std::string(error.what()).rfind("TTESTFORM, line " + std::to_string(GetParam().line) + ": ", 0), 0u)
        << error.what();
  }
}

const MalformedCase kMalformed[] = {
    {"empty", "", 1, "expected 'object'"},
    {"no end", "object Test: TTestForm\n  object Button1: TButton\n", 3, "expected 'end' to close object 'Button1'"},
    {"text after the end", WithButton("") + "object", 5, "expected the end of the text"},
    {"missing colon", "object Test TTestForm\nend\n", 1, "expected ':'"},
    {"missing equals", WithButton("    Caption 'x'\n"), 3, "expected '=' after the property name 'Caption'"},
    {"unterminated string", WithButton("    Caption = 'open\n"), 3, "unterminated string"},
    {"invalid UTF-8", WithButton("    Caption = '\xC3('\n"), 3, "not valid UTF-8"},
    {"overlong UTF-8", WithButton("    Caption = '\xC0\xAF'\n"), 3, "not valid UTF-8"},
    {"control character", WithButton(std::string("    Caption = 'a\x01'\n")), 3, "control character 0x01"},
    {"stray character", WithButton("    Caption = 'x' ;\n"), 3, "unexpected character ';'"},
    {"number too large", WithButton("    Left = 99999999999\n"), 3, "out of range"},
    {"coordinate too large", WithButton("    Left = 40000\n"), 3,
     "expected a whole number from -32767 to 32767 for Left"},
    {"negative size", WithButton("    Width = -5\n"), 3, "from 0 to 32767 for Width"},
    {"number glued to a name", WithButton("    Left = 12px\n"), 3, "expected a whole number"},
    {"string for a number", WithButton("    Left = '12'\n"), 3, "for Left"},
    {"not a boolean", WithButton("    Visible = Yes\n"), 3, "expected True or False for Visible"},
    {"unknown property", WithButton("    Colour = 5\n"), 3, "a TButton has no property 'Colour'"},
    {"property set twice", WithButton("    Left = 1\n    Left = 2\n"), 4, "set twice"},
    {"unknown handler", WithButton("    OnClick = Button2Click\n"), 3, "no handler named 'Button2Click'"},
    {"unknown class", "object Test: TTestForm\n  object Button1: TEdit\n  end\nend\n", 2,
     "unknown class 'TEdit' (expected TButton, TLabel or TRadioGroup)"},
    {"wrong window class", "object Test: TOtherForm\nend\n", 1, "the window class is 'TTestForm'"},
    {"member of another class", "object Test: TTestForm\n  object Button1: TLabel\n  end\nend\n", 2,
     "declares it as a TButton"},
    {"declared member missing", "object Test: TTestForm\nend\n", 1, "declares 'Button1'"},
    {"duplicate name",
     "object Test: TTestForm\n  object Button1: TButton\n  end\n  object Button1: TLabel\n  end\nend\n", 4,
     "'Button1' exists already"},
    {"control inside a button", WithButton("    object Inner: TLabel\n    end\n"), 3, "cannot hold other controls"},
    {"answer index outside the list",
     "object Test: TTestForm\n  object Button1: TButton\n  end\n  object G: TRadioGroup\n    ItemIndex = 2\n"
     "    Items.Strings = (\n      'a'\n    )\n  end\nend\n",
     5, "from -1 to 0 for ItemIndex"},
    {"list of numbers", "object Test: TTestForm\n  object G: TRadioGroup\n    Items.Strings = (\n      1\n    )\n", 4,
     "expected ')' to close the list"},
    {"unknown layout",
     "object Test: TTestForm\n  object Button1: TButton\n  end\n  object G: TRadioGroup\n"
     "    ChildSizing.Layout = cclDiagonal\n  end\nend\n",
     5, "expected a layout such as cclLeftToRightThenTopToBottom for ChildSizing.Layout"},
    {"mangled toolkit version",
     "object Test: TTestForm\n  ToolkitVersion = '1.8.4.0 beta'\n  object Button1: TButton\n  end\nend\n", 2,
     "expected a version such as '1.8.4.0' for ToolkitVersion"},
    {"property of another class", WithButton("    AutoSize = True\n"), 3, "a TButton has no property 'AutoSize'"},
};

// With no name generator the tests are numbered, and PrintTo shows each case's what in failure
// output.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedDescription, ::testing::ValuesIn(kMalformed));

TEST_F(QuizTest, NestingDeeperThanTheLimitIsRefused) {
  std::string text = "object Test: TTestForm\n";
  for (int i = 0; i < toolkit::kMaxObjectDepth + 5; ++i) text += "object G" + std::to_string(i) + ": TRadioGroup\n";
  try {
    toolkit::ParseDescription("DEEP", text);
    FAIL() << "accepted nesting beyond the limit";
  } catch (const toolkit::EDescriptionError& error) {
    EXPECT_EQ(error.Line(), toolkit::kMaxObjectDepth + 1);
    EXPECT_NE(std::string(error.what()).find("nested deeper"), std::string::npos) << error.what();
  }
}
