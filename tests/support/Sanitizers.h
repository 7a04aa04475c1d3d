#pragma once

// QOVATEST_UNDER_ASAN is 1 in a tree built with AddressSanitizer, by either compiler: g++ says so
// with __SANITIZE_ADDRESS__, clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define QOVATEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QOVATEST_UNDER_ASAN 1
#endif
#endif
#ifndef QOVATEST_UNDER_ASAN
#define QOVATEST_UNDER_ASAN 0
#endif
