/*
 * Derives the program's folder tree from one root path, creates the folders and clears them of
 * what interrupted writes left behind. The constructor only joins paths and touches no disk, so
 * CreateFolders has to run before anything relies on the folders.
 */
#include "folders.h"

#include "program_folder.h"

#include "file_io.h"

namespace fs = std::filesystem;

TFolders::TFolders(const fs::path& programFolder)
    : ProgramFolder(programFolder),
      MapsFolder(programFolder / "Maps"),
      ExportFolder(programFolder / "Export"),
      TilesFolder(programFolder / "Tiles"),
      PrefabsFolder(programFolder / "Prefabs"),
      PencilDrawingFolder(programFolder / "PencilDrawing"),
      HelpFolder(programFolder / "help"),
      ThreadsFolder(programFolder / "Threads") {}

bool TFolders::CreateFolders() const {
    bool ok = true;
    for (const fs::path* folder : {&MapsFolder, &TilesFolder, &ExportFolder, &PrefabsFolder,
                                   &PencilDrawingFolder, &ThreadsFolder}) {
        std::error_code ec;
        fs::create_directories(*folder, ec);
        // The second check catches a path that exists but is no directory. A failure only lowers
        // the result and the loop goes on, so one blocked folder does not cost the others.
        if (ec || !fs::is_directory(*folder, ec)) ok = false;
    }
    return ok;
}

void TFolders::RemoveStaleTemporaries() const {
    for (const fs::path* folder :
         {&ProgramFolder, &MapsFolder, &TilesFolder, &ExportFolder, &PrefabsFolder, &ThreadsFolder})
        ::RemoveStaleTemporaries(*folder);
    // The pencil pictures are cached in a tree of folders, one per tile-set folder.
    ::RemoveStaleTemporaries(PencilDrawingFolder, true);
}

fs::path ProgramFolderOfProcess(std::optional<std::string> homeOption) {
    return ResolveProgramFolder(std::move(homeOption));
}
