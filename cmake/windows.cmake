# SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build (make windows): the program with its icon and version resource, beside
# it Qt's DLLs and plugins, the MinGW-w64 runtime, the fonts the windows are laid out for
# and the licences, as a portable zip and an NSIS installer in build-windows/.
set(ZW_QT_PREFIX "" CACHE PATH "Qt for Windows, as scripts/qt-windows prints it")
set(win ${CMAKE_BINARY_DIR}/windows)

# MinGW-w64's math.h names M_PI only on request in strict C++, where glibc's does unasked.
add_compile_definitions(_USE_MATH_DEFINES)

# No console window beside the program's own.
set_target_properties(zahlwirbel PROPERTIES WIN32_EXECUTABLE ON)
set(ZW_ICO ${win}/zahlwirbel.ico)
set(icon_pngs "")
foreach(size ${ICON_SIZES})
  list(APPEND icon_pngs ${CMAKE_SOURCE_DIR}/assets/icons/zahlwirbel-${size}.png)
endforeach()
# The largest size is kept as PNG inside the icon, as Windows expects it.
list(POP_BACK icon_pngs icon_256)
add_custom_command(OUTPUT ${ZW_ICO}
                   COMMAND icotool -c -o ${ZW_ICO} ${icon_pngs} -r ${icon_256}
                   DEPENDS ${icon_pngs} ${icon_256})
configure_file(packaging/windows/zahlwirbel.rc.in ${win}/zahlwirbel.rc @ONLY)
set_source_files_properties(${win}/zahlwirbel.rc PROPERTIES OBJECT_DEPENDS ${ZW_ICO})
target_sources(zahlwirbel PRIVATE ${win}/zahlwirbel.rc)

# The MinGW-w64 runtime that the program and Qt link with.
set(runtime_dlls "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE path
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${path}")
    message(FATAL_ERROR "${dll} not found by ${CMAKE_CXX_COMPILER}")
  endif()
  list(APPEND runtime_dlls ${path})
endforeach()

# Fonts lie in fonts/ beside each program, as the program looks for them; the tests get
# them too, so they run with what the program brings.
file(GLOB bundled_fonts ${CMAKE_SOURCE_DIR}/assets/fonts/*.ttf)
file(COPY ${bundled_fonts} DESTINATION ${CMAKE_BINARY_DIR}/fonts)
file(COPY ${bundled_fonts} DESTINATION ${CMAKE_BINARY_DIR}/tests/fonts)

# What the folder of the portable zip and the installer holds (cmake --install).
install(TARGETS zahlwirbel RUNTIME DESTINATION .)
install(FILES ${ZW_QT_PREFIX}/bin/Qt6Core.dll ${ZW_QT_PREFIX}/bin/Qt6Gui.dll ${ZW_QT_PREFIX}/bin/Qt6Widgets.dll
              ${runtime_dlls} DESTINATION .)
install(FILES ${ZW_QT_PREFIX}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${ZW_QT_PREFIX}/plugins/styles/qmodernwindowsstyle.dll DESTINATION styles)
install(FILES ${bundled_fonts} DESTINATION fonts)
install(FILES LICENSES/GPL-3.0-or-later.txt LICENSES/Bitstream-Vera.txt LICENSES/OFL-1.1.txt DESTINATION licences)
install(FILES /usr/share/doc/qt6-base-dev/copyright DESTINATION licences RENAME Qt.txt)
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright DESTINATION licences RENAME MinGW-w64.txt)
install(FILES /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright DESTINATION licences
        RENAME GCC-runtime.txt)

# make windows: the folder, zipped, and the installer made from the same folder.
set(ZW_PACKAGE zahlwirbel-${PROJECT_VERSION})
add_custom_target(zahlwirbel_windows_packages
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DSOURCE=${CMAKE_SOURCE_DIR} -DPACKAGE=${ZW_PACKAGE}
          -DVERSION=${PROJECT_VERSION} -DAPP_ID=${ZW_APP_ID} -DICO=${ZW_ICO}
          -DOBJDUMP=${CMAKE_OBJDUMP} -DSTRIP=${CMAKE_STRIP} -P ${CMAKE_SOURCE_DIR}/packaging/windows/package.cmake
  DEPENDS zahlwirbel
  VERBATIM)

# The tests run under Wine (make test-windows), with Qt's DLLs and plugins from its prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/wine-run --qt ${ZW_QT_PREFIX} --prefix
                                  ${CMAKE_BINARY_DIR}/wine)
