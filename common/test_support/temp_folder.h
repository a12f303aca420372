#pragma once
// A fresh, empty folder of one test under the system's temporary directory, named after the
// process and the running test so that tests run side by side never share one. It goes with
// everything in it when the object does, also where a test took away its owner's rights.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

class TTempFolder {
  public:
    explicit TTempFolder(const std::string& prefix = "qal") {
        std::string name = prefix + "_" + std::to_string(::getpid());
        if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
            name += std::string("_") + test->test_suite_name() + "_" + test->name();
        name += "_" + std::to_string(++Count());
        for (char& c : name)
            if (c == '/') c = '_';  // parameterised tests are named "Suite/0"
        m_path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_path);  // left over from a crashed run of the same pid
        std::filesystem::create_directories(m_path);
    }
    ~TTempFolder() {
        std::error_code ec;
        GrantOwner(m_path);
        std::filesystem::remove_all(m_path, ec);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return m_path / relative;
    }

  private:
    static int& Count() {
        static int count = 0;
        return count;
    }
    // Gives the owner back full rights on every folder below, so that it can be removed.
    static void GrantOwner(const std::filesystem::path& folder) {
        namespace fs = std::filesystem;
        std::error_code ec;
        if (!fs::is_directory(fs::symlink_status(folder, ec))) return;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            GrantOwner(it->path());
    }

    std::filesystem::path m_path;
};
