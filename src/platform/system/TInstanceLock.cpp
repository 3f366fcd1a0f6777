/*
 * Takes a non-blocking exclusive flock, kept as long as Handle is open; only EWOULDBLOCK counts as
 * held by another, not a directory that fails to open.
 */
#include "platform/system/TInstanceLock.h"

#include <cerrno>

#include <sys/file.h>

TInstanceLock::TInstanceLock(const std::string& directory) {
    Taken = Open(directory, Mode::Read) && flock(Handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}
