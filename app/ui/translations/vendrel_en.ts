<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Vendrel</source>
        <translation>About Vendrel</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>AdminPasswordDialog</name>
    <message>
        <source>Vendrel wants to install its helper tool.</source>
        <translation>Vendrel wants to install its helper tool.</translation>
    </message>
    <message>
        <source>The helper removes what needs administrator rights. Enter an administrator's name and password to allow this.</source>
        <translation>The helper removes what needs administrator rights. Enter an administrator's name and password to allow this.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Install Helper</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>Search the files and the plan</source>
        <translation>Search the files and the plan</translation>
    </message>
    <message>
        <source>Files inside the application</source>
        <translation>Files inside the application</translation>
    </message>
    <message>
        <source>Removal plan</source>
        <translation>Removal plan</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Removed by</source>
        <translation>Removed by</translation>
    </message>
    <message>
        <source>Why it is listed</source>
        <translation>Why it is listed</translation>
    </message>
</context>
<context>
    <name>AnalysisProgressDialog</name>
    <message>
        <source>Analysing</source>
        <translation>Analysing</translation>
    </message>
</context>
<context>
    <name>CatalogueGrid</name>
    <message>
        <source>Application in %1, version %2</source>
        <translation>Application in %1, version %2</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Size: %1</translation>
    </message>
</context>
<context>
    <name>CataloguePage</name>
    <message>
        <source>Installed applications</source>
        <translation>Installed applications</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Search applications</translation>
    </message>
    <message>
        <source>Show Apple's applications</source>
        <translation>Show Apple's applications</translation>
    </message>
    <message>
        <source>Select the application you want to remove, then run the analysis.</source>
        <translation>Select the application you want to remove, then run the analysis.</translation>
    </message>
</context>
<context>
    <name>DifficultyTipDialog</name>
    <message>
        <source>Uninstall Difficulty</source>
        <translation>Uninstall Difficulty</translation>
    </message>
    <message>
        <source>What is "Uninstall Difficulty"?</source>
        <translation>What is "Uninstall Difficulty"?</translation>
    </message>
    <message>
        <source>It counts the places outside its bundle where an application keeps files: support folders, preferences, caches, containers, receipts and helpers inside the bundle.

Easy: few traces, the Trash would almost do.  Normal and Hard: more places to clean.  255: the application needs a special removal, which Vendrel knows how to do.</source>
        <translation>It counts the places outside its bundle where an application keeps files: support folders, preferences, caches, containers, receipts and helpers inside the bundle.

Easy: few traces, the Trash would almost do.  Normal and Hard: more places to clean.  255: the application needs a special removal, which Vendrel knows how to do.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>FirstStartDialog</name>
    <message>
        <source>Welcome to Vendrel</source>
        <translation>Welcome to Vendrel</translation>
    </message>
    <message>
        <source>Vendrel removes an application together with everything it left on your Mac: its caches, preferences, support folders, launch jobs and installer receipts.

Choose an application in Step 1, review the removal plan in Step 2, and remove exactly what you left checked. You can also drop an application onto the window.</source>
        <translation>Vendrel removes an application together with everything it left on your Mac: its caches, preferences, support folders, launch jobs and installer receipts.

Choose an application in Step 1, review the removal plan in Step 2, and remove exactly what you left checked. You can also drop an application onto the window.</translation>
    </message>
    <message>
        <source>The helper and the administrator</source>
        <translation>The helper and the administrator</translation>
    </message>
    <message>
        <source>Some items lie outside your home folder (in /Library, the launch daemons, the installer receipts). Only an administrator may remove them.

Vendrel installs a small helper once, which asks for an administrator's password. The helper removes only the items of a plan you confirmed, and nothing inside your home folder.</source>
        <translation>Some items lie outside your home folder (in /Library, the launch daemons, the installer receipts). Only an administrator may remove them.

Vendrel installs a small helper once, which asks for an administrator's password. The helper removes only the items of a plan you confirmed, and nothing inside your home folder.</translation>
    </message>
    <message>
        <source>The Trash and Restore</source>
        <translation>The Trash and Restore</translation>
    </message>
    <message>
        <source>What you remove goes to the Trash, never straight away: the items in your home folder to your Trash, the system items to the administrator's Trash.

After a removal, Restore puts everything back where it was. The History page lists every past removal with its own Restore. Only if you choose to delete at once in the confirmation are the items gone for good.</source>
        <translation>What you remove goes to the Trash, never straight away: the items in your home folder to your Trash, the system items to the administrator's Trash.

After a removal, Restore puts everything back where it was. The History page lists every past removal with its own Restore. Only if you choose to delete at once in the confirmation are the items gone for good.</translation>
    </message>
    <message>
        <source>May Vendrel report removals?</source>
        <translation>May Vendrel report removals?</translation>
    </message>
    <message>
        <source>With your permission, Vendrel tells its maker the name of each application you remove and your macOS version, to improve the list of what applications leave behind. Nothing else is sent: no file names, no account, no address book.

Nothing is sent until you allow it. You can change your answer at any time in the Vendrel menu, or with "Vendrel settings --report on" or "off" on the command line.</source>
        <translation>With your permission, Vendrel tells its maker the name of each application you remove and your macOS version, to improve the list of what applications leave behind. Nothing else is sent: no file names, no account, no address book.

