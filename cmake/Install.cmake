# cmake --install: the game laid out as Debian games are. With the prefix /usr:
#   games/riffbreak                          the executable
#   share/games/riffbreak/                   its data: the checked-in resources and the generated
#                                            sprites and sounds, in one folder
#   share/applications/<id>.desktop          the menu entry
#   share/icons/hicolor/<n>x<n>/apps/<id>.png, scalable/apps/<id>.svg
#   share/metainfo/<id>.metainfo.xml         AppStream metadata for software centres
#   share/man/man6/riffbreak.6.gz            the manual page
#   share/doc/riffbreak/copyright, changelog.gz
# The executable finds its data at ../share/games/riffbreak from its own folder
# (src/platform/ResourceLocation.h), so the installed tree works wherever it is put.

# Where the repository's files are published; the metadata names its screenshots by their path in
# the repository below this address.
set(RB_REPOSITORY_FILE_URL "https://riffbreak.app/source/raw/main" CACHE STRING
    "Address of the repository's files, for the screenshots of the AppStream metadata")

# The window names itself by the menu entry's id, so desktops pair the two.
target_compile_definitions(rb_app PRIVATE RB_APP_ID="${RB_APP_ID}")

set(rb_desktop_dir "${CMAKE_BINARY_DIR}/desktop")
set(rb_desktop_file "${rb_desktop_dir}/${RB_APP_ID}.desktop")
set(rb_metainfo_file "${rb_desktop_dir}/${RB_APP_ID}.metainfo.xml")
set(rb_translations "${RB_RESOURCE_DIR}/Table/translate.json")
add_custom_command(
    OUTPUT "${rb_desktop_file}" "${rb_metainfo_file}"
    COMMAND "${CMAKE_COMMAND}" "-DTRANSLATIONS=${rb_translations}" "-DAPP_ID=${RB_APP_ID}"
            "-DVERSION=${PROJECT_VERSION}" "-DFILE_URL=${RB_REPOSITORY_FILE_URL}"
            "-DDESKTOP_IN=${CMAKE_SOURCE_DIR}/packaging/riffbreak.desktop.in" "-DDESKTOP_OUT=${rb_desktop_file}"
            "-DMETAINFO_IN=${CMAKE_SOURCE_DIR}/packaging/riffbreak.metainfo.xml.in"
            "-DMETAINFO_OUT=${rb_metainfo_file}" -P "${CMAKE_SOURCE_DIR}/cmake/WriteDesktopFiles.cmake"
    DEPENDS "${rb_translations}" "${CMAKE_SOURCE_DIR}/packaging/riffbreak.desktop.in"
            "${CMAKE_SOURCE_DIR}/packaging/riffbreak.metainfo.xml.in"
            "${CMAKE_SOURCE_DIR}/cmake/WriteDesktopFiles.cmake"
    COMMENT "Writing the desktop entry and the AppStream metadata"
    VERBATIM)
add_custom_target(rb_desktop_files ALL DEPENDS "${rb_desktop_file}" "${rb_metainfo_file}")

# Debian's manual pages are compressed, with no name or time stamp in the archive.
set(rb_manpage_gz "${RB_MANPAGE}.gz")
add_custom_command(
    OUTPUT "${rb_manpage_gz}"
    COMMAND gzip -9nkf "${RB_MANPAGE}"
    DEPENDS "${RB_MANPAGE}"
    VERBATIM)
add_custom_target(rb_manpage_gz ALL DEPENDS "${rb_manpage_gz}")

# The package's own changelog, compressed as Debian's are; its newest entry is this version's.
set(rb_changelog "${CMAKE_SOURCE_DIR}/packaging/changelog")
file(STRINGS "${rb_changelog}" rb_changelog_head LIMIT_COUNT 1)
if(NOT rb_changelog_head MATCHES "^riffbreak \\(${PROJECT_VERSION}\\)")
    message(FATAL_ERROR "packaging/changelog does not start with version ${PROJECT_VERSION}")
endif()
set(rb_changelog_gz "${CMAKE_BINARY_DIR}/changelog.gz")
add_custom_command(
    OUTPUT "${rb_changelog_gz}"
    COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" "${rb_changelog}" "${rb_changelog_gz}"
    DEPENDS "${rb_changelog}"
    VERBATIM)
add_custom_target(rb_changelog_gz ALL DEPENDS "${rb_changelog_gz}")

install(TARGETS riffbreak RUNTIME DESTINATION games)
install(DIRECTORY "${RB_RESOURCE_DIR}/" DESTINATION share/games/riffbreak)
install(DIRECTORY "${RB_GENERATED_DIR}/" DESTINATION share/games/riffbreak)
install(FILES "${rb_desktop_file}" DESTINATION share/applications)
install(FILES "${rb_metainfo_file}" DESTINATION share/metainfo)
install(DIRECTORY "${RB_ICON_DIR}/" DESTINATION share/icons/hicolor)
install(FILES "${rb_manpage_gz}" DESTINATION share/man/man6)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/copyright" "${rb_changelog_gz}" DESTINATION share/doc/riffbreak)
