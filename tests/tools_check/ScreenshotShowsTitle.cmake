# Runs the game headless for FRAMES frames, saves the last frame and looks at it. With EXPECT_TITLE
# on (the default) it fails unless the picture shows the title, so a black or half-built frame is a
# failure, not a pass; with it off it fails if an early frame is taken for the title.
if(NOT DEFINED FRAMES)
  set(FRAMES 420)
endif()
if(NOT DEFINED EXPECT_TITLE)
  set(EXPECT_TITLE ON)
endif()
execute_process(COMMAND "${QOVA}" --headless --frames ${FRAMES} --data-dir "${DATA_DIR}" --screenshot "${SHOT}"
                RESULT_VARIABLE game_result)
if(NOT game_result EQUAL 0)
  message(FATAL_ERROR "qova exited with ${game_result}")
endif()
execute_process(COMMAND "${CHECK}" "${SHOT}" RESULT_VARIABLE check_result)
if(EXPECT_TITLE AND NOT check_result EQUAL 0)
  message(FATAL_ERROR "the screenshot ${SHOT} does not show the title")
endif()
if(NOT EXPECT_TITLE AND check_result EQUAL 0)
  message(FATAL_ERROR "the first frame ${SHOT} was taken for the title")
endif()
