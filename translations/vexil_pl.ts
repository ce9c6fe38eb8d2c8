<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>PasswordDialog</name>
    <message>
        <location filename="../tools/vexilpassword/PasswordDialogs.cpp" line="+38"/>
        <source>Screen Saver</source>
        <translation>Wygaszacz ekranu</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The screen saver is password protected.</source>
        <translation>Wygaszacz ekranu jest chroniony hasłem.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Change Screen Saver Password</source>
        <translation>Zmiana hasła wygaszacza ekranu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New password:</source>
        <translation>Nowe hasło:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm new password:</source>
        <translation>Potwierdź nowe hasło:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The passwords you typed do not match. The password was not changed.</source>
        <translation>Wpisane hasła nie są zgodne. Hasło nie zostało zmienione.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/builder/DesktopSaverAction.cpp" line="+16"/>
        <source>Set as Desktop Screensaver</source>
        <translation>Ustaw jako wygaszacz ekranu pulpitu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start &quot;%1&quot; after this many minutes without input.

Keep it shorter than the desktop&apos;s own screen blank time
(in its power settings), or the screen goes dark first.</source>
        <translation>Uruchamiaj „%1” po tylu minutach bezczynności.

Czas ten powinien być krótszy niż czas wygaszania ekranu pulpitu
(w ustawieniach zasilania), w przeciwnym razie ekran najpierw się wyłączy.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The screensaver could not be set:
%1</source>
        <translation>Nie można ustawić wygaszacza ekranu:
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The screensaver settings could not be written:
%1</source>
        <translation>Nie można zapisać ustawień wygaszacza ekranu:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is now the desktop screensaver.</source>
        <translation>„%1” jest teraz wygaszaczem ekranu pulpitu.</translation>
    </message>
</context>
<context>
    <name>SaverPlayer</name>
    <message>
        <location filename="../src/media/flash/qt/FlashFullscreenForm.cpp" line="+32"/>
        <location filename="../src/media/video/qt/VideoFullscreenForm.cpp" line="+28"/>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playing Flash failed, Please install Shockware Flash firstly.</source>
        <translation>Nie można odtworzyć animacji Flash. Najpierw zainstaluj Shockwave Flash.</translation>
    </message>
    <message>
        <location filename="../src/media/video/qt/VideoFullscreenForm.cpp" line="+55"/>
        <source>Loading MediaPlayer failed, Please install it firstly.</source>
        <translation>Nie można wczytać programu MediaPlayer. Najpierw go zainstaluj.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Loading RealPlayer failed, Please install it firstly.</source>
        <translation>Nie można wczytać programu RealPlayer. Najpierw go zainstaluj.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Loading QuickTime failed, Please install it firstly.</source>
        <translation>Nie można wczytać programu QuickTime. Najpierw go zainstaluj.</translation>
    </message>
</context>
<context>
    <name>SetupMain</name>
    <message>
        <location filename="../tools/vexilsetup/qt/PagesMain.cpp" line="+64"/>
        <source>Setup</source>
        <translation>Instalacja</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+126"/>
        <source>Setup - %1</source>
        <translation>Instalacja – %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+3"/>
        <source>This will install %1. Do you wish to continue?</source>
        <translation>Zostanie zainstalowany program %1. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uninstall</source>
        <translation>Odinstalowanie</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+70"/>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>Czy na pewno całkowicie usunąć program %1 i wszystkie jego składniki?</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+15"/>
        <source>%1 was successfully removed from your computer.</source>
        <translation>Program %1 został usunięty z komputera.</translation>
    </message>
