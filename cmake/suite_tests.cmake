# Run after a test program is built: lists its test cases and writes one CTest
# test per test suite, each running the program once with a filter for that
# suite. A sanitized process takes about half a second to start, far more than
# most cases take to run, so one process per suite keeps the whole run short;
# the cases of a suite share a process and start from their fixtures.
#   PROGRAM  the test program        RUNNER   the wrapper it runs under
#   NAME     its target name         WORKDIR  the folder the tests run in
#   LISTING  a scratch file          OUTPUT   the CTest file to write
execute_process(
  COMMAND "${PROGRAM}" --gtest_list_tests "--gtest_output=json:${LISTING}"
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_QUIET
  RESULT_VARIABLE listed
  TIMEOUT 60)
if(NOT listed EQUAL 0 OR NOT EXISTS "${LISTING}")
  message(FATAL_ERROR "${PROGRAM} did not list its tests (${listed})")
endif()
file(READ "${LISTING}" listing)
file(REMOVE "${LISTING}")
string(JSON suites LENGTH "${listing}" testsuites)
set(content "")
if(suites GREATER 0)
  math(EXPR last "${suites} - 1")
  foreach(i RANGE ${last})
    string(JSON suite GET "${listing}" testsuites ${i} name)
    if(suite MATCHES "^DISABLED_")
      continue()
    endif()
    string(APPEND content
      "add_test([=[${NAME}:${suite}]=] [=[${RUNNER}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${NAME}:${suite}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKDIR}]=])\n")
  endforeach()
endif()
file(WRITE "${OUTPUT}" "${content}")
