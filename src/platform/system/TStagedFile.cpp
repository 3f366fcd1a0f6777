/*
 * Writes a new file beside the target and renames it into place. Create comes first, then writing
 * through TFile, then Publish; Replace runs the three and stops at the first failure. A non-empty
 * StagePath means that the temporary file is still this object's to delete.
 */
#include "platform/system/TStagedFile.h"

#include "platform/system/Path.h"
#include "platform/system/Text.h"

#include <cerrno>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

TStagedFile::~TStagedFile() {
    if (!StagePath.empty())
        unlink(StagePath.c_str());
}

bool TStagedFile::Create(std::string_view target) {
    TargetPath = HostPath(target);
    std::error_code error;
    // Following links first makes the rename replace the file they lead to, not the link. For a
    // new file this fails and the path stays as it is.
    if (const fs::path linked = fs::canonical(TargetPath, error); !error)
        TargetPath = linked;

    // Renaming would get past a write protection, and would put a plain file in a device's place.
    struct stat old {};
    const bool exists = stat(TargetPath.c_str(), &old) == 0;
    if (exists && !(Check(access(TargetPath.c_str(), W_OK) == 0) && S_ISREG(old.st_mode)))
        return false;

    const std::string stage =
        fs::path(TargetPath).replace_filename(Format(".%08x.tmp", std::random_device()()));
    // O_EXCL makes a name already in use an error instead of opening another's file.
    if (!OpenHostPath(stage, O_RDWR | O_CREAT | O_EXCL))
        return false;
    StagePath = stage;
    // The rename brings along the new file's permissions, so the old ones are copied to it.
    if (exists)
        fchmod(Handle, old.st_mode & ACCESSPERMS);
    return true;
}

bool TStagedFile::Publish(Existing existing) {
    const bool replace = existing == Existing::Replace;
    if (!Check(replace ? rename(StagePath.c_str(), TargetPath.c_str()) == 0 : RenameUnlessTaken()))
        return false;
    StagePath.clear();
    if (Check(FlushDirectoryOf(TargetPath)))
        return true;
    // A new name that could not be flushed is taken back. After a replacement the old file is
    // already gone, so the new one stays despite the failure.
    if (!replace)
        unlink(TargetPath.c_str());
    return false;
}

bool TStagedFile::RenameUnlessTaken() {
    if (renameat2(AT_FDCWD, StagePath.c_str(), AT_FDCWD, TargetPath.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL is how a file system without RENAME_NOREPLACE answers; other errors, such as EEXIST
    // for a taken name, are final.
    const bool unsupported = errno == EINVAL;
    return unsupported && !FileExists(TargetPath) && rename(StagePath.c_str(), TargetPath.c_str()) == 0;
}

bool TStagedFile::Replace(std::string_view target, std::string_view contents) {
    return Create(target) && Write(contents) && Publish(Existing::Replace);
}
