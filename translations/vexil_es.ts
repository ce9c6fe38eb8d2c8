<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>PasswordDialog</name>
    <message>
        <location filename="../tools/vexilpassword/PasswordDialogs.cpp" line="+38"/>
        <source>Screen Saver</source>
        <translation>Salvapantallas</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The screen saver is password protected.</source>
        <translation>El salvapantallas está protegido con contraseña.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Change Screen Saver Password</source>
        <translation>Cambiar la contraseña del salvapantallas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New password:</source>
        <translation>Contraseña nueva:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm new password:</source>
        <translation>Confirme la contraseña nueva:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The passwords you typed do not match. The password was not changed.</source>
        <translation>Las contraseñas escritas no coinciden. No se ha cambiado la contraseña.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/builder/DesktopSaverAction.cpp" line="+15"/>
        <source>Set as Desktop Screensaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start &quot;%1&quot; after this many minutes without input.

Keep it shorter than the desktop&apos;s own screen blank time
(in its power settings), or the screen goes dark first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The screensaver could not be set:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The screensaver settings could not be written:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is now the desktop screensaver.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaverPlayer</name>
    <message>
        <location filename="../src/media/flash/qt/FlashFullscreenForm.cpp" line="+32"/>
        <location filename="../src/media/video/qt/VideoFullscreenForm.cpp" line="+28"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playing Flash failed, Please install Shockware Flash firstly.</source>
        <translation>No se puede reproducir Flash. Instale primero Shockwave Flash.</translation>
    </message>
    <message>
        <location filename="../src/media/video/qt/VideoFullscreenForm.cpp" line="+55"/>
        <source>Loading MediaPlayer failed, Please install it firstly.</source>
        <translation>No se puede cargar MediaPlayer. Instálelo primero.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Loading RealPlayer failed, Please install it firstly.</source>
        <translation>No se puede cargar RealPlayer. Instálelo primero.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Loading QuickTime failed, Please install it firstly.</source>
        <translation>No se puede cargar QuickTime. Instálelo primero.</translation>
    </message>
</context>
<context>
    <name>SetupMain</name>
    <message>
        <location filename="../tools/vexilsetup/qt/SetupMain.cpp" line="+70"/>
        <source>Setup</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Setup - %1</source>
        <translation>Instalación: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This will install %1. Do you wish to continue?</source>
        <translation>Se instalará %1. ¿Desea continuar?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uninstall</source>
        <translation>Desinstalación</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>¿Seguro que desea eliminar por completo %1 y todos sus componentes?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 was successfully removed from your computer.</source>
        <translation>%1 se ha eliminado correctamente del equipo.</translation>
    </message>
