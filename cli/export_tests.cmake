# End-to-end checks of "html" and "image" on the demo map with the shipped template and tiles.
set(QALCLI_DEMO ${PROJECT_SOURCE_DIR}/data/Maps/demo.arm)

function(qalcli_export_check name)
  qalcli_script_check(${name} export_check.cmake DATA=${PROJECT_SOURCE_DIR}/data ${ARGN})
endfunction()

qalcli_export_check(qalcli_html_whole
  "ARGS=html|${QALCLI_DEMO}|%HOME%/out/mapa.htm|--scope|whole" RC=0
  CONTAINS=%HOME%/out/mapa.htm "TEXT=onmouseover=\"return overlib('")
# An area one square beyond the floor's corner: row -1 has a code of four spaces.
qalcli_export_check(qalcli_html_area
  "ARGS=html|${QALCLI_DEMO}|%HOME%/out/a.htm|--scope|area|--floor|1|--rect|-1,-1,2,2|--coords|1|--size|2"
  RC=0 CONTAINS=%HOME%/out/a.htm "TEXT=<td><small>    </small>")
qalcli_export_check(qalcli_html_area_reversed_corners
  "ARGS=html|${QALCLI_DEMO}|%HOME%/out/a.htm|--scope|area|--floor|1|--rect|2,2,-1,-1|--coords|1|--size|2"
  RC=0 CONTAINS=%HOME%/out/a.htm "TEXT=<td><small>    </small>")
qalcli_export_check(qalcli_html_visible
  "ARGS=html|${QALCLI_DEMO}|%HOME%/out/v.htm|--scope|visible|--floor|0|--filter|1" RC=0
  EXISTS=%HOME%/out/v.htm)
qalcli_export_check(qalcli_html_missing_map
  "ARGS=html|${QALCLI_TESTDATA}/missing.arm|%HOME%/out/a.htm|--scope|whole" RC=1 STDERR_LINES=1
  ABSENT=%HOME%/out/a.htm)
qalcli_export_check(qalcli_html_unwritable
  "ARGS=html|${QALCLI_DEMO}|%HOME%/out/mapy.2|--scope|whole" RC=1 STDERR_LINES=1)
qalcli_export_check(qalcli_html_bad_option
  "ARGS=html|${QALCLI_DEMO}|%HOME%/out/a.htm|--scope|whole|--size|5" RC=64)

# Whole map: one numbered file per floor.
qalcli_export_check(qalcli_image_whole
  "ARGS=image|${QALCLI_DEMO}|%HOME%/out/mapa.jpg|--scope|whole|--quality|90|--legends|2"
  RC=0 "EXISTS=%HOME%/out/mapa_01.jpg|%HOME%/out/mapa_02.jpg" ABSENT=%HOME%/out/mapa.jpg)
# A folder with a dot and a name without one: a BMP beside it, not a failure.
qalcli_export_check(qalcli_image_area_no_extension
  "ARGS=image|${QALCLI_DEMO}|%HOME%/out/mapy.2/sklep|--scope|area|--rect|0,0,3,3" RC=0
  EXISTS=%HOME%/out/mapy.2/sklep.bmp)
# The html options serve pictures too: --coords is checked and has nothing to draw.
qalcli_export_check(qalcli_image_takes_coords
  "ARGS=image|${QALCLI_DEMO}|%HOME%/out/a.bmp|--scope|area|--floor|1|--rect|0,0,2,2|--coords|1"
  RC=0 EXISTS=%HOME%/out/a.bmp)
qalcli_export_check(qalcli_image_bad_coords
  "ARGS=image|${QALCLI_DEMO}|%HOME%/out/a.bmp|--scope|area|--coords|3" RC=64
  ABSENT=%HOME%/out/a.bmp)
qalcli_export_check(qalcli_image_visible_gif
  "ARGS=image|${QALCLI_DEMO}|%HOME%/out/v.GIF|--scope|visible|--floor|1|--legends|0" RC=0
  EXISTS=%HOME%/out/v_02.GIF ABSENT=%HOME%/out/v_01.GIF)
# The demo's first floor has more colours than a GIF holds: no file, one line, exit 1.
qalcli_export_check(qalcli_image_too_many_colours
  "ARGS=image|${QALCLI_DEMO}|%HOME%/out/m.gif|--scope|area|--floor|0" RC=1 STDERR_LINES=1
  ABSENT=%HOME%/out/m.gif)
qalcli_export_check(qalcli_image_unknown_type
  "ARGS=image|${QALCLI_DEMO}|%HOME%/out/m.png|--scope|area" RC=1 STDERR_LINES=1
  ABSENT=%HOME%/out/m.png)
