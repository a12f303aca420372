// libFuzzer target for the thread file reader; every thread it reads must survive the editor's
// writer and the reader again unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_files.h"
#include "text_helpers.h"
#include "thread_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path file = FuzzTempPath("thread", ".atf");
    WriteFuzzFile(file, data, size);
    TThreadDef thread;
    if (!ReadThreadFile(file, thread)) std::abort();
    if (thread.Name.size() > MaxThreadNameLength || thread.BasicOnly != ComputeBasicOnly(thread))
        std::abort();
    const TThreadDef again = ParseThreadText(ThreadFileText(thread.Name, EditorTilesOf(thread)));
    // Line breaks in a name are written as spaces, and trailing spaces do not survive the
    // trimmed name line; everything else does.
    std::string name = LineBreaksToSpaces(thread.Name);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (again.MaskTiles != thread.MaskTiles || again.Name != name) std::abort();
    return 0;
}
