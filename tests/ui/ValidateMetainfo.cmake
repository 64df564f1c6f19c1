# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Validates the metainfo as software centres read it and fails on any remark, since
# appstreamcli exits with 0 after infos and pedantic hints. The one remark let through is
# AppStream 0.16 (Debian 12) not knowing the developer element of AppStream 1.0, which the
# metainfo carries beside developer_name.
# cmake -DAPPSTREAMCLI=path -DMETAINFO=file -P ValidateMetainfo.cmake
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${METAINFO}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
string(REGEX REPLACE "(^|\n)I: [^\n]*: unknown-tag developer(\n|$)" "\\1" remarks "${output}")
if(NOT result EQUAL 0 OR remarks MATCHES "warning|error|hint|(^|\n)[EWIP]: ")
    message(FATAL_ERROR "the metainfo is not clean")
endif()
