# Debian packages: `cpack -G DEB` in the build folder makes one package per
# program, kritzl and mox, each holding only the files of its install component.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VENDOR "kritzl and mox maintainers")
set(CPACK_PACKAGE_CONTACT "kritzl and mox maintainers <maintainers@users.noreply.c-seed-025d6f7d.example>")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_COMPONENTS_GROUPING IGNORE)

set(CPACK_COMPONENTS_ALL ${PROJECT_PROGRAMS})
set(CPACK_DEBIAN_KRITZL_PACKAGE_NAME kritzl)
set(CPACK_DEBIAN_KRITZL_PACKAGE_SECTION editors)
set(CPACK_COMPONENT_KRITZL_DESCRIPTION [=[text-mode editor for code page 437 pictures and forms
kritzl draws pictures, forms and short texts in a terminal with the line,
block and shade characters of code page 437: line pens that join into corners
and crosses, block copy, tab stops, and a merge of text files into the rows of
a form. A worksheet is 72 rows of 80 columns, saved as plain code page 437
text. Its user interface is German.]=])

set(CPACK_DEBIAN_MOX_PACKAGE_NAME mox)
set(CPACK_DEBIAN_MOX_PACKAGE_SECTION graphics)
set(CPACK_COMPONENT_MOX_DESCRIPTION [=[small freehand sketch program for the desktop
mox is a single-document Qt 6 program: drag with the left mouse button to draw
freehand strokes, and every repaint joins all recorded points into one line.
It has File, Edit and Help menus, a recent-file list and an About box. Its
document files are always empty: the drawing lives in the window only.]=])

include(CPack)
