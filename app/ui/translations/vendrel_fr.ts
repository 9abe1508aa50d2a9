<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Vendrel</source>
        <translation>À propos de Vendrel</translation>
    </message>
</context>
<context>
    <name>AdminPasswordDialog</name>
    <message>
        <source>Vendrel wants to install its helper tool.</source>
        <translation>Vendrel souhaite installer son outil d'assistance.</translation>
    </message>
    <message>
        <source>The helper removes what needs administrator rights. Enter an administrator's name and password to allow this.</source>
        <translation>L'assistant supprime ce qui exige les droits d'administrateur. Saisissez le nom et le mot de passe d'un administrateur pour l'autoriser.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d'utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Installer l'assistant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AnalysisProgressDialog</name>
    <message>
        <source>Analysing</source>
        <translation>Analyse en cours</translation>
    </message>
</context>
<context>
    <name>CatalogueGrid</name>
    <message>
        <source>Application in %1, version %2</source>
        <translation>Application dans %1, version %2</translation>
    </message>
</context>
<context>
    <name>DifficultyTipDialog</name>
    <message>
        <source>Uninstall Difficulty</source>
        <translation>Difficulté de désinstallation</translation>
    </message>
    <message>
        <source>What is "Uninstall Difficulty"?</source>
        <translation>Qu'est-ce que la « difficulté de désinstallation » ?</translation>
    </message>
    <message>
        <source>It counts the places outside its bundle where an application keeps files: support folders, preferences, caches, containers, receipts and helpers inside the bundle.

Easy: few traces, the Trash would almost do.  Normal and Hard: more places to clean.  255: the application needs a special removal, which Vendrel knows how to do.</source>
        <translation>Elle compte les emplacements hors de son paquet où une application garde des fichiers : dossiers de support, préférences, caches, conteneurs, reçus et assistants dans le paquet.

Facile : peu de traces, la corbeille suffirait presque.  Normale et Difficile : plus d'emplacements à nettoyer.  255 : l'application exige une suppression particulière, que Vendrel sait faire.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
</context>
<context>
    <name>FirstStartDialog</name>
    <message>
        <source>Welcome to Vendrel</source>
        <translation>Bienvenue dans Vendrel</translation>
    </message>
    <message>
        <source>Vendrel removes an application together with everything it left on your Mac: its caches, preferences, support folders, launch jobs and installer receipts.

Choose an application in Step 1, review the removal plan in Step 2, and remove exactly what you left checked. You can also drop an application onto the window.</source>
        <translation>Vendrel supprime une application avec tout ce qu'elle a laissé sur votre Mac : caches, préférences, dossiers de support, tâches de lancement et reçus d'installation.

Choisissez une application à l'étape 1, vérifiez le plan de suppression à l'étape 2, et supprimez exactement ce qui reste coché. Vous pouvez aussi déposer une application sur la fenêtre.</translation>
    </message>
    <message>
        <source>The helper and the administrator</source>
        <translation>L'assistant et l'administrateur</translation>
    </message>
    <message>
        <source>Some items lie outside your home folder (in /Library, the launch daemons, the installer receipts). Only an administrator may remove them.

