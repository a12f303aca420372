// The sanitizer build of the tests must find leaks; elsewhere there is nothing to check.
#include <gtest/gtest.h>

#include <cstdint>

#include "sanitizer.h"

#ifdef QAL_ASAN
#include <sanitizer/lsan_interface.h>
#endif

namespace {

TEST(LeakCheck, SanitizerBuildReportsALostBlock) {
#ifdef QAL_ASAN
    // The only pointer to the block is hidden from the leak scanner, then restored to free it,
    // so that the check at exit stays clean.
    static volatile std::uintptr_t hidden = 0;
    hidden = reinterpret_cast<std::uintptr_t>(new int[64]) ^ 0x5555;
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 1);
    delete[] reinterpret_cast<int*>(hidden ^ 0x5555);
#else
    GTEST_SKIP() << "not a sanitizer build";
#endif
}

}  // namespace
