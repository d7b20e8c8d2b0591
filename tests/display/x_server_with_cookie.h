// A private X server (Xvfb on a free display) that admits only clients that
// show its cookie, as display managers and `ssh -X` set them up.
#pragma once

#include <sys/types.h>

#include <string>

class XServerWithCookie {
 public:
  // Keeps its authorization files in `work_dir`; one screen of
  // `screen_size` pixels ("width" x "height").
  explicit XServerWithCookie(const std::string& work_dir, const std::string& screen_size = "1280x1024");
  ~XServerWithCookie();
  XServerWithCookie(const XServerWithCookie&) = delete;
  XServerWithCookie& operator=(const XServerWithCookie&) = delete;

  bool Ready() const { return !display_name_.empty(); }
  const std::string& DisplayName() const { return display_name_; }
  // An authorization file holding the cookie, for XAUTHORITY.
  const std::string& CookieFile() const { return client_file_; }

  // Ends the server now, with its clients still connected, as the end of a
  // session or a killed server would.
  void Kill();

 private:
  pid_t server_ = -1;
  std::string display_name_;
  std::string server_file_;
  std::string client_file_;
};
