# toolkit_add_program(TARGET
#   SOURCES source...            the program's own sources, its main() among them
#   LIBRARIES library...         what they link besides the toolkit (its units)
#   DESCRIPTIONS NAME=file...    its window descriptions, by resource name
#   ICON file ICON_TARGET target the icon (.ico) and the target that makes it
#   [MANIFEST file]              the Windows manifest
#   TITLE text VERSION text COPYRIGHT text
#                                its name for people, which a web page carries
#                                as its title too
#   SUMMARY text                 one line on what it is, for --help
#   [PAGE_DESCRIPTION text]      a sentence on what it is, in LANGUAGE, that a
#                                web page gives search engines and link previews
#   [PAGE_ICON file]             the icon's drawing (SVG), a web page's icon
#   [MESSAGES folder]            the catalogues of the program's own words and the
#                                toolkit's, folder/<language>.po
#   LANGUAGE tag                 the language its windows and notices are
#                                written in (a BCP 47 tag), which a web page
#                                declares for them
#   [DESKTOP_ID id]              its desktop entry's name without .desktop, which
#                                its windows carry (Wayland app_id, X11 WM_CLASS)
#   [FRONT_END_VARIABLE name]    the environment variable whose 'qt' or 'tty'
#                                forces the Linux program's front end (its own
#                                name: the toolkit has none); without it the
#                                surroundings alone decide
#   [WAITING_FUNCTIONS name...]) the program's functions that can be on the
#                                stack while a notice waits in a web page
#                                (its start and the handlers that show one),
#                                as Emscripten's Asyncify names them
#
# The one place a program declares itself to the toolkit. It makes the
# program for the platform being built: on Linux the desktop program (Qt
# where a display answers, the terminal otherwise), which carries its
# descriptions and icon in a table and says its own name, title, version and
# copyright to --help and --version; on Windows the .exe, which carries them
# as resources; with Emscripten the program of the web page, which
# toolkit_add_web_page then puts into its page, with the program's title,
# page description and icon. Each window description is checked when the
# program is built (toolkit_check_descriptions below). The catalogues are
# compiled as TARGET.mo into share/locale/<language>/LC_MESSAGES of the build
# tree, where the Linux program finds them beside its own folder, and
# installed there (/usr/share/locale); the .exe carries each as the RCDATA
# resource MESSAGES_<LANGUAGE>. TARGET_messages makes them.
# TARGET_descriptions is the table of descriptions alone, for tests that run
# the program's units on the in-memory widget set (not on Windows, where the
# descriptions are resources of the .exe: TARGET_windows_resources).

# toolkit_embed_resources(LIBRARY NAME=file...): an object library holding the
# files as the program's table of raw-data resources.
function(toolkit_embed_resources library)
  set(resources ${ARGN})
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedResources.cmake)
  set(files ${resources})
  list(TRANSFORM files REPLACE "^[^=]*=" "")
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${library}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} "-DRESOURCES=${resources}" -P ${script}
    DEPENDS ${files} ${script}
    COMMENT "Embedding ${library}"
    VERBATIM)
  add_library(${library} OBJECT ${output})
  target_link_libraries(${library} PUBLIC toolkit_core)
endfunction()

