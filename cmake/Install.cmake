# The game finds its assets at ../share from where it stands, so an installation can be moved as a whole.
install(TARGETS dezavivedo-vavide DESTINATION bin)
install(DIRECTORY assets DESTINATION share/dezavivedo-vavide)
install(FILES cmake/dezavivedo-vavide.desktop DESTINATION share/applications)
install(FILES assets/images/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME dezavivedo-vavide.png)
