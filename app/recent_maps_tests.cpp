#include <gtest/gtest.h>

#include "recent_maps.h"
#include "temp_folder.h"

namespace {

TEST(RecentMaps, NewestFirstWithoutDuplicatesAndAtMostEight) {
    TRecentMaps recent;
    for (int i = 1; i <= 10; ++i) recent.Add("/m/" + std::to_string(i) + ".arm");
    recent.Add("/m/./5.arm");  // the same file spelt another way moves to the front
    // Ten adds leave 10 down to 3; moving 5 to the front pushes nothing out, so 3 stays last.
    const std::vector<std::string> expected = {"/m/5.arm", "/m/10.arm", "/m/9.arm", "/m/8.arm",
                                               "/m/7.arm", "/m/6.arm",  "/m/4.arm", "/m/3.arm"};
    EXPECT_EQ(recent.Paths(), expected);
    recent.Add("");
    EXPECT_EQ(recent.Paths(), expected);
}

TEST(RecentMaps, ConfigurationRoundTrip) {
    TRecentMaps written;
    written.Add("/m/b.arm");
    written.Add("/mapy/hrad \xc5\xa1\xc3\xad.arm");  // "hrad ší": cp1250 has both
    written.Add("/m/\xe2\x82\xac\xe6\x97\xa5.arm");  // a CJK character has no cp1250 form
    written.Add("/" + std::string(300, 'x') + ".arm");
    written.Add("/m/c\r\nEXPERT *\r\n.arm");  // a line break would add an entry of its own
    const std::vector<std::string> lines = written.ConfigLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "RECENTMAP /mapy/hrad \x9a\xed.arm");
    EXPECT_EQ(lines[1], "RECENTMAP /m/b.arm");

    TConfig config;
    config.ConfigAdd("LASTMAP", "/m/b.arm");
    for (const std::string& line : lines) {
        const auto entry = ParseConfigLine(line);
        ASSERT_TRUE(entry);
        config.ConfigEntries.push_back(*entry);
    }
    config.ConfigAdd(RecentMapKey, "/m/b.arm");  // a hand-made duplicate
    TRecentMaps read;
    read.Add("/m/open.arm");  // opened before the list was read: stays first
    read.Load(config);
    EXPECT_EQ(read.Paths(), (std::vector<std::string>{
                                "/m/open.arm", "/mapy/hrad \xc5\xa1\xc3\xad.arm", "/m/b.arm"}));
}

TEST(RecentMaps, StartFolderIsTheNewestThatStillExists) {
    TTempFolder temp;
    const std::filesystem::path kept = temp.Path() / "kept";
    std::filesystem::create_directories(kept);
    TRecentMaps recent;
    EXPECT_EQ(recent.StartFolder("/fallback"), "/fallback");
    recent.Add((kept / "a.arm").string());
    // This folder is never created, so the newest entry is passed over for the older one.
    recent.Add((temp.Path() / "gone" / "b.arm").string());
    EXPECT_EQ(recent.StartFolder("/fallback"), kept.string());
}

}  // namespace