# toolkit_compile_messages(TARGET FOLDER): TARGET_messages, which compiles each
# FOLDER/<language>.po; the list of "<language>=<file.mo>" in TARGET_catalogues
# of the caller. msgfmt --check: a translation whose format specifiers differ
# from the English sentence's stops the build.
function(toolkit_compile_messages target folder)
  find_program(TOOLKIT_MSGFMT msgfmt REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  file(GLOB translations CONFIGURE_DEPENDS ${folder}/*.po)
  set(catalogues)
  set(outputs)
  foreach(translation IN LISTS translations)
    get_filename_component(language ${translation} NAME_WE)
    set(catalogue_folder ${PROJECT_BINARY_DIR}/share/locale/${language}/LC_MESSAGES)
    set(catalogue ${catalogue_folder}/${target}.mo)
    add_custom_command(
      OUTPUT ${catalogue}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${catalogue_folder}
      COMMAND ${TOOLKIT_MSGFMT} --check -o ${catalogue} ${translation}
      DEPENDS ${translation}
      COMMENT "Compiling the ${language} message catalogue of ${target}"
      VERBATIM)
    list(APPEND catalogues ${language}=${catalogue})
    list(APPEND outputs ${catalogue})
  endforeach()
  add_custom_target(${target}_messages ALL DEPENDS ${outputs})
  set(${target}_catalogues ${catalogues} PARENT_SCOPE)
endfunction()

# --- Descriptions checked when the program is built ---------------------
# toolkit_check_descriptions(TARGET NAME=file...): TARGET_descriptions_checked,
# which reads and builds each description as the program does when it
# creates the window (tools/check_descriptions.cpp) and stops the build with
# "file:line: error: NAME, line N: what was expected" where one fails. The
# checker runs on the building machine: a cross build (Windows, the web page)
# makes it with that machine's compiler in a build of its own,
# host-tools/ (tools/host/).
# A build may name a checker it has already, TOOLKIT_DESCRIPTION_CHECKER
# (build/linux/toolkit/tools/toolkit_check_descriptions, say), in place of
# making its own.
set(TOOLKIT_DESCRIPTION_CHECKER "" CACHE FILEPATH "A description checker built before, used in place of making one")
function(toolkit_check_descriptions target)
  if(TOOLKIT_DESCRIPTION_CHECKER)
    set(checker ${TOOLKIT_DESCRIPTION_CHECKER})
    set(checker_target)
  elseif(CMAKE_CROSSCOMPILING)
    set(host_tools ${CMAKE_BINARY_DIR}/host-tools)
    set(checker ${host_tools}/tools/toolkit_check_descriptions)
    if(NOT TARGET toolkit_host_tools)
      include(ExternalProject)
      ExternalProject_Add(toolkit_host_tools
        SOURCE_DIR ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tools/host
        BINARY_DIR ${host_tools}
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
        BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target toolkit_check_descriptions
        BUILD_ALWAYS ON
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS ${checker})
    endif()
    set(checker_target toolkit_host_tools)
  else()
    set(checker $<TARGET_FILE:toolkit_check_descriptions>)
    set(checker_target toolkit_check_descriptions)
  endif()
  set(files ${ARGN})
  list(TRANSFORM files REPLACE "^[^=]*=" "")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_descriptions.checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${checker} ${ARGN}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${checker_target} ${checker}
    COMMENT "Checking the window descriptions of ${target}"
    VERBATIM)
  add_custom_target(${target}_descriptions_checked DEPENDS ${stamp})
endfunction()
# ---

function(toolkit_add_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ICON;ICON_TARGET;MANIFEST;MESSAGES;LANGUAGE;TITLE;VERSION;COPYRIGHT;SUMMARY;DESKTOP_ID;PAGE_DESCRIPTION;PAGE_ICON;FRONT_END_VARIABLE"
                        "SOURCES;LIBRARIES;DESCRIPTIONS;WAITING_FUNCTIONS")
  # Whole paths, so that a page built elsewhere can make the program again.
  set(sources)
  foreach(source IN LISTS arg_SOURCES)
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND sources ${source})
  endforeach()
  set(arg_SOURCES ${sources})
  toolkit_check_descriptions(${target} ${arg_DESCRIPTIONS})
  if(WIN32)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rc)
    set(rc_text "MAINICON ICON \"${arg_ICON}\"\n")
    set(depends ${arg_ICON})
    if(arg_MANIFEST)
      # 1 = CREATEPROCESS_MANIFEST_RESOURCE_ID, 24 = RT_MANIFEST
      string(APPEND rc_text "1 24 \"${arg_MANIFEST}\"\n")
      list(APPEND depends ${arg_MANIFEST})
    endif()
    foreach(description IN LISTS arg_DESCRIPTIONS)
      string(REGEX MATCH "^[^=]*" name "${description}")
      string(REGEX REPLACE "^[^=]*=" "" file "${description}")
      string(APPEND rc_text "${name} RCDATA \"${file}\"\n")
      list(APPEND depends ${file})
    endforeach()
    if(arg_MESSAGES)
      toolkit_compile_messages(${target} ${arg_MESSAGES})
      foreach(catalogue IN LISTS ${target}_catalogues)
        string(REGEX MATCH "^[^=]*" language "${catalogue}")
        string(TOUPPER "${language}" language)
        string(REGEX REPLACE "^[^=]*=" "" file "${catalogue}")
        string(APPEND rc_text "MESSAGES_${language} RCDATA \"${file}\"\n")
        list(APPEND depends ${file})
      endforeach()
    endif()
    file(CONFIGURE OUTPUT ${rc} CONTENT "${rc_text}")
    add_library(${target}_windows_resources OBJECT ${rc})
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${depends}")
    add_dependencies(${target}_windows_resources ${arg_ICON_TARGET})
    if(arg_MESSAGES)
      add_dependencies(${target}_windows_resources ${target}_messages)
    endif()
    add_executable(${target} WIN32 ${arg_SOURCES})
    add_dependencies(${target} ${target}_descriptions_checked)
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} toolkit_platform_win32 ${target}_windows_resources)
    return()
  endif()

  toolkit_embed_resources(${target}_descriptions ${arg_DESCRIPTIONS})
  if(EMSCRIPTEN)
    add_executable(${target} ${arg_SOURCES})
    add_dependencies(${target} ${target}_descriptions_checked)
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} ${target}_descriptions toolkit_platform_web)
    set_target_properties(${target} PROPERTIES TOOLKIT_WAITING_FUNCTIONS "${arg_WAITING_FUNCTIONS}")
    # The page says its own words from the catalogues, checked by msgfmt as
    # on the other platforms.
    set_target_properties(${target} PROPERTIES TOOLKIT_LANGUAGE "${arg_LANGUAGE}" TOOLKIT_MESSAGES "${arg_MESSAGES}")
    # What the page says of the program: its title, description and icon.
    if(arg_PAGE_ICON)
      get_filename_component(arg_PAGE_ICON ${arg_PAGE_ICON} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set_target_properties(${target} PROPERTIES TOOLKIT_TITLE "${arg_TITLE}"
      TOOLKIT_PAGE_DESCRIPTION "${arg_PAGE_DESCRIPTION}" TOOLKIT_PAGE_ICON "${arg_PAGE_ICON}")
    if(arg_MESSAGES)
      toolkit_compile_messages(${target} ${arg_MESSAGES})
    endif()
    return()
  endif()
  if(NOT TARGET toolkit_platform_linux)
    return()
  endif()

  if(arg_MESSAGES)
    include(GNUInstallDirs)
    toolkit_compile_messages(${target} ${arg_MESSAGES})
    foreach(catalogue IN LISTS ${target}_catalogues)
      string(REGEX MATCH "^[^=]*" language "${catalogue}")
      string(REGEX REPLACE "^[^=]*=" "" file "${catalogue}")
      install(FILES ${file} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES COMPONENT program)
    endforeach()
  endif()
  toolkit_embed_resources(${target}_icon_resource MAINICON=${arg_ICON})
  add_dependencies(${target}_icon_resource ${arg_ICON_TARGET})
  # What --help and --version say, and the variable that forces a front end,
  # from the program's build, so that they never disagree with its file or
  # its package.
  set(facts ${CMAKE_CURRENT_BINARY_DIR}/${target}_facts.cpp)
  file(GENERATE OUTPUT ${facts} CONTENT "#include \"program_facts.h\"

namespace toolkit::linux_start {

const ProgramFacts& ThisProgram() {
  static const ProgramFacts facts{\"$<TARGET_FILE_BASE_NAME:${target}>\", \"${arg_TITLE}\", \"${arg_VERSION}\",
                                  \"${arg_COPYRIGHT}\", \"${arg_SUMMARY}\", \"${arg_DESKTOP_ID}\",
                                  \"${arg_FRONT_END_VARIABLE}\"};
  return facts;
}

}  // namespace toolkit::linux_start
")
  add_executable(${target} ${arg_SOURCES} ${facts})
  add_dependencies(${target} ${target}_descriptions_checked)
  target_link_libraries(${target} PRIVATE
    ${arg_LIBRARIES} ${target}_descriptions ${target}_icon_resource toolkit_platform_linux)
endfunction()
