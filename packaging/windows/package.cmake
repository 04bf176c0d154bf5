# SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the packages of the Windows build (cmake -P, from the target zahlwirbel_windows_packages):
# the folder that cmake --install fills, checked to hold every DLL its programs load that
# Windows does not have; that folder as the portable zip; and the installer and the MSI, which
# install and uninstall exactly the folder's files.
cmake_minimum_required(VERSION 3.24)
foreach(var BUILD SOURCE PACKAGE VERSION APP_ID ICO OBJDUMP STRIP)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "package.cmake: ${var} not set")
  endif()
endforeach()
set(out ${BUILD}/windows)
set(stage ${out}/${PACKAGE})
file(REMOVE_RECURSE ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${stage} --strip
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
# The MinGW-w64 runtime comes with its symbols, which make libstdc++ four times as large.
file(GLOB_RECURSE dlls ${stage}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${dlls} COMMAND_ERROR_IS_FATAL ANY)

# Every DLL a program or DLL of the folder imports lies in the folder, or is part of
# Windows, which MinGW-w64 has an import library for.
file(GLOB_RECURSE binaries ${stage}/*.exe ${stage}/*.dll)
file(GLOB_RECURSE present RELATIVE ${stage} ${stage}/*.dll)
list(TRANSFORM present REPLACE ".*/" "")
list(TRANSFORM present TOLOWER)
file(GLOB system_libs /usr/x86_64-w64-mingw32/lib/lib*.a)
list(TRANSFORM system_libs REPLACE "^.*/lib(.*)\\.a$" "\\1.dll")
list(TRANSFORM system_libs TOLOWER)
foreach(binary ${binaries})
  execute_process(COMMAND ${OBJDUMP} -p ${binary} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  foreach(import ${imports})
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST present AND NOT dll IN_LIST system_libs AND NOT dll MATCHES "^api-ms-win-")
      message(FATAL_ERROR "${binary} needs ${dll}, which the folder lacks")
    endif()
  endforeach()
endforeach()

set(zip ${BUILD}/${PACKAGE}-windows-portable.zip)
file(REMOVE ${zip})
execute_process(COMMAND zip -rq9X ${zip} ${PACKAGE} WORKING_DIRECTORY ${out} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "${zip}")

# The installer's file lists: each file into its folder, and out again; a folder is removed
# only when it is empty then.
file(GLOB_RECURSE files RELATIVE ${stage} ${stage}/*)
list(SORT files)
set(install_list "")
set(uninstall_list "")
set(folders "")
set(folder "-")
foreach(file ${files})
  get_filename_component(dir ${file} DIRECTORY)
  string(REPLACE "/" "\\" windir "${dir}")
  string(REPLACE "/" "\\" winfile "${file}")
  if(NOT dir STREQUAL folder)
    set(folder ${dir})
    if(dir STREQUAL "")
      string(APPEND install_list "  SetOutPath \"$INSTDIR\"\n")
    else()
      string(APPEND install_list "  SetOutPath \"$INSTDIR\\${windir}\"\n")
      list(APPEND folders ${windir})
    endif()
  endif()
  string(APPEND install_list "  File \"${stage}/${file}\"\n")
  string(APPEND uninstall_list "  Delete \"$INSTDIR\\${winfile}\"\n")
endforeach()
string(APPEND install_list "  SetOutPath \"$INSTDIR\"\n")
list(REVERSE folders)
foreach(dir ${folders})
  string(APPEND uninstall_list "  RMDir \"$INSTDIR\\${dir}\"\n")
endforeach()
set(ZW_NSIS_FILES ${out}/install-files.nsh)
set(ZW_NSIS_UNFILES ${out}/uninstall-files.nsh)
file(WRITE ${ZW_NSIS_FILES} "${install_list}")
file(WRITE ${ZW_NSIS_UNFILES} "${uninstall_list}")

set(PROJECT_VERSION ${VERSION})
set(ZW_APP_ID ${APP_ID})
set(ZW_ICO ${ICO})
set(ZW_SETUP ${BUILD}/${PACKAGE}-setup.exe)
configure_file(${SOURCE}/packaging/windows/installer.nsi.in ${out}/installer.nsi @ONLY)
execute_process(COMMAND makensis -V2 -WX -INPUTCHARSET UTF8 ${out}/installer.nsi COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "${ZW_SETUP}")

set(msi ${BUILD}/${PACKAGE}-windows.msi)
execute_process(COMMAND ${CMAKE_COMMAND} -DSTAGE=${stage} -DVERSION=${VERSION} -DICO=${ICO} -DSOURCE=${SOURCE}
                        -DMSI=${msi} -P ${SOURCE}/packaging/windows/msi.cmake
                COMMAND_ERROR_IS_FATAL ANY)
