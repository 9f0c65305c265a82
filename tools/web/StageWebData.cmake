# cmake -DFROM=<resource root> -DTO=<folder> -DOGGENC=<oggenc> -DOPTIPNG=<optipng> -P StageWebData.cmake
# The hand-written assets are copied into the resource root at every build, so the staging
# starts over from it each time.
file(REMOVE_RECURSE ${TO})
file(MAKE_DIRECTORY ${TO}/atlas ${TO}/audio)
foreach(dir lang config ui settings fonts)
  file(COPY ${FROM}/${dir} DESTINATION ${TO} PATTERN README.md EXCLUDE)
endforeach()
file(COPY ${FROM}/credits.json DESTINATION ${TO})

file(GLOB atlas_tables ${FROM}/atlas/*.json)
file(COPY ${atlas_tables} DESTINATION ${TO}/atlas)
file(GLOB atlas_sheets ${FROM}/atlas/*.png)
foreach(sheet ${atlas_sheets})
  get_filename_component(name ${sheet} NAME)
  execute_process(COMMAND ${OPTIPNG} -quiet -o2 -strip all -out ${TO}/atlas/${name} ${sheet}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "optipng failed on ${sheet}")
  endif()
endforeach()

# Quality 3 keeps these synthesised clips clean at about a tenth of their WAV size.
file(GLOB clips ${FROM}/audio/*.wav)
foreach(clip ${clips})
  get_filename_component(name ${clip} NAME_WE)
  execute_process(COMMAND ${OGGENC} -Q -q 3 -o ${TO}/audio/${name}.ogg ${clip} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "oggenc failed on ${clip}")
  endif()
endforeach()
