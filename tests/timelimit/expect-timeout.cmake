# Runs the planted hang under its own ctest: it must end on its time limit, well before its sleep.
set(ENV{PAW_PLANT_HANG} 1)
execute_process(COMMAND ${CTEST} --test-dir ${DIR} --output-on-failure
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(rc EQUAL 0 OR NOT out MATCHES "PlantedHang\\.SleepsPastItsTimeLimit[ .]*\\*+Timeout")
    message(FATAL_ERROR "the planted hang did not end on its time limit (ctest ${rc}):\n${out}\n${err}")
endif()
message(STATUS "the planted hang ended on its time limit")
