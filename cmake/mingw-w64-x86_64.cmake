# SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-building for 64-bit Windows with Debian's MinGW-w64 (posix threads, which Qt's
# std::thread and std::mutex need). Used for Qt itself (scripts/qt-windows) and the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(ZW_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZW_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZW_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZW_MINGW}-windres)
# The Qt for Windows (ZW_QT_PREFIX) is a root of its own, so only Windows libraries are found.
if(ZW_QT_PREFIX)
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZW_QT_PREFIX)
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${ZW_MINGW} ${ZW_QT_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
