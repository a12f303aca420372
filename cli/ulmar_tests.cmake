# End-to-end checks of ulmar-read and ulmar-write. Included from cli/CMakeLists.txt.
set(U ${QALCLI_TESTDATA})
# 900 items with a line break in the middle; written back without it.
qalcli_check(qalcli_ulmar_read "ARGS=ulmar-read|${U}/ulmar_full.dat|%HOME%/out.arm" RC=0
  EXPECT_STDOUT=${U}/ulmar_squares_900.json SAME_A=${U}/ulmar_full.arm SAME_B=%HOME%/out.arm)
qalcli_check(qalcli_ulmar_read_upper_case "ARGS=ulmar-read|${U}/MAPA.DAT|%HOME%/out.arm" RC=1
  STDERR_LINES=1)
qalcli_check(qalcli_ulmar_read_missing "ARGS=ulmar-read|%HOME%/missing.dat|%HOME%/out.arm" RC=1
  STDERR_LINES=1)
qalcli_check(qalcli_ulmar_read_usage "ARGS=ulmar-read|${U}/ulmar_full.dat" RC=64)
qalcli_check(qalcli_ulmar_write "ARGS=ulmar-write|${U}/ulmar_full.arm|%HOME%/out.dat" RC=0
  SAME_A=${U}/ulmar_full_written.dat SAME_B=%HOME%/out.dat)
# Two partner tiles, 898 empty squares: refused unless forced.
qalcli_check(qalcli_ulmar_write_missing_tiles
  "ARGS=ulmar-write|${U}/ulmar_short.arm|%HOME%/out.dat" RC=3 STDERR_LINES=1)
qalcli_check(qalcli_ulmar_write_force
  "ARGS=ulmar-write|${U}/ulmar_short.arm|%HOME%/out.dat|--force" RC=0
  SAME_A=${U}/ulmar_short.dat SAME_B=%HOME%/out.dat)
qalcli_check(qalcli_ulmar_write_wrong_shape "ARGS=ulmar-write|${U}/hrad.arm|%HOME%/out.dat" RC=1
  STDERR_LINES=1)
qalcli_check(qalcli_ulmar_write_not_a_map
  "ARGS=ulmar-write|${U}/not_a_map.arm|%HOME%/out.dat" RC=1 STDERR_LINES=1)
qalcli_check(qalcli_ulmar_write_unwritable
  "ARGS=ulmar-write|${U}/ulmar_full.arm|%HOME%/out.dat" RC=2 PREPARE_DIR=%HOME%/out.dat/keep
  EXISTS=%HOME%/out.dat/keep)
