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
        <location filename="../tools/vexilsetup/qt/SetupMain.cpp" line="+70"/>
        <source>Setup</source>
        <translation>Instalação</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Setup - %1</source>
        <translation>Instalação – %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This will install %1. Do you wish to continue?</source>
        <translation>%1 será instalado. Deseja continuar?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uninstall</source>
        <translation>Desinstalação</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>Tem certeza de que deseja remover completamente %1 e todos os seus componentes?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 was successfully removed from your computer.</source>
        <translation>%1 foi removido do seu computador com sucesso.</translation>
    </message>
</context>
<context>
    <name>vexil</name>
    <message>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+53"/>
        <source>Cannot create the folder %1: %2</source>
        <translation>Não foi possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+14"/>
        <location line="+8"/>
        <location line="+53"/>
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
        <location line="+13"/>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="+47"/>
        <source>Cannot write %1</source>
        <translation>Não foi possível gravar %1</translation>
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
        <location line="+25"/>
        <source>Copying %1</source>
        <translation>Copiando %1</translation>
    </message>
    <message>
        <location line="+11"/>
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
        <location line="+8"/>
        <source>The agent could not be started now; it starts with your next session.</source>
        <translation>Não foi possível iniciar o agente agora; ele será iniciado na sua próxima sessão.</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/qt/SetupMain.cpp" line="-71"/>
        <source>Please get a new copy of this setup file.</source>
        <translation>Obtenha uma nova cópia deste arquivo de instalação.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Some parts could not be removed:</source>
        <translation>Algumas partes não puderam ser removidas:</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPaths.cpp" line="+99"/>
        <source>The setup would write outside its folder: %1</source>
        <translation>A instalação gravaria fora da sua pasta: %1</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPlan.cpp" line="+218"/>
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
        <location filename="../tools/vexilsetup/SetupSource.cpp" line="+36"/>
        <source>The setup file holds a file of no entry: %1</source>
        <translation>O arquivo de instalação contém um arquivo sem entrada: %1</translation>
    </message>
    <message>
        <location line="+8"/>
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
        <location filename="../tools/vexilsetup/qt/SetupWizard.cpp" line="+51"/>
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
        <source>Destination location:</source>
        <translation>Local de destino:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Applications menu folder:</source>
        <translation>Pasta no menu de aplicativos:</translation>
    </message>
    <message>
        <location line="+14"/>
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
        <source>Completing the %1 Setup Wizard</source>
        <translation>Concluindo a instalação de %1</translation>
    </message>
    <message>
        <location line="+1"/>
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
</TS>
