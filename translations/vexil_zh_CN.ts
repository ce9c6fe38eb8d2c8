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
        <location filename="../src/builder/DesktopSaverAction.cpp" line="+16"/>
        <source>Set as Desktop Screensaver</source>
        <translation>设为桌面屏幕保护程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start &quot;%1&quot; after this many minutes without input.

Keep it shorter than the desktop&apos;s own screen blank time
(in its power settings), or the screen goes dark first.</source>
        <translation>在无操作达到此分钟数后启动“%1”。

请让该时间短于桌面自身的关闭屏幕时间
（在电源设置中），否则屏幕会先变黑。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The screensaver could not be set:
%1</source>
        <translation>无法设置屏幕保护程序：
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The screensaver settings could not be written:
%1</source>
        <translation>无法写入屏幕保护程序设置：
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is now the desktop screensaver.</source>
        <translation>“%1”现在是桌面屏幕保护程序。</translation>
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
        <location filename="../tools/vexilsetup/qt/PagesMain.cpp" line="+64"/>
        <source>Setup</source>
        <translation>安装程序</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+126"/>
        <source>Setup - %1</source>
        <translation>安装 - %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+3"/>
        <source>This will install %1. Do you wish to continue?</source>
        <translation>即将安装 %1。是否继续？</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+70"/>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>确定要完全删除 %1 及其所有组件吗？</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+15"/>
        <source>%1 was successfully removed from your computer.</source>
        <translation>已成功从您的计算机中删除 %1。</translation>
    </message>
