# Runs the game headless for long enough to reach its title, saves the last frame and fails unless
# the picture shows the title (a black or half-built frame is a failure, not a pass).
execute_process(COMMAND "${QOVA}" --headless --frames 420 --data-dir "${DATA_DIR}" --screenshot "${SHOT}"
                RESULT_VARIABLE game_result)
if(NOT game_result EQUAL 0)
  message(FATAL_ERROR "qova exited with ${game_result}")
endif()
execute_process(COMMAND "${CHECK}" "${SHOT}" RESULT_VARIABLE check_result)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "the screenshot ${SHOT} does not show the title")
endif()
