# Helpers that keep each folder's CMakeLists.txt to one line: sources are picked up by glob,
# so adding a class to a subsystem needs no build edit.

set(TARVO_WARNINGS -Wall -Wextra -Werror)

# tarvo_add_subsystem(<folder> [DEPS <targets>...])
# Builds every .cpp under the current folder into the static library tarvo_<folder>.
function(tarvo_add_subsystem name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(NOT sources)
        # A subsystem folder may be empty until its first class lands.
        set(stub ${CMAKE_CURRENT_BINARY_DIR}/tarvo_${name}_empty.cpp)
        file(WRITE ${stub} "")
        set(sources ${stub})
    endif()
    add_library(tarvo_${name} STATIC ${sources})
    target_include_directories(tarvo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(tarvo_${name} PRIVATE ${TARVO_WARNINGS})
    target_compile_definitions(tarvo_${name} PUBLIC
        TARVO_VERSION="${PROJECT_VERSION}")
    target_link_libraries(tarvo_${name} PUBLIC ${ARG_DEPS})
endfunction()

# tarvo_add_test_folder(<folder> [LIBS <targets>...])
# One test program per tests/ folder, built from every .cpp in it plus the shared test main;
# every test case becomes its own CTest test so that ctest -j runs them in parallel.
function(tarvo_add_test_folder name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(NOT sources)
        return()
    endif()
    set(target tarvo_tests_${name})
    add_executable(${target} ${sources})
    # The code under test keeps the build's optimisation and debug information; the tests' own
    # code needs little of either (line tables keep its backtraces), and building it fully took
    # half of a clean build's compile time.
    target_compile_options(${target} PRIVATE ${TARVO_WARNINGS} "$<$<CONFIG:RelWithDebInfo,Release>:-O1;-g1>")
    if(TARVO_SANITIZE MATCHES "address|undefined" AND NOT TARVO_SANITIZE MATCHES "thread")
        # AddressSanitizer and UBSan watch the code under test: the libraries and the programs
        # that the end-to-end tests start. Instrumenting the tests' own code as well took a third
        # of the sanitizer build's time. The runtime still comes in through the link.
        target_compile_options(${target} PRIVATE -fno-sanitize=all)
        if(TARVO_SANITIZE MATCHES "address")
            target_compile_definitions(${target} PRIVATE TARVO_ASAN_RUNTIME)
        endif()
    endif()
    target_link_libraries(${target} PRIVATE tarvo_test_support ${ARG_LIBS})
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        TEST_PREFIX "${name}."
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
