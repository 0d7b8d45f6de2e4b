# Includes name their layer's folder ("core/catalogues.h"). Each layer gets an include root of its
# own holding one link, to its folder, so that only the targets linking a layer see its headers
# and a forbidden include fails to build.
function(morvane_layer_includes target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