</context>
<context>
    <name>vexil</name>
    <message>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+54"/>
        <source>Cannot create the folder %1: %2</source>
        <translation>Nie można utworzyć katalogu %1: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+14"/>
        <location line="+8"/>
        <location line="+61"/>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot replace %1: %2</source>
        <translation>Nie można zastąpić %1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot create the registry key %1</source>
        <translation>Nie można utworzyć klucza rejestru %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot write the registry value %1</source>
        <translation>Nie można zapisać wartości rejestru %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot count the users of %1</source>
        <translation>Nie można policzyć użytkowników %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="+47"/>
        <source>Cannot write %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <location filename="../src/platform/IdleAgentInstall.cpp" line="+82"/>
        <source>%1 seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 minute</source>
        <translation>1 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location filename="../src/platform/ScreenSaverSession.cpp" line="+43"/>
        <source>a Wayland session</source>
        <translation>sesja Wayland</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an X11 session</source>
        <translation>sesja X11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+135"/>
        <source>Copying %1</source>
        <translation>Kopiowanie %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Writing registry values</source>
        <translation>Zapisywanie wartości rejestru</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writing %1</source>
        <translation>Zapisywanie %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating the menu folder</source>
        <translation>Tworzenie katalogu w menu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating the launcher %1</source>
        <translation>Tworzenie aktywatora %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Setting up the idle agent</source>
        <translation>Konfigurowanie agenta bezczynności</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Registering the screensaver</source>
        <translation>Rejestrowanie wygaszacza ekranu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writing the uninstaller</source>
        <translation>Zapisywanie deinstalatora</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The installation failed and was undone.</source>
        <translation>Instalacja się nie powiodła i została wycofana.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now XScreenSaver&apos;s screensaver.</source>
        <translation>%1 jest teraz wygaszaczem ekranu XScreenSavera.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 starts after %2 of idle time through the vexil idle agent (%3 runs no XScreenSaver). Keep that time shorter than the desktop&apos;s screen blank time; the idle time is set in %4.</source>
        <translation>%1 uruchamia się po %2 bezczynności za pośrednictwem agenta bezczynności vexil (%3 nie uruchamia XScreenSavera). Ten czas powinien być krótszy od czasu wygaszania ekranu w środowisku; czas bezczynności ustawia się w %4.</translation>
    </message>
    <message>
        <location filename="../src/builder/desktop/DesktopActions.cpp" line="+285"/>
        <source>&quot;%1&quot; starts after %2 of idle time through the vexil idle agent (%3 runs no XScreenSaver).</source>
        <translation>„%1” uruchamia się po %2 bezczynności za pośrednictwem agenta bezczynności vexil (%3 nie uruchamia XScreenSavera).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The agent starts with every session from %1. The desktop&apos;s own screen lock and blanking stay as they are: keep the idle time shorter than the desktop&apos;s screen blank time.</source>
        <translation>Agent uruchamia się z każdą sesją z pliku %1. Blokada i wygaszanie ekranu w środowisku pozostają bez zmian: czas bezczynności powinien być krótszy od czasu wygaszania ekranu w środowisku.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+8"/>
        <source>The agent could not be started now; it starts with your next session.</source>
        <translation>Nie udało się teraz uruchomić agenta; uruchomi się przy następnej sesji.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupLoad.cpp" line="+33"/>
        <source>Please get a new copy of this setup file.</source>
        <translation>Pobierz nową kopię tego pliku instalacyjnego.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/qt/PagesMain.cpp" line="-3"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-6"/>
        <source>Some parts could not be removed:</source>
        <translation>Nie udało się usunąć niektórych elementów:</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPaths.cpp" line="+49"/>
        <source>&quot;%1&quot; leaves its folder</source>
        <translation>„%1” wychodzi poza swój katalog</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot; is not a name inside its folder</source>
        <translation>„%1” nie jest nazwą wewnątrz swojego katalogu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a name</source>
        <translation>„%1” nie jest nazwą</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1&quot; does not start with a folder constant</source>
        <translation>„%1” nie zaczyna się od stałej katalogu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unknown folder constant {%1}</source>
        <translation>nieznana stała katalogu {%1}</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The setup would write outside its folder: %1</source>
        <translation>Instalator zapisałby dane poza swoim katalogiem: %1</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPlan.cpp" line="+43"/>
        <source>the entry has no %1</source>
        <translation>we wpisie brakuje %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the setup file holds %1 files for one DestName</source>
        <translation>plik instalacyjny zawiera %1 plików dla jednej nazwy DestName</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>unknown registry root &quot;%1&quot;</source>
        <translation>nieznany korzeń rejestru „%1”</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>only string registry values can be written</source>
        <translation>do rejestru można zapisywać tylko wartości tekstowe</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>a launcher is named by one name after its folder</source>
        <translation>aktywator nazywa się jedną nazwą po swoim katalogu</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The installer script&apos;s DefaultDirName cannot be used: %1</source>
        <translation>Nie można użyć wartości DefaultDirName ze skryptu instalacyjnego: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The folder %1 is outside your home folder; choose a folder of your own.</source>
        <translation>Katalog %1 leży poza katalogiem domowym; wybierz własny katalog.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The installation was refused.</source>
        <translation>Instalacja została odrzucona.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupSource.cpp" line="+42"/>
        <source>The setup file holds a file of no entry: %1</source>
        <translation>Plik instalacyjny zawiera plik bez wpisu: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The setup file holds an unexpected file: %1</source>
        <translation>Plik instalacyjny zawiera nieoczekiwany plik: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The setup file holds no installer script.</source>
        <translation>Plik instalacyjny nie zawiera skryptu instalacyjnego.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setup file&apos;s installer script is damaged: %1</source>
        <translation>Skrypt instalacyjny w pliku instalacyjnym jest uszkodzony: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The installer script names no application.</source>
        <translation>Skrypt instalacyjny nie podaje nazwy programu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setup file holds files for line %1, which is no [Files] entry.</source>
        <translation>Plik instalacyjny zawiera pliki dla wiersza %1, który nie jest wpisem [Files].</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="-18"/>
        <source>Cannot write the user count of %1</source>
        <translation>Nie można zapisać liczby użytkowników %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot delete the registry key %1</source>
        <translation>Nie można usunąć klucza rejestru %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot put back the idle agent&apos;s settings in %1</source>
        <translation>Nie można przywrócić ustawień agenta bezczynności w %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot remove %1: %2</source>
        <translation>Nie można usunąć %1: %2</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/UninstallLog.cpp" line="+113"/>
        <location line="+70"/>
        <location line="+22"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>The uninstall log is damaged (line %1).</source>
        <translation>Dziennik deinstalacji jest uszkodzony (wiersz %1).</translation>
    </message>
    <message>
        <location line="-117"/>
        <location line="+5"/>
        <location line="+42"/>
        <location line="+60"/>
        <source>The uninstall log names a place outside the installation: %1</source>
        <translation>Dziennik deinstalacji wskazuje miejsce poza instalacją: %1</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>The uninstall log names an unusable path: %1</source>
        <translation>Dziennik deinstalacji wskazuje nieprawidłową ścieżkę: %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The uninstall log %1 cannot be read.</source>
        <translation>Nie można odczytać dziennika deinstalacji %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 is no uninstall log.</source>
        <translation>Plik %1 nie jest dziennikiem deinstalacji.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The uninstall log does not belong to the folder it is in.</source>
        <translation>Dziennik deinstalacji nie należy do katalogu, w którym się znajduje.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The uninstall log names a folder outside your own: %1</source>
        <translation>Dziennik deinstalacji wskazuje katalog poza Twoimi katalogami: %1</translation>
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
        <translation>Plik instalacyjny jest uszkodzony.</translation>
    </message>
    <message>
        <location line="-351"/>
        <source>The setup file holds something other than plain files.</source>
        <translation>Plik instalacyjny zawiera coś innego niż zwykłe pliki.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The setup file names a place outside its folder: %1.</source>
        <translation>Plik instalacyjny wskazuje miejsce poza swoim katalogiem: %1.</translation>
    </message>
    <message>
        <location line="+250"/>
        <location line="+107"/>
        <source>The setup file cannot be read.</source>
        <translation>Nie można odczytać pliku instalacyjnego.</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+5"/>
        <location line="+14"/>
        <location line="+12"/>
        <source>The setup file is damaged or incomplete.</source>
        <translation>Plik instalacyjny jest uszkodzony lub niekompletny.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The setup file cannot be unpacked.</source>
        <translation>Nie można rozpakować pliku instalacyjnego.</translation>
    </message>
    <message>
        <location filename="../src/builder/desktop/DesktopActions.h" line="+111"/>
        <source>Please select a image file.</source>
        <translation>Proszę wybrać plik obrazu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No supported desktop was found to set the wallpaper on.</source>
        <translation>Nie znaleziono obsługiwanego pulpitu, na którym można ustawić tapetę.</translation>
    </message>
    <message>
        <location filename="../src/builder/lists/CheckList.h" line="+54"/>
        <source>This URL is invalid, please input again.</source>
        <translation>Ten adres jest nieprawidłowy, proszę wpisać go ponownie.</translation>
    </message>
    <message>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+34"/>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <location filename="../src/build/BuildInputs.cpp" line="+24"/>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+1"/>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <translation>Nie można zapisać „%1”: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot create the folder &quot;%1&quot;: %2.</source>
        <translation>Nie można utworzyć folderu „%1”: %2.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The screensaver needs a name: type one under &quot;Saver Information&quot;.</source>
        <translation>Wygaszacz ekranu potrzebuje nazwy: wpisz ją w „Informacje o wygaszaczu”.</translation>
    </message>
    <message>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+2"/>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Nie można odczytać „%1”: %2.</translation>
    </message>
    <message>
        <location filename="../tools/vexilbuild/InstallScript.cpp" line="+71"/>
        <source>a quoted value is not closed</source>
        <translation>wartość w cudzysłowie nie jest zamknięta</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>text after a quoted value</source>
        <translation>tekst po wartości w cudzysłowie</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>expected &quot;Field: value&quot; in [%1]</source>
        <translation>oczekiwano „Pole: wartość” w [%1]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unknown field &quot;%1&quot; in [%2]</source>
        <translation>nieznane pole „%1” w [%2]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>field &quot;%1&quot; given twice</source>
        <translation>pole „%1” podano dwukrotnie</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>a section header is not closed</source>
        <translation>nagłówek sekcji nie jest zamknięty</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown section [%1]</source>
        <translation>nieznana sekcja [%1]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>text before the first section</source>
        <translation>tekst przed pierwszą sekcją</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>expected &quot;Name=Value&quot; in [Setup]</source>
        <translation>oczekiwano „Nazwa=Wartość” w [Setup]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown directive &quot;%1&quot;</source>
        <translation>nieznana dyrektywa „%1”</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>text after the value</source>
        <translation>tekst po wartości</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>a constant is not closed</source>
        <translation>stała nie jest zamknięta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unknown constant {%1}</source>
        <translation>nieznana stała {%1}</translation>
    </message>
    <message>
        <location filename="../tools/vexilbuild/InstallScript.h" line="+31"/>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupMain.cpp" line="+36"/>
        <source>There is no display to show the setup on and no terminal to ask in. Run it with --silent to install without questions.</source>
        <translation>Brak ekranu, na którym można pokazać instalator, i terminala, w którym można zadać pytania. Uruchom go z opcją --silent, aby zainstalować bez pytań.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-128"/>
        <source>Press Enter to keep this folder, or type another one:</source>
        <translation>Naciśnij Enter, aby zachować ten folder, lub wpisz inny:</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Do you accept the agreement?</source>
        <translation>Czy akceptujesz warunki umowy?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install now?</source>
        <translation>Zainstalować teraz?</translation>
    </message>
    <message>
        <location filename="../src/build/Build.cpp" line="+50"/>
        <source>A program of the saver&apos;s bundle cannot be read: %1</source>
        <translation>Nie można odczytać programu z bibliotek wygaszacza: %1</translation>
    </message>
    <message>
        <location filename="../src/build/BuiltSettings.cpp" line="+57"/>
        <source>Nothing to build: the picture list holds no picture that is ticked and can be found.</source>
        <translation>Nie ma czego utworzyć: lista obrazów nie zawiera żadnego zaznaczonego obrazu, który można znaleźć.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the Flash list holds no movie that is ticked and can be found.</source>
        <translation>Nie ma czego utworzyć: lista Flash nie zawiera żadnego zaznaczonego filmu, który można znaleźć.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the video list holds no video or channel that is ticked and can be found.</source>
        <translation>Nie ma czego utworzyć: lista wideo nie zawiera żadnego zaznaczonego filmu ani kanału, który można znaleźć.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the web list holds no page that is ticked and can be found.</source>
        <translation>Nie ma czego utworzyć: lista stron nie zawiera żadnej zaznaczonej strony, którą można znaleźć.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add some, tick them and build again.</source>
        <translation>Dodaj kilka, zaznacz je i utwórz ponownie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not found:</source>
        <translation>Nie znaleziono:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  and %1 more</source>
        <translation>  i %1 więcej</translation>
    </message>
    <message>
        <location filename="../src/build/ScriptText.cpp" line="+16"/>
        <source>A name or path holds a line break or control character: %1</source>
        <translation>Nazwa lub ścieżka zawiera podział wiersza lub znak sterujący: %1</translation>
    </message>
