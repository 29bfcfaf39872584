# Build helpers shared by every folder: one object library per subsystem folder,
# one test program per test folder, one benchmark program per file.

set(KRV_WARNINGS -Wall -Wextra)
# Warnings stop the project's own builds (its scripts and CI turn this on), but
# not a user's build with a newer compiler that warns about more.
if(KRV_WERROR)
  list(APPEND KRV_WARNINGS -Werror)
endif()
# g++ 12 reports -Wrestrict and -Wstringop-overflow inside inlined std::string
# copies and concatenations at -O2 and above where there is no overlap and no
# overflow (known false positives of that release, which grow with what the
# optimiser can see: files compiled several to a unit show many more).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND KRV_WARNINGS -Wno-restrict -Wno-stringop-overflow)
endif()
set_property(GLOBAL PROPERTY KRV_OBJECT_LIBRARIES "")
# How many files of one folder are compiled as one unit (0 or 1: each alone).
set(KRV_UNITY_BATCH 16 CACHE STRING "Files of one library folder compiled as one unit")
set(KRV_TEST_UNITY_BATCH 16 CACHE STRING "Files of one test program compiled as one unit")
option(KRV_TEST_PCH "Test programs share one precompiled header of the test framework" ON)
# Nothing outside the library replaces its functions: calls inside it may be
# bound and inlined directly instead of going through the procedure table.
set(KRV_LIBRARY_CODE_OPTIONS -fno-semantic-interposition)
# Test code is compiled with AddressSanitizer alone: the library it drives keeps
# both sanitizers, which is where undefined behaviour matters, while the checks
# UBSan adds to every GoogleTest assertion cost about a third of a sanitized test
# file's compile time. Programs still link both runtimes, as the library needs.
# Nor does test code check its own locals for use after their scope: that
# check's markings around every local of a GoogleTest assertion cost a fifth to
# a third of a test unit's compile time, while the heap, the library's stack and
# the overflows of the test's own buffers stay checked.
set(KRV_TEST_CODE_OPTIONS "")
if(KRV_SANITIZE)
  set(KRV_TEST_CODE_OPTIONS -fno-sanitize=undefined -fno-sanitize-address-use-after-scope)
