# Turns one drawing into a PNG of the drawing's own width and height:
#
#   cmake -DSOURCE=content/a/b.svg -DOUTPUT=b.png -P cmake/RenderSvg.cmake
#
# A comment of the form <!-- include: Shared/leaves.svg --> is replaced by that file of content/, so
# that shapes and colours are defined once. (rsvg-convert itself refuses to look in parent folders.)

cmake_minimum_required(VERSION 3.25)

file(READ "${SOURCE}" svg)
while(svg MATCHES "<!-- include: ([^ ]+) -->")
    set(directive "${CMAKE_MATCH_0}")
    if(CMAKE_MATCH_1 IN_LIST included)
        set(fragment "")
    else()
        list(APPEND included "${CMAKE_MATCH_1}")
        file(READ "${CMAKE_CURRENT_LIST_DIR}/../content/${CMAKE_MATCH_1}" fragment)
    endif()
    string(FIND "${svg}" "${directive}" start)
    string(LENGTH "${directive}" length)
    math(EXPR end "${start} + ${length}")
    string(SUBSTRING "${svg}" 0 ${start} before)
    string(SUBSTRING "${svg}" ${end} -1 after)
    set(svg "${before}${fragment}${after}")
endwhile()

file(WRITE "${OUTPUT}.svg" "${svg}")
execute_process(COMMAND rsvg-convert "${OUTPUT}.svg" --output "${OUTPUT}" RESULT_VARIABLE status)
file(REMOVE "${OUTPUT}.svg")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "rsvg-convert could not draw ${SOURCE}")
endif()
