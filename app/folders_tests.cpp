/*
 * Checks folder creation inside a temporary directory: a first run, a repeated run over existing
 * folders, and a run where a plain file blocks one of them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "folders.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

TEST(Folders, Creation) {
    const TTempFolder home("qal_folders");
    // Two levels down, so CreateFolders has to make the parents as well.
    const fs::path root = home / "a" / "b";
    const TFolders f(root);
    EXPECT_EQ(f.PencilDrawingFolder, root / "PencilDrawing");
    ASSERT_TRUE(f.CreateFolders());
    for (const char* name : {"Maps", "Export", "Tiles", "Prefabs", "PencilDrawing", "Threads"})
        EXPECT_TRUE(fs::is_directory(root / name)) << name;
    EXPECT_FALSE(fs::exists(f.HelpFolder));
    EXPECT_TRUE(f.CreateFolders());  // existing folders are fine

    // A file where a folder should be: reported, no throw.
    fs::remove_all(root / "Maps");
    { std::ofstream(root / "Maps") << "x"; }
    EXPECT_FALSE(f.CreateFolders());
}
