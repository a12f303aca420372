#pragma once
// What the targets of file readers share: each input is written to a file of this process in
// the temporary folder, since the readers take a path.

#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

// The temporary folder's "qal_fuzz_<name>_<process id><suffix>": parallel jobs keep apart.
inline std::filesystem::path FuzzTempPath(const std::string& name, const std::string& suffix = {}) {
    return std::filesystem::temp_directory_path() /
           ("qal_fuzz_" + name + "_" + std::to_string(::getpid()) + suffix);
}

// Replaces the file's content with the size bytes at data.
inline void WriteFuzzFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}
