#pragma once

#include <filesystem>
#include <vector>

namespace orbitra {

// The bytes of a TrueType or OpenType font file, checked far enough for a rasteriser that trusts
// them: a font header, and every table of its directory inside the file. A file that cannot be
// read, or is no such font, throws EngineError naming it.
std::vector<unsigned char> readFontFile(const std::filesystem::path& path);

}  // namespace orbitra
