<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PasswordDialog</name>
    <message>
        <location filename="../tools/vexilpassword/PasswordDialogs.cpp" line="+38"/>
        <source>Screen Saver</source>
        <translation>Bildschirmschoner</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The screen saver is password protected.</source>
        <translation>Der Bildschirmschoner ist durch ein Passwort geschützt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Change Screen Saver Password</source>
        <translation>Passwort des Bildschirmschoners ändern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm new password:</source>
        <translation>Neues Passwort bestätigen:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The passwords you typed do not match. The password was not changed.</source>
        <translation>Die eingegebenen Passwörter stimmen nicht überein. Das Passwort wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/builder/DesktopSaverAction.cpp" line="+16"/>
        <source>Set as Desktop Screensaver</source>
        <translation>Als Bildschirmschoner der Arbeitsfläche festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start &quot;%1&quot; after this many minutes without input.

Keep it shorter than the desktop&apos;s own screen blank time
(in its power settings), or the screen goes dark first.</source>
        <translation>„%1“ nach so vielen Minuten ohne Eingabe starten.

Die Zeit sollte kürzer sein als die Zeit bis zum Abschalten des Bildschirms
(in den Energieeinstellungen der Arbeitsfläche), sonst wird der Bildschirm zuerst dunkel.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The screensaver could not be set:
%1</source>
        <translation>Der Bildschirmschoner konnte nicht festgelegt werden:
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The screensaver settings could not be written:
%1</source>
        <translation>Die Einstellungen des Bildschirmschoners konnten nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is now the desktop screensaver.</source>
        <translation>„%1“ ist jetzt der Bildschirmschoner der Arbeitsfläche.</translation>
    </message>
</context>
<context>
    <name>SaverPlayer</name>
    <message>
        <location filename="../src/media/flash/qt/FlashFullscreenForm.cpp" line="+32"/>
        <location filename="../src/media/video/qt/VideoFullscreenForm.cpp" line="+28"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playing Flash failed, Please install Shockware Flash firstly.</source>
        <translation>Flash kann nicht abgespielt werden. Bitte installieren Sie zuerst Shockwave Flash.</translation>
    </message>
    <message>
        <location filename="../src/media/video/qt/VideoFullscreenForm.cpp" line="+55"/>
        <source>Loading MediaPlayer failed, Please install it firstly.</source>
        <translation>MediaPlayer kann nicht geladen werden. Bitte installieren Sie ihn zuerst.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Loading RealPlayer failed, Please install it firstly.</source>
        <translation>RealPlayer kann nicht geladen werden. Bitte installieren Sie ihn zuerst.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Loading QuickTime failed, Please install it firstly.</source>
        <translation>QuickTime kann nicht geladen werden. Bitte installieren Sie es zuerst.</translation>
    </message>
</context>
<context>
    <name>SetupMain</name>
    <message>
        <location filename="../tools/vexilsetup/qt/PagesMain.cpp" line="+64"/>
        <source>Setup</source>
        <translation>Installation</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+126"/>
        <source>Setup - %1</source>
        <translation>Installation – %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+3"/>
        <source>This will install %1. Do you wish to continue?</source>
        <translation>%1 wird jetzt installiert. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uninstall</source>
        <translation>Deinstallation</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+70"/>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>Möchten Sie %1 und alle zugehörigen Komponenten wirklich vollständig entfernen?</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+15"/>
        <source>%1 was successfully removed from your computer.</source>
        <translation>%1 wurde erfolgreich von Ihrem Computer entfernt.</translation>
    </message>
