# Writes the desktop entry and the AppStream metadata from their templates in packaging/, with the
# game's generic name and summary in every language of the translation table (keys Riff90 and
# Riff91). Run at build time:
#   cmake -DTRANSLATIONS=... -DAPP_ID=... -DVERSION=... -DFILE_URL=...
#         -DDESKTOP_IN=... -DDESKTOP_OUT=... -DMETAINFO_IN=... -DMETAINFO_OUT=... -P WriteDesktopFiles.cmake
cmake_minimum_required(VERSION 3.22)

# The table's language columns and the locale names desktops use for them.
set(languages KO ko TC zh_TW SC zh_CN JA ja DE de ES es FR fr RU ru ID id AR ar MS ms TH th PT pt TR tr IT it)

file(READ "${TRANSLATIONS}" table)
string(JSON rows LENGTH "${table}")
math(EXPR last "${rows} - 1")
foreach(i RANGE ${last})
    string(JSON key GET "${table}" ${i} Item)
    if(key STREQUAL "Riff90")
        set(name_row ${i})
    elseif(key STREQUAL "Riff91")
        set(comment_row ${i})
    endif()
endforeach()
if(NOT DEFINED name_row OR NOT DEFINED comment_row)
    message(FATAL_ERROR "${TRANSLATIONS} has no row Riff90 or Riff91 (the desktop entry's texts)")
endif()

function(xml_escape out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(JSON RB_GENERIC_NAME GET "${table}" ${name_row} EN)
string(JSON RB_COMMENT GET "${table}" ${comment_row} EN)
set(RB_GENERIC_NAMES "")
set(RB_COMMENTS "")
set(RB_SUMMARIES "")
list(LENGTH languages count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET languages ${i} column)
    list(GET languages ${j} locale)
    string(JSON name GET "${table}" ${name_row} ${column})
    string(JSON comment GET "${table}" ${comment_row} ${column})
    string(APPEND RB_GENERIC_NAMES "GenericName[${locale}]=${name}\n")
    string(APPEND RB_COMMENTS "Comment[${locale}]=${comment}\n")
    xml_escape(summary "${comment}")
    string(APPEND RB_SUMMARIES "  <summary xml:lang=\"${locale}\">${summary}</summary>\n")
endforeach()
# The lists end where the template's line does.
string(STRIP "${RB_GENERIC_NAMES}" RB_GENERIC_NAMES)
string(STRIP "${RB_COMMENTS}" RB_COMMENTS)
string(REGEX REPLACE "\n$" "" RB_SUMMARIES "${RB_SUMMARIES}")

set(RB_APP_ID "${APP_ID}")
set(RB_REPOSITORY_FILE_URL "${FILE_URL}")
configure_file("${DESKTOP_IN}" "${DESKTOP_OUT}" @ONLY)
xml_escape(RB_COMMENT "${RB_COMMENT}")
configure_file("${METAINFO_IN}" "${METAINFO_OUT}" @ONLY)

# A new version needs its release notes.
file(READ "${METAINFO_OUT}" metainfo)
string(FIND "${metainfo}" "<release version=\"${VERSION}\"" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${METAINFO_IN} has no <release> for version ${VERSION}")
endif()