</context>
<context>
    <name>vexil::BuildPage</name>
    <message>
        <location filename="../src/builder/BuildPage.cpp" line="+51"/>
        <source>Saver Information</source>
        <translation>Informacje o wygaszaczu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Readme Text</source>
        <translation>Plik Czytaj to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installation Options</source>
        <translation>Opcje instalacji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Building Progress</source>
        <translation>Postęp tworzenia</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Screensaver Name (Optional)</source>
        <translation>Nazwa wygaszacza ekranu (opcjonalnie)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Author Information (Optional)</source>
        <translation>Informacje o autorze (opcjonalnie)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Website:</source>
        <translation>Strona WWW:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>(Hint: click &quot;Build&quot; button to create and save your screensaver installation, or click &quot;Readme Text&quot; to add a description about your screensaver.)</source>
        <translation>(Wskazówka: kliknij „Utwórz”, aby utworzyć i zapisać instalator wygaszacza ekranu, lub kliknij „Plik Czytaj to”, aby dodać opis wygaszacza ekranu.)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Readme Text (Optional)</source>
        <translation>Plik Czytaj to (opcjonalnie)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Load From File</source>
        <translation>Wczytaj z pliku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save To File</source>
        <translation>Zapisz do pliku</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <source>Text (*.txt)</source>
        <translation>Tekst (*.txt)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Save Readme Text</source>
        <translation>Zapisz plik Czytaj to</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The readme could not be saved to &quot;%1&quot;.</source>
        <translation>Nie można zapisać pliku Czytaj to w „%1”.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select Screensaver Icon...</source>
        <translation>Wybierz ikonę wygaszacza ekranu…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Icons (*.ico)</source>
        <translation>Ikony (*.ico)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Distribution Options...</source>
        <translation>Opcje dystrybucji…</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Installation</source>
        <translation>Instalacja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable all setup prompts</source>
        <translation>Wyłącz wszystkie pytania instalatora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not create desktop shortcut  icons</source>
        <translation>Nie twórz skrótów na pulpicie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable all user settings</source>
        <translation>Wyłącz wszystkie ustawienia użytkownika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide &quot;Orvane&quot; text in the about window</source>
        <translation>Ukryj napis „Orvane” w oknie O programie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypt Image Files</source>
        <translation>Szyfruj pliki obrazów</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Building...</source>
        <translation>Tworzenie…</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Build Successful, Would you like to test the installation now?</source>
        <translation>Utworzono pomyślnie. Czy chcesz teraz przetestować instalację?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Build Failed, Please try it again.</source>
        <translation>Tworzenie nie powiodło się. Spróbuj ponownie.</translation>
    </message>
    <message>
        <location filename="../src/builder/BuildProgressText.cpp" line="+23"/>
        <source>Compiling %1</source>
        <translation>Kompilowanie: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading file: %1</source>
        <translation>Odczytywanie pliku: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compressing 1 file, %1</source>
        <translation>Kompresowanie 1 pliku, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compressing %1 files, %2</source>
        <translation>Kompresowanie plików: %1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing setup program: %1</source>
        <translation>Zapisywanie programu instalacyjnego: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setup program written: %1</source>
        <translation>Zapisano program instalacyjny: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Left out, not found: %1</source>
        <translation>Pominięto, nie znaleziono: %1</translation>
    </message>
</context>
<context>
    <name>vexil::ColorBox</name>
    <message>
        <location filename="../src/builder/ColorBox.cpp" line="+16"/>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Bordowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Custom...</source>
        <translation>Własny…</translation>
    </message>
</context>
<context>
    <name>vexil::CompilerRun</name>
    <message>
        <location filename="../src/builder/CompilerRun.cpp" line="+46"/>
        <source>no private runtime folder</source>
        <translation>brak prywatnego katalogu uruchomieniowego</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The builder cannot listen for the compiler: </source>
        <translation>Kreator nie może oczekiwać na kompilator: </translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The compiler&apos;s messages could not be read.</source>
        <translation>Nie można odczytać komunikatów kompilatora.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The installer compiler could not be started: </source>
        <translation>Nie można uruchomić kompilatora instalatora: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The installer compiler ended abnormally.</source>
        <translation>Kompilator instalatora zakończył działanie nieprawidłowo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The installer compiler ended without a result (exit code %1).</source>
        <translation>Kompilator instalatora zakończył działanie bez wyniku (kod wyjścia %1).</translation>
    </message>