Nothing is sent until you allow it. You can change your answer at any time in the Vendrel menu, or with "Vendrel settings --report on" or "off" on the command line.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Don't Send</source>
        <translation>Don't Send</translation>
    </message>
    <message>
        <source>Allow Reports</source>
        <translation>Allow Reports</translation>
    </message>
    <message>
        <source>Each removed application's name and the macOS version are sent to the maker.</source>
        <translation>Each removed application's name and the macOS version are sent to the maker.</translation>
    </message>
    <message>
        <source>Nothing is sent.</source>
        <translation>Nothing is sent.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>FormerAppsDialog</name>
    <message>
        <source>Leftovers of removed applications</source>
        <translation>Leftovers of removed applications</translation>
    </message>
    <message>
        <source>These applications are gone, but their files stayed. Only what names an application by its identifier or program starts checked; what only its name fits is for you to check.</source>
        <translation>These applications are gone, but their files stayed. Only what names an application by its identifier or program starts checked; what only its name fits is for you to check.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Why</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Remove Checked</source>
        <translation>Remove Checked</translation>
    </message>
    <message>
        <source>Looking for leftovers of removed applications…</source>
        <translation>Looking for leftovers of removed applications…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 — unchecked: the name alone is no proof</source>
        <translation>%1 — unchecked: the name alone is no proof</translation>
    </message>
    <message>
        <source>Outside your home folder: Vendrel's helper removes it.</source>
        <translation>Outside your home folder: Vendrel's helper removes it.</translation>
    </message>
    <message>
        <source>No leftovers of removed applications were found.</source>
        <translation>No leftovers of removed applications were found.</translation>
    </message>
    <message numerus="yes">
        <source>%n removed application(s) left files behind (%1).</source>
        <translation>
            <numerusform>%n removed application left files behind (%1).</numerusform>
            <numerusform>%n removed applications left files behind (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is checked.</source>
        <translation>Nothing is checked.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Removing…</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) went to the Trash.</source>
        <translation>
            <numerusform>%n item went to the Trash.</numerusform>
            <numerusform>%n items went to the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) are still there: they need Vendrel's helper.</source>
        <translation>
            <numerusform>%n item is still there: it needs Vendrel's helper.</numerusform>
            <numerusform>%n items are still there: they need Vendrel's helper.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Vendrel Help</source>
        <translation>Vendrel Help</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Search the help</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Step 1 lists the applications installed on this Mac. Type in the search field to narrow the list, sort it by name, size, kind or location, or drop an application from the Finder onto the window. Select one and press Run Analysis.</source>
        <translation>Step 1 lists the applications installed on this Mac. Type in the search field to narrow the list, sort it by name, size, kind or location, or drop an application from the Finder onto the window. Select one and press Run Analysis.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>Step 2 shows the removal plan: every item the removal would touch, grouped by location, with its size and who removes it. Items that only the application's name links to it start unchecked, with the reason; check or uncheck any item. Nothing you leave unchecked is touched.</source>
        <translation>Step 2 shows the removal plan: every item the removal would touch, grouped by location, with its size and who removes it. Items that only the application's name links to it start unchecked, with the reason; check or uncheck any item. Nothing you leave unchecked is touched.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Complete Uninstall asks for confirmation. The checked items go to the Trash: those in your home folder to your Trash, system items to the administrator's Trash. If you choose to delete at once in the confirmation, they are deleted and cannot be put back.</source>
        <translation>Complete Uninstall asks for confirmation. The checked items go to the Trash: those in your home folder to your Trash, system items to the administrator's Trash. If you choose to delete at once in the confirmation, they are deleted and cannot be put back.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Step 3 tells what went and what stayed, and why. Restore puts the whole removal back where it was. The History page (View menu) lists every past removal with its own Restore.</source>
        <translation>Step 3 tells what went and what stayed, and why. Restore puts the whole removal back where it was. The History page (View menu) lists every past removal with its own Restore.</translation>
    </message>
    <message>
        <source>The kinds of items in the plan</source>
        <translation>The kinds of items in the plan</translation>
    </message>
    <message>
        <source>&lt;b&gt;Application&lt;/b&gt;: the application bundle itself. &lt;b&gt;Preferences, caches, support files, containers&lt;/b&gt;: settings and data the application kept for you; removing them loses those settings. &lt;b&gt;Launch agents and daemons&lt;/b&gt;: programs the application had the system start; removing one stops the service after a restart. &lt;b&gt;Privileged helpers and extensions&lt;/b&gt;: system components installed with an administrator's approval; the helper removes them, and a restart completes it. &lt;b&gt;Receipts&lt;/b&gt;: the installer's records of what it installed. &lt;b&gt;Command-list actions&lt;/b&gt;: steps from the maker's removal database, run by the helper.</source>
        <translation>&lt;b&gt;Application&lt;/b&gt;: the application bundle itself. &lt;b&gt;Preferences, caches, support files, containers&lt;/b&gt;: settings and data the application kept for you; removing them loses those settings. &lt;b&gt;Launch agents and daemons&lt;/b&gt;: programs the application had the system start; removing one stops the service after a restart. &lt;b&gt;Privileged helpers and extensions&lt;/b&gt;: system components installed with an administrator's approval; the helper removes them, and a restart completes it. &lt;b&gt;Receipts&lt;/b&gt;: the installer's records of what it installed. &lt;b&gt;Command-list actions&lt;/b&gt;: steps from the maker's removal database, run by the helper.</translation>
    </message>
    <message>
        <source>When something goes wrong</source>
        <translation>When something goes wrong</translation>
    </message>
    <message>
        <source>&lt;b&gt;Could not be removed&lt;/b&gt;: quit the application (and anything it started), then remove it again. &lt;b&gt;Needs administrator rights&lt;/b&gt;: make sure Vendrel's helper is installed; an administrator approves it at Vendrel's start. &lt;b&gt;Still running&lt;/b&gt;: restart the Mac. &lt;b&gt;Not a place applications are removed from&lt;/b&gt;: move the application to the Applications folder first. &lt;b&gt;Restore could not put an item back&lt;/b&gt;: something now occupies its place; move it aside and restore again, or take the item from the Trash yourself.</source>
        <translation>&lt;b&gt;Could not be removed&lt;/b&gt;: quit the application (and anything it started), then remove it again. &lt;b&gt;Needs administrator rights&lt;/b&gt;: make sure Vendrel's helper is installed; an administrator approves it at Vendrel's start. &lt;b&gt;Still running&lt;/b&gt;: restart the Mac. &lt;b&gt;Not a place applications are removed from&lt;/b&gt;: move the application to the Applications folder first. &lt;b&gt;Restore could not put an item back&lt;/b&gt;: something now occupies its place; move it aside and restore again, or take the item from the Trash yourself.</translation>
    </message>
    <message>
        <source>Reports to the maker</source>
        <translation>Reports to the maker</translation>
    </message>
    <message>
        <source>Only if you allowed it at the first start (Vendrel menu, Report Removals to the Maker), Vendrel sends the name of each removed application and your macOS version. The reviews form sends only what you type into it.</source>
        <translation>Only if you allowed it at the first start (Vendrel menu, Report Removals to the Maker), Vendrel sends the name of each removed application and your macOS version. The reviews form sends only what you type into it.</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Past removals</source>
        <translation>Past removals</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Removed</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>No removal has been recorded yet.</source>
        <translation>No removal has been recorded yet.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Put the chosen removal back where it was</source>
        <translation>Put the chosen removal back where it was</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vendrel</source>
        <translation>Vendrel</translation>
    </message>
    <message>
        <source>Step 1 of 3 · Choose an application</source>
        <translation>Step 1 of 3 · Choose an application</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>Installed applications</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Search applications</translation>
    </message>
    <message>
        <source>Search the files and the plan</source>
        <translation>Search the files and the plan</translation>
    </message>
    <message>
        <source>Files inside the application</source>
        <translation>Files inside the application</translation>
    </message>
    <message>
        <source>Removal plan</source>
        <translation>Removal plan</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Put the application and everything that went with it back where it was</source>
        <translation>Put the application and everything that went with it back where it was</translation>
    </message>
    <message>
        <source>Past removals</source>
        <translation>Past removals</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 item</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>the helper, as administrator</source>
        <translation>the helper, as administrator</translation>
    </message>
    <message>
        <source>you, to your Trash</source>
        <translation>you, to your Trash</translation>
    </message>
    <message>
        <source>bundle</source>
        <translation>bundle</translation>
    </message>
    <message>
        <source>application data</source>
        <translation>application data</translation>
    </message>
    <message>
        <source>user data</source>
        <translation>user data</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>shared</translation>
    </message>
    <message>
        <source>system component</source>
        <translation>system component</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Reset…</translation>
    </message>
    <message>
        <source>Remove this application's settings, caches and support files, and keep the application</source>
        <translation>Remove this application's settings, caches and support files, and keep the application</translation>
    </message>
    <message>
        <source>About Vendrel</source>
        <translation>About Vendrel</translation>
    </message>
    <message>
        <source>Report Removals to the Maker</source>
        <translation>Report Removals to the Maker</translation>
    </message>
    <message>
        <source>Send the name of each removed application and the macOS version to the maker</source>
        <translation>Send the name of each removed application and the macOS version to the maker</translation>
    </message>
    <message>
        <source>The setting could not be saved.</source>
        <translation>The setting could not be saved.</translation>
    </message>
    <message>
        <source>%1 cannot be written, or it is not a readable property list. It was left as it was; nothing is sent until the setting is saved.</source>
        <translation>%1 cannot be written, or it is not a readable property list. It was left as it was; nothing is sent until the setting is saved.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove Vendrel…</source>
        <translation>Remove Vendrel…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>As the System</source>
        <translation>As the System</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Vendrel Help</source>
        <translation>Vendrel Help</translation>
    </message>
    <message>
        <source>Welcome Guide</source>
        <translation>Welcome Guide</translation>
    </message>
    <message>
        <source>Step 2 of 3 · Review what will be removed</source>
        <translation>Step 2 of 3 · Review what will be removed</translation>
    </message>
    <message>
        <source>Step 3 of 3 · Done</source>
        <translation>Step 3 of 3 · Done</translation>
    </message>
    <message>
        <source>History · Past removals</source>
        <translation>History · Past removals</translation>
    </message>
    <message>
        <source>No malware list: the maker's server did not send it</source>
        <translation>No malware list: the maker's server did not send it</translation>
    </message>
    <message>
        <source>Malware list of %1: the maker's server did not confirm it</source>
        <translation>Malware list of %1: the maker's server did not confirm it</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the malware list's date</comment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Publisher: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Installation date: %1</source>
        <translation>Installation date: %1</translation>
    </message>
    <message>
        <source>Helper Tool</source>
        <translation>Helper Tool</translation>
    </message>
    <message>
        <source>The remove-engine is installed successfully.
Please reboot your macOS to complete its configurations.</source>
        <translation>The remove-engine is installed successfully.
Please reboot your macOS to complete its configurations.</translation>
    </message>
    <message>
        <source>Please select the app you want to remove first.</source>
        <translation>Please select the app you want to remove first.</translation>
    </message>
    <message>
        <source>Click the Run Analysis button to check on the installation of target app and start the uninstall in setp 2.</source>
        <translation>Click the Run Analysis button to check on the installation of the app and start the uninstall in step 2.</translation>
    </message>
    <message>
        <source>Files inside the application (%1)</source>
        <translation>Files inside the application (%1)</translation>
    </message>
    <message>
        <source>This is running now; the removal quits it:</source>
        <translation>This is running now; the removal quits it:</translation>
    </message>
    <message>
        <source>These are running now; the removal quits them:</source>
        <translation>These are running now; the removal quits them:</translation>
    </message>
    <message>
        <source>Listing everything that goes with it…</source>
        <translation>Listing everything that goes with it…</translation>
    </message>
    <message>
        <source>The removal plan could not be made: %1</source>
        <translation>The removal plan could not be made: %1</translation>
    </message>
    <message>
        <source>The removal plan is made when the removal starts: the application, its support files, caches and preferences, and what the maker's removal list names.</source>
        <translation>The removal plan is made when the removal starts: the application, its support files, caches and preferences, and what the maker's removal list names.</translation>
    </message>
    <message>
        <source>Listing everything that goes with the application…</source>
        <translation>Listing everything that goes with the application…</translation>
    </message>
    <message>
        <source>Left unchecked: %1</source>
        <translation>Left unchecked: %1</translation>
    </message>
    <message>
        <source>
Found by: %1</source>
        <translation>
Found by: %1</translation>
    </message>
    <message>
        <source>
The application itself always goes.</source>
        <translation>
The application itself always goes.</translation>
    </message>
    <message>
        <source>Removal plan (%1 of %2 checked)</source>
        <translation>Removal plan (%1 of %2 checked)</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 ?</source>
        <translation>Are you sure you want to remove %1?</translation>
    </message>
    <message>
        <source>%1 will be removed, %2 altogether.</source>
        <translation>%1 will be removed, %2 altogether.</translation>
    </message>
    <message>
        <source>1 unchecked item stays.</source>
        <translation>1 unchecked item stays.</translation>
    </message>
    <message>
        <source>%1 unchecked items stay.</source>
        <translation>%1 unchecked items stay.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>Delete them at once instead of moving them to the Trash
