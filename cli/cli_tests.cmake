# End-to-end checks of the qalcli contract: exit codes, the JSON of "dump" and the files of
# "resave". Included from cli/CMakeLists.txt.
set(QALCLI_TESTDATA ${CMAKE_CURRENT_SOURCE_DIR}/testdata)
set(QALCLI_WORK ${CMAKE_CURRENT_BINARY_DIR}/cli_tests)

# A test that runs one checking script of testdata/ with qalcli, a home folder of its own and
# the NAME=VALUE definitions that follow.
function(qalcli_script_check name script)
  set(defs)
  foreach(arg ${ARGN})
    list(APPEND defs -D${arg})
  endforeach()
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DQALCLI=$<TARGET_FILE:qalcli> -DHOME=${QALCLI_WORK}/${name} ${defs}
            -P ${QALCLI_TESTDATA}/${script})
endfunction()

function(qalcli_check name)
  qalcli_script_check(${name} run_check.cmake ${ARGN})
endfunction()

qalcli_check(qalcli_dump "ARGS=dump|${QALCLI_TESTDATA}/sklep.arm" RC=0
  EXPECT_STDOUT=${QALCLI_TESTDATA}/sklep.json EXISTS=%HOME%/LoadingDBG.rep)
qalcli_check(qalcli_dump_not_a_map "ARGS=dump|${QALCLI_TESTDATA}/not_a_map.arm" RC=1
  STDERR_LINES=1)
qalcli_check(qalcli_dump_missing "ARGS=dump|${QALCLI_TESTDATA}/missing.arm" RC=1 STDERR_LINES=1)
qalcli_check(qalcli_dump_usage "ARGS=dump" RC=64)
qalcli_check(qalcli_resave "ARGS=resave|${QALCLI_TESTDATA}/hrad.arm|%HOME%/out.arm" RC=0
  SAME_A=${QALCLI_TESTDATA}/hrad.arm SAME_B=%HOME%/out.arm)
qalcli_check(qalcli_resave_unreadable "ARGS=resave|${QALCLI_TESTDATA}/not_a_map.arm|%HOME%/o.arm"
  RC=1)
# OUT is a folder that cannot be replaced by a file: exit 2 and the folder stays.
qalcli_check(qalcli_resave_unwritable
  "ARGS=resave|${QALCLI_TESTDATA}/hrad.arm|%HOME%/out.arm" RC=2 PREPARE_DIR=%HOME%/out.arm/keep
  EXISTS=%HOME%/out.arm/keep)
qalcli_check(qalcli_resave_usage "ARGS=resave|${QALCLI_TESTDATA}/hrad.arm" RC=64)
# config and tiles on an empty program folder: the JSON shapes of the contract.
qalcli_check(qalcli_config_lastmap "ARGS=config|--lastmap|/m/a b.arm" RC=0
  EXPECT_STDOUT=${QALCLI_TESTDATA}/config_lastmap.json)
qalcli_check(qalcli_tiles_empty "ARGS=tiles" RC=0 EXPECT_STDOUT=${QALCLI_TESTDATA}/tiles_empty.json
  EXISTS=%HOME%/tiles.rep)
qalcli_check(qalcli_compose_bad_status "ARGS=compose|in.bmp|4|out.bmp" RC=64)
