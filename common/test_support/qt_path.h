#pragma once
// A test's file system path as the Qt side of the companion programs takes it.

#include <QString>
#include <filesystem>

inline QString Q(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}