</context>
<context>
    <name>vexil::EffectCatalogue</name>
    <message>
        <location filename="../src/builder/effects/EffectNames.cpp" line="+10"/>
        <source>Expand</source>
        <translation>Rozciąganie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from right</source>
        <translation>Rozciąganie od prawej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from left</source>
        <translation>Rozciąganie od lewej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from right</source>
        <translation>Rozciąganie do wewnątrz od prawej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from left</source>
        <translation>Rozciąganie do wewnątrz od lewej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in to middle</source>
        <translation>Rozciąganie do środka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from middle</source>
        <translation>Rozciąganie od środka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from sides</source>
        <translation>Rozciąganie do wewnątrz z boków</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom</source>
        <translation>Rozciąganie od dołu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top</source>
        <translation>Rozciąganie od góry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from bottom</source>
        <translation>Rozciąganie do wewnątrz od dołu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from top</source>
        <translation>Rozciąganie do wewnątrz od góry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in to middle (horiz)</source>
        <translation>Rozciąganie do środka (poziomo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from middle (horiz)</source>
        <translation>Rozciąganie od środka (poziomo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from top / bottom</source>
        <translation>Rozciąganie do wewnątrz z góry i z dołu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom right</source>
        <translation>Rozciąganie od prawego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top right</source>
        <translation>Rozciąganie od prawego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top left</source>
        <translation>Rozciąganie od lewego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom left</source>
        <translation>Rozciąganie od lewego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from centre</source>
        <translation>Rozciąganie od centrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Expand to middle</source>
        <translation>Rozciąganie ćwiartek do środka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide</source>
        <translation>Wsuwanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from right</source>
        <translation>Wsuwanie od prawej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from left</source>
        <translation>Wsuwanie od lewej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom</source>
        <translation>Wsuwanie od dołu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top</source>
        <translation>Wsuwanie od góry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top / bottom</source>
        <translation>Wsuwanie z góry i z dołu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom right</source>
        <translation>Wsuwanie od prawego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top right</source>
        <translation>Wsuwanie od prawego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top left</source>
        <translation>Wsuwanie od lewego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom left</source>
        <translation>Wsuwanie od lewego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Slide in to middle</source>
        <translation>Wsuwanie ćwiartek do środka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal</source>
        <translation>Odkrywanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from left</source>
        <translation>Odkrywanie od lewej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from right</source>
        <translation>Odkrywanie od prawej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal out from middle</source>
        <translation>Odkrywanie od środka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal in from sides</source>
        <translation>Odkrywanie z boków</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top</source>
        <translation>Odkrywanie od góry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom</source>
        <translation>Odkrywanie od dołu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from middle (horiz)</source>
        <translation>Odkrywanie od środka (poziomo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top left</source>
        <translation>Odkrywanie od lewego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom left</source>
        <translation>Odkrywanie od lewego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom right</source>
        <translation>Odkrywanie od prawego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top right</source>
        <translation>Odkrywanie od prawego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal out from centre</source>
        <translation>Odkrywanie od centrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal in to centre</source>
        <translation>Odkrywanie do centrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Reveal in to middle</source>
        <translation>Odkrywanie ćwiartek do środka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll and build up</source>
        <translation>Rozwijanie i narastanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from left</source>
        <translation>Rozwijanie od lewej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from right</source>
        <translation>Rozwijanie od prawej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build up from right</source>
        <translation>Narastanie od prawej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build up from left</source>
        <translation>Narastanie od lewej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from top</source>
        <translation>Rozwijanie od góry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from bottom</source>
        <translation>Rozwijanie od dołu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and contract</source>
        <translation>Pojawianie się i kurczenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to top left</source>
        <translation>Pojawianie się i kurczenie do lewego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to bottom left</source>
        <translation>Pojawianie się i kurczenie do lewego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to bottom right</source>
        <translation>Pojawianie się i kurczenie do prawego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to top right</source>
        <translation>Pojawianie się i kurczenie do prawego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to middle</source>
        <translation>Pojawianie się i kurczenie do środka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved and circular</source>
        <translation>Łuki i koła</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from left</source>
        <translation>Odkrywanie łukiem od lewej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from right</source>
        <translation>Odkrywanie łukiem od prawej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from top</source>
        <translation>Odkrywanie łukiem od góry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from bottom</source>
        <translation>Odkrywanie łukiem od dołu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from top left</source>
        <translation>Odkrywanie łukiem od lewego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from top right</source>
        <translation>Odkrywanie łukiem od prawego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from bottom left</source>
        <translation>Odkrywanie łukiem od lewego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from bottom right</source>
        <translation>Odkrywanie łukiem od prawego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circular reveal from centre</source>
        <translation>Odkrywanie kołem od centrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circular reveal to centre</source>
        <translation>Odkrywanie kołem do centrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars</source>
        <translation>Paski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars in from right</source>
        <translation>Paski od prawej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars in from left</source>
        <translation>Paski od lewej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars left then right</source>
        <translation>Paski z lewej, potem z prawej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars right then left</source>
        <translation>Paski z prawej, potem z lewej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from both sides</source>
        <translation>Paski z obu stron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from bottom</source>
        <translation>Paski od dołu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from top</source>
        <translation>Paski od góry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars top then bottom</source>
        <translation>Paski z góry, potem z dołu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars bottom then top</source>
        <translation>Paski z dołu, potem z góry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from top and bottom</source>
        <translation>Paski z góry i z dołu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss cross</source>
        <translation>Na krzyż</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from bottom right</source>
        <translation>Odkrywanie na krzyż od prawego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top right</source>
        <translation>Odkrywanie na krzyż od prawego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from bottom left</source>
        <translation>Odkrywanie na krzyż od lewego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top left</source>
        <translation>Odkrywanie na krzyż od lewego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from top left</source>
        <translation>Odkrywanie na krzyż z odbiciem od lewego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from bottom left</source>
        <translation>Odkrywanie na krzyż z odbiciem od lewego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from top right</source>
        <translation>Odkrywanie na krzyż z odbiciem od prawego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from bottom right</source>
        <translation>Odkrywanie na krzyż z odbiciem od prawego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from right top and bottom</source>
        <translation>Odkrywanie na krzyż z prawej, z góry i z dołu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from left top and bottom</source>
        <translation>Odkrywanie na krzyż z lewej, z góry i z dołu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from left right and bottom</source>
        <translation>Odkrywanie na krzyż z lewej, z prawej i z dołu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Criss Cross reveal from left right and top</source>
        <translation>Odkrywanie na krzyż z lewej, z prawej i z góry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top left right and bottom</source>
        <translation>Odkrywanie na krzyż z góry, z lewej, z prawej i z dołu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Criss Cross reveal from bottom left top right</source>
        <translation>Odkrywanie na krzyż od lewego dolnego i prawego górnego rogu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uneven shred</source>
        <translation>Nierówne strzępy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from right</source>
        <translation>Nierówne strzępy od prawej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from left</source>
        <translation>Nierówne strzępy od lewej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred out from middle (horiz)</source>
        <translation>Nierówne strzępy od środka (poziomo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred in to middle (horiz)</source>
        <translation>Nierówne strzępy do środka (poziomo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unven shred from bottom</source>
        <translation>Nierówne strzępy od dołu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top</source>
        <translation>Nierówne strzępy od góry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horizon</source>
        <translation>Nierówne strzępy od horyzontu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred in to horizon</source>
        <translation>Nierówne strzępy do horyzontu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and right</source>
        <translation>Nierówne strzępy z dołu i z prawej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and right</source>
        <translation>Nierówne strzępy z góry i z prawej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and left</source>
        <translation>Nierówne strzępy z dołu i z lewej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and left</source>
        <translation>Nierówne strzępy z góry i z lewej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horiz and right</source>
        <translation>Nierówne strzępy od horyzontu i z prawej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horiz and left</source>
        <translation>Nierówne strzępy od horyzontu i z lewej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and vert middle</source>
        <translation>Nierówne strzępy z dołu i od pionowego środka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and vert middle</source>
        <translation>Nierówne strzępy z góry i od pionowego środka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from centre</source>
        <translation>Nierówne strzępy od centrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred to centre</source>
        <translation>Nierówne strzępy do centrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagonal and starburst</source>
        <translation>Przekątne i rozbłysk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from top left</source>
        <translation>Odkrywanie po przekątnej od lewego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from top right</source>
        <translation>Odkrywanie po przekątnej od prawego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from bottom left</source>
        <translation>Odkrywanie po przekątnej od lewego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from bottom right</source>
        <translation>Odkrywanie po przekątnej od prawego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagonal sweep from top left bottom right anticlockwise</source>
        <translation>Omiatanie po przekątnej od lewego górnego i prawego dolnego rogu przeciwnie do wskazówek zegara</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagonal sweep from top left bottom right clockwise</source>
        <translation>Omiatanie po przekątnej od lewego górnego i prawego dolnego rogu zgodnie ze wskazówkami zegara</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starburst clockwise from center</source>
        <translation>Rozbłysk od centrum zgodnie ze wskazówkami zegara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triangular shred to top left</source>
        <translation>Trójkątne strzępy do lewego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fade and pivot</source>
        <translation>Przenikanie i obrót</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fade</source>
        <translation>Przenikanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from top left</source>
        <translation>Obrót wokół lewego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from bottom left</source>
        <translation>Obrót wokół lewego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from top right</source>
        <translation>Obrót wokół prawego górnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from bottom right</source>
        <translation>Obrót wokół prawego dolnego rogu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle and squares</source>
        <translation>Cętki i kwadraty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from right</source>
        <translation>Cętki pojawiające się od prawej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from left</source>
        <translation>Cętki pojawiające się od lewej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from bottom</source>
        <translation>Cętki pojawiające się od dołu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from top</source>
        <translation>Cętki pojawiające się od góry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random squares appear</source>
        <translation>Losowo pojawiające się kwadraty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push</source>
        <translation>Wypychanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push right</source>
        <translation>Wypychanie w prawo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push left</source>
        <translation>Wypychanie w lewo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and squeeze right</source>
        <translation>Wypychanie ze ściśnięciem w prawo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and squeeze left</source>
        <translation>Wypychanie ze ściśnięciem w lewo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push down</source>
        <translation>Wypychanie w dół</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push up</source>
        <translation>Wypychanie w górę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and sqeeze down</source>
        <translation>Wypychanie ze ściśnięciem w dół</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and sqeeze up</source>
        <translation>Wypychanie ze ściśnięciem w górę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blinds</source>
        <translation>Żaluzje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind vertically</source>
        <translation>Żaluzje pionowe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind horizontally</source>
        <translation>Żaluzje poziome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from left</source>
        <translation>Nierówne żaluzje od lewej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from right</source>
        <translation>Nierówne żaluzje od prawej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from top</source>
        <translation>Nierówne żaluzje od góry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from bottom</source>
        <translation>Nierówne żaluzje od dołu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep, shred and rotate</source>
        <translation>Omiatanie, strzępy i obracanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangular shred</source>
        <translation>Prostokątne strzępy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep clockwise</source>
        <translation>Omiatanie zgodnie ze wskazówkami zegara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep anticlockwise</source>
        <translation>Omiatanie przeciwnie do wskazówek zegara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangles apear from left and disapear to right</source>
        <translation>Prostokąty pojawiające się z lewej i znikające w prawo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from right and disapear to left</source>
        <translation>Prostokąty pojawiające się z prawej i znikające w lewo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from up and disapear to bottom</source>
        <translation>Prostokąty pojawiające się u góry i znikające w dół</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from bottom and disapear to up</source>
        <translation>Prostokąty pojawiające się u dołu i znikające w górę</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotational rectangle</source>
        <translation>Obracający się prostokąt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotational star</source>
        <translation>Obracająca się gwiazda</translation>
    </message>
</context>
<context>
    <name>vexil::FlashPage</name>
    <message>
        <location filename="../src/builder/FlashPage.cpp" line="+13"/>
        <source>Add Flash files here (*.swf):</source>
        <translation>Dodaj tutaj pliki Flash (*.swf):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add from Files</source>
        <translation>Dodaj z plików</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add from Web URL</source>
        <translation>Dodaj z adresu WWW</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Input Web URL of Flash: </source>
        <translation>Wpisz adres WWW pliku Flash: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add external text, script or resource files for flash</source>
        <translation>Dodaj zewnętrzne pliki tekstowe, skrypty lub zasoby dla Flash</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(Note: the external files must be in the same path as the  flash clips)</source>
        <translation>(Uwaga: pliki zewnętrzne muszą znajdować się w tym samym katalogu co klipy Flash)</translation>
    </message>
</context>
<context>
    <name>vexil::ListPage</name>
    <message>
        <location filename="../src/builder/Controls.h" line="+79"/>
        <source>Pictures</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/builder/ListPage.cpp" line="+30"/>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <location filename="../src/builder/InlinePreview.cpp" line="+29"/>
        <source>Play/Stop</source>
        <translation>Odtwórz/Zatrzymaj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <location filename="../src/builder/ListPage.cpp" line="-5"/>
        <source>All Support Types</source>
        <translation>Wszystkie obsługiwane typy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mp3 Files</source>
        <translation>Pliki MP3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave Files</source>
        <translation>Pliki Wave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MIDI Files</source>
        <translation>Pliki MIDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WMA Files</source>
        <translation>Pliki WMA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Files (All Types)</source>
        <translation>Pliki multimedialne (wszystkie typy)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RealMedia Files</source>
        <translation>Pliki RealMedia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MediaPlayer Files</source>
        <translation>Pliki MediaPlayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AVI Files</source>
        <translation>Pliki AVI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Files</source>
        <translation>Pliki GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash files</source>
        <translation>Pliki Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Pages</source>
        <translation>Strony WWW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource files for web pages</source>
        <translation>Pliki zasobów dla stron WWW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Move Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <location filename="../src/builder/PicturesPage.cpp" line="+19"/>
        <location filename="../src/builder/WebPage.cpp" line="+16"/>
        <source>Select a folder that includes image files:</source>
        <translation>Wybierz katalog zawierający pliki obrazów:</translation>
    </message>
</context>
<context>
    <name>vexil::MusicPage</name>
    <message>
        <location filename="../src/builder/MusicPage.cpp" line="+29"/>
        <source>Add background music here (MP3, WMA, WAV, MIDI, OGG, FLAC, M4A, OPUS):</source>
        <translation>Dodaj tutaj muzykę w tle (MP3, WMA, WAV, MIDI, OGG, FLAC, M4A, OPUS):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select Mp3 Player:</source>
        <translation>Odtwarzacz MP3:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media Player (mpv)</source>
        <translation>Odtwarzacz multimediów (mpv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvane Mp3 Player</source>
        <translation>Odtwarzacz MP3 Orvane</translation>
    </message>
</context>
<context>
    <name>vexil::OptionsPage</name>
    <message>
        <location filename="../src/builder/OptionsPage.cpp" line="+29"/>
        <source>Show the same screen on all monitors (For multiple monitors computer)</source>
        <translation>Pokazuj ten sam obraz na wszystkich monitorach (dla komputerów z wieloma monitorami)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the same screen on all monitors</source>
        <translation>Pokazuj ten sam obraz na wszystkich monitorach</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Image Options</source>
        <translation>Opcje obrazów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Options</source>
        <translation>Opcje Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Options</source>
        <translation>Opcje wideo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Options</source>
        <translation>Opcje WWW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music Options</source>
        <translation>Opcje muzyki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Effect Options</source>
        <translation>Opcje efektów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saver Exit Options</source>
        <translation>Opcje zakończenia</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Optimization (Fit to screen)</source>
        <translation>Optymalnie (dopasuj do ekranu)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original Size</source>
        <translation>Oryginalny rozmiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch to Screen</source>
        <translation>Rozciągnij na ekran</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+101"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>In Order</source>
        <translation>Po kolei</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+102"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>Shuffle</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+102"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>Intelligent Random</source>
        <translation>Inteligentnie losowo</translation>
    </message>
    <message>
        <location line="-186"/>
        <source>Show all images in random order</source>
        <translation>Pokazuj wszystkie obrazy w losowej kolejności</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display images at random position</source>
        <translation>Pokazuj obrazy w losowym miejscu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display a splash screen once </source>
        <translation>Pokaż raz ekran powitalny </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At the beginning of screensaver, display a splash screen/image once </source>
        <translation>Na początku działania wygaszacza ekranu pokaż raz ekran lub obraz powitalny </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[Select splash image...]</source>
        <translation>[Wybierz obraz powitalny…]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to select a splash image</source>
        <translation>Kliknij, aby wybrać obraz powitalny</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Change Image Captions...</source>
        <translation>Zmień podpisy obrazów…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image Size</source>
        <translation>Rozmiar obrazu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Sequence</source>
        <translation>Kolejność obrazów</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Image Caption</source>
        <translation>Podpis obrazu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top of Screen</source>
        <translation>U góry ekranu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom of Screen</source>
        <translation>U dołu ekranu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Above Image</source>
        <translation>Nad obrazem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Below Image</source>
        <translation>Pod obrazem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fixed Position:</source>
        <translation>Stałe położenie:</translation>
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
        <translation>Zmień czcionkę podpisu…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Position:</source>
        <translation>Położenie:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>General Options</source>
        <translation>Opcje ogólne</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+48"/>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Extact Fit</source>
        <translation>Dokładne dopasowanie</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+48"/>
        <source>Original</source>
        <translation>Oryginalny</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto Low</source>
        <translation>Automatycznie niska</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto High</source>
        <translation>Automatycznie wysoka</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Flash Size:</source>
        <translation>Rozmiar Flash:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Quality:</source>
        <translation>Jakość Flash:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background Color:</source>
        <translation>Kolor tła:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mute Flash Sound</source>
        <translation>Wycisz dźwięk Flash</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Playing Block Options</source>
        <translation>Opcje blokowania odtwarzania</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Max loop waiting time (secs):</source>
        <translation>Maks. czas oczekiwania na pętlę (s):</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+81"/>
        <source>Max download waiting time (secs):</source>
        <translation>Maks. czas oczekiwania na pobieranie (s):</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+37"/>
        <source>Play Sequence</source>
        <translation>Kolejność odtwarzania</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Video Size</source>
        <translation>Rozmiar wideo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double Size</source>
        <translation>Podwójny rozmiar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Max download waiting time </source>
        <translation>Maks. czas oczekiwania na pobieranie </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(secs)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mute video sounds</source>
        <translation>Wycisz dźwięk wideo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show player status bar</source>
        <translation>Pokazuj pasek stanu odtwarzacza</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Page Loading</source>
        <translation>Wczytywanie strony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Images</source>
        <translation>Wczytuj obrazy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Sounds</source>
        <translation>Wczytuj dźwięki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Videos</source>
        <translation>Wczytuj wideo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Scripts</source>
        <translation>Wczytuj skrypty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Plug-ins</source>
        <translation>Wczytuj wtyczki</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page Actions</source>
        <translation>Działania strony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force Offline</source>
        <translation>Wymuś tryb offline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Scrollbar</source>
        <translation>Ukryj pasek przewijania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flat Border</source>
        <translation>Płaska ramka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Popup Window</source>
        <translation>Blokuj wyskakujące okna</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Page Display Interval (secs):</source>
        <translation>Czas wyświetlania strony (s):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Browser Status Bar</source>
        <translation>Pokazuj pasek stanu przeglądarki</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Display Sequence</source>
        <translation>Kolejność wyświetlania</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sounds and Music</source>
        <translation>Dźwięki i muzyka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play background music in Screensaver</source>
        <translation>Odtwarzaj muzykę w tle w wygaszaczu ekranu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shuffle Play</source>
        <translation>Odtwarzanie losowe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop Play</source>
        <translation>Odtwarzanie w pętli</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Background Setting</source>
        <translation>Tło</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use solid color: </source>
        <translation>Jednolity kolor: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Image: </source>
        <translation>Obraz: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Select...</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tiled</source>
        <translation>Sąsiadująco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch</source>
        <translation>Rozciągnięty</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Draw mode:</source>
        <translation>Tryb rysowania:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Transition Effects</source>
        <translation>Efekty przejścia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow reverse drawing procedure</source>
        <translation>Zezwalaj na rysowanie w odwrotnej kolejności</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear old image before drawing</source>
        <translation>Czyść poprzedni obraz przed rysowaniem</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> -  Double the transition effects</source>
        <translation> –  Podwój efekty przejścia</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image Transparent Color Setting</source>
        <translation>Przezroczysty kolor obrazu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparent color:</source>
        <translation>Kolor przezroczysty:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Saver Exit Conditions</source>
        <translation>Warunki zakończenia wygaszacza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Move Event</source>
        <translation>Ruch myszy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Button Press</source>
        <translation>Naciśnięcie przycisku myszy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard Button Press</source>
        <translation>Naciśnięcie klawisza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show mouse cursor &amp;&amp; Ignore mouse events</source>
        <translation>Pokazuj kursor &amp;&amp; ignoruj mysz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit only when press ESC key </source>
        <translation>Kończ tylko klawiszem Esc </translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+86"/>
        <source>(Image: %1)</source>
        <translation>(Obraz: %1)</translation>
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
        <translation>pogrubiona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>italic</source>
        <translation>kursywa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>underline</source>
        <translation>podkreślona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>strikeout</source>
        <translation>przekreślona</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Caption Font</source>
        <translation>Czcionka podpisu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Caption Colour</source>
        <translation>Kolor podpisu</translation>
    </message>
</context>
<context>
    <name>vexil::PicturesPage</name>
    <message>
        <location filename="../src/builder/PicturesPage.cpp" line="+22"/>
        <source>Add images here (%1), Up to 1000:</source>
        <translation>Dodaj tutaj obrazy (%1), do 1000:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Folder</source>
        <translation>Dodaj katalog</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Images Count: %1</source>
        <translation>Liczba obrazów: %1</translation>
    </message>
</context>
<context>
    <name>vexil::SaverForm</name>
    <message>
        <location filename="../src/saverwindow/qt/SaverForm.cpp" line="+70"/>
        <source>Screensaver</source>
        <translation>Wygaszacz ekranu</translation>
    </message>
</context>
<context>
    <name>vexil::SetupWizard</name>
    <message>
        <location filename="../tools/vexilsetup/qt/SetupWizard.cpp" line="+35"/>
        <source>Run Screensaver</source>
        <translation>Uruchom wygaszacz ekranu</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-25"/>
        <source>License Agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please read the following important information before continuing.</source>
        <translation>Przed kontynuowaniem przeczytaj poniższe ważne informacje.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please read the following License Agreement. You must accept the terms of this agreement before continuing with the installation.</source>
        <translation>Przeczytaj poniższą umowę licencyjną. Aby kontynuować instalację, musisz zaakceptować jej warunki.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>I &amp;accept the agreement</source>
        <translation>&amp;Akceptuję warunki umowy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I &amp;do not accept the agreement</source>
        <translation>&amp;Nie akceptuję warunków umowy</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+10"/>
        <source>Select Destination Location</source>
        <translation>Wybór katalogu docelowego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where should %1 be installed?</source>
        <translation>Gdzie zainstalować program %1?</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-72"/>
        <source>Setup will install %1 into the following folder.</source>
        <translation>Program %1 zostanie zainstalowany w poniższym katalogu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To continue, click Next. If you would like to select a different folder, click Browse.</source>
        <translation>Aby kontynuować, kliknij „Dalej”. Aby wybrać inny katalog, kliknij „Przeglądaj”.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>B&amp;rowse...</source>
        <translation>&amp;Przeglądaj…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Browse For Folder</source>
        <translation>Wybór katalogu</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+77"/>
        <source>Ready to Install</source>
        <translation>Gotowy do instalacji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup is now ready to begin installing %1 on your computer.</source>
        <translation>Wszystko jest gotowe do zainstalowania programu %1 na tym komputerze.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Install</source>
        <translation>&amp;Instaluj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Install to continue with the installation, or click Back if you want to review or change any settings.</source>
        <translation>Kliknij „Instaluj”, aby kontynuować instalację, lub „Wstecz”, aby przejrzeć lub zmienić ustawienia.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Install to continue with the installation.</source>
        <translation>Kliknij „Instaluj”, aby kontynuować instalację.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+3"/>
        <source>Destination location:</source>
        <translation>Katalog docelowy:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+3"/>
        <source>Applications menu folder:</source>
        <translation>Katalog w menu programów:</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+8"/>
        <source>Installing</source>
        <translation>Instalowanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait while Setup installs %1 on your computer.</source>
        <translation>Poczekaj, aż program %1 zostanie zainstalowany na tym komputerze.</translation>
    </message>
    <message>
        <location line="+32"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+18"/>
        <source>Completing the %1 Setup Wizard</source>
        <translation>Kończenie instalacji programu %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+2"/>
        <source>Setup has finished installing %1 on your computer.</source>
        <translation>Program %1 został zainstalowany na tym komputerze.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The application may be launched by selecting the installed icons.</source>
        <translation>Program można uruchomić za pomocą zainstalowanych ikon.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click Finish to exit Setup.</source>
        <translation>Kliknij „Zakończ”, aby zamknąć instalator.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-76"/>
        <source>View the README file</source>
        <translation>Wyświetl plik README</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Setup - %1</source>
        <translation>Instalacja – %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Exit Setup</source>
        <translation>Zamknij instalator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup is not complete. If you exit now, the program will not be installed.

Exit Setup?</source>
        <translation>Instalacja nie została ukończona. Jeśli zamkniesz teraz instalator, program nie zostanie zainstalowany.

Zamknąć instalator?</translation>
    </message>
</context>
<context>
    <name>vexil::TAboutForm</name>
    <message>
        <location filename="../src/builder/AboutForm.cpp" line="+21"/>
        <source>Picture, Flash, video and web page screensavers.</source>
        <translation>Wygaszacze ekranu z obrazów, Flash, wideo i stron WWW.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Version %1 for Linux</source>
        <translation>Wersja %1 dla systemu Linux</translation>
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
        <translation>Opcje dystrybucji</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Link Internet Banner</source>
        <translation>Baner internetowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Static Desktop Preview</source>
        <translation>Statyczny podgląd pulpitu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User license agreement </source>
        <translation>Umowa licencyjna </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp; Exit</source>
        <translation>Zapisz &amp; zakończ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Use Banner Image (the image size must be 468x60):</source>
        <translation>Użyj obrazu banera (obraz musi mieć rozmiar 468×60):</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+39"/>
        <source>Open...</source>
        <translation>Otwórz…</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Hide Screensaver Title text in the banner area</source>
        <translation>Ukryj tytuł wygaszacza ekranu na banerze</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tips Text of Banner: </source>
        <translation>Podpowiedź banera: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web Site Address of Banner:</source>
        <translation>Adres WWW banera:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Use Image (the image size must be 152x112):</source>
        <translation>Użyj obrazu (obraz musi mieć rozmiar 152×112):</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Load From File</source>
        <translation>Wczytaj z pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save To File</source>
        <translation>Zapisz do pliku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display user license agreement in the installation</source>
        <translation>Pokazuj umowę licencyjną podczas instalacji</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Screensaver Name: Untitled</source>
        <translation>Nazwa wygaszacza ekranu: Bez nazwy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author: Untitled</source>
        <translation>Autor: Bez nazwy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Site: Untitled</source>
        <translation>Strona WWW: Bez nazwy</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+14"/>
        <source>%1 is not a picture that can be shown.</source>
        <translation>%1 nie jest obrazem, który można wyświetlić.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot open file %1.</source>
        <translation>Nie można otworzyć pliku %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot create file %1.</source>
        <translation>Nie można utworzyć pliku %1.</translation>
    </message>
</context>
<context>
    <name>vexil::TEffectPage</name>
    <message>
        <location filename="../src/builder/effects/qt/EffectPage.cpp" line="+34"/>
        <source>Select transition effects:</source>
        <translation>Wybierz efekty przejścia:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Expand all groups</source>
        <translation>Rozwiń wszystkie grupy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse all groups</source>
        <translation>Zwiń wszystkie grupy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Zaznacz wszystkie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable All</source>
        <translation>Wyłącz wszystkie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customize...</source>
        <translation>Dostosuj…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Captions and effects of single pictures</source>
        <translation>Podpisy i efekty poszczególnych obrazów</translation>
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
        <translation>Szybkość przejścia:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redraw interval:</source>
        <translation>Czas wyświetlania:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preview:</source>
        <translation>Podgląd:</translation>
    </message>
</context>
<context>
    <name>vexil::TImageForm</name>
    <message>
        <location filename="../src/builder/effects/qt/ImageForm.cpp" line="+35"/>
        <location line="+126"/>
        <source>Customized</source>
        <translation>Własne</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Customize Caption and Transtion Effects individually</source>
        <translation>Dostosuj podpisy i efekty przejścia dla każdego obrazu</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Image File</source>
        <translation>Plik obrazu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Caption</source>
        <translation>Podpis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transition Effects</source>
        <translation>Efekty przejścia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>A</source>
        <comment>one letter for Select All</comment>
        <translation>W</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Zaznacz wszystkie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N</source>
        <comment>one letter for Select None</comment>
        <translation>O</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select None</source>
        <translation>Odznacz wszystkie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand Nodes</source>
        <translation>Rozwiń węzły</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse Nodes</source>
        <translation>Zwiń węzły</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use Default</source>
        <translation>Użyj domyślnych</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Give the picture its own effects, starting from the ones ticked</source>
        <translation>Nadaj obrazowi własne efekty, zaczynając od zaznaczonych</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open the picture</source>
        <translation>Otwórz obraz</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear and reset all image captions</source>
        <translation>Wyczyść i przywróć wszystkie podpisy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save and Exit</source>
        <translation>Zapisz i zakończ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo and Exit</source>
        <translation>Cofnij i zakończ</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Select Effects:</source>
        <translation>Wybierz efekty:</translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Reset all properties?</source>
        <translation>Przywrócić wszystkie właściwości?</translation>
    </message>
</context>
<context>
    <name>vexil::TVexilConfigForm</name>
    <message>
        <location filename="../src/builder/VexilConfigForm.cpp" line="+105"/>
        <source>Image Saver</source>
        <translation>Wygaszacz z obrazów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Screensaver Builder</source>
        <translation>Kreator wygaszaczy ekranu z obrazów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Screensaver</source>
        <translation>Wygaszacz ekranu z obrazów</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+12"/>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+12"/>
        <source>Build</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Preview Image Saver</source>
        <translation>Podgląd wygaszacza z obrazów</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flash Saver</source>
        <translation>Wygaszacz Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Screensaver Builder</source>
        <translation>Kreator wygaszaczy ekranu Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Screensaver</source>
        <translation>Wygaszacz ekranu Flash</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview Flash Saver</source>
        <translation>Podgląd wygaszacza Flash</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Saver</source>
        <translation>Wygaszacz wideo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Screensaver Builder</source>
        <translation>Kreator wygaszaczy ekranu wideo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Screensaver</source>
        <translation>Wygaszacz ekranu wideo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Videos</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview Video Saver</source>
        <translation>Podgląd wygaszacza wideo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web Saver</source>
        <translation>Wygaszacz WWW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Screensaver Builder</source>
        <translation>Kreator wygaszaczy ekranu WWW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Screensaver</source>
        <translation>Wygaszacz ekranu WWW</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview Web Saver</source>
        <translation>Podgląd wygaszacza WWW</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>No web browser could be started to show the help.

The help is the file:
%1</source>
        <translation>Nie można uruchomić przeglądarki WWW, aby wyświetlić pomoc.

Pomoc to plik:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No web browser could be started to show the help.

The help is on the web page:
%1</source>
        <translation>Nie można uruchomić przeglądarki WWW, aby wyświetlić pomoc.

Pomoc znajduje się na stronie:
%1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>&amp;Setting</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+218"/>
        <source>&amp;Preview</source>
        <translation>Podglą&amp;d</translation>
    </message>
    <message>
        <location line="-210"/>
        <source>Set as Desktop Screensaver</source>
        <translation>Ustaw jako wygaszacz ekranu pulpitu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set Desktop Screensaver Password</source>
        <translation>Ustaw hasło wygaszacza ekranu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save and E&amp;xit</source>
        <translation>Zapisz i &amp;zakończ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undo and &amp;Exit</source>
        <translation>&amp;Odrzuć i zakończ</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+71"/>
        <source>Select Screensaver Builder</source>
        <translation>Wybierz rodzaj wygaszacza ekranu</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Set Desktop Wallpaper</source>
        <translation>Ustaw tapetę</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Centered</source>
        <translation>Wyśrodkowana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiled</source>
        <translation>Sąsiadująco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch</source>
        <translation>Rozciągnięty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Project</source>
        <translation>&amp;Projekt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Load Project</source>
        <translation>&amp;Wczytaj projekt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save Project</source>
        <translation>&amp;Zapisz projekt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Project &amp;As...</source>
        <translation>Zapisz projekt &amp;jako…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Build Project</source>
        <translation>&amp;Utwórz projekt</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Home Page</source>
        <translation>Strona &amp;domowa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email...</source>
        <translation>E-mail…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>&amp;Next</source>
        <translation>Da&amp;lej</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Next Step</source>
        <translation>Następny krok</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bac&amp;k</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Build</source>
        <translation>U&amp;twórz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create screensaver installation</source>
        <translation>Utwórz instalator wygaszacza ekranu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview in full screen</source>
        <translation>Podgląd na pełnym ekranie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save and Exit</source>
        <translation>Zapisz i zakończ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo and Exit</source>
        <translation>Cofnij i zakończ</translation>
    </message>
    <message>
        <location line="+277"/>
        <source>Screensaver projects (*.fly)</source>
        <translation>Projekty wygaszaczy ekranu (*.fly)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Project as...</source>
        <translation>Zapisz projekt jako…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The project could not be saved to &quot;%1&quot;.

%2</source>
        <translation>Nie można zapisać projektu w „%1”.

%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loading a project replaces the builder&apos;s settings.
Discard the changes made since they were last saved?</source>
        <translation>Wczytanie projektu zastąpi ustawienia kreatora.
Odrzucić zmiany wprowadzone od ostatniego zapisu?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The project &quot;%1&quot; could not be loaded.

%2</source>
        <translation>Nie można wczytać projektu „%1”.

%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save screensaver installation as...</source>
        <translation>Zapisz instalator wygaszacza ekranu jako…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Setup programs (*.run)</source>
        <translation>Programy instalacyjne (*.run)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The settings could not be written to &quot;%1&quot;: %2.

Your changes are still here: make the folder writable and save again.</source>
        <translation>Nie można zapisać ustawień w „%1”: %2.

Zmiany nadal tu są: nadaj katalogowi prawo zapisu i zapisz ponownie.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The picture &quot;%1&quot; could not be read.</source>
        <translation>Nie można odczytać obrazu „%1”.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Would you like to save any modifies made before exit?</source>
        <translation>Czy zapisać zmiany przed zakończeniem?</translation>
    </message>
</context>
<context>
    <name>vexil::VideoPage</name>
    <message>
        <location filename="../src/builder/VideoPage.cpp" line="+34"/>
        <source>Add Video files here (*.mp4, *.webm, *.mkv, *.ogv, *.flv; *.rm, *.ra, *.rmj, *.ram, *.rmm; *.mpg, *.mpeg, *.mpe, *.mov, *.asx, *.asf, *.wmv, *.avi, *.gif; or Internet online channels):</source>
        <translation>Dodaj tutaj pliki wideo (*.mp4, *.webm, *.mkv, *.ogv, *.flv; *.rm, *.ra, *.rmj, *.ram, *.rmm; *.mpg, *.mpeg, *.mpe, *.mov, *.asx, *.asf, *.wmv, *.avi, *.gif; lub kanały internetowe):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add clips from local files</source>
        <translation>Dodaj klipy z plików lokalnych</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add RealPlayer Channel</source>
        <translation>Dodaj kanał RealPlayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add MediaPlayer Channel</source>
        <translation>Dodaj kanał MediaPlayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add QuickTime Channel</source>
        <translation>Dodaj kanał QuickTime</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+7"/>
        <source>Preset Online Channels ...</source>
        <translation>Predefiniowane kanały internetowe…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Input Chanel URL: </source>
        <translation>Wpisz adres kanału: </translation>
    </message>
</context>
<context>
    <name>vexil::WebPage</name>
    <message>
        <location filename="../src/builder/WebPage.cpp" line="+5"/>
        <source>Add web pages here (*.html, *.htm; *.mht; *.txt; http://*; or other documents that the built-in web browser shows)</source>
        <translation>Dodaj tutaj strony WWW (*.html, *.htm; *.mht; *.txt; http://*; lub inne dokumenty wyświetlane przez wbudowaną przeglądarkę)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add URL</source>
        <translation>Dodaj adres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Favorites Folder</source>
        <translation>Dodaj katalog ulubionych</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input Web Page URL, or Local File as URL: </source>
        <translation>Wpisz adres strony WWW lub plik lokalny jako adres: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click to add resources for web pages</source>
        <translation>Kliknij, aby dodać zasoby dla stron WWW</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pages saved as web archives (.mht) carry their pictures into the saver. Applets, music and other files a page uses must be in the page&apos;s own folder; add them with the link below.</source>
        <translation>Strony zapisane jako archiwa WWW (.mht) przenoszą swoje obrazy do wygaszacza. Aplety, muzyka i inne pliki używane przez stronę muszą znajdować się w jej katalogu; dodaj je za pomocą odnośnika poniżej.</translation>
    </message>
</context>
</TS>
