// A display server that is not one: a listening socket that, for every
// connection, behaves in one of the ways real displays fail (or the least a
// Wayland compositor must do to pass for one). It serves from a thread of its
// own until it goes.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

enum class FakeBehaviour {
  Silent,         // accepts and never answers
  HangUp,         // accepts and closes at once
  RefuseX,        // answers the X set-up with "failed" and a reason
  NotAProtocol,   // answers with text that is no display protocol
  AnswerWayland,  // answers a Wayland round trip, as a compositor would
};

class FakeDisplay {
 public:
  // The Unix socket at `path`.
  FakeDisplay(FakeBehaviour behaviour, std::string path);
  // The X socket of a display number nobody uses (its lock file taken, as
  // an X server takes it).
  explicit FakeDisplay(FakeBehaviour behaviour);
  ~FakeDisplay();
  FakeDisplay(const FakeDisplay&) = delete;
  FakeDisplay& operator=(const FakeDisplay&) = delete;

  bool Listening() const { return listening_ >= 0; }
  const std::string& Path() const { return path_; }
  // ":N" for ForUnusedXDisplay.
  const std::string& XDisplayName() const { return x_display_name_; }

  // The reason RefuseX gives.
  static constexpr const char* kRefusal = "No protocol specified for this test";

 private:
  void Listen();
  void Serve();
  void Answer(int connection);

  FakeBehaviour behaviour_;
  std::string path_;
  std::string lock_file_;
  std::string x_display_name_;
  int listening_ = -1;
  int stop_[2] = {-1, -1};
  std::vector<int> held_;
  std::thread server_;
};
