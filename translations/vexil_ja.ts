<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>PasswordDialog</name>
    <message>
        <location filename="../tools/vexilpassword/PasswordDialogs.cpp" line="+38"/>
        <source>Screen Saver</source>
        <translation>スクリーンセーバー</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The screen saver is password protected.</source>
        <translation>スクリーンセーバーはパスワードで保護されています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Change Screen Saver Password</source>
        <translation>スクリーンセーバーのパスワードの変更</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New password:</source>
        <translation>新しいパスワード:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm new password:</source>
        <translation>新しいパスワードの確認:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The passwords you typed do not match. The password was not changed.</source>
        <translation>入力したパスワードが一致しません。パスワードは変更されませんでした。</translation>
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
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playing Flash failed, Please install Shockware Flash firstly.</source>
        <translation>Flash を再生できませんでした。先に Shockwave Flash をインストールしてください。</translation>
    </message>
    <message>
        <location filename="../src/media/video/qt/VideoFullscreenForm.cpp" line="+55"/>
        <source>Loading MediaPlayer failed, Please install it firstly.</source>
        <translation>MediaPlayer を読み込めませんでした。先にインストールしてください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Loading RealPlayer failed, Please install it firstly.</source>
        <translation>RealPlayer を読み込めませんでした。先にインストールしてください。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Loading QuickTime failed, Please install it firstly.</source>
        <translation>QuickTime を読み込めませんでした。先にインストールしてください。</translation>
    </message>
</context>
<context>
    <name>SetupMain</name>
    <message>
        <location filename="../tools/vexilsetup/qt/SetupMain.cpp" line="+70"/>
        <source>Setup</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Setup - %1</source>
        <translation>セットアップ - %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This will install %1. Do you wish to continue?</source>
        <translation>%1 をインストールします。続行しますか？</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>%1 とそのすべてのコンポーネントを完全に削除してもよろしいですか？</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 was successfully removed from your computer.</source>
        <translation>%1 はコンピューターから正常に削除されました。</translation>
    </message>
</context>
<context>
    <name>vexil</name>
    <message>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+53"/>
        <source>Cannot create the folder %1: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+14"/>
        <location line="+8"/>
        <location line="+53"/>
        <source>Cannot write %1: %2</source>
        <translation>%1 を書き込めません: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot replace %1: %2</source>
        <translation>%1 を置き換えられません: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot create the registry key %1</source>
        <translation>レジストリキー %1 を作成できません</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot write the registry value %1</source>
        <translation>レジストリ値 %1 を書き込めません</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot count the users of %1</source>
        <translation>%1 の利用者数を数えられません</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="+47"/>
        <source>Cannot write %1</source>
        <translation>%1 を書き込めません</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 minute</source>
        <translation>1 分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a Wayland session</source>
        <translation>Wayland セッション</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an X11 session</source>
        <translation>X11 セッション</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on %2</source>
        <translation>%2 上の %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Copying %1</source>
        <translation>%1 をコピーしています</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writing registry values</source>
        <translation>レジストリ値を書き込んでいます</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writing %1</source>
        <translation>%1 を書き込んでいます</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating the menu folder</source>
        <translation>メニューフォルダーを作成しています</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating the launcher %1</source>
        <translation>ランチャー %1 を作成しています</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Setting up the idle agent</source>
        <translation>アイドルエージェントを設定しています</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Registering the screensaver</source>
        <translation>スクリーンセーバーを登録しています</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writing the uninstaller</source>
        <translation>アンインストーラーを書き込んでいます</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The installation failed and was undone.</source>
        <translation>インストールに失敗したため、元に戻しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now XScreenSaver&apos;s screensaver.</source>
        <translation>%1 が XScreenSaver のスクリーンセーバーになりました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 starts after %2 of idle time through the vexil idle agent (%3 runs no XScreenSaver). Keep that time shorter than the desktop&apos;s screen blank time; the idle time is set in %4.</source>
        <translation>%1 は vexil のアイドルエージェントにより、%2 操作がないと起動します (%3 では XScreenSaver が動作していません)。この時間はデスクトップの画面消灯までの時間より短くしてください。アイドル時間は %4 で設定します。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The agent could not be started now; it starts with your next session.</source>
        <translation>エージェントを今は起動できませんでした。次回のセッションから起動します。</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/qt/SetupMain.cpp" line="-71"/>
        <source>Please get a new copy of this setup file.</source>
        <translation>このセットアップファイルを新しく入手し直してください。</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Some parts could not be removed:</source>
        <translation>一部を削除できませんでした:</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPaths.cpp" line="+99"/>
        <source>The setup would write outside its folder: %1</source>
        <translation>セットアップがフォルダーの外に書き込もうとしました: %1</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPlan.cpp" line="+218"/>
        <source>The installer script&apos;s DefaultDirName cannot be used: %1</source>
        <translation>インストーラースクリプトの DefaultDirName を使用できません: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The folder %1 is outside your home folder; choose a folder of your own.</source>
        <translation>フォルダー %1 はホームフォルダーの外にあります。自分のフォルダーを選んでください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The installation was refused.</source>
        <translation>インストールは拒否されました。</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupSource.cpp" line="+36"/>
        <source>The setup file holds a file of no entry: %1</source>
        <translation>セットアップファイルにエントリのないファイルがあります: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The setup file holds an unexpected file: %1</source>
        <translation>セットアップファイルに予期しないファイルがあります: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The setup file holds no installer script.</source>
        <translation>セットアップファイルにインストーラースクリプトがありません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setup file&apos;s installer script is damaged: %1</source>
        <translation>セットアップファイルのインストーラースクリプトが壊れています: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The installer script names no application.</source>
        <translation>インストーラースクリプトにアプリケーション名がありません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setup file holds files for line %1, which is no [Files] entry.</source>
        <translation>セットアップファイルに %1 行目のファイルがありますが、その行は [Files] エントリではありません。</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="-18"/>
        <source>Cannot write the user count of %1</source>
        <translation>%1 の利用者数を書き込めません</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot delete the registry key %1</source>
        <translation>レジストリキー %1 を削除できません</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot put back the idle agent&apos;s settings in %1</source>
        <translation>%1 のアイドルエージェントの設定を元に戻せません</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot remove %1: %2</source>
        <translation>%1 を削除できません: %2</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/UninstallLog.cpp" line="+113"/>
        <location line="+70"/>
        <location line="+22"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>The uninstall log is damaged (line %1).</source>
        <translation>アンインストールログが壊れています (%1 行目)。</translation>
    </message>
    <message>
        <location line="-117"/>
        <location line="+5"/>
        <location line="+42"/>
        <location line="+60"/>
        <source>The uninstall log names a place outside the installation: %1</source>
        <translation>アンインストールログにインストール先の外の場所が含まれています: %1</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>The uninstall log names an unusable path: %1</source>
        <translation>アンインストールログに使用できないパスが含まれています: %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The uninstall log %1 cannot be read.</source>
        <translation>アンインストールログ %1 を読み込めません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 is no uninstall log.</source>
        <translation>ファイル %1 はアンインストールログではありません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The uninstall log does not belong to the folder it is in.</source>
        <translation>アンインストールログが、置かれているフォルダーのものではありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The uninstall log names a folder outside your own: %1</source>
        <translation>アンインストールログに自分のフォルダーの外のフォルダーが含まれています: %1</translation>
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
        <translation>セットアップファイルが壊れています。</translation>
    </message>
    <message>
        <location line="-351"/>
        <source>The setup file holds something other than plain files.</source>
        <translation>セットアップファイルに通常のファイル以外のものが含まれています。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The setup file names a place outside its folder: %1.</source>
        <translation>セットアップファイルにフォルダーの外の場所が含まれています: %1</translation>
    </message>
    <message>
        <location line="+250"/>
        <location line="+107"/>
        <source>The setup file cannot be read.</source>
        <translation>セットアップファイルを読み込めません。</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+5"/>
        <location line="+14"/>
        <location line="+12"/>
        <source>The setup file is damaged or incomplete.</source>
        <translation>セットアップファイルが壊れているか、不完全です。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The setup file cannot be unpacked.</source>
        <translation>セットアップファイルを展開できません。</translation>
    </message>
