// What a file carries besides its content, and where it is mounted: what a rename over it must
// keep, and when a rename would lose it.
#pragma once

#include <sys/stat.h>

namespace kex::posix {

// Gives the new file the old file's owner, group and permissions, and everything else the old
// one carries (extended attributes with the access-control list, file flags); false when any of
// it cannot be given, so that the rename would lose it.
bool copyIdentity(int old, const struct stat& st, int fresh);

// The file is a mount point, or mounted anywhere else in the mount table (a bind mount of it):
// a rename would leave the mount showing the old file.
bool isMounted(int fd, const struct stat& st);

// A folder that keeps its entries (append-only or immutable) would keep a temporary name too.
bool foldersEntriesStay(int folder);

}  // namespace kex::posix
