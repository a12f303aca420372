/*
 * Checks the choice of the program folder and the filling of it from shipped data. The choice is
 * tested as a table of hand-made inputs, so neither the environment nor the location of the test
 * binary plays a part. The filling runs on real trees inside a temporary folder, once with a file
 * already standing and then on two paths that must fail.
 */
#include "program_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Makes the parent folders first, since an ofstream does not create them and would write nothing
// without an error.
void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(ProgramFolder, ChoiceInOrder) {
    const TTempFolder dir("qal_pf");
    const fs::path build = dir.Path() / "build" / "bin";
    const fs::path installed = dir.Path() / "root" / "usr" / "bin";
    // An empty file is enough: the choice looks at whether user.cfg exists, not at what it says.
    // The installed folder is left without one, so it falls through to the per-user rules.
    Write(build / "user.cfg", "");
    fs::create_directories(installed);

    struct TCase {
        const char* Name;
        TProgramFolderInputs In;
        fs::path Folder;
        std::optional<fs::path> Shared;
    };
    // Each row gives the option, QAL_HOME, the executable's folder, XDG_DATA_HOME and HOME in that
    // order, then the expected folder and shared data. Paths such as /o and /x need not exist, as
    // they are only compared.
    const TCase cases[] = {
        {"option first", {"/o", "/q", build, "/x", "/h"}, "/o", std::nullopt},
        {"empty option ignored", {"", "/q", build, "/x", "/h"}, "/q", std::nullopt},
        {"QAL_HOME next", {std::nullopt, "/q", installed, "/x", "/h"}, "/q", std::nullopt},
        {"folder with configuration", {std::nullopt, "", build, "/x", "/h"}, build, std::nullopt},
        {"installed: XDG_DATA_HOME",
         {std::nullopt, std::nullopt, installed, "/x", "/h"},
         "/x/qal",
         dir.Path() / "root" / "usr" / "share" / "qal"},
        {"installed: relative XDG_DATA_HOME ignored",
         {std::nullopt, std::nullopt, installed, "rel", "/h"},
         "/h/.local/share/qal",
         dir.Path() / "root" / "usr" / "share" / "qal"},
        {"installed: HOME",
         {std::nullopt, std::nullopt, installed, std::nullopt, "/h"},
         "/h/.local/share/qal",
         dir.Path() / "root" / "usr" / "share" / "qal"},
    };
    for (const TCase& c : cases) {
        const TProgramFolderChoice choice = ChooseProgramFolder(c.In);
        EXPECT_EQ(choice.Folder, c.Folder) << c.Name;
        EXPECT_EQ(choice.SharedData, c.Shared) << c.Name;
    }
}

TEST(ProgramFolder, FillCopiesWhatIsMissingAndKeepsWhatStands) {
    const TTempFolder dir("qal_pf");
    const fs::path shared = dir.Path() / "share" / "qal";
    Write(shared / "user.cfg", "shipped");
    Write(shared / "Maps" / "demo.arm", "map");
    Write(shared / "Tiles" / "Dungeon" / "a.bmp", "bmp");
    const fs::path user = dir.Path() / "home" / "qal";
    // Stands before the fill with other contents than the shipped file, so an overwrite would
    // show.
    Write(user / "user.cfg", "mine");

    EXPECT_EQ(FillFromSharedData(user, shared), "");
    EXPECT_EQ(Read(user / "user.cfg"), "mine");
    EXPECT_EQ(Read(user / "Maps" / "demo.arm"), "map");
    EXPECT_EQ(Read(user / "Tiles" / "Dungeon" / "a.bmp"), "bmp");
    // Nothing but the copies is left behind, and the shipped tree is untouched.
    std::size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(dir.Path()))
        if (e.is_regular_file()) ++files;
    // Three shipped files and three in the user folder, the standing user.cfg among them; a
    // temporary copy left behind would make seven.
    EXPECT_EQ(files, 6u);
    EXPECT_EQ(Read(shared / "user.cfg"), "shipped");
}

TEST(ProgramFolder, FillReportsWhatFails) {
    const TTempFolder dir("qal_pf");
    // The target folder can be made here, so the error must come from the absent source and name
    // it.
    EXPECT_NE(FillFromSharedData(dir.Path() / "user", dir.Path() / "missing").find("missing"),
              std::string::npos);
    Write(dir.Path() / "file", "");
    // A plain file cannot have a folder below it, so creating the target fails before the shared
    // data is looked at.
    EXPECT_NE(FillFromSharedData(dir.Path() / "file" / "sub", dir.Path()).find("složku"),
              std::string::npos);
}
