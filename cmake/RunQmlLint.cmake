# Lints every QML file of the project and fails on any finding, infos
# (unused imports, multiline strings) included: the QML modules through the
# build's all_qmllint target, then the QML files that belong to no module.
#
# cmake -DBUILD_DIR=... -DGENERATOR=... -DQMLLINT=... -DQML_IMPORT_DIRS=a;b
#       -DEXTRA_QML=x.qml;y.qml -P RunQmlLint.cmake
foreach(var BUILD_DIR GENERATOR QMLLINT QML_IMPORT_DIRS)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "RunQmlLint.cmake needs -D${var}=...")
    endif()
endforeach()

set(keep_going)
if(GENERATOR MATCHES "Ninja")
    set(keep_going -- -k 0)
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target all_qmllint ${keep_going}
    RESULT_VARIABLE modules_result
    OUTPUT_VARIABLE modules_output
    ERROR_VARIABLE modules_output)

set(import_args)
foreach(dir IN LISTS QML_IMPORT_DIRS)
    list(APPEND import_args -I ${dir})
endforeach()
set(extra_result 0)
set(extra_output)
if(EXTRA_QML)
    execute_process(
        COMMAND ${QMLLINT} --bare ${import_args} ${EXTRA_QML}
        RESULT_VARIABLE extra_result
        OUTPUT_VARIABLE extra_output
        ERROR_VARIABLE extra_output)
endif()

set(output "${modules_output}${extra_output}")
string(REGEX MATCHALL "(^|\n)(Warning|Info|Error): [^\n]*" findings "${output}")
list(LENGTH findings count)
if(NOT modules_result EQUAL 0 OR NOT extra_result EQUAL 0 OR count GREATER 0)
    message("${output}")
    message(FATAL_ERROR "qmllint: ${count} finding(s); every QML file must lint clean")
endif()
message(STATUS "qmllint: every QML file is clean")
