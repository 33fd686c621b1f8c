# The Debian package: the same layout as an install into /usr, dependencies found by
# dpkg-shlibdeps plus what the program loads at run time, and no maintainer scripts (the menu,
# icon and MIME caches are refreshed by the triggers of the packages that own them).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Orvanda)
set(CPACK_PACKAGE_CONTACT "Orvanda <tessaro@orvanda.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/strip.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://orvanda.org/tessaro)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "learn geometric transformations with wire-frame figures
Tessaro draws a wire-frame figure in a plane or in space and lets a learner
move it by translation, rotation, scaling and reflection, one step at a time
or as a repeated sequence of steps. Every position is drawn over the last,
with a line naming the step and its values.

Figures come from a small library; pupils can edit them vertex by vertex
and keep their own in figure files (*.usd), which open from the file
manager. Every text the program shows is Japanese.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the fonts the windows name, Qt's
# Japanese button texts, the platform plugins and the SVG icon loader.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-ipafont-mincho, fonts-ipafont-gothic, qt6-translations-l10n, qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# What a Debian package carries beside the program: copyright, changelog, manual page and the
# answers to lintian's tags that do not apply.
set(TESSARO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tessaro)
install(FILES packaging/copyright DESTINATION ${TESSARO_DOC_DIR})
install(FILES packaging/tessaro.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tessaro)
foreach(page IN ITEMS changelog tessaro.1)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz
        COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${page} > ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${page})
endforeach()
add_custom_target(tessaro_doc ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz ${CMAKE_CURRENT_BINARY_DIR}/tessaro.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${TESSARO_DOC_DIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tessaro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

include(CPack)
