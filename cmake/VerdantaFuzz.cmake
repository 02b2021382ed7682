# The fuzz targets (fuzz/) need clang with libFuzzer. Where both are there,
# the build makes them in build/fuzz and CTest runs each for a bounded time,
# so CI keeps them finding nothing.
option(VERDANTA_FUZZ "Build and run the fuzz targets when clang's libFuzzer is there" ON)
set(VERDANTA_FUZZ_SECONDS 60 CACHE STRING "How long each fuzz target runs as a test, in seconds")

if(NOT VERDANTA_FUZZ)
    return()
endif()
find_program(VERDANTA_FUZZ_CXX NAMES clang++-14 clang++)
if(NOT VERDANTA_FUZZ_CXX)
    message(STATUS "Fuzz targets skipped: no clang++")
    return()
endif()
execute_process(COMMAND ${VERDANTA_FUZZ_CXX} -print-runtime-dir
    OUTPUT_VARIABLE VERDANTA_FUZZ_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT EXISTS "${VERDANTA_FUZZ_RUNTIME}/libclang_rt.fuzzer-${CMAKE_SYSTEM_PROCESSOR}.a")
    message(STATUS "Fuzz targets skipped: no libFuzzer beside ${VERDANTA_FUZZ_CXX}")
    return()
endif()

include(ExternalProject)
set(VERDANTA_FUZZ_DIR ${CMAKE_BINARY_DIR}/fuzz)
set(VERDANTA_FUZZERS archive_unpacker server_text)
set(VERDANTA_FUZZ_BINARIES)
foreach(fuzzer ${VERDANTA_FUZZERS})
    list(APPEND VERDANTA_FUZZ_BINARIES ${VERDANTA_FUZZ_DIR}/fuzz_${fuzzer})
endforeach()
ExternalProject_Add(verdanta_fuzz
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/fuzz
    BINARY_DIR ${VERDANTA_FUZZ_DIR}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${VERDANTA_FUZZ_CXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
               -DVERDANTA_WERROR=${VERDANTA_WERROR}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${VERDANTA_FUZZ_BINARIES}
    INSTALL_COMMAND "")

foreach(fuzzer ${VERDANTA_FUZZERS})
    add_test(NAME fuzz_${fuzzer}
        COMMAND ${PROJECT_SOURCE_DIR}/fuzz/run-fuzzer ${VERDANTA_FUZZ_DIR}/fuzz_${fuzzer}
                ${PROJECT_SOURCE_DIR}/fuzz/corpus/${fuzzer} ${VERDANTA_FUZZ_DIR}/work/${fuzzer} ${VERDANTA_FUZZ_SECONDS})
    math(EXPR timeout "${VERDANTA_FUZZ_SECONDS} + 120")
    set_tests_properties(fuzz_${fuzzer} PROPERTIES TIMEOUT ${timeout} LABELS fuzz)
endforeach()