(they cannot be put back, not even by Restore)</source>
        <translation>Delete them at once instead of moving them to the Trash
(they cannot be put back, not even by Restore)</translation>
    </message>
    <message>
        <source>When checked, the items skip the Trash and are deleted for good.</source>
        <translation>When checked, the items skip the Trash and are deleted for good.</translation>
    </message>
    <message>
        <source>Removing %1…</source>
        <translation>Removing %1…</translation>
    </message>
    <message>
        <source>%1 was not removed.</source>
        <translation>%1 was not removed.</translation>
    </message>
    <message>
        <source>It is at %1, which is not a place applications are removed from (an Applications folder, a Desktop or a PreferencePanes folder).</source>
        <translation>It is at %1, which is not a place applications are removed from (an Applications folder, a Desktop or a PreferencePanes folder).</translation>
    </message>
    <message>
        <source>Restart your Mac to finish: part of the application was still running or loaded by the system when it was removed.</source>
        <translation>Restart your Mac to finish: part of the application was still running or loaded by the system when it was removed.</translation>
    </message>
    <message>
        <source>It is still running.</source>
        <translation>It is still running.</translation>
    </message>
    <message>
        <source>Quit it, or restart your Mac.</source>
        <translation>Quit it, or restart your Mac.</translation>
    </message>
    <message>
        <source>Nothing that was checked is left behind.</source>
        <translation>Nothing that was checked is left behind.</translation>
    </message>
    <message>
        <source>What stayed (%1)</source>
        <translation>What stayed (%1)</translation>
    </message>
    <message>
        <source>1 item you left unchecked was kept.</source>
        <translation>1 item you left unchecked was kept.</translation>
    </message>
    <message>
        <source>%1 items you left unchecked were kept.</source>
        <translation>%1 items you left unchecked were kept.</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>Restoring…</translation>
    </message>
    <message>
        <source>Nothing of %1 was put back.</source>
        <translation>Nothing of %1 was put back.</translation>
    </message>
    <message>
        <source>The record of this removal is no longer in the history.</source>
        <translation>The record of this removal is no longer in the history.</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, now %2</translation>
    </message>
    <message>
        <source>Put back:</source>
        <translation>Put back:</translation>
    </message>
    <message>
        <source>Already in place:</source>
        <translation>Already in place:</translation>
    </message>
    <message>
        <source>Not put back:</source>
        <translation>Not put back:</translation>
    </message>
    <message>
        <source>Removed by the helper, still in the administrator's Trash:</source>
        <translation>Removed by the helper, still in the administrator's Trash:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Restored</translation>
    </message>
    <message>
        <source>Restore Again</source>
        <translation>Restore Again</translation>
    </message>
    <message>
        <source>%1 was put back.</source>
        <translation>%1 was put back.</translation>
    </message>
    <message>
        <source>%1 was put back only in part.</source>
        <translation>%1 was put back only in part.</translation>
    </message>
    <message>
        <source>Nothing of it was in the Trash any more.</source>
        <translation>Nothing of it was in the Trash any more.</translation>
    </message>
    <message>
        <source>Leftovers of Removed Applications…</source>
        <translation>Leftovers of Removed Applications…</translation>
    </message>
    <message>
        <source>Reviews</source>
        <translation>Reviews</translation>
    </message>
    <message>
        <source>Write a review of Vendrel</source>
        <translation>Write a review of Vendrel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Vendrel's version and the maker's addresses</source>
        <translation>Vendrel's version and the maker's addresses</translation>
    </message>
    <message>
        <source>Run Analysis</source>
        <translation>Run Analysis</translation>
    </message>
    <message>
        <source>Find everything that belongs to the chosen application</source>
        <translation>Find everything that belongs to the chosen application</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Look for installed applications again</source>
        <translation>Look for installed applications again</translation>
    </message>
    <message>
        <source>Back to the list of applications</source>
        <translation>Back to the list of applications</translation>
    </message>
    <message>
        <source>Complete Uninstall</source>
        <translation>Complete Uninstall</translation>
    </message>
    <message>
        <source>Remove the checked items of the plan, after a confirmation</source>
        <translation>Remove the checked items of the plan, after a confirmation</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation>Back to the list</translation>
    </message>
    <message>
        <source>What is "Uninstall Difficulty"?</source>
        <translation>What is "Uninstall Difficulty"?</translation>
    </message>
    <message>
        <source>A new version is released. Update now for free!</source>
        <translation>A new version is released. Update now for free!</translation>
    </message>
    <message>
        <source>Choose one with the arrow keys; Return analyses it</source>
        <translation>Choose one with the arrow keys; Return analyses it</translation>
    </message>
    <message>
        <source>Shows the applications whose name, identifier or folder holds the text</source>
        <translation>Shows the applications whose name, identifier or folder holds the text</translation>
    </message>
    <message>
        <source>Sort applications</source>
        <translation>Sort applications</translation>
    </message>
    <message>
        <source>By name, size, kind or location</source>
        <translation>By name, size, kind or location</translation>
    </message>
    <message>
        <source>Lists Apple's own applications too</source>
        <translation>Lists Apple's own applications too</translation>
    </message>
    <message>
        <source>Shows only the files and plan items whose name or path holds the text</source>
        <translation>Shows only the files and plan items whose name or path holds the text</translation>
    </message>
    <message>
        <source>Click a column's header to sort by it</source>
        <translation>Click a column's header to sort by it</translation>
    </message>
    <message>
        <source>Every item the removal would touch, by location; Space checks or unchecks the current item</source>
        <translation>Every item the removal would touch, by location; Space checks or unchecks the current item</translation>
    </message>
    <message>
        <source>What stayed</source>
        <translation>What stayed</translation>
    </message>
    <message>
        <source>Items still there after the removal, and why</source>
        <translation>Items still there after the removal, and why</translation>
    </message>
    <message>
        <source>Choose one and press Restore</source>
        <translation>Choose one and press Restore</translation>
    </message>
    <message>
        <source>Put the chosen removal back</source>
        <translation>Put the chosen removal back</translation>
    </message>
    <message>
        <source>Back to where you were</source>
        <translation>Back to where you were</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Sort by name</translation>
    </message>
    <message>
        <source>Sort by size</source>
        <translation>Sort by size</translation>
    </message>
    <message>
        <source>Sort by kind</source>
        <translation>Sort by kind</translation>
    </message>
    <message>
        <source>Sort by location</source>
        <translation>Sort by location</translation>
    </message>
    <message>
        <source>A step from the maker's removal list, run by the helper as administrator. It may stop a service or remove system files of the application.</source>
        <translation>A step from the maker's removal list, run by the helper as administrator. It may stop a service or remove system files of the application.</translation>
    </message>
    <message>
        <source>Stops a background service of the application. It may keep running until you log out or restart the Mac.</source>
        <translation>Stops a background service of the application. It may keep running until you log out or restart the Mac.</translation>
    </message>
    <message>
        <source>A system extension. Restart the Mac to finish its removal; if macOS asks, approve the change in System Settings &gt; Privacy &amp; Security.</source>
        <translation>A system extension. Restart the Mac to finish its removal; if macOS asks, approve the change in System Settings &gt; Privacy &amp; Security.</translation>
    </message>
    <message>
        <source>A helper that runs as administrator: what the application does with administrator rights stops working. Restart the Mac if it is still running.</source>
        <translation>A helper that runs as administrator: what the application does with administrator rights stops working. Restart the Mac if it is still running.</translation>
    </message>
    <message>
        <source>A system component: other programs of the same maker may rely on it. Remove it only if you use none of them; the helper needs administrator rights for it.</source>
        <translation>A system component: other programs of the same maker may rely on it. Remove it only if you use none of them; the helper needs administrator rights for it.</translation>
    </message>
    <message>
        <source>Needs administrator rights: Vendrel's helper removes it into the administrator's Trash.</source>
        <translation>Needs administrator rights: Vendrel's helper removes it into the administrator's Trash.</translation>
    </message>
    <message>
        <source>%1 is not an installed application.</source>
        <translation>%1 is not an installed application.</translation>
    </message>
    <message>
        <source>Vendrel removes applications from this Mac's Applications folders, Desktop and PreferencePanes folders. Drop an application from one of them, or choose it in the list.</source>
        <translation>Vendrel removes applications from this Mac's Applications folders, Desktop and PreferencePanes folders. Drop an application from one of them, or choose it in the list.</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>restored</translation>
    </message>
    <message>
        <source>partly restored</source>
        <translation>partly restored</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>finished</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>cut short</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>deleted</translation>
    </message>
    <message>
        <source>Nothing of %1 can be put back.</source>
        <translation>Nothing of %1 can be put back.</translation>
    </message>
    <message>
        <source>Deleted at once, so they cannot be put back:</source>
        <translation>Deleted at once, so they cannot be put back:</translation>
    </message>
    <message>
        <source>%1 of %2 items</source>
        <translation>%1 of %2 items</translation>
    </message>
    <message>
        <source>the helper, kept for restore</source>
        <translation>the helper, kept for restore</translation>
    </message>
    <message>
        <source>you, kept for restore</source>
        <translation>you, kept for restore</translation>
    </message>
    <message>
        <source>Permissions and settings</source>
        <translation>Permissions and settings</translation>
    </message>
    <message>
        <source>permission</source>
        <translation>permission</translation>
    </message>
    <message>
        <source>A saved password. Once removed, the application no longer signs in by itself; Vendrel keeps it only in this removal&apos;s record, for restore.</source>
        <translation>A saved password. Once removed, the application no longer signs in by itself; Vendrel keeps it only in this removal&apos;s record, for restore.</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>setting</translation>
    </message>
    <message>
        <source>password</source>
        <translation>password</translation>
    </message>
    <message>
        <source>The application and %1 besides it will be removed, %2 altogether.</source>
        <translation>The application and %1 besides it will be removed, %2 altogether.</translation>
    </message>
    <message>
        <source>The application will be removed, %1.</source>
        <translation>The application will be removed, %1.</translation>
    </message>
    <message>
        <source>1 permission, password or setting will be taken out of the system&apos;s stores.</source>
        <translation>1 permission, password or setting will be taken out of the system&apos;s stores.</translation>
    </message>
    <message>
        <source>%1 permissions, passwords or settings will be taken out of the system&apos;s stores.</source>
        <translation>%1 permissions, passwords or settings will be taken out of the system&apos;s stores.</translation>
    </message>
    <message>
        <source>1 command will be run as the administrator.</source>
        <translation>1 command will be run as the administrator.</translation>
    </message>
    <message>
        <source>%1 commands will be run as the administrator.</source>
        <translation>%1 commands will be run as the administrator.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message>
        <source>1 item</source>
        <translation>1 item</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>%1 (user id %2)</source>
        <translation>%1 (user id %2)</translation>
    </message>
    <message>
        <source>user id %1</source>
        <translation>user id %1</translation>
    </message>
    <message>
        <source>the application itself</source>
        <translation>the application itself</translation>
    </message>
    <message>
        <source>the user's own data (in %1)</source>
        <translation>the user's own data (in %1)</translation>
    </message>
    <message>
        <source>a line of the maker's removal list for this application</source>
        <translation>a line of the maker's removal list for this application</translation>
    </message>
    <message>
        <source>a folder in the home that often holds the user's own data</source>
        <translation>a folder in the home that often holds the user's own data</translation>
    </message>
    <message>
        <source>named by the product's cleanup routine (%1)</source>
        <translation>named by the product's cleanup routine (%1)</translation>
    </message>
    <message>
        <source>named by the maker's removal list: %1</source>
        <translation>named by the maker's removal list: %1</translation>
    </message>
    <message>
        <source>part of Vendrel's own installation</source>
        <translation>part of Vendrel's own installation</translation>
    </message>
    <message>
        <source>runs a program of the application: %1</source>
        <translation>runs a program of the application: %1</translation>
    </message>
    <message>
        <source>runs %1, inside the application</source>
        <translation>runs %1, inside the application</translation>
    </message>
    <message>
        <source>runs %1, a helper of the application</source>
        <translation>runs %1, a helper of the application</translation>
    </message>
    <message>
        <source>runs %1</source>
        <translation>runs %1</translation>
    </message>
    <message>
        <source>a launch job of the application</source>
        <translation>a launch job of the application</translation>
    </message>
    <message>
        <source>carries the identifier %1 (%2)</source>
        <translation>carries the identifier %1 (%2)</translation>
    </message>
    <message>
        <source>carries the identifier %1</source>
        <translation>carries the identifier %1</translation>
    </message>
    <message>
        <source>named after the application "%1" in the home folder</source>
        <translation>named after the application "%1" in the home folder</translation>
    </message>
    <message>
        <source>named after the application "%1"</source>
        <translation>named after the application "%1"</translation>
    </message>
    <message>
        <source>named after the application in its maker's folder (%1)</source>
        <translation>named after the application in its maker's folder (%1)</translation>
    </message>
    <message>
        <source>named with the developer's team identifier %1 (%2)</source>
        <translation>named with the developer's team identifier %1 (%2)</translation>
    </message>
    <message>
        <source>named with the developer's team identifier %1</source>
        <translation>named with the developer's team identifier %1</translation>
    </message>
    <message>
        <source>named by the application group %1 (%2)</source>
        <translation>named by the application group %1 (%2)</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier, routine, removal list or program links it to the application)</source>
        <translation>matched by the application's name alone (no identifier, routine, removal list or program links it to the application)</translation>
    </message>
    <message>
        <source>kept with its program %1, which stays: a launch job is never left without its program</source>
        <translation>kept with its program %1, which stays: a launch job is never left without its program</translation>
    </message>
    <message>
        <source>kept with the launch job %1, which stays: a launch job is never left without its program</source>
        <translation>kept with the launch job %1, which stays: a launch job is never left without its program</translation>
    </message>
    <message>
        <source>its label %1 carries the identifier %2</source>
        <translation>its label %1 carries the identifier %2</translation>
    </message>
    <message>
        <source>named with the identifier %1</source>
        <translation>named with the identifier %1</translation>
    </message>
    <message>
        <source>names %1 among its associated bundles</source>
        <translation>names %1 among its associated bundles</translation>
    </message>
    <message>
        <source>installed by package %1, which installed the application</source>
        <translation>installed by package %1, which installed the application</translation>
    </message>
    <message>
        <source>installed by package %1, installed with %2</source>
        <translation>installed by package %1, installed with %2</translation>
    </message>
    <message>
        <source>installed by package %1</source>
        <translation>installed by package %1</translation>
    </message>
    <message>
        <source>also installed by package %1, which stays</source>
        <translation>also installed by package %1, which stays</translation>
    </message>
    <message>
        <source>the program of the launch job %1</source>
        <translation>the program of the launch job %1</translation>
    </message>
    <message>
        <source>the receipt of package %1, forgotten once its files went</source>
        <translation>the receipt of package %1, forgotten once its files went</translation>
    </message>
    <message>
        <source>nothing else is in the folder</source>
        <translation>nothing else is in the folder</translation>
    </message>
    <message>
        <source>its program %1 climbs out of its folder or runs through a link and is not followed</source>
        <translation>its program %1 climbs out of its folder or runs through a link and is not followed</translation>
    </message>
    <message>
        <source>a link to %1, inside the application</source>
        <translation>a link to %1, inside the application</translation>
    </message>
    <message>
        <source>its identifier %1 is of the application's family</source>
        <translation>its identifier %1 is of the application's family</translation>
    </message>
    <message>
        <source>names a program inside the application</source>
        <translation>names a program inside the application</translation>
    </message>
    <message>
        <source>the system extension %1 of the application</source>
        <translation>the system extension %1 of the application</translation>
    </message>
    <message>
        <source>%1 holds a configuration of %2</source>
        <translation>%1 holds a configuration of %2</translation>
    </message>
    <message>
        <source>matched by %1</source>
        <translation>matched by %1</translation>
    </message>
    <message>
        <source>to your Trash</source>
        <translation>to your Trash</translation>
    </message>
    <message>
        <source>to the administrator's Trash</source>
        <translation>to the administrator's Trash</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>deleted</translation>
    </message>
    <message>
        <source>put back</source>
        <translation>put back</translation>
    </message>
    <message>
        <source>The file inside that refused: %1</source>
        <translation>The file inside that refused: %1</translation>
    </message>
    <message>
        <source>Install Vendrel's helper (Vendrel asks an administrator to approve it the next time it needs it), then remove the application again.</source>
        <translation>Install Vendrel's helper (Vendrel asks an administrator to approve it the next time it needs it), then remove the application again.</translation>
    </message>
    <message>
        <source>The application is still installed, so nothing else was removed.</source>
        <translation>The application is still installed, so nothing else was removed.</translation>
    </message>
    <message>
        <source>Quit it and remove it again.</source>
        <translation>Quit it and remove it again.</translation>
    </message>
    <message>
        <source>It is in use.</source>
        <translation>It is in use.</translation>
    </message>
    <message>
        <source>It is in use by %1.</source>
        <translation>It is in use by %1.</translation>
    </message>
    <message>
        <source>Quit the program that uses it, then remove it again.</source>
        <translation>Quit the program that uses it, then remove it again.</translation>
    </message>
    <message>
        <source>Quit %1, then remove it again.</source>
        <translation>Quit %1, then remove it again.</translation>
    </message>
    <message>
        <source>It is locked: its immutable flag is set.</source>
        <translation>It is locked: its immutable flag is set.</translation>
    </message>
    <message>
        <source>Unlock it: in Finder choose Get Info and clear Locked, or run chflags nouchg "%1" in Terminal; then remove it again.</source>
        <translation>Unlock it: in Finder choose Get Info and clear Locked, or run chflags nouchg "%1" in Terminal; then remove it again.</translation>
    </message>
    <message>
        <source>Vendrel may not move it (permission denied).</source>
        <translation>Vendrel may not move it (permission denied).</translation>
    </message>
    <message>
        <source>Give Vendrel Full Disk Access in System Settings &gt; Privacy &amp; Security &gt; Full Disk Access, or remove it as an administrator.</source>
        <translation>Give Vendrel Full Disk Access in System Settings &gt; Privacy &amp; Security &gt; Full Disk Access, or remove it as an administrator.</translation>
    </message>
    <message>
        <source>It belongs to another user: %1.</source>
        <translation>It belongs to another user: %1.</translation>
    </message>
    <message>
        <source>Ask %1, or an administrator, to remove it.</source>
        <translation>Ask %1, or an administrator, to remove it.</translation>
    </message>
    <message>
        <source>It needs administrator rights, and Vendrel's helper could not be reached.</source>
        <translation>It needs administrator rights, and Vendrel's helper could not be reached.</translation>
    </message>
    <message>
        <source>Vendrel's helper did not answer in time.</source>
        <translation>Vendrel's helper did not answer in time.</translation>
    </message>
    <message>
        <source>Restart your Mac so that the helper starts again, then remove the application again.</source>
        <translation>Restart your Mac so that the helper starts again, then remove the application again.</translation>
    </message>
    <message>
        <source>Vendrel's helper refused to remove it.</source>
        <translation>Vendrel's helper refused to remove it.</translation>
    </message>
    <message>
        <source>Remove it as an administrator; the system log says why the helper refused.</source>
        <translation>Remove it as an administrator; the system log says why the helper refused.</translation>
    </message>
    <message>
        <source>The helper said: %1. Remove it as an administrator.</source>
        <translation>The helper said: %1. Remove it as an administrator.</translation>
    </message>
    <message>
        <source>Vendrel's helper does not find it among the application's items.</source>
        <translation>Vendrel's helper does not find it among the application's items.</translation>
    </message>
    <message>
        <source>Remove it yourself if you are sure it belongs to the application.</source>
        <translation>Remove it yourself if you are sure it belongs to the application.</translation>
    </message>
    <message>
        <source>It is in a protected place (%1).</source>
        <translation>It is in a protected place (%1).</translation>
    </message>
    <message>
        <source>Vendrel never removes it; the system or another program needs it.</source>
        <translation>Vendrel never removes it; the system or another program needs it.</translation>
    </message>
    <message>
        <source>The system keeps it until you remove it in System Settings.</source>
        <translation>The system keeps it until you remove it in System Settings.</translation>
    </message>
    <message>
        <source>Remove it in System Settings.</source>
        <translation>Remove it in System Settings.</translation>
    </message>
    <message>
        <source>It stays with %1, which stays.</source>
        <translation>It stays with %1, which stays.</translation>
    </message>
    <message>
        <source>Check both in the plan to remove them together, or keep both.</source>
        <translation>Check both in the plan to remove them together, or keep both.</translation>
    </message>
    <message>
        <source>It could not be moved.</source>
        <translation>It could not be moved.</translation>
    </message>
    <message>
        <source>It could not be moved: %1.</source>
        <translation>It could not be moved: %1.</translation>
    </message>
    <message>
        <source>Check the file's permissions and the disk, then remove it again.</source>
        <translation>Check the file's permissions and the disk, then remove it again.</translation>
    </message>
    <message>
        <source>It is still there.</source>
        <translation>It is still there.</translation>
    </message>
    <message>
        <source>Remove it again, or move it to the Trash yourself.</source>
        <translation>Remove it again, or move it to the Trash yourself.</translation>
    </message>
    <message>
        <source>the launch job %1 (%2)</source>
        <translation>the launch job %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (process %2)</translation>
    </message>
    <message>
        <source>%1 has been successfully removed.</source>
        <translation>%1 has been successfully removed.</translation>
    </message>
    <message>
        <source>%1 was removed, but some of it is still running.</source>
        <translation>%1 was removed, but some of it is still running.</translation>
    </message>
    <message>
        <source>%1 was removed, but 1 item of it is still there and some of it is still running.</source>
        <translation>%1 was removed, but 1 item of it is still there and some of it is still running.</translation>
    </message>
    <message>
        <source>%1 was removed, but 1 item of it is still there.</source>
        <translation>%1 was removed, but 1 item of it is still there.</translation>
    </message>
    <message>
        <source>%1 was removed, but %2 items of it are still there and some of it is still running.</source>
        <translation>%1 was removed, but %2 items of it are still there and some of it is still running.</translation>
    </message>
    <message>
        <source>%1 was removed, but %2 items of it are still there.</source>
        <translation>%1 was removed, but %2 items of it are still there.</translation>
    </message>
    <message>
        <source>%1 to your Trash</source>
        <translation>%1 to your Trash</translation>
    </message>
    <message>
        <source>%1 to the administrator's Trash</source>
        <translation>%1 to the administrator's Trash</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 deleted</translation>
    </message>
    <message>
        <source>Besides the application, %1 (%2) went: %3.</source>
        <translation>Besides the application, %1 (%2) went: %3.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Altogether %1 folders and %2 files were deleted, freed %3 space.</source>
        <translation>Altogether %1 folders and %2 files were removed, freeing %3.</translation>
    </message>
    <message>
        <source>Note: If you find the relevant processes of %1 still running after removal, please restart macOS. The relevant processes of %1 will be removed automatically after the restart.</source>
        <translation>Note: If you find the relevant processes of %1 still running after removal, please restart macOS. The relevant processes of %1 will be removed automatically after the restart.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 could not be removed.</translation>
    </message>
    <message>
        <source>It is still at %1. Nothing else was removed. Quit it if it is running, make sure Vendrel's helper is installed, and try again.</source>
        <translation>It is still at %1. Nothing else was removed. Quit it if it is running, make sure Vendrel's helper is installed, and try again.</translation>
    </message>
    <message>
        <source>Analyzing in the 1nd stage...</source>
        <translation>Analyzing, stage 1 of 3…</translation>
    </message>
    <message>
        <source>Analyzing in the 2nd stage...</source>
        <translation>Analyzing, stage 2 of 3…</translation>
    </message>
    <message>
        <source>Analyzing in the 3nd stage...</source>
        <translation>Analyzing, stage 3 of 3…</translation>
    </message>
    <message>
        <source>The removal database is being loaded...</source>
        <translation>Loading the removal database…</translation>
    </message>
    <message>
        <source>Folders: %1  Files: %2</source>
        <translation>Folders: %1  Files: %2</translation>
    </message>
    <message>
        <source>Folders: %1   Files: %2   Size: %3</source>
        <translation>Folders: %1   Files: %2   Size: %3</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>uninstall difficulty</comment>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>uninstall difficulty</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>uninstall difficulty</comment>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Diffcult</source>
        <comment>uninstall difficulty</comment>
        <translation>Difficult</translation>
    </message>
    <message>
        <source>Uninstall Difficulty: %1(%2)</source>
        <translation>Uninstall Difficulty: %1 (%2)</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>bundle in the Trash</source>
        <translation>bundle in the Trash</translation>
    </message>
    <message>
        <source>container metadata</source>
        <translation>container metadata</translation>
    </message>
    <message>
        <source>launch job without its program</source>
        <translation>launch job without its program</translation>
    </message>
    <message>
        <source>identifier in several places</source>
        <translation>identifier in several places</translation>
    </message>
    <message>
        <source>package receipt</source>
        <translation>package receipt</translation>
    </message>
    <message>
        <source>A launch job of the application is still installed.</source>
        <translation>A launch job of the application is still installed.</translation>
    </message>
    <message>
        <source>Unload it (&quot;sudo launchctl bootout system %1&quot; for a daemon, &quot;launchctl bootout gui/$(id -u) %1&quot; for an agent), then move it and the program it runs to the Trash.</source>
        <translation>Unload it (&quot;sudo launchctl bootout system %1&quot; for a daemon, &quot;launchctl bootout gui/$(id -u) %1&quot; for an agent), then move it and the program it runs to the Trash.</translation>
    </message>
    <message>
        <source>The launch job %1 is still loaded.</source>
        <translation>The launch job %1 is still loaded.</translation>
    </message>
    <message>
        <source>Unload it with &quot;sudo launchctl remove %1&quot;, or restart your Mac.</source>
        <translation>Unload it with &quot;sudo launchctl remove %1&quot;, or restart your Mac.</translation>
    </message>
    <message>
        <source>A privileged helper of the application is still installed.</source>
        <translation>A privileged helper of the application is still installed.</translation>
    </message>
    <message>
        <source>Move it to the Trash as an administrator once no launch job runs it.</source>
        <translation>Move it to the Trash as an administrator once no launch job runs it.</translation>
    </message>
    <message>
        <source>A kernel extension of the application is still installed.</source>
        <translation>A kernel extension of the application is still installed.</translation>
    </message>
    <message>
        <source>Move it to the Trash as an administrator, then restart your Mac.</source>
        <translation>Move it to the Trash as an administrator, then restart your Mac.</translation>
    </message>
    <message>
        <source>A system extension of the application is still active.</source>
        <translation>A system extension of the application is still active.</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Login Items &amp; Extensions &gt; Extensions and turn it off, then restart your Mac.</source>
        <translation>Open System Settings &gt; General &gt; Login Items &amp; Extensions &gt; Extensions and turn it off, then restart your Mac.</translation>
    </message>
    <message>
        <source>An input method of the application is still installed.</source>
        <translation>An input method of the application is still installed.</translation>
    </message>
    <message>
        <source>Remove it from System Settings &gt; Keyboard &gt; Input Sources, then move it to the Trash.</source>
        <translation>Remove it from System Settings &gt; Keyboard &gt; Input Sources, then move it to the Trash.</translation>
    </message>
    <message>
        <source>A command-line link into the removed application is still there.</source>
        <translation>A command-line link into the removed application is still there.</translation>
    </message>
    <message>
        <source>Delete the link (&quot;rm %1&quot;); it runs nothing any more.</source>
        <translation>Delete the link (&quot;rm %1&quot;); it runs nothing any more.</translation>
    </message>
    <message>
        <source>Remove it yourself.</source>
        <translation>Remove it yourself.</translation>
    </message>
    <message>
        <source>removed, kept for restore</source>
        <translation>removed, kept for restore</translation>
    </message>
    <message>
        <source>the folder macOS gives the application by its name &quot;%1&quot; in %2</source>
        <translation>the folder macOS gives the application by its name &quot;%1&quot; in %2</translation>
    </message>
    <message>
        <source>the file named after the application &quot;%1&quot; in %2</source>
        <translation>the file named after the application &quot;%1&quot; in %2</translation>
    </message>
    <message>
        <source>%1 carries the maker's identifier prefix %2 (of %3; no other installed application's identifier begins with it)</source>
        <translation>%1 carries the maker's identifier prefix %2 (of %3; no other installed application's identifier begins with it)</translation>
    </message>
    <message>
        <source>its label %1</source>
        <translation>its label %1</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>its name</translation>
    </message>
    <message>
        <source>its identifier %1</source>
        <translation>its identifier %1</translation>
    </message>
    <message>
        <source>its extension id %1, by its domain,</source>
        <translation>its extension id %1, by its domain,</translation>
    </message>
    <message>
        <source>the privileged helper's name</source>
        <translation>the privileged helper's name</translation>
    </message>
    <message>
        <source>%1 holds a configuration that</source>
        <translation>%1 holds a configuration that</translation>
    </message>
    <message>
        <source>%1 names what</source>
        <translation>%1 names what</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier or program links it to the application)</source>
        <translation>matched by the application's name alone (no identifier or program links it to the application)</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier links it to the application)</source>
        <translation>matched by the application's name alone (no identifier links it to the application)</translation>
    </message>
    <message>
        <source>installed by package %1, named with the identifier %2</source>
        <translation>installed by package %1, named with the identifier %2</translation>
    </message>
    <message>
        <source>the system extension %1</source>
        <translation>the system extension %1</translation>
    </message>
    <message>
        <source>a Safari extension named exactly like the application</source>
        <translation>a Safari extension named exactly like the application</translation>
    </message>
    <message>
        <source>its "external_crx" lies inside the application</source>
        <translation>its "external_crx" lies inside the application</translation>
    </message>
    <message>
        <source>names the identifier %1</source>
        <translation>names the identifier %1</translation>
    </message>
    <message>
        <source>its extension id %1 carries the identifier %2</source>
        <translation>its extension id %1 carries the identifier %2</translation>
    </message>
    <message>
        <source>its extension id %1 names the application's domain</source>
        <translation>its extension id %1 names the application's domain</translation>
    </message>
    <message>
        <source>points Firefox to an extension inside the application</source>
        <translation>points Firefox to an extension inside the application</translation>
    </message>
    <message>
        <source>a privileged helper named with the identifier %1</source>
        <translation>a privileged helper named with the identifier %1</translation>
    </message>
    <message>
        <source>%1 names the team %2</source>
        <translation>%1 names the team %2</translation>
    </message>
    <message>
        <source>%1 names %2</source>
        <translation>%1 names %2</translation>
    </message>
    <message>
        <source>%1 lists %2</source>
        <translation>%1 lists %2</translation>
    </message>
    <message>
        <source>installed by a package whose application is gone</source>
        <translation>installed by a package whose application is gone</translation>
    </message>
    <message>
        <source>its container's metadata names %1</source>
        <translation>its container's metadata names %1</translation>
    </message>
    <message>
        <source>a launch job whose program is gone: %1</source>
        <translation>a launch job whose program is gone: %1</translation>
    </message>
    <message>
        <source>it belongs to the installed application %1</source>
        <translation>it belongs to the installed application %1</translation>
    </message>
    <message>
        <source>it shared with the installed application %1</source>
        <translation>it is shared with the installed application %1</translation>
    </message>
    <message>
        <source>it holds %1, which stays: %2</source>
        <translation>it holds %1, which stays: %2</translation>
    </message>
    <message>
        <source>%1: removing the job alone would leave it half removed</source>
        <translation>%1: removing the job alone would leave it half removed</translation>
    </message>
    <message>
        <source>its program %1 is part of %2, which stays</source>
        <translation>its program %1 is part of %2, which stays</translation>
    </message>
    <message>
        <source>its program %1 is a protected place (%2)</source>
        <translation>its program %1 is a protected place (%2)</translation>
    </message>
    <message>
        <source>its program %1 is also installed by package %2</source>
        <translation>its program %1 is also installed by package %2</translation>
    </message>
    <message>
        <source>its program %1 is also run by the launch job %2 (%3), which stays: job and program stay together</source>
        <translation>its program %1 is also run by the launch job %2 (%3), which stays: job and program stay together</translation>
    </message>
    <message>
        <source>also run by the launch job %1 (%2), which stays</source>
        <translation>also run by the launch job %1 (%2), which stays</translation>
    </message>
    <message>
        <source>the launch job %1 (%2) runs it and stays</source>
        <translation>the launch job %1 (%2) runs it and stays</translation>
    </message>
    <message>
        <source>a saved password is the user's: it goes only when you check it</source>
        <translation>a saved password is the user's: it goes only when you check it</translation>
    </message>
    <message>
        <source>left alone: %1 (%2)</source>
        <translation>left alone: %1 (%2)</translation>
    </message>
    <message>
        <source>the application may have entries in it</source>
        <translation>the application may have entries in it</translation>
    </message>
    <message>
        <source>denied</source>
        <translation>denied</translation>
    </message>
    <message>
        <source>allowed</source>
        <translation>allowed</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>limited</translation>
    </message>
    <message>
        <source>not decided</source>
        <translation>not decided</translation>
    </message>
    <message>
        <source>the client is the application's bundle</source>
        <translation>the client is the application's bundle</translation>
    </message>
    <message>
        <source>the client is a program inside the bundle</source>
        <translation>the client is a program inside the bundle</translation>
    </message>
    <message>
        <source>the client %1 is %2</source>
        <translation>the client %1 is %2</translation>
    </message>
    <message>
        <source>its %1 is %2 %3</source>
        <translation>its %1 is %2 %3</translation>
    </message>
    <message>
        <source>its %1 names %2, %3</source>
        <translation>its %1 names %2, %3</translation>
    </message>
    <message>
        <source>service</source>
        <translation>service</translation>
    </message>
    <message>
        <source>label</source>
        <translation>label</translation>
    </message>
    <message>
        <source>account</source>
        <translation>account</translation>
    </message>
    <message>
        <source>access group</source>
        <translation>access group</translation>
    </message>
    <message>
        <source>it opens the application</source>
        <translation>it opens the application</translation>
    </message>
    <message>
        <source>it points into the application's bundle</source>
        <translation>it points into the application's bundle</translation>
    </message>
    <message>
        <source>the application's bundle identifier</source>
        <translation>the application's bundle identifier</translation>
    </message>
    <message>
        <source>team identifier in its signature</source>
        <translation>team identifier in its signature</translation>
    </message>
    <message>
        <source>application group in its signature</source>
        <translation>application group in its signature</translation>
    </message>
    <message>
        <source>application group in the signature of its %1</source>
        <translation>application group in the signature of its %1</translation>
    </message>
    <message>
        <source>identifier of its %1</source>
        <translation>identifier of its %1</translation>
    </message>
    <message>
        <source>login item</source>
        <translation>login item</translation>
    </message>
    <message>
        <source>plug-in</source>
        <translation>plug-in</translation>
    </message>
    <message>
        <source>XPC service</source>
        <translation>XPC service</translation>
    </message>
    <message>
        <source>helper</source>
        <translation>helper</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>a symbolic link</translation>
    </message>
    <message>
        <source>owned by another user</source>
        <translation>owned by another user</translation>
    </message>
    <message>
        <source>locked by another program</source>
        <translation>locked by another program</translation>
    </message>
    <message>
        <source>not a readable privacy database</source>
        <translation>not a readable privacy database</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>could not be read</translation>
    </message>
    <message>
        <source>not a property list that can be read</source>
        <translation>not a property list that can be read</translation>
    </message>
    <message>
        <source>privacy permission for all users: %1, %2</source>
        <translation>privacy permission for all users: %1, %2</translation>
    </message>
    <message>
        <source>privacy permission: %1, %2</source>
        <translation>privacy permission: %1, %2</translation>
    </message>
    <message>
        <source>privacy permissions for all users</source>
        <translation>privacy permissions for all users</translation>
    </message>
    <message>
        <source>privacy permissions</source>
        <translation>privacy permissions</translation>
    </message>
    <message>
        <source>saved internet password: %1, account %2</source>
        <translation>saved internet password: %1, account %2</translation>
    </message>
    <message>
        <source>saved password: %1, account %2</source>
        <translation>saved password: %1, account %2</translation>
    </message>
    <message>
        <source>saved passwords: keychain</source>
        <translation>saved passwords: keychain</translation>
    </message>
    <message>
        <source>notification settings: %1</source>
        <translation>notification settings: %1</translation>
    </message>
    <message>
        <source>notification settings</source>
        <translation>notification settings</translation>
    </message>
    <message>
        <source>Dock tile: %1</source>
        <translation>Dock tile: %1</translation>
    </message>
    <message>
        <source>Dock tile (other): %1</source>
        <translation>Dock tile (folders and documents): %1</translation>
    </message>
    <message>
        <source>network extension configuration of %1</source>
        <translation>network extension configuration of %1</translation>
    </message>
    <message>
        <source>configuration profile %1 naming the team %2</source>
        <translation>configuration profile %1 naming the team %2</translation>
    </message>
    <message>
        <source>configuration profile %1 naming %2</source>
        <translation>configuration profile %1 naming %2</translation>
    </message>
    <message>
        <source>login item %1</source>
        <translation>login item %1</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibility</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automation</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendars</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Developer Tools</source>
        <translation>Developer Tools</translation>
    </message>
    <message>
        <source>Files and Folders</source>
        <translation>Files and Folders</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Input Monitoring</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Location Services</translation>
    </message>
    <message>
        <source>Media and Apple Music</source>
        <translation>Media and Apple Music</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Accessibility (events)</source>
        <translation>Accessibility (events)</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Screen Recording</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Speech Recognition</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Full Disk Access</translation>
    </message>
    <message>
        <source>App Management</source>
        <translation>App Management</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Desktop Folder</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Documents Folder</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Downloads Folder</translation>
    </message>
    <message>
        <source>Network Volumes</source>
        <translation>Network Volumes</translation>
    </message>
    <message>
        <source>Removable Volumes</source>
        <translation>Removable Volumes</translation>
    </message>
    <message>
        <source>A kernel extension stays loaded until the Mac restarts: restart after the removal (or unload it first with "sudo kmutil unload -b %1").</source>
        <translation>A kernel extension stays loaded until the Mac restarts: restart after the removal (or unload it first with "sudo kmutil unload -b %1").</translation>
    </message>
    <message>
        <source>The system removes an activated system extension, not the Finder: run "systemextensionsctl uninstall &lt;team&gt; %1" (or open System Settings &gt; General &gt; Login Items &amp; Extensions &gt; Extensions and turn it off), then restart.</source>
        <translation>The system removes an activated system extension, not the Finder: run "systemextensionsctl uninstall &lt;team&gt; %1" (or open System Settings &gt; General &gt; Login Items &amp; Extensions &gt; Extensions and turn it off), then restart.</translation>
    </message>
    <message>
        <source>Open System Settings &gt; Network &gt; VPN &amp; Filters (or VPN), select the application's configuration and click Remove (-).</source>
        <translation>Open System Settings &gt; Network &gt; VPN &amp; Filters (or VPN), select the application's configuration and click Remove (-).</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Device Management (Profiles), select the profile "%1" and click Remove (-); or find its identifier with "sudo profiles list" and run "sudo profiles remove -identifier &lt;identifier&gt;".</source>
        <translation>Open System Settings &gt; General &gt; Device Management (Profiles), select the profile "%1" and click Remove (-); or find its identifier with "sudo profiles list" and run "sudo profiles remove -identifier &lt;identifier&gt;".</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Login Items, select %1 under "Open at Login" or "Allow in the Background" and click Remove (-).</source>
        <translation>Open System Settings &gt; General &gt; Login Items, select %1 under "Open at Login" or "Allow in the Background" and click Remove (-).</translation>
    </message>
    <message>
        <source>not an absolute path</source>
        <translation>not an absolute path</translation>
    </message>
    <message>
        <source>the path holds a NUL character</source>
        <translation>the path holds a NUL character</translation>
    </message>
    <message>
        <source>the path has an empty component</source>
        <translation>the path has an empty component</translation>
    </message>
    <message>
        <source>the path has a "." or ".." component</source>
        <translation>the path has a "." or ".." component</translation>
    </message>
    <message>
        <source>the volume's root</source>
        <translation>the volume's root</translation>
    </message>
    <message>
        <source>a top-level folder of the volume</source>
        <translation>a top-level folder of the volume</translation>
    </message>
    <message>
        <source>a system folder</source>
        <translation>a system folder</translation>
    </message>
    <message>
        <source>a Library folder</source>
        <translation>a Library folder</translation>
    </message>
    <message>
        <source>a shared Library folder</source>
        <translation>a shared Library folder</translation>
    </message>
    <message>
        <source>a home folder or /Users/Shared</source>
        <translation>a home folder or /Users/Shared</translation>
    </message>
    <message>
        <source>a standard folder of a home folder</source>
        <translation>a standard folder of a home folder</translation>
    </message>
    <message>
        <source>a standard folder of root's home folder</source>
        <translation>a standard folder of root's home folder</translation>
    </message>
    <message>
        <source>the home folder</source>
        <translation>the home folder</translation>
    </message>
    <message>
        <source>a standard folder of the home folder</source>
        <translation>a standard folder of the home folder</translation>
    </message>
    <message>
        <source>outside what the requesting user may remove (an administrator may)</source>
        <translation>outside what the requesting user may remove (an administrator may)</translation>
    </message>
    <message>
        <source>a parent folder is a symbolic link: %1</source>
        <translation>a parent folder is a symbolic link: %1</translation>
    </message>
    <message>
        <source>lies in another user's home folder</source>
        <translation>lies in another user's home folder</translation>
    </message>
    <message>
        <source>lies outside the places a removal may touch</source>
        <translation>lies outside the places a removal may touch</translation>
    </message>
    <message>
        <source>not a Trash folder</source>
        <translation>not a Trash folder</translation>
    </message>
    <message>
        <source>a parent folder cannot be opened without following links</source>
        <translation>a parent folder cannot be opened without following links</translation>
    </message>
    <message>
        <source>already in the Trash</source>
        <translation>already in the Trash</translation>
    </message>
    <message>
        <source>the Trash cannot be opened</source>
        <translation>the Trash cannot be opened</translation>
    </message>
    <message>
        <source>the item could not be copied to the Trash</source>
        <translation>the item could not be copied to the Trash</translation>
    </message>
    <message>
        <source>the item could not be removed from its place</source>
        <translation>the item could not be removed from its place</translation>
    </message>
    <message>
        <source>no free name in the Trash</source>
        <translation>no free name in the Trash</translation>
    </message>
    <message>
        <source>the record for restore could not be written</source>
        <translation>the record for restore could not be written</translation>
    </message>
    <message>
        <source>tccutil could not be started</source>
        <translation>tccutil could not be started</translation>
    </message>
    <message>
        <source>the privacy database: %1</source>
        <translation>the privacy database: %1</translation>
    </message>
    <message>
        <source>tccutil did not reset it (exit status %1)</source>
        <translation>tccutil did not reset it (exit status %1)</translation>
    </message>
    <message>
        <source>the keychain could not be read</source>
        <translation>the keychain could not be read</translation>
    </message>
    <message>
        <source>security could not be started</source>
        <translation>security could not be started</translation>
    </message>
    <message>
        <source>security did not delete it (exit status %1)</source>
        <translation>security did not delete it (exit status %1)</translation>
    </message>
    <message>
        <source>the property list cannot be read</source>
        <translation>the property list cannot be read</translation>
    </message>
    <message>
        <source>the property list could not be written</source>
        <translation>the property list could not be written</translation>
    </message>
    <message>
        <source>"%1" lies in %2, which only root writes</source>
        <translation>"%1" lies in %2, which only root writes</translation>
    </message>
    <message>
        <source>"%1" %2</source>
        <translation>"%1" %2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>"%1": %2</translation>
    </message>
    <message>
        <source>the file access of user %1 cannot be taken</source>
        <translation>the file access of user %1 cannot be taken</translation>
    </message>
    <message>
        <source>in the Trash without its put-back record</source>
        <translation>in the Trash without its put-back record</translation>
    </message>
    <message>
        <source>not found in the Trash</source>
        <translation>not found in the Trash</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>no longer in the Trash</translation>
    </message>
    <message>
        <source>moved by the daemon as it was cut short: only root can look for it in root's Trash</source>
        <translation>moved by the daemon as it was cut short: only root can look for it in root's Trash</translation>
    </message>
    <message>
        <source>not found in root's Trash</source>
        <translation>not found in root's Trash</translation>
    </message>
    <message>
        <source>no longer in root's Trash</source>
        <translation>no longer in root's Trash</translation>
    </message>
    <message>
        <source>the record's item does not lie in a Trash</source>
        <translation>the record's item does not lie in a Trash</translation>
    </message>
    <message>
        <source>the original folder may not be written</source>
        <translation>the original folder may not be written</translation>
    </message>
    <message>
        <source>the original folder cannot be reached without following links</source>
        <translation>the original folder cannot be reached without following links</translation>
    </message>
    <message>
        <source>the original folder cannot be opened without following links</source>
        <translation>the original folder cannot be opened without following links</translation>
    </message>
    <message>
        <source>something already exists at the original place</source>
        <translation>something already exists at the original place</translation>
    </message>
    <message>
        <source>the record cannot be read</source>
        <translation>the record cannot be read</translation>
    </message>
    <message>
        <source>an entry of the record cannot be read</source>
        <translation>an entry of the record cannot be read</translation>
    </message>
    <message>
        <source>the record names another database</source>
        <translation>the record names another database</translation>
    </message>
    <message>
        <source>the record names another keychain</source>
        <translation>the record names another keychain</translation>
    </message>
    <message>
        <source>the keychain is left alone: %1</source>
        <translation>the keychain is left alone: %1</translation>
    </message>
    <message>
        <source>the record names another file</source>
        <translation>the record names another file</translation>
    </message>
    <message>
        <source>the property list cannot be read; it is left as it is</source>
        <translation>the property list cannot be read; it is left as it is</translation>
    </message>
    <message>
        <source>the property list is not shaped as expected</source>
        <translation>the property list is not shaped as expected</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>search of the usual places</source>
        <translation>search of the usual places</translation>
    </message>
    <message>
        <source>search of the launch jobs by their program</source>
        <translation>search of the launch jobs by their program</translation>
    </message>
    <message>
        <source>the product's cleanup routine %1</source>
        <translation>the product's cleanup routine %1</translation>
    </message>
    <message>
        <source>the maker's removal list: %1</source>
        <translation>the maker's removal list: %1</translation>
    </message>
    <message>
        <source>the leftover finder, by %1</source>
        <translation>the leftover finder, by %1</translation>
    </message>
    <message>
        <source>the reset's search, by %1</source>
        <translation>the reset's search, by %1</translation>
    </message>
    <message>
        <source>package %1</source>
        <translation>package %1</translation>
    </message>
    <message>
        <source>the application's bundle</source>
        <translation>the application's bundle</translation>
    </message>
    <message>
        <source>Vendrel's own removal</source>
        <translation>Vendrel's own removal</translation>
    </message>
    <message>
        <source>the search for removed applications</source>
        <translation>the search for removed applications</translation>
    </message>
    <message>
        <source>the stores the system shares</source>
        <translation>the stores the system shares</translation>
    </message>
    <message>
        <source>launch job</source>
        <translation>launch job</translation>
    </message>
    <message>
        <source>program of a launch job</source>
        <translation>program of a launch job</translation>
    </message>
    <message>
        <source>command-line link</source>
        <translation>command-line link</translation>
    </message>
    <message>
        <source>kernel extension</source>
        <translation>kernel extension</translation>
    </message>
    <message>
        <source>browser extension</source>
        <translation>browser extension</translation>
    </message>
    <message>
        <source>browser manifest</source>
        <translation>browser manifest</translation>
    </message>
    <message>
        <source>privileged helper</source>
        <translation>privileged helper</translation>
    </message>
    <message>
        <source>system extension</source>
        <translation>system extension</translation>
    </message>
    <message>
        <source>network extension</source>
        <translation>network extension</translation>
    </message>
    <message>
        <source>configuration profile</source>
        <translation>configuration profile</translation>
    </message>
    <message>
        <source>login items</source>
        <translation>login items</translation>
    </message>
    <message>
        <source>launch daemons</source>
        <translation>launch daemons</translation>
    </message>
    <message>
        <source>launch agents</source>
        <translation>launch agents</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>preferences</translation>
    </message>
    <message>
        <source>receipts</source>
        <translation>receipts</translation>
    </message>
    <message>
        <source>caches</source>
        <translation>caches</translation>
    </message>
    <message>
        <source>extensions</source>
        <translation>extensions</translation>
    </message>
    <message>
        <source>cookies</source>
        <translation>cookies</translation>
    </message>
    <message>
        <source>saved state</source>
        <translation>saved state</translation>
    </message>
    <message>
        <source>containers</source>
        <translation>containers</translation>
    </message>
    <message>
        <source>group containers</source>
        <translation>group containers</translation>
    </message>
    <message>
        <source>logs</source>
        <translation>logs</translation>
    </message>
    <message>
        <source>recent documents</source>
        <translation>recent documents</translation>
    </message>
    <message>
        <source>temporary folders</source>
        <translation>temporary folders</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>identifier</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>own folder</source>
        <translation>own folder</translation>
    </message>
    <message>
        <source>maker's folder</source>
        <translation>maker's folder</translation>
    </message>
    <message>
        <source>team identifier</source>
        <translation>team identifier</translation>
    </message>
    <message>
        <source>program path</source>
        <translation>program path</translation>
    </message>
    <message>
        <source>application group</source>
        <translation>application group</translation>
    </message>
    <message>
        <source>dot-folder</source>
        <translation>dot-folder</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>Commands run as root</source>
        <translation>Commands run as root</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>1 permission, password or setting was taken out of the system&apos;s stores.</source>
        <translation>1 permission, password or setting was taken out of the system&apos;s stores.</translation>
    </message>
    <message>
        <source>%1 permissions, passwords or settings were taken out of the system&apos;s stores.</source>
        <translation>%1 permissions, passwords or settings were taken out of the system&apos;s stores.</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Its settings, caches and support files go to the Trash; the application, its installer's records and its background jobs stay. What only its name links to it is for you to check. History can put everything back.</source>
        <translation>Its settings, caches and support files go to the Trash; the application, its installer's records and its background jobs stay. What only its name links to it is for you to check. History can put everything back.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Why it is listed</source>
        <translation>Why it is listed</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Reset %1</source>
        <translation>Reset %1</translation>
    </message>
    <message>
        <source>Listing %1's data…</source>
        <translation>Listing %1's data…</translation>
    </message>
    <message>
        <source>%1 — unchecked: %2</source>
        <translation>%1 — unchecked: %2</translation>
    </message>
    <message>
        <source>%1 keeps no data Vendrel can find: there is nothing to reset.</source>
        <translation>%1 keeps no data Vendrel can find: there is nothing to reset.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) checked (%1). The application stays at %2.</source>
        <translation>
            <numerusform>%n item checked (%1). The application stays at %2.</numerusform>
            <numerusform>%n items checked (%1). The application stays at %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is checked.</source>
        <translation>Nothing is checked.</translation>
    </message>
    <message>
        <source>%1 is running. Quit it, then reset it.</source>
        <translation>%1 is running. Quit it, then reset it.</translation>
    </message>
    <message>
        <source>Resetting…</source>
        <translation>Resetting…</translation>
    </message>
    <message numerus="yes">
        <source>%1 was reset: %n item(s) went to the Trash.</source>
        <translation>
            <numerusform>%1 was reset: %n item went to the Trash.</numerusform>
            <numerusform>%1 was reset: %n items went to the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) are still there.</source>
        <translation>
            <numerusform>%n item is still there.</numerusform>
            <numerusform>%n items are still there.</numerusform>
        </translation>
    </message>
    <message>
        <source>History puts them back.</source>
        <translation>History puts them back.</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Why it stayed</source>
        <translation>Why it stayed</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>What you can do</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Put the application and everything that went with it back where it was</source>
        <translation>Put the application and everything that went with it back where it was</translation>
    </message>
