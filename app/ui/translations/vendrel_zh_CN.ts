<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Vendrel</source>
        <translation>关于 Vendrel</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
</context>
<context>
    <name>AdminPasswordDialog</name>
    <message>
        <source>Vendrel wants to install its helper tool.</source>
        <translation>Vendrel 想要安装其辅助工具。</translation>
    </message>
    <message>
        <source>The helper removes what needs administrator rights. Enter an administrator's name and password to allow this.</source>
        <translation>辅助工具会删除需要管理员权限的项目。请输入管理员的名称和密码以允许此操作。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>安装辅助工具</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>Search the files and the plan</source>
        <translation>搜索文件和计划</translation>
    </message>
    <message>
        <source>Files inside the application</source>
        <translation>应用程序内的文件</translation>
    </message>
    <message>
        <source>Removal plan</source>
        <translation>删除计划</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Removed by</source>
        <translation>删除者</translation>
    </message>
    <message>
        <source>Why it is listed</source>
        <translation>列出的原因</translation>
    </message>
</context>
<context>
    <name>AnalysisProgressDialog</name>
    <message>
        <source>Analysing</source>
        <translation>正在分析</translation>
    </message>
</context>
<context>
    <name>CatalogueGrid</name>
    <message>
        <source>Application in %1, version %2</source>
        <translation>位于 %1 的应用程序，版本 %2</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>大小：%1</translation>
    </message>
</context>
<context>
    <name>CataloguePage</name>
    <message>
        <source>Installed applications</source>
        <translation>已安装的应用程序</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>搜索应用程序</translation>
    </message>
    <message>
        <source>Show Apple's applications</source>
        <translation>显示 Apple 的应用程序</translation>
    </message>
    <message>
        <source>Select the application you want to remove, then run the analysis.</source>
        <translation>选择要删除的应用程序，然后运行分析。</translation>
    </message>
</context>
<context>
    <name>DifficultyTipDialog</name>
    <message>
        <source>Uninstall Difficulty</source>
        <translation>卸载难度</translation>
    </message>
    <message>
        <source>What is "Uninstall Difficulty"?</source>
        <translation>什么是“卸载难度”？</translation>
    </message>
    <message>
        <source>It counts the places outside its bundle where an application keeps files: support folders, preferences, caches, containers, receipts and helpers inside the bundle.

Easy: few traces, the Trash would almost do.  Normal and Hard: more places to clean.  255: the application needs a special removal, which Vendrel knows how to do.</source>
        <translation>它统计应用程序在其包之外存放文件的位置：支持文件夹、偏好设置、缓存、容器、收据以及包内的辅助工具。

简单：痕迹很少，几乎用废纸篓就够了。  普通和困难：需要清理的位置更多。  255：该应用程序需要特殊的删除方式，Vendrel 知道如何处理。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
</context>
<context>
    <name>FirstStartDialog</name>
    <message>
        <source>Welcome to Vendrel</source>
        <translation>欢迎使用 Vendrel</translation>
    </message>
    <message>
        <source>Vendrel removes an application together with everything it left on your Mac: its caches, preferences, support folders, launch jobs and installer receipts.

Choose an application in Step 1, review the removal plan in Step 2, and remove exactly what you left checked. You can also drop an application onto the window.</source>
        <translation>Vendrel 会将应用程序连同它在 Mac 上留下的一切一起删除：缓存、偏好设置、支持文件夹、启动任务和安装收据。

在第 1 步选择应用程序，在第 2 步检查删除计划，然后只删除您保留勾选的内容。您也可以将应用程序拖放到窗口上。</translation>
    </message>
    <message>
        <source>The helper and the administrator</source>
        <translation>辅助工具与管理员</translation>
    </message>
    <message>
        <source>Some items lie outside your home folder (in /Library, the launch daemons, the installer receipts). Only an administrator may remove them.

Vendrel installs a small helper once, which asks for an administrator's password. The helper removes only the items of a plan you confirmed, and nothing inside your home folder.</source>
        <translation>有些项目位于您的个人文件夹之外（在 /Library、启动守护进程、安装收据中）。只有管理员可以删除它们。

Vendrel 会安装一次小型辅助工具，安装时需要管理员密码。辅助工具只删除您已确认的计划中的项目，不会触及个人文件夹中的任何内容。</translation>
    </message>
    <message>
        <source>The Trash and Restore</source>
        <translation>废纸篓与恢复</translation>
    </message>
    <message>
        <source>What you remove goes to the Trash, never straight away: the items in your home folder to your Trash, the system items to the administrator's Trash.

After a removal, Restore puts everything back where it was. The History page lists every past removal with its own Restore. Only if you choose to delete at once in the confirmation are the items gone for good.</source>
        <translation>您删除的内容会移到废纸篓，而不会立即消失：个人文件夹中的项目移到您的废纸篓，系统项目移到管理员的废纸篓。

删除之后，“恢复”可将一切放回原处。“历史记录”页面列出以往的每次删除，并各带“恢复”。只有在确认时选择立即删除，项目才会被永久删除。</translation>
    </message>
    <message>
        <source>May Vendrel report removals?</source>
        <translation>Vendrel 可以报告删除记录吗？</translation>
    </message>
    <message>
        <source>With your permission, Vendrel tells its maker the name of each application you remove and your macOS version, to improve the list of what applications leave behind. Nothing else is sent: no file names, no account, no address book.

Nothing is sent until you allow it. You can change your answer at any time in the Vendrel menu, or with "Vendrel settings --report on" or "off" on the command line.</source>
        <translation>经您允许，Vendrel 会将您删除的每个应用程序的名称和您的 macOS 版本告知开发商，以改进应用程序残留内容的列表。不会发送其他任何内容：没有文件名、没有账户、没有通讯录。

