# Runs mkproject with the sample password in its environment, read from the
# owner-only file, so that the password appears in no command line and no
# build file. Called as
#   cmake -DMKPROJECT=<tool> -DPASSWORD_FILE=<file> -DMUVOEXE=<dir> -DMUVOWK=<dir>
#         -DDATA=<data folder> -DPROJECT=<project folder> -P run_mkproject.cmake
file(READ ${PASSWORD_FILE} password)
string(REGEX REPLACE "\n$" "" password "${password}")
set(ENV{MKPROJECT_PASSWORD} "${password}")
set(ENV{MUVOEXE} "${MUVOEXE}")
set(ENV{MUVOWK} "${MUVOWK}")
execute_process(COMMAND ${MKPROJECT} ${DATA} ${PROJECT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "mkproject failed (${status})")
endif()
