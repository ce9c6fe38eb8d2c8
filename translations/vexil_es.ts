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
        <location filename="../src/builder/DesktopSaverAction.cpp" line="+16"/>
        <source>Set as Desktop Screensaver</source>
        <translation>Establecer como salvapantallas del escritorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start &quot;%1&quot; after this many minutes without input.

Keep it shorter than the desktop&apos;s own screen blank time
(in its power settings), or the screen goes dark first.</source>
        <translation>Iniciar «%1» tras estos minutos sin actividad.

Mantenga este tiempo por debajo del tiempo de apagado de pantalla del escritorio
(en su configuración de energía), o la pantalla se apagará antes.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The screensaver could not be set:
%1</source>
        <translation>No se pudo establecer el salvapantallas:
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The screensaver settings could not be written:
%1</source>
        <translation>No se pudo escribir la configuración del salvapantallas:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is now the desktop screensaver.</source>
        <translation>«%1» es ahora el salvapantallas del escritorio.</translation>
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
        <location filename="../tools/vexilsetup/qt/PagesMain.cpp" line="+64"/>
        <source>Setup</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+126"/>
        <source>Setup - %1</source>
        <translation>Instalación: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+3"/>
        <source>This will install %1. Do you wish to continue?</source>
        <translation>Se instalará %1. ¿Desea continuar?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uninstall</source>
        <translation>Desinstalación</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+70"/>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>¿Seguro que desea eliminar por completo %1 y todos sus componentes?</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+15"/>
        <source>%1 was successfully removed from your computer.</source>
        <translation>%1 se ha eliminado correctamente del equipo.</translation>
    </message>
</context>
<context>
    <name>vexil</name>
    <message>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+54"/>
        <source>Cannot create the folder %1: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+14"/>
        <location line="+8"/>
        <location line="+61"/>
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
        <location line="+23"/>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="+47"/>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <location filename="../src/platform/IdleAgentInstall.cpp" line="+82"/>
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
        <location filename="../src/platform/ScreenSaverSession.cpp" line="+43"/>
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
        <location filename="../tools/vexilsetup/Installer.cpp" line="+135"/>
        <source>Copying %1</source>
        <translation>Copiando %1</translation>
    </message>
    <message>
        <location line="+13"/>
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
        <location filename="../src/builder/desktop/DesktopActions.cpp" line="+285"/>
        <source>&quot;%1&quot; starts after %2 of idle time through the vexil idle agent (%3 runs no XScreenSaver).</source>
        <translation>«%1» se inicia tras %2 de inactividad mediante el agente de inactividad de vexil (%3 no ejecuta XScreenSaver).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The agent starts with every session from %1. The desktop&apos;s own screen lock and blanking stay as they are: keep the idle time shorter than the desktop&apos;s screen blank time.</source>
        <translation>El agente se inicia con cada sesión desde %1. El bloqueo y el apagado de pantalla del escritorio siguen como están: mantenga el tiempo de inactividad por debajo del tiempo de apagado de pantalla del escritorio.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+8"/>
        <source>The agent could not be started now; it starts with your next session.</source>
        <translation>No se ha podido iniciar el agente ahora; se iniciará con su próxima sesión.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupLoad.cpp" line="+33"/>
        <source>Please get a new copy of this setup file.</source>
        <translation>Consiga una copia nueva de este archivo de instalación.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/qt/PagesMain.cpp" line="-3"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-6"/>
        <source>Some parts could not be removed:</source>
        <translation>No se han podido eliminar algunas partes:</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPaths.cpp" line="+49"/>
        <source>&quot;%1&quot; leaves its folder</source>
        <translation>«%1» sale de su carpeta</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot; is not a name inside its folder</source>
        <translation>«%1» no es un nombre dentro de su carpeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a name</source>
        <translation>«%1» no es un nombre</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1&quot; does not start with a folder constant</source>
        <translation>«%1» no empieza por una constante de carpeta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unknown folder constant {%1}</source>
        <translation>constante de carpeta desconocida {%1}</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The setup would write outside its folder: %1</source>
        <translation>La instalación escribiría fuera de su carpeta: %1</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPlan.cpp" line="+43"/>
        <source>the entry has no %1</source>
        <translation>a la entrada le falta %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the setup file holds %1 files for one DestName</source>
        <translation>el archivo de instalación contiene %1 archivos para un solo DestName</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>unknown registry root &quot;%1&quot;</source>
        <translation>raíz del registro desconocida «%1»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>only string registry values can be written</source>
        <translation>solo se pueden escribir valores de registro de tipo cadena</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>a launcher is named by one name after its folder</source>
        <translation>un lanzador se nombra con un solo nombre tras su carpeta</translation>
    </message>
    <message>
        <location line="+71"/>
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
        <location filename="../tools/vexilsetup/SetupSource.cpp" line="+42"/>
        <source>The setup file holds a file of no entry: %1</source>
        <translation>El archivo de instalación contiene un archivo sin entrada: %1</translation>
    </message>
    <message>
        <location line="+10"/>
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
    <message>
        <location filename="../src/builder/desktop/DesktopActions.h" line="+111"/>
        <source>Please select a image file.</source>
        <translation>Seleccione un archivo de imagen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No supported desktop was found to set the wallpaper on.</source>
        <translation>No se encontró ningún escritorio compatible en el que establecer el fondo de escritorio.</translation>
    </message>
    <message>
        <location filename="../src/builder/lists/CheckList.h" line="+54"/>
        <source>This URL is invalid, please input again.</source>
        <translation>Esta dirección no es válida; introdúzcala de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+34"/>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <location filename="../src/build/BuildInputs.cpp" line="+24"/>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+1"/>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <translation>No se puede escribir «%1»: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot create the folder &quot;%1&quot;: %2.</source>
        <translation>No se puede crear la carpeta «%1»: %2.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The screensaver needs a name: type one under &quot;Saver Information&quot;.</source>
        <translation>El salvapantallas necesita un nombre: escriba uno en «Información del salvapantallas».</translation>
    </message>
    <message>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+2"/>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>No se puede leer «%1»: %2.</translation>
    </message>
    <message>
        <location filename="../tools/vexilbuild/InstallScript.cpp" line="+71"/>
        <source>a quoted value is not closed</source>
        <translation>un valor entre comillas no está cerrado</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>text after a quoted value</source>
        <translation>texto después de un valor entre comillas</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>expected &quot;Field: value&quot; in [%1]</source>
        <translation>se esperaba «Campo: valor» en [%1]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unknown field &quot;%1&quot; in [%2]</source>
        <translation>campo desconocido «%1» en [%2]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>field &quot;%1&quot; given twice</source>
        <translation>campo «%1» indicado dos veces</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>a section header is not closed</source>
        <translation>un encabezado de sección no está cerrado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown section [%1]</source>
        <translation>sección desconocida [%1]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>text before the first section</source>
        <translation>texto antes de la primera sección</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>expected &quot;Name=Value&quot; in [Setup]</source>
        <translation>se esperaba «Nombre=Valor» en [Setup]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown directive &quot;%1&quot;</source>
        <translation>directiva desconocida «%1»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>text after the value</source>
        <translation>texto después del valor</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>a constant is not closed</source>
        <translation>una constante no está cerrada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unknown constant {%1}</source>
        <translation>constante desconocida {%1}</translation>
    </message>
    <message>
        <location filename="../tools/vexilbuild/InstallScript.h" line="+31"/>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupMain.cpp" line="+36"/>
        <source>There is no display to show the setup on and no terminal to ask in. Run it with --silent to install without questions.</source>
        <translation>No hay pantalla donde mostrar la instalación ni terminal donde preguntar. Ejecútela con --silent para instalar sin preguntas.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-128"/>
        <source>Press Enter to keep this folder, or type another one:</source>
        <translation>Pulse Intro para mantener esta carpeta o escriba otra:</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Do you accept the agreement?</source>
        <translation>¿Acepta el acuerdo?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install now?</source>
        <translation>¿Instalar ahora?</translation>
    </message>
    <message>
        <location filename="../src/build/Build.cpp" line="+50"/>
        <source>A program of the saver&apos;s bundle cannot be read: %1</source>
        <translation>No se puede leer un programa de las bibliotecas del salvapantallas: %1</translation>
    </message>
    <message>
        <location filename="../src/build/BuiltSettings.cpp" line="+57"/>
        <source>Nothing to build: the picture list holds no picture that is ticked and can be found.</source>
        <translation>Nada que crear: la lista de imágenes no contiene ninguna imagen marcada que se pueda encontrar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the Flash list holds no movie that is ticked and can be found.</source>
        <translation>Nada que crear: la lista de Flash no contiene ninguna película marcada que se pueda encontrar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the video list holds no video or channel that is ticked and can be found.</source>
        <translation>Nada que crear: la lista de vídeos no contiene ningún vídeo ni canal marcado que se pueda encontrar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the web list holds no page that is ticked and can be found.</source>
        <translation>Nada que crear: la lista web no contiene ninguna página marcada que se pueda encontrar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add some, tick them and build again.</source>
        <translation>Añada algunos, márquelos y vuelva a crear.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not found:</source>
        <translation>No encontrados:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  and %1 more</source>
        <translation>  y %1 más</translation>
    </message>
    <message>
        <location filename="../src/build/ScriptText.cpp" line="+16"/>
        <source>A name or path holds a line break or control character: %1</source>
        <translation>Un nombre o una ruta contiene un salto de línea o un carácter de control: %1</translation>
    </message>