</context>
<context>
    <name>vexil</name>
    <message>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+54"/>
        <source>Cannot create the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+14"/>
        <location line="+8"/>
        <location line="+61"/>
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
        <location line="+23"/>
        <location filename="../tools/vexilsetup/Uninstaller.cpp" line="+47"/>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <location filename="../src/platform/IdleAgentInstall.cpp" line="+82"/>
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
        <location filename="../src/platform/ScreenSaverSession.cpp" line="+43"/>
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
        <location filename="../tools/vexilsetup/Installer.cpp" line="+135"/>
        <source>Copying %1</source>
        <translation>正在复制 %1</translation>
    </message>
    <message>
        <location line="+13"/>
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
        <location filename="../src/builder/desktop/DesktopActions.cpp" line="+285"/>
        <source>&quot;%1&quot; starts after %2 of idle time through the vexil idle agent (%3 runs no XScreenSaver).</source>
        <translation>“%1”将在空闲 %2 后由 vexil 空闲代理启动（%3 没有运行 XScreenSaver）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The agent starts with every session from %1. The desktop&apos;s own screen lock and blanking stay as they are: keep the idle time shorter than the desktop&apos;s screen blank time.</source>
        <translation>代理会在每次会话时通过 %1 启动。桌面自身的屏幕锁定和关闭屏幕功能保持不变：请让空闲时间短于桌面的屏幕关闭时间。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../tools/vexilsetup/Installer.cpp" line="+8"/>
        <source>The agent could not be started now; it starts with your next session.</source>
        <translation>现在无法启动代理；它将在您下次登录会话时启动。</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupLoad.cpp" line="+33"/>
        <source>Please get a new copy of this setup file.</source>
        <translation>请重新获取此安装文件。</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/qt/PagesMain.cpp" line="-3"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-6"/>
        <source>Some parts could not be removed:</source>
        <translation>部分内容无法删除：</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPaths.cpp" line="+49"/>
        <source>&quot;%1&quot; leaves its folder</source>
        <translation>“%1”超出了其文件夹</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot; is not a name inside its folder</source>
        <translation>“%1”不是其文件夹中的名称</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a name</source>
        <translation>“%1”不是名称</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1&quot; does not start with a folder constant</source>
        <translation>“%1”不以文件夹常量开头</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unknown folder constant {%1}</source>
        <translation>未知的文件夹常量 {%1}</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The setup would write outside its folder: %1</source>
        <translation>安装程序将写入其文件夹之外的位置：%1</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupPlan.cpp" line="+43"/>
        <source>the entry has no %1</source>
        <translation>该条目缺少 %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the setup file holds %1 files for one DestName</source>
        <translation>安装文件中一个 DestName 对应了 %1 个文件</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>unknown registry root &quot;%1&quot;</source>
        <translation>未知的注册表根“%1”</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>only string registry values can be written</source>
        <translation>只能写入字符串类型的注册表值</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>a launcher is named by one name after its folder</source>
        <translation>启动器只能在其文件夹后使用一个名称</translation>
    </message>
    <message>
        <location line="+71"/>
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
        <location filename="../tools/vexilsetup/SetupSource.cpp" line="+42"/>
        <source>The setup file holds a file of no entry: %1</source>
        <translation>安装文件包含一个没有对应条目的文件：%1</translation>
    </message>
    <message>
        <location line="+10"/>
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
    <message>
        <location filename="../src/builder/desktop/DesktopActions.h" line="+111"/>
        <source>Please select a image file.</source>
        <translation>请选择一个图像文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No supported desktop was found to set the wallpaper on.</source>
        <translation>未找到可设置壁纸的受支持桌面。</translation>
    </message>
    <message>
        <location filename="../src/builder/lists/CheckList.h" line="+54"/>
        <source>This URL is invalid, please input again.</source>
        <translation>此网址无效，请重新输入。</translation>
    </message>
    <message>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+34"/>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <location filename="../src/build/BuildInputs.cpp" line="+24"/>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+1"/>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <translation>无法写入“%1”：%2。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot create the folder &quot;%1&quot;: %2.</source>
        <translation>无法创建文件夹“%1”：%2。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The screensaver needs a name: type one under &quot;Saver Information&quot;.</source>
        <translation>屏幕保护程序需要一个名称：请在“屏幕保护程序信息”中输入。</translation>
    </message>
    <message>
        <location filename="../src/builder/project/ProjectFile.cpp" line="+2"/>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>无法读取“%1”：%2。</translation>
    </message>
    <message>
        <location filename="../tools/vexilbuild/InstallScript.cpp" line="+71"/>
        <source>a quoted value is not closed</source>
        <translation>带引号的值未闭合</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>text after a quoted value</source>
        <translation>带引号的值后面有多余文字</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>expected &quot;Field: value&quot; in [%1]</source>
        <translation>[%1] 中应为“字段: 值”格式</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unknown field &quot;%1&quot; in [%2]</source>
        <translation>[%2] 中有未知字段“%1”</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>field &quot;%1&quot; given twice</source>
        <translation>字段“%1”重复指定</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>a section header is not closed</source>
        <translation>节标题未闭合</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown section [%1]</source>
        <translation>未知的节 [%1]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>text before the first section</source>
        <translation>第一个节之前有文字</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>expected &quot;Name=Value&quot; in [Setup]</source>
        <translation>[Setup] 中应为“名称=值”格式</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown directive &quot;%1&quot;</source>
        <translation>未知的指令“%1”</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>text after the value</source>
        <translation>值后面有多余文字</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>a constant is not closed</source>
        <translation>常量未闭合</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unknown constant {%1}</source>
        <translation>未知的常量 {%1}</translation>
    </message>
    <message>
        <location filename="../tools/vexilbuild/InstallScript.h" line="+31"/>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/SetupMain.cpp" line="+36"/>
        <source>There is no display to show the setup on and no terminal to ask in. Run it with --silent to install without questions.</source>
        <translation>既没有可显示安装程序的屏幕，也没有可提问的终端。请使用 --silent 运行，以无提示方式安装。</translation>
    </message>
    <message>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-128"/>
        <source>Press Enter to keep this folder, or type another one:</source>
        <translation>按 Enter 键保留此文件夹，或输入另一个文件夹：</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Do you accept the agreement?</source>
        <translation>您是否接受此协议？</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install now?</source>
        <translation>现在安装吗？</translation>
    </message>
    <message>
        <location filename="../src/build/Build.cpp" line="+50"/>
        <source>A program of the saver&apos;s bundle cannot be read: %1</source>
        <translation>无法读取屏幕保护程序库中的程序：%1</translation>
    </message>
    <message>
        <location filename="../src/build/BuiltSettings.cpp" line="+57"/>
        <source>Nothing to build: the picture list holds no picture that is ticked and can be found.</source>
        <translation>没有可生成的内容：图片列表中没有已勾选且能找到的图片。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the Flash list holds no movie that is ticked and can be found.</source>
        <translation>没有可生成的内容：Flash 列表中没有已勾选且能找到的影片。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the video list holds no video or channel that is ticked and can be found.</source>
        <translation>没有可生成的内容：视频列表中没有已勾选且能找到的视频或频道。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to build: the web list holds no page that is ticked and can be found.</source>
        <translation>没有可生成的内容：网页列表中没有已勾选且能找到的页面。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add some, tick them and build again.</source>
        <translation>请添加一些内容，勾选后重新生成。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not found:</source>
        <translation>未找到：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  and %1 more</source>
        <translation>  以及另外 %1 个</translation>
    </message>
    <message>
        <location filename="../src/build/ScriptText.cpp" line="+16"/>
        <source>A name or path holds a line break or control character: %1</source>
        <translation>名称或路径中含有换行符或控制字符：%1</translation>
    </message>
</context>
<context>
    <name>vexil::BuildPage</name>
    <message>
        <location filename="../src/builder/BuildPage.cpp" line="+51"/>
        <source>Saver Information</source>
        <translation>屏幕保护程序信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Readme Text</source>
        <translation>自述文本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installation Options</source>
        <translation>安装选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Building Progress</source>
        <translation>生成进度</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Screensaver Name (Optional)</source>
        <translation>屏幕保护程序名称（可选）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Author Information (Optional)</source>
        <translation>作者信息（可选）</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author:</source>
        <translation>作者：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Website:</source>
        <translation>网站：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>(Hint: click &quot;Build&quot; button to create and save your screensaver installation, or click &quot;Readme Text&quot; to add a description about your screensaver.)</source>
        <translation>（提示：点击“生成”按钮可创建并保存屏幕保护程序的安装程序，点击“自述文本”可为屏幕保护程序添加说明。）</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Readme Text (Optional)</source>
        <translation>自述文本（可选）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Load From File</source>
        <translation>从文件加载</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save To File</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <source>Text (*.txt)</source>
        <translation>文本 (*.txt)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Save Readme Text</source>
        <translation>保存自述文本</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The readme could not be saved to &quot;%1&quot;.</source>
        <translation>无法将自述文本保存到“%1”。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select Screensaver Icon...</source>
        <translation>选择屏幕保护程序图标...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Icons (*.ico)</source>
        <translation>图标 (*.ico)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Distribution Options...</source>
        <translation>发布选项...</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Installation</source>
        <translation>安装</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable all setup prompts</source>
        <translation>禁用所有安装提示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not create desktop shortcut  icons</source>
        <translation>不创建桌面快捷方式图标</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable all user settings</source>
        <translation>禁用所有用户设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide &quot;Orvane&quot; text in the about window</source>
        <translation>在关于窗口中隐藏“Orvane”文字</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypt Image Files</source>
        <translation>加密图像文件</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Building...</source>
        <translation>正在生成...</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Build Successful, Would you like to test the installation now?</source>
        <translation>生成成功，是否现在测试安装？</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Build Failed, Please try it again.</source>
        <translation>生成失败，请重试。</translation>
    </message>
    <message>
        <location filename="../src/builder/BuildProgressText.cpp" line="+23"/>
        <source>Compiling %1</source>
        <translation>正在编译：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading file: %1</source>
        <translation>正在读取文件：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compressing 1 file, %1</source>
        <translation>正在压缩 1 个文件，%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compressing %1 files, %2</source>
        <translation>正在压缩 %1 个文件，%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing setup program: %1</source>
        <translation>正在写入安装程序：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setup program written: %1</source>
        <translation>安装程序已写入：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Left out, not found: %1</source>
        <translation>已略过，未找到：%1</translation>
    </message>
