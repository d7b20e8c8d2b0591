# How the quiz is installed: on Linux the program, its desktop entry, its
# icon in the hicolor theme, its AppStream metadata and its manual page (the
# Debian package, built by debian/rules, adds the copyright and changelog); on
# Windows the program file (the icon, the manifest and the window descriptions
# travel inside the .exe) and the licence; on the web the page's folder and
# its single file. scripts/package/ makes the packages from these install
# trees (make package).
include_guard(GLOBAL)

if(WIN32)
  install(TARGETS project1 RUNTIME DESTINATION . COMPONENT program)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE RENAME LICENSE.txt DESTINATION . COMPONENT program)
elseif(EMSCRIPTEN)
  # The web page twice: the folder "quiz" as it is, ready to copy onto any
  # web host, and quiz.html, which plays when opened from the disk; with a
  # short text saying which to use, and the licence (as .txt, so that a
  # double-click opens it on Windows too).
  install(DIRECTORY ${QUIZ_WEB_SITE}/ DESTINATION quiz COMPONENT program)
  install(FILES ${QUIZ_WEB_SINGLE_FILE} ${CMAKE_CURRENT_LIST_DIR}/web/LIESMICH.txt DESTINATION . COMPONENT program)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE RENAME LICENSE.txt DESTINATION . COMPONENT program)
elseif(TARGET project1)
  include(GNUInstallDirs)
  install(TARGETS project1 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
  # A stripped program also loses the compiler's version notes, as Debian's
  # own packages do (dh_strip).
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/project1\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT program)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/${QUIZ_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/${QUIZ_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)

  # The same sizes as the Windows icon, rendered from the same picture.
  find_program(QUIZ_RSVG_CONVERT rsvg-convert REQUIRED)
  set(icon_source ${PROJECT_SOURCE_DIR}/resources/quiz-icon.svg)
  set(icon_pngs)
  foreach(size IN ITEMS 256 128 64 48 32 16)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${QUIZ_APP_ID}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${QUIZ_RSVG_CONVERT} --width=${size} --height=${size} --format=png --output=${png} ${icon_source}
      DEPENDS ${icon_source}
      COMMENT "Rendering the ${size}x${size} desktop icon"
      VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT program)
  endforeach()
  add_custom_target(quiz_desktop_icons ALL DEPENDS ${icon_pngs})
  install(FILES ${icon_source} RENAME ${QUIZ_APP_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT program)

  # The manual page, with the version filled in, compressed as Debian wants it: gzip -9n leaves out the file's name and
  # time, so that the same sources give the same package.
  # The German page is made from the English one and the translators'
  # po/man/de.po by po4a, which refuses a translation that is not complete.
  find_program(QUIZ_GZIP gzip REQUIRED)
  find_program(QUIZ_PO4A_TRANSLATE po4a-translate REQUIRED)
  set(manual_source ${CMAKE_CURRENT_LIST_DIR}/project1.1.in)
  set(german_manual_po ${PROJECT_SOURCE_DIR}/po/man/de.po)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${german_manual_po})
  execute_process(
    COMMAND ${QUIZ_PO4A_TRANSLATE} --format man --master ${manual_source} --master-charset UTF-8
            --po ${german_manual_po} --localized ${CMAKE_CURRENT_BINARY_DIR}/man/de/project1.1.in
            --localized-charset UTF-8 --keep 100
    RESULT_VARIABLE german_manual_failed
    OUTPUT_VARIABLE german_manual_said
    ERROR_VARIABLE german_manual_said)
  if(german_manual_failed)
    message(FATAL_ERROR "po4a cannot make the German manual page (is po/man/de.po complete? make translations "
                        "updates it):\n${german_manual_said}")
  endif()
  configure_file(${manual_source} ${CMAKE_CURRENT_BINARY_DIR}/man/project1.1 @ONLY)
  configure_file(${CMAKE_CURRENT_BINARY_DIR}/man/de/project1.1.in ${CMAKE_CURRENT_BINARY_DIR}/man/de/project1.1 @ONLY)
  set(compressed_docs)
  foreach(doc IN ITEMS man/project1.1 man/de/project1.1)
    set(doc_source ${CMAKE_CURRENT_BINARY_DIR}/${doc})
    get_filename_component(doc_folder ${doc} DIRECTORY)
    get_filename_component(doc_name ${doc} NAME)
    set(compressed_folder ${CMAKE_CURRENT_BINARY_DIR}/compressed/${doc_folder})
    set(compressed ${compressed_folder}/${doc_name}.gz)
    add_custom_command(
      OUTPUT ${compressed}
      COMMAND ${CMAKE_COMMAND} -E copy ${doc_source} ${compressed_folder}/${doc_name}
      COMMAND ${QUIZ_GZIP} -9nf ${compressed_folder}/${doc_name}
      DEPENDS ${doc_source}
      COMMENT "Compressing ${doc}"
      VERBATIM)
    list(APPEND compressed_docs ${compressed})
  endforeach()
  add_custom_target(quiz_compressed_docs ALL DEPENDS ${compressed_docs})
  set(QUIZ_MANUAL_PAGE ${CMAKE_CURRENT_BINARY_DIR}/compressed/man/project1.1.gz)
  set(QUIZ_GERMAN_MANUAL_PAGE ${CMAKE_CURRENT_BINARY_DIR}/compressed/man/de/project1.1.gz)
  install(FILES ${QUIZ_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
  install(FILES ${QUIZ_GERMAN_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1 COMPONENT program)
endif()

