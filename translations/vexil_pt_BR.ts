<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>PasswordDialog</name>
    <message>
        <location filename="../tools/vexilpassword/PasswordDialogs.cpp" line="+38"/>
        <source>Screen Saver</source>
        <translation>Protetor de tela</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The screen saver is password protected.</source>
        <translation>O protetor de tela está protegido por senha.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Change Screen Saver Password</source>
        <translation>Alterar a senha do protetor de tela</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New password:</source>
        <translation>Nova senha:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm new password:</source>
        <translation>Confirme a nova senha:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The passwords you typed do not match. The password was not changed.</source>
        <translation>As senhas digitadas não coincidem. A senha não foi alterada.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/builder/DesktopSaverAction.cpp" line="+16"/>
        <source>Set as Desktop Screensaver</source>
        <translation>Definir como protetor de tela da área de trabalho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start &quot;%1&quot; after this many minutes without input.

Keep it shorter than the desktop&apos;s own screen blank time
(in its power settings), or the screen goes dark first.</source>
        <translation>Iniciar &quot;%1&quot; após estes minutos sem atividade.

Mantenha este tempo menor que o tempo de desligamento da tela da área de trabalho
(nas configurações de energia), ou a tela se apagará antes.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The screensaver could not be set:
%1</source>
        <translation>Não foi possível definir o protetor de tela:
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The screensaver settings could not be written:
%1</source>
        <translation>Não foi possível gravar as configurações do protetor de tela:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is now the desktop screensaver.</source>
        <translation>&quot;%1&quot; agora é o protetor de tela da área de trabalho.</translation>
    </message>
</context>
<context>
    <name>SaverPlayer</name>
    <message>
        <location filename="../src/media/flash/qt/FlashFullscreenForm.cpp" line="+32"/>
        <location filename="../src/media/video/qt/VideoFullscreenForm.cpp" line="+28"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playing Flash failed, Please install Shockware Flash firstly.</source>
        <translation>Não foi possível reproduzir o Flash. Instale primeiro o Shockwave Flash.</translation>
    </message>
    <message>
        <location filename="../src/media/video/qt/VideoFullscreenForm.cpp" line="+55"/>
        <source>Loading MediaPlayer failed, Please install it firstly.</source>
        <translation>Não foi possível carregar o MediaPlayer. Instale-o primeiro.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Loading RealPlayer failed, Please install it firstly.</source>
        <translation>Não foi possível carregar o RealPlayer. Instale-o primeiro.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Loading QuickTime failed, Please install it firstly.</source>
        <translation>Não foi possível carregar o QuickTime. Instale-o primeiro.</translation>
    </message>
</context>
<context>
    <name>SetupMain</name>
    <message>
        <location filename="../tools/vexilsetup/qt/PagesMain.cpp" line="+64"/>
        <source>Setup</source>
        <translation>Instalação</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+126"/>
        <source>Setup - %1</source>
        <translation>Instalação – %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+3"/>
        <source>This will install %1. Do you wish to continue?</source>
        <translation>%1 será instalado. Deseja continuar?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uninstall</source>
        <translation>Desinstalação</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+70"/>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>Tem certeza de que deseja remover completamente %1 e todos os seus componentes?</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+15"/>
        <source>%1 was successfully removed from your computer.</source>
        <translation>%1 foi removido do seu computador com sucesso.</translation>
    </message>
