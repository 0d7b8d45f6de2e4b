# Installed layout and the Debian package.
#
# The programs read their settings and language files from their own folder, so they and
# their files share one private folder, with links in bin/. The settings file belongs to
# the administrator: it lives under etc/ and the program folder links to it.
include(GNUInstallDirs)

if(TARGET morvane OR TARGET morvane-estimate)
    message(FATAL_ERROR "Include Packaging.cmake before the program folders: they use its install rules")
endif()
set(MORVANE_PROGRAM_DIR lib/morvane)

# Installs a program into the program folder and links <prefix>/bin/<name> to it.
function(morvane_install_program target)
    install(TARGETS ${target} RUNTIME DESTINATION ${MORVANE_PROGRAM_DIR})
    set(link "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${target}")
    install(CODE "
        message(STATUS \"Installing: ${link}\")
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(CREATE_LINK \"../${MORVANE_PROGRAM_DIR}/${target}\" \"${link}\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"${link}\")
    ")
endfunction()

# Installs the settings file as <prefix>/etc/morvane/Config.ini (/etc/morvane/Config.ini for
# the /usr prefix) and links the program folder's Config.ini to it. An existing settings
# file is the administrator's and is kept.
function(morvane_install_settings file)
    set(MORVANE_SETTINGS_SOURCE ${file})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/InstallSettings.cmake.in
        ${PROJECT_BINARY_DIR}/InstallSettings.cmake @ONLY)
    install(SCRIPT ${PROJECT_BINARY_DIR}/InstallSettings.cmake)
endfunction()

add_subdirectory(${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/data)

# cpack -G DEB builds the Debian package from the /usr installation.
set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Morvane developers")
set(CPACK_PACKAGE_CONTACT "The Morvane developers <developers@morvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "video recording storage calculator and camera site planner")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# Install with DESTDIR, so the install scripts see the real prefix and put the settings in /etc.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://morvane.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Simplified Chinese captions need a font with its characters.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
Morvane estimates how much disk a video recording needs. Choose the video
format, the compression (H264, H265 and their reduced-rate variants), the
camera resolution, the frame rate, the quality, the I-frame interval and the
duration; it shows the storage in KB, MB, GB or TB from built-in reference
bit-rate tables. It is meant for people who size recorders and disks for
camera installations.
.
The command morvane-estimate gives the same figures in a terminal or a script,
without a display, and plans whole sites: groups of cameras on their own
schedules from a CSV or JSON plan, how long a disk array keeps their
recordings, and the bandwidth of their streams, as text, CSV or JSON.
.
The site planner morvane-planner does the same in a window: camera groups and
recorders in editable tables, with undo and spreadsheet copy and paste; each
recorder's capacity, retention, bandwidth and the disks it needs for the
target retention as you type, with a chart; site documents (*.morvane) that
open from a file manager; and a report for the customer, printed or exported
as PDF, also from a script without a display.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/data/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
