# The password of the sample project's user SYSTEM.
#
# krv_sample_password(<file>) writes the password in force, one line, into
# <file>, readable and writable by its owner only: the cache variable
# KRV_SAMPLE_PASSWORD when it is set, else a password of 12 letters and digits
# drawn once and kept in <file> while the setting stays empty. The file is
# rewritten only when its line changes, so that a new configuration does not
# rebuild the sample. The password never goes into a command line: the build
# hands the file to run_mkproject.cmake, which gives mkproject the password in
# its environment.
set(KRV_SAMPLE_PASSWORD "" CACHE STRING
    "Password of the sample project's user SYSTEM; empty draws a random one, kept in the build tree")
mark_as_advanced(KRV_SAMPLE_PASSWORD)

function(krv_sample_password file)
  set(drawn_marker ${file}.drawn)
  set(old_line "")
  if(EXISTS ${file})
    file(READ ${file} old_line)
  endif()
  if(NOT KRV_SAMPLE_PASSWORD STREQUAL "")
    if(KRV_SAMPLE_PASSWORD MATCHES "[\n\r]")
      message(FATAL_ERROR "KRV_SAMPLE_PASSWORD must be one line")
    endif()
    set(password "${KRV_SAMPLE_PASSWORD}")
    file(REMOVE ${drawn_marker})
  elseif(EXISTS ${drawn_marker} AND old_line MATCHES "^[A-Za-z0-9]+\n$")
    string(STRIP "${old_line}" password)
  else()
    string(RANDOM LENGTH 12 ALPHABET "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789" password)
    file(TOUCH ${drawn_marker})
  endif()
  # Owner-only before the line goes in; a rewrite keeps the mode. Only a new
  # file is touched: a newer time would rebuild the sample.
  if(NOT EXISTS ${file})
    file(TOUCH ${file})
  endif()
  file(CHMOD ${file} PERMISSIONS OWNER_READ OWNER_WRITE)
  if(NOT old_line STREQUAL "${password}\n")
    file(WRITE ${file} "${password}\n")
  endif()
endfunction()
