# ctest: lupdate the sources into a copy of the translation file and fail on every entry that
# is new (missing) or unfinished, naming each text.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(ts_name ${TS_FILE} NAME)
set(copy ${WORK_DIR}/${ts_name})
file(COPY_FILE ${TS_FILE} ${copy})
execute_process(COMMAND ${LUPDATE} ${OPTIONS} -silent @${LIST_FILE} -ts ${copy}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${rc}):\n${out}\n${err}")
endif()
file(READ ${copy} text)
string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${text}")
list(LENGTH unfinished missing)
if(missing GREATER 0)
  # Name the texts (a list split at ";" inside a text only breaks a printed line).
  string(REGEX MATCHALL "<source>([^<]|<byte value=\"x[0-9a-f]+\"/>)*</source>[^<]*(<[a-z]*comment>[^<]*</[a-z]*comment>[^<]*)*<translation type=\"unfinished\""
         found "${text}")
  foreach(m IN LISTS found)
    string(REGEX REPLACE "</source>.*" "" m "${m}")
    string(REPLACE "<source>" "" m "${m}")
    message("untranslated: ${m}")
  endforeach()
  message(FATAL_ERROR "${missing} text(s) without a finished English translation in ${ts_name}; "
    "build the target update_translations and translate them (Qt Linguist or by hand)")
endif()
message("every text has its English translation")
