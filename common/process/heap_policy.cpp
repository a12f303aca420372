#include "heap_policy.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
constexpr std::size_t kHugeHeap = std::size_t{64} << 20;
// Blocks below the mmap threshold set in KeepFreedMemory, so that they come from the heap.
constexpr std::size_t kGrowthBlock = std::size_t{16} << 20;
// Whether KeepFreedMemory found the heap and set the thresholds PrepareHeapFor relies on.
bool g_heapKept = false;

void AdviseHugePages(std::uintptr_t from, std::uintptr_t to) {
    const std::uintptr_t first = (from + kHugePage - 1) & ~(kHugePage - 1);
    if (first < to) madvise(reinterpret_cast<void*>(first), to - first, MADV_HUGEPAGE);
}
// The heap up to its first huge page boundary can only have small pages, and on a virtual
// machine each costs a fault several times dearer than a clearing of its memory: up to 2 MB of
// them (0.7 MB on average, 1.3 ms here) at the start of every fresh process's first load. A
// block that is never freed reserves that stretch, so that what is allocated next starts on the
// boundary. Its memory is never touched: it costs address space only. `top` is where the heap's
// free top began (the probe's block); the heap has written up to `touched` (the header after the
// probe) before it asked for huge pages, which leaves that huge page small: the boundary taken is
// the first above it.
void SkipToHugePages(std::uintptr_t top, std::uintptr_t touched) {
    constexpr std::uintptr_t kHeader = 2 * sizeof(std::size_t);  // glibc's chunk header
    const std::uintptr_t boundary = (touched + kHugePage) & ~(kHugePage - 1);
    // The chunk of a block at top runs from top - kHeader; it must end on the boundary.
    const std::uintptr_t chunk = boundary - (top - kHeader);
    if (chunk < 1024) return;  // too small to matter, and would be served from a bin
    void* spacer = std::malloc(chunk - sizeof(std::size_t));
    // Served from elsewhere (a free block of that size): nothing is gained, give it back.
    if (spacer && reinterpret_cast<std::uintptr_t>(spacer) != top) std::free(spacer);
}
}  // namespace

void KeepFreedMemory() {
    // Up to 256 MB of free heap is kept; blocks up to 32 MB (the largest glibc allows here) come
    // from the heap, so that freeing them does not unmap them.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // The heap grows by 64 MB at a time, and its first 64 MB may be backed by huge pages where
    // the system offers them on request: a map's squares then cost a page fault every 2 MB
    // instead of every 4 KB. Memory is still taken only where it is used. Where the system
    // refuses, nothing changes.
    mallopt(M_TOP_PAD, static_cast<int>(kHugeHeap));
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    constexpr std::size_t kProbe = 1 << 20;
    void* probe = std::malloc(kProbe);  // makes the heap grow now
    const auto start = reinterpret_cast<std::uintptr_t>(probe);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Only a block that reaches into the heap's new growth tells where the heap is (a
    // sanitizer's heap, for one, lies elsewhere).
    if (start && before != std::uintptr_t(-1) && end != std::uintptr_t(-1) &&
        start + kProbe > before && start + kProbe <= end) {
        AdviseHugePages(start, end);
        g_heapKept = true;
    }
    std::free(probe);
    if (g_heapKept) SkipToHugePages(start, start + kProbe + 2 * sizeof(std::size_t));
}

void PrepareHeapFor(std::size_t bytes) {
    if (!g_heapKept || bytes < kHugeHeap) return;
    // Kept to what KeepFreedMemory keeps when freed; the rest grows as it comes.
    bytes = std::min<std::size_t>(bytes, std::size_t{256} << 20);
    auto brk = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)); };
    std::uintptr_t advised = brk();
    if (advised == std::uintptr_t(-1)) return;
    // Blocks taken and given back at once: the heap keeps the growth (it is below the trim
    // threshold) and the next allocations are served from it. A top pad of the whole size makes
    // the growth one step, asked for huge pages right after it: the heap writes a block's header
    // before its memory is used, and a small page written before the request keeps its huge page
    // from ever being one (one header per block, every 16 MB, without this).
    mallopt(M_TOP_PAD, static_cast<int>(bytes));
    std::vector<void*> blocks;
    for (std::size_t taken = 0; taken < bytes; taken += kGrowthBlock) {
        void* block = std::malloc(kGrowthBlock);
        if (!block) break;
        blocks.push_back(block);
        const std::uintptr_t now = brk();
        if (now != std::uintptr_t(-1) && now > advised) {
            AdviseHugePages(advised, now);
            advised = now;
        }
    }
    mallopt(M_TOP_PAD, static_cast<int>(kHugeHeap));
    for (void* block : blocks) std::free(block);
}
