# pencil and compose: paths are bytes (a cp1250 name reads and writes), the output is written
# whole or not at all, and a failed write exits 2 with the old file kept.
set(QALCLI_TILE ${PROJECT_SOURCE_DIR}/data/Tiles/Dungeon/boulder.bmp)
add_test(NAME qalcli_pencil_cp1250_names
  COMMAND sh -c "set -e; mkdir -p \"$1\"; in=\"$1/$(printf 'hr\\350ch.bmp')\"
                 out=\"$1/$(printf 'v\\375stup.bmp')\"; cp \"$2\" \"$in\"
                 \"$0\" pencil \"$in\" \"$out\" --seed 1; test -s \"$out\"
                 \"$0\" compose \"$in\" 2 \"$out\" --pencil --seed 1; test -s \"$out\""
          $<TARGET_FILE:qalcli> ${QALCLI_WORK}/pencil_names ${QALCLI_TILE})
add_test(NAME qalcli_pencil_write_fails
  COMMAND sh -c "mkdir -p \"$1\"; echo old > \"$1/old.bmp\"; chmod 444 \"$1/old.bmp\"
                 \"$0\" pencil \"$2\" /dev/full; a=$?
                 \"$0\" compose \"$2\" 3 \"$1/old.bmp\"; b=$?
                 test $a -eq 2 && test $b -eq 2 && test \"$(cat \"$1/old.bmp\")\" = old"
          $<TARGET_FILE:qalcli> ${QALCLI_WORK}/pencil_fails ${QALCLI_TILE})
