# Schema files: the template files of the database types, compiled from the
# dictionary sources by dictc (tools/dictc) during the build.
#
# krv_compile_schemas(<target> SCHEMA_DIR <folder> LISTING <file>
#                     [TABLE <file>] [ATTLIB <file>] SOURCES <files>...)
#   Compiles the sources into <folder>/<file name>.dat for each database type
#   they define, the listing, with TABLE the C++ table of the types and with
#   ATTLIB the attribute data file; the
#   custom target <target> (built by default) makes them.
#
# krv_schema_files(<target> <variable>)
#   For tests: sets <variable> to the folder of the schema files that the
#   build compiles from data/dictionary (the global property KRV_SCHEMA_DIR,
#   which tests give the module as MUVOEXE) and makes <target> wait for them.
#
# krv_fixture_schemas(<target> <variable>)
#   For tests: sets <variable> to the folder of the schema files compiled from
#   the kernel's test fixtures (tests/database/kernel/schemas) and makes
#   <target> wait for them. Their attribute data file is
#   KRV_FIXTURE_ATTLIB_FILE.

function(krv_compile_schemas target)
  cmake_parse_arguments(ARG "" "SCHEMA_DIR;LISTING;TABLE;ATTLIB" "SOURCES" ${ARGN})
  set(outputs ${ARG_LISTING})
  set(table_option "")
  if(ARG_TABLE)
    list(APPEND outputs ${ARG_TABLE})
    set(table_option --table ${ARG_TABLE})
  endif()
  set(attlib_dir ${ARG_SCHEMA_DIR})
  if(ARG_ATTLIB)
    get_filename_component(attlib_dir ${ARG_ATTLIB} DIRECTORY)
    list(APPEND outputs ${ARG_ATTLIB})
    list(APPEND table_option --attlib ${ARG_ATTLIB})
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ARG_SCHEMA_DIR}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${attlib_dir}
    COMMAND dictc --schemas ${ARG_SCHEMA_DIR} ${table_option} --listing ${ARG_LISTING} ${ARG_SOURCES}
    DEPENDS dictc ${ARG_SOURCES}
    COMMENT "Compiling the schema files of ${target}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

# Fixed places, so that a test folder read before the one that compiles them
# can already name them.
set(KRV_FIXTURE_SCHEMA_DIR ${PROJECT_BINARY_DIR}/fixture_schemas CACHE INTERNAL "")
set(KRV_FIXTURE_ATTLIB_FILE ${PROJECT_BINARY_DIR}/fixture_attlib/attlib.dat CACHE INTERNAL "")

function(krv_schema_files target variable)
  get_property(folder GLOBAL PROPERTY KRV_SCHEMA_DIR)
  add_dependencies(${target} krv_schema_files)
  set(${variable} ${folder} PARENT_SCOPE)
endfunction()

function(krv_fixture_schemas target variable)
  add_dependencies(${target} krv_fixture_schema_files)
  set(${variable} ${KRV_FIXTURE_SCHEMA_DIR} PARENT_SCOPE)
endfunction()
