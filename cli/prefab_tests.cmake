# qalcli prefab, prefab-write, place and copy: the prefab JSON, files written byte for byte,
# placements refused without writing.
set(P ${QALCLI_TESTDATA}/prefab)
qalcli_check(qalcli_prefab "ARGS=prefab|${P}/room.apf" RC=0 EXPECT_STDOUT=${P}/room.json)
qalcli_check(qalcli_prefab_ragged "ARGS=prefab|${P}/ragged.apf" RC=1 STDERR_LINES=1)
qalcli_check(qalcli_prefab_missing "ARGS=prefab|${P}/missing.apf" RC=1 STDERR_LINES=1)
qalcli_check(qalcli_prefab_write "ARGS=prefab-write|${P}/room.json|%HOME%/room.apf" RC=0
  SAME_A=${P}/room.apf SAME_B=%HOME%/room.apf)
qalcli_check(qalcli_prefab_write_bad_json "ARGS=prefab-write|${P}/ragged.apf|%HOME%/x.apf" RC=1
  MISSING=%HOME%/x.apf)
qalcli_check(qalcli_prefab_write_ragged "ARGS=prefab-write|${P}/bad_shape.json|%HOME%/x.apf" RC=1
  MISSING=%HOME%/x.apf)
qalcli_check(qalcli_prefab_write_unwritable "ARGS=prefab-write|${P}/room.json|%HOME%/d/x.apf"
  RC=2)
# The 5 x 5 room stretched over 8 x 6 squares with status 3.
qalcli_check(qalcli_place_dynamic
  "ARGS=place|${P}/field.arm|%HOME%/out.arm|--prefab|${P}/room.apf|--floor|0|--rect|1,1,8,6|--status|3"
  RC=0 EXPECT_STDOUT=${P}/dynamic.json SAME_A=${P}/field_room.arm SAME_B=%HOME%/out.arm)
# Corners in the other order name the same rectangle, for place and copy alike.
qalcli_check(qalcli_place_reversed_corners
  "ARGS=place|${P}/field.arm|%HOME%/out.arm|--prefab|${P}/room.apf|--floor|0|--rect|8,6,1,1|--status|3"
  RC=0 EXPECT_STDOUT=${P}/dynamic.json SAME_A=${P}/field_room.arm SAME_B=%HOME%/out.arm)
qalcli_check(qalcli_copy_reversed_corners
  "ARGS=copy|${P}/field.arm|%HOME%/kus.apf|--floor|0|--rect|4,1,2,2|--hotspot|3,2|--name|Kus|--author|Já"
  RC=0 SAME_A=${P}/kus.apf SAME_B=%HOME%/kus.apf)
qalcli_check(qalcli_place_too_small
  "ARGS=place|${P}/field.arm|%HOME%/out.arm|--prefab|${P}/room.apf|--floor|0|--rect|1,1,3,6"
  RC=3 EXPECT_STDOUT=${P}/too_small.json MISSING=%HOME%/out.arm)
qalcli_check(qalcli_place_outside
  "ARGS=place|${P}/field.arm|%HOME%/out.arm|--prefab|${P}/room.apf|--floor|0|--rect|5,5,10,7"
  RC=1 MISSING=%HOME%/out.arm)
qalcli_check(qalcli_copy
  "ARGS=copy|${P}/field.arm|%HOME%/kus.apf|--floor|0|--rect|2,1,4,2|--hotspot|3,2|--name|Kus|--author|Já"
  RC=0 SAME_A=${P}/kus.apf SAME_B=%HOME%/kus.apf)
qalcli_check(qalcli_copy_usage "ARGS=copy|${P}/field.arm|%HOME%/kus.apf|--floor|0" RC=64)
