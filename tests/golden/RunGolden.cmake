# Runs "vek-cli calc --json --admin" on one golden project and compares the report with
# its expected file. The admin mode opens every project; outside it the special anchor
# and lengths above 950 mm would be refused.
execute_process(COMMAND ${CLI} calc ${GOLDEN_PROJECT} --json --admin
                OUTPUT_FILE ${REPORT} ERROR_VARIABLE cli_error RESULT_VARIABLE cli_result)
if(NOT cli_result EQUAL 0)
  message(FATAL_ERROR "vek-cli failed on ${GOLDEN_PROJECT} (${cli_result}): ${cli_error}")
endif()
execute_process(COMMAND ${GOLDEN} compare ${EXPECTED} ${REPORT} RESULT_VARIABLE compare_result)
if(NOT compare_result EQUAL 0)
  message(FATAL_ERROR "The results of ${GOLDEN_PROJECT} changed. If the change is meant, "
                      "scripts/golden.sh writes the new expected files and shows the diff.")
endif()
