# End-to-end checks of the thread verbs: a thread file as JSON, a thread written from JSON, and
# strokes through the edit grid's dispatch on a 4 x 2 floor of surface 1.
qalcli_check(qalcli_thread "ARGS=thread|${QALCLI_TESTDATA}/wall.atf" RC=0
  EXPECT_STDOUT=${QALCLI_TESTDATA}/thread_wall.json)
qalcli_check(qalcli_thread_missing "ARGS=thread|${QALCLI_TESTDATA}/missing.atf" RC=1
  STDERR_LINES=1)
# Masks 1 and 255 lie outside the 4 x 4 block and are written all the same; tile 0 is no entry.
qalcli_check(qalcli_thread_write
  "ARGS=thread-write|${QALCLI_TESTDATA}/thread_write.json|%HOME%/out.atf" RC=0
  SAME_A=${QALCLI_TESTDATA}/thread_write_expected.atf SAME_B=%HOME%/out.atf)
qalcli_check(qalcli_thread_write_bad_mask
  "ARGS=thread-write|${QALCLI_TESTDATA}/thread_write_bad.json|%HOME%/out.atf" RC=1)
qalcli_check(qalcli_thread_write_not_json
  "ARGS=thread-write|${QALCLI_TESTDATA}/wall.atf|%HOME%/out.atf" RC=1)
qalcli_check(qalcli_thread_write_unwritable
  "ARGS=thread-write|${QALCLI_TESTDATA}/thread_write.json|%HOME%/out.atf" RC=2
  PREPARE_DIR=%HOME%/out.atf/keep EXISTS=%HOME%/out.atf/keep)
# A left drag from the middle of column 0 to the middle of column 2: east, east and west, west.
qalcli_check(qalcli_stroke_wall
  "ARGS=stroke|${QALCLI_TESTDATA}/field.arm|%HOME%/out.arm|--thread|${QALCLI_TESTDATA}/wall.atf|--floor|0|--status|2|20,20|35,20|45,20|75,20|85,20|100,20"
  RC=0 EXPECT_STDOUT=${QALCLI_TESTDATA}/stroke_wall.json
  SAME_A=${QALCLI_TESTDATA}/stroke_wall.arm SAME_B=%HOME%/out.arm)
# Diagonal zones: the south-east corner has a tile, north-west alone has none (mask kept, square
# unchanged); "keep" leaves the status.
qalcli_check(qalcli_stroke_diagonal
  "ARGS=stroke|${QALCLI_TESTDATA}/field.arm|%HOME%/out.arm|--thread|${QALCLI_TESTDATA}/diagonal.atf|--floor|0|--status|keep|20,20|35,35|45,45|55,55"
  RC=0 SAME_A=${QALCLI_TESTDATA}/stroke_diag.arm SAME_B=%HOME%/out.arm)
# Two strokes in one call: the second meets the north-west mask the first left on square
# (1,1), which has no tile, so east is added to it (136, still no tile) and the square keeps its
# surface; a second call would rebuild the masks from the surfaces and draw tile 208 there.
qalcli_check(qalcli_stroke_sequence
  "ARGS=stroke|${QALCLI_TESTDATA}/field.arm|%HOME%/out.arm|--thread|${QALCLI_TESTDATA}/diagonal.atf|--floor|0|--status|keep|20,20|35,35|45,45|55,55|--stroke|60,60|75,60|85,60|100,60"
  RC=0 EXPECT_STDOUT=${QALCLI_TESTDATA}/stroke_sequence.json
  SAME_A=${QALCLI_TESTDATA}/stroke_diag.arm SAME_B=%HOME%/out.arm)
qalcli_check(qalcli_stroke_empty_stroke
  "ARGS=stroke|${QALCLI_TESTDATA}/field.arm|%HOME%/out.arm|--thread|${QALCLI_TESTDATA}/wall.atf|--floor|0|5,5|--stroke"
  RC=64)
# The right button takes the east side of column 0 back off a stroked map.
qalcli_check(qalcli_stroke_right
  "ARGS=stroke|${QALCLI_TESTDATA}/stroke_wall.arm|%HOME%/out.arm|--thread|${QALCLI_TESTDATA}/wall.atf|--floor|0|--right|30,20|39,20"
  RC=0 EXPECT_STDOUT=${QALCLI_TESTDATA}/stroke_right.json)
qalcli_check(qalcli_stroke_no_floor
  "ARGS=stroke|${QALCLI_TESTDATA}/field.arm|%HOME%/out.arm|--thread|${QALCLI_TESTDATA}/wall.atf|--floor|1|5,5"
  RC=1)
qalcli_check(qalcli_stroke_bad_status
  "ARGS=stroke|${QALCLI_TESTDATA}/field.arm|%HOME%/out.arm|--thread|${QALCLI_TESTDATA}/wall.atf|--floor|0|--status|4|5,5"
  RC=64)
qalcli_check(qalcli_stroke_unwritable
  "ARGS=stroke|${QALCLI_TESTDATA}/field.arm|%HOME%/out.arm|--thread|${QALCLI_TESTDATA}/wall.atf|--floor|0|5,5"
  RC=2 PREPARE_DIR=%HOME%/out.arm/keep)
