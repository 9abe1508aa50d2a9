<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Vendrel</source>
        <translation>Über Vendrel</translation>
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
        <translation>Vendrel möchte sein Hilfsprogramm installieren.</translation>
    </message>
    <message>
        <source>The helper removes what needs administrator rights. Enter an administrator's name and password to allow this.</source>
        <translation>Das Hilfsprogramm entfernt, was Administratorrechte braucht. Geben Sie Namen und Passwort eines Administrators ein, um dies zu erlauben.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Hilfsprogramm installieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>Search the files and the plan</source>
        <translation>Dateien und Plan durchsuchen</translation>
    </message>
    <message>
        <source>Files inside the application</source>
        <translation>Dateien im Programm</translation>
    </message>
    <message>
        <source>Removal plan</source>
        <translation>Entfernungsplan</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Removed by</source>
        <translation>Entfernt von</translation>
    </message>
    <message>
        <source>Why it is listed</source>
        <translation>Warum es aufgeführt ist</translation>
    </message>
</context>
<context>
    <name>AnalysisProgressDialog</name>
    <message>
        <source>Analysing</source>
        <translation>Analyse läuft</translation>
    </message>
</context>
<context>
    <name>CatalogueGrid</name>
    <message>
        <source>Application in %1, version %2</source>
        <translation>Programm in %1, Version %2</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Größe: %1</translation>
    </message>
</context>
<context>
    <name>CataloguePage</name>
    <message>
        <source>Installed applications</source>
        <translation>Installierte Programme</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Programme suchen</translation>
    </message>
    <message>
        <source>Show Apple's applications</source>
        <translation>Programme von Apple zeigen</translation>
    </message>
    <message>
        <source>Select the application you want to remove, then run the analysis.</source>
        <translation>Wählen Sie das Programm, das Sie entfernen möchten, und starten Sie dann die Analyse.</translation>
    </message>
</context>
<context>
    <name>DifficultyTipDialog</name>
    <message>
        <source>Uninstall Difficulty</source>
        <translation>Schwierigkeit der Deinstallation</translation>
    </message>
    <message>
        <source>What is "Uninstall Difficulty"?</source>
        <translation>Was bedeutet „Schwierigkeit der Deinstallation“?</translation>
    </message>
    <message>
        <source>It counts the places outside its bundle where an application keeps files: support folders, preferences, caches, containers, receipts and helpers inside the bundle.

Easy: few traces, the Trash would almost do.  Normal and Hard: more places to clean.  255: the application needs a special removal, which Vendrel knows how to do.</source>
        <translation>Sie zählt die Orte außerhalb seines Pakets, an denen ein Programm Dateien ablegt: Support-Ordner, Einstellungen, Caches, Container, Belege und Hilfsprogramme im Paket.

Einfach: wenige Spuren, der Papierkorb würde fast reichen.  Normal und Schwer: mehr Orte zu bereinigen.  255: Das Programm braucht eine besondere Entfernung, die Vendrel beherrscht.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
</context>
<context>
    <name>FirstStartDialog</name>
    <message>
        <source>Welcome to Vendrel</source>
        <translation>Willkommen bei Vendrel</translation>
    </message>
    <message>
        <source>Vendrel removes an application together with everything it left on your Mac: its caches, preferences, support folders, launch jobs and installer receipts.

Choose an application in Step 1, review the removal plan in Step 2, and remove exactly what you left checked. You can also drop an application onto the window.</source>
        <translation>Vendrel entfernt ein Programm mit allem, was es auf Ihrem Mac hinterlassen hat: Caches, Einstellungen, Support-Ordner, Startaufträge und Installationsbelege.

Wählen Sie in Schritt 1 ein Programm, prüfen Sie in Schritt 2 den Entfernungsplan und entfernen Sie genau das, was markiert bleibt. Sie können ein Programm auch auf das Fenster ziehen.</translation>
    </message>
    <message>
        <source>The helper and the administrator</source>
        <translation>Das Hilfsprogramm und der Administrator</translation>
    </message>
    <message>
        <source>Some items lie outside your home folder (in /Library, the launch daemons, the installer receipts). Only an administrator may remove them.

Vendrel installs a small helper once, which asks for an administrator's password. The helper removes only the items of a plan you confirmed, and nothing inside your home folder.</source>
        <translation>Manche Objekte liegen außerhalb Ihres Benutzerordners (in /Library, die Start-Daemons, die Installationsbelege). Nur ein Administrator darf sie entfernen.

Vendrel installiert einmalig ein kleines Hilfsprogramm, das nach dem Passwort eines Administrators fragt. Es entfernt nur die Objekte eines Plans, den Sie bestätigt haben, und nichts in Ihrem Benutzerordner.</translation>
    </message>
    <message>
        <source>The Trash and Restore</source>
        <translation>Papierkorb und Wiederherstellen</translation>
    </message>
    <message>
        <source>What you remove goes to the Trash, never straight away: the items in your home folder to your Trash, the system items to the administrator's Trash.

After a removal, Restore puts everything back where it was. The History page lists every past removal with its own Restore. Only if you choose to delete at once in the confirmation are the items gone for good.</source>
        <translation>Was Sie entfernen, kommt in den Papierkorb, nie sofort weg: Objekte in Ihrem Benutzerordner in Ihren Papierkorb, Systemobjekte in den Papierkorb des Administrators.

Nach einer Entfernung legt „Wiederherstellen“ alles an seinen Platz zurück. Die Seite „Verlauf“ listet jede frühere Entfernung mit eigenem „Wiederherstellen“. Nur wenn Sie in der Bestätigung sofortiges Löschen wählen, sind die Objekte endgültig weg.</translation>
    </message>
    <message>
        <source>May Vendrel report removals?</source>
        <translation>Darf Vendrel Entfernungen melden?</translation>
    </message>
    <message>
        <source>With your permission, Vendrel tells its maker the name of each application you remove and your macOS version, to improve the list of what applications leave behind. Nothing else is sent: no file names, no account, no address book.

Nothing is sent until you allow it. You can change your answer at any time in the Vendrel menu, or with "Vendrel settings --report on" or "off" on the command line.</source>
        <translation>Mit Ihrer Erlaubnis teilt Vendrel seinem Hersteller den Namen jedes entfernten Programms und Ihre macOS-Version mit, um die Liste dessen zu verbessern, was Programme hinterlassen. Sonst wird nichts gesendet: keine Dateinamen, kein Konto, kein Adressbuch.

