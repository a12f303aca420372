#include "heap_policy.h"

#include <malloc.h>

void KeepFreedMemory() {
    // Up to 256 MB of free heap is kept; blocks up to 32 MB (the largest glibc allows here) come
    // from the heap, so that freeing them does not unmap them.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}