</context>
<context>
    <name>vexil</name>
    <message>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+54"/>
        <source>Cannot create the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+14"/>
        <location line="+8"/>
        <location line="+61"/>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot create the registry key %1</source>
        <translation>Der Registrierungsschlüssel %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot write the registry value %1</source>
        <translation>Der Registrierungswert %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot count the users of %1</source>
        <translation>Die Nutzer von %1 können nicht gezählt werden</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="+47"/>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../src/platform/IdleAgentInstall.cpp" line="+82"/>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <location filename="../src/platform/ScreenSaverSession.cpp" line="+43"/>
        <source>a Wayland session</source>
        <translation>eine Wayland-Sitzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an X11 session</source>
        <translation>eine X11-Sitzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on %2</source>
        <translation>%1 unter %2</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+135"/>
        <source>Copying %1</source>
        <translation>%1 wird kopiert</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Writing registry values</source>
        <translation>Registrierungswerte werden geschrieben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writing %1</source>
        <translation>%1 wird geschrieben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating the menu folder</source>
        <translation>Menüordner wird angelegt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating the launcher %1</source>
        <translation>Starter %1 wird angelegt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Setting up the idle agent</source>
        <translation>Leerlaufdienst wird eingerichtet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Registering the screensaver</source>
        <translation>Bildschirmschoner wird angemeldet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writing the uninstaller</source>
        <translation>Deinstallationsprogramm wird geschrieben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The installation failed and was undone.</source>
        <translation>Die Installation ist fehlgeschlagen und wurde rückgängig gemacht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now XScreenSaver&apos;s screensaver.</source>
        <translation>%1 ist jetzt der Bildschirmschoner von XScreenSaver.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 starts after %2 of idle time through the vexil idle agent (%3 runs no XScreenSaver). Keep that time shorter than the desktop&apos;s screen blank time; the idle time is set in %4.</source>
        <translation>%1 startet nach %2 Leerlauf über den Leerlaufdienst von vexil (%3 hat kein XScreenSaver). Halten Sie diese Zeit kürzer als die Zeit, nach der die Arbeitsumgebung den Bildschirm abschaltet; die Leerlaufzeit wird in %4 eingestellt.</translation>
    </message>
    <message>
        <location filename="../src/builder/desktop/DesktopActions.cpp" line="+285"/>
        <source>&quot;%1&quot; starts after %2 of idle time through the vexil idle agent (%3 runs no XScreenSaver).</source>
        <translation>„%1“ startet nach %2 Leerlauf über den Leerlaufdienst von vexil (%3 hat kein XScreenSaver).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The agent starts with every session from %1. The desktop&apos;s own screen lock and blanking stay as they are: keep the idle time shorter than the desktop&apos;s screen blank time.</source>
        <translation>Der Dienst startet mit jeder Sitzung über %1. Sperre und Abschalten des Bildschirms durch die Arbeitsumgebung bleiben, wie sie sind: Halten Sie die Leerlaufzeit kürzer als die Zeit, nach der die Arbeitsumgebung den Bildschirm abschaltet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+8"/>
        <source>The agent could not be started now; it starts with your next session.</source>
        <translation>Der Dienst konnte jetzt nicht gestartet werden; er startet mit Ihrer nächsten Sitzung.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupLoad.cpp" line="+33"/>
        <source>Please get a new copy of this setup file.</source>
        <translation>Bitte besorgen Sie sich eine neue Kopie dieser Installationsdatei.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/qt/PagesMain.cpp" line="-3"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-6"/>
        <source>Some parts could not be removed:</source>
        <translation>Einige Teile konnten nicht entfernt werden:</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPaths.cpp" line="+49"/>
        <source>&quot;%1&quot; leaves its folder</source>
        <translation>„%1“ verlässt seinen Ordner</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot; is not a name inside its folder</source>
        <translation>„%1“ ist kein Name innerhalb seines Ordners</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a name</source>
        <translation>„%1“ ist kein Name</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1&quot; does not start with a folder constant</source>
        <translation>„%1“ beginnt nicht mit einer Ordnerkonstante</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unknown folder constant {%1}</source>
        <translation>unbekannte Ordnerkonstante {%1}</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The setup would write outside its folder: %1</source>
        <translation>Die Installation würde außerhalb ihres Ordners schreiben: %1</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPlan.cpp" line="+43"/>
        <source>the entry has no %1</source>
        <translation>dem Eintrag fehlt %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the setup file holds %1 files for one DestName</source>
        <translation>die Installationsdatei enthält %1 Dateien für einen DestName</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>unknown registry root &quot;%1&quot;</source>
        <translation>unbekannter Registry-Stamm „%1“</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>only string registry values can be written</source>
        <translation>nur Zeichenketten können in die Registry geschrieben werden</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>a launcher is named by one name after its folder</source>
        <translation>ein Starter wird mit genau einem Namen nach seinem Ordner benannt</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The installer script&apos;s DefaultDirName cannot be used: %1</source>
        <translation>DefaultDirName im Installationsskript ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The folder %1 is outside your home folder; choose a folder of your own.</source>
        <translation>Der Ordner %1 liegt außerhalb Ihres persönlichen Ordners; wählen Sie einen eigenen Ordner.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The installation was refused.</source>
        <translation>Die Installation wurde abgelehnt.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupSource.cpp" line="+42"/>
        <source>The setup file holds a file of no entry: %1</source>
        <translation>Die Installationsdatei enthält eine Datei ohne Eintrag: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The setup file holds an unexpected file: %1</source>
        <translation>Die Installationsdatei enthält eine unerwartete Datei: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The setup file holds no installer script.</source>
        <translation>Die Installationsdatei enthält kein Installationsskript.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setup file&apos;s installer script is damaged: %1</source>
        <translation>Das Installationsskript der Installationsdatei ist beschädigt: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The installer script names no application.</source>
        <translation>Das Installationsskript nennt keine Anwendung.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setup file holds files for line %1, which is no [Files] entry.</source>
        <translation>Die Installationsdatei enthält Dateien für Zeile %1, die kein [Files]-Eintrag ist.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="-18"/>
        <source>Cannot write the user count of %1</source>
        <translation>Die Nutzerzahl von %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot delete the registry key %1</source>
        <translation>Der Registrierungsschlüssel %1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot put back the idle agent&apos;s settings in %1</source>
        <translation>Die Einstellungen des Leerlaufdienstes in %1 können nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/UninstallLog.cpp" line="+113"/>
        <location line="+70"/>
        <location line="+22"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>The uninstall log is damaged (line %1).</source>
        <translation>Das Deinstallationsprotokoll ist beschädigt (Zeile %1).</translation>
    </message>
    <message>
        <location line="-117"/>
        <location line="+5"/>
        <location line="+42"/>
        <location line="+60"/>
        <source>The uninstall log names a place outside the installation: %1</source>
        <translation>Das Deinstallationsprotokoll nennt einen Ort außerhalb der Installation: %1</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>The uninstall log names an unusable path: %1</source>
        <translation>Das Deinstallationsprotokoll nennt einen unbrauchbaren Pfad: %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The uninstall log %1 cannot be read.</source>
        <translation>Das Deinstallationsprotokoll %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 is no uninstall log.</source>
        <translation>Die Datei %1 ist kein Deinstallationsprotokoll.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The uninstall log does not belong to the folder it is in.</source>
        <translation>Das Deinstallationsprotokoll gehört nicht zu dem Ordner, in dem es liegt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The uninstall log names a folder outside your own: %1</source>
        <translation>Das Deinstallationsprotokoll nennt einen Ordner außerhalb Ihrer eigenen: %1</translation>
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
        <translation>Die Installationsdatei ist beschädigt.</translation>
    </message>
    <message>
        <location line="-351"/>
        <source>The setup file holds something other than plain files.</source>
        <translation>Die Installationsdatei enthält etwas anderes als gewöhnliche Dateien.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The setup file names a place outside its folder: %1.</source>
        <translation>Die Installationsdatei nennt einen Ort außerhalb ihres Ordners: %1.</translation>
    </message>
    <message>
        <location line="+250"/>
        <location line="+107"/>
        <source>The setup file cannot be read.</source>
        <translation>Die Installationsdatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+5"/>
        <location line="+14"/>
        <location line="+12"/>
        <source>The setup file is damaged or incomplete.</source>
        <translation>Die Installationsdatei ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The setup file cannot be unpacked.</source>
        <translation>Die Installationsdatei kann nicht entpackt werden.</translation>
    </message>
    <message>
        <location filename="../src/builder/desktop/DesktopActions.h" line="+111"/>
        <source>Please select a image file.</source>
        <translation>Bitte wählen Sie eine Bilddatei aus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No supported desktop was found to set the wallpaper on.</source>
        <translation>Es wurde keine unterstützte Arbeitsfläche gefunden, auf der das Hintergrundbild festgelegt werden kann.</translation>
    </message>
    <message>
        <location filename="../src/builder/lists/CheckList.h" line="+54"/>
        <source>This URL is invalid, please input again.</source>
        <translation>Diese Adresse ist ungültig, bitte geben Sie sie erneut ein.</translation>
    </message>
    <message>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+34"/>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <location filename="../src/build/BuildInputs.cpp" line="+24"/>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+1"/>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot create the folder &quot;%1&quot;: %2.</source>
        <translation>Der Ordner „%1“ kann nicht erstellt werden: %2.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The screensaver needs a name: type one under &quot;Saver Information&quot;.</source>
        <translation>Der Bildschirmschoner braucht einen Namen: Geben Sie ihn unter „Informationen zum Bildschirmschoner“ ein.</translation>
    </message>
    <message>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+2"/>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location filename="../tools/vexilbuild/InstallScript.cpp" line="+71"/>
        <source>a quoted value is not closed</source>
        <translation>ein Wert in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>text after a quoted value</source>
        <translation>Text nach einem Wert in Anführungszeichen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>expected &quot;Field: value&quot; in [%1]</source>
        <translation>„Feld: Wert“ erwartet in [%1]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unknown field &quot;%1&quot; in [%2]</source>
        <translation>unbekanntes Feld „%1“ in [%2]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>field &quot;%1&quot; given twice</source>
        <translation>Feld „%1“ doppelt angegeben</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>a section header is not closed</source>
        <translation>eine Abschnittsüberschrift ist nicht geschlossen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown section [%1]</source>
        <translation>unbekannter Abschnitt [%1]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>text before the first section</source>
        <translation>Text vor dem ersten Abschnitt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>expected &quot;Name=Value&quot; in [Setup]</source>
        <translation>„Name=Wert“ erwartet in [Setup]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown directive &quot;%1&quot;</source>
        <translation>unbekannte Anweisung „%1“</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>text after the value</source>
        <translation>Text nach dem Wert</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>a constant is not closed</source>
        <translation>eine Konstante ist nicht geschlossen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unknown constant {%1}</source>
        <translation>unbekannte Konstante {%1}</translation>
    </message>
    <message>
        <location filename="../tools/vexilbuild/InstallScript.h" line="+31"/>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupMain.cpp" line="+36"/>
        <source>There is no display to show the setup on and no terminal to ask in. Run it with --silent to install without questions.</source>
        <translation>Es gibt weder einen Bildschirm, auf dem das Setup erscheinen kann, noch ein Terminal für Rückfragen. Starten Sie es mit --silent, um ohne Rückfragen zu installieren.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-128"/>
        <source>Press Enter to keep this folder, or type another one:</source>
        <translation>Drücken Sie die Eingabetaste, um diesen Ordner zu behalten, oder geben Sie einen anderen ein:</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Do you accept the agreement?</source>
        <translation>Stimmen Sie der Vereinbarung zu?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install now?</source>
        <translation>Jetzt installieren?</translation>
    </message>
    <message>
        <location filename="../src/build/Build.cpp" line="+50"/>
        <source>A program of the saver&apos;s bundle cannot be read: %1</source>
        <translation>Ein Programm der Bibliotheken des Bildschirmschoners kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../src/build/BuiltSettings.cpp" line="+57"/>
        <source>Nothing to build: the picture list holds no picture that is ticked and can be found.</source>
        <translation>Nichts zu erstellen: Die Bilderliste enthält kein angekreuztes Bild, das gefunden werden kann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the Flash list holds no movie that is ticked and can be found.</source>
        <translation>Nichts zu erstellen: Die Flash-Liste enthält keinen angekreuzten Film, der gefunden werden kann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the video list holds no video or channel that is ticked and can be found.</source>
        <translation>Nichts zu erstellen: Die Videoliste enthält kein angekreuztes Video und keinen Kanal, der gefunden werden kann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the web list holds no page that is ticked and can be found.</source>
        <translation>Nichts zu erstellen: Die Webseitenliste enthält keine angekreuzte Seite, die gefunden werden kann.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add some, tick them and build again.</source>
        <translation>Fügen Sie welche hinzu, kreuzen Sie sie an und erstellen Sie erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not found:</source>
        <translation>Nicht gefunden:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  and %1 more</source>
        <translation>  und %1 weitere</translation>
    </message>
    <message>
        <location filename="../src/build/ScriptText.cpp" line="+16"/>
        <source>A name or path holds a line break or control character: %1</source>
        <translation>Ein Name oder Pfad enthält einen Zeilenumbruch oder ein Steuerzeichen: %1</translation>
    </message>
