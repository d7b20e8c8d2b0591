/*
 * Starts a program with posix_spawnp, with standard input from /dev/null, standard output into a
 * pipe or a named file, and standard error into a pipe. It then reads both pipes to end of file
 * and waits for the exit status. RunToEnd sets up the descriptors and spawns the child, and Drain
 * collects the output. End of file comes only after every holder of a write end has closed it, so
 * the parent must close its own copies before draining.
 */
#include "child_process.h"

#include "exec_arguments.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace {

// Reads both pipes together, so that neither can fill up and stall the child.
void Drain(int out_fd, int err_fd, Finished& finished) {
  // A pipe is marked done by setting its fd to -1; poll skips negative descriptors, so the other
  // pipe is still watched.
  std::array<pollfd, 2> open{{{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}}};
  std::array<std::string*, 2> into{&finished.out, &finished.err};
  int still_open = 2;
  while (still_open > 0) {
    // A failed poll, such as one cut short by a signal, is simply tried again.
    if (poll(open.data(), open.size(), -1) < 0) continue;
    for (std::size_t i = 0; i < open.size(); ++i) {
      if (open[i].fd < 0 || open[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = read(open[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        into[i]->append(buffer, static_cast<std::size_t>(got));
      } else {
        // A read of zero bytes (end of file) and a failed read both count as the end of that pipe.
        close(open[i].fd);
        open[i].fd = -1;
        --still_open;
      }
    }
  }
}

}  // namespace

Finished RunToEnd(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                  const std::string& output_file) {
  int out_pipe[2];
  int err_pipe[2];
  // O_CLOEXEC keeps these ends out of the child; only the dup2 copies, which lack the flag, reach
  // it.
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (output_file.empty()) {
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
  } else {
    // There is no O_CREAT, so the file must already exist, as /dev/full does.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_file.c_str(), O_WRONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], STDERR_FILENO);
  pid_t child = 0;
  auto argv = ExecArguments(arguments);
  auto envp = ExecArguments(environment);
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write ends must go, or Drain would never see end of file.
  close(out_pipe[1]);
  close(err_pipe[1]);
  Finished finished;
  if (spawned != 0) {
    // If a redirect to a file was used, the unused out pipe still gets end of file here, because
    // no process holds its write end.
    close(out_pipe[0]);
    close(err_pipe[0]);
    throw std::runtime_error("cannot start " + arguments.front());
  }
  // Draining comes before waitpid; waiting first could hang while a child blocks on a full pipe.
  Drain(out_pipe[0], err_pipe[0], finished);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by a signal gives -1.
  finished.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return finished;
}
