#include "platform/system/TFile.h"

#include "platform/system/Path.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool TFile::Open(std::string_view path, Mode mode) {
    const std::string hostPath = HostPath(path);
    if (OpenHostPath(hostPath, mode == Mode::Read ? O_RDONLY : O_RDWR))
        return true;
    if (mode != Mode::UpdateOrCreate || ErrorNumber != ENOENT)
        return false;
    return OpenHostPath(hostPath, O_RDWR | O_CREAT) && Check(FlushDirectoryOf(hostPath));
}

bool TFile::OpenHostPath(const std::string& path, int flags) {
    Close();
    Position = 0;
    // Without O_NONBLOCK, opening a named pipe would hang the program.
    Handle = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, DEFFILEMODE);
    return Check(Handle >= 0);
}

void TFile::Close() {
    if (Handle >= 0)
        close(std::exchange(Handle, -1));
}

std::int64_t TFile::Length() {
    struct stat status {};
    return Check(fstat(Handle, &status) == 0) ? status.st_size : -1;
}

std::optional<TFile::TIdentity> TFile::Identity() {
    struct stat status {};
    if (!Check(fstat(Handle, &status) == 0))
        return std::nullopt;
    return TIdentity{status.st_dev, status.st_ino};
}

std::optional<std::string> TFile::Read(std::int64_t count) {
    std::string bytes(count, '\0');
    for (std::int64_t done = 0; done < count;) {
        const ssize_t got = pread(Handle, bytes.data() + done, count - done, Position + done);
        if (!Check(got >= 0) || got == 0)
            return std::nullopt;
        done += got;
    }
    Position += count;
    return bytes;
}

std::optional<std::string> TFile::ReadAll() {
    const std::int64_t length = Length();
    Seek(0);
    return length < 0 ? std::nullopt : Read(length);
}

bool TFile::Write(std::string_view bytes) {
    const std::int64_t start = Position;
    const std::int64_t length = Length();
    if (length < 0)
        return false;
    const auto overwritten = Read(std::clamp<std::int64_t>(length - start, 0, std::ssize(bytes)));
    Seek(start);
    if (!overwritten)
        return false;
    if (WriteAndFlush(bytes)) {
        Position += std::ssize(bytes);
        return true;
    }

    const int reason = ErrorNumber;
    if (start + std::ssize(bytes) > length)
        Check(ftruncate(Handle, length) == 0);
    WriteAndFlush(*overwritten);
    ErrorNumber = reason;
    return false;
}

// A disk that takes only part of a write has no room, or was interrupted: writing the rest either
// finishes it or learns the reason. One that takes none of it without a reason is full.
bool TFile::WriteAndFlush(std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = pwrite(Handle, bytes.data() + done, bytes.size() - done, Position + done);
        if (!Check(written >= 0))
            return false;
        if (written == 0) {
            ErrorNumber = ENOSPC;
            return false;
        }
        done += written;
    }
    return Check(fdatasync(Handle) == 0);
}

bool TFile::Check(bool succeeded) {
    ErrorNumber = succeeded ? 0 : errno;
    return succeeded;
}

// A new name survives a power cut only once its directory is flushed. Some directories cannot be
// read and some file systems cannot flush one; there is nothing more to be done for those.
bool TFile::FlushDirectoryOf(const std::string& hostPath) {
    TFile directory;
    if (!directory.OpenHostPath(std::filesystem::absolute(hostPath).parent_path(), O_RDONLY | O_DIRECTORY))
        return errno == EACCES;
    return fsync(directory.Handle) == 0 || errno == EINVAL;
}
