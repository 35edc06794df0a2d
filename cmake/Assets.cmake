# The programs look for `assets` beside themselves: links to the authored folders, and the font from its package.
set(assets ${CMAKE_BINARY_DIR}/assets)
find_file(jua_font BMJUA_ttf.ttf PATHS /usr/share/fonts/truetype/woowa-bm REQUIRED)
configure_file(${jua_font} ${assets}/fonts/jua.ttf COPYONLY)
foreach(folder art audio tables text)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${assets}/${folder} SYMBOLIC)
endforeach()
