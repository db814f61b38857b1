# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
# Run by cpack once it has built the .deb (CPACK_POST_BUILD_SCRIPTS). A .deb is an ar archive of
# debian-binary, control.tar.gz and data.tar.gz, and CPack gives each member the mode of the
# temporary file it wrote, which follows the umask of whoever packs (0600 under umask 077).
# Each member's mode is set to 0644, as dpkg-deb writes it, in its 60-byte header: name (16
# bytes), time (12), owner (6), group (6), mode (8, octal), size (10), "`\n".
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "[.]deb$")
    continue()
  endif()
  file(READ "${deb}" magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${deb} is not an ar archive")
  endif()
  file(SIZE "${deb}" deb_size)
  set(mode_file "${deb}.mode")
  file(WRITE "${mode_file}" "100644  ")
  set(offset 8)
  while(offset LESS deb_size)
    file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
    string(LENGTH "${header}" header_length)
    if(NOT header_length EQUAL 60 OR NOT header MATCHES "`\n$")
      message(FATAL_ERROR "${deb}: no ar member header at byte ${offset}")
    endif()
    string(SUBSTRING "${header}" 40 8 mode)
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    if(NOT mode STREQUAL "100644  ")
      math(EXPR mode_offset "${offset} + 40")
      execute_process(COMMAND dd "of=${deb}" bs=1 seek=${mode_offset} conv=notrunc status=none
                      INPUT_FILE "${mode_file}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
    # Members start at even offsets.
    math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
  file(REMOVE "${mode_file}")
endforeach()
