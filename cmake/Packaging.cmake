# `make package`: a Debian package of the application (component tarvo) and a second, small one
# of the developer's virtual mouse (component mousesim), built by CPack's DEB generator.

install(FILES ${PROJECT_SOURCE_DIR}/packaging/tarvo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/src/resources/images/Icon.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps RENAME tarvo.png)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvo-mouse-sim
    COMPONENT mousesim)

# Debian wants the changelog and the manual pages compressed, reproducibly.
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(file changelog tarvo.1 tarvo-mouse-sim.1)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/${file}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
        COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/packaging/${file} > ${PROJECT_BINARY_DIR}/packaging/${file}.gz
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${file} VERBATIM)
endforeach()
add_custom_target(tarvo_packaging_files ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    ${PROJECT_BINARY_DIR}/packaging/tarvo.1.gz ${PROJECT_BINARY_DIR}/packaging/tarvo-mouse-sim.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
    RENAME changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvo-mouse-sim
    RENAME changelog.Debian.gz COMPONENT mousesim)
install(FILES ${PROJECT_BINARY_DIR}/packaging/tarvo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/packaging/tarvo-mouse-sim.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
    COMPONENT mousesim)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvo)
set(CPACK_PACKAGE_VENDOR "The Tarvo developers")
set(CPACK_PACKAGE_CONTACT "The Tarvo developers <developers@tarvo.org>")
# The summary is each package's own first description line: CPack leaves its default alone.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL tarvo mousesim)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_TARVO_PACKAGE_NAME tarvo)
set(CPACK_DEBIAN_TARVO_DESCRIPTION "desktop companion of the voice mouse
Hold a voice key of the mouse, speak and let go: the words are typed into
the focused application, translated and typed, or run as a voice command.
Also presenter tools (laser dot, screen zoom), translation of selected text,
device management and firmware updates over Bluetooth.")
# The offline speech model and the sound server's plugin are data the binaries do not name.
set(CPACK_DEBIAN_TARVO_PACKAGE_DEPENDS "pocketsphinx-en-us, qt6-translations-l10n, udev")
set(CPACK_DEBIAN_TARVO_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/packaging/postinst ${PROJECT_SOURCE_DIR}/packaging/postrm)
set(CPACK_DEBIAN_TARVO_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_MOUSESIM_PACKAGE_NAME tarvo-mouse-sim)
set(CPACK_DEBIAN_MOUSESIM_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_MOUSESIM_DESCRIPTION "virtual voice mouse for testing Tarvo
Speaks the virtual device socket protocol of Tarvo as a receiver or a
Bluetooth mouse would: keys, speech as SBC audio, firmware updates. A tool
for developers and demonstrations, not needed to use a real mouse.")
include(CPack)
