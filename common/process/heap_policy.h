#pragma once
// How the programs' heap treats memory.

#include <cstddef>

// Freed memory stays with the process for the next allocations instead of going back to the
// system, and the heap asks for huge pages. Opening a map allocates all its squares anew; had
// the previous map's pages been handed back, each would cost a page fault again, which on a
// virtual machine is most of a load's time; a fresh heap takes one fault per huge page instead
// of 512. Called first thing in main.
void KeepFreedMemory();

// Before a load allocates about `bytes` in blocks the heap serves (a big floor's columns): makes
// the heap grow by that much at once and asks for huge pages over the growth, which a heap
// growing block by block past its first huge pages would not get. Does nothing where
// KeepFreedMemory found no heap of its own to work on (a sanitizer's heap).
void PrepareHeapFor(std::size_t bytes);