</context>
<context>
    <name>vexil</name>
    <message>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+54"/>
        <source>Cannot create the folder %1: %2</source>
        <translation>Não foi possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+14"/>
        <location line="+8"/>
        <location line="+61"/>
        <source>Cannot write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot replace %1: %2</source>
        <translation>Não foi possível substituir %1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot create the registry key %1</source>
        <translation>Não foi possível criar a chave de registro %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot write the registry value %1</source>
        <translation>Não foi possível gravar o valor de registro %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot count the users of %1</source>
        <translation>Não foi possível contar os usuários de %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="+47"/>
        <source>Cannot write %1</source>
        <translation>Não foi possível gravar %1</translation>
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
        <translation>uma sessão Wayland</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an X11 session</source>
        <translation>uma sessão X11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on %2</source>
        <translation>%1 no %2</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+135"/>
        <source>Copying %1</source>
        <translation>Copiando %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Writing registry values</source>
        <translation>Gravando valores de registro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writing %1</source>
        <translation>Gravando %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating the menu folder</source>
        <translation>Criando a pasta do menu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating the launcher %1</source>
        <translation>Criando o lançador %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Setting up the idle agent</source>
        <translation>Configurando o agente de inatividade</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Registering the screensaver</source>
        <translation>Registrando o protetor de tela</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writing the uninstaller</source>
        <translation>Gravando o desinstalador</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The installation failed and was undone.</source>
        <translation>A instalação falhou e foi desfeita.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now XScreenSaver&apos;s screensaver.</source>
        <translation>%1 agora é o protetor de tela do XScreenSaver.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 starts after %2 of idle time through the vexil idle agent (%3 runs no XScreenSaver). Keep that time shorter than the desktop&apos;s screen blank time; the idle time is set in %4.</source>
        <translation>%1 inicia após %2 de inatividade por meio do agente de inatividade do vexil (%3 não executa o XScreenSaver). Mantenha esse tempo menor que o tempo de desligamento da tela do ambiente de trabalho; o tempo de inatividade é definido em %4.</translation>
    </message>
    <message>
        <location filename="../src/builder/desktop/DesktopActions.cpp" line="+285"/>
        <source>&quot;%1&quot; starts after %2 of idle time through the vexil idle agent (%3 runs no XScreenSaver).</source>
        <translation>&quot;%1&quot; inicia após %2 de inatividade por meio do agente de inatividade do vexil (%3 não executa o XScreenSaver).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The agent starts with every session from %1. The desktop&apos;s own screen lock and blanking stay as they are: keep the idle time shorter than the desktop&apos;s screen blank time.</source>
        <translation>O agente inicia com cada sessão a partir de %1. O bloqueio e o desligamento da tela do ambiente de trabalho continuam como estão: mantenha o tempo de inatividade menor que o tempo de desligamento da tela.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+8"/>
        <source>The agent could not be started now; it starts with your next session.</source>
        <translation>Não foi possível iniciar o agente agora; ele será iniciado na sua próxima sessão.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupLoad.cpp" line="+33"/>
        <source>Please get a new copy of this setup file.</source>
        <translation>Obtenha uma nova cópia deste arquivo de instalação.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/qt/PagesMain.cpp" line="-3"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-6"/>
        <source>Some parts could not be removed:</source>
        <translation>Algumas partes não puderam ser removidas:</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPaths.cpp" line="+49"/>
        <source>&quot;%1&quot; leaves its folder</source>
        <translation>&quot;%1&quot; sai da sua pasta</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot; is not a name inside its folder</source>
        <translation>&quot;%1&quot; não é um nome dentro da sua pasta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a name</source>
        <translation>&quot;%1&quot; não é um nome</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1&quot; does not start with a folder constant</source>
        <translation>&quot;%1&quot; não começa com uma constante de pasta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unknown folder constant {%1}</source>
        <translation>constante de pasta desconhecida {%1}</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The setup would write outside its folder: %1</source>
        <translation>A instalação gravaria fora da sua pasta: %1</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPlan.cpp" line="+43"/>
        <source>the entry has no %1</source>
        <translation>a entrada não tem %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the setup file holds %1 files for one DestName</source>
        <translation>o arquivo de instalação contém %1 arquivos para um único DestName</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>unknown registry root &quot;%1&quot;</source>
        <translation>raiz do registro desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>only string registry values can be written</source>
        <translation>só é possível gravar valores de registro do tipo texto</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>a launcher is named by one name after its folder</source>
        <translation>um lançador é nomeado por um único nome após sua pasta</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The installer script&apos;s DefaultDirName cannot be used: %1</source>
        <translation>Não é possível usar o DefaultDirName do script de instalação: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The folder %1 is outside your home folder; choose a folder of your own.</source>
        <translation>A pasta %1 está fora da sua pasta pessoal; escolha uma pasta sua.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The installation was refused.</source>
        <translation>A instalação foi recusada.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupSource.cpp" line="+42"/>
        <source>The setup file holds a file of no entry: %1</source>
        <translation>O arquivo de instalação contém um arquivo sem entrada: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The setup file holds an unexpected file: %1</source>
        <translation>O arquivo de instalação contém um arquivo inesperado: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The setup file holds no installer script.</source>
        <translation>O arquivo de instalação não contém nenhum script de instalação.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setup file&apos;s installer script is damaged: %1</source>
        <translation>O script de instalação do arquivo de instalação está danificado: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The installer script names no application.</source>
        <translation>O script de instalação não indica nenhum aplicativo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setup file holds files for line %1, which is no [Files] entry.</source>
        <translation>O arquivo de instalação contém arquivos para a linha %1, que não é uma entrada [Files].</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="-18"/>
        <source>Cannot write the user count of %1</source>
        <translation>Não foi possível gravar a contagem de usuários de %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot delete the registry key %1</source>
        <translation>Não foi possível excluir a chave de registro %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot put back the idle agent&apos;s settings in %1</source>
        <translation>Não foi possível restaurar as configurações do agente de inatividade em %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot remove %1: %2</source>
        <translation>Não foi possível remover %1: %2</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/UninstallLog.cpp" line="+113"/>
        <location line="+70"/>
        <location line="+22"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>The uninstall log is damaged (line %1).</source>
        <translation>O registro de desinstalação está danificado (linha %1).</translation>
    </message>
    <message>
        <location line="-117"/>
        <location line="+5"/>
        <location line="+42"/>
        <location line="+60"/>
        <source>The uninstall log names a place outside the installation: %1</source>
        <translation>O registro de desinstalação indica um local fora da instalação: %1</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>The uninstall log names an unusable path: %1</source>
        <translation>O registro de desinstalação indica um caminho inutilizável: %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The uninstall log %1 cannot be read.</source>
        <translation>Não foi possível ler o registro de desinstalação %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 is no uninstall log.</source>
        <translation>O arquivo %1 não é um registro de desinstalação.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The uninstall log does not belong to the folder it is in.</source>
        <translation>O registro de desinstalação não pertence à pasta em que está.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The uninstall log names a folder outside your own: %1</source>
        <translation>O registro de desinstalação indica uma pasta fora das suas: %1</translation>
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
        <translation>O arquivo de instalação está danificado.</translation>
    </message>
    <message>
        <location line="-351"/>
        <source>The setup file holds something other than plain files.</source>
        <translation>O arquivo de instalação contém algo além de arquivos comuns.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The setup file names a place outside its folder: %1.</source>
        <translation>O arquivo de instalação indica um local fora da sua pasta: %1.</translation>
    </message>
    <message>
        <location line="+250"/>
        <location line="+107"/>
        <source>The setup file cannot be read.</source>
        <translation>Não foi possível ler o arquivo de instalação.</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+5"/>
        <location line="+14"/>
        <location line="+12"/>
        <source>The setup file is damaged or incomplete.</source>
        <translation>O arquivo de instalação está danificado ou incompleto.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The setup file cannot be unpacked.</source>
        <translation>Não foi possível descompactar o arquivo de instalação.</translation>
    </message>
    <message>
        <location filename="../src/builder/desktop/DesktopActions.h" line="+111"/>
        <source>Please select a image file.</source>
        <translation>Selecione um arquivo de imagem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No supported desktop was found to set the wallpaper on.</source>
        <translation>Nenhuma área de trabalho compatível foi encontrada para definir o papel de parede.</translation>
    </message>
    <message>
        <location filename="../src/builder/lists/CheckList.h" line="+54"/>
        <source>This URL is invalid, please input again.</source>
        <translation>Este endereço é inválido; digite-o novamente.</translation>
    </message>
    <message>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+34"/>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <location filename="../src/build/BuildInputs.cpp" line="+24"/>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+1"/>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <translation>Não foi possível gravar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot create the folder &quot;%1&quot;: %2.</source>
        <translation>Não foi possível criar a pasta &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The screensaver needs a name: type one under &quot;Saver Information&quot;.</source>
        <translation>O protetor de tela precisa de um nome: digite um em &quot;Informações do protetor de tela&quot;.</translation>
    </message>
    <message>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+2"/>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Não foi possível ler &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location filename="../tools/vexilbuild/InstallScript.cpp" line="+71"/>
        <source>a quoted value is not closed</source>
        <translation>um valor entre aspas não foi fechado</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>text after a quoted value</source>
        <translation>texto depois de um valor entre aspas</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>expected &quot;Field: value&quot; in [%1]</source>
        <translation>esperado &quot;Campo: valor&quot; em [%1]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unknown field &quot;%1&quot; in [%2]</source>
        <translation>campo desconhecido &quot;%1&quot; em [%2]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>field &quot;%1&quot; given twice</source>
        <translation>campo &quot;%1&quot; informado duas vezes</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>a section header is not closed</source>
        <translation>um cabeçalho de seção não foi fechado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown section [%1]</source>
        <translation>seção desconhecida [%1]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>text before the first section</source>
        <translation>texto antes da primeira seção</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>expected &quot;Name=Value&quot; in [Setup]</source>
        <translation>esperado &quot;Nome=Valor&quot; em [Setup]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown directive &quot;%1&quot;</source>
        <translation>diretiva desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>text after the value</source>
        <translation>texto depois do valor</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>a constant is not closed</source>
        <translation>uma constante não foi fechada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unknown constant {%1}</source>
        <translation>constante desconhecida {%1}</translation>
    </message>
    <message>
        <location filename="../tools/vexilbuild/InstallScript.h" line="+31"/>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupMain.cpp" line="+36"/>
        <source>There is no display to show the setup on and no terminal to ask in. Run it with --silent to install without questions.</source>
        <translation>Não há tela para mostrar a instalação nem terminal para perguntar. Execute-a com --silent para instalar sem perguntas.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-128"/>
        <source>Press Enter to keep this folder, or type another one:</source>
        <translation>Pressione Enter para manter esta pasta ou digite outra:</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Do you accept the agreement?</source>
        <translation>Você aceita o acordo?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install now?</source>
        <translation>Instalar agora?</translation>
    </message>
    <message>
        <location filename="../src/build/Build.cpp" line="+50"/>
        <source>A program of the saver&apos;s bundle cannot be read: %1</source>
        <translation>Não foi possível ler um programa das bibliotecas do protetor de tela: %1</translation>
    </message>
    <message>
        <location filename="../src/build/BuiltSettings.cpp" line="+57"/>
        <source>Nothing to build: the picture list holds no picture that is ticked and can be found.</source>
        <translation>Nada para criar: a lista de imagens não contém nenhuma imagem marcada que possa ser encontrada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the Flash list holds no movie that is ticked and can be found.</source>
        <translation>Nada para criar: a lista de Flash não contém nenhum filme marcado que possa ser encontrado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the video list holds no video or channel that is ticked and can be found.</source>
        <translation>Nada para criar: a lista de vídeos não contém nenhum vídeo ou canal marcado que possa ser encontrado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the web list holds no page that is ticked and can be found.</source>
        <translation>Nada para criar: a lista da web não contém nenhuma página marcada que possa ser encontrada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add some, tick them and build again.</source>
        <translation>Adicione alguns, marque-os e crie novamente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not found:</source>
        <translation>Não encontrados:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  and %1 more</source>
        <translation>  e mais %1</translation>
    </message>
    <message>
        <location filename="../src/build/ScriptText.cpp" line="+16"/>
        <source>A name or path holds a line break or control character: %1</source>
        <translation>Um nome ou caminho contém uma quebra de linha ou um caractere de controle: %1</translation>
    </message>