</context>
<context>
    <name>ReviewsDialog</name>
    <message>
        <source>Reviews</source>
        <translation>Reviews</translation>
    </message>
    <message>
        <source>Tell us what you think of Vendrel</source>
        <translation>Tell us what you think of Vendrel</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>optional, for an answer</source>
        <translation>optional, for an answer</translation>
    </message>
    <message>
        <source>Your review</source>
        <translation>Your review</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SelfRemovalDialog</name>
    <message>
        <source>Remove Vendrel</source>
        <translation>Remove Vendrel</translation>
    </message>
    <message>
        <source>Remove Vendrel and its helper?</source>
        <translation>Remove Vendrel and its helper?</translation>
    </message>
    <message>
        <source>Vendrel and its removal helper will be removed from this Mac, and Vendrel quits.</source>
        <translation>Vendrel and its removal helper will be removed from this Mac, and Vendrel quits.</translation>
    </message>
    <message>
        <source>Keep Using Vendrel</source>
        <translation>Keep Using Vendrel</translation>
    </message>
</context>
<context>
    <name>StandardButtons</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TrashNotice</name>
    <message>
        <source>Show Leftovers…</source>
        <translation>Show Leftovers…</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dismiss</translation>
    </message>
    <message numerus="yes">
        <source>%1 was moved to the Trash, but %n of its item(s) (%2) stayed behind.</source>
        <translation>
            <numerusform>%1 was moved to the Trash, but %n item of it (%2) stayed behind.</numerusform>
            <numerusform>%1 was moved to the Trash, but %n of its items (%2) stayed behind.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UntrustedAppsDialog</name>
    <message>
        <source>Untrusted applications</source>
        <translation>Untrusted applications</translation>
    </message>
    <message>
        <source>Untrusted applications are installed</source>
        <translation>Untrusted applications are installed</translation>
    </message>
    <message>
        <source>These applications are on the list of programs known to be unwanted. Select one in the list and remove it like any other.</source>
        <translation>These applications are on the list of programs known to be unwanted. Select one in the list and remove it like any other.</translation>
    </message>
</context>
</TS>