</context>
<context>
    <name>vexil::BuildPage</name>
    <message>
        <location filename="../src/builder/BuildPage.cpp" line="+51"/>
        <source>Saver Information</source>
        <translation>Informationen zum Bildschirmschoner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Readme Text</source>
        <translation>Liesmich-Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installation Options</source>
        <translation>Installationsoptionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Building Progress</source>
        <translation>Fortschritt der Erstellung</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Screensaver Name (Optional)</source>
        <translation>Name des Bildschirmschoners (optional)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Author Information (Optional)</source>
        <translation>Angaben zum Autor (optional)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Website:</source>
        <translation>Webseite:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>(Hint: click &quot;Build&quot; button to create and save your screensaver installation, or click &quot;Readme Text&quot; to add a description about your screensaver.)</source>
        <translation>(Tipp: Klicken Sie auf „Erstellen“, um die Installation Ihres Bildschirmschoners zu erzeugen und zu speichern, oder auf „Liesmich-Text“, um eine Beschreibung Ihres Bildschirmschoners hinzuzufügen.)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Readme Text (Optional)</source>
        <translation>Liesmich-Text (optional)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Load From File</source>
        <translation>Aus Datei laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save To File</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Save Readme Text</source>
        <translation>Liesmich-Text speichern</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The readme could not be saved to &quot;%1&quot;.</source>
        <translation>Der Liesmich-Text konnte nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select Screensaver Icon...</source>
        <translation>Symbol des Bildschirmschoners auswählen …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Icons (*.ico)</source>
        <translation>Symbole (*.ico)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Distribution Options...</source>
        <translation>Verteilungsoptionen …</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Installation</source>
        <translation>Installation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable all setup prompts</source>
        <translation>Alle Rückfragen der Installation abschalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not create desktop shortcut  icons</source>
        <translation>Keine Verknüpfungen auf der Arbeitsfläche anlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable all user settings</source>
        <translation>Alle Benutzereinstellungen abschalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide &quot;Orvane&quot; text in the about window</source>
        <translation>Text „Orvane“ im Info-Fenster ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypt Image Files</source>
        <translation>Bilddateien verschlüsseln</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Building...</source>
        <translation>Wird erstellt …</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Build Successful, Would you like to test the installation now?</source>
        <translation>Erstellung erfolgreich. Möchten Sie die Installation jetzt testen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Build Failed, Please try it again.</source>
        <translation>Erstellung fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../src/builder/BuildProgressText.cpp" line="+23"/>
        <source>Compiling %1</source>
        <translation>Kompilieren: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading file: %1</source>
        <translation>Datei wird gelesen: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compressing 1 file, %1</source>
        <translation>1 Datei wird komprimiert, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compressing %1 files, %2</source>
        <translation>Dateien werden komprimiert: %1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing setup program: %1</source>
        <translation>Installationsprogramm wird geschrieben: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setup program written: %1</source>
        <translation>Installationsprogramm geschrieben: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Left out, not found: %1</source>
        <translation>Ausgelassen, nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>vexil::ColorBox</name>
    <message>
        <location filename="../src/builder/ColorBox.cpp" line="+16"/>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Custom...</source>
        <translation>Eigene …</translation>
    </message>
</context>
<context>
    <name>vexil::CompilerRun</name>
    <message>
        <location filename="../src/builder/CompilerRun.cpp" line="+46"/>
        <source>no private runtime folder</source>
        <translation>kein privater Laufzeitordner</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The builder cannot listen for the compiler: </source>
        <translation>Der Erstellungsassistent kann nicht auf den Compiler warten: </translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The compiler&apos;s messages could not be read.</source>
        <translation>Die Meldungen des Compilers konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The installer compiler could not be started: </source>
        <translation>Der Installationscompiler konnte nicht gestartet werden: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The installer compiler ended abnormally.</source>
        <translation>Der Installationscompiler wurde unerwartet beendet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The installer compiler ended without a result (exit code %1).</source>
        <translation>Der Installationscompiler wurde ohne Ergebnis beendet (Rückgabewert %1).</translation>
    </message>
