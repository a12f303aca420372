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

TEST(HeapPolicy, TheHeapAsksForHugePages) {
#ifdef QAL_ASAN
    GTEST_SKIP() << "a sanitizer keeps a heap of its own";
#else
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "no huge pages on this system";
    KeepFreedMemory();
    // The largest part of the heap marked "hg" (huge pages asked for), in kB.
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
    EXPECT_GE(largest, 32 * 1024);
#endif
}

}  // namespace
