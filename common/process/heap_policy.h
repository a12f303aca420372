#pragma once
// How the programs' heap treats memory.

// Freed memory stays with the process for the next allocations instead of going back to the
// system, and the heap asks for huge pages. Opening a map allocates all its squares anew; had
// the previous map's pages been handed back, each would cost a page fault again, which on a
// virtual machine is most of a load's time; a fresh heap takes one fault per huge page instead
// of 512. Called first thing in main.
void KeepFreedMemory();