Vendrel installs a small helper once, which asks for an administrator's password. The helper removes only the items of a plan you confirmed, and nothing inside your home folder.</source>
        <translation>Certains éléments se trouvent hors de votre dossier personnel (dans /Library, les daemons de lancement, les reçus d'installation). Seul un administrateur peut les supprimer.

Vendrel installe une fois un petit assistant, qui demande le mot de passe d'un administrateur. L'assistant ne supprime que les éléments d'un plan que vous avez confirmé, et rien dans votre dossier personnel.</translation>
    </message>
    <message>
        <source>The Trash and Restore</source>
        <translation>La corbeille et la restauration</translation>
    </message>
    <message>
        <source>What you remove goes to the Trash, never straight away: the items in your home folder to your Trash, the system items to the administrator's Trash.

After a removal, Restore puts everything back where it was. The History page lists every past removal with its own Restore. Only if you choose to delete at once in the confirmation are the items gone for good.</source>
        <translation>Ce que vous supprimez va à la corbeille, jamais directement : les éléments de votre dossier personnel dans votre corbeille, les éléments système dans celle de l'administrateur.

Après une suppression, Restaurer remet tout en place. La page Historique liste chaque suppression passée avec sa propre restauration. Ce n'est que si vous choisissez la suppression immédiate dans la confirmation que les éléments disparaissent définitivement.</translation>
    </message>
    <message>
        <source>May Vendrel report removals?</source>
        <translation>Vendrel peut-il signaler les suppressions ?</translation>
    </message>
    <message>
        <source>With your permission, Vendrel tells its maker the name of each application you remove and your macOS version, to improve the list of what applications leave behind. Nothing else is sent: no file names, no account, no address book.

Nothing is sent until you allow it. You can change your answer at any time in the Vendrel menu, or with "Vendrel settings --report on" or "off" on the command line.</source>
        <translation>Avec votre permission, Vendrel indique à son éditeur le nom de chaque application supprimée et votre version de macOS, afin d'améliorer la liste de ce que laissent les applications. Rien d'autre n'est envoyé : ni noms de fichiers, ni compte, ni carnet d'adresses.

Rien n'est envoyé avant votre accord. Vous pouvez changer votre réponse à tout moment dans le menu Vendrel, ou avec "Vendrel settings --report on" ou "off" en ligne de commande.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Don't Send</source>
        <translation>Ne pas envoyer</translation>
    </message>
    <message>
        <source>Allow Reports</source>
        <translation>Autoriser les rapports</translation>
    </message>
    <message>
        <source>Each removed application's name and the macOS version are sent to the maker.</source>
        <translation>Le nom de chaque application supprimée et la version de macOS sont envoyés à l'éditeur.</translation>
    </message>
    <message>
        <source>Nothing is sent.</source>
        <translation>Rien n'est envoyé.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>FormerAppsDialog</name>
    <message>
        <source>Leftovers of removed applications</source>
        <translation>Restes d’applications supprimées</translation>
    </message>
    <message>
        <source>These applications are gone, but their files stayed. Only what names an application by its identifier or program starts checked; what only its name fits is for you to check.</source>
        <translation>Ces applications ont disparu, mais leurs fichiers sont restés. Seul ce qui désigne une application par son identifiant ou son programme est coché au départ ; ce qui ne correspond qu’à son nom, c’est à vous de le cocher.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Pourquoi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Remove Checked</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Looking for leftovers of removed applications…</source>
        <translation>Recherche des restes d’applications supprimées…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 — unchecked: the name alone is no proof</source>
        <translation>%1 — non coché : le nom seul n’est pas une preuve</translation>
    </message>
    <message>
        <source>Outside your home folder: Vendrel's helper removes it.</source>
        <translation>Hors de votre dossier personnel : l’assistant de Vendrel le supprime.</translation>
    </message>
    <message>
        <source>No leftovers of removed applications were found.</source>
        <translation>Aucun reste d’application supprimée n’a été trouvé.</translation>
    </message>
    <message numerus="yes">
        <source>%n removed application(s) left files behind (%1).</source>
        <translation>
            <numerusform>%n application supprimée a laissé des fichiers (%1).</numerusform>
            <numerusform>%n applications supprimées ont laissé des fichiers (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is checked.</source>
        <translation>Rien n’est coché.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Suppression…</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) went to the Trash.</source>
        <translation>
            <numerusform>%n élément a été placé dans la corbeille.</numerusform>
            <numerusform>%n éléments ont été placés dans la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) are still there: they need Vendrel's helper.</source>
        <translation>
            <numerusform>%n élément est toujours là : il faut l’assistant de Vendrel.</numerusform>
            <numerusform>%n éléments sont toujours là : il faut l’assistant de Vendrel.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Vendrel Help</source>
        <translation>Aide de Vendrel</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Rechercher dans l'aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d'aide</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Step 1 lists the applications installed on this Mac. Type in the search field to narrow the list, sort it by name, size, kind or location, or drop an application from the Finder onto the window. Select one and press Run Analysis.</source>
        <translation>L'étape 1 liste les applications installées sur ce Mac. Tapez dans le champ de recherche pour réduire la liste, triez-la par nom, taille, type ou emplacement, ou déposez une application du Finder sur la fenêtre. Sélectionnez-en une et appuyez sur Lancer l'analyse.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Step 2 shows the removal plan: every item the removal would touch, grouped by location, with its size and who removes it. Items that only the application's name links to it start unchecked, with the reason; check or uncheck any item. Nothing you leave unchecked is touched.</source>
        <translation>L'étape 2 présente le plan de suppression : chaque élément que toucherait la suppression, groupé par emplacement, avec sa taille et qui le supprime. Les éléments liés à l'application par son seul nom sont décochés au départ, avec la raison ; cochez ou décochez n'importe quel élément. Rien de ce que vous laissez décoché n'est touché.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Complete Uninstall asks for confirmation. The checked items go to the Trash: those in your home folder to your Trash, system items to the administrator's Trash. If you choose to delete at once in the confirmation, they are deleted and cannot be put back.</source>
        <translation>Désinstaller complètement demande une confirmation. Les éléments cochés vont à la corbeille : ceux de votre dossier personnel dans la vôtre, les éléments système dans celle de l'administrateur. Si vous choisissez la suppression immédiate dans la confirmation, ils sont supprimés et ne peuvent pas être remis en place.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Step 3 tells what went and what stayed, and why. Restore puts the whole removal back where it was. The History page (View menu) lists every past removal with its own Restore.</source>
        <translation>L'étape 3 indique ce qui est parti, ce qui est resté, et pourquoi. Restaurer remet toute la suppression en place. La page Historique (menu Présentation) liste chaque suppression passée avec sa propre restauration.</translation>
    </message>
    <message>
        <source>The kinds of items in the plan</source>
        <translation>Les types d'éléments du plan</translation>
    </message>
    <message>
        <source>&lt;b&gt;Application&lt;/b&gt;: the application bundle itself. &lt;b&gt;Preferences, caches, support files, containers&lt;/b&gt;: settings and data the application kept for you; removing them loses those settings. &lt;b&gt;Launch agents and daemons&lt;/b&gt;: programs the application had the system start; removing one stops the service after a restart. &lt;b&gt;Privileged helpers and extensions&lt;/b&gt;: system components installed with an administrator's approval; the helper removes them, and a restart completes it. &lt;b&gt;Receipts&lt;/b&gt;: the installer's records of what it installed. &lt;b&gt;Command-list actions&lt;/b&gt;: steps from the maker's removal database, run by the helper.</source>
        <translation>&lt;b&gt;Application&lt;/b&gt; : le paquet de l'application lui-même. &lt;b&gt;Préférences, caches, fichiers de support, conteneurs&lt;/b&gt; : réglages et données que l'application gardait pour vous ; les supprimer perd ces réglages. &lt;b&gt;Agents et daemons de lancement&lt;/b&gt; : programmes que l'application faisait démarrer par le système ; en supprimer un arrête le service après un redémarrage. &lt;b&gt;Assistants privilégiés et extensions&lt;/b&gt; : composants système installés avec l'accord d'un administrateur ; l'assistant les supprime, et un redémarrage termine l'opération. &lt;b&gt;Reçus&lt;/b&gt; : ce que l'installateur a noté avoir installé. &lt;b&gt;Actions de la liste de commandes&lt;/b&gt; : étapes de la base de suppression de l'éditeur, exécutées par l'assistant.</translation>
    </message>
    <message>
        <source>When something goes wrong</source>
        <translation>En cas de problème</translation>
    </message>
    <message>
        <source>&lt;b&gt;Could not be removed&lt;/b&gt;: quit the application (and anything it started), then remove it again. &lt;b&gt;Needs administrator rights&lt;/b&gt;: make sure Vendrel's helper is installed; an administrator approves it at Vendrel's start. &lt;b&gt;Still running&lt;/b&gt;: restart the Mac. &lt;b&gt;Not a place applications are removed from&lt;/b&gt;: move the application to the Applications folder first. &lt;b&gt;Restore could not put an item back&lt;/b&gt;: something now occupies its place; move it aside and restore again, or take the item from the Trash yourself.</source>
        <translation>&lt;b&gt;N'a pas pu être supprimé&lt;/b&gt; : quittez l'application (et ce qu'elle a lancé), puis supprimez-la à nouveau. &lt;b&gt;Exige les droits d'administrateur&lt;/b&gt; : vérifiez que l'assistant de Vendrel est installé ; un administrateur l'approuve au démarrage de Vendrel. &lt;b&gt;Toujours en cours d'exécution&lt;/b&gt; : redémarrez le Mac. &lt;b&gt;Pas un emplacement d'où l'on supprime des applications&lt;/b&gt; : déplacez d'abord l'application dans le dossier Applications. &lt;b&gt;La restauration n'a pas pu remettre un élément&lt;/b&gt; : quelque chose occupe maintenant sa place ; déplacez-le et restaurez à nouveau, ou reprenez l'élément dans la corbeille vous-même.</translation>
    </message>
    <message>
        <source>Reports to the maker</source>
        <translation>Rapports à l'éditeur</translation>
    </message>
    <message>
        <source>Only if you allowed it at the first start (Vendrel menu, Report Removals to the Maker), Vendrel sends the name of each removed application and your macOS version. The reviews form sends only what you type into it.</source>
        <translation>Seulement si vous l'avez autorisé au premier démarrage (menu Vendrel, Signaler les suppressions à l'éditeur), Vendrel envoie le nom de chaque application supprimée et votre version de macOS. Le formulaire d'avis n'envoie que ce que vous y tapez.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Reset…</source>
        <translation>Réinitialiser…</translation>
    </message>
    <message>
        <source>Remove this application's settings, caches and support files, and keep the application</source>
        <translation>Supprimer les réglages, caches et fichiers de support de cette application et garder l’application</translation>
    </message>
    <message>
        <source>Vendrel</source>
        <translation>Vendrel</translation>
    </message>
    <message>
        <source>Step 1 of 3 · Choose an application</source>
        <translation>Étape 1 sur 3 · Choisir une application</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>Applications installées</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Rechercher des applications</translation>
    </message>
    <message>
        <source>Show Apple's applications</source>
        <translation>Afficher les applications d'Apple</translation>
    </message>
    <message>
        <source>Select the application you want to remove, then run the analysis.</source>
        <translation>Sélectionnez l'application à supprimer, puis lancez l'analyse.</translation>
    </message>
    <message>
        <source>Search the files and the plan</source>
        <translation>Rechercher dans les fichiers et le plan</translation>
    </message>
    <message>
        <source>Files inside the application</source>
        <translation>Fichiers de l'application</translation>
    </message>
    <message>
        <source>Removal plan</source>
        <translation>Plan de suppression</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Removed by</source>
        <translation>Supprimé par</translation>
    </message>
    <message>
        <source>Why it is listed</source>
        <translation>Pourquoi il figure ici</translation>
    </message>
    <message>
        <source>Why it stayed</source>
        <translation>Pourquoi il est resté</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>Ce que vous pouvez faire</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Put the application and everything that went with it back where it was</source>
        <translation>Remettre l'application et tout ce qui est parti avec elle à sa place</translation>
    </message>
    <message>
        <source>Past removals</source>
        <translation>Suppressions passées</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Supprimée</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>No removal has been recorded yet.</source>
        <translation>Aucune suppression n'a encore été enregistrée.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Put the chosen removal back where it was</source>
        <translation>Remettre en place la suppression choisie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>About Vendrel</source>
        <translation>À propos de Vendrel</translation>
    </message>
    <message>
        <source>Report Removals to the Maker</source>
        <translation>Signaler les suppressions à l'éditeur</translation>
    </message>
    <message>
        <source>Send the name of each removed application and the macOS version to the maker</source>
        <translation>Envoyer à l'éditeur le nom de chaque application supprimée et la version de macOS</translation>
    </message>
    <message>
        <source>The setting could not be saved.</source>
        <translation>Le réglage n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>%1 cannot be written, or it is not a readable property list. It was left as it was; nothing is sent until the setting is saved.</source>
        <translation>%1 ne peut pas être écrit ou n'est pas une liste de propriétés lisible. Il est resté tel quel ; rien n'est envoyé tant que le réglage n'est pas enregistré.</translation>
    </message>
    <message>
        <source>Remove Vendrel…</source>
        <translation>Supprimer Vendrel…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>As the System</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Vendrel Help</source>
        <translation>Aide de Vendrel</translation>
    </message>
    <message>
        <source>Welcome Guide</source>
        <translation>Guide de bienvenue</translation>
    </message>
    <message>
        <source>Step 2 of 3 · Review what will be removed</source>
        <translation>Étape 2 sur 3 · Vérifier ce qui sera supprimé</translation>
    </message>
    <message>
        <source>Step 3 of 3 · Done</source>
        <translation>Étape 3 sur 3 · Terminé</translation>
    </message>
    <message>
        <source>History · Past removals</source>
        <translation>Historique · Suppressions passées</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>No malware list: the maker's server did not send it</source>
        <translation>Aucune liste de logiciels malveillants : le serveur de l'éditeur ne l'a pas envoyée</translation>
    </message>
    <message>
        <source>Malware list of %1: the maker's server did not confirm it</source>
        <translation>Liste de logiciels malveillants du %1 : le serveur de l'éditeur ne l'a pas confirmée</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the malware list's date</comment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Éditeur : %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version : %1</translation>
    </message>
    <message>
        <source>Installation date: %1</source>
        <translation>Date d'installation : %1</translation>
    </message>
    <message>
        <source>Files inside the application (%1)</source>
        <translation>Fichiers de l'application (%1)</translation>
    </message>
    <message>
        <source>Listing everything that goes with it…</source>
        <translation>Liste de tout ce qui l'accompagne…</translation>
    </message>
    <message>
        <source>The removal plan could not be made: %1</source>
        <translation>Le plan de suppression n'a pas pu être établi : %1</translation>
    </message>
    <message>
        <source>The removal plan is made when the removal starts: the application, its support files, caches and preferences, and what the maker's removal list names.</source>
        <translation>Le plan de suppression est établi au début de la suppression : l'application, ses fichiers de support, caches et préférences, et ce que nomme la liste de suppression de l'éditeur.</translation>
    </message>
    <message>
        <source>Listing everything that goes with the application…</source>
        <translation>Liste de tout ce qui accompagne l'application…</translation>
    </message>
    <message>
        <source>Left unchecked: %1</source>
        <translation>Non coché : %1</translation>
    </message>
    <message>
        <source>