</context>
<context>
    <name>vexil</name>
    <message>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+53"/>
        <source>Cannot create the folder %1: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+14"/>
        <location line="+8"/>
        <location line="+53"/>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot replace %1: %2</source>
        <translation>No se puede reemplazar %1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot create the registry key %1</source>
        <translation>No se puede crear la clave del registro %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot write the registry value %1</source>
        <translation>No se puede escribir el valor del registro %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot count the users of %1</source>
        <translation>No se pueden contar los usuarios de %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="+47"/>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a Wayland session</source>
        <translation>una sesión Wayland</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an X11 session</source>
        <translation>una sesión X11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on %2</source>
        <translation>%1 sobre %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Copying %1</source>
        <translation>Copiando %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writing registry values</source>
        <translation>Escribiendo los valores del registro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writing %1</source>
        <translation>Escribiendo %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating the menu folder</source>
        <translation>Creando la carpeta del menú</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating the launcher %1</source>
        <translation>Creando el lanzador %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Setting up the idle agent</source>
        <translation>Configurando el agente de inactividad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Registering the screensaver</source>
        <translation>Registrando el salvapantallas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writing the uninstaller</source>
        <translation>Escribiendo el desinstalador</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The installation failed and was undone.</source>
        <translation>La instalación ha fallado y se ha revertido.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now XScreenSaver&apos;s screensaver.</source>
        <translation>%1 es ahora el salvapantallas de XScreenSaver.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 starts after %2 of idle time through the vexil idle agent (%3 runs no XScreenSaver). Keep that time shorter than the desktop&apos;s screen blank time; the idle time is set in %4.</source>
        <translation>%1 se inicia tras %2 de inactividad mediante el agente de inactividad de vexil (%3 no ejecuta XScreenSaver). Mantenga ese tiempo por debajo del tiempo de apagado de pantalla del escritorio; el tiempo de inactividad se ajusta en %4.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The agent could not be started now; it starts with your next session.</source>
        <translation>No se ha podido iniciar el agente ahora; se iniciará con su próxima sesión.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/qt/SetupMain.cpp" line="-71"/>
        <source>Please get a new copy of this setup file.</source>
        <translation>Consiga una copia nueva de este archivo de instalación.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Some parts could not be removed:</source>
        <translation>No se han podido eliminar algunas partes:</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPaths.cpp" line="+99"/>
        <source>The setup would write outside its folder: %1</source>
        <translation>La instalación escribiría fuera de su carpeta: %1</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPlan.cpp" line="+218"/>
        <source>The installer script&apos;s DefaultDirName cannot be used: %1</source>
        <translation>No se puede usar el DefaultDirName del script de instalación: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The folder %1 is outside your home folder; choose a folder of your own.</source>
        <translation>La carpeta %1 está fuera de su carpeta personal; elija una carpeta propia.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The installation was refused.</source>
        <translation>Se ha rechazado la instalación.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupSource.cpp" line="+36"/>
        <source>The setup file holds a file of no entry: %1</source>
        <translation>El archivo de instalación contiene un archivo sin entrada: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The setup file holds an unexpected file: %1</source>
        <translation>El archivo de instalación contiene un archivo inesperado: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The setup file holds no installer script.</source>
        <translation>El archivo de instalación no contiene ningún script de instalación.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setup file&apos;s installer script is damaged: %1</source>
        <translation>El script de instalación del archivo de instalación está dañado: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The installer script names no application.</source>
        <translation>El script de instalación no indica ninguna aplicación.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setup file holds files for line %1, which is no [Files] entry.</source>
        <translation>El archivo de instalación contiene archivos para la línea %1, que no es una entrada [Files].</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="-18"/>
        <source>Cannot write the user count of %1</source>
        <translation>No se puede escribir el número de usuarios de %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot delete the registry key %1</source>
        <translation>No se puede eliminar la clave del registro %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot put back the idle agent&apos;s settings in %1</source>
        <translation>No se puede restaurar la configuración del agente de inactividad en %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot remove %1: %2</source>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/UninstallLog.cpp" line="+113"/>
        <location line="+70"/>
        <location line="+22"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>The uninstall log is damaged (line %1).</source>
        <translation>El registro de desinstalación está dañado (línea %1).</translation>
    </message>
    <message>
        <location line="-117"/>
        <location line="+5"/>
        <location line="+42"/>
        <location line="+60"/>
        <source>The uninstall log names a place outside the installation: %1</source>
        <translation>El registro de desinstalación indica una ubicación fuera de la instalación: %1</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>The uninstall log names an unusable path: %1</source>
        <translation>El registro de desinstalación indica una ruta no válida: %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The uninstall log %1 cannot be read.</source>
        <translation>No se puede leer el registro de desinstalación %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 is no uninstall log.</source>
        <translation>El archivo %1 no es un registro de desinstalación.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The uninstall log does not belong to the folder it is in.</source>
        <translation>El registro de desinstalación no pertenece a la carpeta en la que está.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The uninstall log names a folder outside your own: %1</source>
        <translation>El registro de desinstalación indica una carpeta fuera de las suyas: %1</translation>
    </message>
    <message>
        <location filename="../tools/vexilbuild/SetupPayload.cpp" line="+76"/>
        <location line="+51"/>
        <location line="+44"/>
        <location line="+12"/>
        <location line="+248"/>
        <location line="+58"/>
        <location line="+7"/>
        <location line="+7"/>
        <location line="+4"/>
        <location line="+6"/>
        <location line="+7"/>
        <location line="+4"/>
        <source>The setup file is damaged.</source>
        <translation>El archivo de instalación está dañado.</translation>
    </message>
    <message>
        <location line="-351"/>
        <source>The setup file holds something other than plain files.</source>
        <translation>El archivo de instalación contiene algo distinto de archivos normales.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The setup file names a place outside its folder: %1.</source>
        <translation>El archivo de instalación indica una ubicación fuera de su carpeta: %1.</translation>
    </message>
    <message>
        <location line="+250"/>
        <location line="+107"/>
        <source>The setup file cannot be read.</source>
        <translation>No se puede leer el archivo de instalación.</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+5"/>
        <location line="+14"/>
        <location line="+12"/>
        <source>The setup file is damaged or incomplete.</source>
        <translation>El archivo de instalación está dañado o incompleto.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The setup file cannot be unpacked.</source>
        <translation>No se puede descomprimir el archivo de instalación.</translation>
    </message>
