; The Windows installer of Quindor: a per-user install that needs no
; administrator rights. Built by scripts/windows:
;
;   makensis -DEXE=<quindor.exe> -DICO=<quindor.ico> -DOUT=<quindor-setup.exe> quindor.nsi
;
; Optional: -DVERSION=<major.minor> (1.0 when not given).
;
; What it installs, and what the uninstaller removes again (and nothing more):
;   $LOCALAPPDATA\Programs\Quindor\quindor.exe     the game
;   $LOCALAPPDATA\Programs\Quindor\uninstall.exe   the uninstaller
;   $SMPROGRAMS\Quindor.lnk                         the Start-menu shortcut
;   HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quindor
;                                                   the entry in Windows' list of programs
; The folder itself goes only when it is empty. The player's settings,
; HKCU\Software\Quindor\Quindor\Opciones, are the game's: the uninstaller
; never touches them, so a reinstall finds them again. While the game is
; running, neither the install nor the uninstall changes anything.
;
; /S installs and uninstalls silently; scripts/check-windows-setup tests both
; under Wine.

Unicode true
; A 64-bit installer: it starts on a 64-bit-only Wine, and writes to the
; registry view the 64-bit game reads.
Target amd64-unicode

!ifndef EXE
  !error "give the game's program with -DEXE=<path to quindor.exe>"
!endif
!ifndef ICO
  !error "give the game's icon with -DICO=<path to quindor.ico>"
!endif
!ifndef OUT
  !error "give the installer's file with -DOUT=<path to quindor-setup.exe>"
!endif
!define /ifndef VERSION "1.0"

!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quindor"

!include MUI2.nsh
!include LogicLib.nsh

Name "Quindor"
OutFile "${OUT}"
InstallDir "$LOCALAPPDATA\Programs\Quindor"
; A second install goes where the first one went.
InstallDirRegKey HKCU "${UNINST_KEY}" "InstallLocation"
RequestExecutionLevel user
SetCompressor /SOLID lzma
CRCCheck on
ShowInstDetails nevershow
ShowUninstDetails nevershow
ManifestDPIAware true
BrandingText "Quindor ${VERSION}"

; --- Version resource ---------------------------------------------------------

VIProductVersion "${VERSION}.0.0"
VIFileVersion "${VERSION}.0.0"

; --- Pages --------------------------------------------------------------------

!define MUI_ICON "${ICO}"
!define MUI_UNICON "${ICO}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quindor.exe"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; --- Languages ----------------------------------------------------------------

; The installer speaks the language of Windows when it is one of these, and
; otherwise the first: Spanish, the game's own default.
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "English"

LangString Descripcion ${LANG_SPANISH} "Juego de dominó contra la computadora"
LangString Descripcion ${LANG_ENGLISH} "Dominoes game against the computer"
LangString JuegoAbierto ${LANG_SPANISH} "Quindor está abierto. Ciérrelo y pulse Reintentar, o pulse Cancelar para dejarlo como está."
LangString JuegoAbierto ${LANG_ENGLISH} "Quindor is running. Close it and click Retry, or click Cancel to leave it as it is."

!macro VERSION_KEYS LANG DESCRIPTION
  VIAddVersionKey /LANG=${LANG} "ProductName" "Quindor"
  VIAddVersionKey /LANG=${LANG} "CompanyName" "Quindor"
  VIAddVersionKey /LANG=${LANG} "FileDescription" "${DESCRIPTION}"
  VIAddVersionKey /LANG=${LANG} "FileVersion" "${VERSION}"
  VIAddVersionKey /LANG=${LANG} "ProductVersion" "${VERSION}"
  VIAddVersionKey /LANG=${LANG} "LegalCopyright" "Quindor"
  VIAddVersionKey /LANG=${LANG} "OriginalFilename" "quindor-setup.exe"
!macroend
!insertmacro VERSION_KEYS ${LANG_SPANISH} "Instalación de Quindor"
!insertmacro VERSION_KEYS ${LANG_ENGLISH} "Quindor Setup"

; --- The game must be closed ---------------------------------------------------

; Windows keeps a running program's file from being written or deleted, so
; while the game is open an install would keep the old game and an uninstall
; would leave it behind without its shortcut and key. Instead both stop
; before they change anything, once the player gives up (at once under /S:
; the installer then exits with code 2).
!macro CERRAR_JUEGO
  ${Do}
    ${IfNot} ${FileExists} "$INSTDIR\quindor.exe"
      ${Break}
    ${EndIf}
    ClearErrors
    FileOpen $0 "$INSTDIR\quindor.exe" a
    ${IfNot} ${Errors}
      FileClose $0
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(JuegoAbierto)" /SD IDCANCEL IDRETRY +2
    Abort
  ${Loop}
!macroend

; --- Install ------------------------------------------------------------------

; Per user: $SMPROGRAMS and $LOCALAPPDATA are the player's own folders.
Function .onInit
  SetShellVarContext current
FunctionEnd

Section "Quindor" SecJuego
  SectionIn RO
  !insertmacro CERRAR_JUEGO
  SetOutPath "$INSTDIR"
  File "/oname=quindor.exe" "${EXE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The working folder is the game's: Windows starts it from there.
  CreateShortcut "$SMPROGRAMS\Quindor.lnk" "$INSTDIR\quindor.exe" "" \
                 "$INSTDIR\quindor.exe" 0 SW_SHOWNORMAL "" "$(Descripcion)"

  WriteRegStr HKCU "${UNINST_KEY}" "DisplayName" "Quindor"
  WriteRegStr HKCU "${UNINST_KEY}" "DisplayIcon" "$\"$INSTDIR\quindor.exe$\",0"
  WriteRegStr HKCU "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINST_KEY}" "Publisher" "Quindor"
  WriteRegStr HKCU "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINST_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
  WriteRegStr HKCU "${UNINST_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
  WriteRegDWORD HKCU "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINST_KEY}" "NoRepair" 1
  ; In KiB, as the Windows list of programs expects; the section's size is
  ; what its files take (the uninstaller is written, not counted).
  SectionGetSize ${SecJuego} $0
  WriteRegDWORD HKCU "${UNINST_KEY}" "EstimatedSize" $0
SectionEnd

; --- Uninstall ----------------------------------------------------------------

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Uninstall"
  !insertmacro CERRAR_JUEGO
  Delete "$SMPROGRAMS\Quindor.lnk"
  Delete "$INSTDIR\quindor.exe"
  Delete "$INSTDIR\uninstall.exe"
  ; Not /r: anything the player put in the folder stays, and the folder with it.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINST_KEY}"
SectionEnd
