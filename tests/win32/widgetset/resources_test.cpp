// What the widget set finds in the running program file: the window
// descriptions as RCDATA, and the file's own path.
#include <string>

#include "toolkit/platform/resources.h"
#include "win32_fixture.h"

namespace {

TEST_F(Win32Test, FindsEachWindowDescriptionAsRawData) {
  // Resource names are the upper-case class names; each description must start with its object
  // line and carry the ToolkitVersion entry.
  const std::pair<const char*, const char*> kDescriptions[] = {
      {"TFORM1", "object Form1: TForm1"}, {"TFORM2", "object Form2: TForm2"}, {"TFORM3", "object Form3: TForm3"}};
  for (const auto& [name, first_line] : kDescriptions) {
    const auto found = toolkit::FindRawDataResource(name);
    ASSERT_TRUE(found.has_value()) << name;
    EXPECT_TRUE(found->starts_with(first_line)) << name;
    EXPECT_NE(found->find("ToolkitVersion = '1.8.4.0'"), std::string_view::npos) << name;
  }
}

TEST_F(Win32Test, FindsNoResourceThatIsNotThere) {
  EXPECT_FALSE(toolkit::FindRawDataResource("TFORM4").has_value());
  // MAINICON exists, but as an icon group, so a lookup for raw data by that name finds nothing.
  EXPECT_FALSE(toolkit::FindRawDataResource("MAINICON").has_value()) << "an icon group is no raw data";
}

TEST_F(Win32Test, ExecutablePathIsTheRunningFile) {
  const std::string path = toolkit::Application->Widgets().ExecutablePath();
  // The title is the file name without the .exe extension.
  EXPECT_TRUE(path.ends_with("\\win32_widgetset_tests.exe")) << path;
  EXPECT_EQ(toolkit::Application->Title(), "win32_widgetset_tests");
}

}  // namespace
