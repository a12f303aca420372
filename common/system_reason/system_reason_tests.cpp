/*
 * Checks the Czech texts for errors a user is likely to meet. Each number in the table goes in
 * three ways, as a plain errno value and as a code of either standard category, and must give the
 * same text. A second test uses an error raised by the filesystem library itself.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "system_reason.h"

namespace {

TEST(CzechSystemReason, TheErrorsAUserMeets) {
    struct TCase {
        int Errno;
        const char* Reason;
    };
    // The last row has no case of its own and covers the fallback with the number in it.
    const TCase cases[] = {
        {ENOSPC, "na disku není volné místo"},
        {EROFS, "disk je připojen jen pro čtení"},
        {EACCES, "k tomu nemáte oprávnění"},
        {EPERM, "k tomu nemáte oprávnění"},
        {ENOENT, "složka nebo soubor neexistuje"},
        {ENAMETOOLONG, "název je příliš dlouhý"},
        {ENOTDIR, "část cesty není složka"},
        {EIO, "chyba čtení nebo zápisu na disku"},
        {EDQUOT, "byla překročena vaše disková kvóta"},
        {12345, "systémová chyba č. 12345"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Errno);
        EXPECT_EQ(CzechSystemReason(c.Errno), c.Reason);
        EXPECT_EQ(CzechSystemReason(std::error_code(c.Errno, std::generic_category())), c.Reason);
        EXPECT_EQ(CzechSystemReason(std::error_code(c.Errno, std::system_category())), c.Reason);
    }
}

TEST(CzechSystemReason, AFilesystemErrorOfTheLibraryIsCzechToo) {
    // What create_directories throws below a plain file, as the recovery folder meets it.
    std::error_code ec;
    // /dev/null is no folder, so nothing can be made below it and the call fails with ENOTDIR,
    // even for root.
    std::filesystem::create_directories("/dev/null/x", ec);
    ASSERT_TRUE(ec);
    EXPECT_EQ(CzechSystemReason(ec), "část cesty není složka");
}

}  // namespace
