#pragma once

#include <cstdio>
#include <cstdlib>

// Names the broken promise before stopping, for the fuzzer's report.
#define require(promise)                                                                                               \
    do {                                                                                                               \
        if (!(promise)) {                                                                                              \
            std::fprintf(stderr, "broken promise at line %d: %s\n", __LINE__, #promise);                               \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