在您允许之前不会发送任何内容。您可以随时在 Vendrel 菜单中更改您的回答，或在命令行中使用 "Vendrel settings --report on" 或 "off"。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Don't Send</source>
        <translation>不发送</translation>
    </message>
    <message>
        <source>Allow Reports</source>
        <translation>允许报告</translation>
    </message>
    <message>
        <source>Each removed application's name and the macOS version are sent to the maker.</source>
        <translation>每个已删除应用程序的名称和 macOS 版本将发送给开发商。</translation>
    </message>
    <message>
        <source>Nothing is sent.</source>
        <translation>不会发送任何内容。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>FormerAppsDialog</name>
    <message>
        <source>Leftovers of removed applications</source>
        <translation>已删除应用程序的残留</translation>
    </message>
    <message>
        <source>These applications are gone, but their files stayed. Only what names an application by its identifier or program starts checked; what only its name fits is for you to check.</source>
        <translation>这些应用程序已删除，但其文件仍在。只有通过标识符或程序指明应用程序的项目才会预先勾选；仅名称相符的项目由您自行勾选。</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Remove Checked</source>
        <translation>删除已勾选项</translation>
    </message>
    <message>
        <source>Looking for leftovers of removed applications…</source>
        <translation>正在查找已删除应用程序的残留…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 — unchecked: the name alone is no proof</source>
        <translation>%1 — 未勾选：仅凭名称不足为证</translation>
    </message>
    <message>
        <source>Outside your home folder: Vendrel's helper removes it.</source>
        <translation>位于您的个人文件夹之外：由 Vendrel 的辅助程序删除。</translation>
    </message>
    <message>
        <source>No leftovers of removed applications were found.</source>
        <translation>未找到已删除应用程序的残留。</translation>
    </message>
    <message numerus="yes">
        <source>%n removed application(s) left files behind (%1).</source>
        <translation>
            <numerusform>%n 个已删除的应用程序留下了文件（%1）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is checked.</source>
        <translation>未勾选任何项目。</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>正在删除…</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) went to the Trash.</source>
        <translation>
            <numerusform>%n 个项目已移到废纸篓。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) are still there: they need Vendrel's helper.</source>
        <translation>
            <numerusform>仍有 %n 个项目：需要 Vendrel 的辅助程序。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Vendrel Help</source>
        <translation>Vendrel 帮助</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>搜索帮助</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>帮助文本</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Step 1 lists the applications installed on this Mac. Type in the search field to narrow the list, sort it by name, size, kind or location, or drop an application from the Finder onto the window. Select one and press Run Analysis.</source>
        <translation>第 1 步列出这台 Mac 上安装的应用程序。在搜索栏中输入以缩小列表，按名称、大小、类型或位置排序，或从访达将应用程序拖放到窗口上。选择一个后按“运行分析”。</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Step 2 shows the removal plan: every item the removal would touch, grouped by location, with its size and who removes it. Items that only the application's name links to it start unchecked, with the reason; check or uncheck any item. Nothing you leave unchecked is touched.</source>
        <translation>第 2 步显示删除计划：删除将涉及的每个项目，按位置分组，并显示其大小和删除者。仅凭应用程序名称关联的项目初始为未勾选，并附有原因；您可以勾选或取消勾选任何项目。未勾选的内容不会被触及。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Complete Uninstall asks for confirmation. The checked items go to the Trash: those in your home folder to your Trash, system items to the administrator's Trash. If you choose to delete at once in the confirmation, they are deleted and cannot be put back.</source>
        <translation>“彻底卸载”会请求确认。已勾选的项目会移到废纸篓：个人文件夹中的移到您的废纸篓，系统项目移到管理员的废纸篓。如果在确认时选择立即删除，它们会被删除且无法放回。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Step 3 tells what went and what stayed, and why. Restore puts the whole removal back where it was. The History page (View menu) lists every past removal with its own Restore.</source>
        <translation>第 3 步说明删除了什么、保留了什么以及原因。“恢复”可将整个删除放回原处。“历史记录”页面（显示菜单）列出以往的每次删除，并各带“恢复”。</translation>
    </message>
    <message>
        <source>The kinds of items in the plan</source>
        <translation>计划中的项目类型</translation>
    </message>
    <message>
        <source>&lt;b&gt;Application&lt;/b&gt;: the application bundle itself. &lt;b&gt;Preferences, caches, support files, containers&lt;/b&gt;: settings and data the application kept for you; removing them loses those settings. &lt;b&gt;Launch agents and daemons&lt;/b&gt;: programs the application had the system start; removing one stops the service after a restart. &lt;b&gt;Privileged helpers and extensions&lt;/b&gt;: system components installed with an administrator's approval; the helper removes them, and a restart completes it. &lt;b&gt;Receipts&lt;/b&gt;: the installer's records of what it installed. &lt;b&gt;Command-list actions&lt;/b&gt;: steps from the maker's removal database, run by the helper.</source>
        <translation>&lt;b&gt;应用程序&lt;/b&gt;：应用程序包本身。&lt;b&gt;偏好设置、缓存、支持文件、容器&lt;/b&gt;：应用程序为您保存的设置和数据；删除后这些设置将丢失。&lt;b&gt;启动代理和守护进程&lt;/b&gt;：应用程序让系统启动的程序；删除后，服务将在重新启动后停止。&lt;b&gt;特权辅助工具和扩展&lt;/b&gt;：经管理员批准安装的系统组件；由辅助工具删除，重新启动后完成。&lt;b&gt;收据&lt;/b&gt;：安装器记录的安装内容。&lt;b&gt;命令列表操作&lt;/b&gt;：来自开发商删除数据库的步骤，由辅助工具执行。</translation>
    </message>
    <message>
        <source>When something goes wrong</source>
        <translation>出现问题时</translation>
    </message>
    <message>
        <source>&lt;b&gt;Could not be removed&lt;/b&gt;: quit the application (and anything it started), then remove it again. &lt;b&gt;Needs administrator rights&lt;/b&gt;: make sure Vendrel's helper is installed; an administrator approves it at Vendrel's start. &lt;b&gt;Still running&lt;/b&gt;: restart the Mac. &lt;b&gt;Not a place applications are removed from&lt;/b&gt;: move the application to the Applications folder first. &lt;b&gt;Restore could not put an item back&lt;/b&gt;: something now occupies its place; move it aside and restore again, or take the item from the Trash yourself.</source>
        <translation>&lt;b&gt;无法删除&lt;/b&gt;：退出该应用程序（及其启动的所有内容），然后再次删除。&lt;b&gt;需要管理员权限&lt;/b&gt;：确保已安装 Vendrel 的辅助工具；管理员会在 Vendrel 启动时批准它。&lt;b&gt;仍在运行&lt;/b&gt;：重新启动 Mac。&lt;b&gt;不是删除应用程序的位置&lt;/b&gt;：先将应用程序移到“应用程序”文件夹。&lt;b&gt;恢复无法放回某个项目&lt;/b&gt;：其位置现已被占用；将占用的内容移开后再次恢复，或自行从废纸篓中取出该项目。</translation>
    </message>
    <message>
        <source>Reports to the maker</source>
        <translation>向开发商报告</translation>
    </message>
    <message>
        <source>Only if you allowed it at the first start (Vendrel menu, Report Removals to the Maker), Vendrel sends the name of each removed application and your macOS version. The reviews form sends only what you type into it.</source>
        <translation>仅当您在首次启动时允许（Vendrel 菜单，“向开发商报告删除”）时，Vendrel 才会发送每个已删除应用程序的名称和您的 macOS 版本。评价表单只发送您输入的内容。</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Past removals</source>
        <translation>以往的删除</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>删除时间</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>No removal has been recorded yet.</source>
        <translation>尚未记录任何删除。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Put the chosen removal back where it was</source>
        <translation>将所选删除恢复原位</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Reset…</source>
        <translation>重置…</translation>
    </message>
    <message>
        <source>Remove this application's settings, caches and support files, and keep the application</source>
        <translation>删除此应用程序的设置、缓存和支持文件，保留应用程序本身</translation>
    </message>
    <message>
        <source>Vendrel</source>
        <translation>Vendrel</translation>
    </message>
    <message>
        <source>Step 1 of 3 · Choose an application</source>
        <translation>第 1 步，共 3 步 · 选择应用程序</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>已安装的应用程序</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>搜索应用程序</translation>
    </message>
    <message>
        <source>Search the files and the plan</source>
        <translation>搜索文件和计划</translation>
    </message>
    <message>
        <source>Files inside the application</source>
        <translation>应用程序内的文件</translation>
    </message>
    <message>
        <source>Removal plan</source>
        <translation>删除计划</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Put the application and everything that went with it back where it was</source>
        <translation>将应用程序及随之删除的所有内容放回原处</translation>
    </message>
    <message>
        <source>Past removals</source>
        <translation>以往的删除</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>About Vendrel</source>
        <translation>关于 Vendrel</translation>
    </message>
    <message>
        <source>Report Removals to the Maker</source>
        <translation>向开发商报告删除</translation>
    </message>
    <message>
        <source>Send the name of each removed application and the macOS version to the maker</source>
        <translation>将每个已删除应用程序的名称和 macOS 版本发送给开发商</translation>
    </message>
    <message>
        <source>The setting could not be saved.</source>
        <translation>无法保存该设置。</translation>
    </message>
    <message>
        <source>%1 cannot be written, or it is not a readable property list. It was left as it was; nothing is sent until the setting is saved.</source>
        <translation>无法写入 %1，或者它不是可读取的属性列表。它保持原样；在保存设置之前不会发送任何内容。</translation>
    </message>
    <message>
        <source>Remove Vendrel…</source>
        <translation>删除 Vendrel…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>View</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>As the System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Vendrel Help</source>
        <translation>Vendrel 帮助</translation>
    </message>
    <message>
        <source>Welcome Guide</source>
        <translation>欢迎指南</translation>
    </message>
    <message>
        <source>Step 2 of 3 · Review what will be removed</source>
        <translation>第 2 步，共 3 步 · 检查将被删除的内容</translation>
    </message>
    <message>
        <source>Step 3 of 3 · Done</source>
        <translation>第 3 步，共 3 步 · 完成</translation>
    </message>
    <message>
        <source>History · Past removals</source>
        <translation>历史记录 · 以往的删除</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 个项目</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 个项目</translation>
    </message>
    <message>
        <source>No malware list: the maker's server did not send it</source>
        <translation>没有恶意软件列表：开发商的服务器未发送</translation>
    </message>
    <message>
        <source>Malware list of %1: the maker's server did not confirm it</source>
        <translation>%1 的恶意软件列表：开发商的服务器未确认</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the malware list's date</comment>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>发布者：%1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Installation date: %1</source>
        <translation>安装日期：%1</translation>
    </message>
    <message>
        <source>Files inside the application (%1)</source>
        <translation>应用程序内的文件 (%1)</translation>
    </message>
    <message>
        <source>Listing everything that goes with it…</source>
        <translation>正在列出所有相关内容…</translation>
    </message>
    <message>
        <source>The removal plan could not be made: %1</source>
        <translation>无法生成删除计划：%1</translation>
    </message>
    <message>
        <source>The removal plan is made when the removal starts: the application, its support files, caches and preferences, and what the maker's removal list names.</source>
        <translation>删除计划在删除开始时生成：应用程序、其支持文件、缓存和偏好设置，以及开发商删除列表中列出的内容。</translation>
    </message>
    <message>
        <source>Listing everything that goes with the application…</source>
        <translation>正在列出应用程序的所有相关内容…</translation>
    </message>
    <message>
        <source>Left unchecked: %1</source>
        <translation>未勾选：%1</translation>
    </message>
    <message>
        <source>
Found by: %1</source>
        <translation>
发现者：%1</translation>
    </message>
    <message>
        <source>
The application itself always goes.</source>
        <translation>
