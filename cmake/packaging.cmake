# SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# What is installed beside the program, and the Debian package (make package). The version
# is project()'s alone; the application id (ZW_APP_ID) names the desktop entry, the icon,
# the metainfo and the running program, so that a desktop matches its windows to the entry.
set(ZW_RELEASE_DATE 2026-12-16)
set(ZW_SCREENSHOT_URL "" CACHE STRING
    "Public web address of docs/screenshots/; software centres show the metainfo's pictures from there")

include(GNUInstallDirs)
set(gen ${CMAKE_BINARY_DIR}/package)
execute_process(COMMAND date -u -R -d "${ZW_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE ZW_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(assets/zahlwirbel.desktop.in ${gen}/${ZW_APP_ID}.desktop @ONLY)
# Without a public address the pictures would show as broken ones: the installed metainfo
# leaves them out, and make package-check validates them at an example address.
set(url ${ZW_SCREENSHOT_URL})
if(NOT url)
  set(ZW_SCREENSHOT_URL https://example.org/screenshots)
endif()
configure_file(assets/zahlwirbel.metainfo.xml.in ${gen}/check/${ZW_APP_ID}.metainfo.xml @ONLY)
file(READ ${gen}/check/${ZW_APP_ID}.metainfo.xml metainfo)
if(NOT url)
  string(REGEX REPLACE "\n *<screenshots>.*</screenshots>" "" metainfo "${metainfo}")
endif()
file(CONFIGURE OUTPUT ${gen}/${ZW_APP_ID}.metainfo.xml CONTENT "${metainfo}" @ONLY)
configure_file(assets/zahlwirbel.1.in ${gen}/zahlwirbel.1 @ONLY)
configure_file(assets/zahlwirbel.de.1.in ${gen}/de/zahlwirbel.1 @ONLY)
configure_file(packaging/debian/changelog.in ${gen}/changelog @ONLY)
set(compressed ${gen}/zahlwirbel.1 ${gen}/de/zahlwirbel.1 ${gen}/changelog)
list(TRANSFORM compressed APPEND .gz OUTPUT_VARIABLE compressed_gz)
add_custom_command(OUTPUT ${compressed_gz} COMMAND gzip -9nfk ${compressed} DEPENDS ${compressed})
add_custom_target(zahlwirbel_package_files ALL DEPENDS ${compressed_gz})

install(TARGETS zahlwirbel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${gen}/${ZW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${gen}/${ZW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES assets/zahlwirbel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZW_APP_ID}.svg)
foreach(size ${ICON_SIZES})
  install(FILES assets/icons/zahlwirbel-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${ZW_APP_ID}.png)
endforeach()
install(FILES ${gen}/zahlwirbel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${gen}/de/zahlwirbel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
install(FILES ${gen}/changelog.gz packaging/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# lintian validates the metainfo from Debian 13 on; the older one knows no such check, and
# an override of a tag it does not know is an error of its own.
set(debian_release 0)
if(EXISTS /etc/os-release)
  file(STRINGS /etc/os-release version_id REGEX "^VERSION_ID=")
  if(version_id MATCHES "([0-9]+)")
    set(debian_release ${CMAKE_MATCH_1})
  endif()
endif()
if(debian_release GREATER_EQUAL 13)
  install(FILES packaging/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME zahlwirbel)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zahlwirbel)
set(CPACK_PACKAGE_CONTACT "Zahlwirbel-Team <team@zahlwirbel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "maths practice for school grades 5 and 6")
set(CPACK_PACKAGE_DESCRIPTION
    "Mein Zahlwirbel is a practice program with a German user interface for
pupils of school grades 5 and 6: adding and subtracting, also with negative
numbers and brackets, clever arithmetic, written subtraction, decimal
division, fractions, areas and area units, and geometric constructions with
a set square. Each exercise poses a random task and judges the answer; an
evaluation table counts right and wrong answers, an error list keeps the
wrong ones while the program runs.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package carries the program without its debugging information.
set(CPACK_STRIP_FILES ON)
# The Qt libraries come from dpkg-shlibdeps; the display plugins are loaded at run time,
# and the Wayland one lets a Wayland desktop show the program natively, sharp at any scale.
# The windows are laid out for DejaVu Sans and for Liberation's Arial and Times New Roman.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
