# Runs one kexgen command line twice, as the Windows build under the emulator and as the
# native build, each in a fresh folder of its own, and fails unless both give the same exit
# status, the same bytes on standard output and the same files, name for name and byte for
# byte.
#   cmake -DEMULATOR=wine -DWINDOWS=kexgen.exe -DNATIVE=kexgen -DWORK=folder
#         -DARGS="new|--seed|1|..." -P same_as_native.cmake
# The arguments are separated by "|", which no argument holds, since ctest would split a list.
# "{sep}" is the folder separator as each system writes it: "\" on Windows, "/" natively; only
# the last argument may end in it (a list item that ends in "\" would swallow the next ";").
string(REPLACE "|" ";" ARGS "${ARGS}")
foreach(side windows native)
  set(folder ${WORK}/${side})
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder}/files)
  if(side STREQUAL "windows")
    set(command ${EMULATOR} ${WINDOWS})
    string(REPLACE "{sep}" "\\" args "${ARGS}")
  else()
    set(command ${NATIVE})
    string(REPLACE "{sep}" "/" args "${ARGS}")
  endif()
  execute_process(COMMAND ${command} ${args}
                  WORKING_DIRECTORY ${folder}/files
                  OUTPUT_FILE ${folder}/stdout
                  ERROR_FILE ${folder}/stderr
                  RESULT_VARIABLE status_${side})
  file(GLOB_RECURSE written_${side} RELATIVE ${folder}/files ${folder}/files/*)
  list(SORT written_${side})
endforeach()

set(faults "")
if(NOT status_windows STREQUAL status_native)
  string(APPEND faults "exit status: ${status_windows} on Windows, ${status_native} natively\n")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/windows/stdout ${WORK}/native/stdout
                RESULT_VARIABLE differs)
if(differs)
  string(APPEND faults "standard output differs: ${WORK}/windows/stdout and ${WORK}/native/stdout\n")
endif()
if(NOT written_windows STREQUAL written_native)
  string(APPEND faults "files written: [${written_windows}] on Windows, [${written_native}] natively\n")
else()
  foreach(name IN LISTS written_native)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/windows/files/${name} ${WORK}/native/files/${name}
                    RESULT_VARIABLE differs)
    if(differs)
      string(APPEND faults "file ${name} differs\n")
    endif()
  endforeach()
endif()
if(faults)
  file(READ ${WORK}/windows/stderr stderr_windows)
  message(FATAL_ERROR "kexgen ${ARGS}:\n${faults}stderr on Windows:\n${stderr_windows}")
endif()