Bevor Sie es erlauben, wird nichts gesendet. Sie können Ihre Antwort jederzeit im Menü „Vendrel“ ändern oder in der Befehlszeile mit "Vendrel settings --report on" bzw. "off".</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Don't Send</source>
        <translation>Nicht senden</translation>
    </message>
    <message>
        <source>Allow Reports</source>
        <translation>Meldungen erlauben</translation>
    </message>
    <message>
        <source>Each removed application's name and the macOS version are sent to the maker.</source>
        <translation>Der Name jedes entfernten Programms und die macOS-Version werden an den Hersteller gesendet.</translation>
    </message>
    <message>
        <source>Nothing is sent.</source>
        <translation>Es wird nichts gesendet.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>FormerAppsDialog</name>
    <message>
        <source>Leftovers of removed applications</source>
        <translation>Reste entfernter Programme</translation>
    </message>
    <message>
        <source>These applications are gone, but their files stayed. Only what names an application by its identifier or program starts checked; what only its name fits is for you to check.</source>
        <translation>Diese Programme sind fort, ihre Dateien aber geblieben. Nur was ein Programm über seine Kennung oder sein Programm benennt, ist anfangs markiert; was nur zu seinem Namen passt, markieren Sie selbst.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Warum</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Remove Checked</source>
        <translation>Markierte entfernen</translation>
    </message>
    <message>
        <source>Looking for leftovers of removed applications…</source>
        <translation>Reste entfernter Programme werden gesucht …</translation>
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
        <translation>%1 — nicht markiert: der Name allein ist kein Beweis</translation>
    </message>
    <message>
        <source>Outside your home folder: Vendrel's helper removes it.</source>
        <translation>Außerhalb Ihres Benutzerordners: Das Hilfsprogramm von Vendrel entfernt es.</translation>
    </message>
    <message>
        <source>No leftovers of removed applications were found.</source>
        <translation>Es wurden keine Reste entfernter Programme gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n removed application(s) left files behind (%1).</source>
        <translation>
            <numerusform>%n entferntes Programm hat Dateien hinterlassen (%1).</numerusform>
            <numerusform>%n entfernte Programme haben Dateien hinterlassen (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is checked.</source>
        <translation>Nichts ist markiert.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Wird entfernt …</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) went to the Trash.</source>
        <translation>
            <numerusform>%n Objekt kam in den Papierkorb.</numerusform>
            <numerusform>%n Objekte kamen in den Papierkorb.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) are still there: they need Vendrel's helper.</source>
        <translation>
            <numerusform>%n Objekt ist noch da: Es braucht das Hilfsprogramm von Vendrel.</numerusform>
            <numerusform>%n Objekte sind noch da: Sie brauchen das Hilfsprogramm von Vendrel.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Vendrel Help</source>
        <translation>Vendrel-Hilfe</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Step 1 lists the applications installed on this Mac. Type in the search field to narrow the list, sort it by name, size, kind or location, or drop an application from the Finder onto the window. Select one and press Run Analysis.</source>
        <translation>Schritt 1 listet die auf diesem Mac installierten Programme. Tippen Sie ins Suchfeld, um die Liste einzugrenzen, sortieren Sie nach Name, Größe, Art oder Ort, oder ziehen Sie ein Programm aus dem Finder auf das Fenster. Wählen Sie eines und drücken Sie „Analyse starten“.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Step 2 shows the removal plan: every item the removal would touch, grouped by location, with its size and who removes it. Items that only the application's name links to it start unchecked, with the reason; check or uncheck any item. Nothing you leave unchecked is touched.</source>
        <translation>Schritt 2 zeigt den Entfernungsplan: jedes Objekt, das die Entfernung berühren würde, nach Ort gruppiert, mit Größe und wer es entfernt. Objekte, die nur der Programmname mit ihm verbindet, sind anfangs nicht markiert, mit Begründung; markieren Sie beliebige Objekte oder heben Sie die Markierung auf. Nichts Unmarkiertes wird angetastet.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Complete Uninstall asks for confirmation. The checked items go to the Trash: those in your home folder to your Trash, system items to the administrator's Trash. If you choose to delete at once in the confirmation, they are deleted and cannot be put back.</source>
        <translation>„Vollständig entfernen“ fragt nach einer Bestätigung. Die markierten Objekte kommen in den Papierkorb: die aus Ihrem Benutzerordner in Ihren, Systemobjekte in den des Administrators. Wählen Sie in der Bestätigung sofortiges Löschen, werden sie gelöscht und lassen sich nicht zurücklegen.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Step 3 tells what went and what stayed, and why. Restore puts the whole removal back where it was. The History page (View menu) lists every past removal with its own Restore.</source>
        <translation>Schritt 3 sagt, was entfernt wurde, was blieb und warum. „Wiederherstellen“ legt die ganze Entfernung zurück. Die Seite „Verlauf“ (Menü „Darstellung“) listet jede frühere Entfernung mit eigenem „Wiederherstellen“.</translation>
    </message>
    <message>
        <source>The kinds of items in the plan</source>
        <translation>Die Arten von Objekten im Plan</translation>
    </message>
    <message>
        <source>&lt;b&gt;Application&lt;/b&gt;: the application bundle itself. &lt;b&gt;Preferences, caches, support files, containers&lt;/b&gt;: settings and data the application kept for you; removing them loses those settings. &lt;b&gt;Launch agents and daemons&lt;/b&gt;: programs the application had the system start; removing one stops the service after a restart. &lt;b&gt;Privileged helpers and extensions&lt;/b&gt;: system components installed with an administrator's approval; the helper removes them, and a restart completes it. &lt;b&gt;Receipts&lt;/b&gt;: the installer's records of what it installed. &lt;b&gt;Command-list actions&lt;/b&gt;: steps from the maker's removal database, run by the helper.</source>
        <translation>&lt;b&gt;Programm&lt;/b&gt;: das Programmpaket selbst. &lt;b&gt;Einstellungen, Caches, Support-Dateien, Container&lt;/b&gt;: Einstellungen und Daten, die das Programm für Sie aufbewahrt hat; wer sie entfernt, verliert diese Einstellungen. &lt;b&gt;Startagenten und -Daemons&lt;/b&gt;: Programme, die das System für das Programm startete; nach einem Neustart läuft der Dienst nicht mehr. &lt;b&gt;Privilegierte Hilfsprogramme und Erweiterungen&lt;/b&gt;: mit Zustimmung eines Administrators installierte Systemkomponenten; das Hilfsprogramm entfernt sie, ein Neustart schließt es ab. &lt;b&gt;Belege&lt;/b&gt;: die Aufzeichnungen des Installationsprogramms. &lt;b&gt;Aktionen der Befehlsliste&lt;/b&gt;: Schritte aus der Entfernungsdatenbank des Herstellers, ausgeführt vom Hilfsprogramm.</translation>
    </message>
    <message>
        <source>When something goes wrong</source>
        <translation>Wenn etwas schiefgeht</translation>
    </message>
    <message>
        <source>&lt;b&gt;Could not be removed&lt;/b&gt;: quit the application (and anything it started), then remove it again. &lt;b&gt;Needs administrator rights&lt;/b&gt;: make sure Vendrel's helper is installed; an administrator approves it at Vendrel's start. &lt;b&gt;Still running&lt;/b&gt;: restart the Mac. &lt;b&gt;Not a place applications are removed from&lt;/b&gt;: move the application to the Applications folder first. &lt;b&gt;Restore could not put an item back&lt;/b&gt;: something now occupies its place; move it aside and restore again, or take the item from the Trash yourself.</source>
        <translation>&lt;b&gt;Konnte nicht entfernt werden&lt;/b&gt;: Beenden Sie das Programm (und was es gestartet hat) und entfernen Sie es erneut. &lt;b&gt;Braucht Administratorrechte&lt;/b&gt;: Stellen Sie sicher, dass das Hilfsprogramm von Vendrel installiert ist; ein Administrator bestätigt es beim Start von Vendrel. &lt;b&gt;Läuft noch&lt;/b&gt;: Starten Sie den Mac neu. &lt;b&gt;Kein Ort, von dem Programme entfernt werden&lt;/b&gt;: Bewegen Sie das Programm zuerst in den Programme-Ordner. &lt;b&gt;Wiederherstellen konnte ein Objekt nicht zurücklegen&lt;/b&gt;: Etwas belegt jetzt seinen Platz; schieben Sie es beiseite und stellen Sie erneut wieder her, oder holen Sie das Objekt selbst aus dem Papierkorb.</translation>
    </message>
    <message>
        <source>Reports to the maker</source>
        <translation>Meldungen an den Hersteller</translation>
    </message>
    <message>
        <source>Only if you allowed it at the first start (Vendrel menu, Report Removals to the Maker), Vendrel sends the name of each removed application and your macOS version. The reviews form sends only what you type into it.</source>
        <translation>Nur wenn Sie es beim ersten Start erlaubt haben (Menü „Vendrel“, „Entfernungen an den Hersteller melden“), sendet Vendrel den Namen jedes entfernten Programms und Ihre macOS-Version. Das Bewertungsformular sendet nur, was Sie eintippen.</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Past removals</source>
        <translation>Frühere Entfernungen</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>No removal has been recorded yet.</source>
        <translation>Bisher wurde keine Entfernung aufgezeichnet.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Put the chosen removal back where it was</source>
        <translation>Die gewählte Entfernung rückgängig machen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Reset…</source>
        <translation>Zurücksetzen …</translation>
    </message>
    <message>
        <source>Remove this application's settings, caches and support files, and keep the application</source>
        <translation>Die Einstellungen, Caches und Support-Dateien dieses Programms entfernen und das Programm behalten</translation>
    </message>
    <message>
        <source>Vendrel</source>
        <translation>Vendrel</translation>
    </message>
    <message>
        <source>Step 1 of 3 · Choose an application</source>
        <translation>Schritt 1 von 3 · Programm auswählen</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>Installierte Programme</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Programme suchen</translation>
    </message>
    <message>
        <source>Search the files and the plan</source>
        <translation>Dateien und Plan durchsuchen</translation>
    </message>
    <message>
        <source>Files inside the application</source>
        <translation>Dateien im Programm</translation>
    </message>
    <message>
        <source>Removal plan</source>
        <translation>Entfernungsplan</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Put the application and everything that went with it back where it was</source>
        <translation>Das Programm und alles, was mit ihm ging, an seinen Platz zurücklegen</translation>
    </message>
    <message>
        <source>Past removals</source>
        <translation>Frühere Entfernungen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>About Vendrel</source>
        <translation>Über Vendrel</translation>
    </message>
    <message>
        <source>Report Removals to the Maker</source>
        <translation>Entfernungen an den Hersteller melden</translation>
    </message>
    <message>
        <source>Send the name of each removed application and the macOS version to the maker</source>
        <translation>Namen jedes entfernten Programms und die macOS-Version an den Hersteller senden</translation>
    </message>
    <message>
        <source>The setting could not be saved.</source>
        <translation>Die Einstellung konnte nicht gesichert werden.</translation>
    </message>
    <message>
        <source>%1 cannot be written, or it is not a readable property list. It was left as it was; nothing is sent until the setting is saved.</source>
        <translation>%1 kann nicht geschrieben werden oder ist keine lesbare Eigenschaftsliste. Sie blieb unverändert; bis die Einstellung gesichert ist, wird nichts gesendet.</translation>
    </message>
    <message>
        <source>Remove Vendrel…</source>
        <translation>Vendrel entfernen …</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>As the System</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Vendrel Help</source>
        <translation>Vendrel-Hilfe</translation>
    </message>
    <message>
        <source>Welcome Guide</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Step 2 of 3 · Review what will be removed</source>
        <translation>Schritt 2 von 3 · Prüfen, was entfernt wird</translation>
    </message>
    <message>
        <source>Step 3 of 3 · Done</source>
        <translation>Schritt 3 von 3 · Fertig</translation>
    </message>
    <message>
        <source>History · Past removals</source>
        <translation>Verlauf · Frühere Entfernungen</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 Objekt</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Objekte</translation>
    </message>
    <message>
        <source>No malware list: the maker's server did not send it</source>
        <translation>Keine Schadsoftware-Liste: Der Server des Herstellers hat sie nicht gesendet</translation>
    </message>
    <message>
        <source>Malware list of %1: the maker's server did not confirm it</source>
        <translation>Schadsoftware-Liste vom %1: Der Server des Herstellers hat sie nicht bestätigt</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the malware list's date</comment>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Hersteller: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Installation date: %1</source>
        <translation>Installiert am: %1</translation>
    </message>
    <message>
        <source>Files inside the application (%1)</source>
        <translation>Dateien im Programm (%1)</translation>
    </message>
    <message>
        <source>Listing everything that goes with it…</source>
        <translation>Alles wird aufgelistet, was dazugehört …</translation>
    </message>
    <message>
        <source>The removal plan could not be made: %1</source>
        <translation>Der Entfernungsplan konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>The removal plan is made when the removal starts: the application, its support files, caches and preferences, and what the maker's removal list names.</source>
        <translation>Der Entfernungsplan entsteht beim Start der Entfernung: das Programm, seine Support-Dateien, Caches und Einstellungen und was die Entfernungsliste des Herstellers nennt.</translation>
    </message>
    <message>
        <source>Listing everything that goes with the application…</source>
        <translation>Alles wird aufgelistet, was zum Programm gehört …</translation>
    </message>
    <message>
        <source>Left unchecked: %1</source>
        <translation>Nicht markiert: %1</translation>
    </message>
    <message>
        <source>
Found by: %1</source>
        <translation>
Gefunden von: %1</translation>
    </message>
    <message>
        <source>
The application itself always goes.</source>
        <translation>
