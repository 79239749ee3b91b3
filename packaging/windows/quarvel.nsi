; The Windows installer, made by makensis from the folder of the portable
; zip (scripts/build-windows):
;   makensis -DVERSION=0.1.0 -DQUELLE=<that folder> -DFOLDER_DAT=<its file>
;            -DIKONE=<quarvel.ico> -DAUSGABE=<setup.exe> quarvel.nsi
;
; Per user without administrator rights by default (the user's own program
; folder, HKCU), or for all users (Program Files, HKLM): the page asks, and
; /AllUsers or /CurrentUser choose on the command line. /S installs and
; uninstalls silently. The installed program has FOLDER.DAT, so its data go
; to the user's Documents folder; neither an upgrade nor the uninstaller
; touches that folder or the settings (%LOCALAPPDATA%\quarvel\quarvel.ini).

; A 64-bit installer: the program is 64-bit only, and wine64 runs it.
Target amd64-unicode
SetCompressor /SOLID lzma

!ifndef VERSION | QUELLE | FOLDER_DAT | IKONE | AUSGABE
  !error "VERSION, QUELLE, FOLDER_DAT, IKONE and AUSGABE must be defined"
!endif

!define NAME "Quarvel"
!define VERLEGER "Quarvel"
!define PROGID "Quarvel.Parameterdatei"
!define DEINSTALL_SCHLUESSEL "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarvel"
!define PROGRAMM_SCHLUESSEL "Software\Quarvel"

Name "${NAME} ${VERSION}"
OutFile "${AUSGABE}"
BrandingText "${NAME} ${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
; An upgrade installs where, and for whom, the last version was installed.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${PROGRAMM_SCHLUESSEL}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${PROGRAMM_SCHLUESSEL}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallDir"
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${IKONE}"
!define MUI_UNICON "${IKONE}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quarvel.exe"

!insertmacro MUI_PAGE_LICENSE "${QUELLE}/LICENCE.TXT"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the fallback for a system language not among them.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Spanish"

LangString ABSCHNITT_PROGRAMM ${LANG_ENGLISH} "Quarvel (program, examples, help)"
LangString ABSCHNITT_PROGRAMM ${LANG_GERMAN} "Quarvel (Programm, Beispiele, Hilfe)"
LangString ABSCHNITT_PROGRAMM ${LANG_SPANISH} "Quarvel (programa, ejemplos, ayuda)"
LangString ABSCHNITT_DESKTOP ${LANG_ENGLISH} "Desktop shortcut"
LangString ABSCHNITT_DESKTOP ${LANG_GERMAN} "Verknüpfung auf dem Desktop"
LangString ABSCHNITT_DESKTOP ${LANG_SPANISH} "Acceso directo en el escritorio"
LangString DATEITYP ${LANG_ENGLISH} "Quarvel parameter file"
LangString DATEITYP ${LANG_GERMAN} "Quarvel-Parameterdatei"
LangString DATEITYP ${LANG_SPANISH} "Archivo de parámetros de Quarvel"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${VERLEGER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${NAME} ${VERSION} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "see LICENCE.TXT"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "!$(ABSCHNITT_PROGRAMM)" AbschnittProgramm
  SectionIn RO
  SetOutPath "$INSTDIR"
  ; The program of an upgrade is replaced whole; the user's files are not in
  ; this folder (FOLDER.DAT sends them to Documents).
  File /r "${QUELLE}/*.*"
  File "/oname=FOLDER.DAT" "${FOLDER_DAT}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\quarvel.exe" "" "$INSTDIR\quarvel.exe" 0

  ; .par opens in Quarvel, with the program's icon.
  WriteRegStr SHCTX "Software\Classes\.par" "" "${PROGID}"
  WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "$(DATEITYP)"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\quarvel.exe,0"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\quarvel.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'  ; SHCNE_ASSOCCHANGED

  WriteRegStr SHCTX "${PROGRAMM_SCHLUESSEL}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${PROGRAMM_SCHLUESSEL}" "InstallDir" "$INSTDIR"

  ; The entry in the list of installed programs.
  WriteRegStr SHCTX "${DEINSTALL_SCHLUESSEL}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${DEINSTALL_SCHLUESSEL}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${DEINSTALL_SCHLUESSEL}" "Publisher" "${VERLEGER}"
  WriteRegStr SHCTX "${DEINSTALL_SCHLUESSEL}" "DisplayIcon" "$INSTDIR\quarvel.exe,0"
  WriteRegStr SHCTX "${DEINSTALL_SCHLUESSEL}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${DEINSTALL_SCHLUESSEL}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${DEINSTALL_SCHLUESSEL}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${DEINSTALL_SCHLUESSEL}" "NoModify" 1
  WriteRegDWORD SHCTX "${DEINSTALL_SCHLUESSEL}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${DEINSTALL_SCHLUESSEL}" "EstimatedSize" "$0"
SectionEnd

Section /o "$(ABSCHNITT_DESKTOP)" AbschnittDesktop
  CreateShortCut "$DESKTOP\${NAME}.lnk" "$INSTDIR\quarvel.exe" "" "$INSTDIR\quarvel.exe" 0
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$DESKTOP\${NAME}.lnk"

  ; Only the files and folders the installer put there: a folder the user
  ; chose may hold other things. The data folder in Documents stays.
  Delete "$INSTDIR\quarvel.exe"
  Delete "$INSTDIR\quarvel-calc.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\qt.conf"
  Delete "$INSTDIR\FOLDER.DAT"
  Delete "$INSTDIR\LICENCE.TXT"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LIESMICH.txt"
  RMDir /r "$INSTDIR\plugins"
  RMDir /r "$INSTDIR\translations"
  RMDir /r "$INSTDIR\licences"
  RMDir /r "$INSTDIR\Par"
  RMDir /r "$INSTDIR\Flyer"
  RMDir /r "$INSTDIR\doc"
  RMDir "$INSTDIR\Output"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  ; The file type only while it is still ours.
  ReadRegStr $0 SHCTX "Software\Classes\.par" ""
  ${If} $0 == "${PROGID}"
    DeleteRegKey SHCTX "Software\Classes\.par"
  ${EndIf}
  DeleteRegKey SHCTX "Software\Classes\${PROGID}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  DeleteRegKey SHCTX "${DEINSTALL_SCHLUESSEL}"
  DeleteRegKey SHCTX "${PROGRAMM_SCHLUESSEL}"
SectionEnd