</context>
<context>
    <name>vexil::BuildPage</name>
    <message>
        <location filename="../src/builder/BuildPage.cpp" line="+51"/>
        <source>Saver Information</source>
        <translation>Informações do protetor de tela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Readme Text</source>
        <translation>Texto Leia-me</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installation Options</source>
        <translation>Opções de instalação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Building Progress</source>
        <translation>Progresso da criação</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Screensaver Name (Optional)</source>
        <translation>Nome do protetor de tela (opcional)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Author Information (Optional)</source>
        <translation>Informações do autor (opcional)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Name:</source>
        <translation>Nome:</translation>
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
        <translation>Site:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>(Hint: click &quot;Build&quot; button to create and save your screensaver installation, or click &quot;Readme Text&quot; to add a description about your screensaver.)</source>
        <translation>(Dica: clique em &quot;Criar&quot; para criar e salvar a instalação do seu protetor de tela, ou clique em &quot;Texto Leia-me&quot; para adicionar uma descrição do seu protetor de tela.)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Readme Text (Optional)</source>
        <translation>Texto Leia-me (opcional)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Load From File</source>
        <translation>Carregar de arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save To File</source>
        <translation>Salvar em arquivo</translation>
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
        <translation>Salvar texto Leia-me</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The readme could not be saved to &quot;%1&quot;.</source>
        <translation>Não foi possível salvar o texto Leia-me em &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select Screensaver Icon...</source>
        <translation>Selecionar ícone do protetor de tela…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Icons (*.ico)</source>
        <translation>Ícones (*.ico)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Distribution Options...</source>
        <translation>Opções de distribuição…</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Installation</source>
        <translation>Instalação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable all setup prompts</source>
        <translation>Desativar todas as perguntas da instalação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not create desktop shortcut  icons</source>
        <translation>Não criar atalhos na área de trabalho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable all user settings</source>
        <translation>Desativar todas as configurações do usuário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide &quot;Orvane&quot; text in the about window</source>
        <translation>Ocultar o texto &quot;Orvane&quot; na janela Sobre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypt Image Files</source>
        <translation>Criptografar os arquivos de imagem</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Building...</source>
        <translation>Criando…</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Build Successful, Would you like to test the installation now?</source>
        <translation>Criação concluída. Deseja testar a instalação agora?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Build Failed, Please try it again.</source>
        <translation>A criação falhou. Tente novamente.</translation>
    </message>
    <message>
        <location filename="../src/builder/BuildProgressText.cpp" line="+23"/>
        <source>Compiling %1</source>
        <translation>Compilando %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading file: %1</source>
        <translation>Lendo arquivo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compressing 1 file, %1</source>
        <translation>Compactando 1 arquivo, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compressing %1 files, %2</source>
        <translation>Compactando %1 arquivos, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing setup program: %1</source>
        <translation>Gravando o programa de instalação: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setup program written: %1</source>
        <translation>Programa de instalação gravado: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Left out, not found: %1</source>
        <translation>Omitido, não encontrado: %1</translation>
    </message>
</context>
<context>
    <name>vexil::ColorBox</name>
    <message>
        <location filename="../src/builder/ColorBox.cpp" line="+16"/>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Castanho</translation>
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
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Verde-azulado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Custom...</source>
        <translation>Personalizada…</translation>
    </message>
