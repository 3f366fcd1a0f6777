#include "robustness/Faults.h"

#include <cerrno>
#include <string_view>

#include <sys/stat.h>

namespace {

TFault* Current = nullptr;

bool Fails() {
    if (!TFault::Strikes(TFault::Kind::Error))
        return false;
    errno = EIO;
    return true;
}

} // namespace

TFault::TFault(int operation, Kind kind) : Countdown(operation), FaultKind(kind) {
    Current = this;
}

TFault::~TFault() {
    Current = nullptr;
}

bool TFault::Strikes(Kind kind) {
    return Current && Current->FaultKind == kind && Current->Countdown-- == 0;
}

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's names
extern "C" {
int __real_open(const char* path, int flags, ...);
int __real_fstat(int file, struct stat* status);
ssize_t __real_pread(int file, void* bytes, size_t count, off_t at);
ssize_t __real_pwrite(int file, const void* bytes, size_t count, off_t at);
int __real_fdatasync(int file);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);
int __real_renameat2(int fromDirectory, const char* from, int toDirectory, const char* to, unsigned flags);

// WIN.INI is the host's, and holds nothing of the user's work.
int __wrap_open(const char* path, int flags, mode_t mode) {
    if (Current && std::string_view(path).ends_with("WIN.INI")) {
        errno = ENOENT;
        return -1;
    }
    return Fails() ? -1 : __real_open(path, flags, mode);
}

int __wrap_fstat(int file, struct stat* status) {
    return Fails() ? -1 : __real_fstat(file, status);
}

ssize_t __wrap_pread(int file, void* bytes, size_t count, off_t at) {
    return Fails() ? -1 : __real_pread(file, bytes, count, at);
}

ssize_t __wrap_pwrite(int file, const void* bytes, size_t count, off_t at) {
    return Fails() ? -1
                   : __real_pwrite(file, bytes, TFault::Strikes(TFault::Kind::ShortWrite) ? count / 2 : count,
                                   at);
}

int __wrap_fdatasync(int file) {
    return Fails() ? -1 : __real_fdatasync(file);
}

int __wrap_fsync(int file) {
    return Fails() ? -1 : __real_fsync(file);
}

int __wrap_rename(const char* from, const char* to) {
    return Fails() ? -1 : __real_rename(from, to);
}

int __wrap_renameat2(int fromDirectory, const char* from, int toDirectory, const char* to, unsigned flags) {
    return Fails() ? -1 : __real_renameat2(fromDirectory, from, toDirectory, to, flags);
}
}
// NOLINTEND(bugprone-reserved-identifier)