Das Programm selbst wird immer entfernt.</translation>
    </message>
    <message>
        <source>Removal plan (%1 of %2 checked)</source>
        <translation>Entfernungsplan (%1 von %2 markiert)</translation>
    </message>
    <message>
        <source>%1 will be removed, %2 altogether.</source>
        <translation>%1 werden entfernt, insgesamt %2.</translation>
    </message>
    <message>
        <source>1 unchecked item stays.</source>
        <translation>1 nicht markiertes Objekt bleibt.</translation>
    </message>
    <message>
        <source>%1 unchecked items stay.</source>
        <translation>%1 nicht markierte Objekte bleiben.</translation>
    </message>
    <message>
        <source>When checked, the items skip the Trash and are deleted for good.</source>
        <translation>Wenn markiert, umgehen die Objekte den Papierkorb und werden endgültig gelöscht.</translation>
    </message>
    <message>
        <source>Removing %1…</source>
        <translation>%1 wird entfernt …</translation>
    </message>
    <message>
        <source>%1 was not removed.</source>
        <translation>%1 wurde nicht entfernt.</translation>
    </message>
    <message>
        <source>It is at %1, which is not a place applications are removed from (an Applications folder, a Desktop or a PreferencePanes folder).</source>
        <translation>Es liegt in %1, wo keine Programme entfernt werden (ein Programme-Ordner, ein Schreibtisch oder ein PreferencePanes-Ordner).</translation>
    </message>
    <message>
        <source>Restart your Mac to finish: part of the application was still running or loaded by the system when it was removed.</source>
        <translation>Starten Sie den Mac neu, um abzuschließen: Ein Teil des Programms lief noch oder war vom System geladen, als es entfernt wurde.</translation>
    </message>
    <message>
        <source>Quit it, or restart your Mac.</source>
        <translation>Beenden Sie es oder starten Sie den Mac neu.</translation>
    </message>
    <message>
        <source>Nothing that was checked is left behind.</source>
        <translation>Nichts Markiertes ist zurückgeblieben.</translation>
    </message>
    <message>
        <source>What stayed (%1)</source>
        <translation>Was blieb (%1)</translation>
    </message>
    <message>
        <source>1 item you left unchecked was kept.</source>
        <translation>1 nicht markiertes Objekt wurde behalten.</translation>
    </message>
    <message>
        <source>%1 items you left unchecked were kept.</source>
        <translation>%1 nicht markierte Objekte wurden behalten.</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>Wird wiederhergestellt …</translation>
    </message>
    <message>
        <source>Nothing of %1 was put back.</source>
        <translation>Nichts von %1 wurde zurückgelegt.</translation>
    </message>
    <message>
        <source>The record of this removal is no longer in the history.</source>
        <translation>Der Eintrag dieser Entfernung ist nicht mehr im Verlauf.</translation>
    </message>
    <message>
        <source>Put back:</source>
        <translation>Zurückgelegt:</translation>
    </message>
    <message>
        <source>Already in place:</source>
        <translation>Schon an seinem Platz:</translation>
    </message>
    <message>
        <source>Not put back:</source>
        <translation>Nicht zurückgelegt:</translation>
    </message>
    <message>
        <source>Removed by the helper, still in the administrator's Trash:</source>
        <translation>Vom Hilfsprogramm entfernt, noch im Papierkorb des Administrators:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>Restore Again</source>
        <translation>Erneut wiederherstellen</translation>
    </message>
    <message>
        <source>%1 was put back.</source>
        <translation>%1 wurde zurückgelegt.</translation>
    </message>
    <message>
        <source>%1 was put back only in part.</source>
        <translation>%1 wurde nur teilweise zurückgelegt.</translation>
    </message>
    <message>
        <source>Nothing of it was in the Trash any more.</source>
        <translation>Nichts davon war mehr im Papierkorb.</translation>
    </message>
    <message>
        <source>Reviews</source>
        <translation>Bewertungen</translation>
    </message>
    <message>
        <source>Write a review of Vendrel</source>
        <translation>Eine Bewertung von Vendrel schreiben</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Vendrel's version and the maker's addresses</source>
        <translation>Version von Vendrel und Adressen des Herstellers</translation>
    </message>
    <message>
        <source>Run Analysis</source>
        <translation>Analyse starten</translation>
    </message>
    <message>
        <source>Find everything that belongs to the chosen application</source>
        <translation>Alles finden, was zum gewählten Programm gehört</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Look for installed applications again</source>
        <translation>Erneut nach installierten Programmen suchen</translation>
    </message>
    <message>
        <source>Back to the list of applications</source>
        <translation>Zurück zur Programmliste</translation>
    </message>
    <message>
        <source>Complete Uninstall</source>
        <translation>Vollständig entfernen</translation>
    </message>
    <message>
        <source>Remove the checked items of the plan, after a confirmation</source>
        <translation>Die markierten Objekte des Plans nach einer Bestätigung entfernen</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation>Zurück zur Liste</translation>
    </message>
    <message>
        <source>What is "Uninstall Difficulty"?</source>
        <translation>Was bedeutet „Schwierigkeit der Deinstallation“?</translation>
    </message>
    <message>
        <source>A new version is released. Update now for free!</source>
        <translation>Eine neue Version ist erschienen. Jetzt kostenlos aktualisieren!</translation>
    </message>
    <message>
        <source>Choose one with the arrow keys; Return analyses it</source>
        <translation>Mit den Pfeiltasten auswählen; der Zeilenschalter analysiert es</translation>
    </message>
    <message>
        <source>Shows the applications whose name, identifier or folder holds the text</source>
        <translation>Zeigt die Programme, deren Name, Kennung oder Ordner den Text enthält</translation>
    </message>
    <message>
        <source>Sort applications</source>
        <translation>Programme sortieren</translation>
    </message>
    <message>
        <source>By name, size, kind or location</source>
        <translation>Nach Name, Größe, Art oder Ort</translation>
    </message>
    <message>
        <source>Lists Apple's own applications too</source>
        <translation>Listet auch Apples eigene Programme auf</translation>
    </message>
    <message>
        <source>Shows only the files and plan items whose name or path holds the text</source>
        <translation>Zeigt nur die Dateien und Planobjekte, deren Name oder Pfad den Text enthält</translation>
    </message>
    <message>
        <source>Click a column's header to sort by it</source>
        <translation>Klicken Sie auf einen Spaltentitel, um danach zu sortieren</translation>
    </message>
    <message>
        <source>Every item the removal would touch, by location; Space checks or unchecks the current item</source>
        <translation>Jedes Objekt, das die Entfernung berühren würde, nach Ort; die Leertaste markiert das aktuelle Objekt oder hebt die Markierung auf</translation>
    </message>
    <message>
        <source>What stayed</source>
        <translation>Was blieb</translation>
    </message>
    <message>
        <source>Items still there after the removal, and why</source>
        <translation>Objekte, die nach der Entfernung noch da sind, und warum</translation>
    </message>
    <message>
        <source>Choose one and press Restore</source>
        <translation>Einen auswählen und „Wiederherstellen“ drücken</translation>
    </message>
    <message>
        <source>Put the chosen removal back</source>
        <translation>Die gewählte Entfernung zurücklegen</translation>
    </message>
    <message>
        <source>Back to where you were</source>
        <translation>Zurück zur vorigen Seite</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>Sort by size</source>
        <translation>Nach Größe sortieren</translation>
    </message>
    <message>
        <source>Sort by kind</source>
        <translation>Nach Art sortieren</translation>
    </message>
    <message>
        <source>Sort by location</source>
        <translation>Nach Ort sortieren</translation>
    </message>
    <message>
        <source>A step from the maker's removal list, run by the helper as administrator. It may stop a service or remove system files of the application.</source>
        <translation>Ein Schritt aus der Entfernungsliste des Herstellers, vom Hilfsprogramm als Administrator ausgeführt. Er kann einen Dienst stoppen oder Systemdateien des Programms entfernen.</translation>
    </message>
    <message>
        <source>Stops a background service of the application. It may keep running until you log out or restart the Mac.</source>
        <translation>Beendet einen Hintergrunddienst des Programms. Er kann weiterlaufen, bis Sie sich abmelden oder den Mac neu starten.</translation>
    </message>
    <message>
        <source>A system extension. Restart the Mac to finish its removal; if macOS asks, approve the change in System Settings &gt; Privacy &amp; Security.</source>
        <translation>Eine Systemerweiterung. Starten Sie den Mac neu, um die Entfernung abzuschließen; fragt macOS nach, bestätigen Sie die Änderung in Systemeinstellungen &gt; Datenschutz &amp; Sicherheit.</translation>
    </message>
    <message>
        <source>A helper that runs as administrator: what the application does with administrator rights stops working. Restart the Mac if it is still running.</source>
        <translation>Ein Hilfsprogramm, das als Administrator läuft: Was das Programm mit Administratorrechten tut, funktioniert danach nicht mehr. Starten Sie den Mac neu, falls es noch läuft.</translation>
    </message>
    <message>
        <source>A system component: other programs of the same maker may rely on it. Remove it only if you use none of them; the helper needs administrator rights for it.</source>
        <translation>Eine Systemkomponente: Andere Programme desselben Herstellers können darauf angewiesen sein. Entfernen Sie sie nur, wenn Sie keines davon verwenden; das Hilfsprogramm braucht dafür Administratorrechte.</translation>
    </message>
    <message>
        <source>Needs administrator rights: Vendrel's helper removes it into the administrator's Trash.</source>
        <translation>Braucht Administratorrechte: Das Hilfsprogramm von Vendrel legt es in den Papierkorb des Administrators.</translation>
    </message>
    <message>
        <source>%1 is not an installed application.</source>
        <translation>%1 ist kein installiertes Programm.</translation>
    </message>
    <message>
        <source>Vendrel removes applications from this Mac's Applications folders, Desktop and PreferencePanes folders. Drop an application from one of them, or choose it in the list.</source>
        <translation>Vendrel entfernt Programme aus den Programme-Ordnern, dem Schreibtisch und den PreferencePanes-Ordnern dieses Macs. Ziehen Sie ein Programm aus einem davon hierher oder wählen Sie es in der Liste.</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>gelöscht</translation>
    </message>
    <message>
        <source>Nothing of %1 can be put back.</source>
        <translation>Nichts von %1 kann zurückgelegt werden.</translation>
    </message>
    <message>
        <source>Deleted at once, so they cannot be put back:</source>
        <translation>Sofort gelöscht, daher nicht zurückzulegen:</translation>
    </message>
    <message>
        <source>the helper, as administrator</source>
        <translation>das Hilfsprogramm, als Administrator</translation>
    </message>
    <message>
        <source>you, to your Trash</source>
        <translation>Sie, in Ihren Papierkorb</translation>
    </message>
    <message>
        <source>bundle</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>application data</source>
        <translation>Programmdaten</translation>
    </message>
    <message>
        <source>user data</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>gemeinsam genutzt</translation>
    </message>
    <message>
        <source>system component</source>
        <translation>Systemkomponente</translation>
    </message>
    <message>
        <source>permission</source>
        <translation>Berechtigung</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Permissions and settings</source>
        <translation>Berechtigungen und Einstellungen</translation>
    </message>
    <message>
        <source>A saved password. Once removed, the application no longer signs in by itself; Vendrel keeps it only in this removal&apos;s record, for restore.</source>
        <translation>Ein gespeichertes Passwort. Danach meldet sich das Programm nicht mehr von selbst an; Vendrel bewahrt es nur im Protokoll dieser Entfernung auf, für die Wiederherstellung.</translation>
    </message>
    <message>
        <source>Delete them at once instead of moving them to the Trash
(they cannot be put back, not even by Restore)</source>
        <translation>Stattdessen sofort löschen, nicht in den Papierkorb legen
(sie lassen sich nicht zurücklegen, auch nicht mit „Wiederherstellen“)</translation>
    </message>
    <message>
        <source>Leftovers of Removed Applications…</source>
        <translation>Reste entfernter Programme …</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Helper Tool</source>
        <translation>Hilfsprogramm</translation>
    </message>
    <message>
        <source>The remove-engine is installed successfully.
