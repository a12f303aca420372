// The heap of the programs asks for huge pages over the part a map's squares fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "heap_policy.h"
#include "sanitizer.h"

namespace {

// The largest part of the heap marked "hg" (huge pages asked for), in kB.
long LargestHugeHeapPart() {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool heap = false;
    long size = 0, largest = 0;
    while (std::getline(smaps, line)) {
        if (line.find('-') < line.find(' ') && line.find(' ') != std::string::npos &&
            line.find(':') > line.find(' ')) {  // a mapping's first line
            heap = line.find("[heap]") != std::string::npos;
            size = 0;
        } else if (heap && line.rfind("Size:", 0) == 0) {
            std::istringstream(line.substr(5)) >> size;
        } else if (heap && line.rfind("VmFlags:", 0) == 0 &&
                   line.find(" hg") != std::string::npos) {
            largest = std::max(largest, size);
        }
    }
    return largest;
}

TEST(HeapPolicy, TheHeapAsksForHugePages) {
#ifdef QAL_ASAN
    GTEST_SKIP() << "a sanitizer keeps a heap of its own";
#else
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "no huge pages on this system";
    KeepFreedMemory();
    EXPECT_GE(LargestHugeHeapPart(), 32 * 1024);
    // A big floor to come: the heap grows for it at once, on huge pages too (a heap that grew
    // block by block past its first part would not carry the request).
    const long before = LargestHugeHeapPart();
    PrepareHeapFor(std::size_t{160} << 20);
    EXPECT_GE(LargestHugeHeapPart(), std::max(before, 120L * 1024));
#endif
}

}  // namespace
