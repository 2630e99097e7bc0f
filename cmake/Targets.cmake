# The two kinds of target that Tarvo is made of: a library for each folder of src/, and its test program.

# Narrow on purpose: a larger precompiled header takes longer to load than it saves.
set(TARVO_PRECOMPILED_HEADERS
    <algorithm> <functional> <map> <memory> <optional> <variant> <vector>
    <QDateTime> <QHash> <QList> <QObject> <QString> <QStringList> <QVariant>)

function(tarvo_glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tarvo_library(NAME [QOBJECTS] [WIDGETS] [PUBLIC libraries...] [PRIVATE libraries...])
#
# Builds everything below the current folder but a main.cpp into the static library tarvo_NAME.
# QOBJECTS runs moc; WIDGETS does so too, and links and precompiles the widgets' base.
function(tarvo_library name)
    cmake_parse_arguments(ARG "QOBJECTS;WIDGETS" "" "PUBLIC;PRIVATE" ${ARGN})
    set(target tarvo_${name})
    tarvo_glob_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Core ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${target} PRIVATE ${TARVO_PRECOMPILED_HEADERS})
    if(ARG_QOBJECTS OR ARG_WIDGETS)
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
    endif()
    if(ARG_WIDGETS)
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
        target_precompile_headers(${target} PRIVATE <QWidget>)
    endif()
endfunction()

# tarvo_test(NAME [libraries...])
#
# Builds everything below the current folder into the test program of the library tarvo_NAME, with the label NAME.
function(tarvo_test name)
    set(target tarvo-test-${name})
    tarvo_glob_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE tarvo_${name} tarvo_test_main ${ARGN})
    target_precompile_headers(${target} PRIVATE ${TARVO_PRECOMPILED_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
    # Optimising a test costs more time than running it.
    target_compile_options(${target} PRIVATE -O0)
    gtest_discover_tests(${target} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${name} TIMEOUT 600)
endfunction()

# tarvo_open_at_first_use(TARGET DEFINITION IMPORTED_TARGET LIBRARY_FILE)
#
# Compiles TARGET against the headers of IMPORTED_TARGET without linking it, and defines DEFINITION as the file name
# by which the library is found at run time (its SONAME, as "libtiff.so.6"), for SystemLibrary to open when the
# program first needs it. Only for Unix systems: elsewhere such libraries are linked.
function(tarvo_open_at_first_use target definition imported library)
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
    if(failed OR NOT headers MATCHES "SONAME +([^\n ]+)")
        message(FATAL_ERROR "The run-time name of ${library} cannot be read")
    endif()
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${imported},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE ${definition}="${CMAKE_MATCH_1}")
endfunction()
