<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>PasswordDialog</name>
    <message>
        <location filename="../tools/vexilpassword/PasswordDialogs.cpp" line="+38"/>
        <source>Screen Saver</source>
        <translation>Économiseur d’écran</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The screen saver is password protected.</source>
        <translation>L’économiseur d’écran est protégé par un mot de passe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Change Screen Saver Password</source>
        <translation>Changer le mot de passe de l’économiseur d’écran</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New password:</source>
        <translation>Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm new password:</source>
        <translation>Confirmer le nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The passwords you typed do not match. The password was not changed.</source>
        <translation>Les mots de passe saisis ne correspondent pas. Le mot de passe n’a pas été changé.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/builder/DesktopSaverAction.cpp" line="+16"/>
        <source>Set as Desktop Screensaver</source>
        <translation>Définir comme économiseur d&apos;écran du bureau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start &quot;%1&quot; after this many minutes without input.

Keep it shorter than the desktop&apos;s own screen blank time
(in its power settings), or the screen goes dark first.</source>
        <translation>Démarrer «&#xa0;%1&#xa0;» après ce nombre de minutes sans activité.

Gardez ce délai plus court que celui de la mise en veille de l&apos;écran du bureau
(dans ses paramètres d&apos;énergie), sinon l&apos;écran s&apos;éteindra d&apos;abord.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The screensaver could not be set:
%1</source>
        <translation>Impossible de définir l&apos;économiseur d&apos;écran&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The screensaver settings could not be written:
%1</source>
        <translation>Impossible d&apos;écrire les paramètres de l&apos;économiseur d&apos;écran&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is now the desktop screensaver.</source>
        <translation>«&#xa0;%1&#xa0;» est maintenant l&apos;économiseur d&apos;écran du bureau.</translation>
    </message>
</context>
<context>
    <name>SaverPlayer</name>
    <message>
        <location filename="../src/media/flash/qt/FlashFullscreenForm.cpp" line="+32"/>
        <location filename="../src/media/video/qt/VideoFullscreenForm.cpp" line="+28"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playing Flash failed, Please install Shockware Flash firstly.</source>
        <translation>Impossible de lire le contenu Flash. Veuillez d’abord installer Shockwave Flash.</translation>
    </message>
    <message>
        <location filename="../src/media/video/qt/VideoFullscreenForm.cpp" line="+55"/>
        <source>Loading MediaPlayer failed, Please install it firstly.</source>
        <translation>Impossible de charger MediaPlayer. Veuillez d’abord l’installer.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Loading RealPlayer failed, Please install it firstly.</source>
        <translation>Impossible de charger RealPlayer. Veuillez d’abord l’installer.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Loading QuickTime failed, Please install it firstly.</source>
        <translation>Impossible de charger QuickTime. Veuillez d’abord l’installer.</translation>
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
        <translation>%1 va être installé. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uninstall</source>
        <translation>Désinstallation</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+70"/>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>Voulez-vous vraiment supprimer complètement %1 et tous ses composants&#xa0;?</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+15"/>
        <source>%1 was successfully removed from your computer.</source>
        <translation>%1 a été supprimé de votre ordinateur.</translation>
    </message>