Please reboot your macOS to complete its configurations.</source>
        <translation>Das Hilfsprogramm zum Entfernen ist installiert.
Starten Sie Ihren Mac neu, um die Einrichtung abzuschließen.</translation>
    </message>
    <message>
        <source>Please select the app you want to remove first.</source>
        <translation>Wählen Sie zuerst das Programm, das Sie entfernen möchten.</translation>
    </message>
    <message>
        <source>Click the Run Analysis button to check on the installation of target app and start the uninstall in setp 2.</source>
        <translation>Klicken Sie auf „Analyse starten“, um die Installation des Programms zu prüfen; die Deinstallation beginnt in Schritt 2.</translation>
    </message>
    <message>
        <source>This is running now; the removal quits it:</source>
        <translation>Dies läuft gerade; das Entfernen beendet es:</translation>
    </message>
    <message>
        <source>These are running now; the removal quits them:</source>
        <translation>Diese laufen gerade; das Entfernen beendet sie:</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 ?</source>
        <translation>Möchten Sie %1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>It is still running.</source>
        <translation>Es läuft noch.</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, jetzt %2</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>wiederhergestellt</translation>
    </message>
    <message>
        <source>partly restored</source>
        <translation>teilweise wiederhergestellt</translation>
    </message>
    <message>
        <source>%1 of %2 items</source>
        <translation>%1 von %2 Objekten</translation>
    </message>
    <message>
        <source>the helper, kept for restore</source>
        <translation>der Helfer, für die Wiederherstellung aufbewahrt</translation>
    </message>
    <message>
        <source>you, kept for restore</source>
        <translation>Sie, für die Wiederherstellung aufbewahrt</translation>
    </message>
    <message>
        <source>The application and %1 besides it will be removed, %2 altogether.</source>
        <translation>Das Programm und %1 außerdem werden entfernt, insgesamt %2.</translation>
    </message>
    <message>
        <source>The application will be removed, %1.</source>
        <translation>Das Programm wird entfernt, %1.</translation>
    </message>
    <message>
        <source>1 permission, password or setting will be taken out of the system&apos;s stores.</source>
        <translation>1 Berechtigung, Passwort oder Einstellung wird aus den Speichern des Systems genommen.</translation>
    </message>
    <message>
        <source>%1 permissions, passwords or settings will be taken out of the system&apos;s stores.</source>
        <translation>%1 Berechtigungen, Passwörter oder Einstellungen werden aus den Speichern des Systems genommen.</translation>
    </message>
    <message>
        <source>1 command will be run as the administrator.</source>
        <translation>1 Befehl wird als Administrator ausgeführt.</translation>
    </message>
    <message>
        <source>%1 commands will be run as the administrator.</source>
        <translation>%1 Befehle werden als Administrator ausgeführt.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message>
        <source>1 item</source>
        <translation>1 Objekt</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Objekte</translation>
    </message>
    <message>
        <source>%1 (user id %2)</source>
        <translation>%1 (Benutzer-ID %2)</translation>
    </message>
    <message>
        <source>user id %1</source>
        <translation>Benutzer-ID %1</translation>
    </message>
    <message>
        <source>the application itself</source>
        <translation>das Programm selbst</translation>
    </message>
    <message>
        <source>the user's own data (in %1)</source>
        <translation>eigene Daten des Benutzers (in %1)</translation>
    </message>
    <message>
        <source>a line of the maker's removal list for this application</source>
        <translation>eine Zeile der Entfernungsliste des Herstellers für dieses Programm</translation>
    </message>
    <message>
        <source>a folder in the home that often holds the user's own data</source>
        <translation>ein Ordner im Benutzerordner, der oft eigene Daten des Benutzers enthält</translation>
    </message>
    <message>
        <source>named by the product's cleanup routine (%1)</source>
        <translation>von der Aufräumroutine des Produkts genannt (%1)</translation>
    </message>
    <message>
        <source>named by the maker's removal list: %1</source>
        <translation>von der Entfernungsliste des Herstellers genannt: %1</translation>
    </message>
    <message>
        <source>part of Vendrel's own installation</source>
        <translation>Teil der Installation von Vendrel</translation>
    </message>
    <message>
        <source>runs a program of the application: %1</source>
        <translation>startet ein Programm der Anwendung: %1</translation>
    </message>
    <message>
        <source>runs %1, inside the application</source>
        <translation>startet %1 im Programm</translation>
    </message>
    <message>
        <source>runs %1, a helper of the application</source>
        <translation>startet %1, ein Hilfsprogramm der Anwendung</translation>
    </message>
    <message>
        <source>runs %1</source>
        <translation>startet %1</translation>
    </message>
    <message>
        <source>a launch job of the application</source>
        <translation>ein Startauftrag der Anwendung</translation>
    </message>
    <message>
        <source>carries the identifier %1 (%2)</source>
        <translation>trägt die Kennung %1 (%2)</translation>
    </message>
    <message>
        <source>carries the identifier %1</source>
        <translation>trägt die Kennung %1</translation>
    </message>
    <message>
        <source>named after the application "%1" in the home folder</source>
        <translation>nach dem Programm „%1“ benannt, im Benutzerordner</translation>
    </message>
    <message>
        <source>named after the application "%1"</source>
        <translation>nach dem Programm „%1“ benannt</translation>
    </message>
    <message>
        <source>named after the application in its maker's folder (%1)</source>
        <translation>nach dem Programm benannt, im Ordner seines Herstellers (%1)</translation>
    </message>
    <message>
        <source>named with the developer's team identifier %1 (%2)</source>
        <translation>mit der Team-Kennung des Entwicklers %1 benannt (%2)</translation>
    </message>
    <message>
        <source>named with the developer's team identifier %1</source>
        <translation>mit der Team-Kennung des Entwicklers %1 benannt</translation>
    </message>
    <message>
        <source>named by the application group %1 (%2)</source>
        <translation>nach der Programmgruppe %1 benannt (%2)</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier, routine, removal list or program links it to the application)</source>
        <translation>nur über den Namen des Programms gefunden (keine Kennung, Routine, Entfernungsliste und kein Programm verbindet es mit dem Programm)</translation>
    </message>
    <message>
        <source>kept with its program %1, which stays: a launch job is never left without its program</source>
        <translation>bleibt mit seinem Programm %1, das bleibt: Ein Startauftrag bleibt nie ohne sein Programm zurück</translation>
    </message>
    <message>
        <source>kept with the launch job %1, which stays: a launch job is never left without its program</source>
        <translation>bleibt mit dem Startauftrag %1, der bleibt: Ein Startauftrag bleibt nie ohne sein Programm zurück</translation>
    </message>
    <message>
        <source>its label %1 carries the identifier %2</source>
        <translation>sein Label %1 trägt die Kennung %2</translation>
    </message>
    <message>
        <source>named with the identifier %1</source>
        <translation>mit der Kennung %1 benannt</translation>
    </message>
    <message>
        <source>names %1 among its associated bundles</source>
        <translation>nennt %1 unter seinen zugehörigen Bundles</translation>
    </message>
    <message>
        <source>installed by package %1, which installed the application</source>
        <translation>vom Paket %1 installiert, das auch das Programm installiert hat</translation>
    </message>
    <message>
        <source>installed by package %1, installed with %2</source>
        <translation>vom Paket %1 installiert, zusammen mit %2 installiert</translation>
    </message>
    <message>
        <source>installed by package %1</source>
        <translation>vom Paket %1 installiert</translation>
    </message>
    <message>
        <source>also installed by package %1, which stays</source>
        <translation>auch vom Paket %1 installiert, das bleibt</translation>
    </message>
    <message>
        <source>the program of the launch job %1</source>
        <translation>das Programm des Startauftrags %1</translation>
    </message>
    <message>
        <source>the receipt of package %1, forgotten once its files went</source>
        <translation>der Beleg des Pakets %1, vergessen, sobald seine Dateien entfernt sind</translation>
    </message>
    <message>
        <source>nothing else is in the folder</source>
        <translation>sonst liegt nichts im Ordner</translation>
    </message>
    <message>
        <source>its program %1 climbs out of its folder or runs through a link and is not followed</source>
        <translation>sein Programm %1 verlässt seinen Ordner oder läuft über einen Link und wird nicht verfolgt</translation>
    </message>
    <message>
        <source>a link to %1, inside the application</source>
        <translation>ein Link auf %1 im Programm</translation>
    </message>
    <message>
        <source>its identifier %1 is of the application's family</source>
        <translation>seine Kennung %1 gehört zur Familie des Programms</translation>
    </message>
    <message>
        <source>names a program inside the application</source>
        <translation>nennt ein Programm im Programmpaket</translation>
    </message>
    <message>
        <source>the system extension %1 of the application</source>
        <translation>die Systemerweiterung %1 der Anwendung</translation>
    </message>
    <message>
        <source>%1 holds a configuration of %2</source>
        <translation>%1 enthält eine Konfiguration von %2</translation>
    </message>
    <message>
        <source>matched by %1</source>
        <translation>gefunden durch %1</translation>
    </message>
    <message>
        <source>to your Trash</source>
        <translation>in Ihren Papierkorb</translation>
    </message>
    <message>
        <source>to the administrator's Trash</source>
        <translation>in den Papierkorb des Administrators</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>gelöscht</translation>
    </message>
    <message>
        <source>put back</source>
        <translation>zurückgelegt</translation>
    </message>
    <message>
        <source>The file inside that refused: %1</source>
        <translation>Die Datei darin, die sich weigerte: %1</translation>
    </message>
    <message>
        <source>Install Vendrel's helper (Vendrel asks an administrator to approve it the next time it needs it), then remove the application again.</source>
        <translation>Installieren Sie das Hilfsprogramm von Vendrel (Vendrel bittet beim nächsten Bedarf einen Administrator um Zustimmung) und entfernen Sie das Programm dann erneut.</translation>
    </message>
    <message>
        <source>The application is still installed, so nothing else was removed.</source>
        <translation>Das Programm ist noch installiert, daher wurde sonst nichts entfernt.</translation>
    </message>
    <message>
        <source>Quit it and remove it again.</source>
        <translation>Beenden Sie es und entfernen Sie es erneut.</translation>
    </message>
    <message>
        <source>It is in use.</source>
        <translation>Es wird gerade benutzt.</translation>
    </message>
    <message>
        <source>It is in use by %1.</source>
        <translation>Es wird von %1 benutzt.</translation>
    </message>
    <message>
        <source>Quit the program that uses it, then remove it again.</source>
        <translation>Beenden Sie das Programm, das es benutzt, und entfernen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Quit %1, then remove it again.</source>
        <translation>Beenden Sie %1 und entfernen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>It is locked: its immutable flag is set.</source>
        <translation>Es ist geschützt: Sein Unveränderlich-Attribut ist gesetzt.</translation>
    </message>
    <message>
        <source>Unlock it: in Finder choose Get Info and clear Locked, or run chflags nouchg "%1" in Terminal; then remove it again.</source>
        <translation>Entsperren Sie es: Wählen Sie im Finder „Informationen“ und deaktivieren Sie „Geschützt“, oder führen Sie im Terminal chflags nouchg "%1" aus; entfernen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Vendrel may not move it (permission denied).</source>
        <translation>Vendrel darf es nicht bewegen (Zugriff verweigert).</translation>
    </message>
    <message>
        <source>Give Vendrel Full Disk Access in System Settings &gt; Privacy &amp; Security &gt; Full Disk Access, or remove it as an administrator.</source>
        <translation>Geben Sie Vendrel unter Systemeinstellungen &gt; Datenschutz &amp; Sicherheit &gt; Festplattenvollzugriff den vollen Festplattenzugriff, oder entfernen Sie es als Administrator.</translation>
    </message>
    <message>
        <source>It belongs to another user: %1.</source>
        <translation>Es gehört einem anderen Benutzer: %1.</translation>
    </message>
    <message>
        <source>Ask %1, or an administrator, to remove it.</source>
        <translation>Bitten Sie %1 oder einen Administrator, es zu entfernen.</translation>
    </message>
    <message>
        <source>It needs administrator rights, and Vendrel's helper could not be reached.</source>
        <translation>Es braucht Administratorrechte, und das Hilfsprogramm von Vendrel war nicht erreichbar.</translation>
    </message>
    <message>
        <source>Vendrel's helper did not answer in time.</source>
        <translation>Das Hilfsprogramm von Vendrel hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>Restart your Mac so that the helper starts again, then remove the application again.</source>
        <translation>Starten Sie Ihren Mac neu, damit das Hilfsprogramm wieder startet, und entfernen Sie das Programm dann erneut.</translation>
    </message>
    <message>
        <source>Vendrel's helper refused to remove it.</source>
        <translation>Das Hilfsprogramm von Vendrel hat das Entfernen abgelehnt.</translation>
    </message>
    <message>
        <source>Remove it as an administrator; the system log says why the helper refused.</source>
        <translation>Entfernen Sie es als Administrator; das Systemprotokoll nennt den Grund der Ablehnung.</translation>
    </message>
    <message>
        <source>The helper said: %1. Remove it as an administrator.</source>
        <translation>Das Hilfsprogramm meldete: %1. Entfernen Sie es als Administrator.</translation>
    </message>
    <message>
        <source>Vendrel's helper does not find it among the application's items.</source>
        <translation>Das Hilfsprogramm von Vendrel findet es nicht unter den Objekten des Programms.</translation>
    </message>
    <message>
        <source>Remove it yourself if you are sure it belongs to the application.</source>
        <translation>Entfernen Sie es selbst, wenn Sie sicher sind, dass es zum Programm gehört.</translation>
    </message>
    <message>
        <source>It is in a protected place (%1).</source>
        <translation>Es liegt an einem geschützten Ort (%1).</translation>
    </message>
    <message>
        <source>Vendrel never removes it; the system or another program needs it.</source>
        <translation>Vendrel entfernt es nie; das System oder ein anderes Programm braucht es.</translation>
    </message>
    <message>
        <source>The system keeps it until you remove it in System Settings.</source>
        <translation>Das System behält es, bis Sie es in den Systemeinstellungen entfernen.</translation>
    </message>
    <message>
        <source>Remove it in System Settings.</source>
        <translation>Entfernen Sie es in den Systemeinstellungen.</translation>
    </message>
    <message>
        <source>It stays with %1, which stays.</source>
        <translation>Es bleibt zusammen mit %1, das ebenfalls bleibt.</translation>
    </message>
    <message>
        <source>Check both in the plan to remove them together, or keep both.</source>
        <translation>Markieren Sie beide im Plan, um sie zusammen zu entfernen, oder behalten Sie beide.</translation>
    </message>
    <message>
        <source>It could not be moved.</source>
        <translation>Es konnte nicht bewegt werden.</translation>
    </message>
    <message>
        <source>It could not be moved: %1.</source>
        <translation>Es konnte nicht bewegt werden: %1.</translation>
    </message>
    <message>
        <source>Check the file's permissions and the disk, then remove it again.</source>
        <translation>Prüfen Sie die Zugriffsrechte der Datei und das Volume, und entfernen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>It is still there.</source>
        <translation>Es ist noch da.</translation>
    </message>
    <message>
        <source>Remove it again, or move it to the Trash yourself.</source>
        <translation>Entfernen Sie es erneut, oder legen Sie es selbst in den Papierkorb.</translation>
    </message>
    <message>
        <source>the launch job %1 (%2)</source>
        <translation>der Startauftrag %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (Prozess %2)</translation>
    </message>
    <message>
        <source>%1 has been successfully removed.</source>
        <translation>%1 wurde erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>%1 was removed, but some of it is still running.</source>
        <translation>%1 wurde entfernt, aber ein Teil davon läuft noch.</translation>
    </message>
    <message>
        <source>%1 was removed, but 1 item of it is still there and some of it is still running.</source>
        <translation>%1 wurde entfernt, aber 1 Objekt davon ist noch da und ein Teil läuft noch.</translation>
    </message>
    <message>
        <source>%1 was removed, but 1 item of it is still there.</source>
        <translation>%1 wurde entfernt, aber 1 Objekt davon ist noch da.</translation>
    </message>
    <message>
        <source>%1 was removed, but %2 items of it are still there and some of it is still running.</source>
        <translation>%1 wurde entfernt, aber %2 Objekte davon sind noch da und ein Teil läuft noch.</translation>
    </message>
    <message>
        <source>%1 was removed, but %2 items of it are still there.</source>
        <translation>%1 wurde entfernt, aber %2 Objekte davon sind noch da.</translation>
    </message>
    <message>
        <source>%1 to your Trash</source>
        <translation>%1 in Ihren Papierkorb</translation>
    </message>
    <message>
        <source>%1 to the administrator's Trash</source>
        <translation>%1 in den Papierkorb des Administrators</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 gelöscht</translation>
    </message>
    <message>
        <source>Besides the application, %1 (%2) went: %3.</source>
        <translation>Außer dem Programm wurden %1 (%2) entfernt: %3.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Altogether %1 folders and %2 files were deleted, freed %3 space.</source>
        <translation>Insgesamt wurden %1 Ordner und %2 Dateien entfernt und %3 freigegeben.</translation>
    </message>
    <message>
        <source>Note: If you find the relevant processes of %1 still running after removal, please restart macOS. The relevant processes of %1 will be removed automatically after the restart.</source>
        <translation>Hinweis: Wenn nach dem Entfernen noch Prozesse von %1 laufen, starten Sie macOS neu. Die Prozesse von %1 verschwinden nach dem Neustart von selbst.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>It is still at %1. Nothing else was removed. Quit it if it is running, make sure Vendrel's helper is installed, and try again.</source>
        <translation>Es liegt noch in %1. Sonst wurde nichts entfernt. Beenden Sie es, falls es läuft, stellen Sie sicher, dass das Hilfsprogramm von Vendrel installiert ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Analyzing in the 1nd stage...</source>
        <translation>Analyse, Phase 1 von 3 …</translation>
    </message>
    <message>
        <source>Analyzing in the 2nd stage...</source>
        <translation>Analyse, Phase 2 von 3 …</translation>
    </message>
    <message>
        <source>Analyzing in the 3nd stage...</source>
        <translation>Analyse, Phase 3 von 3 …</translation>
    </message>
    <message>
        <source>The removal database is being loaded...</source>
        <translation>Die Entfernungsdatenbank wird geladen …</translation>
    </message>
    <message>
        <source>Folders: %1  Files: %2</source>
        <translation>Ordner: %1  Dateien: %2</translation>
    </message>
    <message>
        <source>Folders: %1   Files: %2   Size: %3</source>
        <translation>Ordner: %1   Dateien: %2   Größe: %3</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>uninstall difficulty</comment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>uninstall difficulty</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>uninstall difficulty</comment>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Diffcult</source>
        <comment>uninstall difficulty</comment>
        <translation>Sehr schwer</translation>
    </message>
    <message>
        <source>Uninstall Difficulty: %1(%2)</source>
        <translation>Schwierigkeit der Deinstallation: %1 (%2)</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>bundle in the Trash</source>
        <translation>Bundle im Papierkorb</translation>
    </message>
    <message>
        <source>container metadata</source>
        <translation>Container-Metadaten</translation>
    </message>
    <message>
        <source>launch job without its program</source>
        <translation>Startauftrag ohne sein Programm</translation>
    </message>
    <message>
        <source>identifier in several places</source>
        <translation>Kennung an mehreren Orten</translation>
    </message>
    <message>
        <source>package receipt</source>
        <translation>Paketbeleg</translation>
    </message>
    <message>
        <source>A launch job of the application is still installed.</source>
        <translation>Ein Launch-Job des Programms ist noch installiert.</translation>
    </message>
    <message>
        <source>Unload it (&quot;sudo launchctl bootout system %1&quot; for a daemon, &quot;launchctl bootout gui/$(id -u) %1&quot; for an agent), then move it and the program it runs to the Trash.</source>
        <translation>Entladen Sie ihn („sudo launchctl bootout system %1“ für einen Daemon, „launchctl bootout gui/$(id -u) %1“ für einen Agenten) und legen Sie ihn und das Programm, das er ausführt, in den Papierkorb.</translation>
    </message>
    <message>
        <source>The launch job %1 is still loaded.</source>
        <translation>Der Launch-Job %1 ist noch geladen.</translation>
    </message>
    <message>
        <source>Unload it with &quot;sudo launchctl remove %1&quot;, or restart your Mac.</source>
        <translation>Entladen Sie ihn mit „sudo launchctl remove %1“ oder starten Sie den Mac neu.</translation>
    </message>
    <message>
        <source>A privileged helper of the application is still installed.</source>
        <translation>Ein privilegiertes Hilfsprogramm des Programms ist noch installiert.</translation>
    </message>
    <message>
        <source>Move it to the Trash as an administrator once no launch job runs it.</source>
        <translation>Legen Sie es als Administrator in den Papierkorb, sobald kein Launch-Job es mehr ausführt.</translation>
    </message>
    <message>
        <source>A kernel extension of the application is still installed.</source>
        <translation>Eine Kernel-Erweiterung des Programms ist noch installiert.</translation>
    </message>
    <message>
        <source>Move it to the Trash as an administrator, then restart your Mac.</source>
        <translation>Legen Sie sie als Administrator in den Papierkorb und starten Sie den Mac neu.</translation>
    </message>
    <message>
        <source>A system extension of the application is still active.</source>
        <translation>Eine Systemerweiterung des Programms ist noch aktiv.</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Login Items &amp; Extensions &gt; Extensions and turn it off, then restart your Mac.</source>
        <translation>Öffnen Sie Systemeinstellungen &gt; Allgemein &gt; Anmeldeobjekte &amp; Erweiterungen &gt; Erweiterungen, schalten Sie sie aus und starten Sie den Mac neu.</translation>
    </message>
    <message>
        <source>An input method of the application is still installed.</source>
        <translation>Eine Eingabemethode des Programms ist noch installiert.</translation>
    </message>
    <message>
        <source>Remove it from System Settings &gt; Keyboard &gt; Input Sources, then move it to the Trash.</source>
        <translation>Entfernen Sie sie unter Systemeinstellungen &gt; Tastatur &gt; Eingabequellen und legen Sie sie dann in den Papierkorb.</translation>
    </message>
    <message>
        <source>A command-line link into the removed application is still there.</source>
        <translation>Ein Befehlszeilen-Link in das entfernte Programm ist noch vorhanden.</translation>
    </message>
    <message>
        <source>Delete the link (&quot;rm %1&quot;); it runs nothing any more.</source>
        <translation>Löschen Sie den Link („rm %1“); er führt nichts mehr aus.</translation>
    </message>
    <message>
        <source>Remove it yourself.</source>
        <translation>Entfernen Sie es selbst.</translation>
    </message>
    <message>
        <source>removed, kept for restore</source>
        <translation>entfernt, für die Wiederherstellung aufbewahrt</translation>
    </message>
    <message>
        <source>the folder macOS gives the application by its name &quot;%1&quot; in %2</source>
        <translation>der Ordner, den macOS dem Programm unter seinem Namen „%1“ in %2 gibt</translation>
    </message>
    <message>
        <source>the file named after the application &quot;%1&quot; in %2</source>
        <translation>die Datei, die nach dem Programm „%1“ benannt ist, in %2</translation>
    </message>
    <message>
        <source>%1 carries the maker's identifier prefix %2 (of %3; no other installed application's identifier begins with it)</source>
        <translation>%1 trägt das Kennungspräfix %2 des Herstellers (von %3; keine andere installierte Anwendung hat eine Kennung, die damit beginnt)</translation>
    </message>
    <message>
        <source>its label %1</source>
        <translation>sein Label %1</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>sein Name</translation>
    </message>
    <message>
        <source>its identifier %1</source>
        <translation>seine Kennung %1</translation>
    </message>
    <message>
        <source>its extension id %1, by its domain,</source>
        <translation>seine Erweiterungs-ID %1 über ihre Domain</translation>
    </message>
    <message>
        <source>the privileged helper's name</source>
        <translation>der Name des privilegierten Hilfsprogramms</translation>
    </message>
    <message>
        <source>%1 holds a configuration that</source>
        <translation>%1 enthält eine Konfiguration, die</translation>
    </message>
    <message>
        <source>%1 names what</source>
        <translation>was %1 nennt,</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier or program links it to the application)</source>
        <translation>nur am Namen der Anwendung erkannt (keine Kennung und kein Programm verbindet es mit der Anwendung)</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier links it to the application)</source>
        <translation>nur am Namen der Anwendung erkannt (keine Kennung verbindet es mit der Anwendung)</translation>
    </message>
    <message>
        <source>installed by package %1, named with the identifier %2</source>
        <translation>vom Paket %1 installiert, nach der Kennung %2 benannt</translation>
    </message>
    <message>
        <source>the system extension %1</source>
        <translation>die Systemerweiterung %1</translation>
    </message>
    <message>
        <source>a Safari extension named exactly like the application</source>
        <translation>eine Safari-Erweiterung mit genau dem Namen der Anwendung</translation>
    </message>
    <message>
        <source>its "external_crx" lies inside the application</source>
        <translation>sein „external_crx“ liegt in der Anwendung</translation>
    </message>
    <message>
        <source>names the identifier %1</source>
        <translation>nennt die Kennung %1</translation>
    </message>
    <message>
        <source>its extension id %1 carries the identifier %2</source>
        <translation>seine Erweiterungs-ID %1 trägt die Kennung %2</translation>
    </message>
    <message>
        <source>its extension id %1 names the application's domain</source>
        <translation>seine Erweiterungs-ID %1 nennt die Domain der Anwendung</translation>
    </message>
    <message>
        <source>points Firefox to an extension inside the application</source>
        <translation>verweist Firefox auf eine Erweiterung in der Anwendung</translation>
    </message>
    <message>
        <source>a privileged helper named with the identifier %1</source>
        <translation>ein privilegiertes Hilfsprogramm, nach der Kennung %1 benannt</translation>
    </message>
    <message>
        <source>%1 names the team %2</source>
        <translation>%1 nennt das Team %2</translation>
    </message>
    <message>
        <source>%1 names %2</source>
        <translation>%1 nennt %2</translation>
    </message>
    <message>
        <source>%1 lists %2</source>
        <translation>%1 führt %2 auf</translation>
    </message>
    <message>
        <source>installed by a package whose application is gone</source>
        <translation>von einem Paket installiert, dessen Anwendung entfernt ist</translation>
    </message>
    <message>
        <source>its container's metadata names %1</source>
        <translation>die Metadaten seines Containers nennen %1</translation>
    </message>
    <message>
        <source>a launch job whose program is gone: %1</source>
        <translation>ein Startauftrag, dessen Programm entfernt ist: %1</translation>
    </message>
    <message>
        <source>it belongs to the installed application %1</source>
        <translation>es gehört zur installierten Anwendung %1</translation>
    </message>
    <message>
        <source>it shared with the installed application %1</source>
        <translation>es wird mit der installierten Anwendung %1 geteilt</translation>
    </message>
    <message>
        <source>it holds %1, which stays: %2</source>
        <translation>es enthält %1, das bleibt: %2</translation>
    </message>
    <message>
        <source>%1: removing the job alone would leave it half removed</source>
        <translation>%1: Nur den Auftrag zu entfernen, ließe ihn halb entfernt zurück</translation>
    </message>
    <message>
        <source>its program %1 is part of %2, which stays</source>
        <translation>sein Programm %1 gehört zu %2, das bleibt</translation>
    </message>
    <message>
        <source>its program %1 is a protected place (%2)</source>
        <translation>sein Programm %1 liegt an einem geschützten Ort (%2)</translation>
    </message>
    <message>
        <source>its program %1 is also installed by package %2</source>
        <translation>sein Programm %1 wurde auch vom Paket %2 installiert</translation>
    </message>
    <message>
        <source>its program %1 is also run by the launch job %2 (%3), which stays: job and program stay together</source>
        <translation>sein Programm %1 wird auch vom Startauftrag %2 (%3) gestartet, der bleibt: Auftrag und Programm bleiben zusammen</translation>
    </message>
    <message>
        <source>also run by the launch job %1 (%2), which stays</source>
        <translation>wird auch vom Startauftrag %1 (%2) gestartet, der bleibt</translation>
    </message>
    <message>
        <source>the launch job %1 (%2) runs it and stays</source>
        <translation>der Startauftrag %1 (%2) startet es und bleibt</translation>
    </message>
    <message>
        <source>a saved password is the user's: it goes only when you check it</source>
        <translation>ein gespeichertes Passwort gehört dem Benutzer: Es wird nur entfernt, wenn Sie es markieren</translation>
    </message>
    <message>
        <source>left alone: %1 (%2)</source>
        <translation>unberührt gelassen: %1 (%2)</translation>
    </message>
    <message>
        <source>the application may have entries in it</source>
        <translation>die Anwendung kann darin Einträge haben</translation>
    </message>
    <message>
        <source>denied</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>allowed</source>
        <translation>erlaubt</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>eingeschränkt</translation>
    </message>
    <message>
        <source>not decided</source>
        <translation>nicht entschieden</translation>
    </message>
    <message>
        <source>the client is the application's bundle</source>
        <translation>der Client ist das Bundle der Anwendung</translation>
    </message>
    <message>
        <source>the client is a program inside the bundle</source>
        <translation>der Client ist ein Programm im Bundle</translation>
    </message>
    <message>
        <source>the client %1 is %2</source>
        <translation>der Client %1 ist: %2</translation>
    </message>
    <message>
        <source>its %1 is %2 %3</source>
        <translation>Feld „%1“ ist %2 %3</translation>
    </message>
    <message>
        <source>its %1 names %2, %3</source>
        <translation>Feld „%1“ nennt %2, %3</translation>
    </message>
    <message>
        <source>service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <source>label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>access group</source>
        <translation>Zugriffsgruppe</translation>
    </message>
    <message>
        <source>it opens the application</source>
        <translation>es öffnet die Anwendung</translation>
    </message>
    <message>
        <source>it points into the application's bundle</source>
        <translation>es verweist in das Bundle der Anwendung</translation>
    </message>
    <message>
        <source>the application's bundle identifier</source>
        <translation>die Bundle-Kennung der Anwendung</translation>
    </message>
    <message>
        <source>team identifier in its signature</source>
        <translation>Team-Kennung in ihrer Signatur</translation>
    </message>
    <message>
        <source>application group in its signature</source>
        <translation>Programmgruppe in ihrer Signatur</translation>
    </message>
    <message>
        <source>application group in the signature of its %1</source>
        <translation>Programmgruppe in der Signatur ihres Objekts „%1“</translation>
    </message>
    <message>
        <source>identifier of its %1</source>
        <translation>Kennung ihres Objekts „%1“</translation>
    </message>
    <message>
        <source>login item</source>
        <translation>Anmeldeobjekt</translation>
    </message>
    <message>
        <source>plug-in</source>
        <translation>Plug-in</translation>
    </message>
    <message>
        <source>XPC service</source>
        <translation>XPC-Dienst</translation>
    </message>
    <message>
        <source>helper</source>
        <translation>Hilfsprogramm</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>ein symbolischer Link</translation>
    </message>
    <message>
        <source>owned by another user</source>
        <translation>gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>locked by another program</source>
        <translation>von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>not a readable privacy database</source>
        <translation>keine lesbare Datenschutz-Datenbank</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>not a property list that can be read</source>
        <translation>keine lesbare Eigenschaftsliste</translation>
    </message>
    <message>
        <source>privacy permission for all users: %1, %2</source>
        <translation>Datenschutz-Berechtigung für alle Benutzer: %1, %2</translation>
    </message>
    <message>
        <source>privacy permission: %1, %2</source>
        <translation>Datenschutz-Berechtigung: %1, %2</translation>
    </message>
    <message>
        <source>privacy permissions for all users</source>
        <translation>Datenschutz-Berechtigungen für alle Benutzer</translation>
    </message>
    <message>
        <source>privacy permissions</source>
        <translation>Datenschutz-Berechtigungen</translation>
    </message>
    <message>
        <source>saved internet password: %1, account %2</source>
        <translation>gespeichertes Internetpasswort: %1, Konto %2</translation>
    </message>
    <message>
        <source>saved password: %1, account %2</source>
        <translation>gespeichertes Passwort: %1, Konto %2</translation>
    </message>
    <message>
        <source>saved passwords: keychain</source>
        <translation>gespeicherte Passwörter: Schlüsselbund</translation>
    </message>
    <message>
        <source>notification settings: %1</source>
        <translation>Mitteilungseinstellungen: %1</translation>
    </message>
    <message>
        <source>notification settings</source>
        <translation>Mitteilungseinstellungen</translation>
    </message>
    <message>
        <source>Dock tile: %1</source>
        <translation>Dock-Symbol: %1</translation>
    </message>
    <message>
        <source>Dock tile (other): %1</source>
        <translation>Dock-Symbol (Ordner und Dokumente): %1</translation>
    </message>
    <message>
        <source>network extension configuration of %1</source>
        <translation>Netzwerkerweiterungs-Konfiguration von %1</translation>
    </message>
    <message>
        <source>configuration profile %1 naming the team %2</source>
        <translation>Konfigurationsprofil %1, das das Team %2 nennt</translation>
    </message>
    <message>
        <source>configuration profile %1 naming %2</source>
        <translation>Konfigurationsprofil %1, das %2 nennt</translation>
    </message>
    <message>
        <source>login item %1</source>
        <translation>Anmeldeobjekt %1</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automation</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Developer Tools</source>
        <translation>Entwicklertools</translation>
    </message>
    <message>
        <source>Files and Folders</source>
        <translation>Dateien und Ordner</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Eingabeüberwachung</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Ortungsdienste</translation>
    </message>
    <message>
        <source>Media and Apple Music</source>
        <translation>Medien und Apple Music</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Accessibility (events)</source>
        <translation>Bedienungshilfen (Ereignisse)</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Spracherkennung</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Festplattenvollzugriff</translation>
    </message>
    <message>
        <source>App Management</source>
        <translation>App-Verwaltung</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Ordner „Schreibtisch“</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Ordner „Dokumente“</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Ordner „Downloads“</translation>
    </message>
    <message>
        <source>Network Volumes</source>
        <translation>Netzwerkvolumes</translation>
    </message>
    <message>
        <source>Removable Volumes</source>
        <translation>Wechselmedien</translation>
    </message>
    <message>
        <source>A kernel extension stays loaded until the Mac restarts: restart after the removal (or unload it first with "sudo kmutil unload -b %1").</source>
        <translation>Eine Kernel-Erweiterung bleibt geladen, bis der Mac neu startet: Starten Sie nach dem Entfernen neu (oder entladen Sie sie vorher mit "sudo kmutil unload -b %1").</translation>
    </message>
    <message>
        <source>The system removes an activated system extension, not the Finder: run "systemextensionsctl uninstall &lt;team&gt; %1" (or open System Settings &gt; General &gt; Login Items &amp; Extensions &gt; Extensions and turn it off), then restart.</source>
        <translation>Eine aktivierte Systemerweiterung entfernt das System, nicht der Finder: Führen Sie "systemextensionsctl uninstall &lt;team&gt; %1" aus (oder öffnen Sie Systemeinstellungen &gt; Allgemein &gt; Anmeldeobjekte &amp; Erweiterungen &gt; Erweiterungen und schalten Sie sie aus) und starten Sie dann neu.</translation>
    </message>
    <message>
        <source>Open System Settings &gt; Network &gt; VPN &amp; Filters (or VPN), select the application's configuration and click Remove (-).</source>
        <translation>Öffnen Sie Systemeinstellungen &gt; Netzwerk &gt; VPN &amp; Filter (oder VPN), wählen Sie die Konfiguration der Anwendung aus und klicken Sie auf Entfernen (-).</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Device Management (Profiles), select the profile "%1" and click Remove (-); or find its identifier with "sudo profiles list" and run "sudo profiles remove -identifier &lt;identifier&gt;".</source>
        <translation>Öffnen Sie Systemeinstellungen &gt; Allgemein &gt; Geräteverwaltung (Profile), wählen Sie das Profil "%1" aus und klicken Sie auf Entfernen (-); oder ermitteln Sie seine Kennung mit "sudo profiles list" und führen Sie "sudo profiles remove -identifier &lt;identifier&gt;" aus.</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Login Items, select %1 under "Open at Login" or "Allow in the Background" and click Remove (-).</source>
        <translation>Öffnen Sie Systemeinstellungen &gt; Allgemein &gt; Anmeldeobjekte, wählen Sie %1 unter „Beim Anmelden öffnen“ oder „Im Hintergrund erlauben“ aus und klicken Sie auf Entfernen (-).</translation>
    </message>
    <message>
        <source>not an absolute path</source>
        <translation>kein absoluter Pfad</translation>
    </message>
    <message>
        <source>the path holds a NUL character</source>
        <translation>der Pfad enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>the path has an empty component</source>
        <translation>der Pfad hat einen leeren Bestandteil</translation>
    </message>
    <message>
        <source>the path has a "." or ".." component</source>
        <translation>der Pfad hat einen Bestandteil "." oder ".."</translation>
    </message>
    <message>
        <source>the volume's root</source>
        <translation>die oberste Ebene des Volumes</translation>
    </message>
    <message>
        <source>a top-level folder of the volume</source>
        <translation>ein Ordner auf der obersten Ebene des Volumes</translation>
    </message>
    <message>
        <source>a system folder</source>
        <translation>ein Systemordner</translation>
    </message>
    <message>
        <source>a Library folder</source>
        <translation>ein Library-Ordner</translation>
    </message>
    <message>
        <source>a shared Library folder</source>
        <translation>ein gemeinsamer Ordner in Library</translation>
    </message>
    <message>
        <source>a home folder or /Users/Shared</source>
        <translation>ein Benutzerordner oder /Users/Shared</translation>
    </message>
    <message>
        <source>a standard folder of a home folder</source>
        <translation>ein Standardordner eines Benutzerordners</translation>
    </message>
    <message>
        <source>a standard folder of root's home folder</source>
        <translation>ein Standardordner des Benutzerordners von root</translation>
    </message>
    <message>
        <source>the home folder</source>
        <translation>der Benutzerordner</translation>
    </message>
    <message>
        <source>a standard folder of the home folder</source>
        <translation>ein Standardordner des Benutzerordners</translation>
    </message>
    <message>
        <source>outside what the requesting user may remove (an administrator may)</source>
        <translation>außerhalb dessen, was der anfragende Benutzer entfernen darf (ein Administrator darf es)</translation>
    </message>
    <message>
        <source>a parent folder is a symbolic link: %1</source>
        <translation>ein übergeordneter Ordner ist ein symbolischer Link: %1</translation>
    </message>
    <message>
        <source>lies in another user's home folder</source>
        <translation>liegt im Benutzerordner eines anderen Benutzers</translation>
    </message>
    <message>
        <source>lies outside the places a removal may touch</source>
        <translation>liegt außerhalb der Orte, die eine Entfernung berühren darf</translation>
    </message>
    <message>
        <source>not a Trash folder</source>
        <translation>kein Papierkorbordner</translation>
    </message>
    <message>
        <source>a parent folder cannot be opened without following links</source>
        <translation>ein übergeordneter Ordner lässt sich nicht öffnen, ohne Links zu folgen</translation>
    </message>
    <message>
        <source>already in the Trash</source>
        <translation>bereits im Papierkorb</translation>
    </message>
    <message>
        <source>the Trash cannot be opened</source>
        <translation>der Papierkorb lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>the item could not be copied to the Trash</source>
        <translation>das Objekt konnte nicht in den Papierkorb kopiert werden</translation>
    </message>
    <message>
        <source>the item could not be removed from its place</source>
        <translation>das Objekt konnte nicht von seinem Ort entfernt werden</translation>
    </message>
    <message>
        <source>no free name in the Trash</source>
        <translation>kein freier Name im Papierkorb</translation>
    </message>
    <message>
        <source>the record for restore could not be written</source>
        <translation>der Eintrag für die Wiederherstellung konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>tccutil could not be started</source>
        <translation>tccutil konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>the privacy database: %1</source>
        <translation>die Datenschutz-Datenbank: %1</translation>
    </message>
    <message>
        <source>tccutil did not reset it (exit status %1)</source>
        <translation>tccutil hat sie nicht zurückgesetzt (Exit-Status %1)</translation>
    </message>
    <message>
        <source>the keychain could not be read</source>
        <translation>der Schlüsselbund konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>security could not be started</source>
        <translation>security konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>security did not delete it (exit status %1)</source>
        <translation>security hat es nicht gelöscht (Exit-Status %1)</translation>
    </message>
    <message>
        <source>the property list cannot be read</source>
        <translation>die Eigenschaftsliste lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the property list could not be written</source>
        <translation>die Eigenschaftsliste konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>"%1" lies in %2, which only root writes</source>
        <translation>„%1“ liegt in %2, wohin nur root schreibt</translation>
    </message>
    <message>
        <source>"%1" %2</source>
        <translation>„%1“ %2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>the file access of user %1 cannot be taken</source>
        <translation>die Dateizugriffsrechte des Benutzers %1 lassen sich nicht übernehmen</translation>
    </message>
    <message>
        <source>in the Trash without its put-back record</source>
        <translation>im Papierkorb ohne seinen Eintrag zum Zurücklegen</translation>
    </message>
    <message>
        <source>not found in the Trash</source>
        <translation>nicht im Papierkorb gefunden</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>nicht mehr im Papierkorb</translation>
    </message>
    <message>
        <source>moved by the daemon as it was cut short: only root can look for it in root's Trash</source>
        <translation>vom Dienst bei einem Abbruch bewegt: nur root kann im Papierkorb von root danach suchen</translation>
    </message>
    <message>
        <source>not found in root's Trash</source>
        <translation>nicht im Papierkorb von root gefunden</translation>
    </message>
    <message>
        <source>no longer in root's Trash</source>
        <translation>nicht mehr im Papierkorb von root</translation>
    </message>
    <message>
        <source>the record's item does not lie in a Trash</source>
        <translation>das Objekt des Eintrags liegt in keinem Papierkorb</translation>
    </message>
    <message>
        <source>the original folder may not be written</source>
        <translation>in den ursprünglichen Ordner darf nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the original folder cannot be reached without following links</source>
        <translation>der ursprüngliche Ordner ist nicht erreichbar, ohne Links zu folgen</translation>
    </message>
    <message>
        <source>the original folder cannot be opened without following links</source>
        <translation>der ursprüngliche Ordner lässt sich nicht öffnen, ohne Links zu folgen</translation>
    </message>
    <message>
        <source>something already exists at the original place</source>
        <translation>am ursprünglichen Ort liegt schon etwas</translation>
    </message>
    <message>
        <source>the record cannot be read</source>
        <translation>der Eintrag lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>an entry of the record cannot be read</source>
        <translation>ein Teil des Eintrags lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the record names another database</source>
        <translation>der Eintrag nennt eine andere Datenbank</translation>
    </message>
    <message>
        <source>the record names another keychain</source>
        <translation>der Eintrag nennt einen anderen Schlüsselbund</translation>
    </message>
    <message>
        <source>the keychain is left alone: %1</source>
        <translation>der Schlüsselbund bleibt unberührt: %1</translation>
    </message>
    <message>
        <source>the record names another file</source>
        <translation>der Eintrag nennt eine andere Datei</translation>
    </message>
    <message>
        <source>the property list cannot be read; it is left as it is</source>
        <translation>die Eigenschaftsliste lässt sich nicht lesen; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>the property list is not shaped as expected</source>
        <translation>die Eigenschaftsliste hat nicht die erwartete Form</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>search of the usual places</source>
        <translation>Suche an den üblichen Orten</translation>
    </message>
    <message>
        <source>search of the launch jobs by their program</source>
        <translation>Suche der Startaufträge nach ihrem Programm</translation>
    </message>
    <message>
        <source>the product's cleanup routine %1</source>
        <translation>die Aufräumroutine des Produkts %1</translation>
    </message>
    <message>
        <source>the maker's removal list: %1</source>
        <translation>die Entfernungsliste des Herstellers: %1</translation>
    </message>
    <message>
        <source>the leftover finder, by %1</source>
        <translation>die Suche nach Überresten, nach %1</translation>
    </message>
    <message>
        <source>the reset's search, by %1</source>
        <translation>die Suche beim Zurücksetzen, nach %1</translation>
    </message>
    <message>
        <source>package %1</source>
        <translation>Paket %1</translation>
    </message>
    <message>
        <source>the application's bundle</source>
        <translation>das Bundle der Anwendung</translation>
    </message>
    <message>
        <source>Vendrel's own removal</source>
        <translation>Vendrels eigene Entfernung</translation>
    </message>
    <message>
        <source>the search for removed applications</source>
        <translation>die Suche nach entfernten Anwendungen</translation>
    </message>
    <message>
        <source>the stores the system shares</source>
        <translation>die gemeinsamen Speicher des Systems</translation>
    </message>
    <message>
        <source>launch job</source>
        <translation>Startauftrag</translation>
    </message>
    <message>
        <source>program of a launch job</source>
        <translation>Programm eines Startauftrags</translation>
    </message>
    <message>
        <source>command-line link</source>
        <translation>Befehlszeilen-Link</translation>
    </message>
    <message>
        <source>kernel extension</source>
        <translation>Kernel-Erweiterung</translation>
    </message>
    <message>
        <source>browser extension</source>
        <translation>Browser-Erweiterung</translation>
    </message>
    <message>
        <source>browser manifest</source>
        <translation>Browser-Manifest</translation>
    </message>
    <message>
        <source>privileged helper</source>
        <translation>privilegiertes Hilfsprogramm</translation>
    </message>
    <message>
        <source>system extension</source>
        <translation>Systemerweiterung</translation>
    </message>
    <message>
        <source>network extension</source>
        <translation>Netzwerkerweiterung</translation>
    </message>
    <message>
        <source>configuration profile</source>
        <translation>Konfigurationsprofil</translation>
    </message>
    <message>
        <source>login items</source>
        <translation>Anmeldeobjekte</translation>
    </message>
    <message>
        <source>launch daemons</source>
        <translation>Start-Daemons</translation>
    </message>
    <message>
        <source>launch agents</source>
        <translation>Start-Agenten</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>receipts</source>
        <translation>Belege</translation>
    </message>
    <message>
        <source>caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>extensions</source>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <source>cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>saved state</source>
        <translation>gesicherter Zustand</translation>
    </message>
    <message>
        <source>containers</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>group containers</source>
        <translation>Gruppencontainer</translation>
    </message>
    <message>
        <source>logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>recent documents</source>
        <translation>zuletzt benutzte Dokumente</translation>
    </message>
    <message>
        <source>temporary folders</source>
        <translation>temporäre Ordner</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>own folder</source>
        <translation>eigener Ordner</translation>
    </message>
    <message>
        <source>maker's folder</source>
        <translation>Ordner des Herstellers</translation>
    </message>
    <message>
        <source>team identifier</source>
        <translation>Team-Kennung</translation>
    </message>
    <message>
        <source>program path</source>
        <translation>Programmpfad</translation>
    </message>
    <message>
        <source>application group</source>
        <translation>Programmgruppe</translation>
    </message>
    <message>
        <source>dot-folder</source>
        <translation>Punktordner</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist: %2</translation>
    </message>
    <message>
        <source>Commands run as root</source>
        <translation>Als root ausgeführte Befehle</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>1 permission, password or setting was taken out of the system&apos;s stores.</source>
        <translation>1 Berechtigung, Passwort oder Einstellung wurde aus den Speichern des Systems genommen.</translation>
    </message>
    <message>
        <source>%1 permissions, passwords or settings were taken out of the system&apos;s stores.</source>
        <translation>%1 Berechtigungen, Passwörter oder Einstellungen wurden aus den Speichern des Systems genommen.</translation>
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
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Its settings, caches and support files go to the Trash; the application, its installer's records and its background jobs stay. What only its name links to it is for you to check. History can put everything back.</source>
        <translation>Seine Einstellungen, Caches und Support-Dateien kommen in den Papierkorb; das Programm, die Belege seines Installationsprogramms und seine Hintergrundaufträge bleiben. Was nur sein Name mit ihm verbindet, markieren Sie selbst. Der Verlauf kann alles zurücklegen.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Why it is listed</source>
        <translation>Warum es aufgeführt ist</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reset %1</source>
        <translation>%1 zurücksetzen</translation>
    </message>
    <message>
        <source>Listing %1's data…</source>
        <translation>Die Daten von %1 werden aufgelistet …</translation>
    </message>
    <message>
        <source>%1 — unchecked: %2</source>
        <translation>%1 — nicht markiert: %2</translation>
    </message>
    <message>
        <source>%1 keeps no data Vendrel can find: there is nothing to reset.</source>
        <translation>%1 hat keine Daten, die Vendrel finden kann: Es gibt nichts zurückzusetzen.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) checked (%1). The application stays at %2.</source>
        <translation>
            <numerusform>%n Objekt markiert (%1). Das Programm bleibt in %2.</numerusform>
            <numerusform>%n Objekte markiert (%1). Das Programm bleibt in %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is checked.</source>
        <translation>Nichts ist markiert.</translation>
    </message>
    <message>
        <source>%1 is running. Quit it, then reset it.</source>
        <translation>%1 läuft. Beenden Sie es und setzen Sie es dann zurück.</translation>
    </message>
    <message>
        <source>Resetting…</source>
        <translation>Wird zurückgesetzt …</translation>
    </message>
    <message numerus="yes">
        <source>%1 was reset: %n item(s) went to the Trash.</source>
        <translation>
            <numerusform>%1 wurde zurückgesetzt: %n Objekt kam in den Papierkorb.</numerusform>
            <numerusform>%1 wurde zurückgesetzt: %n Objekte kamen in den Papierkorb.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) are still there.</source>
        <translation>
            <numerusform>%n Objekt ist noch da.</numerusform>
            <numerusform>%n Objekte sind noch da.</numerusform>
        </translation>
    </message>
    <message>
        <source>History puts them back.</source>
        <translation>Der Verlauf legt sie zurück.</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Item</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Why it stayed</source>
        <translation>Warum es blieb</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>Was Sie tun können</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Put the application and everything that went with it back where it was</source>
        <translation>Das Programm und alles, was mit ihm ging, an seinen Platz zurücklegen</translation>
    </message>
