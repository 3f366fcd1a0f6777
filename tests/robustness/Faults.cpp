#include "robustness/Faults.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <sys/stat.h>

namespace {

// Each thread sees only its own fault. A pointer needs no destructor, so the wrappers may run at any
// time, at the end of a thread or of the process too.
thread_local TFault* Current = nullptr;

// WIN.INI is the host's, and holds nothing of the user's work: it is read as it is. Any thread closes
// files, during static destruction too, so its files are marked in a table that needs no lock, no
// memory and no destructor. A mark is the file's number plus one, since 0 is a free place.
constexpr int HostFileMarks = 64;
constinit std::array<std::atomic<int>, HostFileMarks> HostFiles{};

void MarkHostFile(int file) {
    for (std::atomic<int>& mark : HostFiles)
        if (int free = 0; mark.compare_exchange_strong(free, file + 1))
            return;
    // Left unmarked, the file would take a fault meant for the program, now and then.
    std::fputs("Faults: too many host files are open at once\n", stderr);
    std::abort();
}

void UnmarkHostFile(int file) {
    for (std::atomic<int>& mark : HostFiles)
        if (int marked = file + 1; mark.compare_exchange_strong(marked, 0))
            return;
}

bool IsHostFile(int file) {
    for (const std::atomic<int>& mark : HostFiles)
        if (mark.load() == file + 1)
            return true;
    return false;
}

bool Fails() {
    if (!TFault::Strikes(TFault::Kind::Error))
        return false;
    errno = TFault::Error();
    return true;
}

bool FailsOn(int file) {
    return !IsHostFile(file) && Fails();
}

} // namespace

TFault::TFault(int operation, Kind kind, int error)
    : Countdown(operation), FaultKind(kind), ErrorNumber(error) {
    Current = this;
}

TFault::TFault(int opening, std::function<void()> action) : Countdown(opening), Action(std::move(action)) {
    Current = this;
}

TFault::~TFault() {
    Current = nullptr;
}

bool TFault::Strikes(Kind kind) {
    return Current && Current->FaultKind == kind && Current->Countdown-- == 0;
}

int TFault::Error() {
    return Current ? Current->ErrorNumber : EIO;
}

// The count stops below 0 once a refusal has struck, so that it strikes again.
bool TFault::RefusesOpening() {
    if (!Current || Current->FaultKind == Kind::Error || Current->FaultKind == Kind::ShortWrite)
        return false;
    if (Current->Countdown > 0 || (Current->Action && Current->Countdown < 0)) {
        --Current->Countdown;
        return false;
    }
    Current->Countdown = -1;
    if (Current->Action) {
        Current->Action();
        return false;
    }
    errno = Current->ErrorNumber;
    return true;
}

std::optional<std::size_t> TFault::Room(std::size_t count) {
    if (Current && std::exchange(Current->Full, false))
        return std::nullopt;
    if (!Strikes(Kind::ShortWrite))
        return count;
    Current->Full = true;
    return count / 2;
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
int __real_close(int file);

int __wrap_open(const char* path, int flags, mode_t mode) {
    if (std::string_view(path).ends_with("WIN.INI")) {
        const int file = __real_open(path, flags, mode);
        if (file >= 0)
            MarkHostFile(file);
        return file;
    }
    return TFault::RefusesOpening() || Fails() ? -1 : __real_open(path, flags, mode);
}

int __wrap_fstat(int file, struct stat* status) {
    return FailsOn(file) ? -1 : __real_fstat(file, status);
}

ssize_t __wrap_pread(int file, void* bytes, size_t count, off_t at) {
    return FailsOn(file) ? -1 : __real_pread(file, bytes, count, at);
}

// The mark goes first: once the number is free, another thread may open a file under it.
int __wrap_close(int file) {
    UnmarkHostFile(file);
    return __real_close(file);
}

ssize_t __wrap_pwrite(int file, const void* bytes, size_t count, off_t at) {
    if (Fails())
        return -1;
    const auto room = TFault::Room(count);
    if (!room) {
        errno = ENOSPC;
        return -1;
    }
    return __real_pwrite(file, bytes, *room, at);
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
