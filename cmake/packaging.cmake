# What a program installs beside its binary and manual page for a desktop and
# a distribution: menu entry, AppStream metadata, icons in every size, bash
# completion and a short user README. The Debian packages are made from these
# install rules by debhelper (debian/).
set(PACKAGING_ICON_SIZES 16 22 24 32 48 64 128 256)

# install_program_files(PROGRAM ID ICONS_DIR DATA_DIR): ID.desktop and
# ID.metainfo.xml and README.md from DATA_DIR, ICONS_DIR/PROGRAM-SIZE.png and
# PROGRAM.svg as the hicolor icon, completions/PROGRAM; all as component PROGRAM.
function(install_program_files program id icons_dir data_dir)
  set(share ${CMAKE_INSTALL_DATAROOTDIR})
  install(FILES ${data_dir}/${id}.desktop DESTINATION ${share}/applications COMPONENT ${program})
  install(FILES ${data_dir}/${id}.metainfo.xml DESTINATION ${share}/metainfo COMPONENT ${program})
  install(FILES ${data_dir}/README.md DESTINATION ${share}/doc/${program} COMPONENT ${program})
  foreach(size ${PACKAGING_ICON_SIZES})
    install(FILES ${icons_dir}/${program}-${size}.png DESTINATION ${share}/icons/hicolor/${size}x${size}/apps
            RENAME ${program}.png COMPONENT ${program})
  endforeach()
  install(FILES ${icons_dir}/${program}.svg DESTINATION ${share}/icons/hicolor/scalable/apps COMPONENT ${program})
  install(FILES ${PROJECT_SOURCE_DIR}/completions/${program} DESTINATION ${share}/bash-completion/completions
          COMPONENT ${program})
endfunction()