应用程序本身总是会被删除。</translation>
    </message>
    <message>
        <source>Removal plan (%1 of %2 checked)</source>
        <translation>删除计划（已勾选 %1，共 %2）</translation>
    </message>
    <message>
        <source>%1 will be removed, %2 altogether.</source>
        <translation>将删除 %1，共 %2。</translation>
    </message>
    <message>
        <source>1 unchecked item stays.</source>
        <translation>1 个未勾选的项目将保留。</translation>
    </message>
    <message>
        <source>%1 unchecked items stay.</source>
        <translation>%1 个未勾选的项目将保留。</translation>
    </message>
    <message>
        <source>When checked, the items skip the Trash and are deleted for good.</source>
        <translation>勾选后，项目将跳过废纸篓并被永久删除。</translation>
    </message>
    <message>
        <source>Removing %1…</source>
        <translation>正在删除 %1…</translation>
    </message>
    <message>
        <source>%1 was not removed.</source>
        <translation>%1 未被删除。</translation>
    </message>
    <message>
        <source>It is at %1, which is not a place applications are removed from (an Applications folder, a Desktop or a PreferencePanes folder).</source>
        <translation>它位于 %1，这不是删除应用程序的位置（应用程序文件夹、桌面或 PreferencePanes 文件夹）。</translation>
    </message>
    <message>
        <source>Restart your Mac to finish: part of the application was still running or loaded by the system when it was removed.</source>
        <translation>请重新启动 Mac 以完成：删除时应用程序的一部分仍在运行或已被系统加载。</translation>
    </message>
    <message>
        <source>Quit it, or restart your Mac.</source>
        <translation>请退出它，或重新启动 Mac。</translation>
    </message>
    <message>
        <source>Nothing that was checked is left behind.</source>
        <translation>已勾选的内容均未留下。</translation>
    </message>
    <message>
        <source>What stayed (%1)</source>
        <translation>保留的内容（%1）</translation>
    </message>
    <message>
        <source>1 item you left unchecked was kept.</source>
        <translation>保留了 1 个您未勾选的项目。</translation>
    </message>
    <message>
        <source>%1 items you left unchecked were kept.</source>
        <translation>保留了 %1 个您未勾选的项目。</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>正在恢复…</translation>
    </message>
    <message>
        <source>Nothing of %1 was put back.</source>
        <translation>%1 的任何内容都未放回。</translation>
    </message>
    <message>
        <source>The record of this removal is no longer in the history.</source>
        <translation>此删除的记录已不在历史记录中。</translation>
    </message>
    <message>
        <source>Put back:</source>
        <translation>已放回：</translation>
    </message>
    <message>
        <source>Already in place:</source>
        <translation>已在原位：</translation>
    </message>
    <message>
        <source>Not put back:</source>
        <translation>未放回：</translation>
    </message>
    <message>
        <source>Removed by the helper, still in the administrator's Trash:</source>
        <translation>由辅助工具删除、仍在管理员废纸篓中：</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>已恢复</translation>
    </message>
    <message>
        <source>Restore Again</source>
        <translation>再次恢复</translation>
    </message>
    <message>
        <source>%1 was put back.</source>
        <translation>%1 已放回。</translation>
    </message>
    <message>
        <source>%1 was put back only in part.</source>
        <translation>%1 仅部分放回。</translation>
    </message>
    <message>
        <source>Nothing of it was in the Trash any more.</source>
        <translation>废纸篓中已没有任何相关内容。</translation>
    </message>
    <message>
        <source>Reviews</source>
        <translation>评价</translation>
    </message>
    <message>
        <source>Write a review of Vendrel</source>
        <translation>撰写 Vendrel 的评价</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Vendrel's version and the maker's addresses</source>
        <translation>Vendrel 的版本和开发商地址</translation>
    </message>
    <message>
        <source>Run Analysis</source>
        <translation>运行分析</translation>
    </message>
    <message>
        <source>Find everything that belongs to the chosen application</source>
        <translation>查找属于所选应用程序的所有内容</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Look for installed applications again</source>
        <translation>重新查找已安装的应用程序</translation>
    </message>
    <message>
        <source>Back to the list of applications</source>
        <translation>返回应用程序列表</translation>
    </message>
    <message>
        <source>Complete Uninstall</source>
        <translation>彻底卸载</translation>
    </message>
    <message>
        <source>Remove the checked items of the plan, after a confirmation</source>
        <translation>确认后删除计划中已勾选的项目</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation>返回列表</translation>
    </message>
    <message>
        <source>What is "Uninstall Difficulty"?</source>
        <translation>什么是“卸载难度”？</translation>
    </message>
    <message>
        <source>A new version is released. Update now for free!</source>
        <translation>新版本已发布。立即免费更新！</translation>
    </message>
    <message>
        <source>Choose one with the arrow keys; Return analyses it</source>
        <translation>用方向键选择；按回车键进行分析</translation>
    </message>
    <message>
        <source>Shows the applications whose name, identifier or folder holds the text</source>
        <translation>显示名称、标识符或文件夹包含该文本的应用程序</translation>
    </message>
    <message>
        <source>Sort applications</source>
        <translation>排序应用程序</translation>
    </message>
    <message>
        <source>By name, size, kind or location</source>
        <translation>按名称、大小、类型或位置</translation>
    </message>
    <message>
        <source>Lists Apple's own applications too</source>
        <translation>同时列出 Apple 自己的应用程序</translation>
    </message>
    <message>
        <source>Shows only the files and plan items whose name or path holds the text</source>
        <translation>仅显示名称或路径包含该文本的文件和计划项目</translation>
    </message>
    <message>
        <source>Click a column's header to sort by it</source>
        <translation>点击列标题即可按该列排序</translation>
    </message>
    <message>
        <source>Every item the removal would touch, by location; Space checks or unchecks the current item</source>
        <translation>删除将涉及的每个项目（按位置）；空格键勾选或取消勾选当前项目</translation>
    </message>
    <message>
        <source>What stayed</source>
        <translation>保留的内容</translation>
    </message>
    <message>
        <source>Items still there after the removal, and why</source>
        <translation>删除后仍存在的项目及原因</translation>
    </message>
    <message>
        <source>Choose one and press Restore</source>
        <translation>选择一项并按“恢复”</translation>
    </message>
    <message>
        <source>Put the chosen removal back</source>
        <translation>恢复所选的删除</translation>
    </message>
    <message>
        <source>Back to where you were</source>
        <translation>返回之前的页面</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>按名称排序</translation>
    </message>
    <message>
        <source>Sort by size</source>
        <translation>按大小排序</translation>
    </message>
    <message>
        <source>Sort by kind</source>
        <translation>按类型排序</translation>
    </message>
    <message>
        <source>Sort by location</source>
        <translation>按位置排序</translation>
    </message>
    <message>
        <source>A step from the maker's removal list, run by the helper as administrator. It may stop a service or remove system files of the application.</source>
        <translation>来自开发商删除列表的步骤，由辅助工具以管理员身份执行。它可能会停止某项服务或删除该应用程序的系统文件。</translation>
    </message>
    <message>
        <source>Stops a background service of the application. It may keep running until you log out or restart the Mac.</source>
        <translation>停止该应用程序的一项后台服务。在您注销或重新启动 Mac 之前，它可能仍在运行。</translation>
    </message>
    <message>
        <source>A system extension. Restart the Mac to finish its removal; if macOS asks, approve the change in System Settings &gt; Privacy &amp; Security.</source>
        <translation>这是系统扩展。请重新启动 Mac 以完成删除；如果 macOS 要求，请在“系统设置 &gt; 隐私与安全性”中批准此更改。</translation>
    </message>
    <message>
        <source>A helper that runs as administrator: what the application does with administrator rights stops working. Restart the Mac if it is still running.</source>
        <translation>以管理员身份运行的辅助工具：该应用程序借助管理员权限执行的功能将停止工作。如果它仍在运行，请重新启动 Mac。</translation>
    </message>
    <message>
        <source>A system component: other programs of the same maker may rely on it. Remove it only if you use none of them; the helper needs administrator rights for it.</source>
        <translation>系统组件：同一开发商的其他程序可能依赖它。仅当您不使用其中任何程序时才删除它；辅助工具需要管理员权限才能删除。</translation>
    </message>
    <message>
        <source>Needs administrator rights: Vendrel's helper removes it into the administrator's Trash.</source>
        <translation>需要管理员权限：Vendrel 的辅助工具会将其移到管理员的废纸篓。</translation>
    </message>
    <message>
        <source>%1 is not an installed application.</source>
        <translation>%1 不是已安装的应用程序。</translation>
    </message>
    <message>
        <source>Vendrel removes applications from this Mac's Applications folders, Desktop and PreferencePanes folders. Drop an application from one of them, or choose it in the list.</source>
        <translation>Vendrel 会删除这台 Mac 的“应用程序”文件夹、桌面和 PreferencePanes 文件夹中的应用程序。请从其中之一拖放应用程序，或在列表中选择。</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>已中断</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>已删除</translation>
    </message>
    <message>
        <source>Nothing of %1 can be put back.</source>
        <translation>%1 的任何内容都无法放回。</translation>
    </message>
    <message>
        <source>Deleted at once, so they cannot be put back:</source>
        <translation>已立即删除，无法放回：</translation>
    </message>
    <message>
        <source>the helper, as administrator</source>
        <translation>辅助工具（以管理员身份）</translation>
    </message>
    <message>
        <source>you, to your Trash</source>
        <translation>您（移到您的废纸篓）</translation>
    </message>
    <message>
        <source>bundle</source>
        <translation>应用程序包</translation>
    </message>
    <message>
        <source>application data</source>
        <translation>应用程序数据</translation>
    </message>
    <message>
        <source>user data</source>
        <translation>用户数据</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>system component</source>
        <translation>系统组件</translation>
    </message>
    <message>
        <source>permission</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Permissions and settings</source>
        <translation>权限和设置</translation>
    </message>
    <message>
        <source>A saved password. Once removed, the application no longer signs in by itself; Vendrel keeps it only in this removal&apos;s record, for restore.</source>
        <translation>已保存的密码。删除后，应用将不再自动登录；Vendrel 仅将其保存在此次删除的记录中，以便恢复。</translation>
    </message>
    <message>
        <source>Delete them at once instead of moving them to the Trash
(they cannot be put back, not even by Restore)</source>
        <translation>立即删除，而不是移到废纸篓
（无法放回，即使使用“恢复”也不行）</translation>
    </message>
    <message>
        <source>Leftovers of Removed Applications…</source>
        <translation>已删除应用程序的残留…</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>……另有 %1 项</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Helper Tool</source>
        <translation>辅助工具</translation>
    </message>
    <message>
        <source>The remove-engine is installed successfully.
Please reboot your macOS to complete its configurations.</source>
        <translation>删除引擎已成功安装。
