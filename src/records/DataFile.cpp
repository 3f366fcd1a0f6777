/*
 * Opens the file named after the program with the given extension, and succeeds only if its
 * standard header passes as well.
 */
#include "records/DataFile.h"

#include "platform/system/Path.h"
#include "records/StdHeader.h"
#include "records/TAppData.h"
#include "resources/Resources.h"

bool OpenDataFile(TFile& file, std::string_view extension) {
    const std::string path = JoinPath(AppData().ProgramDir, ModuleName) + "." + std::string(extension);
    return file.Open(path, TFile::Mode::UpdateOrCreate) && CheckStdHeader(file, extension);
}