</context>
<context>
    <name>vexil::BuildPage</name>
    <message>
        <location filename="../src/builder/BuildPage.cpp" line="+51"/>
        <source>Saver Information</source>
        <translation>Información del salvapantallas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Readme Text</source>
        <translation>Texto Léame</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installation Options</source>
        <translation>Opciones de instalación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Building Progress</source>
        <translation>Progreso de la creación</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Screensaver Name (Optional)</source>
        <translation>Nombre del salvapantallas (opcional)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Author Information (Optional)</source>
        <translation>Información del autor (opcional)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Website:</source>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>(Hint: click &quot;Build&quot; button to create and save your screensaver installation, or click &quot;Readme Text&quot; to add a description about your screensaver.)</source>
        <translation>(Consejo: pulse «Crear» para crear y guardar la instalación de su salvapantallas, o pulse «Texto Léame» para añadir una descripción de su salvapantallas.)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Readme Text (Optional)</source>
        <translation>Texto Léame (opcional)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Load From File</source>
        <translation>Cargar desde archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save To File</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <source>Text (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Save Readme Text</source>
        <translation>Guardar texto Léame</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The readme could not be saved to &quot;%1&quot;.</source>
        <translation>No se pudo guardar el texto Léame en «%1».</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select Screensaver Icon...</source>
        <translation>Seleccionar el icono del salvapantallas…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Icons (*.ico)</source>
        <translation>Iconos (*.ico)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Distribution Options...</source>
        <translation>Opciones de distribución…</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Installation</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable all setup prompts</source>
        <translation>Desactivar todas las preguntas de la instalación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not create desktop shortcut  icons</source>
        <translation>No crear accesos directos en el escritorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable all user settings</source>
        <translation>Desactivar toda la configuración del usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide &quot;Orvane&quot; text in the about window</source>
        <translation>Ocultar el texto «Orvane» en la ventana Acerca de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypt Image Files</source>
        <translation>Cifrar los archivos de imagen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Building...</source>
        <translation>Creando…</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Build Successful, Would you like to test the installation now?</source>
        <translation>Creación correcta. ¿Desea probar la instalación ahora?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Build Failed, Please try it again.</source>
        <translation>La creación ha fallado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/builder/BuildProgressText.cpp" line="+23"/>
        <source>Compiling %1</source>
        <translation>Compilando %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading file: %1</source>
        <translation>Leyendo archivo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compressing 1 file, %1</source>
        <translation>Comprimiendo 1 archivo, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compressing %1 files, %2</source>
        <translation>Comprimiendo %1 archivos, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing setup program: %1</source>
        <translation>Escribiendo el programa de instalación: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setup program written: %1</source>
        <translation>Programa de instalación escrito: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Left out, not found: %1</source>
        <translation>Omitido, no encontrado: %1</translation>
    </message>
</context>
<context>
    <name>vexil::ColorBox</name>
    <message>
        <location filename="../src/builder/ColorBox.cpp" line="+16"/>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Custom...</source>
        <translation>Personalizado…</translation>
    </message>
</context>
<context>
    <name>vexil::CompilerRun</name>
    <message>
        <location filename="../src/builder/CompilerRun.cpp" line="+46"/>
        <source>no private runtime folder</source>
        <translation>no hay carpeta de ejecución privada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The builder cannot listen for the compiler: </source>
        <translation>El creador no puede esperar al compilador: </translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The compiler&apos;s messages could not be read.</source>
        <translation>No se pudieron leer los mensajes del compilador.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The installer compiler could not be started: </source>
        <translation>No se pudo iniciar el compilador del instalador: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The installer compiler ended abnormally.</source>
        <translation>El compilador del instalador terminó de forma anómala.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The installer compiler ended without a result (exit code %1).</source>
        <translation>El compilador del instalador terminó sin resultado (código de salida %1).</translation>
    </message>
</context>
<context>
    <name>vexil::EffectCatalogue</name>
    <message>
        <location filename="../src/builder/effects/EffectNames.cpp" line="+10"/>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from right</source>
        <translation>Expandir desde la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from left</source>
        <translation>Expandir desde la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from right</source>
        <translation>Expandir entrando por la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from left</source>
        <translation>Expandir entrando por la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in to middle</source>
        <translation>Expandir hacia el medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from middle</source>
        <translation>Expandir desde el medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from sides</source>
        <translation>Expandir entrando por los lados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom</source>
        <translation>Expandir desde abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top</source>
        <translation>Expandir desde arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from bottom</source>
        <translation>Expandir entrando por abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from top</source>
        <translation>Expandir entrando por arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in to middle (horiz)</source>
        <translation>Expandir hacia el medio (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from middle (horiz)</source>
        <translation>Expandir desde el medio (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from top / bottom</source>
        <translation>Expandir entrando por arriba y abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom right</source>
        <translation>Expandir desde abajo a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top right</source>
        <translation>Expandir desde arriba a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top left</source>
        <translation>Expandir desde arriba a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom left</source>
        <translation>Expandir desde abajo a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from centre</source>
        <translation>Expandir desde el centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Expand to middle</source>
        <translation>Expandir cuartos hacia el medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide</source>
        <translation>Deslizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from right</source>
        <translation>Deslizar desde la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from left</source>
        <translation>Deslizar desde la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom</source>
        <translation>Deslizar desde abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top</source>
        <translation>Deslizar desde arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top / bottom</source>
        <translation>Deslizar desde arriba y abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom right</source>
        <translation>Deslizar desde abajo a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top right</source>
        <translation>Deslizar desde arriba a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top left</source>
        <translation>Deslizar desde arriba a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom left</source>
        <translation>Deslizar desde abajo a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Slide in to middle</source>
        <translation>Deslizar cuartos hacia el medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal</source>
        <translation>Revelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from left</source>
        <translation>Revelar desde la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from right</source>
        <translation>Revelar desde la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal out from middle</source>
        <translation>Revelar desde el medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal in from sides</source>
        <translation>Revelar desde los lados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top</source>
        <translation>Revelar desde arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom</source>
        <translation>Revelar desde abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from middle (horiz)</source>
        <translation>Revelar desde el medio (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top left</source>
        <translation>Revelar desde arriba a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom left</source>
        <translation>Revelar desde abajo a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom right</source>
        <translation>Revelar desde abajo a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top right</source>
        <translation>Revelar desde arriba a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal out from centre</source>
        <translation>Revelar desde el centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal in to centre</source>
        <translation>Revelar hacia el centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Reveal in to middle</source>
        <translation>Revelar cuartos hacia el medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll and build up</source>
        <translation>Desenrollar y construir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from left</source>
        <translation>Desenrollar desde la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from right</source>
        <translation>Desenrollar desde la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build up from right</source>
        <translation>Construir desde la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build up from left</source>
        <translation>Construir desde la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from top</source>
        <translation>Desenrollar desde arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from bottom</source>
        <translation>Desenrollar desde abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and contract</source>
        <translation>Aparecer y contraer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to top left</source>
        <translation>Aparecer y contraer hacia arriba a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to bottom left</source>
        <translation>Aparecer y contraer hacia abajo a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to bottom right</source>
        <translation>Aparecer y contraer hacia abajo a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to top right</source>
        <translation>Aparecer y contraer hacia arriba a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to middle</source>
        <translation>Aparecer y contraer hacia el medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved and circular</source>
        <translation>Curvas y círculos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from left</source>
        <translation>Revelar en curva desde la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from right</source>
        <translation>Revelar en curva desde la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from top</source>
        <translation>Revelar en curva desde arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from bottom</source>
        <translation>Revelar en curva desde abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from top left</source>
        <translation>Revelar en curva desde arriba a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from top right</source>
        <translation>Revelar en curva desde arriba a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from bottom left</source>
        <translation>Revelar en curva desde abajo a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from bottom right</source>
        <translation>Revelar en curva desde abajo a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circular reveal from centre</source>
        <translation>Revelar en círculo desde el centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circular reveal to centre</source>
        <translation>Revelar en círculo hacia el centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars</source>
        <translation>Barras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars in from right</source>
        <translation>Barras desde la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars in from left</source>
        <translation>Barras desde la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars left then right</source>
        <translation>Barras a la izquierda y luego a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars right then left</source>
        <translation>Barras a la derecha y luego a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from both sides</source>
        <translation>Barras desde ambos lados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from bottom</source>
        <translation>Barras desde abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from top</source>
        <translation>Barras desde arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars top then bottom</source>
        <translation>Barras arriba y luego abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars bottom then top</source>
        <translation>Barras abajo y luego arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from top and bottom</source>
        <translation>Barras desde arriba y abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss cross</source>
        <translation>Entrecruzado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from bottom right</source>
        <translation>Revelar entrecruzado desde abajo a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top right</source>
        <translation>Revelar entrecruzado desde arriba a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from bottom left</source>
        <translation>Revelar entrecruzado desde abajo a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top left</source>
        <translation>Revelar entrecruzado desde arriba a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from top left</source>
        <translation>Revelar entrecruzado con rebote desde arriba a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from bottom left</source>
        <translation>Revelar entrecruzado con rebote desde abajo a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from top right</source>
        <translation>Revelar entrecruzado con rebote desde arriba a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from bottom right</source>
        <translation>Revelar entrecruzado con rebote desde abajo a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from right top and bottom</source>
        <translation>Revelar entrecruzado desde la derecha, arriba y abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from left top and bottom</source>
        <translation>Revelar entrecruzado desde la izquierda, arriba y abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from left right and bottom</source>
        <translation>Revelar entrecruzado desde la izquierda, la derecha y abajo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Criss Cross reveal from left right and top</source>
        <translation>Revelar entrecruzado desde la izquierda, la derecha y arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top left right and bottom</source>
        <translation>Revelar entrecruzado desde arriba, la izquierda, la derecha y abajo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Criss Cross reveal from bottom left top right</source>
        <translation>Revelar entrecruzado desde abajo a la izquierda y arriba a la derecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uneven shred</source>
        <translation>Triturado irregular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from right</source>
        <translation>Triturado irregular desde la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from left</source>
        <translation>Triturado irregular desde la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred out from middle (horiz)</source>
        <translation>Triturado irregular desde el medio (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred in to middle (horiz)</source>
        <translation>Triturado irregular hacia el medio (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unven shred from bottom</source>
        <translation>Triturado irregular desde abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top</source>
        <translation>Triturado irregular desde arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horizon</source>
        <translation>Triturado irregular desde el horizonte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred in to horizon</source>
        <translation>Triturado irregular hacia el horizonte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and right</source>
        <translation>Triturado irregular desde abajo y la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and right</source>
        <translation>Triturado irregular desde arriba y la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and left</source>
        <translation>Triturado irregular desde abajo y la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and left</source>
        <translation>Triturado irregular desde arriba y la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horiz and right</source>
        <translation>Triturado irregular desde el horizonte y la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horiz and left</source>
        <translation>Triturado irregular desde el horizonte y la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and vert middle</source>
        <translation>Triturado irregular desde abajo y el medio vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and vert middle</source>
        <translation>Triturado irregular desde arriba y el medio vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from centre</source>
        <translation>Triturado irregular desde el centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred to centre</source>
        <translation>Triturado irregular hacia el centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagonal and starburst</source>
        <translation>Diagonal y estallido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from top left</source>
        <translation>Revelar en diagonal desde arriba a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from top right</source>
        <translation>Revelar en diagonal desde arriba a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from bottom left</source>
        <translation>Revelar en diagonal desde abajo a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from bottom right</source>
        <translation>Revelar en diagonal desde abajo a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagonal sweep from top left bottom right anticlockwise</source>
        <translation>Barrido diagonal desde arriba a la izquierda y abajo a la derecha en sentido antihorario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagonal sweep from top left bottom right clockwise</source>
        <translation>Barrido diagonal desde arriba a la izquierda y abajo a la derecha en sentido horario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starburst clockwise from center</source>
        <translation>Estallido en sentido horario desde el centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triangular shred to top left</source>
        <translation>Triturado triangular hacia arriba a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fade and pivot</source>
        <translation>Desvanecer y pivotar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fade</source>
        <translation>Desvanecer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from top left</source>
        <translation>Pivotar desde arriba a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from bottom left</source>
        <translation>Pivotar desde abajo a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from top right</source>
        <translation>Pivotar desde arriba a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from bottom right</source>
        <translation>Pivotar desde abajo a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle and squares</source>
        <translation>Motas y cuadrados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from right</source>
        <translation>Motas que aparecen desde la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from left</source>
        <translation>Motas que aparecen desde la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from bottom</source>
        <translation>Motas que aparecen desde abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from top</source>
        <translation>Motas que aparecen desde arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random squares appear</source>
        <translation>Cuadrados aleatorios que aparecen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push</source>
        <translation>Empujar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push right</source>
        <translation>Empujar hacia la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push left</source>
        <translation>Empujar hacia la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and squeeze right</source>
        <translation>Empujar y comprimir hacia la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and squeeze left</source>
        <translation>Empujar y comprimir hacia la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push down</source>
        <translation>Empujar hacia abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push up</source>
        <translation>Empujar hacia arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and sqeeze down</source>
        <translation>Empujar y comprimir hacia abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and sqeeze up</source>
        <translation>Empujar y comprimir hacia arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blinds</source>
        <translation>Persianas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind vertically</source>
        <translation>Persiana vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind horizontally</source>
        <translation>Persiana horizontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from left</source>
        <translation>Persiana irregular desde la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from right</source>
        <translation>Persiana irregular desde la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from top</source>
        <translation>Persiana irregular desde arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from bottom</source>
        <translation>Persiana irregular desde abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep, shred and rotate</source>
        <translation>Barrido, triturado y rotación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangular shred</source>
        <translation>Triturado rectangular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep clockwise</source>
        <translation>Barrido en sentido horario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep anticlockwise</source>
        <translation>Barrido en sentido antihorario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangles apear from left and disapear to right</source>
        <translation>Rectángulos que aparecen por la izquierda y desaparecen por la derecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from right and disapear to left</source>
        <translation>Rectángulos que aparecen por la derecha y desaparecen por la izquierda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from up and disapear to bottom</source>
        <translation>Rectángulos que aparecen por arriba y desaparecen por abajo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from bottom and disapear to up</source>
        <translation>Rectángulos que aparecen por abajo y desaparecen por arriba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotational rectangle</source>
        <translation>Rectángulo giratorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotational star</source>
        <translation>Estrella giratoria</translation>
    </message>
</context>
<context>
    <name>vexil::FlashPage</name>
    <message>
        <location filename="../src/builder/FlashPage.cpp" line="+13"/>
        <source>Add Flash files here (*.swf):</source>
        <translation>Añada aquí archivos Flash (*.swf):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add from Files</source>
        <translation>Añadir desde archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add from Web URL</source>
        <translation>Añadir desde dirección web</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Input Web URL of Flash: </source>
        <translation>Introduzca la dirección web del archivo Flash: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add external text, script or resource files for flash</source>
        <translation>Añadir archivos externos de texto, script o recursos para Flash</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(Note: the external files must be in the same path as the  flash clips)</source>
        <translation>(Nota: los archivos externos deben estar en la misma carpeta que los clips Flash)</translation>
    </message>
</context>
<context>
    <name>vexil::ListPage</name>
    <message>
        <location filename="../src/builder/Controls.h" line="+79"/>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/builder/ListPage.cpp" line="+30"/>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <location filename="../src/builder/InlinePreview.cpp" line="+29"/>
        <source>Play/Stop</source>
        <translation>Reproducir/Detener</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../src/builder/ListPage.cpp" line="-5"/>
        <source>All Support Types</source>
        <translation>Todos los tipos compatibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mp3 Files</source>
        <translation>Archivos MP3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave Files</source>
        <translation>Archivos Wave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MIDI Files</source>
        <translation>Archivos MIDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WMA Files</source>
        <translation>Archivos WMA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Files (All Types)</source>
        <translation>Archivos multimedia (todos los tipos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RealMedia Files</source>
        <translation>Archivos RealMedia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MediaPlayer Files</source>
        <translation>Archivos MediaPlayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AVI Files</source>
        <translation>Archivos AVI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Files</source>
        <translation>Archivos GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash files</source>
        <translation>Archivos Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Pages</source>
        <translation>Páginas web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource files for web pages</source>
        <translation>Archivos de recursos para páginas web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <location filename="../src/builder/PicturesPage.cpp" line="+19"/>
        <location filename="../src/builder/WebPage.cpp" line="+16"/>
        <source>Select a folder that includes image files:</source>
        <translation>Seleccione una carpeta que contenga archivos de imagen:</translation>
    </message>
</context>
<context>
    <name>vexil::MusicPage</name>
    <message>
        <location filename="../src/builder/MusicPage.cpp" line="+29"/>
        <source>Add background music here (MP3, WMA, WAV, MIDI, OGG, FLAC, M4A, OPUS):</source>
        <translation>Añada aquí música de fondo (MP3, WMA, WAV, MIDI, OGG, FLAC, M4A, OPUS):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select Mp3 Player:</source>
        <translation>Reproductor de MP3:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media Player (mpv)</source>
        <translation>Reproductor multimedia (mpv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvane Mp3 Player</source>
        <translation>Reproductor MP3 de Orvane</translation>
    </message>
</context>
<context>
    <name>vexil::OptionsPage</name>
    <message>
        <location filename="../src/builder/OptionsPage.cpp" line="+29"/>
        <source>Show the same screen on all monitors (For multiple monitors computer)</source>
        <translation>Mostrar la misma imagen en todos los monitores (para equipos con varios monitores)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the same screen on all monitors</source>
        <translation>Mostrar la misma imagen en todos los monitores</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Image Options</source>
        <translation>Opciones de imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Options</source>
        <translation>Opciones de Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Options</source>
        <translation>Opciones de vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Options</source>
        <translation>Opciones web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music Options</source>
        <translation>Opciones de música</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Effect Options</source>
        <translation>Opciones de efectos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saver Exit Options</source>
        <translation>Opciones de salida</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Optimization (Fit to screen)</source>
        <translation>Optimizada (ajustar a la pantalla)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original Size</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch to Screen</source>
        <translation>Estirar a la pantalla</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+101"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>In Order</source>
        <translation>En orden</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+102"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>Shuffle</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+102"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>Intelligent Random</source>
        <translation>Aleatorio inteligente</translation>
    </message>
    <message>
        <location line="-186"/>
        <source>Show all images in random order</source>
        <translation>Mostrar todas las imágenes en orden aleatorio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display images at random position</source>
        <translation>Mostrar las imágenes en posiciones aleatorias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display a splash screen once </source>
        <translation>Mostrar una pantalla de bienvenida una vez </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At the beginning of screensaver, display a splash screen/image once </source>
        <translation>Al iniciar el salvapantallas, mostrar una vez una pantalla o imagen de bienvenida </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[Select splash image...]</source>
        <translation>[Seleccionar imagen de bienvenida…]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to select a splash image</source>
        <translation>Pulse para seleccionar una imagen de bienvenida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Change Image Captions...</source>
        <translation>Cambiar los títulos de las imágenes…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image Size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Sequence</source>
        <translation>Orden de las imágenes</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Image Caption</source>
        <translation>Título de la imagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top of Screen</source>
        <translation>Arriba de la pantalla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom of Screen</source>
        <translation>Abajo de la pantalla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Above Image</source>
        <translation>Encima de la imagen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Below Image</source>
        <translation>Debajo de la imagen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fixed Position:</source>
        <translation>Posición fija:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Change Caption Font...</source>
        <translation>Cambiar la tipografía del título…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Position:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>General Options</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+48"/>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Extact Fit</source>
        <translation>Ajuste exacto</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+48"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto Low</source>
        <translation>Baja automática</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto High</source>
        <translation>Alta automática</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Flash Size:</source>
        <translation>Tamaño de Flash:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Quality:</source>
        <translation>Calidad de Flash:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background Color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mute Flash Sound</source>
        <translation>Silenciar el sonido de Flash</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Playing Block Options</source>
        <translation>Opciones de bloqueo de reproducción</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Max loop waiting time (secs):</source>
        <translation>Espera máxima del bucle (s):</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+81"/>
        <source>Max download waiting time (secs):</source>
        <translation>Espera máxima de descarga (s):</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+37"/>
        <source>Play Sequence</source>
        <translation>Orden de reproducción</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Video Size</source>
        <translation>Tamaño del vídeo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double Size</source>
        <translation>Tamaño doble</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Max download waiting time </source>
        <translation>Espera máxima de descarga </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(secs)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mute video sounds</source>
        <translation>Silenciar el sonido de los vídeos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show player status bar</source>
        <translation>Mostrar la barra de estado del reproductor</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Page Loading</source>
        <translation>Carga de la página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Images</source>
        <translation>Cargar imágenes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Sounds</source>
        <translation>Cargar sonidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Videos</source>
        <translation>Cargar vídeos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Scripts</source>
        <translation>Cargar scripts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Plug-ins</source>
        <translation>Cargar complementos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page Actions</source>
        <translation>Acciones de la página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force Offline</source>
        <translation>Forzar sin conexión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Scrollbar</source>
        <translation>Ocultar la barra de desplazamiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flat Border</source>
        <translation>Borde plano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Popup Window</source>
        <translation>Bloquear ventanas emergentes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Page Display Interval (secs):</source>
        <translation>Intervalo de visualización de página (s):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Browser Status Bar</source>
        <translation>Mostrar la barra de estado del navegador</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Display Sequence</source>
        <translation>Orden de visualización</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sounds and Music</source>
        <translation>Sonidos y música</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play background music in Screensaver</source>
        <translation>Reproducir música de fondo en el salvapantallas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shuffle Play</source>
        <translation>Reproducción aleatoria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop Play</source>
        <translation>Reproducción en bucle</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Background Setting</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use solid color: </source>
        <translation>Color sólido: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Image: </source>
        <translation>Imagen: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Select...</source>
        <translation>Seleccionar…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tiled</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Draw mode:</source>
        <translation>Modo de dibujo:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Transition Effects</source>
        <translation>Efectos de transición</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow reverse drawing procedure</source>
        <translation>Permitir el dibujo en sentido inverso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear old image before drawing</source>
        <translation>Borrar la imagen anterior antes de dibujar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> -  Double the transition effects</source>
        <translation> –  Duplicar los efectos de transición</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image Transparent Color Setting</source>
        <translation>Color transparente de la imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparent color:</source>
        <translation>Color transparente:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Saver Exit Conditions</source>
        <translation>Condiciones de salida del salvapantallas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Move Event</source>
        <translation>Movimiento del ratón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Button Press</source>
        <translation>Pulsación de un botón del ratón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard Button Press</source>
        <translation>Pulsación de una tecla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show mouse cursor &amp;&amp; Ignore mouse events</source>
        <translation>Mostrar el puntero &amp;&amp; ignorar el ratón</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit only when press ESC key </source>
        <translation>Salir solo al pulsar la tecla Esc </translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+86"/>
        <source>(Image: %1)</source>
        <translation>(Imagen: %1)</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>%1, %2 pt</source>
        <comment>font name, size in points</comment>
        <translation>%1, %2 pt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bold</source>
        <translation>negrita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>italic</source>
        <translation>cursiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>underline</source>
        <translation>subrayado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>strikeout</source>
        <translation>tachado</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Caption Font</source>
        <translation>Tipografía del título</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Caption Colour</source>
        <translation>Color del título</translation>
    </message>
</context>
<context>
    <name>vexil::PicturesPage</name>
    <message>
        <location filename="../src/builder/PicturesPage.cpp" line="+22"/>
        <source>Add images here (%1), Up to 1000:</source>
        <translation>Añada aquí imágenes (%1), hasta 1000:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Images Count: %1</source>
        <translation>Número de imágenes: %1</translation>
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
        <location filename="../tools/vexilsetup/qt/SetupWizard.cpp" line="+35"/>
        <source>Run Screensaver</source>
        <translation>Iniciar el salvapantallas</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-25"/>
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
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+10"/>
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
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-72"/>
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
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+77"/>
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
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+3"/>
        <source>Destination location:</source>
        <translation>Ubicación de destino:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+3"/>
        <source>Applications menu folder:</source>
        <translation>Carpeta del menú de aplicaciones:</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+8"/>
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
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+18"/>
        <source>Completing the %1 Setup Wizard</source>
        <translation>Finalizando la instalación de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+2"/>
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
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-76"/>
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
<context>
    <name>vexil::TAboutForm</name>
    <message>
        <location filename="../src/builder/AboutForm.cpp" line="+21"/>
        <source>Picture, Flash, video and web page screensavers.</source>
        <translation>Salvapantallas de imágenes, Flash, vídeos y páginas web.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Version %1 for Linux</source>
        <translation>Versión %1 para Linux</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&amp;OK</source>
        <translation>Acep&amp;tar</translation>
    </message>
</context>
<context>
    <name>vexil::TCommerceForm</name>
    <message>
        <location filename="../src/builder/CommerceForm.cpp" line="+35"/>
        <source>*.txt (*.txt)</source>
        <translation>*.txt (*.txt)</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Distribution Options</source>
        <translation>Opciones de distribución</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Link Internet Banner</source>
        <translation>Enlazar un anuncio de Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Static Desktop Preview</source>
        <translation>Vista previa estática del escritorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User license agreement </source>
        <translation>Acuerdo de licencia </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp; Exit</source>
        <translation>Guardar &amp; salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Use Banner Image (the image size must be 468x60):</source>
        <translation>Usar imagen de anuncio (la imagen debe medir 468×60):</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+39"/>
        <source>Open...</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Hide Screensaver Title text in the banner area</source>
        <translation>Ocultar el título del salvapantallas en el anuncio</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tips Text of Banner: </source>
        <translation>Texto de ayuda del anuncio: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web Site Address of Banner:</source>
        <translation>Dirección web del anuncio:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Use Image (the image size must be 152x112):</source>
        <translation>Usar imagen (la imagen debe medir 152×112):</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Load From File</source>
        <translation>Cargar desde archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save To File</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display user license agreement in the installation</source>
        <translation>Mostrar el acuerdo de licencia durante la instalación</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Screensaver Name: Untitled</source>
        <translation>Nombre del salvapantallas: Sin título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author: Untitled</source>
        <translation>Autor: Sin título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Site: Untitled</source>
        <translation>Sitio web: Sin título</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+14"/>
        <source>%1 is not a picture that can be shown.</source>
        <translation>%1 no es una imagen que se pueda mostrar.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot open file %1.</source>
        <translation>No se puede abrir el archivo %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot create file %1.</source>
        <translation>No se puede crear el archivo %1.</translation>
    </message>
</context>
<context>
    <name>vexil::TEffectPage</name>
    <message>
        <location filename="../src/builder/effects/qt/EffectPage.cpp" line="+34"/>
        <source>Select transition effects:</source>
        <translation>Seleccione los efectos de transición:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Expand all groups</source>
        <translation>Expandir todos los grupos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse all groups</source>
        <translation>Contraer todos los grupos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable All</source>
        <translation>Desactivar todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customize...</source>
        <translation>Personalizar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Captions and effects of single pictures</source>
        <translation>Títulos y efectos de cada imagen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> s</source>
        <comment>seconds</comment>
        <translation> s</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Transition speed:</source>
        <translation>Velocidad de transición:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redraw interval:</source>
        <translation>Intervalo de cambio:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preview:</source>
        <translation>Vista previa:</translation>
    </message>
</context>
<context>
    <name>vexil::TImageForm</name>
    <message>
        <location filename="../src/builder/effects/qt/ImageForm.cpp" line="+35"/>
        <location line="+126"/>
        <source>Customized</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Customize Caption and Transtion Effects individually</source>
        <translation>Personalizar títulos y efectos de transición de cada imagen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Image File</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Caption</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transition Effects</source>
        <translation>Efectos de transición</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>A</source>
        <comment>one letter for Select All</comment>
        <translation>T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N</source>
        <comment>one letter for Select None</comment>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select None</source>
        <translation>No seleccionar nada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand Nodes</source>
        <translation>Expandir nodos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse Nodes</source>
        <translation>Contraer nodos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use Default</source>
        <translation>Usar predeterminados</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Give the picture its own effects, starting from the ones ticked</source>
        <translation>Dar a la imagen sus propios efectos, partiendo de los marcados</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open the picture</source>
        <translation>Abrir la imagen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear and reset all image captions</source>
        <translation>Borrar y restablecer todos los títulos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save and Exit</source>
        <translation>Guardar y salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo and Exit</source>
        <translation>Deshacer y salir</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Select Effects:</source>
        <translation>Seleccione efectos:</translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Reset all properties?</source>
        <translation>¿Restablecer todas las propiedades?</translation>
    </message>
</context>
<context>
    <name>vexil::TVexilConfigForm</name>
    <message>
        <location filename="../src/builder/VexilConfigForm.cpp" line="+105"/>
        <source>Image Saver</source>
        <translation>Salvapantallas de imágenes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Screensaver Builder</source>
        <translation>Creador de salvapantallas de imágenes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Screensaver</source>
        <translation>Salvapantallas de imágenes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+12"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+12"/>
        <source>Build</source>
        <translation>Crear</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Preview Image Saver</source>
        <translation>Vista previa del salvapantallas de imágenes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flash Saver</source>
        <translation>Salvapantallas Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Screensaver Builder</source>
        <translation>Creador de salvapantallas Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Screensaver</source>
        <translation>Salvapantallas Flash</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview Flash Saver</source>
        <translation>Vista previa del salvapantallas Flash</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Saver</source>
        <translation>Salvapantallas de vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Screensaver Builder</source>
        <translation>Creador de salvapantallas de vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Screensaver</source>
        <translation>Salvapantallas de vídeo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview Video Saver</source>
        <translation>Vista previa del salvapantallas de vídeo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web Saver</source>
        <translation>Salvapantallas web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Screensaver Builder</source>
        <translation>Creador de salvapantallas web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Screensaver</source>
        <translation>Salvapantallas web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview Web Saver</source>
        <translation>Vista previa del salvapantallas web</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>No web browser could be started to show the help.

The help is the file:
%1</source>
        <translation>No se pudo iniciar ningún navegador web para mostrar la ayuda.

La ayuda es el archivo:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No web browser could be started to show the help.

The help is on the web page:
%1</source>
        <translation>No se pudo iniciar ningún navegador web para mostrar la ayuda.

La ayuda está en la página web:
%1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>&amp;Setting</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+218"/>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <location line="-210"/>
        <source>Set as Desktop Screensaver</source>
        <translation>Establecer como salvapantallas del escritorio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set Desktop Screensaver Password</source>
        <translation>Establecer la contraseña del salvapantallas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save and E&amp;xit</source>
        <translation>Guardar y &amp;salir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undo and &amp;Exit</source>
        <translation>&amp;Descartar y salir</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+71"/>
        <source>Select Screensaver Builder</source>
        <translation>Seleccionar el tipo de salvapantallas</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Set Desktop Wallpaper</source>
        <translation>Establecer el fondo de escritorio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Centered</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiled</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Project</source>
        <translation>&amp;Proyecto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Load Project</source>
        <translation>&amp;Cargar proyecto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save Project</source>
        <translation>&amp;Guardar proyecto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Project &amp;As...</source>
        <translation>Guardar proyecto co&amp;mo…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Build Project</source>
        <translation>Crea&amp;r proyecto</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Home Page</source>
        <translation>Página &amp;web</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email...</source>
        <translation>Correo electrónico…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Next Step</source>
        <translation>Paso siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bac&amp;k</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Build</source>
        <translation>C&amp;rear</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create screensaver installation</source>
        <translation>Crear la instalación del salvapantallas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview in full screen</source>
        <translation>Vista previa a pantalla completa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save and Exit</source>
        <translation>Guardar y salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo and Exit</source>
        <translation>Deshacer y salir</translation>
    </message>
    <message>
        <location line="+277"/>
        <source>Screensaver projects (*.fly)</source>
        <translation>Proyectos de salvapantallas (*.fly)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Project as...</source>
        <translation>Guardar proyecto como…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The project could not be saved to &quot;%1&quot;.

%2</source>
        <translation>No se pudo guardar el proyecto en «%1».

%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loading a project replaces the builder&apos;s settings.
Discard the changes made since they were last saved?</source>
        <translation>Cargar un proyecto reemplaza la configuración del creador.
¿Descartar los cambios hechos desde que se guardó por última vez?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The project &quot;%1&quot; could not be loaded.

%2</source>
        <translation>No se pudo cargar el proyecto «%1».

%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save screensaver installation as...</source>
        <translation>Guardar la instalación del salvapantallas como…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Setup programs (*.run)</source>
        <translation>Programas de instalación (*.run)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The settings could not be written to &quot;%1&quot;: %2.

Your changes are still here: make the folder writable and save again.</source>
        <translation>No se pudo escribir la configuración en «%1»: %2.

Sus cambios siguen aquí: haga que la carpeta tenga permiso de escritura y vuelva a guardar.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The picture &quot;%1&quot; could not be read.</source>
        <translation>No se pudo leer la imagen «%1».</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Would you like to save any modifies made before exit?</source>
        <translation>¿Desea guardar los cambios antes de salir?</translation>
    </message>
</context>
<context>
    <name>vexil::VideoPage</name>
    <message>
        <location filename="../src/builder/VideoPage.cpp" line="+34"/>
        <source>Add Video files here (*.mp4, *.webm, *.mkv, *.ogv, *.flv; *.rm, *.ra, *.rmj, *.ram, *.rmm; *.mpg, *.mpeg, *.mpe, *.mov, *.asx, *.asf, *.wmv, *.avi, *.gif; or Internet online channels):</source>
        <translation>Añada aquí archivos de vídeo (*.mp4, *.webm, *.mkv, *.ogv, *.flv; *.rm, *.ra, *.rmj, *.ram, *.rmm; *.mpg, *.mpeg, *.mpe, *.mov, *.asx, *.asf, *.wmv, *.avi, *.gif; o canales en línea):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add clips from local files</source>
        <translation>Añadir clips desde archivos locales</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add RealPlayer Channel</source>
        <translation>Añadir canal de RealPlayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add MediaPlayer Channel</source>
        <translation>Añadir canal de MediaPlayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add QuickTime Channel</source>
        <translation>Añadir canal de QuickTime</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+7"/>
        <source>Preset Online Channels ...</source>
        <translation>Canales en línea predefinidos…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Input Chanel URL: </source>
        <translation>Introduzca la dirección del canal: </translation>
    </message>
</context>
<context>
    <name>vexil::WebPage</name>
    <message>
        <location filename="../src/builder/WebPage.cpp" line="+5"/>
        <source>Add web pages here (*.html, *.htm; *.mht; *.txt; http://*; or other documents that the built-in web browser shows)</source>
        <translation>Añada aquí páginas web (*.html, *.htm; *.mht; *.txt; http://*; u otros documentos que muestre el navegador integrado)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add URL</source>
        <translation>Añadir dirección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Favorites Folder</source>
        <translation>Añadir carpeta de favoritos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input Web Page URL, or Local File as URL: </source>
        <translation>Introduzca la dirección de la página web, o un archivo local como dirección: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click to add resources for web pages</source>
        <translation>Pulse para añadir recursos para páginas web</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pages saved as web archives (.mht) carry their pictures into the saver. Applets, music and other files a page uses must be in the page&apos;s own folder; add them with the link below.</source>
        <translation>Las páginas guardadas como archivos web (.mht) llevan sus imágenes al salvapantallas. Los applets, la música y los demás archivos que use una página deben estar en la carpeta de la página; añádalos con el enlace de abajo.</translation>
    </message>
</context>
</TS>
