# SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the MSI of a staged folder (cmake -P, from package.cmake, and from scripts/windows-check
# for an older version to upgrade from):
#   cmake -DSTAGE=folder -DVERSION=x.y.z -DICO=zahlwirbel.ico -DSOURCE=tree -DMSI=out.msi -P msi.cmake
# The file lists and wixl's input lie beside STAGE.
cmake_minimum_required(VERSION 3.24)
foreach(var STAGE VERSION ICO SOURCE MSI)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "msi.cmake: ${var} not set")
  endif()
endforeach()
get_filename_component(work ${STAGE} DIRECTORY)
get_filename_component(stage_name ${STAGE} NAME)
set(wxs ${SOURCE}/packaging/windows/zahlwirbel.wxs)

# Each version is its own product, and the same version always the same one, so that
# installing a version again never puts a second entry beside the first. Its code is made
# from the upgrade code, which stays the same for every version.
file(STRINGS ${wxs} upgrade_line REGEX "UpgradeCode=")
string(REGEX MATCH "[0-9A-F]+-[0-9A-F]+-[0-9A-F]+-[0-9A-F]+-[0-9A-F]+" upgrade_code "${upgrade_line}")
string(UUID product_code NAMESPACE ${upgrade_code} NAME ${VERSION} TYPE SHA1 UPPER)

execute_process(COMMAND find . -type f
                COMMAND sort
                COMMAND wixl-heat --prefix ./ --directory-ref INSTALLDIR --component-group Files
                        --var var.Stage --win64
                WORKING_DIRECTORY ${STAGE} OUTPUT_FILE ${work}/msi-files.wxs COMMAND_ERROR_IS_FATAL ANY)
# wixl takes sources only by paths relative to its folder.
file(RELATIVE_PATH ico ${work} ${ICO})
file(REMOVE ${MSI})
execute_process(COMMAND wixl --arch x64 -D Version=${VERSION} -D ProductCode=${product_code}
                        -D Stage=${stage_name} -D Icon=${ico} -D Win64=yes
                        -o ${MSI} ${wxs} ${work}/msi-files.wxs
                WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "${MSI} (product code {${product_code}})")
