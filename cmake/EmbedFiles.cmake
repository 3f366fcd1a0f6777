# embed_files(<output> <directory> <pattern>...) writes the matching text files as C++ table rows,
# {"name", "contents"}, to be included in an initialiser.
function(embed_files output directory)
  list(TRANSFORM ARGN PREPEND ${directory}/ OUTPUT_VARIABLE patterns)
  file(GLOB files CONFIGURE_DEPENDS ${patterns})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})

  set(rows "")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH name ${directory} ${file})
    file(READ ${file} contents)
    string(APPEND rows "{\"${name}\", R\"embedded(${contents})embedded\"},\n")
  endforeach()
  file(CONFIGURE OUTPUT ${output} CONTENT "@rows@" @ONLY)
endfunction()