Found by: %1</source>
        <translation>
Trouvé par : %1</translation>
    </message>
    <message>
        <source>
The application itself always goes.</source>
        <translation>
L'application elle-même est toujours supprimée.</translation>
    </message>
    <message>
        <source>Removal plan (%1 of %2 checked)</source>
        <translation>Plan de suppression (%1 sur %2 cochés)</translation>
    </message>
    <message>
        <source>%1 will be removed, %2 altogether.</source>
        <translation>%1 seront supprimés, %2 au total.</translation>
    </message>
    <message>
        <source>1 unchecked item stays.</source>
        <translation>1 élément non coché reste.</translation>
    </message>
    <message>
        <source>%1 unchecked items stay.</source>
        <translation>%1 éléments non cochés restent.</translation>
    </message>
    <message>
        <source>When checked, the items skip the Trash and are deleted for good.</source>
        <translation>Si coché, les éléments évitent la corbeille et sont supprimés définitivement.</translation>
    </message>
    <message>
        <source>Removing %1…</source>
        <translation>Suppression de %1…</translation>
    </message>
    <message>
        <source>%1 was not removed.</source>
        <translation>%1 n'a pas été supprimé.</translation>
    </message>
    <message>
        <source>It is at %1, which is not a place applications are removed from (an Applications folder, a Desktop or a PreferencePanes folder).</source>
        <translation>Il se trouve dans %1, qui n'est pas un emplacement d'où l'on supprime des applications (un dossier Applications, un Bureau ou un dossier PreferencePanes).</translation>
    </message>
    <message>
        <source>Restart your Mac to finish: part of the application was still running or loaded by the system when it was removed.</source>
        <translation>Redémarrez votre Mac pour terminer : une partie de l'application était encore en cours d'exécution ou chargée par le système lors de la suppression.</translation>
    </message>
    <message>
        <source>it is still running</source>
        <translation>il est encore en cours d'exécution</translation>
    </message>
    <message>
        <source>Quit it, or restart your Mac.</source>
        <translation>Quittez-le ou redémarrez votre Mac.</translation>
    </message>
    <message>
        <source>Nothing that was checked is left behind.</source>
        <translation>Rien de ce qui était coché n'est resté.</translation>
    </message>
    <message>
        <source>What stayed (%1)</source>
        <translation>Ce qui est resté (%1)</translation>
    </message>
    <message>
        <source>1 item you left unchecked was kept.</source>
        <translation>1 élément non coché a été conservé.</translation>
    </message>
    <message>
        <source>%1 items you left unchecked were kept.</source>
        <translation>%1 éléments non cochés ont été conservés.</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>Restauration…</translation>
    </message>
    <message>
        <source>Nothing of %1 was put back.</source>
        <translation>Rien de %1 n'a été remis en place.</translation>
    </message>
    <message>
        <source>The record of this removal is no longer in the history.</source>
        <translation>L'enregistrement de cette suppression n'est plus dans l'historique.</translation>
    </message>
    <message>
        <source>Put back:</source>
        <translation>Remis en place :</translation>
    </message>
    <message>
        <source>Already in place:</source>
        <translation>Déjà en place :</translation>
    </message>
    <message>
        <source>Not put back:</source>
        <translation>Non remis en place :</translation>
    </message>
    <message>
        <source>Removed by the helper, still in the administrator's Trash:</source>
        <translation>Supprimé par l'assistant, encore dans la corbeille de l'administrateur :</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Restauré</translation>
    </message>
    <message>
        <source>Restore Again</source>
        <translation>Restaurer à nouveau</translation>
    </message>
    <message>
        <source>%1 was put back.</source>
        <translation>%1 a été remis en place.</translation>
    </message>
    <message>
        <source>%1 was put back only in part.</source>
        <translation>%1 n'a été remis en place qu'en partie.</translation>
    </message>
    <message>
        <source>Nothing of it was in the Trash any more.</source>
        <translation>Plus rien n'était dans la corbeille.</translation>
    </message>
    <message>
        <source>Reviews</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Write a review of Vendrel</source>
        <translation>Écrire un avis sur Vendrel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Vendrel's version and the maker's addresses</source>
        <translation>Version de Vendrel et adresses de l'éditeur</translation>
    </message>
    <message>
        <source>Run Analysis</source>
        <translation>Lancer l'analyse</translation>
    </message>
    <message>
        <source>Find everything that belongs to the chosen application</source>
        <translation>Trouver tout ce qui appartient à l'application choisie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Look for installed applications again</source>
        <translation>Rechercher à nouveau les applications installées</translation>
    </message>
    <message>
        <source>Back to the list of applications</source>
        <translation>Retour à la liste des applications</translation>
    </message>
    <message>
        <source>Complete Uninstall</source>
        <translation>Désinstaller complètement</translation>
    </message>
    <message>
        <source>Remove the checked items of the plan, after a confirmation</source>
        <translation>Supprimer les éléments cochés du plan, après confirmation</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation>Retour à la liste</translation>
    </message>
    <message>
        <source>What is "Uninstall Difficulty"?</source>
        <translation>Qu'est-ce que la « difficulté de désinstallation » ?</translation>
    </message>
    <message>
        <source>A new version is released. Update now for free!</source>
        <translation>Une nouvelle version est disponible. Mettez à jour gratuitement !</translation>
    </message>
    <message>
        <source>Choose one with the arrow keys; Return analyses it</source>
        <translation>Choisissez-en une avec les flèches ; Retour l'analyse</translation>
    </message>
    <message>
        <source>Shows the applications whose name, identifier or folder holds the text</source>
        <translation>Affiche les applications dont le nom, l'identifiant ou le dossier contient le texte</translation>
    </message>
    <message>
        <source>Sort applications</source>
        <translation>Trier les applications</translation>
    </message>
    <message>
        <source>By name, size, kind or location</source>
        <translation>Par nom, taille, type ou emplacement</translation>
    </message>
    <message>
        <source>Lists Apple's own applications too</source>
        <translation>Liste aussi les applications d'Apple</translation>
    </message>
    <message>
        <source>Shows only the files and plan items whose name or path holds the text</source>
        <translation>N'affiche que les fichiers et éléments du plan dont le nom ou le chemin contient le texte</translation>
    </message>
    <message>
        <source>Click a column's header to sort by it</source>
        <translation>Cliquez sur l'en-tête d'une colonne pour trier</translation>
    </message>
    <message>
        <source>Every item the removal would touch, by location; Space checks or unchecks the current item</source>
        <translation>Chaque élément que toucherait la suppression, par emplacement ; Espace coche ou décoche l'élément courant</translation>
    </message>
    <message>
        <source>What stayed</source>
        <translation>Ce qui est resté</translation>
    </message>
    <message>
        <source>Items still there after the removal, and why</source>
        <translation>Éléments encore présents après la suppression, et pourquoi</translation>
    </message>
    <message>
        <source>Choose one and press Restore</source>
        <translation>Choisissez-en une et appuyez sur Restaurer</translation>
    </message>
    <message>
        <source>Put the chosen removal back</source>
        <translation>Remettre en place la suppression choisie</translation>
    </message>
    <message>
        <source>Back to where you were</source>
        <translation>Retour à la page précédente</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sort by size</source>
        <translation>Trier par taille</translation>
    </message>
    <message>
        <source>Sort by kind</source>
        <translation>Trier par type</translation>
    </message>
    <message>
        <source>Sort by location</source>
        <translation>Trier par emplacement</translation>
    </message>
    <message>
        <source>A step from the maker's removal list, run by the helper as administrator. It may stop a service or remove system files of the application.</source>
        <translation>Une étape de la liste de suppression de l'éditeur, exécutée par l'assistant en tant qu'administrateur. Elle peut arrêter un service ou supprimer des fichiers système de l'application.</translation>
    </message>
    <message>
        <source>Stops a background service of the application. It may keep running until you log out or restart the Mac.</source>
        <translation>Arrête un service d'arrière-plan de l'application. Il peut continuer à fonctionner jusqu'à la fermeture de session ou au redémarrage du Mac.</translation>
    </message>
    <message>
        <source>A system extension. Restart the Mac to finish its removal; if macOS asks, approve the change in System Settings &gt; Privacy &amp; Security.</source>
        <translation>Une extension système. Redémarrez le Mac pour terminer sa suppression ; si macOS le demande, approuvez le changement dans Réglages Système &gt; Confidentialité et sécurité.</translation>
    </message>
    <message>
        <source>A helper that runs as administrator: what the application does with administrator rights stops working. Restart the Mac if it is still running.</source>
        <translation>Un assistant qui s'exécute en tant qu'administrateur : ce que l'application fait avec les droits d'administrateur cesse de fonctionner. Redémarrez le Mac s'il tourne encore.</translation>
    </message>
    <message>
        <source>A system component: other programs of the same maker may rely on it. Remove it only if you use none of them; the helper needs administrator rights for it.</source>
        <translation>Un composant système : d'autres programmes du même éditeur peuvent en dépendre. Ne le supprimez que si vous n'en utilisez aucun ; l'assistant a besoin des droits d'administrateur pour cela.</translation>
    </message>
    <message>
        <source>Needs administrator rights: Vendrel's helper removes it into the administrator's Trash.</source>
        <translation>Exige les droits d'administrateur : l'assistant de Vendrel le déplace dans la corbeille de l'administrateur.</translation>
    </message>
    <message>
        <source>%1 is not an installed application.</source>
        <translation>%1 n'est pas une application installée.</translation>
    </message>
    <message>
        <source>Vendrel removes applications from this Mac's Applications folders, Desktop and PreferencePanes folders. Drop an application from one of them, or choose it in the list.</source>
        <translation>Vendrel supprime les applications des dossiers Applications, du Bureau et des dossiers PreferencePanes de ce Mac. Déposez une application de l'un d'eux, ou choisissez-la dans la liste.</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>interrompue</translation>
    </message>
    <message>
        <source>the helper, as administrator</source>
        <translation>l'assistant, en administrateur</translation>
    </message>
    <message>
        <source>you, to your Trash</source>
        <translation>vous, dans votre corbeille</translation>
    </message>
    <message>
        <source>bundle</source>
        <translation>paquet</translation>
    </message>
    <message>
        <source>application data</source>
        <translation>données de l'application</translation>
    </message>
    <message>
        <source>user data</source>
        <translation>données de l'utilisateur</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>partagé</translation>
    </message>
    <message>
        <source>system component</source>
        <translation>composant système</translation>
    </message>
    <message>
        <source>permission</source>
        <translation>autorisation</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>réglage</translation>
    </message>
    <message>
        <source>Permissions and settings</source>
        <translation>Autorisations et réglages</translation>
    </message>
    <message>
        <source>A saved password. Once removed, the application no longer signs in by itself; Vendrel keeps it only in this removal&apos;s record, for restore.</source>
        <translation>Un mot de passe enregistré. Une fois supprimé, l’application ne se connecte plus d’elle-même ; Vendrel ne le garde que dans l’enregistrement de cette suppression, pour la restauration.</translation>
    </message>
    <message>
        <source>Delete them at once instead of moving them to the Trash
