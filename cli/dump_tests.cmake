# dump writes its JSON as it goes: a short file that announces 2000 floors of 40 x 40 squares
# (51 MB of JSON) fits in a few hundred megabytes, and a failed write is an error.
if(NOT QAL_SANITIZE)  # the sanitizers reserve far more address space than the limit
  add_test(NAME qalcli_dump_streams
    COMMAND sh -c "ulimit -v 300000 && \"$0\" --home \"$1\" dump \"$2\" > /dev/null"
            $<TARGET_FILE:qalcli> ${QALCLI_WORK}/dump_streams ${QALCLI_TESTDATA}/floors_2000.arm)
endif()
add_test(NAME qalcli_dump_full_disk
  COMMAND sh -c "\"$0\" --home \"$1\" dump \"$2\" > /dev/full; test $? -eq 2"
          $<TARGET_FILE:qalcli> ${QALCLI_WORK}/dump_full_disk ${QALCLI_TESTDATA}/sklep.arm)
# A qalconfig.cfg at the 16 MiB limit, 8 Mi one-word lines: config gives the bounded number of
# entries within a few hundred megabytes, and export.cfg read after it still counts.
if(NOT QAL_SANITIZE)
  add_test(NAME qalcli_config_huge_file
    COMMAND sh -c "rm -rf \"$1\" && mkdir -p \"$1\" && yes X | head -n 8388608 > \"$1/qalconfig.cfg\" && printf 'COLBASIC 123456\\n' > \"$1/export.cfg\" && ulimit -v 400000 && \"$0\" --home \"$1\" config > \"$1/out.json\" && test $(grep -c '\"Keyword\": \"X\"' \"$1/out.json\") -eq 32768 && grep -q \"'#123456'\" \"$1/out.json\""
            $<TARGET_FILE:qalcli> ${QALCLI_WORK}/config_huge_file)
endif()
