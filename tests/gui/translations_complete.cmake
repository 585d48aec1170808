# Fails when a translation in translations/ is not what lupdate makes of the sources (a text
# marked in the code and missing there, or one there that the code no longer has), or when it
# leaves a text untranslated.
file(GLOB translations ${SOURCE_DIR}/translations/kex_*.ts)  # pravidla_*.ts are not lupdate's
if(NOT translations)
  message(FATAL_ERROR "no translations in ${SOURCE_DIR}/translations")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(ts IN LISTS translations)
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK_DIR})
  execute_process(COMMAND ${LUPDATE} ${LUPDATE_ARGS} -ts ${WORK_DIR}/${name}
                  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status ERROR_VARIABLE warnings)
  if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "lupdate failed on ${name}:\n${warnings}")
  endif()
  file(READ ${ts} kept)
  file(READ ${WORK_DIR}/${name} updated)
  if(NOT kept STREQUAL updated)
    message(FATAL_ERROR "translations/${name} does not hold the texts of the sources: build the target kex_lupdate "
                        "and translate what it adds")
  endif()
  string(FIND "${kept}" "type=\"unfinished\"" unfinished)
  if(NOT unfinished EQUAL -1)
    message(FATAL_ERROR "translations/${name} has texts without a translation (type=\"unfinished\")")
  endif()
endforeach()
