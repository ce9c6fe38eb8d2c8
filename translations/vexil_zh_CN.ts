<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PasswordDialog</name>
    <message>
        <location filename="../tools/vexilpassword/PasswordDialogs.cpp" line="+38"/>
        <source>Screen Saver</source>
        <translation>屏幕保护程序</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The screen saver is password protected.</source>
        <translation>屏幕保护程序受密码保护。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Change Screen Saver Password</source>
        <translation>更改屏幕保护程序密码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm new password:</source>
        <translation>确认新密码：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The passwords you typed do not match. The password was not changed.</source>
        <translation>两次输入的密码不一致。密码未更改。</translation>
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
        <translation>错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playing Flash failed, Please install Shockware Flash firstly.</source>
        <translation>无法播放 Flash。请先安装 Shockwave Flash。</translation>
    </message>
    <message>
        <location filename="../src/media/video/qt/VideoFullscreenForm.cpp" line="+55"/>
        <source>Loading MediaPlayer failed, Please install it firstly.</source>
        <translation>无法加载 MediaPlayer。请先安装它。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Loading RealPlayer failed, Please install it firstly.</source>
        <translation>无法加载 RealPlayer。请先安装它。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Loading QuickTime failed, Please install it firstly.</source>
        <translation>无法加载 QuickTime。请先安装它。</translation>
    </message>
</context>
<context>
    <name>SetupMain</name>
    <message>
        <location filename="../tools/vexilsetup/qt/SetupMain.cpp" line="+70"/>
        <source>Setup</source>
        <translation>安装程序</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Setup - %1</source>
        <translation>安装 - %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This will install %1. Do you wish to continue?</source>
        <translation>即将安装 %1。是否继续？</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>确定要完全删除 %1 及其所有组件吗？</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 was successfully removed from your computer.</source>
        <translation>已成功从您的计算机中删除 %1。</translation>
    </message>
</context>
<context>
    <name>vexil</name>
    <message>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+53"/>
        <source>Cannot create the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+14"/>
        <location line="+8"/>
        <location line="+53"/>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot replace %1: %2</source>
        <translation>无法替换 %1：%2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot create the registry key %1</source>
        <translation>无法创建注册表项 %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot write the registry value %1</source>
        <translation>无法写入注册表值 %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot count the users of %1</source>
        <translation>无法统计 %1 的使用者</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="+47"/>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a Wayland session</source>
        <translation>Wayland 会话</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an X11 session</source>
        <translation>X11 会话</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on %2</source>
        <translation>%2 上的 %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Copying %1</source>
        <translation>正在复制 %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writing registry values</source>
        <translation>正在写入注册表值</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writing %1</source>
        <translation>正在写入 %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating the menu folder</source>
        <translation>正在创建菜单文件夹</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Creating the launcher %1</source>
        <translation>正在创建启动器 %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Setting up the idle agent</source>
        <translation>正在设置空闲代理</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Registering the screensaver</source>
        <translation>正在注册屏幕保护程序</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writing the uninstaller</source>
        <translation>正在写入卸载程序</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The installation failed and was undone.</source>
        <translation>安装失败，已撤销所有更改。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now XScreenSaver&apos;s screensaver.</source>
        <translation>%1 现在是 XScreenSaver 的屏幕保护程序。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 starts after %2 of idle time through the vexil idle agent (%3 runs no XScreenSaver). Keep that time shorter than the desktop&apos;s screen blank time; the idle time is set in %4.</source>
        <translation>%1 将在空闲 %2 后由 vexil 空闲代理启动（%3 没有运行 XScreenSaver）。请让这个时间短于桌面的屏幕关闭时间；空闲时间在 %4 中设置。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The agent could not be started now; it starts with your next session.</source>
        <translation>现在无法启动代理；它将在您下次登录会话时启动。</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/qt/SetupMain.cpp" line="-71"/>
        <source>Please get a new copy of this setup file.</source>
        <translation>请重新获取此安装文件。</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Some parts could not be removed:</source>
        <translation>部分内容无法删除：</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPaths.cpp" line="+99"/>
        <source>The setup would write outside its folder: %1</source>
        <translation>安装程序将写入其文件夹之外的位置：%1</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPlan.cpp" line="+218"/>
        <source>The installer script&apos;s DefaultDirName cannot be used: %1</source>
        <translation>无法使用安装脚本中的 DefaultDirName：%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The folder %1 is outside your home folder; choose a folder of your own.</source>
        <translation>文件夹 %1 位于您的主文件夹之外；请选择您自己的文件夹。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The installation was refused.</source>
        <translation>安装被拒绝。</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupSource.cpp" line="+36"/>
        <source>The setup file holds a file of no entry: %1</source>
        <translation>安装文件包含一个没有对应条目的文件：%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The setup file holds an unexpected file: %1</source>
        <translation>安装文件包含意外的文件：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The setup file holds no installer script.</source>
        <translation>安装文件不包含安装脚本。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setup file&apos;s installer script is damaged: %1</source>
        <translation>安装文件中的安装脚本已损坏：%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The installer script names no application.</source>
        <translation>安装脚本未指定应用程序名称。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setup file holds files for line %1, which is no [Files] entry.</source>
        <translation>安装文件包含第 %1 行的文件，但该行不是 [Files] 条目。</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="-18"/>
        <source>Cannot write the user count of %1</source>
        <translation>无法写入 %1 的使用者数量</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot delete the registry key %1</source>
        <translation>无法删除注册表项 %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot put back the idle agent&apos;s settings in %1</source>
        <translation>无法恢复 %1 中的空闲代理设置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot remove %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/UninstallLog.cpp" line="+113"/>
        <location line="+70"/>
        <location line="+22"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>The uninstall log is damaged (line %1).</source>
        <translation>卸载日志已损坏（第 %1 行）。</translation>
    </message>
    <message>
        <location line="-117"/>
        <location line="+5"/>
        <location line="+42"/>
        <location line="+60"/>
        <source>The uninstall log names a place outside the installation: %1</source>
        <translation>卸载日志包含安装位置之外的路径：%1</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>The uninstall log names an unusable path: %1</source>
        <translation>卸载日志包含无法使用的路径：%1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The uninstall log %1 cannot be read.</source>
        <translation>无法读取卸载日志 %1。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 is no uninstall log.</source>
        <translation>文件 %1 不是卸载日志。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The uninstall log does not belong to the folder it is in.</source>
        <translation>卸载日志不属于其所在的文件夹。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The uninstall log names a folder outside your own: %1</source>
        <translation>卸载日志包含您的文件夹之外的文件夹：%1</translation>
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
        <translation>安装文件已损坏。</translation>
    </message>
    <message>
        <location line="-351"/>
        <source>The setup file holds something other than plain files.</source>
        <translation>安装文件包含普通文件以外的内容。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The setup file names a place outside its folder: %1.</source>
        <translation>安装文件包含其文件夹之外的位置：%1。</translation>
    </message>
    <message>
        <location line="+250"/>
        <location line="+107"/>
        <source>The setup file cannot be read.</source>
        <translation>无法读取安装文件。</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+5"/>
        <location line="+14"/>
        <location line="+12"/>
        <source>The setup file is damaged or incomplete.</source>
        <translation>安装文件已损坏或不完整。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The setup file cannot be unpacked.</source>
        <translation>无法解压安装文件。</translation>
    </message>
