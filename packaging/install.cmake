# Install rules and the Debian package.
#
#   cmake --install <build> --prefix <dir>   the game, its desktop entry,
#                                             AppStream metainfo and icons
#   cd <build> && cpack -G DEB               quindor_<version>_<arch>.deb
#
# The theme icons are drawn at build time by quindor-icon-tool from the same
# drawing as the window icon; target quindor-icons produces them.

include(GNUInstallDirs)

set(QUINDOR_APP_ID "io.github.quindor.Quindor")
set(QUINDOR_EXEC "quindor")
set(QUINDOR_HOMEPAGE "https://quindor.example")
set(QUINDOR_RELEASE_DATE "2026-12-13")
set(QUINDOR_ICON_SIZES 16 22 24 32 48 64 128 256)

set(_quindor_pkg_src "${CMAKE_CURRENT_LIST_DIR}")
set(_quindor_pkg_out "${CMAKE_BINARY_DIR}/packaging")

# --- Windows icon ----------------------------------------------------------

# quindor_ico writes quindor.ico (quindor_ico <file>) from the window icon's
# drawing in plain C++, with no display and no toolkit: the Windows build runs
# this host tool and embeds the file it writes.
add_executable(quindor_ico "${_quindor_pkg_src}/ico.cpp")
target_link_libraries(quindor_ico PRIVATE quindor_vista)

# --- Icons -----------------------------------------------------------------

# The theme icons are the window icon's pixels (vista/arte), encoded as PNG
# by Qt; the scalable one wraps the largest.
add_executable(quindor-icon-tool "${_quindor_pkg_src}/icon_tool.cpp")
target_link_libraries(quindor-icon-tool PRIVATE quindor_ui)

set(_quindor_icon_files "")
foreach(_lado IN LISTS QUINDOR_ICON_SIZES)
  list(APPEND _quindor_icon_files
    "${_quindor_pkg_out}/icons/hicolor/${_lado}x${_lado}/apps/${QUINDOR_APP_ID}.png")
endforeach()
set(_quindor_icon_svg "${_quindor_pkg_out}/icons/hicolor/scalable/apps/${QUINDOR_APP_ID}.svg")

# Leak checking is off for the tool, so that under the sanitizer build a leak
# report from the platform libraries can never fail the whole build.
add_custom_command(
  OUTPUT ${_quindor_icon_files} "${_quindor_icon_svg}"
  COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          "$<TARGET_FILE:quindor-icon-tool>" "${_quindor_pkg_out}/icons" "${QUINDOR_APP_ID}"
          ${QUINDOR_ICON_SIZES}
  DEPENDS quindor-icon-tool
  COMMENT "Drawing the theme icons"
  VERBATIM)
add_custom_target(quindor-icons ALL DEPENDS ${_quindor_icon_files} "${_quindor_icon_svg}")

# --- Desktop entry and metainfo ---------------------------------------------

configure_file("${_quindor_pkg_src}/quindor.desktop.in"
               "${_quindor_pkg_out}/${QUINDOR_APP_ID}.desktop" @ONLY)
configure_file("${_quindor_pkg_src}/quindor.metainfo.xml.in"
               "${_quindor_pkg_out}/${QUINDOR_APP_ID}.metainfo.xml" @ONLY)

# --- Install ---------------------------------------------------------------

install(TARGETS quindor RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${_quindor_pkg_out}/${QUINDOR_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${_quindor_pkg_out}/${QUINDOR_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(_lado IN LISTS QUINDOR_ICON_SIZES)
  install(FILES "${_quindor_pkg_out}/icons/hicolor/${_lado}x${_lado}/apps/${QUINDOR_APP_ID}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_lado}x${_lado}/apps")
endforeach()
install(FILES "${_quindor_icon_svg}"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# --- Debian package ----------------------------------------------------------

set(CPACK_PACKAGE_NAME "quindor")
set(CPACK_PACKAGE_VENDOR "The Quindor team")
set(CPACK_PACKAGE_CONTACT "The Quindor team <hello@quindor.example>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dominoes game against the computer")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUINDOR_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")
set(CPACK_SOURCE_GENERATOR "TGZ")

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quindor team <hello@quindor.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The summary above becomes the first line of the package description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Quindor is a game of draw dominoes for one player against the computer.
Match the ends of the line with the tiles in your hand, draw from the
boneyard when you cannot play, and be the first to play out your hand.

Tiles are dragged onto the board with the mouse; the computer plays at
three levels of difficulty. The game speaks Spanish and English.")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
# The libraries the binary links come from dpkg-shlibdeps; the platform
# plugins are loaded at run time, so name them here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
include(CPack)