请重新启动 Mac 以完成配置。</translation>
    </message>
    <message>
        <source>Please select the app you want to remove first.</source>
        <translation>请先选择要删除的应用程序。</translation>
    </message>
    <message>
        <source>Click the Run Analysis button to check on the installation of target app and start the uninstall in setp 2.</source>
        <translation>点击“运行分析”检查该应用程序的安装情况，然后在第 2 步开始卸载。</translation>
    </message>
    <message>
        <source>This is running now; the removal quits it:</source>
        <translation>以下程序正在运行，删除时会将其退出：</translation>
    </message>
    <message>
        <source>These are running now; the removal quits them:</source>
        <translation>以下程序正在运行，删除时会将它们全部退出：</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 ?</source>
        <translation>确定要删除 %1 吗？</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>It is still running.</source>
        <translation>它仍在运行。</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1，现在位于 %2</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>已恢复</translation>
    </message>
    <message>
        <source>partly restored</source>
        <translation>部分恢复</translation>
    </message>
    <message>
        <source>%1 of %2 items</source>
        <translation>%2 项中的 %1 项</translation>
    </message>
    <message>
        <source>the helper, kept for restore</source>
        <translation>辅助工具，已保留以便恢复</translation>
    </message>
    <message>
        <source>you, kept for restore</source>
        <translation>您，已保留以便恢复</translation>
    </message>
    <message>
        <source>The application and %1 besides it will be removed, %2 altogether.</source>
        <translation>将移除应用程序及其之外的 %1，共 %2。</translation>
    </message>
    <message>
        <source>The application will be removed, %1.</source>
        <translation>将移除应用程序，%1。</translation>
    </message>
    <message>
        <source>1 permission, password or setting will be taken out of the system&apos;s stores.</source>
        <translation>将从系统存储中移除 1 项权限、密码或设置。</translation>
    </message>
    <message>
        <source>%1 permissions, passwords or settings will be taken out of the system&apos;s stores.</source>
        <translation>将从系统存储中移除 %1 项权限、密码或设置。</translation>
    </message>
    <message>
        <source>1 command will be run as the administrator.</source>
        <translation>将以管理员身份运行 1 条命令。</translation>
    </message>
    <message>
        <source>%1 commands will be run as the administrator.</source>
        <translation>将以管理员身份运行 %1 条命令。</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message>
        <source>1 item</source>
        <translation>1 项</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 项</translation>
    </message>
    <message>
        <source>%1 (user id %2)</source>
        <translation>%1（用户 ID %2）</translation>
    </message>
    <message>
        <source>user id %1</source>
        <translation>用户 ID %1</translation>
    </message>
    <message>
        <source>the application itself</source>
        <translation>应用程序本身</translation>
    </message>
    <message>
        <source>the user's own data (in %1)</source>
        <translation>用户自己的数据（位于 %1）</translation>
    </message>
    <message>
        <source>a line of the maker's removal list for this application</source>
        <translation>制造商针对此应用程序的删除清单中的一行</translation>
    </message>
    <message>
        <source>a folder in the home that often holds the user's own data</source>
        <translation>主文件夹中常存放用户自己数据的文件夹</translation>
    </message>
    <message>
        <source>named by the product's cleanup routine (%1)</source>
        <translation>由产品的清理例程指定（%1）</translation>
    </message>
    <message>
        <source>named by the maker's removal list: %1</source>
        <translation>由制造商的删除清单指定：%1</translation>
    </message>
    <message>
        <source>part of Vendrel's own installation</source>
        <translation>Vendrel 自身安装的一部分</translation>
    </message>
    <message>
        <source>runs a program of the application: %1</source>
        <translation>运行该应用程序的程序：%1</translation>
    </message>
    <message>
        <source>runs %1, inside the application</source>
        <translation>运行应用程序内的 %1</translation>
    </message>
    <message>
        <source>runs %1, a helper of the application</source>
        <translation>运行 %1（该应用程序的辅助程序）</translation>
    </message>
    <message>
        <source>runs %1</source>
        <translation>运行 %1</translation>
    </message>
    <message>
        <source>a launch job of the application</source>
        <translation>该应用程序的启动任务</translation>
    </message>
    <message>
        <source>carries the identifier %1 (%2)</source>
        <translation>带有标识符 %1（%2）</translation>
    </message>
    <message>
        <source>carries the identifier %1</source>
        <translation>带有标识符 %1</translation>
    </message>
    <message>
        <source>named after the application "%1" in the home folder</source>
        <translation>以应用程序“%1”命名，位于主文件夹</translation>
    </message>
    <message>
        <source>named after the application "%1"</source>
        <translation>以应用程序“%1”命名</translation>
    </message>
    <message>
        <source>named after the application in its maker's folder (%1)</source>
        <translation>以应用程序命名，位于其制造商的文件夹中（%1）</translation>
    </message>
    <message>
        <source>named with the developer's team identifier %1 (%2)</source>
        <translation>以开发者团队标识符 %1 命名（%2）</translation>
    </message>
    <message>
        <source>named with the developer's team identifier %1</source>
        <translation>以开发者团队标识符 %1 命名</translation>
    </message>
    <message>
        <source>named by the application group %1 (%2)</source>
        <translation>以应用程序组 %1 命名（%2）</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier, routine, removal list or program links it to the application)</source>
        <translation>仅凭应用程序名称匹配（没有标识符、例程、删除清单或程序将其与该应用程序关联）</translation>
    </message>
    <message>
        <source>kept with its program %1, which stays: a launch job is never left without its program</source>
        <translation>与其程序 %1 一同保留（该程序保留）：启动任务绝不会在没有其程序的情况下留下</translation>
    </message>
    <message>
        <source>kept with the launch job %1, which stays: a launch job is never left without its program</source>
        <translation>与启动任务 %1 一同保留（该任务保留）：启动任务绝不会在没有其程序的情况下留下</translation>
    </message>
    <message>
        <source>its label %1 carries the identifier %2</source>
        <translation>其标签 %1 带有标识符 %2</translation>
    </message>
    <message>
        <source>named with the identifier %1</source>
        <translation>以标识符 %1 命名</translation>
    </message>
    <message>
        <source>names %1 among its associated bundles</source>
        <translation>在其关联包中列出 %1</translation>
    </message>
    <message>
        <source>installed by package %1, which installed the application</source>
        <translation>由安装该应用程序的安装包 %1 安装</translation>
    </message>
    <message>
        <source>installed by package %1, installed with %2</source>
        <translation>由安装包 %1 安装，与 %2 一同安装</translation>
    </message>
    <message>
        <source>installed by package %1</source>
        <translation>由安装包 %1 安装</translation>
    </message>
    <message>
        <source>also installed by package %1, which stays</source>
        <translation>也由保留的安装包 %1 安装</translation>
    </message>
    <message>
        <source>the program of the launch job %1</source>
        <translation>启动任务 %1 的程序</translation>
    </message>
    <message>
        <source>the receipt of package %1, forgotten once its files went</source>
        <translation>安装包 %1 的收据，其文件删除后即被遗忘</translation>
    </message>
    <message>
        <source>nothing else is in the folder</source>
        <translation>文件夹中没有其他内容</translation>
    </message>
    <message>
        <source>its program %1 climbs out of its folder or runs through a link and is not followed</source>
        <translation>其程序 %1 超出所在文件夹或经由链接运行，因此不予追踪</translation>
    </message>
    <message>
        <source>a link to %1, inside the application</source>
        <translation>指向应用程序内 %1 的链接</translation>
    </message>
    <message>
        <source>its identifier %1 is of the application's family</source>
        <translation>其标识符 %1 属于该应用程序家族</translation>
    </message>
    <message>
        <source>names a program inside the application</source>
        <translation>指向应用程序内的程序</translation>
    </message>
    <message>
        <source>the system extension %1 of the application</source>
        <translation>该应用程序的系统扩展 %1</translation>
    </message>
    <message>
        <source>%1 holds a configuration of %2</source>
        <translation>%1 含有 %2 的配置</translation>
    </message>
    <message>
        <source>matched by %1</source>
        <translation>由 %1 匹配</translation>
    </message>
    <message>
        <source>to your Trash</source>
        <translation>移到您的废纸篓</translation>
    </message>
    <message>
        <source>to the administrator's Trash</source>
        <translation>移到管理员的废纸篓</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>已删除</translation>
    </message>
    <message>
        <source>put back</source>
        <translation>已放回</translation>
    </message>
    <message>
        <source>The file inside that refused: %1</source>
        <translation>内部拒绝操作的文件：%1</translation>
    </message>
    <message>
        <source>Install Vendrel's helper (Vendrel asks an administrator to approve it the next time it needs it), then remove the application again.</source>
        <translation>请安装 Vendrel 的辅助程序（下次需要时 Vendrel 会请管理员批准），然后再次删除该应用程序。</translation>
    </message>
    <message>
        <source>The application is still installed, so nothing else was removed.</source>
        <translation>应用程序仍已安装，因此未删除其他任何内容。</translation>
    </message>
    <message>
        <source>Quit it and remove it again.</source>
        <translation>请退出它，然后再次删除。</translation>
    </message>
    <message>
        <source>It is in use.</source>
        <translation>它正在使用中。</translation>
    </message>
    <message>
        <source>It is in use by %1.</source>
        <translation>%1 正在使用它。</translation>
    </message>
    <message>
        <source>Quit the program that uses it, then remove it again.</source>
        <translation>请退出正在使用它的程序，然后再次删除。</translation>
    </message>
    <message>
        <source>Quit %1, then remove it again.</source>
        <translation>请退出 %1，然后再次删除。</translation>
    </message>
    <message>
        <source>It is locked: its immutable flag is set.</source>
        <translation>它已被锁定：设置了不可更改标志。</translation>
    </message>
    <message>
        <source>Unlock it: in Finder choose Get Info and clear Locked, or run chflags nouchg "%1" in Terminal; then remove it again.</source>
        <translation>请解除锁定：在访达中选择“显示简介”并取消勾选“已锁定”，或在终端中运行 chflags nouchg "%1"；然后再次删除。</translation>
    </message>
    <message>
        <source>Vendrel may not move it (permission denied).</source>
        <translation>Vendrel 无权移动它（权限被拒绝）。</translation>
    </message>
    <message>
        <source>Give Vendrel Full Disk Access in System Settings &gt; Privacy &amp; Security &gt; Full Disk Access, or remove it as an administrator.</source>
        <translation>请在“系统设置 &gt; 隐私与安全性 &gt; 完全磁盘访问权限”中给予 Vendrel 完全磁盘访问权限，或以管理员身份删除它。</translation>
    </message>
    <message>
        <source>It belongs to another user: %1.</source>
        <translation>它属于另一位用户：%1。</translation>
    </message>
    <message>
        <source>Ask %1, or an administrator, to remove it.</source>
        <translation>请让 %1 或管理员删除它。</translation>
    </message>
    <message>
        <source>It needs administrator rights, and Vendrel's helper could not be reached.</source>
        <translation>需要管理员权限，但无法连接 Vendrel 的辅助程序。</translation>
    </message>
    <message>
        <source>Vendrel's helper did not answer in time.</source>
        <translation>Vendrel 的辅助程序未及时响应。</translation>
    </message>
    <message>
        <source>Restart your Mac so that the helper starts again, then remove the application again.</source>
        <translation>请重新启动 Mac 以便辅助程序重新启动，然后再次删除该应用程序。</translation>
    </message>
    <message>
        <source>Vendrel's helper refused to remove it.</source>
        <translation>Vendrel 的辅助程序拒绝删除它。</translation>
    </message>
    <message>
        <source>Remove it as an administrator; the system log says why the helper refused.</source>
        <translation>请以管理员身份删除；系统日志中记录了辅助程序拒绝的原因。</translation>
    </message>
    <message>
        <source>The helper said: %1. Remove it as an administrator.</source>
        <translation>辅助程序答复：%1。请以管理员身份删除。</translation>
    </message>
    <message>
        <source>Vendrel's helper does not find it among the application's items.</source>
        <translation>Vendrel 的辅助程序未在该应用程序的项目中找到它。</translation>
    </message>
    <message>
        <source>Remove it yourself if you are sure it belongs to the application.</source>
        <translation>如果确定它属于该应用程序，请自行删除。</translation>
    </message>
    <message>
        <source>It is in a protected place (%1).</source>
        <translation>它位于受保护的位置（%1）。</translation>
    </message>
    <message>
        <source>Vendrel never removes it; the system or another program needs it.</source>
        <translation>Vendrel 从不删除它；系统或其他程序需要它。</translation>
    </message>
    <message>
        <source>The system keeps it until you remove it in System Settings.</source>
        <translation>在您于“系统设置”中删除之前，系统会一直保留它。</translation>
    </message>
    <message>
        <source>Remove it in System Settings.</source>
        <translation>请在“系统设置”中删除它。</translation>
    </message>
    <message>
        <source>It stays with %1, which stays.</source>
        <translation>它与保留的 %1 一同保留。</translation>
    </message>
    <message>
        <source>Check both in the plan to remove them together, or keep both.</source>
        <translation>在计划中同时勾选两者以一起删除，或两者都保留。</translation>
    </message>
    <message>
        <source>It could not be moved.</source>
        <translation>无法移动它。</translation>
    </message>
    <message>
        <source>It could not be moved: %1.</source>
        <translation>无法移动它：%1。</translation>
    </message>
    <message>
        <source>Check the file's permissions and the disk, then remove it again.</source>
        <translation>请检查文件的权限和磁盘，然后再次删除。</translation>
    </message>
    <message>
        <source>It is still there.</source>
        <translation>它仍然存在。</translation>
    </message>
    <message>
        <source>Remove it again, or move it to the Trash yourself.</source>
        <translation>请再次删除，或自行将其移到废纸篓。</translation>
    </message>
    <message>
        <source>the launch job %1 (%2)</source>
        <translation>启动任务 %1（%2）</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1（进程 %2）</translation>
    </message>
    <message>
        <source>%1 has been successfully removed.</source>
        <translation>%1 已成功删除。</translation>
    </message>
    <message>
        <source>%1 was removed, but some of it is still running.</source>
        <translation>%1 已删除，但其中一部分仍在运行。</translation>
    </message>
    <message>
        <source>%1 was removed, but 1 item of it is still there and some of it is still running.</source>
        <translation>%1 已删除，但仍有 1 项留存，且其中一部分仍在运行。</translation>
    </message>
    <message>
        <source>%1 was removed, but 1 item of it is still there.</source>
        <translation>%1 已删除，但仍有 1 项留存。</translation>
    </message>
    <message>
        <source>%1 was removed, but %2 items of it are still there and some of it is still running.</source>
        <translation>%1 已删除，但仍有 %2 项留存，且其中一部分仍在运行。</translation>
    </message>
    <message>
        <source>%1 was removed, but %2 items of it are still there.</source>
        <translation>%1 已删除，但仍有 %2 项留存。</translation>
    </message>
    <message>
        <source>%1 to your Trash</source>
        <translation>%1 项移到您的废纸篓</translation>
    </message>
    <message>
        <source>%1 to the administrator's Trash</source>
        <translation>%1 项移到管理员的废纸篓</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 项已删除</translation>
    </message>
    <message>
        <source>Besides the application, %1 (%2) went: %3.</source>
        <translation>除应用程序外，另有 %1（%2）被移除：%3。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>Altogether %1 folders and %2 files were deleted, freed %3 space.</source>
        <translation>共删除 %1 个文件夹和 %2 个文件，释放了 %3 空间。</translation>
    </message>
    <message>
        <source>Note: If you find the relevant processes of %1 still running after removal, please restart macOS. The relevant processes of %1 will be removed automatically after the restart.</source>
        <translation>注意：如果删除后发现 %1 的相关进程仍在运行，请重新启动 macOS。重新启动后 %1 的相关进程会自动消失。</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>无法删除 %1。</translation>
    </message>
    <message>
        <source>It is still at %1. Nothing else was removed. Quit it if it is running, make sure Vendrel's helper is installed, and try again.</source>
        <translation>它仍位于 %1。未删除其他任何内容。如果它正在运行请退出，确认已安装 Vendrel 的辅助程序，然后重试。</translation>
    </message>
    <message>
        <source>Analyzing in the 1nd stage...</source>
        <translation>正在分析（第 1 阶段，共 3 个）…</translation>
    </message>
    <message>
        <source>Analyzing in the 2nd stage...</source>
        <translation>正在分析（第 2 阶段，共 3 个）…</translation>
    </message>
    <message>
        <source>Analyzing in the 3nd stage...</source>
        <translation>正在分析（第 3 阶段，共 3 个）…</translation>
    </message>
    <message>
        <source>The removal database is being loaded...</source>
        <translation>正在加载删除数据库…</translation>
    </message>
    <message>
        <source>Folders: %1  Files: %2</source>
        <translation>文件夹：%1  文件：%2</translation>
    </message>
    <message>
        <source>Folders: %1   Files: %2   Size: %3</source>
        <translation>文件夹：%1   文件：%2   大小：%3</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>uninstall difficulty</comment>
        <translation>简单</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>uninstall difficulty</comment>
        <translation>一般</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>uninstall difficulty</comment>
        <translation>困难</translation>
    </message>
    <message>
        <source>Diffcult</source>
        <comment>uninstall difficulty</comment>
        <translation>非常困难</translation>
    </message>
    <message>
        <source>Uninstall Difficulty: %1(%2)</source>
        <translation>卸载难度：%1（%2）</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>bundle in the Trash</source>
        <translation>废纸篓中的应用包</translation>
    </message>
    <message>
        <source>container metadata</source>
        <translation>容器元数据</translation>
    </message>
    <message>
        <source>launch job without its program</source>
        <translation>缺少程序的启动任务</translation>
    </message>
    <message>
        <source>identifier in several places</source>
        <translation>多处出现的标识符</translation>
    </message>
    <message>
        <source>package receipt</source>
        <translation>安装包收据</translation>
    </message>
    <message>
        <source>A launch job of the application is still installed.</source>
        <translation>该应用程序的 launchd 任务仍已安装。</translation>
    </message>
    <message>
        <source>Unload it (&quot;sudo launchctl bootout system %1&quot; for a daemon, &quot;launchctl bootout gui/$(id -u) %1&quot; for an agent), then move it and the program it runs to the Trash.</source>
        <translation>先卸载它（守护进程用“sudo launchctl bootout system %1”，代理用“launchctl bootout gui/$(id -u) %1”），再将它和它运行的程序移到废纸篓。</translation>
    </message>
    <message>
        <source>The launch job %1 is still loaded.</source>
        <translation>launchd 任务 %1 仍处于加载状态。</translation>
    </message>
    <message>
        <source>Unload it with &quot;sudo launchctl remove %1&quot;, or restart your Mac.</source>
        <translation>用“sudo launchctl remove %1”卸载它，或重新启动 Mac。</translation>
    </message>
    <message>
        <source>A privileged helper of the application is still installed.</source>
        <translation>该应用程序的特权辅助工具仍已安装。</translation>
    </message>
    <message>
        <source>Move it to the Trash as an administrator once no launch job runs it.</source>
        <translation>在没有 launchd 任务运行它之后，以管理员身份将它移到废纸篓。</translation>
    </message>
    <message>
        <source>A kernel extension of the application is still installed.</source>
        <translation>该应用程序的内核扩展仍已安装。</translation>
    </message>
    <message>
        <source>Move it to the Trash as an administrator, then restart your Mac.</source>
        <translation>以管理员身份将它移到废纸篓，然后重新启动 Mac。</translation>
    </message>
    <message>
        <source>A system extension of the application is still active.</source>
        <translation>该应用程序的系统扩展仍处于活动状态。</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Login Items &amp; Extensions &gt; Extensions and turn it off, then restart your Mac.</source>
        <translation>打开“系统设置 &gt; 通用 &gt; 登录项与扩展 &gt; 扩展”，将其关闭，然后重新启动 Mac。</translation>
    </message>
    <message>
        <source>An input method of the application is still installed.</source>
        <translation>该应用程序的输入法仍已安装。</translation>
    </message>
    <message>
        <source>Remove it from System Settings &gt; Keyboard &gt; Input Sources, then move it to the Trash.</source>
        <translation>先在“系统设置 &gt; 键盘 &gt; 输入法”中移除它，再将它移到废纸篓。</translation>
    </message>
    <message>
        <source>A command-line link into the removed application is still there.</source>
        <translation>指向已移除应用程序的命令行链接仍然存在。</translation>
    </message>
    <message>
        <source>Delete the link (&quot;rm %1&quot;); it runs nothing any more.</source>
        <translation>删除该链接（“rm %1”）；它已不再运行任何程序。</translation>
    </message>
    <message>
        <source>Remove it yourself.</source>
        <translation>请自行移除。</translation>
    </message>
    <message>
        <source>removed, kept for restore</source>
        <translation>已移除，已保留以便恢复</translation>
    </message>
    <message>
        <source>the folder macOS gives the application by its name &quot;%1&quot; in %2</source>
        <translation>macOS 以应用程序名称“%1”在 %2 中为其提供的文件夹</translation>
    </message>
    <message>
        <source>the file named after the application &quot;%1&quot; in %2</source>
        <translation>%2 中以应用程序“%1”命名的文件</translation>
    </message>
    <message>
        <source>%1 carries the maker's identifier prefix %2 (of %3; no other installed application's identifier begins with it)</source>
        <translation>%1 带有制造商的标识符前缀 %2（属于 %3；没有其他已安装应用程序的标识符以它开头）</translation>
    </message>
    <message>
        <source>its label %1</source>
        <translation>其标签 %1</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>其名称</translation>
    </message>
    <message>
        <source>its identifier %1</source>
        <translation>其标识符 %1</translation>
    </message>
    <message>
        <source>its extension id %1, by its domain,</source>
        <translation>其扩展 ID %1 的域名</translation>
    </message>
    <message>
        <source>the privileged helper's name</source>
        <translation>特权辅助程序的名称</translation>
    </message>
    <message>
        <source>%1 holds a configuration that</source>
        <translation>%1 中的一项配置</translation>
    </message>
    <message>
        <source>%1 names what</source>
        <translation>%1 所指的内容</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier or program links it to the application)</source>
        <translation>仅凭应用程序名称匹配（没有标识符或程序将其与该应用程序关联）</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier links it to the application)</source>
        <translation>仅凭应用程序名称匹配（没有标识符将其与该应用程序关联）</translation>
    </message>
    <message>
        <source>installed by package %1, named with the identifier %2</source>
        <translation>由安装包 %1 安装，以标识符 %2 命名</translation>
    </message>
    <message>
        <source>the system extension %1</source>
        <translation>系统扩展 %1</translation>
    </message>
    <message>
        <source>a Safari extension named exactly like the application</source>
        <translation>与该应用程序同名的 Safari 扩展</translation>
    </message>
    <message>
        <source>its "external_crx" lies inside the application</source>
        <translation>其“external_crx”位于该应用程序内</translation>
    </message>
    <message>
        <source>names the identifier %1</source>
        <translation>指明标识符 %1</translation>
    </message>
    <message>
        <source>its extension id %1 carries the identifier %2</source>
        <translation>其扩展 ID %1 带有标识符 %2</translation>
    </message>
    <message>
        <source>its extension id %1 names the application's domain</source>
        <translation>其扩展 ID %1 指明该应用程序的域名</translation>
    </message>
    <message>
        <source>points Firefox to an extension inside the application</source>
        <translation>让 Firefox 指向该应用程序内的扩展</translation>
    </message>
    <message>
        <source>a privileged helper named with the identifier %1</source>
        <translation>以标识符 %1 命名的特权辅助程序</translation>
    </message>
    <message>
        <source>%1 names the team %2</source>
        <translation>%1 指明团队 %2</translation>
    </message>
    <message>
        <source>%1 names %2</source>
        <translation>%1 指明 %2</translation>
    </message>
    <message>
        <source>%1 lists %2</source>
        <translation>%1 列出了 %2</translation>
    </message>
    <message>
        <source>installed by a package whose application is gone</source>
        <translation>由一个其应用程序已不存在的安装包安装</translation>
    </message>
    <message>
        <source>its container's metadata names %1</source>
        <translation>其容器的元数据指明 %1</translation>
    </message>
    <message>
        <source>a launch job whose program is gone: %1</source>
        <translation>其程序已不存在的启动任务：%1</translation>
    </message>
    <message>
        <source>it belongs to the installed application %1</source>
        <translation>它属于已安装的应用程序 %1</translation>
    </message>
    <message>
        <source>it shared with the installed application %1</source>
        <translation>它与已安装的应用程序 %1 共用</translation>
    </message>
    <message>
        <source>it holds %1, which stays: %2</source>
        <translation>它包含要保留的 %1：%2</translation>
    </message>
    <message>
        <source>%1: removing the job alone would leave it half removed</source>
        <translation>%1：只删除该任务会使其只删除一半</translation>
    </message>
    <message>
        <source>its program %1 is part of %2, which stays</source>
        <translation>其程序 %1 属于要保留的 %2</translation>
    </message>
    <message>
        <source>its program %1 is a protected place (%2)</source>
        <translation>其程序 %1 位于受保护的位置（%2）</translation>
    </message>
    <message>
        <source>its program %1 is also installed by package %2</source>
        <translation>其程序 %1 也由安装包 %2 安装</translation>
    </message>
    <message>
        <source>its program %1 is also run by the launch job %2 (%3), which stays: job and program stay together</source>
        <translation>其程序 %1 也由要保留的启动任务 %2（%3）运行：任务与程序一同保留</translation>
    </message>
    <message>
        <source>also run by the launch job %1 (%2), which stays</source>
        <translation>也由要保留的启动任务 %1（%2）运行</translation>
    </message>
    <message>
        <source>the launch job %1 (%2) runs it and stays</source>
        <translation>启动任务 %1（%2）运行它并保留</translation>
    </message>
    <message>
        <source>a saved password is the user's: it goes only when you check it</source>
        <translation>已存储的密码属于用户：只有勾选后才会删除</translation>
    </message>
    <message>
        <source>left alone: %1 (%2)</source>
        <translation>保持不动：%1（%2）</translation>
    </message>
    <message>
        <source>the application may have entries in it</source>
        <translation>其中可能有该应用程序的条目</translation>
    </message>
    <message>
        <source>denied</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>受限</translation>
    </message>
    <message>
        <source>not decided</source>
        <translation>未决定</translation>
    </message>
    <message>
        <source>the client is the application's bundle</source>
        <translation>客户端是该应用程序的包</translation>
    </message>
    <message>
        <source>the client is a program inside the bundle</source>
        <translation>客户端是包内的程序</translation>
    </message>
    <message>
        <source>the client %1 is %2</source>
        <translation>客户端 %1：%2</translation>
    </message>
    <message>
        <source>its %1 is %2 %3</source>
        <translation>其“%1”是%2 %3</translation>
    </message>
    <message>
        <source>its %1 names %2, %3</source>
        <translation>其“%1”指明 %2，%3</translation>
    </message>
    <message>
        <source>service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>access group</source>
        <translation>访问组</translation>
    </message>
    <message>
        <source>it opens the application</source>
        <translation>它会打开该应用程序</translation>
    </message>
    <message>
        <source>it points into the application's bundle</source>
        <translation>它指向该应用程序的包内</translation>
    </message>
    <message>
        <source>the application's bundle identifier</source>
        <translation>该应用程序的包标识符</translation>
    </message>
    <message>
        <source>team identifier in its signature</source>
        <translation>其签名中的团队标识符</translation>
    </message>
    <message>
        <source>application group in its signature</source>
        <translation>其签名中的应用程序组</translation>
    </message>
    <message>
        <source>application group in the signature of its %1</source>
        <translation>其%1签名中的应用程序组</translation>
    </message>
    <message>
        <source>identifier of its %1</source>
        <translation>其%1的标识符</translation>
    </message>
    <message>
        <source>login item</source>
        <translation>登录项</translation>
    </message>
    <message>
        <source>plug-in</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>XPC service</source>
        <translation>XPC 服务</translation>
    </message>
    <message>
        <source>helper</source>
        <translation>辅助程序</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>符号链接</translation>
    </message>
    <message>
        <source>owned by another user</source>
        <translation>归其他用户所有</translation>
    </message>
    <message>
        <source>locked by another program</source>
        <translation>已被其他程序锁定</translation>
    </message>
    <message>
        <source>not a readable privacy database</source>
        <translation>不是可读取的隐私数据库</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>not a property list that can be read</source>
        <translation>不是可读取的属性列表</translation>
    </message>
    <message>
        <source>privacy permission for all users: %1, %2</source>
        <translation>所有用户的隐私权限：%1，%2</translation>
    </message>
    <message>
        <source>privacy permission: %1, %2</source>
        <translation>隐私权限：%1，%2</translation>
    </message>
    <message>
        <source>privacy permissions for all users</source>
        <translation>所有用户的隐私权限</translation>
    </message>
    <message>
        <source>privacy permissions</source>
        <translation>隐私权限</translation>
    </message>
    <message>
        <source>saved internet password: %1, account %2</source>
        <translation>已存储的互联网密码：%1，账户 %2</translation>
    </message>
    <message>
        <source>saved password: %1, account %2</source>
        <translation>已存储的密码：%1，账户 %2</translation>
    </message>
    <message>
        <source>saved passwords: keychain</source>
        <translation>已存储的密码：钥匙串</translation>
    </message>
    <message>
        <source>notification settings: %1</source>
        <translation>通知设置：%1</translation>
    </message>
    <message>
        <source>notification settings</source>
        <translation>通知设置</translation>
    </message>
    <message>
        <source>Dock tile: %1</source>
        <translation>程序坞图标：%1</translation>
    </message>
    <message>
        <source>Dock tile (other): %1</source>
        <translation>程序坞图标（文件夹和文稿）：%1</translation>
    </message>
    <message>
        <source>network extension configuration of %1</source>
        <translation>%1 的网络扩展配置</translation>
    </message>
    <message>
        <source>configuration profile %1 naming the team %2</source>
        <translation>指明团队 %2 的描述文件 %1</translation>
    </message>
    <message>
        <source>configuration profile %1 naming %2</source>
        <translation>指明 %2 的描述文件 %1</translation>
    </message>
    <message>
        <source>login item %1</source>
        <translation>登录项 %1</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>通讯录</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>自动化</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Developer Tools</source>
        <translation>开发者工具</translation>
    </message>
    <message>
        <source>Files and Folders</source>
        <translation>文件和文件夹</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>输入监控</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>定位服务</translation>
    </message>
    <message>
        <source>Media and Apple Music</source>
        <translation>媒体与 Apple Music</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Accessibility (events)</source>
        <translation>辅助功能（事件）</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>提醒事项</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>录屏</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>语音识别</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>完全磁盘访问权限</translation>
    </message>
    <message>
        <source>App Management</source>
        <translation>App 管理</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>桌面文件夹</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>文稿文件夹</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>下载文件夹</translation>
    </message>
    <message>
        <source>Network Volumes</source>
        <translation>网络宗卷</translation>
    </message>
    <message>
        <source>Removable Volumes</source>
        <translation>可移除的宗卷</translation>
    </message>
    <message>
        <source>A kernel extension stays loaded until the Mac restarts: restart after the removal (or unload it first with "sudo kmutil unload -b %1").</source>
        <translation>内核扩展在 Mac 重新启动前一直处于载入状态：请在删除后重新启动（或先用 "sudo kmutil unload -b %1" 将其卸载）。</translation>
    </message>
    <message>
        <source>The system removes an activated system extension, not the Finder: run "systemextensionsctl uninstall &lt;team&gt; %1" (or open System Settings &gt; General &gt; Login Items &amp; Extensions &gt; Extensions and turn it off), then restart.</source>
        <translation>已激活的系统扩展由系统而不是访达删除：运行 "systemextensionsctl uninstall &lt;team&gt; %1"（或打开“系统设置”&gt;“通用”&gt;“登录项与扩展”&gt;“扩展”并将其关闭），然后重新启动。</translation>
    </message>
    <message>
        <source>Open System Settings &gt; Network &gt; VPN &amp; Filters (or VPN), select the application's configuration and click Remove (-).</source>
        <translation>打开“系统设置”&gt;“网络”&gt;“VPN 与过滤条件”（或“VPN”），选择该应用程序的配置，然后点按移除（-）。</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Device Management (Profiles), select the profile "%1" and click Remove (-); or find its identifier with "sudo profiles list" and run "sudo profiles remove -identifier &lt;identifier&gt;".</source>
        <translation>打开“系统设置”&gt;“通用”&gt;“设备管理”（描述文件），选择描述文件 "%1"，然后点按移除（-）；或者用 "sudo profiles list" 找到其标识符，再运行 "sudo profiles remove -identifier &lt;identifier&gt;"。</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Login Items, select %1 under "Open at Login" or "Allow in the Background" and click Remove (-).</source>
        <translation>打开“系统设置”&gt;“通用”&gt;“登录项”，在“登录时打开”或“允许在后台”下选择 %1，然后点按移除（-）。</translation>
    </message>
    <message>
        <source>not an absolute path</source>
        <translation>不是绝对路径</translation>
    </message>
    <message>
        <source>the path holds a NUL character</source>
        <translation>路径中含有 NUL 字符</translation>
    </message>
    <message>
        <source>the path has an empty component</source>
        <translation>路径中有空的组成部分</translation>
    </message>
    <message>
        <source>the path has a "." or ".." component</source>
        <translation>路径中有 "." 或 ".." 组成部分</translation>
    </message>
    <message>
        <source>the volume's root</source>
        <translation>宗卷的根目录</translation>
    </message>
    <message>
        <source>a top-level folder of the volume</source>
        <translation>宗卷的顶层文件夹</translation>
    </message>
    <message>
        <source>a system folder</source>
        <translation>系统文件夹</translation>
    </message>
    <message>
        <source>a Library folder</source>
        <translation>Library 文件夹</translation>
    </message>
    <message>
        <source>a shared Library folder</source>
        <translation>Library 中的共用文件夹</translation>
    </message>
    <message>
        <source>a home folder or /Users/Shared</source>
        <translation>个人文件夹或 /Users/Shared</translation>
    </message>
    <message>
        <source>a standard folder of a home folder</source>
        <translation>个人文件夹中的标准文件夹</translation>
    </message>
    <message>
        <source>a standard folder of root's home folder</source>
        <translation>root 个人文件夹中的标准文件夹</translation>
    </message>
    <message>
        <source>the home folder</source>
        <translation>个人文件夹</translation>
    </message>
    <message>
        <source>a standard folder of the home folder</source>
        <translation>个人文件夹中的标准文件夹</translation>
    </message>
    <message>
        <source>outside what the requesting user may remove (an administrator may)</source>
        <translation>超出了请求用户可删除的范围（管理员可以删除）</translation>
    </message>
    <message>
        <source>a parent folder is a symbolic link: %1</source>
        <translation>某个上级文件夹是符号链接：%1</translation>
    </message>
    <message>
        <source>lies in another user's home folder</source>
        <translation>位于其他用户的个人文件夹中</translation>
    </message>
    <message>
        <source>lies outside the places a removal may touch</source>
        <translation>位于删除操作可以触及的位置之外</translation>
    </message>
    <message>
        <source>not a Trash folder</source>
        <translation>不是废纸篓文件夹</translation>
    </message>
    <message>
        <source>a parent folder cannot be opened without following links</source>
        <translation>不跟随链接就无法打开某个上级文件夹</translation>
    </message>
    <message>
        <source>already in the Trash</source>
        <translation>已在废纸篓中</translation>
    </message>
    <message>
        <source>the Trash cannot be opened</source>
        <translation>无法打开废纸篓</translation>
    </message>
    <message>
        <source>the item could not be copied to the Trash</source>
        <translation>无法将该项目拷贝到废纸篓</translation>
    </message>
    <message>
        <source>the item could not be removed from its place</source>
        <translation>无法将该项目从原位置移除</translation>
    </message>
    <message>
        <source>no free name in the Trash</source>
        <translation>废纸篓中没有可用的名称</translation>
    </message>
    <message>
        <source>the record for restore could not be written</source>
        <translation>无法写入用于恢复的记录</translation>
    </message>
    <message>
        <source>tccutil could not be started</source>
        <translation>无法启动 tccutil</translation>
    </message>
    <message>
        <source>the privacy database: %1</source>
        <translation>隐私数据库：%1</translation>
    </message>
    <message>
        <source>tccutil did not reset it (exit status %1)</source>
        <translation>tccutil 未将其重置（退出状态 %1）</translation>
    </message>
    <message>
        <source>the keychain could not be read</source>
        <translation>无法读取钥匙串</translation>
    </message>
    <message>
        <source>security could not be started</source>
        <translation>无法启动 security</translation>
    </message>
    <message>
        <source>security did not delete it (exit status %1)</source>
        <translation>security 未将其删除（退出状态 %1）</translation>
    </message>
    <message>
        <source>the property list cannot be read</source>
        <translation>无法读取属性列表</translation>
    </message>
    <message>
        <source>the property list could not be written</source>
        <translation>无法写入属性列表</translation>
    </message>
    <message>
        <source>"%1" lies in %2, which only root writes</source>
        <translation>“%1”位于只有 root 可写入的 %2 中</translation>
    </message>
    <message>
        <source>"%1" %2</source>
        <translation>“%1”%2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>“%1”：%2</translation>
    </message>
    <message>
        <source>the file access of user %1 cannot be taken</source>
        <translation>无法取得用户 %1 的文件访问权限</translation>
    </message>
    <message>
        <source>in the Trash without its put-back record</source>
        <translation>在废纸篓中，但没有放回记录</translation>
    </message>
    <message>
        <source>not found in the Trash</source>
        <translation>在废纸篓中找不到</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>已不在废纸篓中</translation>
    </message>
    <message>
        <source>moved by the daemon as it was cut short: only root can look for it in root's Trash</source>
        <translation>守护进程在中断时移动了它：只有 root 可以在 root 的废纸篓中查找</translation>
    </message>
    <message>
        <source>not found in root's Trash</source>
        <translation>在 root 的废纸篓中找不到</translation>
    </message>
    <message>
        <source>no longer in root's Trash</source>
        <translation>已不在 root 的废纸篓中</translation>
    </message>
    <message>
        <source>the record's item does not lie in a Trash</source>
        <translation>记录中的项目不在废纸篓中</translation>
    </message>
    <message>
        <source>the original folder may not be written</source>
        <translation>不能写入原始文件夹</translation>
    </message>
    <message>
        <source>the original folder cannot be reached without following links</source>
        <translation>不跟随链接就无法到达原始文件夹</translation>
    </message>
    <message>
        <source>the original folder cannot be opened without following links</source>
        <translation>不跟随链接就无法打开原始文件夹</translation>
    </message>
    <message>
        <source>something already exists at the original place</source>
        <translation>原位置已有其他内容</translation>
    </message>
    <message>
        <source>the record cannot be read</source>
        <translation>无法读取该记录</translation>
    </message>
    <message>
        <source>an entry of the record cannot be read</source>
        <translation>无法读取记录中的一个条目</translation>
    </message>
    <message>
        <source>the record names another database</source>
        <translation>记录指明的是另一个数据库</translation>
    </message>
    <message>
        <source>the record names another keychain</source>
        <translation>记录指明的是另一个钥匙串</translation>
    </message>
    <message>
        <source>the keychain is left alone: %1</source>
        <translation>钥匙串保持不动：%1</translation>
    </message>
    <message>
        <source>the record names another file</source>
        <translation>记录指明的是另一个文件</translation>
    </message>
    <message>
        <source>the property list cannot be read; it is left as it is</source>
        <translation>无法读取属性列表；保持原样</translation>
    </message>
    <message>
        <source>the property list is not shaped as expected</source>
        <translation>属性列表的结构与预期不符</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>search of the usual places</source>
        <translation>在常用位置搜索</translation>
    </message>
    <message>
        <source>search of the launch jobs by their program</source>
        <translation>按程序搜索启动任务</translation>
    </message>
    <message>
        <source>the product's cleanup routine %1</source>
        <translation>产品的清理例程 %1</translation>
    </message>
    <message>
        <source>the maker's removal list: %1</source>
        <translation>制造商的删除列表：%1</translation>
    </message>
    <message>
        <source>the leftover finder, by %1</source>
        <translation>残留文件查找（依据%1）</translation>
    </message>
    <message>
        <source>the reset's search, by %1</source>
        <translation>重置时的搜索（依据%1）</translation>
    </message>
    <message>
        <source>package %1</source>
        <translation>安装包 %1</translation>
    </message>
    <message>
        <source>the application's bundle</source>
        <translation>该应用程序的包</translation>
    </message>
    <message>
        <source>Vendrel's own removal</source>
        <translation>Vendrel 自身的删除</translation>
    </message>
    <message>
        <source>the search for removed applications</source>
        <translation>对已删除应用程序的搜索</translation>
    </message>
    <message>
        <source>the stores the system shares</source>
        <translation>系统共用的存储</translation>
    </message>
    <message>
        <source>launch job</source>
        <translation>启动任务</translation>
    </message>
    <message>
        <source>program of a launch job</source>
        <translation>启动任务的程序</translation>
    </message>
    <message>
        <source>command-line link</source>
        <translation>命令行链接</translation>
    </message>
    <message>
        <source>kernel extension</source>
        <translation>内核扩展</translation>
    </message>
    <message>
        <source>browser extension</source>
        <translation>浏览器扩展</translation>
    </message>
    <message>
        <source>browser manifest</source>
        <translation>浏览器清单</translation>
    </message>
    <message>
        <source>privileged helper</source>
        <translation>特权辅助程序</translation>
    </message>
    <message>
        <source>system extension</source>
        <translation>系统扩展</translation>
    </message>
    <message>
        <source>network extension</source>
        <translation>网络扩展</translation>
    </message>
    <message>
        <source>configuration profile</source>
        <translation>描述文件</translation>
    </message>
    <message>
        <source>login items</source>
        <translation>登录项</translation>
    </message>
    <message>
        <source>launch daemons</source>
        <translation>启动守护进程</translation>
    </message>
    <message>
        <source>launch agents</source>
        <translation>启动代理</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>receipts</source>
        <translation>收据</translation>
    </message>
    <message>
        <source>caches</source>
        <translation>缓存</translation>
    </message>
    <message>
        <source>extensions</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>cookies</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <source>saved state</source>
        <translation>存储的状态</translation>
    </message>
    <message>
        <source>containers</source>
        <translation>容器</translation>
    </message>
    <message>
        <source>group containers</source>
        <translation>群组容器</translation>
    </message>
    <message>
        <source>logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>recent documents</source>
        <translation>最近使用的文稿</translation>
    </message>
    <message>
        <source>temporary folders</source>
        <translation>临时文件夹</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>标识符</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>own folder</source>
        <translation>专属文件夹</translation>
    </message>
    <message>
        <source>maker's folder</source>
        <translation>制造商的文件夹</translation>
    </message>
    <message>
        <source>team identifier</source>
        <translation>团队标识符</translation>
    </message>
    <message>
        <source>program path</source>
        <translation>程序路径</translation>
    </message>
    <message>
        <source>application group</source>
        <translation>应用程序组</translation>
    </message>
    <message>
        <source>dot-folder</source>
        <translation>点文件夹</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Commands run as root</source>
        <translation>以 root 身份运行的命令</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>1 permission, password or setting was taken out of the system&apos;s stores.</source>
        <translation>已从系统存储中移除 1 项权限、密码或设置。</translation>
    </message>
    <message>
        <source>%1 permissions, passwords or settings were taken out of the system&apos;s stores.</source>
        <translation>已从系统存储中移除 %1 项权限、密码或设置。</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Its settings, caches and support files go to the Trash; the application, its installer's records and its background jobs stay. What only its name links to it is for you to check. History can put everything back.</source>
        <translation>其设置、缓存和支持文件将移到废纸篓；应用程序本身、安装器的记录和后台任务保留。仅凭名称关联的项目由您自行勾选。“历史记录”可将一切放回原处。</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Why it is listed</source>
        <translation>列出的原因</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Reset %1</source>
        <translation>重置 %1</translation>
    </message>
    <message>
        <source>Listing %1's data…</source>
        <translation>正在列出 %1 的数据…</translation>
    </message>
    <message>
        <source>%1 — unchecked: %2</source>
        <translation>%1 — 未勾选：%2</translation>
    </message>
    <message>
        <source>%1 keeps no data Vendrel can find: there is nothing to reset.</source>
        <translation>%1 没有 Vendrel 能找到的数据：无需重置。</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) checked (%1). The application stays at %2.</source>
        <translation>
            <numerusform>已勾选 %n 个项目（%1）。应用程序保留在 %2。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is checked.</source>
        <translation>未勾选任何项目。</translation>
    </message>
    <message>
        <source>%1 is running. Quit it, then reset it.</source>
        <translation>%1 正在运行。请先退出，再重置。</translation>
    </message>
    <message>
        <source>Resetting…</source>
        <translation>正在重置…</translation>
    </message>
    <message numerus="yes">
        <source>%1 was reset: %n item(s) went to the Trash.</source>
        <translation>
            <numerusform>%1 已重置：%n 个项目已移到废纸篓。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) are still there.</source>
        <translation>
            <numerusform>仍有 %n 个项目留在原处。</numerusform>
        </translation>
    </message>
    <message>
        <source>History puts them back.</source>
        <translation>“历史记录”可将其放回原处。</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Why it stayed</source>
        <translation>保留原因</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>您可以做什么</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Put the application and everything that went with it back where it was</source>
        <translation>将应用程序及随之删除的所有内容放回原处</translation>
    </message>