endif()
# Shared libraries that must not leave a symbol open link with this. Clang
# links the sanitizer runtime into programs only, so its sanitized shared
# libraries keep their calls into the runtime open until they are loaded.
set(KRV_NO_UNDEFINED -Wl,--no-undefined)
if(KRV_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(KRV_NO_UNDEFINED "")
endif()

# krv_add_subfolders()
# Adds every folder below the calling one that has a CMakeLists.txt, in name
# order, so a new subsystem folder needs no line in its parent's list.
function(krv_add_subfolders)
  file(GLOB_RECURSE krv_folder_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT krv_folder_lists)
  foreach(krv_list_file IN LISTS krv_folder_lists)
    get_filename_component(krv_folder ${krv_list_file} DIRECTORY)
    add_subdirectory(${krv_folder})
  endforeach()
endfunction()

# krv_object_library(<name> [RECURSIVE] [LINK <libs>...] [SEPARATE <files>...])
# Compiles every .cpp of the calling folder (with RECURSIVE, of its source
# directories below too) into an object library that the shared library krv
# takes in whole. Its files are compiled KRV_UNITY_BATCH to a unit, as most of
# a file's time goes to the headers it shares with its neighbours; files named
# in SEPARATE (paths from the folder) are compiled alone.
function(krv_object_library name)
  cmake_parse_arguments(ARG "RECURSIVE" "" "LINK;SEPARATE" ${ARGN})
  if(ARG_RECURSIVE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT sources)
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_compile_options(${name} PRIVATE ${KRV_WARNINGS} ${KRV_LIBRARY_CODE_OPTIONS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  if(ARG_LINK)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  endif()
  krv_unity_batches(${name} ${KRV_UNITY_BATCH} ${ARG_SEPARATE})
  set_property(GLOBAL APPEND PROPERTY KRV_OBJECT_LIBRARIES ${name})
endfunction()

# krv_unity_batches(<target> <batch size> [<files compiled alone>...])
# A batch size of 0 or 1 compiles every file alone.
function(krv_unity_batches target size)
  if(size GREATER 1)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
    if(ARGN)
      list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
      set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endif()
endfunction()

# krv_test(<name> [SHARDS <n>] [LINK <libs>...] [SEPARATE <files>...])
# One test program from every *_test.cpp of the calling folder, run by CTest.
# Its files are compiled eight to a unit: most of a test file's time goes to
# the same test-framework and library headers. Files whose helpers share a
# name with another file's are named in SEPARATE and compiled alone. A program
# far longer than the others names SHARDS: CTest then runs it as that many
# processes, each with its share of the tests, so that a run on few cores is
# not left waiting on one program.
function(krv_test name)
  cmake_parse_arguments(ARG "" "SHARDS" "LINK;SEPARATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${KRV_WARNINGS} ${KRV_TEST_CODE_OPTIONS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  if(ARG_LINK)
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
  else()
    target_link_libraries(${name} PRIVATE krv krv_testsupport)
  endif()
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
  krv_unity_batches(${name} ${KRV_TEST_UNITY_BATCH} ${ARG_SEPARATE})
  if(KRV_TEST_PCH)
    target_precompile_headers(${name} REUSE_FROM krv_test_headers)
  endif()
  # One CTest test per program: the whole program in one process, in an order
  # GoogleTest shuffles (KRV_TEST_SEED picks the seed), so that a test that
  # leans on what an earlier one left behind fails under some order. It runs
  # under the program's bare name, whatever the checkout's path.
  # GoogleTest deals the tests to the shards by their place in the program,
  # before it shuffles them, so every seed gives every shard the same tests.
  if(ARG_SHARDS AND ARG_SHARDS GREATER 1)
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${name}_shard${shard} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/run_by_name.sh $<TARGET_FILE:${name}>)
      # Started first: the shards are still the longest programs of a run.
      set_tests_properties(${name}_shard${shard} PROPERTIES
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}"
        COST 1000)
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/run_by_name.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
endfunction()

# krv_test_on_sample_project(<name>)
# The test program runs its checks in a child process on the sample project
# ABC, built for it and opened by the project commands' fixture, with the
# build's message texts and main grammar.
function(krv_test_on_sample_project name)
  if(NOT TARGET ${name})
    return()
  endif()
  target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/database/project/mdbact/project_commands_fixture.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/database/project/mdbact)
  target_link_libraries(${name} PRIVATE krv_command_trace mkproject_builder krv_project_fixture)
  get_property(sample_exe_dir GLOBAL PROPERTY KRV_SAMPLE_EXE_DIR)
  get_property(message_file GLOBAL PROPERTY KRV_MESSAGE_FILE)
  target_compile_definitions(${name} PRIVATE
    KRV_MESSAGE_FILE="${message_file}"
    KRV_MAIN_GRAMMAR="${PROJECT_SOURCE_DIR}/data/grammar/main.grm"
    KRV_SAMPLE_EXE_DIR="${sample_exe_dir}"
    KRV_SAMPLE_DATA_DIR="${PROJECT_SOURCE_DIR}/data/sample/ABC")
  add_dependencies(${name} krv_message_file krv_schema_files krv_sample_project)
endfunction()

# krv_test_reads_messages(<name>)
# The test program reads the build's message file, named by KRV_MESSAGE_FILE.
function(krv_test_reads_messages name)
  if(NOT TARGET ${name})
    return()
  endif()
  get_property(message_file GLOBAL PROPERTY KRV_MESSAGE_FILE)
  target_compile_definitions(${name} PRIVATE KRV_MESSAGE_FILE="${message_file}")
  add_dependencies(${name} krv_message_file)
endfunction()

# krv_benchmark(<name> <source> [LINK <libs>...])
function(krv_benchmark name source)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE ${KRV_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  if(ARG_LINK)
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
  else()
    target_link_libraries(${name} PRIVATE krv)
  endif()
  target_link_libraries(${name} PRIVATE benchmark::benchmark)
endfunction()