</context>
<context>
    <name>vexil::ColorBox</name>
    <message>
        <location filename="../src/builder/ColorBox.cpp" line="+16"/>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>海军蓝</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>蓝绿色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>青柠色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>紫红色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>水绿色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Custom...</source>
        <translation>自定义...</translation>
    </message>
</context>
<context>
    <name>vexil::CompilerRun</name>
    <message>
        <location filename="../src/builder/CompilerRun.cpp" line="+46"/>
        <source>no private runtime folder</source>
        <translation>没有私有运行时文件夹</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The builder cannot listen for the compiler: </source>
        <translation>生成器无法监听编译器：</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The compiler&apos;s messages could not be read.</source>
        <translation>无法读取编译器的消息。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The installer compiler could not be started: </source>
        <translation>无法启动安装程序编译器：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The installer compiler ended abnormally.</source>
        <translation>安装程序编译器异常结束。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The installer compiler ended without a result (exit code %1).</source>
        <translation>安装程序编译器结束但没有结果（退出代码 %1）。</translation>
    </message>
</context>
<context>
    <name>vexil::EffectCatalogue</name>
    <message>
        <location filename="../src/builder/effects/EffectNames.cpp" line="+10"/>
        <source>Expand</source>
        <translation>伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from right</source>
        <translation>从右侧伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from left</source>
        <translation>从左侧伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from right</source>
        <translation>从右侧向内伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from left</source>
        <translation>从左侧向内伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in to middle</source>
        <translation>向中间伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from middle</source>
        <translation>从中间向外伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from sides</source>
        <translation>从两侧向内伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom</source>
        <translation>从下方伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top</source>
        <translation>从上方伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from bottom</source>
        <translation>从下方向内伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from top</source>
        <translation>从上方向内伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in to middle (horiz)</source>
        <translation>向中间伸展（水平）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from middle (horiz)</source>
        <translation>从中间向外伸展（水平）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand in from top / bottom</source>
        <translation>从上下向内伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom right</source>
        <translation>从右下角伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top right</source>
        <translation>从右上角伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from top left</source>
        <translation>从左上角伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand from bottom left</source>
        <translation>从左下角伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand out from centre</source>
        <translation>从中心向外伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Expand to middle</source>
        <translation>四等分向中间伸展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide</source>
        <translation>滑入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from right</source>
        <translation>从右侧滑入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from left</source>
        <translation>从左侧滑入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom</source>
        <translation>从下方滑入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top</source>
        <translation>从上方滑入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top / bottom</source>
        <translation>从上下滑入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom right</source>
        <translation>从右下角滑入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top right</source>
        <translation>从右上角滑入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from top left</source>
        <translation>从左上角滑入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide in from bottom left</source>
        <translation>从左下角滑入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Slide in to middle</source>
        <translation>四等分向中间滑入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal</source>
        <translation>揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from left</source>
        <translation>从左侧揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from right</source>
        <translation>从右侧揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal out from middle</source>
        <translation>从中间向外揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal in from sides</source>
        <translation>从两侧向内揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top</source>
        <translation>从上方揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom</source>
        <translation>从下方揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from middle (horiz)</source>
        <translation>从中间揭开（水平）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top left</source>
        <translation>从左上角揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom left</source>
        <translation>从左下角揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from bottom right</source>
        <translation>从右下角揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal from top right</source>
        <translation>从右上角揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal out from centre</source>
        <translation>从中心向外揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal in to centre</source>
        <translation>向中心揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarters Reveal in to middle</source>
        <translation>四等分向中间揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll and build up</source>
        <translation>展开与堆积</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from left</source>
        <translation>从左侧展开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from right</source>
        <translation>从右侧展开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build up from right</source>
        <translation>从右侧堆积</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build up from left</source>
        <translation>从左侧堆积</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from top</source>
        <translation>从上方展开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unroll from bottom</source>
        <translation>从下方展开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and contract</source>
        <translation>出现并收缩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to top left</source>
        <translation>出现并向左上角收缩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to bottom left</source>
        <translation>出现并向左下角收缩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to bottom right</source>
        <translation>出现并向右下角收缩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to top right</source>
        <translation>出现并向右上角收缩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appear and Contract to middle</source>
        <translation>出现并向中间收缩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved and circular</source>
        <translation>曲线与圆形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from left</source>
        <translation>从左侧曲线揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from right</source>
        <translation>从右侧曲线揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from top</source>
        <translation>从上方曲线揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Reveal from bottom</source>
        <translation>从下方曲线揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from top left</source>
        <translation>从左上角曲线揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from top right</source>
        <translation>从右上角曲线揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from bottom left</source>
        <translation>从左下角曲线揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved reveal from bottom right</source>
        <translation>从右下角曲线揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circular reveal from centre</source>
        <translation>从中心圆形揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circular reveal to centre</source>
        <translation>向中心圆形揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars</source>
        <translation>条形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars in from right</source>
        <translation>条形从右侧进入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars in from left</source>
        <translation>条形从左侧进入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars left then right</source>
        <translation>条形先左后右</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars right then left</source>
        <translation>条形先右后左</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from both sides</source>
        <translation>条形从两侧进入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from bottom</source>
        <translation>条形从下方进入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from top</source>
        <translation>条形从上方进入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars top then bottom</source>
        <translation>条形先上后下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars bottom then top</source>
        <translation>条形先下后上</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars from top and bottom</source>
        <translation>条形从上下进入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss cross</source>
        <translation>交叉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from bottom right</source>
        <translation>从右下角交叉揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top right</source>
        <translation>从右上角交叉揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from bottom left</source>
        <translation>从左下角交叉揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top left</source>
        <translation>从左上角交叉揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from top left</source>
        <translation>从左上角往返交叉揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from bottom left</source>
        <translation>从左下角往返交叉揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from top right</source>
        <translation>从右上角往返交叉揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal bounce from bottom right</source>
        <translation>从右下角往返交叉揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from right top and bottom</source>
        <translation>从右侧和上下交叉揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from left top and bottom</source>
        <translation>从左侧和上下交叉揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from left right and bottom</source>
        <translation>从左右和下方交叉揭开</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Criss Cross reveal from left right and top</source>
        <translation>从左右和上方交叉揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criss Cross reveal from top left right and bottom</source>
        <translation>从上下左右交叉揭开</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Criss Cross reveal from bottom left top right</source>
        <translation>从左下角和右上角交叉揭开</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uneven shred</source>
        <translation>不规则粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from right</source>
        <translation>从右侧不规则粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from left</source>
        <translation>从左侧不规则粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred out from middle (horiz)</source>
        <translation>从中间向外不规则粉碎（水平）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred in to middle (horiz)</source>
        <translation>向中间不规则粉碎（水平）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unven shred from bottom</source>
        <translation>从下方不规则粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top</source>
        <translation>从上方不规则粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horizon</source>
        <translation>从水平线不规则粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred in to horizon</source>
        <translation>向水平线不规则粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and right</source>
        <translation>从下方和右侧不规则粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and right</source>
        <translation>从上方和右侧不规则粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and left</source>
        <translation>从下方和左侧不规则粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and left</source>
        <translation>从上方和左侧不规则粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horiz and right</source>
        <translation>从水平线和右侧不规则粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from horiz and left</source>
        <translation>从水平线和左侧不规则粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from bottom and vert middle</source>
        <translation>从下方和垂直中线不规则粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from top and vert middle</source>
        <translation>从上方和垂直中线不规则粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred from centre</source>
        <translation>从中心不规则粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven shred to centre</source>
        <translation>向中心不规则粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagonal and starburst</source>
        <translation>对角与放射</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from top left</source>
        <translation>从左上角沿对角线揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from top right</source>
        <translation>从右上角沿对角线揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from bottom left</source>
        <translation>从左下角沿对角线揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reveal diagonal from bottom right</source>
        <translation>从右下角沿对角线揭开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagonal sweep from top left bottom right anticlockwise</source>
        <translation>从左上角和右下角逆时针对角扫过</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagonal sweep from top left bottom right clockwise</source>
        <translation>从左上角和右下角顺时针对角扫过</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starburst clockwise from center</source>
        <translation>从中心顺时针放射</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triangular shred to top left</source>
        <translation>向左上角三角形粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fade and pivot</source>
        <translation>淡入淡出与转入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fade</source>
        <translation>淡入淡出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from top left</source>
        <translation>从左上角转入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from bottom left</source>
        <translation>从左下角转入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from top right</source>
        <translation>从右上角转入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pivot from bottom right</source>
        <translation>从右下角转入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle and squares</source>
        <translation>斑点与方块</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from right</source>
        <translation>斑点从右侧出现</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from left</source>
        <translation>斑点从左侧出现</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from bottom</source>
        <translation>斑点从下方出现</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speckle appear from top</source>
        <translation>斑点从上方出现</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random squares appear</source>
        <translation>随机方块出现</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push</source>
        <translation>推进</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push right</source>
        <translation>向右推进</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push left</source>
        <translation>向左推进</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and squeeze right</source>
        <translation>向右推进并挤压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and squeeze left</source>
        <translation>向左推进并挤压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push down</source>
        <translation>向下推进</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push up</source>
        <translation>向上推进</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and sqeeze down</source>
        <translation>向下推进并挤压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Push and sqeeze up</source>
        <translation>向上推进并挤压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blinds</source>
        <translation>百叶窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind vertically</source>
        <translation>垂直百叶窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind horizontally</source>
        <translation>水平百叶窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from left</source>
        <translation>从左侧开始的不规则百叶窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from right</source>
        <translation>从右侧开始的不规则百叶窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from top</source>
        <translation>从上方开始的不规则百叶窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uneven blind from bottom</source>
        <translation>从下方开始的不规则百叶窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep, shred and rotate</source>
        <translation>扫过、粉碎与旋转</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangular shred</source>
        <translation>矩形粉碎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep clockwise</source>
        <translation>顺时针扫过</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweep anticlockwise</source>
        <translation>逆时针扫过</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangles apear from left and disapear to right</source>
        <translation>矩形从左侧出现并向右侧消失</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from right and disapear to left</source>
        <translation>矩形从右侧出现并向左侧消失</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from up and disapear to bottom</source>
        <translation>矩形从上方出现并向下方消失</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rectangles apear from bottom and disapear to up</source>
        <translation>矩形从下方出现并向上方消失</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotational rectangle</source>
        <translation>旋转矩形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotational star</source>
        <translation>旋转星形</translation>
    </message>
