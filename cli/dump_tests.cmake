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
