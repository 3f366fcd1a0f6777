/*
 * Looks up files compiled into the program by their exact name, giving an empty view for an
 * unknown one.
 */
#include "resources/Resources.h"

namespace {

struct TEmbeddedFile {
    std::string_view Name, Contents;
};

constexpr TEmbeddedFile Files[] = {
#include "EmbeddedFiles.inc"
};

} // namespace

std::string_view EmbeddedFile(std::string_view name) {
    const auto* file = std::ranges::find(Files, name, &TEmbeddedFile::Name);
    return file == std::end(Files) ? std::string_view() : file->Contents;
}
