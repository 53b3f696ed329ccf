# The terminal game's Debian package, nublerio-texto: the program, its manual page, the
# copyright and a changelog. CPack component "texto"; it needs no Qt library and no font.
set(texto_dist ${CMAKE_BINARY_DIR}/dist-texto)
configure_file(${CMAKE_CURRENT_LIST_DIR}/nublerio-texto.6.in ${texto_dist}/nublerio-texto.6 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog-texto.in ${texto_dist}/changelog @ONLY)
# gzip -9n: no name or time inside, so the package is reproducible.
set(comprimidos_texto "")
foreach(f nublerio-texto.6 changelog)
  add_custom_command(OUTPUT ${texto_dist}/${f}.gz
    COMMAND gzip -9nc ${f} > ${f}.gz
    DEPENDS ${texto_dist}/${f}
    WORKING_DIRECTORY ${texto_dist}
    VERBATIM)
  list(APPEND comprimidos_texto ${texto_dist}/${f}.gz)
endforeach()
add_custom_target(documentos_texto ALL DEPENDS ${comprimidos_texto})

install(FILES ${texto_dist}/nublerio-texto.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT texto)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${texto_dist}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/nublerio-texto COMPONENT texto)

set(CPACK_DEBIAN_TEXTO_PACKAGE_NAME nublerio-texto)
set(CPACK_DEBIAN_TEXTO_PACKAGE_SECTION games)
# Only what dpkg-shlibdeps finds in the program (libc, libstdc++, libedit, libspeechd2 for
# --voz): not the window game's fonts.
set(CPACK_DEBIAN_TEXTO_PACKAGE_DEPENDS "")
# --voz speaks through a dispatcher and an engine with a Spanish voice; without them the
# game says so and plays on in silence, so they are recommended, not required.
set(CPACK_DEBIAN_TEXTO_PACKAGE_RECOMMENDS "speech-dispatcher, speech-dispatcher-espeak-ng")
set(CPACK_DEBIAN_TEXTO_DESCRIPTION [=[
The same game as the package nublerio, played in a terminal: over SSH, on
a text console with a braille display or a console screen reader, or from a
script that writes a transcript. Every window is text with numbered buttons.
It needs no Qt and no graphical desktop.

La misma aventura conversacional en castellano, en un terminal: por SSH, en
una consola con línea braille o lector de pantalla, o desde un guion que
escribe la transcripción de la partida. Cada ventana es texto con botones
numerados.]=])
