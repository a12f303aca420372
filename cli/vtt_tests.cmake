# End-to-end checks of "vtt" on the demo map with the shipped tiles and threads.
set(QALCLI_VTT_THREADS ${PROJECT_SOURCE_DIR}/data/Threads)
set(QALCLI_VTT_ARGS
  "vtt|${PROJECT_SOURCE_DIR}/data/Maps/demo.arm|%HOME%/out/hrad.dd2vtt|--walls|${QALCLI_VTT_THREADS}/Zed.atf|--doors|${QALCLI_VTT_THREADS}/Dvere.atf")

# The courtyard's north wall is one line; the hall's door a portal.
qalcli_export_check(qalcli_vtt_demo "ARGS=${QALCLI_VTT_ARGS}|--floor|0" RC=0
  CONTAINS=%HOME%/out/hrad.dd2vtt
  "TEXT=\"line_of_sight\":[[{\"x\":3.5,\"y\":1.5},{\"x\":22.5,\"y\":1.5}]")
qalcli_export_check(qalcli_vtt_doors "ARGS=${QALCLI_VTT_ARGS}|--floor|0|--filter|0" RC=0
  CONTAINS=%HOME%/out/hrad.dd2vtt
  "TEXT=\"portals\":[{\"position\":{\"x\":20.5,\"y\":6.5},\"bounds\":[{\"x\":20.0,\"y\":6.5},{\"x\":21.0,\"y\":6.5}],\"rotation\":0.0,\"closed\":true,\"freestanding\":false}")
qalcli_export_check(qalcli_vtt_rect "ARGS=${QALCLI_VTT_ARGS}|--floor|1|--rect|14,0,18,4|--ppg|50"
  RC=0 CONTAINS=%HOME%/out/hrad.dd2vtt
  "TEXT=\"map_size\":{\"x\":5,\"y\":5},\"pixels_per_grid\":50}")
# Bad arguments: exit 1, nothing written.
qalcli_export_check(qalcli_vtt_rect_outside "ARGS=${QALCLI_VTT_ARGS}|--floor|0|--rect|0,0,28,5"
  RC=1 STDERR_LINES=1 ABSENT=%HOME%/out/hrad.dd2vtt)
qalcli_export_check(qalcli_vtt_no_such_floor "ARGS=${QALCLI_VTT_ARGS}|--floor|2" RC=1
  STDERR_LINES=1 ABSENT=%HOME%/out/hrad.dd2vtt)
qalcli_export_check(qalcli_vtt_without_floor "ARGS=${QALCLI_VTT_ARGS}" RC=1
  ABSENT=%HOME%/out/hrad.dd2vtt)
qalcli_export_check(qalcli_vtt_bad_ppg "ARGS=${QALCLI_VTT_ARGS}|--floor|0|--ppg|40" RC=1
  ABSENT=%HOME%/out/hrad.dd2vtt)
qalcli_export_check(qalcli_vtt_missing_thread
  "ARGS=${QALCLI_VTT_ARGS}|--floor|0|--walls|${QALCLI_VTT_THREADS}/missing.atf" RC=1
  STDERR_LINES=1 ABSENT=%HOME%/out/hrad.dd2vtt)
# A folder where the file should go: exit 2 and the folder stays.
qalcli_export_check(qalcli_vtt_unwritable
  "ARGS=vtt|${PROJECT_SOURCE_DIR}/data/Maps/demo.arm|%HOME%/out/mapy.2|--floor|0" RC=2
  STDERR_LINES=1 EXISTS=%HOME%/out/mapy.2)
