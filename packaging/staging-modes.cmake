# SPDX-FileCopyrightText: 2026 The Quillix developers
# SPDX-License-Identifier: MIT
# Run by cpack once it has installed the package's files into its staging folder, before it packs
# them (CPACK_PRE_BUILD_SCRIPTS). Files get their modes from install(), but the folders made for
# them follow the umask of whoever packs (0700 under umask 077, 0775 under 002); they are set to
# 0755, as Debian wants them. (CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS asks mkdir for a
# mode, which the umask still narrows.)
file(GLOB_RECURSE paths LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path IN LISTS paths)
  if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                     WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