</context>
<context>
    <name>vexil::SaverForm</name>
    <message>
        <location filename="../src/saverwindow/qt/SaverForm.cpp" line="+70"/>
        <source>Screensaver</source>
        <translation>スクリーンセーバー</translation>
    </message>
</context>
<context>
    <name>vexil::SetupWizard</name>
    <message>
        <location filename="../tools/vexilsetup/qt/SetupWizard.cpp" line="+51"/>
        <source>License Agreement</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please read the following important information before continuing.</source>
        <translation>続行する前に、以下の重要な情報をお読みください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please read the following License Agreement. You must accept the terms of this agreement before continuing with the installation.</source>
        <translation>以下の使用許諾契約をお読みください。インストールを続行するには、この契約の条件に同意する必要があります。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>I &amp;accept the agreement</source>
        <translation>同意する(&amp;A)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I &amp;do not accept the agreement</source>
        <translation>同意しない(&amp;D)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Select Destination Location</source>
        <translation>インストール先の選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where should %1 be installed?</source>
        <translation>%1 をどこにインストールしますか？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Setup will install %1 into the following folder.</source>
        <translation>%1 を次のフォルダーにインストールします。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To continue, click Next. If you would like to select a different folder, click Browse.</source>
        <translation>続行するには「次へ」をクリックしてください。別のフォルダーを選ぶには「参照」をクリックしてください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>B&amp;rowse...</source>
        <translation>参照(&amp;R)...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Browse For Folder</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ready to Install</source>
        <translation>インストール準備完了</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup is now ready to begin installing %1 on your computer.</source>
        <translation>%1 をコンピューターにインストールする準備ができました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Install</source>
        <translation>インストール(&amp;I)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Install to continue with the installation, or click Back if you want to review or change any settings.</source>
        <translation>インストールを続行するには「インストール」を、設定を確認または変更するには「戻る」をクリックしてください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Install to continue with the installation.</source>
        <translation>インストールを続行するには「インストール」をクリックしてください。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Destination location:</source>
        <translation>インストール先:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Applications menu folder:</source>
        <translation>アプリケーションメニューのフォルダー:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Installing</source>
        <translation>インストール中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait while Setup installs %1 on your computer.</source>
        <translation>%1 をコンピューターにインストールしています。しばらくお待ちください。</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Completing the %1 Setup Wizard</source>
        <translation>%1 のセットアップの完了</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup has finished installing %1 on your computer.</source>
        <translation>%1 のインストールが完了しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The application may be launched by selecting the installed icons.</source>
        <translation>インストールされたアイコンからアプリケーションを起動できます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click Finish to exit Setup.</source>
        <translation>セットアップを終了するには「完了」をクリックしてください。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>View the README file</source>
        <translation>README ファイルを表示する</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Setup - %1</source>
        <translation>セットアップ - %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Exit Setup</source>
        <translation>セットアップの終了</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup is not complete. If you exit now, the program will not be installed.

Exit Setup?</source>
        <translation>セットアップは完了していません。ここで終了すると、プログラムはインストールされません。

セットアップを終了しますか？</translation>
    </message>
</context>
</TS>
