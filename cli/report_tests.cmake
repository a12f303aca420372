# qalcli report and debug-password.
qalcli_check(qalcli_report_tiles_empty "ARGS=report|tiles|%HOME%/tiles.rep" RC=0
  SAME_A=${QALCLI_TESTDATA}/report_no_tiles.rep SAME_B=%HOME%/tiles.rep)
qalcli_check(qalcli_report_config "ARGS=report|config|%HOME%/config.rep" RC=0
  EXISTS=%HOME%/config.rep)
qalcli_check(qalcli_report_unwritable "ARGS=report|config|%HOME%/out.rep" RC=2
  PREPARE_DIR=%HOME%/out.rep/keep EXISTS=%HOME%/out.rep/keep)
qalcli_check(qalcli_report_usage "ARGS=report|history|%HOME%/x.rep" RC=64)
qalcli_check(qalcli_debug_password "ARGS=debug-password|klic" RC=0)
qalcli_check(qalcli_debug_password_usage "ARGS=debug-password" RC=64)
qalcli_check(qalcli_report_conns
  "ARGS=report|conns|${QALCLI_TESTDATA}/stroke_wall.arm|%HOME%/Conns.rep|--thread|${QALCLI_TESTDATA}/wall.atf|--floor|0"
  RC=0 SAME_A=${QALCLI_TESTDATA}/report_conns_wall.rep SAME_B=%HOME%/Conns.rep)
qalcli_check(qalcli_report_conns_no_floor
  "ARGS=report|conns|${QALCLI_TESTDATA}/stroke_wall.arm|%HOME%/Conns.rep|--thread|${QALCLI_TESTDATA}/wall.atf|--floor|5"
  RC=1 STDERR_LINES=1)
qalcli_check(qalcli_report_conns_usage
  "ARGS=report|conns|${QALCLI_TESTDATA}/stroke_wall.arm|%HOME%/Conns.rep" RC=64)
