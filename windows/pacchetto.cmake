# What Windows users get: a portable zip and an installer (NSIS), both with the two programs at
# the top, this LEGGIMI.txt and the examples. `cpack` in the build folder makes them.
set(componente morvela)
install(TARGETS morvela morvela-calcola RUNTIME DESTINATION . COMPONENT ${componente})
# Windows' line ends, for Notepad.
configure_file(${PROJECT_SOURCE_DIR}/windows/LEGGIMI.txt ${CMAKE_BINARY_DIR}/LEGGIMI.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/LEGGIMI.txt DESTINATION . COMPONENT ${componente})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/esempi/ DESTINATION esempi COMPONENT ${componente})

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Morvela)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Laboratorio Morvela")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Morvela - calcolo del rendimento")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Morvela)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};${componente};/")
set(CPACK_SYSTEM_NAME win64)
# A 64-bit installer, like the programs it installs, into the 64-bit programs' folder.
set(CPACK_NSIS_DEFINES "Target amd64-unicode
  !define MUI_FINISHPAGE_RUN_TEXT 'Avvia Morvela'
  DetailsButtonText 'Dettagli'")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# The Start-menu entry, to the program where it is installed, at the top; the uninstaller is
# listed among the system's programs with the icon.
set(CPACK_PACKAGE_EXECUTABLES morvela Morvela)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# The program's own terms, in Italian as the program is, in place of CPack's English
# placeholder; UTF-8 with its mark, which the Unicode installer reads as such, and Windows' line ends.
configure_file(${PROJECT_SOURCE_DIR}/windows/LICENZA.txt ${CMAKE_BINARY_DIR}/LICENZA.txt @ONLY NEWLINE_STYLE CRLF)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_BINARY_DIR}/LICENZA.txt)
# The last page offers to start the program. The button that shows the installation's steps
# keeps a name its width holds in every language.
set(CPACK_NSIS_MUI_FINISHPAGE_RUN morvela.exe)
set(CPACK_NSIS_DISPLAY_NAME Morvela)
set(CPACK_NSIS_PACKAGE_NAME Morvela)
set(CPACK_NSIS_INSTALLED_ICON_NAME morvela.exe)
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/windows/morvela.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/windows/morvela.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A .morvela document opens in Morvela; the uninstaller takes the association away again.
set(tipo Morvela.Documento)
# The uninstaller's Start-menu entry, which CPack names in English, renamed in Italian.
set(disinstalla "Disinstalla Morvela.lnk")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  Rename '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Uninstall.lnk' '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\${disinstalla}'
  WriteRegStr HKCR '.morvela' '' '${tipo}'
  WriteRegStr HKCR '${tipo}' '' 'Documento di Morvela'
  WriteRegStr HKCR '${tipo}\\\\DefaultIcon' '' '$INSTDIR\\\\morvela.exe,0'
  WriteRegStr HKCR '${tipo}\\\\shell\\\\open\\\\command' '' '\\\"$INSTDIR\\\\morvela.exe\\\" \\\"%1\\\"'
")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegKey HKCR '.morvela'
  DeleteRegKey HKCR '${tipo}'
")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\${disinstalla}'")
include(CPack)