</context>
<context>
    <name>vexil::EffectCatalogue</name>
    <message>
        <location filename="../src/builder/effects/EffectNames.cpp" line="+10"/>
        <source>Expand</source>
        <translation>Dehnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from right</source>
        <translation>Dehnen von rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from left</source>
        <translation>Dehnen von links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from right</source>
        <translation>Dehnen von rechts herein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from left</source>
        <translation>Dehnen von links herein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in to middle</source>
        <translation>Dehnen zur Mitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from middle</source>
        <translation>Dehnen aus der Mitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from sides</source>
        <translation>Dehnen von den Seiten herein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom</source>
        <translation>Dehnen von unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top</source>
        <translation>Dehnen von oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from bottom</source>
        <translation>Dehnen von unten herein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from top</source>
        <translation>Dehnen von oben herein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in to middle (horiz)</source>
        <translation>Dehnen zur Mitte (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from middle (horiz)</source>
        <translation>Dehnen aus der Mitte (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from top / bottom</source>
        <translation>Dehnen von oben und unten herein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom right</source>
        <translation>Dehnen von unten rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top right</source>
        <translation>Dehnen von oben rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top left</source>
        <translation>Dehnen von oben links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom left</source>
        <translation>Dehnen von unten links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from centre</source>
        <translation>Dehnen aus dem Zentrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Expand to middle</source>
        <translation>Dehnen in Vierteln zur Mitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide</source>
        <translation>Hereingleiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from right</source>
        <translation>Hereingleiten von rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from left</source>
        <translation>Hereingleiten von links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom</source>
        <translation>Hereingleiten von unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top</source>
        <translation>Hereingleiten von oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top / bottom</source>
        <translation>Hereingleiten von oben und unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom right</source>
        <translation>Hereingleiten von unten rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top right</source>
        <translation>Hereingleiten von oben rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top left</source>
        <translation>Hereingleiten von oben links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom left</source>
        <translation>Hereingleiten von unten links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Slide in to middle</source>
        <translation>Hereingleiten in Vierteln zur Mitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal</source>
        <translation>Aufdecken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from left</source>
        <translation>Aufdecken von links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from right</source>
        <translation>Aufdecken von rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal out from middle</source>
        <translation>Aufdecken aus der Mitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal in from sides</source>
        <translation>Aufdecken von den Seiten herein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top</source>
        <translation>Aufdecken von oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom</source>
        <translation>Aufdecken von unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from middle (horiz)</source>
        <translation>Aufdecken aus der Mitte (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top left</source>
        <translation>Aufdecken von oben links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom left</source>
        <translation>Aufdecken von unten links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom right</source>
        <translation>Aufdecken von unten rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top right</source>
        <translation>Aufdecken von oben rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal out from centre</source>
        <translation>Aufdecken aus dem Zentrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal in to centre</source>
        <translation>Aufdecken zum Zentrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Reveal in to middle</source>
        <translation>Aufdecken in Vierteln zur Mitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll and build up</source>
        <translation>Abrollen und Aufbauen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from left</source>
        <translation>Abrollen von links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from right</source>
        <translation>Abrollen von rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build up from right</source>
        <translation>Aufbauen von rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build up from left</source>
        <translation>Aufbauen von links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from top</source>
        <translation>Abrollen von oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from bottom</source>
        <translation>Abrollen von unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and contract</source>
        <translation>Erscheinen und Zusammenziehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to top left</source>
        <translation>Erscheinen und Zusammenziehen nach oben links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to bottom left</source>
        <translation>Erscheinen und Zusammenziehen nach unten links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to bottom right</source>
        <translation>Erscheinen und Zusammenziehen nach unten rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to top right</source>
        <translation>Erscheinen und Zusammenziehen nach oben rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to middle</source>
        <translation>Erscheinen und Zusammenziehen zur Mitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved and circular</source>
        <translation>Gebogen und kreisförmig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from left</source>
        <translation>Gebogenes Aufdecken von links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from right</source>
        <translation>Gebogenes Aufdecken von rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from top</source>
        <translation>Gebogenes Aufdecken von oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from bottom</source>
        <translation>Gebogenes Aufdecken von unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from top left</source>
        <translation>Gebogenes Aufdecken von oben links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from top right</source>
        <translation>Gebogenes Aufdecken von oben rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from bottom left</source>
        <translation>Gebogenes Aufdecken von unten links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from bottom right</source>
        <translation>Gebogenes Aufdecken von unten rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circular reveal from centre</source>
        <translation>Kreisförmiges Aufdecken aus dem Zentrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circular reveal to centre</source>
        <translation>Kreisförmiges Aufdecken zum Zentrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars</source>
        <translation>Balken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars in from right</source>
        <translation>Balken von rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars in from left</source>
        <translation>Balken von links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars left then right</source>
        <translation>Balken links, dann rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars right then left</source>
        <translation>Balken rechts, dann links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from both sides</source>
        <translation>Balken von beiden Seiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from bottom</source>
        <translation>Balken von unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from top</source>
        <translation>Balken von oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars top then bottom</source>
        <translation>Balken oben, dann unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars bottom then top</source>
        <translation>Balken unten, dann oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from top and bottom</source>
        <translation>Balken von oben und unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss cross</source>
        <translation>Kreuz und quer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from bottom right</source>
        <translation>Kreuzweises Aufdecken von unten rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top right</source>
        <translation>Kreuzweises Aufdecken von oben rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from bottom left</source>
        <translation>Kreuzweises Aufdecken von unten links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top left</source>
        <translation>Kreuzweises Aufdecken von oben links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from top left</source>
        <translation>Kreuzweises Aufdecken mit Rückprall von oben links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from bottom left</source>
        <translation>Kreuzweises Aufdecken mit Rückprall von unten links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from top right</source>
        <translation>Kreuzweises Aufdecken mit Rückprall von oben rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from bottom right</source>
        <translation>Kreuzweises Aufdecken mit Rückprall von unten rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from right top and bottom</source>
        <translation>Kreuzweises Aufdecken von rechts, oben und unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from left top and bottom</source>
        <translation>Kreuzweises Aufdecken von links, oben und unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from left right and bottom</source>
        <translation>Kreuzweises Aufdecken von links, rechts und unten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Criss Cross reveal from left right and top</source>
        <translation>Kreuzweises Aufdecken von links, rechts und oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top left right and bottom</source>
        <translation>Kreuzweises Aufdecken von oben, links, rechts und unten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Criss Cross reveal from bottom left top right</source>
        <translation>Kreuzweises Aufdecken von unten links und oben rechts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uneven shred</source>
        <translation>Unregelmäßige Fetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from right</source>
        <translation>Unregelmäßige Fetzen von rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from left</source>
        <translation>Unregelmäßige Fetzen von links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred out from middle (horiz)</source>
        <translation>Unregelmäßige Fetzen aus der Mitte (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred in to middle (horiz)</source>
        <translation>Unregelmäßige Fetzen zur Mitte (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unven shred from bottom</source>
        <translation>Unregelmäßige Fetzen von unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top</source>
        <translation>Unregelmäßige Fetzen von oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horizon</source>
        <translation>Unregelmäßige Fetzen vom Horizont</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred in to horizon</source>
        <translation>Unregelmäßige Fetzen zum Horizont</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and right</source>
        <translation>Unregelmäßige Fetzen von unten und von rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and right</source>
        <translation>Unregelmäßige Fetzen von oben und von rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and left</source>
        <translation>Unregelmäßige Fetzen von unten und von links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and left</source>
        <translation>Unregelmäßige Fetzen von oben und von links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horiz and right</source>
        <translation>Unregelmäßige Fetzen vom Horizont und von rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horiz and left</source>
        <translation>Unregelmäßige Fetzen vom Horizont und von links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and vert middle</source>
        <translation>Unregelmäßige Fetzen von unten und von der senkrechten Mitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and vert middle</source>
        <translation>Unregelmäßige Fetzen von oben und von der senkrechten Mitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from centre</source>
        <translation>Unregelmäßige Fetzen aus dem Zentrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred to centre</source>
        <translation>Unregelmäßige Fetzen zum Zentrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagonal and starburst</source>
        <translation>Diagonale und Strahlenkranz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from top left</source>
        <translation>Diagonales Aufdecken von oben links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from top right</source>
        <translation>Diagonales Aufdecken von oben rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from bottom left</source>
        <translation>Diagonales Aufdecken von unten links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from bottom right</source>
        <translation>Diagonales Aufdecken von unten rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagonal sweep from top left bottom right anticlockwise</source>
        <translation>Diagonales Wischen von oben links und unten rechts gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagonal sweep from top left bottom right clockwise</source>
        <translation>Diagonales Wischen von oben links und unten rechts im Uhrzeigersinn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starburst clockwise from center</source>
        <translation>Strahlenkranz im Uhrzeigersinn aus dem Zentrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triangular shred to top left</source>
        <translation>Dreieckige Fetzen nach oben links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fade and pivot</source>
        <translation>Überblenden und Schwenken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fade</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from top left</source>
        <translation>Schwenken von oben links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from bottom left</source>
        <translation>Schwenken von unten links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from top right</source>
        <translation>Schwenken von oben rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from bottom right</source>
        <translation>Schwenken von unten rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle and squares</source>
        <translation>Sprenkel und Quadrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from right</source>
        <translation>Sprenkel erscheinen von rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from left</source>
        <translation>Sprenkel erscheinen von links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from bottom</source>
        <translation>Sprenkel erscheinen von unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from top</source>
        <translation>Sprenkel erscheinen von oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random squares appear</source>
        <translation>Zufällige Quadrate erscheinen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push</source>
        <translation>Schieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push right</source>
        <translation>Schieben nach rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push left</source>
        <translation>Schieben nach links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and squeeze right</source>
        <translation>Schieben und Stauchen nach rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and squeeze left</source>
        <translation>Schieben und Stauchen nach links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push down</source>
        <translation>Schieben nach unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push up</source>
        <translation>Schieben nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and sqeeze down</source>
        <translation>Schieben und Stauchen nach unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and sqeeze up</source>
        <translation>Schieben und Stauchen nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blinds</source>
        <translation>Jalousien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind vertically</source>
        <translation>Jalousie vertikal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind horizontally</source>
        <translation>Jalousie horizontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from left</source>
        <translation>Unregelmäßige Jalousie von links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from right</source>
        <translation>Unregelmäßige Jalousie von rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from top</source>
        <translation>Unregelmäßige Jalousie von oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from bottom</source>
        <translation>Unregelmäßige Jalousie von unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep, shred and rotate</source>
        <translation>Wischen, Fetzen und Drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangular shred</source>
        <translation>Rechteckige Fetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep clockwise</source>
        <translation>Wischen im Uhrzeigersinn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep anticlockwise</source>
        <translation>Wischen gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangles apear from left and disapear to right</source>
        <translation>Rechtecke erscheinen von links und verschwinden nach rechts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from right and disapear to left</source>
        <translation>Rechtecke erscheinen von rechts und verschwinden nach links</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from up and disapear to bottom</source>
        <translation>Rechtecke erscheinen von oben und verschwinden nach unten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from bottom and disapear to up</source>
        <translation>Rechtecke erscheinen von unten und verschwinden nach oben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotational rectangle</source>
        <translation>Drehendes Rechteck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotational star</source>
        <translation>Drehender Stern</translation>
    </message>
</context>
<context>
    <name>vexil::FlashPage</name>
    <message>
        <location filename="../src/builder/FlashPage.cpp" line="+13"/>
        <source>Add Flash files here (*.swf):</source>
        <translation>Flash-Dateien hier hinzufügen (*.swf):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add from Files</source>
        <translation>Aus Dateien hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add from Web URL</source>
        <translation>Über Web-Adresse hinzufügen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Input Web URL of Flash: </source>
        <translation>Web-Adresse der Flash-Datei eingeben: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add external text, script or resource files for flash</source>
        <translation>Externe Text-, Skript- oder Ressourcendateien für Flash hinzufügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(Note: the external files must be in the same path as the  flash clips)</source>
        <translation>(Hinweis: Die externen Dateien müssen im selben Ordner wie die Flash-Clips liegen)</translation>
    </message>
</context>
<context>
    <name>vexil::ListPage</name>
    <message>
        <location filename="../src/builder/Controls.h" line="+79"/>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/builder/ListPage.cpp" line="+30"/>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <location filename="../src/builder/InlinePreview.cpp" line="+29"/>
        <source>Play/Stop</source>
        <translation>Abspielen/Anhalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location filename="../src/builder/ListPage.cpp" line="-5"/>
        <source>All Support Types</source>
        <translation>Alle unterstützten Typen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mp3 Files</source>
        <translation>MP3-Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave Files</source>
        <translation>Wave-Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MIDI Files</source>
        <translation>MIDI-Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WMA Files</source>
        <translation>WMA-Dateien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Files (All Types)</source>
        <translation>Mediendateien (alle Typen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RealMedia Files</source>
        <translation>RealMedia-Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MediaPlayer Files</source>
        <translation>MediaPlayer-Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AVI Files</source>
        <translation>AVI-Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Files</source>
        <translation>GIF-Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash files</source>
        <translation>Flash-Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Pages</source>
        <translation>Webseiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource files for web pages</source>
        <translation>Ressourcendateien für Webseiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location filename="../src/builder/PicturesPage.cpp" line="+19"/>
        <location filename="../src/builder/WebPage.cpp" line="+16"/>
        <source>Select a folder that includes image files:</source>
        <translation>Wählen Sie einen Ordner mit Bilddateien:</translation>
    </message>
</context>
<context>
    <name>vexil::MusicPage</name>
    <message>
        <location filename="../src/builder/MusicPage.cpp" line="+29"/>
        <source>Add background music here (MP3, WMA, WAV, MIDI, OGG, FLAC, M4A, OPUS):</source>
        <translation>Hintergrundmusik hier hinzufügen (MP3, WMA, WAV, MIDI, OGG, FLAC, M4A, OPUS):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select Mp3 Player:</source>
        <translation>MP3-Wiedergabe auswählen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media Player (mpv)</source>
        <translation>Medienwiedergabe (mpv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvane Mp3 Player</source>
        <translation>Orvane MP3-Player</translation>
    </message>
</context>
<context>
    <name>vexil::OptionsPage</name>
    <message>
        <location filename="../src/builder/OptionsPage.cpp" line="+29"/>
        <source>Show the same screen on all monitors (For multiple monitors computer)</source>
        <translation>Auf allen Bildschirmen dasselbe Bild zeigen (für Rechner mit mehreren Bildschirmen)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the same screen on all monitors</source>
        <translation>Auf allen Bildschirmen dasselbe Bild zeigen</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Image Options</source>
        <translation>Bildoptionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Options</source>
        <translation>Flash-Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Options</source>
        <translation>Videooptionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Options</source>
        <translation>Web-Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music Options</source>
        <translation>Musikoptionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Effect Options</source>
        <translation>Effektoptionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saver Exit Options</source>
        <translation>Beenden des Bildschirmschoners</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Optimization (Fit to screen)</source>
        <translation>Optimiert (an Bildschirm anpassen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch to Screen</source>
        <translation>Auf Bildschirmgröße strecken</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+101"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>In Order</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+102"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>Shuffle</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+102"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>Intelligent Random</source>
        <translation>Intelligenter Zufall</translation>
    </message>
    <message>
        <location line="-186"/>
        <source>Show all images in random order</source>
        <translation>Alle Bilder in zufälliger Reihenfolge zeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display images at random position</source>
        <translation>Bilder an zufälliger Position zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display a splash screen once </source>
        <translation>Einmal einen Startbildschirm zeigen </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At the beginning of screensaver, display a splash screen/image once </source>
        <translation>Zu Beginn des Bildschirmschoners einmal einen Startbildschirm bzw. ein Startbild zeigen </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[Select splash image...]</source>
        <translation>[Startbild auswählen …]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to select a splash image</source>
        <translation>Klicken, um ein Startbild auszuwählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Change Image Captions...</source>
        <translation>Bildunterschriften ändern …</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image Size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Sequence</source>
        <translation>Bildreihenfolge</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Image Caption</source>
        <translation>Bildunterschrift</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top of Screen</source>
        <translation>Oben am Bildschirm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom of Screen</source>
        <translation>Unten am Bildschirm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Above Image</source>
        <translation>Über dem Bild</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Below Image</source>
        <translation>Unter dem Bild</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fixed Position:</source>
        <translation>Feste Position:</translation>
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
        <translation>Schrift der Bildunterschrift ändern …</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>General Options</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+48"/>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Extact Fit</source>
        <translation>Genau einpassen</translation>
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
        <translation>Niedrig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto Low</source>
        <translation>Automatisch niedrig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto High</source>
        <translation>Automatisch hoch</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Flash Size:</source>
        <translation>Flash-Größe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Quality:</source>
        <translation>Flash-Qualität:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background Color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mute Flash Sound</source>
        <translation>Flash-Ton stumm schalten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Playing Block Options</source>
        <translation>Optionen für hängende Clips</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Max loop waiting time (secs):</source>
        <translation>Höchste Wartezeit auf Schleifenende (Sek.):</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+81"/>
        <source>Max download waiting time (secs):</source>
        <translation>Höchste Wartezeit für das Herunterladen (Sek.):</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+37"/>
        <source>Play Sequence</source>
        <translation>Wiedergabereihenfolge</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Video Size</source>
        <translation>Videogröße</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double Size</source>
        <translation>Doppelte Größe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Max download waiting time </source>
        <translation>Höchste Wartezeit für das Herunterladen </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(secs)</source>
        <translation>(Sek.)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mute video sounds</source>
        <translation>Videoton stumm schalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show player status bar</source>
        <translation>Statusleiste der Wiedergabe zeigen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Page Loading</source>
        <translation>Laden der Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Images</source>
        <translation>Bilder laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Sounds</source>
        <translation>Klänge laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Videos</source>
        <translation>Videos laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Scripts</source>
        <translation>Skripte laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Plug-ins</source>
        <translation>Plugins laden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page Actions</source>
        <translation>Verhalten der Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force Offline</source>
        <translation>Offline erzwingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Scrollbar</source>
        <translation>Bildlaufleiste ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flat Border</source>
        <translation>Flacher Rahmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Popup Window</source>
        <translation>Aufklappfenster verhindern</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Page Display Interval (secs):</source>
        <translation>Anzeigedauer je Seite (Sek.):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Browser Status Bar</source>
        <translation>Statusleiste des Browsers zeigen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Display Sequence</source>
        <translation>Anzeigereihenfolge</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sounds and Music</source>
        <translation>Klänge und Musik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play background music in Screensaver</source>
        <translation>Hintergrundmusik im Bildschirmschoner abspielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shuffle Play</source>
        <translation>Zufällige Wiedergabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop Play</source>
        <translation>Endlos wiederholen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Background Setting</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use solid color: </source>
        <translation>Einfarbig: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Image: </source>
        <translation>Bild: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Select...</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tiled</source>
        <translation>Gekachelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch</source>
        <translation>Gestreckt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Draw mode:</source>
        <translation>Zeichenmodus:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Transition Effects</source>
        <translation>Übergangseffekte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow reverse drawing procedure</source>
        <translation>Umgekehrten Zeichenablauf erlauben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear old image before drawing</source>
        <translation>Altes Bild vor dem Zeichnen löschen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> -  Double the transition effects</source>
        <translation> –  Übergangseffekte verdoppeln</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image Transparent Color Setting</source>
        <translation>Transparente Farbe des Bildes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparent color:</source>
        <translation>Transparente Farbe:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Saver Exit Conditions</source>
        <translation>Bedingungen zum Beenden des Bildschirmschoners</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Move Event</source>
        <translation>Mausbewegung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Button Press</source>
        <translation>Maustaste gedrückt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard Button Press</source>
        <translation>Taste gedrückt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show mouse cursor &amp;&amp; Ignore mouse events</source>
        <translation>Mauszeiger zeigen &amp;&amp; Mausereignisse nicht beachten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit only when press ESC key </source>
        <translation>Nur mit der Esc-Taste beenden </translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+86"/>
        <source>(Image: %1)</source>
        <translation>(Bild: %1)</translation>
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
        <translation>fett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>italic</source>
        <translation>kursiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>underline</source>
        <translation>unterstrichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>strikeout</source>
        <translation>durchgestrichen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Caption Font</source>
        <translation>Schrift der Bildunterschrift</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Caption Colour</source>
        <translation>Farbe der Bildunterschrift</translation>
    </message>
</context>
<context>
    <name>vexil::PicturesPage</name>
    <message>
        <location filename="../src/builder/PicturesPage.cpp" line="+22"/>
        <source>Add images here (%1), Up to 1000:</source>
        <translation>Bilder hier hinzufügen (%1), bis zu 1000:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Images Count: %1</source>
        <translation>Anzahl der Bilder: %1</translation>
    </message>
</context>
<context>
    <name>vexil::SaverForm</name>
    <message>
        <location filename="../src/saverwindow/qt/SaverForm.cpp" line="+70"/>
        <source>Screensaver</source>
        <translation>Bildschirmschoner</translation>
    </message>
</context>
<context>
    <name>vexil::SetupWizard</name>
    <message>
        <location filename="../tools/vexilsetup/qt/SetupWizard.cpp" line="+35"/>
        <source>Run Screensaver</source>
        <translation>Bildschirmschoner starten</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-25"/>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please read the following important information before continuing.</source>
        <translation>Bitte lesen Sie die folgenden wichtigen Informationen, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please read the following License Agreement. You must accept the terms of this agreement before continuing with the installation.</source>
        <translation>Bitte lesen Sie die folgende Lizenzvereinbarung. Sie müssen den Bedingungen dieser Vereinbarung zustimmen, bevor Sie mit der Installation fortfahren können.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>I &amp;accept the agreement</source>
        <translation>Ich &amp;akzeptiere die Vereinbarung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I &amp;do not accept the agreement</source>
        <translation>Ich akzeptiere die Vereinbarung &amp;nicht</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+10"/>
        <source>Select Destination Location</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where should %1 be installed?</source>
        <translation>Wohin soll %1 installiert werden?</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-72"/>
        <source>Setup will install %1 into the following folder.</source>
        <translation>%1 wird in den folgenden Ordner installiert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To continue, click Next. If you would like to select a different folder, click Browse.</source>
        <translation>Klicken Sie auf „Weiter“, um fortzufahren. Klicken Sie auf „Durchsuchen“, wenn Sie einen anderen Ordner wählen möchten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>B&amp;rowse...</source>
        <translation>&amp;Durchsuchen …</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Browse For Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+77"/>
        <source>Ready to Install</source>
        <translation>Bereit zur Installation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup is now ready to begin installing %1 on your computer.</source>
        <translation>Die Installation von %1 auf Ihrem Computer kann jetzt beginnen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Install to continue with the installation, or click Back if you want to review or change any settings.</source>
        <translation>Klicken Sie auf „Installieren“, um mit der Installation fortzufahren, oder auf „Zurück“, um Ihre Einstellungen zu überprüfen oder zu ändern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Install to continue with the installation.</source>
        <translation>Klicken Sie auf „Installieren“, um mit der Installation fortzufahren.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+3"/>
        <source>Destination location:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+3"/>
        <source>Applications menu folder:</source>
        <translation>Ordner im Anwendungsmenü:</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+8"/>
        <source>Installing</source>
        <translation>Installation läuft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait while Setup installs %1 on your computer.</source>
        <translation>Bitte warten Sie, während %1 auf Ihrem Computer installiert wird.</translation>
    </message>
    <message>
        <location line="+32"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+18"/>
        <source>Completing the %1 Setup Wizard</source>
        <translation>Installation von %1 abgeschlossen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+2"/>
        <source>Setup has finished installing %1 on your computer.</source>
        <translation>%1 wurde auf Ihrem Computer installiert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The application may be launched by selecting the installed icons.</source>
        <translation>Sie können die Anwendung über die installierten Symbole starten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click Finish to exit Setup.</source>
        <translation>Klicken Sie auf „Abschließen“, um die Installation zu beenden.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-76"/>
        <source>View the README file</source>
        <translation>README-Datei anzeigen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Setup - %1</source>
        <translation>Installation – %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Exit Setup</source>
        <translation>Installation beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup is not complete. If you exit now, the program will not be installed.

Exit Setup?</source>
        <translation>Die Installation ist noch nicht abgeschlossen. Wenn Sie jetzt abbrechen, wird das Programm nicht installiert.

Installation beenden?</translation>
    </message>
</context>
<context>
    <name>vexil::TAboutForm</name>
    <message>
        <location filename="../src/builder/AboutForm.cpp" line="+21"/>
        <source>Picture, Flash, video and web page screensavers.</source>
        <translation>Bildschirmschoner aus Bildern, Flash, Videos und Webseiten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Version %1 for Linux</source>
        <translation>Version %1 für Linux</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Verteilungsoptionen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Link Internet Banner</source>
        <translation>Internet-Banner verknüpfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Static Desktop Preview</source>
        <translation>Statische Vorschau für die Arbeitsfläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User license agreement </source>
        <translation>Lizenzvereinbarung </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp; Exit</source>
        <translation>Speichern &amp; schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Use Banner Image (the image size must be 468x60):</source>
        <translation>Banner-Bild verwenden (das Bild muss 468×60 Pixel groß sein):</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+39"/>
        <source>Open...</source>
        <translation>Öffnen …</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Hide Screensaver Title text in the banner area</source>
        <translation>Titel des Bildschirmschoners im Banner ausblenden</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tips Text of Banner: </source>
        <translation>Tipptext des Banners: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web Site Address of Banner:</source>
        <translation>Web-Adresse des Banners:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Use Image (the image size must be 152x112):</source>
        <translation>Bild verwenden (das Bild muss 152×112 Pixel groß sein):</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Load From File</source>
        <translation>Aus Datei laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save To File</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display user license agreement in the installation</source>
        <translation>Lizenzvereinbarung bei der Installation anzeigen</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Screensaver Name: Untitled</source>
        <translation>Name des Bildschirmschoners: Unbenannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author: Untitled</source>
        <translation>Autor: Unbenannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Site: Untitled</source>
        <translation>Webseite: Unbenannt</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+14"/>
        <source>%1 is not a picture that can be shown.</source>
        <translation>%1 ist kein Bild, das angezeigt werden kann.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot open file %1.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot create file %1.</source>
        <translation>Die Datei %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>vexil::TEffectPage</name>
    <message>
        <location filename="../src/builder/effects/qt/EffectPage.cpp" line="+34"/>
        <source>Select transition effects:</source>
        <translation>Übergangseffekte auswählen:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Expand all groups</source>
        <translation>Alle Gruppen aufklappen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse all groups</source>
        <translation>Alle Gruppen zuklappen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customize...</source>
        <translation>Anpassen …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Captions and effects of single pictures</source>
        <translation>Bildunterschriften und Effekte einzelner Bilder</translation>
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
        <translation>Übergangsgeschwindigkeit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redraw interval:</source>
        <translation>Wechselintervall:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
</context>
<context>
    <name>vexil::TImageForm</name>
    <message>
        <location filename="../src/builder/effects/qt/ImageForm.cpp" line="+35"/>
        <location line="+126"/>
        <source>Customized</source>
        <translation>Angepasst</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Customize Caption and Transtion Effects individually</source>
        <translation>Bildunterschriften und Übergangseffekte einzeln anpassen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Image File</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Caption</source>
        <translation>Bildunterschrift</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transition Effects</source>
        <translation>Übergangseffekte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>A</source>
        <comment>one letter for Select All</comment>
        <translation>A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N</source>
        <comment>one letter for Select None</comment>
        <translation>K</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select None</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand Nodes</source>
        <translation>Knoten aufklappen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse Nodes</source>
        <translation>Knoten zuklappen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use Default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Give the picture its own effects, starting from the ones ticked</source>
        <translation>Dem Bild eigene Effekte geben, ausgehend von den angekreuzten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open the picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear and reset all image captions</source>
        <translation>Alle Bildunterschriften leeren und zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save and Exit</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo and Exit</source>
        <translation>Verwerfen und schließen</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Select Effects:</source>
        <translation>Effekte auswählen:</translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Reset all properties?</source>
        <translation>Alle Eigenschaften zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>vexil::TVexilConfigForm</name>
    <message>
        <location filename="../src/builder/VexilConfigForm.cpp" line="+105"/>
        <source>Image Saver</source>
        <translation>Bilder-Bildschirmschoner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Screensaver Builder</source>
        <translation>Bilder-Bildschirmschoner erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Screensaver</source>
        <translation>Bilder-Bildschirmschoner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+12"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+12"/>
        <source>Build</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Preview Image Saver</source>
        <translation>Vorschau des Bilder-Bildschirmschoners</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flash Saver</source>
        <translation>Flash-Bildschirmschoner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Screensaver Builder</source>
        <translation>Flash-Bildschirmschoner erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Screensaver</source>
        <translation>Flash-Bildschirmschoner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview Flash Saver</source>
        <translation>Vorschau des Flash-Bildschirmschoners</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Saver</source>
        <translation>Video-Bildschirmschoner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Screensaver Builder</source>
        <translation>Video-Bildschirmschoner erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Screensaver</source>
        <translation>Video-Bildschirmschoner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview Video Saver</source>
        <translation>Vorschau des Video-Bildschirmschoners</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web Saver</source>
        <translation>Web-Bildschirmschoner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Screensaver Builder</source>
        <translation>Web-Bildschirmschoner erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Screensaver</source>
        <translation>Web-Bildschirmschoner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview Web Saver</source>
        <translation>Vorschau des Web-Bildschirmschoners</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>No web browser could be started to show the help.

The help is the file:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um die Hilfe zu zeigen.

Die Hilfe ist die Datei:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No web browser could be started to show the help.

The help is on the web page:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um die Hilfe zu zeigen.

Die Hilfe steht auf der Webseite:
%1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>&amp;Setting</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+218"/>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <location line="-210"/>
        <source>Set as Desktop Screensaver</source>
        <translation>Als Bildschirmschoner der Arbeitsfläche festlegen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set Desktop Screensaver Password</source>
        <translation>Passwort für den Bildschirmschoner festlegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save and E&amp;xit</source>
        <translation>Speichern und &amp;beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undo and &amp;Exit</source>
        <translation>Änderungen &amp;verwerfen und beenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+71"/>
        <source>Select Screensaver Builder</source>
        <translation>Art des Bildschirmschoners wählen</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Set Desktop Wallpaper</source>
        <translation>Hintergrundbild festlegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Centered</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiled</source>
        <translation>Gekachelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch</source>
        <translation>Gestreckt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Project</source>
        <translation>&amp;Projekt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Load Project</source>
        <translation>Projekt &amp;laden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save Project</source>
        <translation>Projekt &amp;speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Project &amp;As...</source>
        <translation>Projekt speichern &amp;unter …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Build Project</source>
        <translation>Projekt &amp;erstellen</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Home Page</source>
        <translation>Home&amp;page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email...</source>
        <translation>E-Mail …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Next Step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bac&amp;k</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Build</source>
        <translation>E&amp;rstellen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create screensaver installation</source>
        <translation>Installation des Bildschirmschoners erstellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview in full screen</source>
        <translation>Vorschau im Vollbild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save and Exit</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo and Exit</source>
        <translation>Verwerfen und schließen</translation>
    </message>
    <message>
        <location line="+277"/>
        <source>Screensaver projects (*.fly)</source>
        <translation>Bildschirmschoner-Projekte (*.fly)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Project as...</source>
        <translation>Projekt speichern unter …</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The project could not be saved to &quot;%1&quot;.

%2</source>
        <translation>Das Projekt konnte nicht in „%1“ gespeichert werden.

%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loading a project replaces the builder&apos;s settings.
Discard the changes made since they were last saved?</source>
        <translation>Beim Laden eines Projekts werden die Einstellungen ersetzt.
Änderungen seit dem letzten Speichern verwerfen?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The project &quot;%1&quot; could not be loaded.

%2</source>
        <translation>Das Projekt „%1“ konnte nicht geladen werden.

%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save screensaver installation as...</source>
        <translation>Installation des Bildschirmschoners speichern unter …</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Setup programs (*.run)</source>
        <translation>Installationsprogramme (*.run)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The settings could not be written to &quot;%1&quot;: %2.

Your changes are still here: make the folder writable and save again.</source>
        <translation>Die Einstellungen konnten nicht in „%1“ geschrieben werden: %2.

Ihre Änderungen sind noch vorhanden: Machen Sie den Ordner beschreibbar und speichern Sie erneut.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The picture &quot;%1&quot; could not be read.</source>
        <translation>Das Bild „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Would you like to save any modifies made before exit?</source>
        <translation>Möchten Sie die Änderungen vor dem Beenden speichern?</translation>
    </message>
</context>
<context>
    <name>vexil::VideoPage</name>
    <message>
        <location filename="../src/builder/VideoPage.cpp" line="+34"/>
        <source>Add Video files here (*.mp4, *.webm, *.mkv, *.ogv, *.flv; *.rm, *.ra, *.rmj, *.ram, *.rmm; *.mpg, *.mpeg, *.mpe, *.mov, *.asx, *.asf, *.wmv, *.avi, *.gif; or Internet online channels):</source>
        <translation>Videodateien hier hinzufügen (*.mp4, *.webm, *.mkv, *.ogv, *.flv; *.rm, *.ra, *.rmj, *.ram, *.rmm; *.mpg, *.mpeg, *.mpe, *.mov, *.asx, *.asf, *.wmv, *.avi, *.gif; oder Online-Kanäle):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add clips from local files</source>
        <translation>Clips aus lokalen Dateien hinzufügen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add RealPlayer Channel</source>
        <translation>RealPlayer-Kanal hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add MediaPlayer Channel</source>
        <translation>MediaPlayer-Kanal hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add QuickTime Channel</source>
        <translation>QuickTime-Kanal hinzufügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+7"/>
        <source>Preset Online Channels ...</source>
        <translation>Voreingestellte Online-Kanäle …</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Input Chanel URL: </source>
        <translation>Adresse des Kanals eingeben: </translation>
    </message>
</context>
<context>
    <name>vexil::WebPage</name>
    <message>
        <location filename="../src/builder/WebPage.cpp" line="+5"/>
        <source>Add web pages here (*.html, *.htm; *.mht; *.txt; http://*; or other documents that the built-in web browser shows)</source>
        <translation>Webseiten hier hinzufügen (*.html, *.htm; *.mht; *.txt; http://*; oder andere Dokumente, die der eingebaute Webbrowser anzeigt)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add URL</source>
        <translation>Adresse hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Favorites Folder</source>
        <translation>Favoriten-Ordner hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input Web Page URL, or Local File as URL: </source>
        <translation>Webseiten-Adresse oder lokale Datei als Adresse eingeben: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click to add resources for web pages</source>
        <translation>Klicken, um Ressourcen für Webseiten hinzuzufügen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pages saved as web archives (.mht) carry their pictures into the saver. Applets, music and other files a page uses must be in the page&apos;s own folder; add them with the link below.</source>
        <translation>Als Web-Archiv (.mht) gespeicherte Seiten bringen ihre Bilder in den Bildschirmschoner mit. Applets, Musik und andere Dateien einer Seite müssen im Ordner der Seite liegen; fügen Sie sie über den Link unten hinzu.</translation>
    </message>
</context>
</TS>
