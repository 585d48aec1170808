// The system calls that the core's file calls make and Emscripten's library declares but does not
// provide. The page's files are in memory, where nothing ever waits to be written to a disk.
#include <fcntl.h>

extern "C" int sync_file_range(int fd, off_t, off_t, unsigned int) {
  // A handle that is not open fails as the system's call fails for it.
  return ::fcntl(fd, F_GETFD) == -1 ? -1 : 0;
}
