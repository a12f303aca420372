// The heap of the programs asks for huge pages over the part a map's squares fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// Whether the 2 MB-aligned stretch around address lies in one mapping that asks for huge pages.
bool HugePageCanBackAddress(std::uintptr_t address) {
    constexpr std::uintptr_t kHuge = std::uintptr_t{2} << 20;
    const std::uintptr_t from = address & ~(kHuge - 1);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        unsigned long start = 0, end = 0;
        if (line.find('-') < line.find(' ') && line.find(':') > line.find(' ') &&
            std::sscanf(line.c_str(), "%lx-%lx", &start, &end) == 2) {
            inside = start <= from && from + kHuge <= end;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return line.find(" hg") != std::string::npos;
        }
    }
    return false;
}

TEST(HeapPolicy, TheHeapAsksForHugePages) {
#ifdef QAL_ASAN
    GTEST_SKIP() << "a sanitizer keeps a heap of its own";
#else
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "no huge pages on this system";
    KeepFreedMemory();
    EXPECT_GE(LargestHugeHeapPart(), 32 * 1024);
    // The first block allocated after it, as a map's file or squares, starts where a huge page
    // can back it, not in the small pages below the heap's first huge page boundary.
    void* first = std::malloc(1 << 20);
    EXPECT_TRUE(HugePageCanBackAddress(reinterpret_cast<std::uintptr_t>(first)));
    std::free(first);
    // A big floor to come: the heap grows for it at once, on huge pages too (a heap that grew
    // block by block past its first part would not carry the request).
    const long before = LargestHugeHeapPart();
    PrepareHeapFor(std::size_t{160} << 20);
    EXPECT_GE(LargestHugeHeapPart(), std::max(before, 120L * 1024));
#endif
}

}  // namespace