</context>
<context>
    <name>vexil</name>
    <message>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+54"/>
        <source>Cannot create the folder %1: %2</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+14"/>
        <location line="+8"/>
        <location line="+61"/>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot replace %1: %2</source>
        <translation>Impossible de remplacer %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot create the registry key %1</source>
        <translation>Impossible de créer la clé de registre %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot write the registry value %1</source>
        <translation>Impossible d’écrire la valeur de registre %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot count the users of %1</source>
        <translation>Impossible de compter les utilisateurs de %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="+47"/>
        <source>Cannot write %1</source>
        <translation>Impossible d’écrire %1</translation>
    </message>
    <message>
        <location filename="../src/platform/IdleAgentInstall.cpp" line="+82"/>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <location filename="../src/platform/ScreenSaverSession.cpp" line="+43"/>
        <source>a Wayland session</source>
        <translation>une session Wayland</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an X11 session</source>
        <translation>une session X11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on %2</source>
        <translation>%1 sous %2</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+135"/>
        <source>Copying %1</source>
        <translation>Copie de %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Writing registry values</source>
        <translation>Écriture des valeurs de registre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writing %1</source>
        <translation>Écriture de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating the menu folder</source>
        <translation>Création du dossier de menu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating the launcher %1</source>
        <translation>Création du lanceur %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Setting up the idle agent</source>
        <translation>Configuration de l’agent d’inactivité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Registering the screensaver</source>
        <translation>Enregistrement de l’économiseur d’écran</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writing the uninstaller</source>
        <translation>Écriture du programme de désinstallation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The installation failed and was undone.</source>
        <translation>L’installation a échoué et a été annulée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now XScreenSaver&apos;s screensaver.</source>
        <translation>%1 est désormais l’économiseur d’écran de XScreenSaver.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 starts after %2 of idle time through the vexil idle agent (%3 runs no XScreenSaver). Keep that time shorter than the desktop&apos;s screen blank time; the idle time is set in %4.</source>
        <translation>%1 démarre après %2 d’inactivité grâce à l’agent d’inactivité de vexil (%3 n’exécute pas XScreenSaver). Gardez ce délai plus court que celui de la mise en veille de l’écran du bureau&#xa0;; le délai d’inactivité se règle dans %4.</translation>
    </message>
    <message>
        <location filename="../src/builder/desktop/DesktopActions.cpp" line="+285"/>
        <source>&quot;%1&quot; starts after %2 of idle time through the vexil idle agent (%3 runs no XScreenSaver).</source>
        <translation>«&#xa0;%1&#xa0;» démarre après %2 d’inactivité grâce à l’agent d’inactivité de vexil (%3 n’exécute pas XScreenSaver).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The agent starts with every session from %1. The desktop&apos;s own screen lock and blanking stay as they are: keep the idle time shorter than the desktop&apos;s screen blank time.</source>
        <translation>L’agent démarre avec chaque session depuis %1. Le verrouillage et la mise en veille de l’écran du bureau restent tels quels&#xa0;: gardez le délai d’inactivité plus court que celui de la mise en veille de l’écran du bureau.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+8"/>
        <source>The agent could not be started now; it starts with your next session.</source>
        <translation>L’agent n’a pas pu être démarré maintenant&#xa0;; il démarrera avec votre prochaine session.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupLoad.cpp" line="+33"/>
        <source>Please get a new copy of this setup file.</source>
        <translation>Veuillez vous procurer une nouvelle copie de ce fichier d’installation.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/qt/PagesMain.cpp" line="-3"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-6"/>
        <source>Some parts could not be removed:</source>
        <translation>Certains éléments n’ont pas pu être supprimés&#xa0;:</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPaths.cpp" line="+49"/>
        <source>&quot;%1&quot; leaves its folder</source>
        <translation>«&#xa0;%1&#xa0;» sort de son dossier</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot; is not a name inside its folder</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom à l’intérieur de son dossier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a name</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1&quot; does not start with a folder constant</source>
        <translation>«&#xa0;%1&#xa0;» ne commence pas par une constante de dossier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unknown folder constant {%1}</source>
        <translation>constante de dossier inconnue {%1}</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The setup would write outside its folder: %1</source>
        <translation>L’installation écrirait en dehors de son dossier&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPlan.cpp" line="+43"/>
        <source>the entry has no %1</source>
        <translation>l’entrée n’a pas de %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the setup file holds %1 files for one DestName</source>
        <translation>le fichier d’installation contient %1 fichiers pour un seul DestName</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>unknown registry root &quot;%1&quot;</source>
        <translation>racine de registre inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>only string registry values can be written</source>
        <translation>seules des valeurs de registre de type chaîne peuvent être écrites</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>a launcher is named by one name after its folder</source>
        <translation>un lanceur est désigné par un seul nom après son dossier</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The installer script&apos;s DefaultDirName cannot be used: %1</source>
        <translation>Le DefaultDirName du script d’installation est inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The folder %1 is outside your home folder; choose a folder of your own.</source>
        <translation>Le dossier %1 se trouve en dehors de votre dossier personnel&#xa0;; choisissez un dossier qui vous appartient.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The installation was refused.</source>
        <translation>L’installation a été refusée.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupSource.cpp" line="+42"/>
        <source>The setup file holds a file of no entry: %1</source>
        <translation>Le fichier d’installation contient un fichier sans entrée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The setup file holds an unexpected file: %1</source>
        <translation>Le fichier d’installation contient un fichier inattendu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The setup file holds no installer script.</source>
        <translation>Le fichier d’installation ne contient aucun script d’installation.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setup file&apos;s installer script is damaged: %1</source>
        <translation>Le script d’installation du fichier d’installation est endommagé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The installer script names no application.</source>
        <translation>Le script d’installation ne nomme aucune application.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setup file holds files for line %1, which is no [Files] entry.</source>
        <translation>Le fichier d’installation contient des fichiers pour la ligne %1, qui n’est pas une entrée [Files].</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="-18"/>
        <source>Cannot write the user count of %1</source>
        <translation>Impossible d’écrire le nombre d’utilisateurs de %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot delete the registry key %1</source>
        <translation>Impossible de supprimer la clé de registre %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot put back the idle agent&apos;s settings in %1</source>
        <translation>Impossible de rétablir les paramètres de l’agent d’inactivité dans %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot remove %1: %2</source>
        <translation>Impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/UninstallLog.cpp" line="+113"/>
        <location line="+70"/>
        <location line="+22"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>The uninstall log is damaged (line %1).</source>
        <translation>Le journal de désinstallation est endommagé (ligne %1).</translation>
    </message>
    <message>
        <location line="-117"/>
        <location line="+5"/>
        <location line="+42"/>
        <location line="+60"/>
        <source>The uninstall log names a place outside the installation: %1</source>
        <translation>Le journal de désinstallation désigne un emplacement en dehors de l’installation&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>The uninstall log names an unusable path: %1</source>
        <translation>Le journal de désinstallation désigne un chemin inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The uninstall log %1 cannot be read.</source>
        <translation>Impossible de lire le journal de désinstallation %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 is no uninstall log.</source>
        <translation>Le fichier %1 n’est pas un journal de désinstallation.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The uninstall log does not belong to the folder it is in.</source>
        <translation>Le journal de désinstallation n’appartient pas au dossier qui le contient.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The uninstall log names a folder outside your own: %1</source>
        <translation>Le journal de désinstallation désigne un dossier en dehors des vôtres&#xa0;: %1</translation>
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
        <translation>Le fichier d’installation est endommagé.</translation>
    </message>
    <message>
        <location line="-351"/>
        <source>The setup file holds something other than plain files.</source>
        <translation>Le fichier d’installation contient autre chose que de simples fichiers.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The setup file names a place outside its folder: %1.</source>
        <translation>Le fichier d’installation désigne un emplacement en dehors de son dossier&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+250"/>
        <location line="+107"/>
        <source>The setup file cannot be read.</source>
        <translation>Impossible de lire le fichier d’installation.</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+5"/>
        <location line="+14"/>
        <location line="+12"/>
        <source>The setup file is damaged or incomplete.</source>
        <translation>Le fichier d’installation est endommagé ou incomplet.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The setup file cannot be unpacked.</source>
        <translation>Impossible de décompresser le fichier d’installation.</translation>
    </message>
    <message>
        <location filename="../src/builder/desktop/DesktopActions.h" line="+111"/>
        <source>Please select a image file.</source>
        <translation>Veuillez sélectionner un fichier image.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No supported desktop was found to set the wallpaper on.</source>
        <translation>Aucun bureau pris en charge n&apos;a été trouvé pour définir le fond d&apos;écran.</translation>
    </message>
    <message>
        <location filename="../src/builder/lists/CheckList.h" line="+54"/>
        <source>This URL is invalid, please input again.</source>
        <translation>Cette adresse n&apos;est pas valide, veuillez la saisir de nouveau.</translation>
    </message>
    <message>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+34"/>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <location filename="../src/build/BuildInputs.cpp" line="+24"/>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+1"/>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <translation>Impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot create the folder &quot;%1&quot;: %2.</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The screensaver needs a name: type one under &quot;Saver Information&quot;.</source>
        <translation>L’économiseur d’écran a besoin d’un nom&#xa0;: saisissez-en un sous «&#xa0;Informations sur l’économiseur&#xa0;».</translation>
    </message>
    <message>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+2"/>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../tools/vexilbuild/InstallScript.cpp" line="+71"/>
        <source>a quoted value is not closed</source>
        <translation>une valeur entre guillemets n’est pas fermée</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>text after a quoted value</source>
        <translation>texte après une valeur entre guillemets</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>expected &quot;Field: value&quot; in [%1]</source>
        <translation>«&#xa0;Champ: valeur&#xa0;» attendu dans [%1]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unknown field &quot;%1&quot; in [%2]</source>
        <translation>champ inconnu «&#xa0;%1&#xa0;» dans [%2]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>field &quot;%1&quot; given twice</source>
        <translation>champ «&#xa0;%1&#xa0;» donné deux fois</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>a section header is not closed</source>
        <translation>un en-tête de section n’est pas fermé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown section [%1]</source>
        <translation>section inconnue [%1]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>text before the first section</source>
        <translation>texte avant la première section</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>expected &quot;Name=Value&quot; in [Setup]</source>
        <translation>«&#xa0;Nom=Valeur&#xa0;» attendu dans [Setup]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown directive &quot;%1&quot;</source>
        <translation>directive inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>text after the value</source>
        <translation>texte après la valeur</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>a constant is not closed</source>
        <translation>une constante n’est pas fermée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unknown constant {%1}</source>
        <translation>constante inconnue {%1}</translation>
    </message>
    <message>
        <location filename="../tools/vexilbuild/InstallScript.h" line="+31"/>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupMain.cpp" line="+36"/>
        <source>There is no display to show the setup on and no terminal to ask in. Run it with --silent to install without questions.</source>
        <translation>Il n’y a ni écran pour afficher l’installation ni terminal pour poser des questions. Lancez-la avec --silent pour installer sans questions.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-128"/>
        <source>Press Enter to keep this folder, or type another one:</source>
        <translation>Appuyez sur Entrée pour garder ce dossier, ou saisissez-en un autre :</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Do you accept the agreement?</source>
        <translation>Acceptez-vous les termes du contrat ?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install now?</source>
        <translation>Installer maintenant ?</translation>
    </message>
    <message>
        <location filename="../src/build/Build.cpp" line="+50"/>
        <source>A program of the saver&apos;s bundle cannot be read: %1</source>
        <translation>Impossible de lire un programme des bibliothèques de l’économiseur&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/build/BuiltSettings.cpp" line="+57"/>
        <source>Nothing to build: the picture list holds no picture that is ticked and can be found.</source>
        <translation>Rien à créer&#xa0;: la liste des images ne contient aucune image cochée et trouvable.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the Flash list holds no movie that is ticked and can be found.</source>
        <translation>Rien à créer&#xa0;: la liste Flash ne contient aucune animation cochée et trouvable.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the video list holds no video or channel that is ticked and can be found.</source>
        <translation>Rien à créer&#xa0;: la liste des vidéos ne contient aucune vidéo ni chaîne cochée et trouvable.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the web list holds no page that is ticked and can be found.</source>
        <translation>Rien à créer&#xa0;: la liste Web ne contient aucune page cochée et trouvable.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add some, tick them and build again.</source>
        <translation>Ajoutez-en, cochez-les et relancez la création.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not found:</source>
        <translation>Introuvables&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  and %1 more</source>
        <translation>  et %1 de plus</translation>
    </message>
    <message>
        <location filename="../src/build/ScriptText.cpp" line="+16"/>
        <source>A name or path holds a line break or control character: %1</source>
        <translation>Un nom ou un chemin contient un saut de ligne ou un caractère de contrôle&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>vexil::BuildPage</name>
    <message>
        <location filename="../src/builder/BuildPage.cpp" line="+51"/>
        <source>Saver Information</source>
        <translation>Informations sur l&apos;économiseur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Readme Text</source>
        <translation>Texte Lisez-moi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installation Options</source>
        <translation>Options d&apos;installation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Building Progress</source>
        <translation>Progression de la création</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Screensaver Name (Optional)</source>
        <translation>Nom de l&apos;économiseur d&apos;écran (facultatif)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Author Information (Optional)</source>
        <translation>Informations sur l&apos;auteur (facultatif)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author:</source>
        <translation>Auteur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>Courriel&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Website:</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>(Hint: click &quot;Build&quot; button to create and save your screensaver installation, or click &quot;Readme Text&quot; to add a description about your screensaver.)</source>
        <translation>(Astuce&#xa0;: cliquez sur «&#xa0;Créer&#xa0;» pour créer et enregistrer l&apos;installation de votre économiseur d&apos;écran, ou sur «&#xa0;Texte Lisez-moi&#xa0;» pour ajouter une description de votre économiseur d&apos;écran.)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Readme Text (Optional)</source>
        <translation>Texte Lisez-moi (facultatif)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Load From File</source>
        <translation>Charger depuis un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save To File</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <source>Text (*.txt)</source>
        <translation>Texte (*.txt)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Save Readme Text</source>
        <translation>Enregistrer le texte Lisez-moi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The readme could not be saved to &quot;%1&quot;.</source>
        <translation>Impossible d&apos;enregistrer le texte Lisez-moi dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select Screensaver Icon...</source>
        <translation>Choisir l&apos;icône de l&apos;économiseur d&apos;écran…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Icons (*.ico)</source>
        <translation>Icônes (*.ico)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Distribution Options...</source>
        <translation>Options de distribution…</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Installation</source>
        <translation>Installation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable all setup prompts</source>
        <translation>Désactiver toutes les questions de l&apos;installation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not create desktop shortcut  icons</source>
        <translation>Ne pas créer de raccourcis sur le bureau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable all user settings</source>
        <translation>Désactiver tous les réglages de l&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide &quot;Orvane&quot; text in the about window</source>
        <translation>Masquer le texte «&#xa0;Orvane&#xa0;» dans la fenêtre À propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypt Image Files</source>
        <translation>Chiffrer les fichiers images</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Building...</source>
        <translation>Création en cours…</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Build Successful, Would you like to test the installation now?</source>
        <translation>Création réussie. Voulez-vous tester l&apos;installation maintenant&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Build Failed, Please try it again.</source>
        <translation>La création a échoué. Veuillez réessayer.</translation>
    </message>
    <message>
        <location filename="../src/builder/BuildProgressText.cpp" line="+23"/>
        <source>Compiling %1</source>
        <translation>Compilation de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading file: %1</source>
        <translation>Lecture du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compressing 1 file, %1</source>
        <translation>Compression de 1 fichier, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compressing %1 files, %2</source>
        <translation>Compression de %1 fichiers, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing setup program: %1</source>
        <translation>Écriture du programme d’installation&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setup program written: %1</source>
        <translation>Programme d’installation écrit&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Left out, not found: %1</source>
        <translation>Omis, introuvable&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>vexil::ColorBox</name>
    <message>
        <location filename="../src/builder/ColorBox.cpp" line="+16"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Vert citron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Custom...</source>
        <translation>Personnalisée…</translation>
    </message>
</context>
<context>
    <name>vexil::CompilerRun</name>
    <message>
        <location filename="../src/builder/CompilerRun.cpp" line="+46"/>
        <source>no private runtime folder</source>
        <translation>aucun dossier d&apos;exécution privé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The builder cannot listen for the compiler: </source>
        <translation>Le créateur ne peut pas attendre le compilateur&#xa0;: </translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The compiler&apos;s messages could not be read.</source>
        <translation>Impossible de lire les messages du compilateur.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The installer compiler could not be started: </source>
        <translation>Impossible de démarrer le compilateur de l&apos;installation&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The installer compiler ended abnormally.</source>
        <translation>Le compilateur de l&apos;installation s&apos;est arrêté anormalement.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The installer compiler ended without a result (exit code %1).</source>
        <translation>Le compilateur de l&apos;installation s&apos;est terminé sans résultat (code de sortie %1).</translation>
    </message>
</context>
<context>
    <name>vexil::EffectCatalogue</name>
    <message>
        <location filename="../src/builder/effects/EffectNames.cpp" line="+10"/>
        <source>Expand</source>
        <translation>Étirement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from right</source>
        <translation>Étirement depuis la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from left</source>
        <translation>Étirement depuis la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from right</source>
        <translation>Étirement entrant par la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from left</source>
        <translation>Étirement entrant par la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in to middle</source>
        <translation>Étirement vers le milieu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from middle</source>
        <translation>Étirement depuis le milieu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from sides</source>
        <translation>Étirement entrant par les côtés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom</source>
        <translation>Étirement depuis le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top</source>
        <translation>Étirement depuis le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from bottom</source>
        <translation>Étirement entrant par le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from top</source>
        <translation>Étirement entrant par le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in to middle (horiz)</source>
        <translation>Étirement vers le milieu (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from middle (horiz)</source>
        <translation>Étirement depuis le milieu (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from top / bottom</source>
        <translation>Étirement entrant par le haut et le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom right</source>
        <translation>Étirement depuis le bas à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top right</source>
        <translation>Étirement depuis le haut à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top left</source>
        <translation>Étirement depuis le haut à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom left</source>
        <translation>Étirement depuis le bas à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from centre</source>
        <translation>Étirement depuis le centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Expand to middle</source>
        <translation>Étirement des quarts vers le milieu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide</source>
        <translation>Glissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from right</source>
        <translation>Glissement depuis la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from left</source>
        <translation>Glissement depuis la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom</source>
        <translation>Glissement depuis le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top</source>
        <translation>Glissement depuis le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top / bottom</source>
        <translation>Glissement depuis le haut et le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom right</source>
        <translation>Glissement depuis le bas à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top right</source>
        <translation>Glissement depuis le haut à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top left</source>
        <translation>Glissement depuis le haut à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom left</source>
        <translation>Glissement depuis le bas à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Slide in to middle</source>
        <translation>Glissement des quarts vers le milieu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal</source>
        <translation>Dévoilement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from left</source>
        <translation>Dévoilement depuis la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from right</source>
        <translation>Dévoilement depuis la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal out from middle</source>
        <translation>Dévoilement depuis le milieu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal in from sides</source>
        <translation>Dévoilement depuis les côtés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top</source>
        <translation>Dévoilement depuis le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom</source>
        <translation>Dévoilement depuis le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from middle (horiz)</source>
        <translation>Dévoilement depuis le milieu (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top left</source>
        <translation>Dévoilement depuis le haut à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom left</source>
        <translation>Dévoilement depuis le bas à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom right</source>
        <translation>Dévoilement depuis le bas à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top right</source>
        <translation>Dévoilement depuis le haut à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal out from centre</source>
        <translation>Dévoilement depuis le centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal in to centre</source>
        <translation>Dévoilement vers le centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Reveal in to middle</source>
        <translation>Dévoilement des quarts vers le milieu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll and build up</source>
        <translation>Déroulement et construction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from left</source>
        <translation>Déroulement depuis la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from right</source>
        <translation>Déroulement depuis la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build up from right</source>
        <translation>Construction depuis la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build up from left</source>
        <translation>Construction depuis la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from top</source>
        <translation>Déroulement depuis le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from bottom</source>
        <translation>Déroulement depuis le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and contract</source>
        <translation>Apparition et contraction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to top left</source>
        <translation>Apparition et contraction vers le haut à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to bottom left</source>
        <translation>Apparition et contraction vers le bas à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to bottom right</source>
        <translation>Apparition et contraction vers le bas à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to top right</source>
        <translation>Apparition et contraction vers le haut à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to middle</source>
        <translation>Apparition et contraction vers le milieu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved and circular</source>
        <translation>Courbes et cercles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from left</source>
        <translation>Dévoilement courbe depuis la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from right</source>
        <translation>Dévoilement courbe depuis la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from top</source>
        <translation>Dévoilement courbe depuis le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from bottom</source>
        <translation>Dévoilement courbe depuis le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from top left</source>
        <translation>Dévoilement courbe depuis le haut à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from top right</source>
        <translation>Dévoilement courbe depuis le haut à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from bottom left</source>
        <translation>Dévoilement courbe depuis le bas à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from bottom right</source>
        <translation>Dévoilement courbe depuis le bas à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circular reveal from centre</source>
        <translation>Dévoilement circulaire depuis le centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circular reveal to centre</source>
        <translation>Dévoilement circulaire vers le centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars</source>
        <translation>Barres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars in from right</source>
        <translation>Barres depuis la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars in from left</source>
        <translation>Barres depuis la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars left then right</source>
        <translation>Barres à gauche puis à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars right then left</source>
        <translation>Barres à droite puis à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from both sides</source>
        <translation>Barres des deux côtés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from bottom</source>
        <translation>Barres depuis le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from top</source>
        <translation>Barres depuis le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars top then bottom</source>
        <translation>Barres en haut puis en bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars bottom then top</source>
        <translation>Barres en bas puis en haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from top and bottom</source>
        <translation>Barres depuis le haut et le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss cross</source>
        <translation>Entrecroisement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from bottom right</source>
        <translation>Dévoilement entrecroisé depuis le bas à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top right</source>
        <translation>Dévoilement entrecroisé depuis le haut à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from bottom left</source>
        <translation>Dévoilement entrecroisé depuis le bas à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top left</source>
        <translation>Dévoilement entrecroisé depuis le haut à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from top left</source>
        <translation>Dévoilement entrecroisé avec rebond depuis le haut à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from bottom left</source>
        <translation>Dévoilement entrecroisé avec rebond depuis le bas à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from top right</source>
        <translation>Dévoilement entrecroisé avec rebond depuis le haut à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from bottom right</source>
        <translation>Dévoilement entrecroisé avec rebond depuis le bas à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from right top and bottom</source>
        <translation>Dévoilement entrecroisé depuis la droite, le haut et le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from left top and bottom</source>
        <translation>Dévoilement entrecroisé depuis la gauche, le haut et le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from left right and bottom</source>
        <translation>Dévoilement entrecroisé depuis la gauche, la droite et le bas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Criss Cross reveal from left right and top</source>
        <translation>Dévoilement entrecroisé depuis la gauche, la droite et le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top left right and bottom</source>
        <translation>Dévoilement entrecroisé depuis le haut, la gauche, la droite et le bas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Criss Cross reveal from bottom left top right</source>
        <translation>Dévoilement entrecroisé depuis le bas à gauche et le haut à droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uneven shred</source>
        <translation>Lambeaux irréguliers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from right</source>
        <translation>Lambeaux irréguliers depuis la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from left</source>
        <translation>Lambeaux irréguliers depuis la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred out from middle (horiz)</source>
        <translation>Lambeaux irréguliers depuis le milieu (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred in to middle (horiz)</source>
        <translation>Lambeaux irréguliers vers le milieu (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unven shred from bottom</source>
        <translation>Lambeaux irréguliers depuis le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top</source>
        <translation>Lambeaux irréguliers depuis le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horizon</source>
        <translation>Lambeaux irréguliers depuis l’horizon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred in to horizon</source>
        <translation>Lambeaux irréguliers vers l’horizon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and right</source>
        <translation>Lambeaux irréguliers depuis le bas et la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and right</source>
        <translation>Lambeaux irréguliers depuis le haut et la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and left</source>
        <translation>Lambeaux irréguliers depuis le bas et la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and left</source>
        <translation>Lambeaux irréguliers depuis le haut et la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horiz and right</source>
        <translation>Lambeaux irréguliers depuis l’horizon et la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horiz and left</source>
        <translation>Lambeaux irréguliers depuis l’horizon et la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and vert middle</source>
        <translation>Lambeaux irréguliers depuis le bas et le milieu vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and vert middle</source>
        <translation>Lambeaux irréguliers depuis le haut et le milieu vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from centre</source>
        <translation>Lambeaux irréguliers depuis le centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred to centre</source>
        <translation>Lambeaux irréguliers vers le centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagonal and starburst</source>
        <translation>Diagonale et rayons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from top left</source>
        <translation>Dévoilement diagonal depuis le haut à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from top right</source>
        <translation>Dévoilement diagonal depuis le haut à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from bottom left</source>
        <translation>Dévoilement diagonal depuis le bas à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from bottom right</source>
        <translation>Dévoilement diagonal depuis le bas à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagonal sweep from top left bottom right anticlockwise</source>
        <translation>Balayage diagonal depuis le haut à gauche et le bas à droite en sens antihoraire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagonal sweep from top left bottom right clockwise</source>
        <translation>Balayage diagonal depuis le haut à gauche et le bas à droite en sens horaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starburst clockwise from center</source>
        <translation>Rayons en sens horaire depuis le centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triangular shred to top left</source>
        <translation>Lambeaux triangulaires vers le haut à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fade and pivot</source>
        <translation>Fondu et pivotement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fade</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from top left</source>
        <translation>Pivotement depuis le haut à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from bottom left</source>
        <translation>Pivotement depuis le bas à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from top right</source>
        <translation>Pivotement depuis le haut à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from bottom right</source>
        <translation>Pivotement depuis le bas à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle and squares</source>
        <translation>Mouchetures et carrés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from right</source>
        <translation>Apparition de mouchetures depuis la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from left</source>
        <translation>Apparition de mouchetures depuis la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from bottom</source>
        <translation>Apparition de mouchetures depuis le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from top</source>
        <translation>Apparition de mouchetures depuis le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random squares appear</source>
        <translation>Apparition de carrés aléatoires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push</source>
        <translation>Poussée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push right</source>
        <translation>Poussée vers la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push left</source>
        <translation>Poussée vers la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and squeeze right</source>
        <translation>Poussée et compression vers la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and squeeze left</source>
        <translation>Poussée et compression vers la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push down</source>
        <translation>Poussée vers le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push up</source>
        <translation>Poussée vers le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and sqeeze down</source>
        <translation>Poussée et compression vers le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and sqeeze up</source>
        <translation>Poussée et compression vers le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blinds</source>
        <translation>Stores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind vertically</source>
        <translation>Store vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind horizontally</source>
        <translation>Store horizontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from left</source>
        <translation>Store irrégulier depuis la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from right</source>
        <translation>Store irrégulier depuis la droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from top</source>
        <translation>Store irrégulier depuis le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from bottom</source>
        <translation>Store irrégulier depuis le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep, shred and rotate</source>
        <translation>Balayage, lambeaux et rotation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangular shred</source>
        <translation>Lambeaux rectangulaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep clockwise</source>
        <translation>Balayage en sens horaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep anticlockwise</source>
        <translation>Balayage en sens antihoraire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangles apear from left and disapear to right</source>
        <translation>Rectangles apparaissant à gauche et disparaissant à droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from right and disapear to left</source>
        <translation>Rectangles apparaissant à droite et disparaissant à gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from up and disapear to bottom</source>
        <translation>Rectangles apparaissant en haut et disparaissant en bas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from bottom and disapear to up</source>
        <translation>Rectangles apparaissant en bas et disparaissant en haut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotational rectangle</source>
        <translation>Rectangle en rotation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotational star</source>
        <translation>Étoile en rotation</translation>
    </message>
</context>
<context>
    <name>vexil::FlashPage</name>
    <message>
        <location filename="../src/builder/FlashPage.cpp" line="+13"/>
        <source>Add Flash files here (*.swf):</source>
        <translation>Ajoutez ici les fichiers Flash (*.swf)&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add from Files</source>
        <translation>Ajouter depuis des fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add from Web URL</source>
        <translation>Ajouter depuis une adresse web</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Input Web URL of Flash: </source>
        <translation>Saisissez l&apos;adresse web du fichier Flash&#xa0;: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add external text, script or resource files for flash</source>
        <translation>Ajouter des fichiers de texte, de script ou de ressources externes pour Flash</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(Note: the external files must be in the same path as the  flash clips)</source>
        <translation>(Remarque&#xa0;: les fichiers externes doivent se trouver dans le même dossier que les animations Flash)</translation>
    </message>
</context>
<context>
    <name>vexil::ListPage</name>
    <message>
        <location filename="../src/builder/Controls.h" line="+79"/>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/builder/ListPage.cpp" line="+30"/>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <location filename="../src/builder/InlinePreview.cpp" line="+29"/>
        <source>Play/Stop</source>
        <translation>Lecture/Arrêt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location filename="../src/builder/ListPage.cpp" line="-5"/>
        <source>All Support Types</source>
        <translation>Tous les types pris en charge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mp3 Files</source>
        <translation>Fichiers MP3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave Files</source>
        <translation>Fichiers Wave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MIDI Files</source>
        <translation>Fichiers MIDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WMA Files</source>
        <translation>Fichiers WMA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Files (All Types)</source>
        <translation>Fichiers multimédias (tous types)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RealMedia Files</source>
        <translation>Fichiers RealMedia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MediaPlayer Files</source>
        <translation>Fichiers MediaPlayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AVI Files</source>
        <translation>Fichiers AVI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Files</source>
        <translation>Fichiers GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash files</source>
        <translation>Fichiers Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Pages</source>
        <translation>Pages web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource files for web pages</source>
        <translation>Fichiers de ressources pour les pages web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <location filename="../src/builder/PicturesPage.cpp" line="+19"/>
        <location filename="../src/builder/WebPage.cpp" line="+16"/>
        <source>Select a folder that includes image files:</source>
        <translation>Choisissez un dossier contenant des fichiers images&#xa0;:</translation>
    </message>
</context>
<context>
    <name>vexil::MusicPage</name>
    <message>
        <location filename="../src/builder/MusicPage.cpp" line="+29"/>
        <source>Add background music here (MP3, WMA, WAV, MIDI, OGG, FLAC, M4A, OPUS):</source>
        <translation>Ajoutez ici la musique de fond (MP3, WMA, WAV, MIDI, OGG, FLAC, M4A, OPUS)&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select Mp3 Player:</source>
        <translation>Lecteur MP3&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media Player (mpv)</source>
        <translation>Lecteur multimédia (mpv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvane Mp3 Player</source>
        <translation>Lecteur MP3 Orvane</translation>
    </message>
</context>
<context>
    <name>vexil::OptionsPage</name>
    <message>
        <location filename="../src/builder/OptionsPage.cpp" line="+29"/>
        <source>Show the same screen on all monitors (For multiple monitors computer)</source>
        <translation>Afficher la même image sur tous les écrans (pour les ordinateurs à plusieurs écrans)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the same screen on all monitors</source>
        <translation>Afficher la même image sur tous les écrans</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Image Options</source>
        <translation>Options des images</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Options</source>
        <translation>Options Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Options</source>
        <translation>Options vidéo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Options</source>
        <translation>Options web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music Options</source>
        <translation>Options de la musique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Effect Options</source>
        <translation>Options des effets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saver Exit Options</source>
        <translation>Options de sortie de l&apos;économiseur</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Optimization (Fit to screen)</source>
        <translation>Optimisée (ajustée à l&apos;écran)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original Size</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch to Screen</source>
        <translation>Étirée à l&apos;écran</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+101"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>In Order</source>
        <translation>Dans l&apos;ordre</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+102"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>Shuffle</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+102"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>Intelligent Random</source>
        <translation>Aléatoire intelligent</translation>
    </message>
    <message>
        <location line="-186"/>
        <source>Show all images in random order</source>
        <translation>Afficher toutes les images dans un ordre aléatoire</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display images at random position</source>
        <translation>Afficher les images à une position aléatoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display a splash screen once </source>
        <translation>Afficher une fois un écran d&apos;accueil </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At the beginning of screensaver, display a splash screen/image once </source>
        <translation>Au démarrage de l&apos;économiseur d&apos;écran, afficher une fois un écran ou une image d&apos;accueil </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[Select splash image...]</source>
        <translation>[Choisir l&apos;image d&apos;accueil…]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to select a splash image</source>
        <translation>Cliquez pour choisir une image d&apos;accueil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Change Image Captions...</source>
        <translation>Modifier les légendes des images…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image Size</source>
        <translation>Taille des images</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Sequence</source>
        <translation>Ordre des images</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Image Caption</source>
        <translation>Légende des images</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Off</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top of Screen</source>
        <translation>En haut de l&apos;écran</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom of Screen</source>
        <translation>En bas de l&apos;écran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Above Image</source>
        <translation>Au-dessus de l&apos;image</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Below Image</source>
        <translation>Sous l&apos;image</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fixed Position:</source>
        <translation>Position fixe&#xa0;:</translation>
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
        <translation>Modifier la police des légendes…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Position:</source>
        <translation>Position&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>General Options</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+48"/>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Extact Fit</source>
        <translation>Ajustement exact</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+48"/>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto Low</source>
        <translation>Basse automatique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto High</source>
        <translation>Haute automatique</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Flash Size:</source>
        <translation>Taille Flash&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Quality:</source>
        <translation>Qualité Flash&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background Color:</source>
        <translation>Couleur de fond&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mute Flash Sound</source>
        <translation>Couper le son Flash</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Playing Block Options</source>
        <translation>Options de blocage de la lecture</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Max loop waiting time (secs):</source>
        <translation>Attente maximale de fin de boucle (s)&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+81"/>
        <source>Max download waiting time (secs):</source>
        <translation>Attente maximale du téléchargement (s)&#xa0;:</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+37"/>
        <source>Play Sequence</source>
        <translation>Ordre de lecture</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Video Size</source>
        <translation>Taille de la vidéo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double Size</source>
        <translation>Taille double</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Max download waiting time </source>
        <translation>Attente maximale du téléchargement </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(secs)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mute video sounds</source>
        <translation>Couper le son des vidéos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show player status bar</source>
        <translation>Afficher la barre d&apos;état du lecteur</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Page Loading</source>
        <translation>Chargement des pages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Images</source>
        <translation>Charger les images</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Sounds</source>
        <translation>Charger les sons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Videos</source>
        <translation>Charger les vidéos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Scripts</source>
        <translation>Charger les scripts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Plug-ins</source>
        <translation>Charger les modules externes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page Actions</source>
        <translation>Comportement des pages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force Offline</source>
        <translation>Forcer le mode hors ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Scrollbar</source>
        <translation>Masquer la barre de défilement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flat Border</source>
        <translation>Bordure plate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Popup Window</source>
        <translation>Bloquer les fenêtres surgissantes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Page Display Interval (secs):</source>
        <translation>Durée d&apos;affichage des pages (s)&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Browser Status Bar</source>
        <translation>Afficher la barre d&apos;état du navigateur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Display Sequence</source>
        <translation>Ordre d&apos;affichage</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sounds and Music</source>
        <translation>Sons et musique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play background music in Screensaver</source>
        <translation>Jouer une musique de fond dans l&apos;économiseur d&apos;écran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shuffle Play</source>
        <translation>Lecture aléatoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop Play</source>
        <translation>Lecture en boucle</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Background Setting</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use solid color: </source>
        <translation>Couleur unie&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Image: </source>
        <translation>Image&#xa0;: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Select...</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tiled</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch</source>
        <translation>Étirée</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Draw mode:</source>
        <translation>Mode de dessin&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Transition Effects</source>
        <translation>Effets de transition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow reverse drawing procedure</source>
        <translation>Autoriser le dessin en sens inverse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear old image before drawing</source>
        <translation>Effacer l&apos;ancienne image avant de dessiner</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> -  Double the transition effects</source>
        <translation> –  Doubler les effets de transition</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image Transparent Color Setting</source>
        <translation>Couleur transparente des images</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparent color:</source>
        <translation>Couleur transparente&#xa0;:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Saver Exit Conditions</source>
        <translation>Conditions de sortie de l&apos;économiseur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Move Event</source>
        <translation>Mouvement de la souris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Button Press</source>
        <translation>Clic de la souris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard Button Press</source>
        <translation>Appui sur une touche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show mouse cursor &amp;&amp; Ignore mouse events</source>
        <translation>Afficher le pointeur &amp;&amp; ignorer la souris</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit only when press ESC key </source>
        <translation>Ne quitter qu&apos;avec la touche Échap </translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+86"/>
        <source>(Image: %1)</source>
        <translation>(Image&#xa0;: %1)</translation>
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
        <translation>gras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>italic</source>
        <translation>italique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>underline</source>
        <translation>souligné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>strikeout</source>
        <translation>barré</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Caption Font</source>
        <translation>Police des légendes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Caption Colour</source>
        <translation>Couleur des légendes</translation>
    </message>
</context>
<context>
    <name>vexil::PicturesPage</name>
    <message>
        <location filename="../src/builder/PicturesPage.cpp" line="+22"/>
        <source>Add images here (%1), Up to 1000:</source>
        <translation>Ajoutez ici des images (%1), jusqu&apos;à 1000&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Images Count: %1</source>
        <translation>Nombre d&apos;images&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>vexil::SaverForm</name>
    <message>
        <location filename="../src/saverwindow/qt/SaverForm.cpp" line="+70"/>
        <source>Screensaver</source>
        <translation>Économiseur d’écran</translation>
    </message>
</context>
<context>
    <name>vexil::SetupWizard</name>
    <message>
        <location filename="../tools/vexilsetup/qt/SetupWizard.cpp" line="+35"/>
        <source>Run Screensaver</source>
        <translation>Lancer l’économiseur d’écran</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-25"/>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please read the following important information before continuing.</source>
        <translation>Veuillez lire les informations importantes suivantes avant de continuer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please read the following License Agreement. You must accept the terms of this agreement before continuing with the installation.</source>
        <translation>Veuillez lire le contrat de licence suivant. Vous devez en accepter les termes avant de poursuivre l’installation.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>I &amp;accept the agreement</source>
        <translation>J’&amp;accepte les termes du contrat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I &amp;do not accept the agreement</source>
        <translation>Je &amp;refuse les termes du contrat</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+10"/>
        <source>Select Destination Location</source>
        <translation>Choix du dossier de destination</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where should %1 be installed?</source>
        <translation>Où %1 doit-il être installé&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-72"/>
        <source>Setup will install %1 into the following folder.</source>
        <translation>%1 sera installé dans le dossier suivant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To continue, click Next. If you would like to select a different folder, click Browse.</source>
        <translation>Pour continuer, cliquez sur «&#xa0;Suivant&#xa0;». Pour choisir un autre dossier, cliquez sur «&#xa0;Parcourir&#xa0;».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>B&amp;rowse...</source>
        <translation>Pa&amp;rcourir…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Browse For Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+77"/>
        <source>Ready to Install</source>
        <translation>Prêt à installer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup is now ready to begin installing %1 on your computer.</source>
        <translation>Tout est prêt pour installer %1 sur votre ordinateur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Install</source>
        <translation>&amp;Installer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Install to continue with the installation, or click Back if you want to review or change any settings.</source>
        <translation>Cliquez sur «&#xa0;Installer&#xa0;» pour lancer l’installation, ou sur «&#xa0;Précédent&#xa0;» pour revoir ou modifier vos réglages.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Install to continue with the installation.</source>
        <translation>Cliquez sur «&#xa0;Installer&#xa0;» pour lancer l’installation.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+3"/>
        <source>Destination location:</source>
        <translation>Dossier de destination&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+3"/>
        <source>Applications menu folder:</source>
        <translation>Dossier du menu des applications&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+8"/>
        <source>Installing</source>
        <translation>Installation en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait while Setup installs %1 on your computer.</source>
        <translation>Veuillez patienter pendant l’installation de %1 sur votre ordinateur.</translation>
    </message>
    <message>
        <location line="+32"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+18"/>
        <source>Completing the %1 Setup Wizard</source>
        <translation>Fin de l’installation de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+2"/>
        <source>Setup has finished installing %1 on your computer.</source>
        <translation>%1 a été installé sur votre ordinateur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The application may be launched by selecting the installed icons.</source>
        <translation>Vous pouvez lancer l’application à l’aide des icônes installées.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click Finish to exit Setup.</source>
        <translation>Cliquez sur «&#xa0;Terminer&#xa0;» pour quitter l’installation.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-76"/>
        <source>View the README file</source>
        <translation>Afficher le fichier README</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Setup - %1</source>
        <translation>Installation – %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Exit Setup</source>
        <translation>Quitter l’installation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup is not complete. If you exit now, the program will not be installed.

Exit Setup?</source>
        <translation>L’installation n’est pas terminée. Si vous quittez maintenant, le programme ne sera pas installé.

Quitter l’installation&#xa0;?</translation>
    </message>
</context>
<context>
    <name>vexil::TAboutForm</name>
    <message>
        <location filename="../src/builder/AboutForm.cpp" line="+21"/>
        <source>Picture, Flash, video and web page screensavers.</source>
        <translation>Économiseurs d&apos;écran d&apos;images, Flash, vidéos et pages web.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Version %1 for Linux</source>
        <translation>Version %1 pour Linux</translation>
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
        <translation>Options de distribution</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Link Internet Banner</source>
        <translation>Lien vers une bannière Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Static Desktop Preview</source>
        <translation>Aperçu statique du bureau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User license agreement </source>
        <translation>Contrat de licence </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp; Exit</source>
        <translation>Enregistrer &amp; quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Use Banner Image (the image size must be 468x60):</source>
        <translation>Utiliser une image de bannière (l&apos;image doit mesurer 468×60)&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+39"/>
        <source>Open...</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Hide Screensaver Title text in the banner area</source>
        <translation>Masquer le titre de l&apos;économiseur dans la bannière</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tips Text of Banner: </source>
        <translation>Infobulle de la bannière&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web Site Address of Banner:</source>
        <translation>Adresse web de la bannière&#xa0;:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Use Image (the image size must be 152x112):</source>
        <translation>Utiliser une image (l&apos;image doit mesurer 152×112)&#xa0;:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Load From File</source>
        <translation>Charger depuis un fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save To File</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display user license agreement in the installation</source>
        <translation>Afficher le contrat de licence pendant l&apos;installation</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Screensaver Name: Untitled</source>
        <translation>Nom de l&apos;économiseur&#xa0;: Sans titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author: Untitled</source>
        <translation>Auteur&#xa0;: Sans titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Site: Untitled</source>
        <translation>Site web&#xa0;: Sans titre</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+14"/>
        <source>%1 is not a picture that can be shown.</source>
        <translation>%1 n&apos;est pas une image affichable.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot open file %1.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot create file %1.</source>
        <translation>Impossible de créer le fichier %1.</translation>
    </message>
</context>
<context>
    <name>vexil::TEffectPage</name>
    <message>
        <location filename="../src/builder/effects/qt/EffectPage.cpp" line="+34"/>
        <source>Select transition effects:</source>
        <translation>Choisissez les effets de transition&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Expand all groups</source>
        <translation>Déplier tous les groupes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse all groups</source>
        <translation>Replier tous les groupes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable All</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customize...</source>
        <translation>Personnaliser…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Captions and effects of single pictures</source>
        <translation>Légendes et effets de chaque image</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> s</source>
        <comment>seconds</comment>
        <translation>&#xa0;s</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Transition speed:</source>
        <translation>Vitesse de transition&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redraw interval:</source>
        <translation>Intervalle d&apos;affichage&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preview:</source>
        <translation>Aperçu&#xa0;:</translation>
    </message>
</context>
<context>
    <name>vexil::TImageForm</name>
    <message>
        <location filename="../src/builder/effects/qt/ImageForm.cpp" line="+35"/>
        <location line="+126"/>
        <source>Customized</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Customize Caption and Transtion Effects individually</source>
        <translation>Personnaliser les légendes et les effets de transition image par image</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Image File</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Caption</source>
        <translation>Légende</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transition Effects</source>
        <translation>Effets de transition</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Path</source>
        <translation>Chemin</translation>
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
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N</source>
        <comment>one letter for Select None</comment>
        <translation>R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select None</source>
        <translation>Ne rien sélectionner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand Nodes</source>
        <translation>Déplier les nœuds</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse Nodes</source>
        <translation>Replier les nœuds</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use Default</source>
        <translation>Utiliser les réglages par défaut</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Give the picture its own effects, starting from the ones ticked</source>
        <translation>Donner à l&apos;image ses propres effets, à partir de ceux cochés</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open the picture</source>
        <translation>Ouvrir l&apos;image</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear and reset all image captions</source>
        <translation>Effacer et réinitialiser toutes les légendes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save and Exit</source>
        <translation>Enregistrer et fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo and Exit</source>
        <translation>Annuler et fermer</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Select Effects:</source>
        <translation>Choisissez les effets&#xa0;:</translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Reset all properties?</source>
        <translation>Réinitialiser toutes les propriétés&#xa0;?</translation>
    </message>
</context>
<context>
    <name>vexil::TVexilConfigForm</name>
    <message>
        <location filename="../src/builder/VexilConfigForm.cpp" line="+105"/>
        <source>Image Saver</source>
        <translation>Économiseur d&apos;images</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Screensaver Builder</source>
        <translation>Créateur d&apos;économiseurs d&apos;écran d&apos;images</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Screensaver</source>
        <translation>Économiseur d&apos;écran d&apos;images</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+12"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+12"/>
        <source>Build</source>
        <translation>Créer</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Preview Image Saver</source>
        <translation>Aperçu de l&apos;économiseur d&apos;images</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flash Saver</source>
        <translation>Économiseur Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Screensaver Builder</source>
        <translation>Créateur d&apos;économiseurs d&apos;écran Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Screensaver</source>
        <translation>Économiseur d&apos;écran Flash</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview Flash Saver</source>
        <translation>Aperçu de l&apos;économiseur Flash</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Saver</source>
        <translation>Économiseur vidéo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Screensaver Builder</source>
        <translation>Créateur d&apos;économiseurs d&apos;écran vidéo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Screensaver</source>
        <translation>Économiseur d&apos;écran vidéo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview Video Saver</source>
        <translation>Aperçu de l&apos;économiseur vidéo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web Saver</source>
        <translation>Économiseur web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Screensaver Builder</source>
        <translation>Créateur d&apos;économiseurs d&apos;écran web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Screensaver</source>
        <translation>Économiseur d&apos;écran web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview Web Saver</source>
        <translation>Aperçu de l&apos;économiseur web</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>No web browser could be started to show the help.

The help is the file:
%1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour afficher l&apos;aide.

L&apos;aide est le fichier&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No web browser could be started to show the help.

The help is on the web page:
%1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour afficher l&apos;aide.

L&apos;aide se trouve sur la page web&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>&amp;Setting</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+218"/>
        <source>&amp;Preview</source>
        <translation>Aperç&amp;u</translation>
    </message>
    <message>
        <location line="-210"/>
        <source>Set as Desktop Screensaver</source>
        <translation>Définir comme économiseur d&apos;écran du bureau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set Desktop Screensaver Password</source>
        <translation>Définir le mot de passe de l&apos;économiseur d&apos;écran</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save and E&amp;xit</source>
        <translation>Enregistrer et &amp;quitter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undo and &amp;Exit</source>
        <translation>&amp;Annuler et quitter</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+71"/>
        <source>Select Screensaver Builder</source>
        <translation>Choisir le type d&apos;économiseur</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Set Desktop Wallpaper</source>
        <translation>Définir le fond d&apos;écran</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Centered</source>
        <translation>Centré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiled</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch</source>
        <translation>Étirée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Project</source>
        <translation>Pro&amp;jet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Load Project</source>
        <translation>&amp;Charger un projet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save Project</source>
        <translation>&amp;Enregistrer le projet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Project &amp;As...</source>
        <translation>Enregistrer le projet &amp;sous…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Build Project</source>
        <translation>&amp;Générer le projet</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Home Page</source>
        <translation>Page d&apos;a&amp;ccueil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email...</source>
        <translation>Courriel…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Next Step</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bac&amp;k</source>
        <translation>P&amp;récédent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Build</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create screensaver installation</source>
        <translation>Créer l&apos;installation de l&apos;économiseur d&apos;écran</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview in full screen</source>
        <translation>Aperçu en plein écran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save and Exit</source>
        <translation>Enregistrer et fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo and Exit</source>
        <translation>Annuler et fermer</translation>
    </message>
    <message>
        <location line="+277"/>
        <source>Screensaver projects (*.fly)</source>
        <translation>Projets d&apos;économiseur d&apos;écran (*.fly)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Project as...</source>
        <translation>Enregistrer le projet sous…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The project could not be saved to &quot;%1&quot;.

%2</source>
        <translation>Impossible d&apos;enregistrer le projet dans «&#xa0;%1&#xa0;».

%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loading a project replaces the builder&apos;s settings.
Discard the changes made since they were last saved?</source>
        <translation>Charger un projet remplace les réglages du créateur.
Abandonner les modifications faites depuis le dernier enregistrement&#xa0;?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The project &quot;%1&quot; could not be loaded.

%2</source>
        <translation>Impossible de charger le projet «&#xa0;%1&#xa0;».

%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save screensaver installation as...</source>
        <translation>Enregistrer l&apos;installation de l&apos;économiseur sous…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Setup programs (*.run)</source>
        <translation>Programmes d&apos;installation (*.run)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The settings could not be written to &quot;%1&quot;: %2.

Your changes are still here: make the folder writable and save again.</source>
        <translation>Impossible d&apos;écrire les paramètres dans «&#xa0;%1&#xa0;»&#xa0;: %2.

Vos modifications sont conservées&#xa0;: rendez le dossier accessible en écriture et enregistrez de nouveau.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The picture &quot;%1&quot; could not be read.</source>
        <translation>Impossible de lire l&apos;image «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Would you like to save any modifies made before exit?</source>
        <translation>Voulez-vous enregistrer les modifications avant de quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>vexil::VideoPage</name>
    <message>
        <location filename="../src/builder/VideoPage.cpp" line="+34"/>
        <source>Add Video files here (*.mp4, *.webm, *.mkv, *.ogv, *.flv; *.rm, *.ra, *.rmj, *.ram, *.rmm; *.mpg, *.mpeg, *.mpe, *.mov, *.asx, *.asf, *.wmv, *.avi, *.gif; or Internet online channels):</source>
        <translation>Ajoutez ici les fichiers vidéo (*.mp4, *.webm, *.mkv, *.ogv, *.flv&#xa0;; *.rm, *.ra, *.rmj, *.ram, *.rmm&#xa0;; *.mpg, *.mpeg, *.mpe, *.mov, *.asx, *.asf, *.wmv, *.avi, *.gif&#xa0;; ou des chaînes en ligne)&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add clips from local files</source>
        <translation>Ajouter des vidéos depuis des fichiers locaux</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add RealPlayer Channel</source>
        <translation>Ajouter une chaîne RealPlayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add MediaPlayer Channel</source>
        <translation>Ajouter une chaîne MediaPlayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add QuickTime Channel</source>
        <translation>Ajouter une chaîne QuickTime</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+7"/>
        <source>Preset Online Channels ...</source>
        <translation>Chaînes en ligne prédéfinies…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Input Chanel URL: </source>
        <translation>Saisissez l&apos;adresse de la chaîne&#xa0;: </translation>
    </message>
</context>
<context>
    <name>vexil::WebPage</name>
    <message>
        <location filename="../src/builder/WebPage.cpp" line="+5"/>
        <source>Add web pages here (*.html, *.htm; *.mht; *.txt; http://*; or other documents that the built-in web browser shows)</source>
        <translation>Ajoutez ici des pages web (*.html, *.htm&#xa0;; *.mht&#xa0;; *.txt&#xa0;; http://*&#xa0;; ou d&apos;autres documents qu&apos;affiche le navigateur intégré)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add URL</source>
        <translation>Ajouter une adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Favorites Folder</source>
        <translation>Ajouter le dossier des favoris</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input Web Page URL, or Local File as URL: </source>
        <translation>Saisissez l&apos;adresse de la page web, ou un fichier local comme adresse&#xa0;: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click to add resources for web pages</source>
        <translation>Cliquez pour ajouter des ressources pour les pages web</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pages saved as web archives (.mht) carry their pictures into the saver. Applets, music and other files a page uses must be in the page&apos;s own folder; add them with the link below.</source>
        <translation>Les pages enregistrées comme archives web (.mht) emportent leurs images dans l&apos;économiseur. Les applets, la musique et les autres fichiers qu&apos;utilise une page doivent se trouver dans le dossier de la page&#xa0;; ajoutez-les avec le lien ci-dessous.</translation>
    </message>
</context>
</TS>