</context>
<context>
    <name>vexil::SaverForm</name>
    <message>
        <location filename="../src/saverwindow/qt/SaverForm.cpp" line="+70"/>
        <source>Screensaver</source>
        <translation>Salvapantallas</translation>
    </message>
</context>
<context>
    <name>vexil::SetupWizard</name>
    <message>
        <location filename="../tools/vexilsetup/qt/SetupWizard.cpp" line="+51"/>
        <source>License Agreement</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please read the following important information before continuing.</source>
        <translation>Lea la siguiente información importante antes de continuar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please read the following License Agreement. You must accept the terms of this agreement before continuing with the installation.</source>
        <translation>Lea el siguiente acuerdo de licencia. Debe aceptar sus términos antes de continuar con la instalación.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>I &amp;accept the agreement</source>
        <translation>A&amp;cepto el acuerdo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I &amp;do not accept the agreement</source>
        <translation>N&amp;o acepto el acuerdo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Select Destination Location</source>
        <translation>Elegir la ubicación de destino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where should %1 be installed?</source>
        <translation>¿Dónde debe instalarse %1?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Setup will install %1 into the following folder.</source>
        <translation>%1 se instalará en la carpeta siguiente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To continue, click Next. If you would like to select a different folder, click Browse.</source>
        <translation>Para continuar, pulse «Siguiente». Si desea elegir otra carpeta, pulse «Examinar».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>B&amp;rowse...</source>
        <translation>&amp;Examinar…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Browse For Folder</source>
        <translation>Elegir una carpeta</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ready to Install</source>
        <translation>Listo para instalar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup is now ready to begin installing %1 on your computer.</source>
        <translation>Todo está listo para instalar %1 en su equipo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Install</source>
        <translation>&amp;Instalar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Install to continue with the installation, or click Back if you want to review or change any settings.</source>
        <translation>Pulse «Instalar» para continuar con la instalación, o «Atrás» si desea revisar o cambiar alguna opción.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Install to continue with the installation.</source>
        <translation>Pulse «Instalar» para continuar con la instalación.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Destination location:</source>
        <translation>Ubicación de destino:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Applications menu folder:</source>
        <translation>Carpeta del menú de aplicaciones:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Installing</source>
        <translation>Instalando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait while Setup installs %1 on your computer.</source>
        <translation>Espere mientras se instala %1 en su equipo.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Completing the %1 Setup Wizard</source>
        <translation>Finalizando la instalación de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup has finished installing %1 on your computer.</source>
        <translation>Se ha terminado de instalar %1 en su equipo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The application may be launched by selecting the installed icons.</source>
        <translation>Puede iniciar la aplicación desde los iconos instalados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click Finish to exit Setup.</source>
        <translation>Pulse «Finalizar» para salir de la instalación.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>View the README file</source>
        <translation>Ver el archivo README</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Setup - %1</source>
        <translation>Instalación: %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Exit Setup</source>
        <translation>Salir de la instalación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup is not complete. If you exit now, the program will not be installed.

Exit Setup?</source>
        <translation>La instalación no ha terminado. Si sale ahora, el programa no se instalará.

¿Desea salir de la instalación?</translation>
    </message>
</context>
</TS>
