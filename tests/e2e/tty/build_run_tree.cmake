# cmake -DSOURCE=dir -DTREE=dir -P build_run_tree.cmake
# Builds what `make run` builds, into TREE: the source's `run` configure
# preset, and the targets of its `run` build preset, read from
# CMakePresets.json, so that the tree is the player's and not a copy of it.
file(READ ${SOURCE}/CMakePresets.json presets)
string(JSON count LENGTH "${presets}" buildPresets)
math(EXPR last "${count} - 1")
set(targets)
foreach(index RANGE ${last})
  string(JSON name GET "${presets}" buildPresets ${index} name)
  if(name STREQUAL "run")
    string(JSON target_count ERROR_VARIABLE no_targets LENGTH "${presets}" buildPresets ${index} targets)
    if(NOT no_targets AND target_count GREATER 0)
      math(EXPR last_target "${target_count} - 1")
      foreach(target_index RANGE ${last_target})
        string(JSON target GET "${presets}" buildPresets ${index} targets ${target_index})
        list(APPEND targets --target ${target})
      endforeach()
    endif()
  endif()
endforeach()

# At most two jobs unless told otherwise: the other tests run beside it.
set(jobs 2)
if(DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
  set(jobs $ENV{CMAKE_BUILD_PARALLEL_LEVEL})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --preset run -B ${TREE}
                WORKING_DIRECTORY ${SOURCE} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
# Catalogues from an earlier run of this test must not stand in for ones the
# presets no longer build.
file(REMOVE_RECURSE ${TREE}/share/locale)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${TREE} --parallel ${jobs} ${targets}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
