# Converts the sample family in DIR with the grvprep at GRVPREP, answering
# its directory prompt as a user would.
file(WRITE ${DIR}/.answer "${DIR}\n")
execute_process(COMMAND ${GRVPREP} INPUT_FILE ${DIR}/.answer OUTPUT_QUIET RESULT_VARIABLE status)
file(REMOVE ${DIR}/.answer)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "grvprep could not convert the sample family in ${DIR}")
endif()
