// Closed standard descriptors are filled with /dev/null before the program opens anything.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "runtime/io/descriptor_io.hpp"

namespace zelkamo {
namespace {

bool isDevNull(int fd) {
  struct stat descriptor {};
  struct stat devNull {};
  return ::fstat(fd, &descriptor) == 0 && ::stat("/dev/null", &devNull) == 0 && descriptor.st_rdev == devNull.st_rdev &&
         S_ISCHR(descriptor.st_mode);
}

/// Runs `body` in a child process and returns its exit code, so that closing
/// standard descriptors cannot disturb the test runner.
int inChild(void (*body)()) {
  const pid_t child = ::fork();
  if (child == 0) {
    body();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST(KeepStandardStreamsOpen, FillsEachClosedStandardDescriptorWithDevNull) {
  EXPECT_EQ(inChild([] {
              ::close(STDIN_FILENO);
              ::close(STDERR_FILENO);
              keepStandardStreamsOpen();
              if (!isDevNull(STDIN_FILENO)) ::_exit(1);
              if (!isDevNull(STDERR_FILENO)) ::_exit(2);
              if (isDevNull(STDOUT_FILENO)) ::_exit(3);  // was open: left alone
              // The next descriptor opened gets a number above the standard ones.
              if (::open("/dev/null", O_RDONLY) <= STDERR_FILENO) ::_exit(4);
            }),
            0);
}

TEST(KeepStandardStreamsOpen, LeavesOpenDescriptorsAlone) {
  EXPECT_EQ(inChild([] {
              const int before = ::open("/dev/null", O_RDONLY);
              keepStandardStreamsOpen();
              if (::open("/dev/null", O_RDONLY) != before + 1) ::_exit(1);
            }),
            0);
}

}  // namespace
}  // namespace zelkamo
