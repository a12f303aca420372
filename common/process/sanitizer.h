#pragma once
// QAL_ASAN is defined in builds with AddressSanitizer (GCC and Clang), whose heap and leak
// checks replace the system's.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QAL_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(QAL_ASAN)
#define QAL_ASAN 1
#endif
