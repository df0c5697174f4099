# The include check fails on a small tree with one fault of each kind planted, and names each.
# Run as: cmake -DCHECK=<IncludeFloors.cmake> -DFIXTURE=<fixture tree> -P IncludeFloorsFails.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The include check passed a tree with planted faults:\n${output}")
endif()
foreach(expected
    "virtual-printer/values/Money.h: includes rules/Register.h from a floor above"
    "call-tracer/TraceLog.h: includes src/app/Shell.h, past src's device floor"
    "folders include each other in a circle: virtual-printer/"
    "files include each other in a circle: replay/")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The include check did not say \"${expected}\":\n${output}")
  endif()
endforeach()
message(STATUS "The include check names every planted fault")