(they cannot be put back, not even by Restore)</source>
        <translation>Les supprimer immédiatement au lieu de les mettre à la corbeille
(ils ne pourront pas être remis en place, même par Restaurer)</translation>
    </message>
    <message>
        <source>Leftovers of Removed Applications…</source>
        <translation>Restes d’applications supprimées…</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Its settings, caches and support files go to the Trash; the application, its installer's records and its background jobs stay. What only its name links to it is for you to check. History can put everything back.</source>
        <translation>Ses réglages, caches et fichiers de support vont à la Corbeille ; l’application, les reçus de son installeur et ses tâches de fond restent. Ce que seul son nom lui rattache, c’est à vous de le cocher. L’historique peut tout remettre en place.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Why it is listed</source>
        <translation>Pourquoi il figure ici</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reset %1</source>
        <translation>Réinitialiser %1</translation>
    </message>
    <message>
        <source>Listing %1's data…</source>
        <translation>Liste des données de %1…</translation>
    </message>
    <message>
        <source>%1 — unchecked: %2</source>
        <translation>%1 — non coché : %2</translation>
    </message>
    <message>
        <source>%1 keeps no data Vendrel can find: there is nothing to reset.</source>
        <translation>%1 ne garde aucune donnée que Vendrel puisse trouver : il n’y a rien à réinitialiser.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) checked (%1). The application stays at %2.</source>
        <translation>
            <numerusform>%n élément coché (%1). L’application reste dans %2.</numerusform>
            <numerusform>%n éléments cochés (%1). L’application reste dans %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is checked.</source>
        <translation>Rien n’est coché.</translation>
    </message>
    <message>
        <source>%1 is running. Quit it, then reset it.</source>
        <translation>%1 est ouvert. Quittez-le, puis réinitialisez-le.</translation>
    </message>
    <message>
        <source>Resetting…</source>
        <translation>Réinitialisation…</translation>
    </message>
    <message numerus="yes">
        <source>%1 was reset: %n item(s) went to the Trash.</source>
        <translation>
            <numerusform>%1 a été réinitialisé : %n élément est allé à la Corbeille.</numerusform>
            <numerusform>%1 a été réinitialisé : %n éléments sont allés à la Corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) are still there.</source>
        <translation>
            <numerusform>%n élément est toujours là.</numerusform>
            <numerusform>%n éléments sont toujours là.</numerusform>
        </translation>
    </message>
    <message>
        <source>History puts them back.</source>
        <translation>L’historique les remet en place.</translation>
    </message>
