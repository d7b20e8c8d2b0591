// The native window of a form: its place and its icon.
#include "win32_fixture.h"

namespace {

// Loads MAINICON at the size the two system metrics give; with LR_SHARED, repeated loads at one
// size yield the same handle, so the test can compare handles.
HICON MainIcon(int metric_x, int metric_y) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, GetSystemMetrics(metric_x),
                                       GetSystemMetrics(metric_y), LR_SHARED));
}

TEST_F(Win32Test, WindowShowsTheApplicationIcon) {
  Unit1::Form1->Show();
  HWND form = WindowOf(*Unit1::Form1);
  ASSERT_NE(MainIcon(SM_CXICON, SM_CYICON), nullptr) << "the program carries MAINICON";
  EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrW(form, GCLP_HICON)), MainIcon(SM_CXICON, SM_CYICON));
  EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrW(form, GCLP_HICONSM)), MainIcon(SM_CXSMICON, SM_CYSMICON));
}

TEST_F(Win32Test, ClientAreaIsTheStoredSizeAtTheStoredPlace) {
  Unit2::Form2->Show();
  HWND form = WindowOf(*Unit2::Form2);
  RECT frame{};
  GetWindowRect(form, &frame);
  RECT client{};
  GetClientRect(form, &client);
  // The frame's corner is the stored place, while the stored size is the client area, which leaves
  // out caption and borders; SetBounds below keeps the same split.
  EXPECT_EQ(frame.left, 444);
  EXPECT_EQ(frame.top, 258);
  EXPECT_EQ(client.right, 623);
  EXPECT_EQ(client.bottom, 394);
  Unit2::Form2->SetBounds({100, 120, 300, 200});
  GetWindowRect(form, &frame);
  GetClientRect(form, &client);
  EXPECT_EQ(frame.left, 100);
  EXPECT_EQ(frame.top, 120);
  EXPECT_EQ(client.right, 300);
  EXPECT_EQ(client.bottom, 200);
}

}  // namespace
