# Turns content/ into resources/ beside the programs: drawings become PNG, and the rest is copied.

set(content ${PROJECT_SOURCE_DIR}/content)
set(resources ${PROJECT_BINARY_DIR}/resources)

file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${content} ${content}/*)
list(FILTER sources EXCLUDE REGEX "^Shared/|\\.md$")

# Sets `result` to the fragments that a drawing includes, directly or through other fragments.
function(list_fragments drawing result)
    set(found "")
    set(unread ${drawing})
    while(unread)
        list(POP_FRONT unread file)
        file(STRINGS ${content}/${file} lines REGEX "<!-- include: ")
        string(REGEX MATCHALL "<!-- include: [^ ]+" fragments "${lines}")
        list(TRANSFORM fragments REPLACE "<!-- include: " "")
        list(REMOVE_ITEM fragments ${found} "")
        list(APPEND found ${fragments})
        list(APPEND unread ${fragments})
    endwhile()
    list(TRANSFORM found PREPEND ${content}/)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${content}/${drawing} ${found})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

function(copy_resource source path)
    add_custom_command(OUTPUT ${resources}/${path} DEPENDS ${source} COMMENT "Copying ${path}"
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${resources}/${path})
    set(outputs ${outputs} ${resources}/${path} PARENT_SCOPE)
endfunction()

foreach(source IN LISTS sources)
    if(source MATCHES "(.*)\\.svg$")
        set(png ${resources}/${CMAKE_MATCH_1}.png)
        list_fragments(${source} fragments)
        add_custom_command(OUTPUT ${png} DEPENDS ${content}/${source} ${fragments} COMMENT "Drawing ${source}"
            COMMAND ${CMAKE_COMMAND} -DSOURCE=${content}/${source} -DOUTPUT=${png}
                -P ${CMAKE_CURRENT_LIST_DIR}/RenderSvg.cmake)
        list(APPEND outputs ${png})
    else()
        copy_resource(${content}/${source} ${source})
    endif()
endforeach()

# tools/setup.sh fetches the font. Without it the game falls back to one of the system's.
file(GLOB fonts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/build/fonts/*)
foreach(font IN LISTS fonts)
    cmake_path(GET font FILENAME name)
    copy_resource(${font} Vesperloom/Fonts/${name})
endforeach()

add_custom_target(Resources ALL DEPENDS ${outputs})
