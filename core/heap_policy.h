#pragma once
// How the programs' heap treats freed memory.

// Freed memory stays with the process for the next allocations instead of going back to the
// system. Opening a map allocates all its squares anew; had the previous map's pages been handed
// back, each would cost a page fault again, which on a virtual machine is most of a load's time.
// Called first thing in main.
void KeepFreedMemory();