</context>
<context>
    <name>ReviewsDialog</name>
    <message>
        <source>Reviews</source>
        <translation>评价</translation>
    </message>
    <message>
        <source>Tell us what you think of Vendrel</source>
        <translation>告诉我们您对 Vendrel 的看法</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>optional, for an answer</source>
        <translation>可选，用于回复</translation>
    </message>
    <message>
        <source>Your review</source>
        <translation>您的评价</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SelfRemovalDialog</name>
    <message>
        <source>Remove Vendrel</source>
        <translation>删除 Vendrel</translation>
    </message>
    <message>
        <source>Remove Vendrel and its helper?</source>
        <translation>删除 Vendrel 及其辅助工具？</translation>
    </message>
    <message>
        <source>Vendrel and its removal helper will be removed from this Mac, and Vendrel quits.</source>
        <translation>Vendrel 及其删除辅助工具将从这台 Mac 上删除，随后 Vendrel 退出。</translation>
    </message>
    <message>
        <source>Keep Using Vendrel</source>
        <translation>继续使用 Vendrel</translation>
    </message>
</context>
<context>
    <name>StandardButtons</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TrashNotice</name>
    <message>
        <source>Show Leftovers…</source>
        <translation>显示残留…</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message numerus="yes">
        <source>%1 was moved to the Trash, but %n of its item(s) (%2) stayed behind.</source>
        <translation>
            <numerusform>%1 已移到废纸篓，但其中 %n 个项目（%2）仍留在原处。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UntrustedAppsDialog</name>
    <message>
        <source>Untrusted applications</source>
        <translation>不受信任的应用程序</translation>
    </message>
    <message>
        <source>Untrusted applications are installed</source>
        <translation>已安装不受信任的应用程序</translation>
    </message>
    <message>
        <source>These applications are on the list of programs known to be unwanted. Select one in the list and remove it like any other.</source>
        <translation>这些应用程序位于已知有害程序列表中。请在列表中选择一个，并像其他应用程序一样删除。</translation>
    </message>
</context>
</TS>