</context>
<context>
    <name>ReviewsDialog</name>
    <message>
        <source>Reviews</source>
        <translation>Bewertungen</translation>
    </message>
    <message>
        <source>Tell us what you think of Vendrel</source>
        <translation>Sagen Sie uns, was Sie von Vendrel halten</translation>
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
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>optional, for an answer</source>
        <translation>optional, für eine Antwort</translation>
    </message>
    <message>
        <source>Your review</source>
        <translation>Ihre Bewertung</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SelfRemovalDialog</name>
    <message>
        <source>Remove Vendrel</source>
        <translation>Vendrel entfernen</translation>
    </message>
    <message>
        <source>Remove Vendrel and its helper?</source>
        <translation>Vendrel und sein Hilfsprogramm entfernen?</translation>
    </message>
    <message>
        <source>Vendrel and its removal helper will be removed from this Mac, and Vendrel quits.</source>
        <translation>Vendrel und sein Hilfsprogramm werden von diesem Mac entfernt, und Vendrel wird beendet.</translation>
    </message>
    <message>
        <source>Keep Using Vendrel</source>
        <translation>Vendrel weiter verwenden</translation>
    </message>
</context>
<context>
    <name>StandardButtons</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TrashNotice</name>
    <message>
        <source>Show Leftovers…</source>
        <translation>Reste anzeigen …</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message numerus="yes">
        <source>%1 was moved to the Trash, but %n of its item(s) (%2) stayed behind.</source>
        <translation>
            <numerusform>%1 wurde in den Papierkorb gelegt, aber %n seiner Objekte (%2) blieb zurück.</numerusform>
            <numerusform>%1 wurde in den Papierkorb gelegt, aber %n seiner Objekte (%2) blieben zurück.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UntrustedAppsDialog</name>
    <message>
        <source>Untrusted applications</source>
        <translation>Nicht vertrauenswürdige Programme</translation>
    </message>
    <message>
        <source>Untrusted applications are installed</source>
        <translation>Nicht vertrauenswürdige Programme sind installiert</translation>
    </message>
    <message>
        <source>These applications are on the list of programs known to be unwanted. Select one in the list and remove it like any other.</source>
        <translation>Diese Programme stehen auf der Liste bekannter unerwünschter Programme. Wählen Sie eines in der Liste und entfernen Sie es wie jedes andere.</translation>
    </message>
</context>
</TS>