</context>
<context>
    <name>vexil::FlashPage</name>
    <message>
        <location filename="../src/builder/FlashPage.cpp" line="+13"/>
        <source>Add Flash files here (*.swf):</source>
        <translation>在此添加 Flash 文件 (*.swf)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add from Files</source>
        <translation>从文件添加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add from Web URL</source>
        <translation>从网址添加</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Input Web URL of Flash: </source>
        <translation>输入 Flash 的网址：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add external text, script or resource files for flash</source>
        <translation>为 Flash 添加外部文本、脚本或资源文件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(Note: the external files must be in the same path as the  flash clips)</source>
        <translation>（注意：外部文件必须与 Flash 剪辑位于同一文件夹）</translation>
    </message>
</context>
<context>
    <name>vexil::ListPage</name>
    <message>
        <location filename="../src/builder/Controls.h" line="+79"/>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/builder/ListPage.cpp" line="+30"/>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <location filename="../src/builder/InlinePreview.cpp" line="+29"/>
        <source>Play/Stop</source>
        <translation>播放/停止</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location filename="../src/builder/ListPage.cpp" line="-5"/>
        <source>All Support Types</source>
        <translation>所有支持的类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mp3 Files</source>
        <translation>MP3 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave Files</source>
        <translation>Wave 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MIDI Files</source>
        <translation>MIDI 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WMA Files</source>
        <translation>WMA 文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Files (All Types)</source>
        <translation>媒体文件（所有类型）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RealMedia Files</source>
        <translation>RealMedia 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MediaPlayer Files</source>
        <translation>MediaPlayer 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AVI Files</source>
        <translation>AVI 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Files</source>
        <translation>GIF 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash files</source>
        <translation>Flash 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Pages</source>
        <translation>网页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource files for web pages</source>
        <translation>网页资源文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <location filename="../src/builder/PicturesPage.cpp" line="+19"/>
        <location filename="../src/builder/WebPage.cpp" line="+16"/>
        <source>Select a folder that includes image files:</source>
        <translation>选择包含图像文件的文件夹：</translation>
    </message>
