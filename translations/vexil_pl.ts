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
        <location filename="../tools/vexilsetup/qt/SetupMain.cpp" line="+70"/>
        <source>Setup</source>
        <translation>Instalacja</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Setup - %1</source>
        <translation>Instalacja – %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This will install %1. Do you wish to continue?</source>
        <translation>Zostanie zainstalowany program %1. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uninstall</source>
        <translation>Odinstalowanie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>Czy na pewno całkowicie usunąć program %1 i wszystkie jego składniki?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 was successfully removed from your computer.</source>
        <translation>Program %1 został usunięty z komputera.</translation>
    </message>
</context>
<context>
    <name>vexil</name>
    <message>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+53"/>
        <source>Cannot create the folder %1: %2</source>
        <translation>Nie można utworzyć katalogu %1: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+14"/>
        <location line="+8"/>
        <location line="+53"/>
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
        <location line="+13"/>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="+47"/>
        <source>Cannot write %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <location line="+116"/>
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
        <location line="+10"/>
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
        <location line="+25"/>
        <source>Copying %1</source>
        <translation>Kopiowanie %1</translation>
    </message>
    <message>
        <location line="+11"/>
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
        <location line="+8"/>
        <source>The agent could not be started now; it starts with your next session.</source>
        <translation>Nie udało się teraz uruchomić agenta; uruchomi się przy następnej sesji.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/qt/SetupMain.cpp" line="-71"/>
        <source>Please get a new copy of this setup file.</source>
        <translation>Pobierz nową kopię tego pliku instalacyjnego.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Some parts could not be removed:</source>
        <translation>Nie udało się usunąć niektórych elementów:</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPaths.cpp" line="+99"/>
        <source>The setup would write outside its folder: %1</source>
        <translation>Instalator zapisałby dane poza swoim katalogiem: %1</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPlan.cpp" line="+218"/>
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
        <location filename="../tools/vexilsetup/SetupSource.cpp" line="+36"/>
        <source>The setup file holds a file of no entry: %1</source>
        <translation>Plik instalacyjny zawiera plik bez wpisu: %1</translation>
    </message>
    <message>
        <location line="+8"/>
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
        <location filename="../tools/vexilsetup/qt/SetupWizard.cpp" line="+51"/>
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
        <source>Destination location:</source>
        <translation>Katalog docelowy:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Applications menu folder:</source>
        <translation>Katalog w menu programów:</translation>
    </message>
    <message>
        <location line="+14"/>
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
        <source>Completing the %1 Setup Wizard</source>
        <translation>Kończenie instalacji programu %1</translation>
    </message>
    <message>
        <location line="+1"/>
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
</TS>
