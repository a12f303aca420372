// Sanitizer builds of the tests: the system's font and GUI libraries keep a few allocations
// until exit, which the leak checker would report on every GUI test.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