</context>
<context>
    <name>vexil::MusicPage</name>
    <message>
        <location filename="../src/builder/MusicPage.cpp" line="+29"/>
        <source>Add background music here (MP3, WMA, WAV, MIDI, OGG, FLAC, M4A, OPUS):</source>
        <translation>在此添加背景音乐（MP3、WMA、WAV、MIDI、OGG、FLAC、M4A、OPUS）：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select Mp3 Player:</source>
        <translation>选择 MP3 播放器：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media Player (mpv)</source>
        <translation>媒体播放器 (mpv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvane Mp3 Player</source>
        <translation>Orvane MP3 播放器</translation>
    </message>
</context>
<context>
    <name>vexil::OptionsPage</name>
    <message>
        <location filename="../src/builder/OptionsPage.cpp" line="+29"/>
        <source>Show the same screen on all monitors (For multiple monitors computer)</source>
        <translation>在所有显示器上显示相同画面（适用于多显示器计算机）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the same screen on all monitors</source>
        <translation>在所有显示器上显示相同画面</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Image Options</source>
        <translation>图像选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Options</source>
        <translation>Flash 选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Options</source>
        <translation>视频选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Options</source>
        <translation>网页选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music Options</source>
        <translation>音乐选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Effect Options</source>
        <translation>效果选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saver Exit Options</source>
        <translation>屏保退出选项</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Optimization (Fit to screen)</source>
        <translation>优化（适应屏幕）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original Size</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch to Screen</source>
        <translation>拉伸至屏幕</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+101"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>In Order</source>
        <translation>按顺序</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+102"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>Shuffle</source>
        <translation>随机</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+102"/>
        <location line="+44"/>
        <location line="+41"/>
        <source>Intelligent Random</source>
        <translation>智能随机</translation>
    </message>
    <message>
        <location line="-186"/>
        <source>Show all images in random order</source>
        <translation>以随机顺序显示所有图像</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display images at random position</source>
        <translation>在随机位置显示图像</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display a splash screen once </source>
        <translation>显示一次启动画面 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At the beginning of screensaver, display a splash screen/image once </source>
        <translation>屏幕保护程序开始时，显示一次启动画面/图像 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[Select splash image...]</source>
        <translation>[选择启动图像...]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to select a splash image</source>
        <translation>点击以选择启动图像</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Change Image Captions...</source>
        <translation>更改图像标题...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image Size</source>
        <translation>图像大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Sequence</source>
        <translation>图像顺序</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Image Caption</source>
        <translation>图像标题</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top of Screen</source>
        <translation>屏幕顶部</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom of Screen</source>
        <translation>屏幕底部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Above Image</source>
        <translation>图像上方</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Below Image</source>
        <translation>图像下方</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fixed Position:</source>
        <translation>固定位置：</translation>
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
        <translation>更改标题字体...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>General Options</source>
        <translation>常规选项</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+48"/>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Extact Fit</source>
        <translation>精确适应</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+48"/>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto Low</source>
        <translation>自动低</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto High</source>
        <translation>自动高</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Flash Size:</source>
        <translation>Flash 大小：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Quality:</source>
        <translation>Flash 画质：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background Color:</source>
        <translation>背景颜色：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mute Flash Sound</source>
        <translation>Flash 静音</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Playing Block Options</source>
        <translation>播放阻塞选项</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Max loop waiting time (secs):</source>
        <translation>最长循环等待时间（秒）：</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+81"/>
        <source>Max download waiting time (secs):</source>
        <translation>最长下载等待时间（秒）：</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+37"/>
        <source>Play Sequence</source>
        <translation>播放顺序</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Video Size</source>
        <translation>视频大小</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double Size</source>
        <translation>双倍大小</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Max download waiting time </source>
        <translation>最长下载等待时间 </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(secs)</source>
        <translation>（秒）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mute video sounds</source>
        <translation>视频静音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show player status bar</source>
        <translation>显示播放器状态栏</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Page Loading</source>
        <translation>页面加载</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Images</source>
        <translation>加载图像</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Sounds</source>
        <translation>加载声音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Videos</source>
        <translation>加载视频</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Scripts</source>
        <translation>加载脚本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Plug-ins</source>
        <translation>加载插件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page Actions</source>
        <translation>页面操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force Offline</source>
        <translation>强制离线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Scrollbar</source>
        <translation>隐藏滚动条</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flat Border</source>
        <translation>平面边框</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Popup Window</source>
        <translation>阻止弹出窗口</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Page Display Interval (secs):</source>
        <translation>页面显示间隔（秒）：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Browser Status Bar</source>
        <translation>显示浏览器状态栏</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Display Sequence</source>
        <translation>显示顺序</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sounds and Music</source>
        <translation>声音和音乐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play background music in Screensaver</source>
        <translation>在屏幕保护程序中播放背景音乐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shuffle Play</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop Play</source>
        <translation>循环播放</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Background Setting</source>
        <translation>背景设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use solid color: </source>
        <translation>使用纯色： </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Image: </source>
        <translation>使用图像： </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Select...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tiled</source>
        <translation>平铺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Draw mode:</source>
        <translation>绘制模式：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Transition Effects</source>
        <translation>过渡效果</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow reverse drawing procedure</source>
        <translation>允许反向绘制过程</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear old image before drawing</source>
        <translation>绘制前清除旧图像</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> -  Double the transition effects</source>
        <translation> -  双倍过渡效果</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image Transparent Color Setting</source>
        <translation>图像透明色设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparent color:</source>
        <translation>透明色：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Saver Exit Conditions</source>
        <translation>屏幕保护程序退出条件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Move Event</source>
        <translation>鼠标移动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Button Press</source>
        <translation>按下鼠标按钮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard Button Press</source>
        <translation>按下键盘按键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show mouse cursor &amp;&amp; Ignore mouse events</source>
        <translation>显示鼠标指针 &amp;&amp; 忽略鼠标事件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit only when press ESC key </source>
        <translation>仅在按下 Esc 键时退出 </translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+86"/>
        <source>(Image: %1)</source>
        <translation>（图像：%1）</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>%1, %2 pt</source>
        <comment>font name, size in points</comment>
        <translation>%1，%2 磅</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>strikeout</source>
        <translation>删除线</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Caption Font</source>
        <translation>标题字体</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Caption Colour</source>
        <translation>标题颜色</translation>
    </message>
</context>
<context>
    <name>vexil::PicturesPage</name>
    <message>
        <location filename="../src/builder/PicturesPage.cpp" line="+22"/>
        <source>Add images here (%1), Up to 1000:</source>
        <translation>在此添加图像（%1），最多 1000 张：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Images Count: %1</source>
        <translation>图像数量：%1</translation>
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
        <location filename="../tools/vexilsetup/qt/SetupWizard.cpp" line="+35"/>
        <source>Run Screensaver</source>
        <translation>运行屏幕保护程序</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-25"/>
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
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+10"/>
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
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-72"/>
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
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+77"/>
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
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+3"/>
        <source>Destination location:</source>
        <translation>目标位置：</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+3"/>
        <source>Applications menu folder:</source>
        <translation>应用程序菜单文件夹：</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+8"/>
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
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+18"/>
        <source>Completing the %1 Setup Wizard</source>
        <translation>%1 安装向导完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="+2"/>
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
        <location filename="../tools/vexilsetup/TextDialog.cpp" line="-76"/>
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
<context>
    <name>vexil::TAboutForm</name>
    <message>
        <location filename="../src/builder/AboutForm.cpp" line="+21"/>
        <source>Picture, Flash, video and web page screensavers.</source>
        <translation>图片、Flash、视频和网页屏幕保护程序。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Version %1 for Linux</source>
        <translation>版本 %1（Linux 版）</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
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
        <translation>发布选项</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Link Internet Banner</source>
        <translation>链接互联网横幅</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Static Desktop Preview</source>
        <translation>静态桌面预览</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User license agreement </source>
        <translation>用户许可协议 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp; Exit</source>
        <translation>保存 &amp; 退出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Use Banner Image (the image size must be 468x60):</source>
        <translation>使用横幅图像（图像尺寸必须为 468x60）：</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+39"/>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Hide Screensaver Title text in the banner area</source>
        <translation>在横幅区域隐藏屏幕保护程序标题文字</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tips Text of Banner: </source>
        <translation>横幅提示文字： </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web Site Address of Banner:</source>
        <translation>横幅网址：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Use Image (the image size must be 152x112):</source>
        <translation>使用图像（图像尺寸必须为 152x112）：</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Load From File</source>
        <translation>从文件加载</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save To File</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display user license agreement in the installation</source>
        <translation>在安装过程中显示用户许可协议</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Screensaver Name: Untitled</source>
        <translation>屏幕保护程序名称：未命名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author: Untitled</source>
        <translation>作者：未命名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Site: Untitled</source>
        <translation>网站：未命名</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+14"/>
        <source>%1 is not a picture that can be shown.</source>
        <translation>%1 不是可显示的图片。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot open file %1.</source>
        <translation>无法打开文件 %1。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot create file %1.</source>
        <translation>无法创建文件 %1。</translation>
    </message>
</context>
<context>
    <name>vexil::TEffectPage</name>
    <message>
        <location filename="../src/builder/effects/qt/EffectPage.cpp" line="+34"/>
        <source>Select transition effects:</source>
        <translation>选择过渡效果：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Expand all groups</source>
        <translation>展开所有分组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse all groups</source>
        <translation>折叠所有分组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable All</source>
        <translation>全部禁用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customize...</source>
        <translation>自定义...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Captions and effects of single pictures</source>
        <translation>单张图片的标题和效果</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> s</source>
        <comment>seconds</comment>
        <translation> 秒</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Transition speed:</source>
        <translation>过渡速度：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redraw interval:</source>
        <translation>重绘间隔：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preview:</source>
        <translation>预览：</translation>
    </message>
</context>
<context>
    <name>vexil::TImageForm</name>
    <message>
        <location filename="../src/builder/effects/qt/ImageForm.cpp" line="+35"/>
        <location line="+126"/>
        <source>Customized</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Customize Caption and Transtion Effects individually</source>
        <translation>逐个自定义标题和过渡效果</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Image File</source>
        <translation>图像文件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Caption</source>
        <translation>标题</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transition Effects</source>
        <translation>过渡效果</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>A</source>
        <comment>one letter for Select All</comment>
        <translation>全</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N</source>
        <comment>one letter for Select None</comment>
        <translation>无</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select None</source>
        <translation>全不选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expand Nodes</source>
        <translation>展开节点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse Nodes</source>
        <translation>折叠节点</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use Default</source>
        <translation>使用默认</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Give the picture its own effects, starting from the ones ticked</source>
        <translation>为图片指定自己的效果，以已勾选的效果为起点</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open the picture</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear and reset all image captions</source>
        <translation>清除并重置所有图像标题</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save and Exit</source>
        <translation>保存并退出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo and Exit</source>
        <translation>撤销并退出</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Select Effects:</source>
        <translation>选择效果：</translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Reset all properties?</source>
        <translation>重置所有属性？</translation>
    </message>
</context>
<context>
    <name>vexil::TVexilConfigForm</name>
    <message>
        <location filename="../src/builder/VexilConfigForm.cpp" line="+105"/>
        <source>Image Saver</source>
        <translation>图片屏保</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Screensaver Builder</source>
        <translation>图片屏幕保护程序生成器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Screensaver</source>
        <translation>图片屏幕保护程序</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Effects</source>
        <translation>效果</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+12"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+12"/>
        <source>Build</source>
        <translation>生成</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Preview Image Saver</source>
        <translation>预览图片屏保</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flash Saver</source>
        <translation>Flash 屏保</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Screensaver Builder</source>
        <translation>Flash 屏幕保护程序生成器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Screensaver</source>
        <translation>Flash 屏幕保护程序</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview Flash Saver</source>
        <translation>预览 Flash 屏保</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Saver</source>
        <translation>视频屏保</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Screensaver Builder</source>
        <translation>视频屏幕保护程序生成器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Screensaver</source>
        <translation>视频屏幕保护程序</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview Video Saver</source>
        <translation>预览视频屏保</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Web Saver</source>
        <translation>网页屏保</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Screensaver Builder</source>
        <translation>网页屏幕保护程序生成器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Screensaver</source>
        <translation>网页屏幕保护程序</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages</source>
        <translation>网页</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview Web Saver</source>
        <translation>预览网页屏保</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>No web browser could be started to show the help.

The help is the file:
%1</source>
        <translation>无法启动网页浏览器来显示帮助。

帮助是以下文件：
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No web browser could be started to show the help.

The help is on the web page:
%1</source>
        <translation>无法启动网页浏览器来显示帮助。

帮助位于以下网页：
%1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>&amp;Setting</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+218"/>
        <source>&amp;Preview</source>
        <translation>预览(&amp;V)</translation>
    </message>
    <message>
        <location line="-210"/>
        <source>Set as Desktop Screensaver</source>
        <translation>设为桌面屏幕保护程序</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set Desktop Screensaver Password</source>
        <translation>设置桌面屏幕保护程序密码</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save and E&amp;xit</source>
        <translation>保存并退出(&amp;X)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undo and &amp;Exit</source>
        <translation>撤销并退出(&amp;E)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+71"/>
        <source>Select Screensaver Builder</source>
        <translation>选择屏幕保护程序生成器</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Set Desktop Wallpaper</source>
        <translation>设置桌面壁纸</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Centered</source>
        <translation>居中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiled</source>
        <translation>平铺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Project</source>
        <translation>项目(&amp;P)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Load Project</source>
        <translation>加载项目(&amp;L)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save Project</source>
        <translation>保存项目(&amp;S)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Project &amp;As...</source>
        <translation>项目另存为(&amp;A)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Build Project</source>
        <translation>生成项目(&amp;B)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Home Page</source>
        <translation>主页(&amp;O)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email...</source>
        <translation>电子邮件...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bac&amp;k</source>
        <translation>上一步(&amp;K)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Build</source>
        <translation>生成(&amp;B)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create screensaver installation</source>
        <translation>创建屏幕保护程序安装程序</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview in full screen</source>
        <translation>全屏预览</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save and Exit</source>
        <translation>保存并退出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo and Exit</source>
        <translation>撤销并退出</translation>
    </message>
    <message>
        <location line="+277"/>
        <source>Screensaver projects (*.fly)</source>
        <translation>屏幕保护程序项目 (*.fly)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Project as...</source>
        <translation>项目另存为...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The project could not be saved to &quot;%1&quot;.

%2</source>
        <translation>无法将项目保存到“%1”。

%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loading a project replaces the builder&apos;s settings.
Discard the changes made since they were last saved?</source>
        <translation>加载项目将替换生成器的设置。
是否放弃自上次保存以来所做的更改？</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The project &quot;%1&quot; could not be loaded.

%2</source>
        <translation>无法加载项目“%1”。

%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save screensaver installation as...</source>
        <translation>屏幕保护程序安装程序另存为...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Setup programs (*.run)</source>
        <translation>安装程序 (*.run)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The settings could not be written to &quot;%1&quot;: %2.

Your changes are still here: make the folder writable and save again.</source>
        <translation>无法将设置写入“%1”：%2。

您的更改仍然保留：请使该文件夹可写后再次保存。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The picture &quot;%1&quot; could not be read.</source>
        <translation>无法读取图片“%1”。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Would you like to save any modifies made before exit?</source>
        <translation>退出前是否保存所做的更改？</translation>
    </message>
</context>
<context>
    <name>vexil::VideoPage</name>
    <message>
        <location filename="../src/builder/VideoPage.cpp" line="+34"/>
        <source>Add Video files here (*.mp4, *.webm, *.mkv, *.ogv, *.flv; *.rm, *.ra, *.rmj, *.ram, *.rmm; *.mpg, *.mpeg, *.mpe, *.mov, *.asx, *.asf, *.wmv, *.avi, *.gif; or Internet online channels):</source>
        <translation>在此添加视频文件（*.mp4, *.webm, *.mkv, *.ogv, *.flv; *.rm, *.ra, *.rmj, *.ram, *.rmm; *.mpg, *.mpeg, *.mpe, *.mov, *.asx, *.asf, *.wmv, *.avi, *.gif；或互联网在线频道）：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add clips from local files</source>
        <translation>从本地文件添加剪辑</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add RealPlayer Channel</source>
        <translation>添加 RealPlayer 频道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add MediaPlayer Channel</source>
        <translation>添加 MediaPlayer 频道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add QuickTime Channel</source>
        <translation>添加 QuickTime 频道</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+7"/>
        <source>Preset Online Channels ...</source>
        <translation>预设在线频道...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Input Chanel URL: </source>
        <translation>输入频道网址：</translation>
    </message>
</context>
<context>
    <name>vexil::WebPage</name>
    <message>
        <location filename="../src/builder/WebPage.cpp" line="+5"/>
        <source>Add web pages here (*.html, *.htm; *.mht; *.txt; http://*; or other documents that the built-in web browser shows)</source>
        <translation>在此添加网页（*.html, *.htm; *.mht; *.txt; http://*；或内置网页浏览器可显示的其他文档）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add URL</source>
        <translation>添加网址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Favorites Folder</source>
        <translation>添加收藏夹文件夹</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input Web Page URL, or Local File as URL: </source>
        <translation>输入网页网址，或以网址形式输入本地文件：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click to add resources for web pages</source>
        <translation>点击以添加网页资源</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pages saved as web archives (.mht) carry their pictures into the saver. Applets, music and other files a page uses must be in the page&apos;s own folder; add them with the link below.</source>
        <translation>保存为网页归档 (.mht) 的页面会把其中的图片一并带入屏幕保护程序。页面使用的小程序、音乐和其他文件必须位于页面所在的文件夹中；请通过下面的链接添加。</translation>
    </message>
</context>
</TS>