</context>
<context>
    <name>vexil::SaverForm</name>
    <message>
        <location filename="../src/saverwindow/qt/SaverForm.cpp" line="+70"/>
        <source>Screensaver</source>
        <translation>屏幕保护程序</translation>
    </message>
</context>
<context>
    <name>vexil::SetupWizard</name>
    <message>
        <location filename="../tools/vexilsetup/qt/SetupWizard.cpp" line="+51"/>
        <source>License Agreement</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please read the following important information before continuing.</source>
        <translation>继续之前，请阅读以下重要信息。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please read the following License Agreement. You must accept the terms of this agreement before continuing with the installation.</source>
        <translation>请阅读以下许可协议。您必须接受此协议的条款才能继续安装。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>I &amp;accept the agreement</source>
        <translation>我接受协议(&amp;A)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I &amp;do not accept the agreement</source>
        <translation>我不接受协议(&amp;D)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Select Destination Location</source>
        <translation>选择目标位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where should %1 be installed?</source>
        <translation>要将 %1 安装到哪里？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Setup will install %1 into the following folder.</source>
        <translation>安装程序将把 %1 安装到以下文件夹。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To continue, click Next. If you would like to select a different folder, click Browse.</source>
        <translation>点击“下一步”继续。如果要选择其他文件夹，请点击“浏览”。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>B&amp;rowse...</source>
        <translation>浏览(&amp;R)...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Browse For Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ready to Install</source>
        <translation>准备安装</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup is now ready to begin installing %1 on your computer.</source>
        <translation>安装程序已准备好在您的计算机上安装 %1。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Install</source>
        <translation>安装(&amp;I)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Install to continue with the installation, or click Back if you want to review or change any settings.</source>
        <translation>点击“安装”继续安装；如果要查看或更改设置，请点击“上一步”。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click Install to continue with the installation.</source>
        <translation>点击“安装”继续安装。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Destination location:</source>
        <translation>目标位置：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Applications menu folder:</source>
        <translation>应用程序菜单文件夹：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Installing</source>
        <translation>正在安装</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait while Setup installs %1 on your computer.</source>
        <translation>正在您的计算机上安装 %1，请稍候。</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Completing the %1 Setup Wizard</source>
        <translation>%1 安装向导完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup has finished installing %1 on your computer.</source>
        <translation>安装程序已在您的计算机上完成 %1 的安装。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The application may be launched by selecting the installed icons.</source>
        <translation>您可以通过已安装的图标启动此应用程序。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click Finish to exit Setup.</source>
        <translation>点击“完成”退出安装程序。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>View the README file</source>
        <translation>查看 README 文件</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Setup - %1</source>
        <translation>安装 - %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Exit Setup</source>
        <translation>退出安装程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup is not complete. If you exit now, the program will not be installed.

Exit Setup?</source>
        <translation>安装尚未完成。如果现在退出，程序将不会被安装。

要退出安装程序吗？</translation>
    </message>
</context>
</TS>
