# Build helpers shared by every folder: one object library per subsystem folder,
# one test program per test folder, one benchmark program per file.

set(KRV_WARNINGS -Wall -Wextra)
# Warnings stop the project's own builds (its scripts and CI turn this on), but
# not a user's build with a newer compiler that warns about more.
if(KRV_WERROR)
  list(APPEND KRV_WARNINGS -Werror)
endif()
# g++ 12 reports -Wrestrict inside inlined std::string copies at -O2 and above
# where there is no overlap (a known false positive of that release).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND KRV_WARNINGS -Wno-restrict)
endif()
set_property(GLOBAL PROPERTY KRV_OBJECT_LIBRARIES "")
# Nothing outside the library replaces its functions: calls inside it may be
# bound and inlined directly instead of going through the procedure table.
set(KRV_LIBRARY_CODE_OPTIONS -fno-semantic-interposition)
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

# krv_object_library(<name> [RECURSIVE] [LINK <libs>...])
# Compiles every .cpp of the calling folder (with RECURSIVE, of its source
# directories below too) into an object library that the shared library krv
# takes in whole.
function(krv_object_library name)
  cmake_parse_arguments(ARG "RECURSIVE" "" "LINK" ${ARGN})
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
  set_property(GLOBAL APPEND PROPERTY KRV_OBJECT_LIBRARIES ${name})
endfunction()

# krv_test(<name> [LINK <libs>...] [SEPARATE <files>...])
# One test program from every *_test.cpp of the calling folder, run by CTest.
# Its files are compiled eight to a unit: most of a test file's time goes to
# the same test-framework and library headers. Files whose helpers share a
# name with another file's are named in SEPARATE and compiled alone.
function(krv_test name)
  cmake_parse_arguments(ARG "" "" "LINK;SEPARATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${KRV_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  if(ARG_LINK)
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
  else()
    target_link_libraries(${name} PRIVATE krv krv_testsupport)
  endif()
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  if(ARG_SEPARATE)
    set_source_files_properties(${ARG_SEPARATE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  # One CTest test per test suite, written when the program is built (see
  # suite_tests.cmake); each runs under the program's bare name, whatever the
  # checkout's path.
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${name}>
            -D RUNNER=${PROJECT_SOURCE_DIR}/tests/support/run_by_name.sh -D NAME=${name}
            -D WORKDIR=${CMAKE_CURRENT_BINARY_DIR} -D LISTING=${CMAKE_CURRENT_BINARY_DIR}/${name}_listing.json
            -D OUTPUT=${suites_file} -P ${PROJECT_SOURCE_DIR}/cmake/suite_tests.cmake
    BYPRODUCTS ${suites_file}
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(WRITE ${include_file}
    "if(EXISTS [=[${suites_file}]=])\n  include([=[${suites_file}]=])\n"
    "else()\n  add_test([=[${name}_NOT_BUILT]=] [=[${name}_NOT_BUILT]=])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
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
