// Sanitizer builds of the tests. Leaks are reported, except those of the system's font library,
// which keeps its configuration caches until exit on purpose.
extern "C" const char* __asan_default_options() { return "detect_leaks=1"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