</context>
<context>
    <name>ReviewsDialog</name>
    <message>
        <source>Reviews</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Tell us what you think of Vendrel</source>
        <translation>Dites-nous ce que vous pensez de Vendrel</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>optional, for an answer</source>
        <translation>facultatif, pour une réponse</translation>
    </message>
    <message>
        <source>Your review</source>
        <translation>Votre avis</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SelfRemovalDialog</name>
    <message>
        <source>Remove Vendrel</source>
        <translation>Supprimer Vendrel</translation>
    </message>
    <message>
        <source>Remove Vendrel and its helper?</source>
        <translation>Supprimer Vendrel et son assistant ?</translation>
    </message>
    <message>
        <source>Vendrel and its removal helper will be removed from this Mac, and Vendrel quits.</source>
        <translation>Vendrel et son assistant de suppression seront supprimés de ce Mac, puis Vendrel se fermera.</translation>
    </message>
    <message>
        <source>Keep Using Vendrel</source>
        <translation>Continuer à utiliser Vendrel</translation>
    </message>
</context>
<context>
    <name>TrashNotice</name>
    <message>
        <source>Show Leftovers…</source>
        <translation>Afficher les restes…</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message numerus="yes">
        <source>%1 was moved to the Trash, but %n of its item(s) (%2) stayed behind.</source>
        <translation>
            <numerusform>%1 a été placé dans la corbeille, mais %n de ses éléments (%2) est resté.</numerusform>
            <numerusform>%1 a été placé dans la corbeille, mais %n de ses éléments (%2) sont restés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UntrustedAppsDialog</name>
    <message>
        <source>Untrusted applications</source>
        <translation>Applications non fiables</translation>
    </message>
    <message>
        <source>Untrusted applications are installed</source>
        <translation>Des applications non fiables sont installées</translation>
    </message>
    <message>
        <source>These applications are on the list of programs known to be unwanted. Select one in the list and remove it like any other.</source>
        <translation>Ces applications figurent sur la liste des programmes connus comme indésirables. Sélectionnez-en une dans la liste et supprimez-la comme n'importe quelle autre.</translation>
    </message>
</context>
</TS>