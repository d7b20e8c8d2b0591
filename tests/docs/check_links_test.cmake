# Usage: cmake -DCHECKER=check_links.cmake -DFIXTURE=<folder> -P check_links_test.cmake
# Runs the link check on a small site whose broken links are known, and
# fails unless it reports exactly those, and none of the links that resolve
# or of the text that only looks like a link.
cmake_minimum_required(VERSION 3.20)

execute_process(
  COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -P ${CHECKER}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)

set(failures "")
if(status EQUAL 0)
  list(APPEND failures "the check passed a site with broken links")
endif()

set(expected_broken
  "README.md:8: docs/missing.md (no such file)"
  "README.md:8: docs/missing.png (no such file)"
  "README.md:9: docs/guide.md#no-such-heading (no such heading)"
  "README.md:9: #nowhere (no such heading)"
  "docs/guide.md:4: gone.svg (no such file)"
  "README.md:17: docs/also-missing.md (no such file)")
foreach(line IN LISTS expected_broken)
  string(FIND "${output}" "broken link: ${line}" at)
  if(at EQUAL -1)
    list(APPEND failures "not reported: ${line}")
  endif()
endforeach()

string(REGEX MATCHALL "broken link: [^\n]*" reported "${output}")
list(LENGTH reported reported_count)
list(LENGTH expected_broken expected_count)
if(NOT reported_count EQUAL expected_count)
  list(APPEND failures "reported ${reported_count} broken links, expected ${expected_count}")
endif()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "link check on ${FIXTURE}:\n  ${text}\nits output:\n${output}")
endif()
