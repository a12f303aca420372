# End-to-end checks of "print": the sheet counts in the JSON, the file, and the exit codes.
set(QALCLI_PRINT_DEMO ${PROJECT_SOURCE_DIR}/data/Maps/demo.arm)

qalcli_check(qalcli_print_demo
  "ARGS=print|${QALCLI_PRINT_DEMO}|%HOME%/out.pdf|--floor|0" RC=0
  EXPECT_STDOUT=${QALCLI_TESTDATA}/print_demo.json EXISTS=%HOME%/out.pdf)
# 40 x 27 squares of 10 mm fit one A3 sheet lying (400 x 270 mm inside the margins).
qalcli_check(qalcli_print_a3_area
  "ARGS=print|${QALCLI_PRINT_DEMO}|%HOME%/out.pdf|--floor|1|--rect|0,0,39,26|--square-mm|10|--paper|a3|--overlap-mm|0|--no-overview"
  RC=0 EXPECT_STDOUT=${QALCLI_TESTDATA}/print_a3_area.json EXISTS=%HOME%/out.pdf)
foreach(bad "--floor|0|--paper|a5" "--floor|0|--square-mm|9.9" "--floor|0|--overlap-mm|31"
            "--floor|0|--orientation|upright" "--square-mm|20"
            "--floor|0|--grid-color|red" "--floor|9")
  string(MAKE_C_IDENTIFIER "${bad}" id)
  qalcli_check(qalcli_print_bad${id} "ARGS=print|${QALCLI_PRINT_DEMO}|%HOME%/out.pdf|${bad}" RC=1
    STDERR_LINES=1 MISSING=%HOME%/out.pdf)
endforeach()
# OUT is a folder that cannot be replaced by a file: exit 2 and the folder stays.
qalcli_check(qalcli_print_unwritable
  "ARGS=print|${QALCLI_PRINT_DEMO}|%HOME%/out.pdf|--floor|0" RC=2
  PREPARE_DIR=%HOME%/out.pdf/keep EXISTS=%HOME%/out.pdf/keep)
