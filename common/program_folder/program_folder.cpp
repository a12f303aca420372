/*
 * Settles which folder the program works in and, when that is the per-user one, fills it from the
 * shipped data. ResolveProgramFolder drives the steps: it gathers the option, environment and
 * executable folder into one struct, lets ChooseProgramFolder pick from it, and copies only if the
 * choice names shared data and the folder holds no configuration yet. Copy errors travel up as
 * sentences, an empty string meaning success, and end on stderr while the chosen folder is
 * returned all the same.
 */
#include "program_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// An option or variable set to an empty string counts as unset, so the choice falls through to the
// next rule.
std::optional<std::string> NonEmpty(const std::optional<std::string>& value) {
    if (value && !value->empty()) return value;
    return std::nullopt;
}

std::optional<std::string> Env(const char* name) {
    if (const char* v = std::getenv(name)) return std::string(v);
    return std::nullopt;
}

fs::path PerUserFolder(const TProgramFolderInputs& in) {
    // The XDG rule: a relative $XDG_DATA_HOME is ignored.
    if (auto xdg = NonEmpty(in.XdgDataHome); xdg && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / "qal";
    if (auto home = NonEmpty(in.Home)) return fs::path(*home) / ".local" / "share" / "qal";
    // With neither variable usable, the user id keeps the users of one machine apart: id 1000 gets
    // qal-1000.
    return fs::temp_directory_path() / ("qal-" + std::to_string(getuid()));
}

std::string CopyOne(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::path temp = to;
    // The temporary name lies beside the target, so link() stays within one file system, and the
    // process id keeps two simultaneous starts from writing the same file.
    temp += ".qal-copy-" + std::to_string(getpid());
    if (!fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec)) {
        fs::remove(temp, ec);
        return "Nelze zkopírovat " + from.string() + " do " + to.string() + ".";
    }
    // link() refuses an existing name, so a file another start made meanwhile stays as it is.
    if (link(temp.c_str(), to.c_str()) != 0 && errno != EEXIST) {
        fs::remove(temp, ec);
        return "Nelze vytvořit " + to.string() + ".";
    }
    // After link() the file has two names, and removing this one leaves the target whole; after
    // EEXIST it drops the unneeded copy.
    fs::remove(temp, ec);
    return {};
}

}  // namespace

bool HoldsConfiguration(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / "user.cfg", ec) ||
           fs::is_regular_file(folder / "qalconfig.cfg", ec);
}

TProgramFolderChoice ChooseProgramFolder(const TProgramFolderInputs& in) {
    if (auto home = NonEmpty(in.HomeOption)) return {fs::path(*home), std::nullopt};
    if (auto home = NonEmpty(in.QalHome)) return {fs::path(*home), std::nullopt};
    if (HoldsConfiguration(in.ExecutableFolder)) return {in.ExecutableFolder, std::nullopt};
    // Only this branch names shared data, so a folder chosen by the earlier rules is never filled.
    // An executable in /usr/bin gives /usr/share/qal.
    return {PerUserFolder(in), in.ExecutableFolder.parent_path() / "share" / "qal"};
}

std::string FillFromSharedData(const fs::path& folder, const fs::path& sharedData) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Checked separately because create_directories also returns false for a folder that already
    // exists.
    if (!fs::is_directory(folder, ec)) return "Nelze vytvořit složku " + folder.string() + ".";
    if (!fs::is_directory(sharedData, ec))
        return "Sdílená data programu nejsou ve složce " + sharedData.string() + ".";
    // The walk yields a folder before its contents, so a file's target folder is there when its
    // turn comes. Incrementing by hand puts a read error into ec, where a range-for would throw.
    for (auto it = fs::recursive_directory_iterator(sharedData, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path target = folder / fs::relative(it->path(), sharedData);
        // Kept apart from ec, so that a failed status query on one entry does not end the walk.
        std::error_code statEc;
        if (it->is_directory(statEc)) {
            fs::create_directories(target, statEc);
            if (!fs::is_directory(target, statEc))
                return "Nelze vytvořit složku " + target.string() + ".";
        } else if (it->is_regular_file(statEc) && !fs::exists(fs::symlink_status(target, statEc))) {
            // The symlink_status test above does not follow links, so even a dangling link at the
            // target counts as standing and is kept.
            if (std::string error = CopyOne(it->path(), target); !error.empty()) return error;
        }
    }
    if (ec) return "Nelze číst složku " + sharedData.string() + ".";
    return {};
}

TProgramFolderInputs ProgramFolderInputsOfProcess(std::optional<std::string> homeOption) {
    TProgramFolderInputs in;
    in.HomeOption = std::move(homeOption);
    in.QalHome = Env("QAL_HOME");
    in.XdgDataHome = Env("XDG_DATA_HOME");
    in.Home = Env("HOME");
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // The link names the binary itself, so a start through a symbolic link still yields the real
    // folder; if it cannot be read, the current folder stands in.
    in.ExecutableFolder = ec ? fs::current_path(ec) : exe.parent_path();
    return in;
}

fs::path ResolveProgramFolder(std::optional<std::string> homeOption) {
    const TProgramFolderChoice choice =
        ChooseProgramFolder(ProgramFolderInputsOfProcess(std::move(homeOption)));
    if (choice.SharedData && !HoldsConfiguration(choice.Folder)) {
        if (std::string error = FillFromSharedData(choice.Folder, *choice.SharedData);
            !error.empty())
            std::cerr << error << "\n";
    }
    return choice.Folder;
}