</context>
<context>
    <name>vexil::CompilerRun</name>
    <message>
        <location filename="../src/builder/CompilerRun.cpp" line="+46"/>
        <source>no private runtime folder</source>
        <translation>nenhuma pasta de execução privada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The builder cannot listen for the compiler: </source>
        <translation>O criador não consegue aguardar o compilador: </translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The compiler&apos;s messages could not be read.</source>
        <translation>Não foi possível ler as mensagens do compilador.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The installer compiler could not be started: </source>
        <translation>Não foi possível iniciar o compilador do instalador: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The installer compiler ended abnormally.</source>
        <translation>O compilador do instalador terminou de forma anormal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The installer compiler ended without a result (exit code %1).</source>
        <translation>O compilador do instalador terminou sem resultado (código de saída %1).</translation>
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
        <translation>Expandir da direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from left</source>
        <translation>Expandir da esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from right</source>
        <translation>Expandir entrando pela direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from left</source>
        <translation>Expandir entrando pela esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in to middle</source>
        <translation>Expandir para o meio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from middle</source>
        <translation>Expandir do meio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from sides</source>
        <translation>Expandir entrando pelos lados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom</source>
        <translation>Expandir de baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top</source>
        <translation>Expandir de cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from bottom</source>
        <translation>Expandir entrando por baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from top</source>
        <translation>Expandir entrando por cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in to middle (horiz)</source>
        <translation>Expandir para o meio (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from middle (horiz)</source>
        <translation>Expandir do meio (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from top / bottom</source>
        <translation>Expandir entrando por cima e por baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom right</source>
        <translation>Expandir do canto inferior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top right</source>
        <translation>Expandir do canto superior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top left</source>
        <translation>Expandir do canto superior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom left</source>
        <translation>Expandir do canto inferior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from centre</source>
        <translation>Expandir do centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Expand to middle</source>
        <translation>Expandir quartos para o meio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide</source>
        <translation>Deslizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from right</source>
        <translation>Deslizar da direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from left</source>
        <translation>Deslizar da esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom</source>
        <translation>Deslizar de baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top</source>
        <translation>Deslizar de cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top / bottom</source>
        <translation>Deslizar de cima e de baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom right</source>
        <translation>Deslizar do canto inferior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top right</source>
        <translation>Deslizar do canto superior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top left</source>
        <translation>Deslizar do canto superior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom left</source>
        <translation>Deslizar do canto inferior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Slide in to middle</source>
        <translation>Deslizar quartos para o meio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal</source>
        <translation>Revelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from left</source>
        <translation>Revelar da esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from right</source>
        <translation>Revelar da direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal out from middle</source>
        <translation>Revelar do meio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal in from sides</source>
        <translation>Revelar pelos lados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top</source>
        <translation>Revelar de cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom</source>
        <translation>Revelar de baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from middle (horiz)</source>
        <translation>Revelar do meio (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top left</source>
        <translation>Revelar do canto superior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom left</source>
        <translation>Revelar do canto inferior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom right</source>
        <translation>Revelar do canto inferior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top right</source>
        <translation>Revelar do canto superior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal out from centre</source>
        <translation>Revelar do centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal in to centre</source>
        <translation>Revelar para o centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Reveal in to middle</source>
        <translation>Revelar quartos para o meio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll and build up</source>
        <translation>Desenrolar e construir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from left</source>
        <translation>Desenrolar da esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from right</source>
        <translation>Desenrolar da direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build up from right</source>
        <translation>Construir da direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build up from left</source>
        <translation>Construir da esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from top</source>
        <translation>Desenrolar de cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from bottom</source>
        <translation>Desenrolar de baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and contract</source>
        <translation>Aparecer e contrair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to top left</source>
        <translation>Aparecer e contrair para o canto superior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to bottom left</source>
        <translation>Aparecer e contrair para o canto inferior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to bottom right</source>
        <translation>Aparecer e contrair para o canto inferior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to top right</source>
        <translation>Aparecer e contrair para o canto superior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to middle</source>
        <translation>Aparecer e contrair para o meio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved and circular</source>
        <translation>Curvas e círculos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from left</source>
        <translation>Revelar em curva da esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from right</source>
        <translation>Revelar em curva da direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from top</source>
        <translation>Revelar em curva de cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from bottom</source>
        <translation>Revelar em curva de baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from top left</source>
        <translation>Revelar em curva do canto superior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from top right</source>
        <translation>Revelar em curva do canto superior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from bottom left</source>
        <translation>Revelar em curva do canto inferior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from bottom right</source>
        <translation>Revelar em curva do canto inferior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circular reveal from centre</source>
        <translation>Revelar em círculo do centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circular reveal to centre</source>
        <translation>Revelar em círculo para o centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars</source>
        <translation>Barras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars in from right</source>
        <translation>Barras da direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars in from left</source>
        <translation>Barras da esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars left then right</source>
        <translation>Barras à esquerda e depois à direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars right then left</source>
        <translation>Barras à direita e depois à esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from both sides</source>
        <translation>Barras dos dois lados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from bottom</source>
        <translation>Barras de baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from top</source>
        <translation>Barras de cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars top then bottom</source>
        <translation>Barras em cima e depois embaixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars bottom then top</source>
        <translation>Barras embaixo e depois em cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from top and bottom</source>
        <translation>Barras de cima e de baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss cross</source>
        <translation>Entrecruzado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from bottom right</source>
        <translation>Revelar entrecruzado do canto inferior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top right</source>
        <translation>Revelar entrecruzado do canto superior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from bottom left</source>
        <translation>Revelar entrecruzado do canto inferior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top left</source>
        <translation>Revelar entrecruzado do canto superior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from top left</source>
        <translation>Revelar entrecruzado com rebote do canto superior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from bottom left</source>
        <translation>Revelar entrecruzado com rebote do canto inferior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from top right</source>
        <translation>Revelar entrecruzado com rebote do canto superior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from bottom right</source>
        <translation>Revelar entrecruzado com rebote do canto inferior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from right top and bottom</source>
        <translation>Revelar entrecruzado da direita, de cima e de baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from left top and bottom</source>
        <translation>Revelar entrecruzado da esquerda, de cima e de baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from left right and bottom</source>
        <translation>Revelar entrecruzado da esquerda, da direita e de baixo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Criss Cross reveal from left right and top</source>
        <translation>Revelar entrecruzado da esquerda, da direita e de cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top left right and bottom</source>
        <translation>Revelar entrecruzado de cima, da esquerda, da direita e de baixo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Criss Cross reveal from bottom left top right</source>
        <translation>Revelar entrecruzado dos cantos inferior esquerdo e superior direito</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uneven shred</source>
        <translation>Fragmentos irregulares</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from right</source>
        <translation>Fragmentos irregulares da direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from left</source>
        <translation>Fragmentos irregulares da esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred out from middle (horiz)</source>
        <translation>Fragmentos irregulares do meio (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred in to middle (horiz)</source>
        <translation>Fragmentos irregulares para o meio (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unven shred from bottom</source>
        <translation>Fragmentos irregulares de baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top</source>
        <translation>Fragmentos irregulares de cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horizon</source>
        <translation>Fragmentos irregulares do horizonte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred in to horizon</source>
        <translation>Fragmentos irregulares para o horizonte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and right</source>
        <translation>Fragmentos irregulares de baixo e da direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and right</source>
        <translation>Fragmentos irregulares de cima e da direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and left</source>
        <translation>Fragmentos irregulares de baixo e da esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and left</source>
        <translation>Fragmentos irregulares de cima e da esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horiz and right</source>
        <translation>Fragmentos irregulares do horizonte e da direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horiz and left</source>
        <translation>Fragmentos irregulares do horizonte e da esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and vert middle</source>
        <translation>Fragmentos irregulares de baixo e do meio vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and vert middle</source>
        <translation>Fragmentos irregulares de cima e do meio vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from centre</source>
        <translation>Fragmentos irregulares do centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred to centre</source>
        <translation>Fragmentos irregulares para o centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagonal and starburst</source>
        <translation>Diagonal e explosão estelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from top left</source>
        <translation>Revelar em diagonal do canto superior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from top right</source>
        <translation>Revelar em diagonal do canto superior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from bottom left</source>
        <translation>Revelar em diagonal do canto inferior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from bottom right</source>
        <translation>Revelar em diagonal do canto inferior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagonal sweep from top left bottom right anticlockwise</source>
        <translation>Varredura diagonal dos cantos superior esquerdo e inferior direito no sentido anti-horário</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagonal sweep from top left bottom right clockwise</source>
        <translation>Varredura diagonal dos cantos superior esquerdo e inferior direito no sentido horário</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starburst clockwise from center</source>
        <translation>Explosão estelar no sentido horário a partir do centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triangular shred to top left</source>
        <translation>Fragmentos triangulares para o canto superior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fade and pivot</source>
        <translation>Esmaecer e pivotar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fade</source>
        <translation>Esmaecer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from top left</source>
        <translation>Pivotar do canto superior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from bottom left</source>
        <translation>Pivotar do canto inferior esquerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from top right</source>
        <translation>Pivotar do canto superior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from bottom right</source>
        <translation>Pivotar do canto inferior direito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle and squares</source>
        <translation>Pontilhado e quadrados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from right</source>
        <translation>Pontilhado que aparece da direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from left</source>
        <translation>Pontilhado que aparece da esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from bottom</source>
        <translation>Pontilhado que aparece de baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from top</source>
        <translation>Pontilhado que aparece de cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random squares appear</source>
        <translation>Quadrados aleatórios que aparecem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push</source>
        <translation>Empurrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push right</source>
        <translation>Empurrar para a direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push left</source>
        <translation>Empurrar para a esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and squeeze right</source>
        <translation>Empurrar e comprimir para a direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and squeeze left</source>
        <translation>Empurrar e comprimir para a esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push down</source>
        <translation>Empurrar para baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push up</source>
        <translation>Empurrar para cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and sqeeze down</source>
        <translation>Empurrar e comprimir para baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and sqeeze up</source>
        <translation>Empurrar e comprimir para cima</translation>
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
        <translation>Persiana irregular da esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from right</source>
        <translation>Persiana irregular da direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from top</source>
        <translation>Persiana irregular de cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from bottom</source>
        <translation>Persiana irregular de baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep, shred and rotate</source>
        <translation>Varredura, fragmentos e rotação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangular shred</source>
        <translation>Fragmentos retangulares</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep clockwise</source>
        <translation>Varredura no sentido horário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep anticlockwise</source>
        <translation>Varredura no sentido anti-horário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangles apear from left and disapear to right</source>
        <translation>Retângulos que aparecem pela esquerda e desaparecem pela direita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from right and disapear to left</source>
        <translation>Retângulos que aparecem pela direita e desaparecem pela esquerda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from up and disapear to bottom</source>
        <translation>Retângulos que aparecem por cima e desaparecem por baixo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from bottom and disapear to up</source>
        <translation>Retângulos que aparecem por baixo e desaparecem por cima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotational rectangle</source>
        <translation>Retângulo giratório</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotational star</source>
        <translation>Estrela giratória</translation>
    </message>
</context>
<context>
    <name>vexil::FlashPage</name>
    <message>
        <location filename="../src/builder/FlashPage.cpp" line="+13"/>
        <source>Add Flash files here (*.swf):</source>
        <translation>Adicione arquivos Flash aqui (*.swf):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add from Files</source>
        <translation>Adicionar de arquivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add from Web URL</source>
        <translation>Adicionar de endereço web</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Input Web URL of Flash: </source>
        <translation>Digite o endereço web do Flash: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add external text, script or resource files for flash</source>
        <translation>Adicionar arquivos externos de texto, script ou recursos para o Flash</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(Note: the external files must be in the same path as the  flash clips)</source>
        <translation>(Observação: os arquivos externos devem estar na mesma pasta que os clipes Flash)</translation>
    </message>
</context>
<context>
    <name>vexil::ListPage</name>
    <message>
        <location filename="../src/builder/Controls.h" line="+79"/>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/builder/ListPage.cpp" line="+30"/>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <location filename="../src/builder/InlinePreview.cpp" line="+29"/>
        <source>Play/Stop</source>
        <translation>Reproduzir/Parar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <location filename="../src/builder/ListPage.cpp" line="-5"/>
        <source>All Support Types</source>
        <translation>Todos os tipos suportados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mp3 Files</source>
        <translation>Arquivos MP3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave Files</source>
        <translation>Arquivos Wave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MIDI Files</source>
        <translation>Arquivos MIDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WMA Files</source>
        <translation>Arquivos WMA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Files (All Types)</source>
        <translation>Arquivos de mídia (todos os tipos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RealMedia Files</source>
        <translation>Arquivos RealMedia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MediaPlayer Files</source>
        <translation>Arquivos MediaPlayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AVI Files</source>
        <translation>Arquivos AVI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Files</source>
        <translation>Arquivos GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash files</source>
        <translation>Arquivos Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Pages</source>
        <translation>Páginas web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource files for web pages</source>
        <translation>Arquivos de recursos para páginas web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location filename="../src/builder/PicturesPage.cpp" line="+19"/>
        <location filename="../src/builder/WebPage.cpp" line="+16"/>
        <source>Select a folder that includes image files:</source>
        <translation>Selecione uma pasta com arquivos de imagem:</translation>
    </message>
</context>
<context>
    <name>vexil::MusicPage</name>
    <message>
        <location filename="../src/builder/MusicPage.cpp" line="+29"/>
        <source>Add background music here (MP3, WMA, WAV, MIDI, OGG, FLAC, M4A, OPUS):</source>
        <translation>Adicione música de fundo aqui (MP3, WMA, WAV, MIDI, OGG, FLAC, M4A, OPUS):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select Mp3 Player:</source>
        <translation>Reprodutor de MP3:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media Player (mpv)</source>
        <translation>Reprodutor de mídia (mpv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvane Mp3 Player</source>
        <translation>Reprodutor MP3 Orvane</translation>
    </message>
</context>
<context>
    <name>vexil::OptionsPage</name>
    <message>
        <location filename="../src/builder/OptionsPage.cpp" line="+29"/>
        <source>Show the same screen on all monitors (For multiple monitors computer)</source>
        <translation>Mostrar a mesma imagem em todos os monitores (para computadores com vários monitores)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the same screen on all monitors</source>
        <translation>Mostrar a mesma imagem em todos os monitores</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Image Options</source>
        <translation>Opções de imagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Options</source>
        <translation>Opções do Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Options</source>
        <translation>Opções de vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Options</source>
        <translation>Opções web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music Options</source>
        <translation>Opções de música</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Effect Options</source>
        <translation>Opções de efeitos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saver Exit Options</source>
        <translation>Opções de saída</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Optimization (Fit to screen)</source>
        <translation>Otimizada (ajustar à tela)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original Size</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch to Screen</source>
        <translation>Esticar na tela</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+101"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>In Order</source>
        <translation>Em ordem</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+102"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>Shuffle</source>
        <translation>Aleatória</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+102"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>Intelligent Random</source>
        <translation>Aleatória inteligente</translation>
    </message>
    <message>
        <location line="-186"/>
        <source>Show all images in random order</source>
        <translation>Mostrar todas as imagens em ordem aleatória</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display images at random position</source>
        <translation>Mostrar as imagens em posições aleatórias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display a splash screen once </source>
        <translation>Mostrar uma tela de abertura uma vez </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At the beginning of screensaver, display a splash screen/image once </source>
        <translation>No início do protetor de tela, mostrar uma vez uma tela ou imagem de abertura </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[Select splash image...]</source>
        <translation>[Selecionar imagem de abertura…]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to select a splash image</source>
        <translation>Clique para selecionar uma imagem de abertura</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Change Image Captions...</source>
        <translation>Alterar legendas das imagens…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image Size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Sequence</source>
        <translation>Ordem das imagens</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Image Caption</source>
        <translation>Legenda da imagem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Off</source>
        <translation>Desligada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top of Screen</source>
        <translation>Topo da tela</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom of Screen</source>
        <translation>Base da tela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Above Image</source>
        <translation>Acima da imagem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Below Image</source>
        <translation>Abaixo da imagem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fixed Position:</source>
        <translation>Posição fixa:</translation>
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
        <translation>Alterar fonte da legenda…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Position:</source>
        <translation>Posição:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>General Options</source>
        <translation>Opções gerais</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+48"/>
        <source>Fullscreen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Extact Fit</source>
        <translation>Ajuste exato</translation>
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
        <translation>Baixa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto Low</source>
        <translation>Baixa automática</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto High</source>
        <translation>Alta automática</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Flash Size:</source>
        <translation>Tamanho do Flash:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Quality:</source>
        <translation>Qualidade do Flash:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background Color:</source>
        <translation>Cor de fundo:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mute Flash Sound</source>
        <translation>Silenciar o som do Flash</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Playing Block Options</source>
        <translation>Opções de bloqueio da reprodução</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Max loop waiting time (secs):</source>
        <translation>Espera máxima do loop (s):</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+81"/>
        <source>Max download waiting time (secs):</source>
        <translation>Espera máxima do download (s):</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+37"/>
        <source>Play Sequence</source>
        <translation>Ordem de reprodução</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Video Size</source>
        <translation>Tamanho do vídeo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double Size</source>
        <translation>Tamanho duplo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Max download waiting time </source>
        <translation>Espera máxima do download </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(secs)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mute video sounds</source>
        <translation>Silenciar o som dos vídeos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show player status bar</source>
        <translation>Mostrar a barra de status do reprodutor</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Page Loading</source>
        <translation>Carregamento da página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Images</source>
        <translation>Carregar imagens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Sounds</source>
        <translation>Carregar sons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Videos</source>
        <translation>Carregar vídeos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Scripts</source>
        <translation>Carregar scripts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Plug-ins</source>
        <translation>Carregar plugins</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page Actions</source>
        <translation>Ações da página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force Offline</source>
        <translation>Forçar modo offline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Scrollbar</source>
        <translation>Ocultar barra de rolagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flat Border</source>
        <translation>Borda plana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Popup Window</source>
        <translation>Bloquear janelas pop-up</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Page Display Interval (secs):</source>
        <translation>Intervalo de exibição da página (s):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Browser Status Bar</source>
        <translation>Mostrar a barra de status do navegador</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Display Sequence</source>
        <translation>Ordem de exibição</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sounds and Music</source>
        <translation>Sons e música</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play background music in Screensaver</source>
        <translation>Tocar música de fundo no protetor de tela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shuffle Play</source>
        <translation>Reprodução aleatória</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop Play</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Background Setting</source>
        <translation>Plano de fundo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use solid color: </source>
        <translation>Cor sólida: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Image: </source>
        <translation>Imagem: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Select...</source>
        <translation>Selecionar…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tiled</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch</source>
        <translation>Esticada</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Draw mode:</source>
        <translation>Modo de desenho:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Transition Effects</source>
        <translation>Efeitos de transição</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow reverse drawing procedure</source>
        <translation>Permitir desenho em sentido inverso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear old image before drawing</source>
        <translation>Limpar a imagem anterior antes de desenhar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> -  Double the transition effects</source>
        <translation> –  Duplicar os efeitos de transição</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image Transparent Color Setting</source>
        <translation>Cor transparente da imagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparent color:</source>
        <translation>Cor transparente:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Saver Exit Conditions</source>
        <translation>Condições de saída do protetor de tela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Move Event</source>
        <translation>Movimento do mouse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Button Press</source>
        <translation>Clique do mouse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard Button Press</source>
        <translation>Tecla pressionada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show mouse cursor &amp;&amp; Ignore mouse events</source>
        <translation>Mostrar o cursor &amp;&amp; ignorar o mouse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit only when press ESC key </source>
        <translation>Sair somente com a tecla Esc </translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+86"/>
        <source>(Image: %1)</source>
        <translation>(Imagem: %1)</translation>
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
        <translation>negrito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>italic</source>
        <translation>itálico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>underline</source>
        <translation>sublinhado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>strikeout</source>
        <translation>tachado</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Caption Font</source>
        <translation>Fonte da legenda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Caption Colour</source>
        <translation>Cor da legenda</translation>
    </message>
</context>
<context>
    <name>vexil::PicturesPage</name>
    <message>
        <location filename="../src/builder/PicturesPage.cpp" line="+22"/>
        <source>Add images here (%1), Up to 1000:</source>
        <translation>Adicione imagens aqui (%1), até 1000:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Images Count: %1</source>
        <translation>Quantidade de imagens: %1</translation>
    </message>
</context>
<context>
    <name>vexil::SaverForm</name>
    <message>
        <location filename="../src/saverwindow/qt/SaverForm.cpp" line="+70"/>
        <source>Screensaver</source>
        <translation>Protetor de tela</translation>
    </message>
</context>
<context>
    <name>vexil::SetupWizard</name>
    <message>
        <location filename="../tools/vexilsetup/qt/SetupWizard.cpp" line="+35"/>
        <source>Run Screensaver</source>
        <translation>Executar a proteção de tela</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-25"/>
        <source>License Agreement</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please read the following important information before continuing.</source>
        <translation>Leia as informações importantes a seguir antes de continuar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please read the following License Agreement. You must accept the terms of this agreement before continuing with the installation.</source>
        <translation>Leia o contrato de licença a seguir. Você precisa aceitar os termos deste contrato antes de continuar com a instalação.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>I &amp;accept the agreement</source>
        <translation>Eu &amp;aceito o contrato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I &amp;do not accept the agreement</source>
        <translation>Eu &amp;não aceito o contrato</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+10"/>
        <source>Select Destination Location</source>
        <translation>Escolher o local de destino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where should %1 be installed?</source>
        <translation>Onde %1 deve ser instalado?</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-72"/>
        <source>Setup will install %1 into the following folder.</source>
        <translation>%1 será instalado na pasta a seguir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To continue, click Next. If you would like to select a different folder, click Browse.</source>
        <translation>Para continuar, clique em “Próximo”. Se quiser escolher outra pasta, clique em “Procurar”.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>B&amp;rowse...</source>
        <translation>Pro&amp;curar…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Browse For Folder</source>
        <translation>Escolher uma pasta</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+77"/>
        <source>Ready to Install</source>
        <translation>Pronto para instalar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup is now ready to begin installing %1 on your computer.</source>
        <translation>Tudo pronto para instalar %1 no seu computador.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Install</source>
        <translation>&amp;Instalar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Install to continue with the installation, or click Back if you want to review or change any settings.</source>
        <translation>Clique em “Instalar” para continuar com a instalação ou em “Voltar” se quiser revisar ou alterar alguma configuração.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Install to continue with the installation.</source>
        <translation>Clique em “Instalar” para continuar com a instalação.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+3"/>
        <source>Destination location:</source>
        <translation>Local de destino:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+3"/>
        <source>Applications menu folder:</source>
        <translation>Pasta no menu de aplicativos:</translation>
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
        <translation>Aguarde enquanto %1 é instalado no seu computador.</translation>
    </message>
    <message>
        <location line="+32"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+18"/>
        <source>Completing the %1 Setup Wizard</source>
        <translation>Concluindo a instalação de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+2"/>
        <source>Setup has finished installing %1 on your computer.</source>
        <translation>A instalação de %1 no seu computador foi concluída.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The application may be launched by selecting the installed icons.</source>
        <translation>Você pode iniciar o aplicativo pelos ícones instalados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click Finish to exit Setup.</source>
        <translation>Clique em “Concluir” para sair da instalação.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-76"/>
        <source>View the README file</source>
        <translation>Ver o arquivo README</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Setup - %1</source>
        <translation>Instalação – %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Exit Setup</source>
        <translation>Sair da instalação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup is not complete. If you exit now, the program will not be installed.

Exit Setup?</source>
        <translation>A instalação não foi concluída. Se você sair agora, o programa não será instalado.

Sair da instalação?</translation>
    </message>
</context>
<context>
    <name>vexil::TAboutForm</name>
    <message>
        <location filename="../src/builder/AboutForm.cpp" line="+21"/>
        <source>Picture, Flash, video and web page screensavers.</source>
        <translation>Protetores de tela de imagens, Flash, vídeos e páginas web.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Version %1 for Linux</source>
        <translation>Versão %1 para Linux</translation>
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
        <translation>Opções de distribuição</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Link Internet Banner</source>
        <translation>Vincular banner da Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Static Desktop Preview</source>
        <translation>Visualização estática da área de trabalho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User license agreement </source>
        <translation>Contrato de licença </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp; Exit</source>
        <translation>Salvar &amp; sair</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Use Banner Image (the image size must be 468x60):</source>
        <translation>Usar imagem de banner (a imagem deve ter 468×60):</translation>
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
        <translation>Ocultar o título do protetor de tela no banner</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tips Text of Banner: </source>
        <translation>Texto de dica do banner: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web Site Address of Banner:</source>
        <translation>Endereço web do banner:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Use Image (the image size must be 152x112):</source>
        <translation>Usar imagem (a imagem deve ter 152×112):</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Load From File</source>
        <translation>Carregar de arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save To File</source>
        <translation>Salvar em arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display user license agreement in the installation</source>
        <translation>Mostrar o contrato de licença na instalação</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Screensaver Name: Untitled</source>
        <translation>Nome do protetor de tela: Sem título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author: Untitled</source>
        <translation>Autor: Sem título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Site: Untitled</source>
        <translation>Site: Sem título</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+14"/>
        <source>%1 is not a picture that can be shown.</source>
        <translation>%1 não é uma imagem que possa ser exibida.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot open file %1.</source>
        <translation>Não é possível abrir o arquivo %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot create file %1.</source>
        <translation>Não é possível criar o arquivo %1.</translation>
    </message>
</context>
<context>
    <name>vexil::TEffectPage</name>
    <message>
        <location filename="../src/builder/effects/qt/EffectPage.cpp" line="+34"/>
        <source>Select transition effects:</source>
        <translation>Selecione os efeitos de transição:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Expand all groups</source>
        <translation>Expandir todos os grupos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse all groups</source>
        <translation>Recolher todos os grupos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable All</source>
        <translation>Desativar tudo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customize...</source>
        <translation>Personalizar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Captions and effects of single pictures</source>
        <translation>Legendas e efeitos de cada imagem</translation>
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
        <translation>Velocidade da transição:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redraw interval:</source>
        <translation>Intervalo de troca:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preview:</source>
        <translation>Visualização:</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Customize Caption and Transtion Effects individually</source>
        <translation>Personalizar legendas e efeitos de transição de cada imagem</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Image File</source>
        <translation>Arquivo de imagem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Caption</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transition Effects</source>
        <translation>Efeitos de transição</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Path</source>
        <translation>Caminho</translation>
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
        <translation>Selecionar tudo</translation>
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
        <translation>Não selecionar nenhum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand Nodes</source>
        <translation>Expandir nós</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse Nodes</source>
        <translation>Recolher nós</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use Default</source>
        <translation>Usar padrão</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Give the picture its own effects, starting from the ones ticked</source>
        <translation>Dar à imagem seus próprios efeitos, a partir dos marcados</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open the picture</source>
        <translation>Abrir a imagem</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear and reset all image captions</source>
        <translation>Limpar e redefinir todas as legendas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save and Exit</source>
        <translation>Salvar e sair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo and Exit</source>
        <translation>Desfazer e sair</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Select Effects:</source>
        <translation>Selecione os efeitos:</translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Reset all properties?</source>
        <translation>Redefinir todas as propriedades?</translation>
    </message>
</context>
<context>
    <name>vexil::TVexilConfigForm</name>
    <message>
        <location filename="../src/builder/VexilConfigForm.cpp" line="+105"/>
        <source>Image Saver</source>
        <translation>Protetor de imagens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Screensaver Builder</source>
        <translation>Criador de protetores de tela de imagens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Screensaver</source>
        <translation>Protetor de tela de imagens</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Images</source>
        <translation>Imagens</translation>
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
        <translation>Efeitos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+12"/>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+12"/>
        <source>Build</source>
        <translation>Criar</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Preview Image Saver</source>
        <translation>Visualizar protetor de imagens</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flash Saver</source>
        <translation>Protetor Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Screensaver Builder</source>
        <translation>Criador de protetores de tela Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Screensaver</source>
        <translation>Protetor de tela Flash</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview Flash Saver</source>
        <translation>Visualizar protetor Flash</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Saver</source>
        <translation>Protetor de vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Screensaver Builder</source>
        <translation>Criador de protetores de tela de vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Screensaver</source>
        <translation>Protetor de tela de vídeo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview Video Saver</source>
        <translation>Visualizar protetor de vídeo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web Saver</source>
        <translation>Protetor web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Screensaver Builder</source>
        <translation>Criador de protetores de tela web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Screensaver</source>
        <translation>Protetor de tela web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview Web Saver</source>
        <translation>Visualizar protetor web</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>No web browser could be started to show the help.

The help is the file:
%1</source>
        <translation>Não foi possível iniciar um navegador web para mostrar a ajuda.

A ajuda é o arquivo:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No web browser could be started to show the help.

The help is on the web page:
%1</source>
        <translation>Não foi possível iniciar um navegador web para mostrar a ajuda.

A ajuda está na página web:
%1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>&amp;Setting</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+218"/>
        <source>&amp;Preview</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <location line="-210"/>
        <source>Set as Desktop Screensaver</source>
        <translation>Definir como protetor de tela da área de trabalho</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set Desktop Screensaver Password</source>
        <translation>Definir senha do protetor de tela</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save and E&amp;xit</source>
        <translation>Salvar e &amp;sair</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undo and &amp;Exit</source>
        <translation>&amp;Desfazer e sair</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+71"/>
        <source>Select Screensaver Builder</source>
        <translation>Selecionar o tipo de protetor de tela</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Set Desktop Wallpaper</source>
        <translation>Definir papel de parede</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Centered</source>
        <translation>Centralizado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiled</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch</source>
        <translation>Esticada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Project</source>
        <translation>&amp;Projeto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Load Project</source>
        <translation>&amp;Carregar projeto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save Project</source>
        <translation>&amp;Salvar projeto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Project &amp;As...</source>
        <translation>Salvar projeto co&amp;mo…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Build Project</source>
        <translation>C&amp;riar projeto</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Home Page</source>
        <translation>Página &amp;inicial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email...</source>
        <translation>E-mail…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>&amp;Next</source>
        <translation>Pró&amp;ximo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Next Step</source>
        <translation>Próximo passo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bac&amp;k</source>
        <translation>Volt&amp;ar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Build</source>
        <translation>C&amp;riar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create screensaver installation</source>
        <translation>Criar a instalação do protetor de tela</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview in full screen</source>
        <translation>Visualizar em tela cheia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save and Exit</source>
        <translation>Salvar e sair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo and Exit</source>
        <translation>Desfazer e sair</translation>
    </message>
    <message>
        <location line="+277"/>
        <source>Screensaver projects (*.fly)</source>
        <translation>Projetos de protetor de tela (*.fly)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Project as...</source>
        <translation>Salvar projeto como…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The project could not be saved to &quot;%1&quot;.

%2</source>
        <translation>Não foi possível salvar o projeto em &quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loading a project replaces the builder&apos;s settings.
Discard the changes made since they were last saved?</source>
        <translation>Carregar um projeto substitui as configurações do criador.
Descartar as alterações feitas desde o último salvamento?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The project &quot;%1&quot; could not be loaded.

%2</source>
        <translation>Não foi possível carregar o projeto &quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save screensaver installation as...</source>
        <translation>Salvar instalação do protetor de tela como…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Setup programs (*.run)</source>
        <translation>Programas de instalação (*.run)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The settings could not be written to &quot;%1&quot;: %2.

Your changes are still here: make the folder writable and save again.</source>
        <translation>Não foi possível gravar as configurações em &quot;%1&quot;: %2.

Suas alterações continuam aqui: torne a pasta gravável e salve novamente.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The picture &quot;%1&quot; could not be read.</source>
        <translation>Não foi possível ler a imagem &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Would you like to save any modifies made before exit?</source>
        <translation>Deseja salvar as alterações antes de sair?</translation>
    </message>
</context>
<context>
    <name>vexil::VideoPage</name>
    <message>
        <location filename="../src/builder/VideoPage.cpp" line="+34"/>
        <source>Add Video files here (*.mp4, *.webm, *.mkv, *.ogv, *.flv; *.rm, *.ra, *.rmj, *.ram, *.rmm; *.mpg, *.mpeg, *.mpe, *.mov, *.asx, *.asf, *.wmv, *.avi, *.gif; or Internet online channels):</source>
        <translation>Adicione arquivos de vídeo aqui (*.mp4, *.webm, *.mkv, *.ogv, *.flv; *.rm, *.ra, *.rmj, *.ram, *.rmm; *.mpg, *.mpeg, *.mpe, *.mov, *.asx, *.asf, *.wmv, *.avi, *.gif; ou canais on-line):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add clips from local files</source>
        <translation>Adicionar clipes de arquivos locais</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add RealPlayer Channel</source>
        <translation>Adicionar canal do RealPlayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add MediaPlayer Channel</source>
        <translation>Adicionar canal do MediaPlayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add QuickTime Channel</source>
        <translation>Adicionar canal do QuickTime</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+7"/>
        <source>Preset Online Channels ...</source>
        <translation>Canais on-line predefinidos…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Input Chanel URL: </source>
        <translation>Digite o endereço do canal: </translation>
    </message>
</context>
<context>
    <name>vexil::WebPage</name>
    <message>
        <location filename="../src/builder/WebPage.cpp" line="+5"/>
        <source>Add web pages here (*.html, *.htm; *.mht; *.txt; http://*; or other documents that the built-in web browser shows)</source>
        <translation>Adicione páginas web aqui (*.html, *.htm; *.mht; *.txt; http://*; ou outros documentos que o navegador integrado exibe)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add URL</source>
        <translation>Adicionar endereço</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Favorites Folder</source>
        <translation>Adicionar pasta de favoritos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input Web Page URL, or Local File as URL: </source>
        <translation>Digite o endereço da página web, ou um arquivo local como endereço: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click to add resources for web pages</source>
        <translation>Clique para adicionar recursos para páginas web</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pages saved as web archives (.mht) carry their pictures into the saver. Applets, music and other files a page uses must be in the page&apos;s own folder; add them with the link below.</source>
        <translation>Páginas salvas como arquivos web (.mht) levam suas imagens para o protetor de tela. Applets, músicas e outros arquivos usados por uma página devem estar na pasta da própria página; adicione-os pelo link abaixo.</translation>
    </message>
</context>
</TS>
