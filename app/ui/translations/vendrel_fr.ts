<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Vendrel</source>
        <translation>À propos de Vendrel</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version : %1</translation>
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
    <name>AnalysisPage</name>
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
    <message>
        <source>Size: %1</source>
        <translation>Taille : %1</translation>
    </message>
</context>
<context>
    <name>CataloguePage</name>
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
    <name>HistoryPage</name>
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
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Put the chosen removal back where it was</source>
        <translation>Remettre en place la suppression choisie</translation>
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
        <source>Size</source>
        <translation>Taille</translation>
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
        <source>Back</source>
        <translation>Retour</translation>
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
        <source>deleted</source>
        <translation>supprimée</translation>
    </message>
    <message>
        <source>Nothing of %1 can be put back.</source>
        <translation>Rien de %1 ne peut être remis en place.</translation>
    </message>
    <message>
        <source>Deleted at once, so they cannot be put back:</source>
        <translation>Supprimés immédiatement, ils ne peuvent pas être remis en place :</translation>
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
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Helper Tool</source>
        <translation>Outil d'assistance</translation>
    </message>
    <message>
        <source>The remove-engine is installed successfully.
Please reboot your macOS to complete its configurations.</source>
        <translation>Le moteur de suppression est installé.
Redémarrez votre Mac pour terminer sa configuration.</translation>
    </message>
    <message>
        <source>Please select the app you want to remove first.</source>
        <translation>Choisissez d'abord l'application à supprimer.</translation>
    </message>
    <message>
        <source>Click the Run Analysis button to check on the installation of target app and start the uninstall in setp 2.</source>
        <translation>Cliquez sur « Lancer l'analyse » pour examiner l'installation de l'application ; la désinstallation commence à l'étape 2.</translation>
    </message>
    <message>
        <source>This is running now; the removal quits it:</source>
        <translation>Ceci est en cours d'exécution ; la suppression le quittera :</translation>
    </message>
    <message>
        <source>These are running now; the removal quits them:</source>
        <translation>Ceux-ci sont en cours d'exécution ; la suppression les quittera :</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 ?</source>
        <translation>Voulez-vous vraiment supprimer %1 ?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>It is still running.</source>
        <translation>Il est toujours en cours d'exécution.</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, maintenant %2</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>restaurée</translation>
    </message>
    <message>
        <source>partly restored</source>
        <translation>restaurée en partie</translation>
    </message>
    <message>
        <source>%1 of %2 items</source>
        <translation>%1 sur %2 éléments</translation>
    </message>
    <message>
        <source>the helper, kept for restore</source>
        <translation>l’assistant, conservé pour la restauration</translation>
    </message>
    <message>
        <source>you, kept for restore</source>
        <translation>vous, conservé pour la restauration</translation>
    </message>
    <message>
        <source>The application and %1 besides it will be removed, %2 altogether.</source>
        <translation>L’application et %1 en plus seront supprimés, %2 au total.</translation>
    </message>
    <message>
        <source>The application will be removed, %1.</source>
        <translation>L’application sera supprimée, %1.</translation>
    </message>
    <message>
        <source>1 permission, password or setting will be taken out of the system&apos;s stores.</source>
        <translation>1 autorisation, mot de passe ou réglage sera retiré des magasins du système.</translation>
    </message>
    <message>
        <source>%1 permissions, passwords or settings will be taken out of the system&apos;s stores.</source>
        <translation>%1 autorisations, mots de passe ou réglages seront retirés des magasins du système.</translation>
    </message>
    <message>
        <source>1 command will be run as the administrator.</source>
        <translation>1 commande sera exécutée en tant qu’administrateur.</translation>
    </message>
    <message>
        <source>%1 commands will be run as the administrator.</source>
        <translation>%1 commandes seront exécutées en tant qu’administrateur.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>%1 (user id %2)</source>
        <translation>%1 (identifiant d'utilisateur %2)</translation>
    </message>
    <message>
        <source>user id %1</source>
        <translation>identifiant d'utilisateur %1</translation>
    </message>
    <message>
        <source>the application itself</source>
        <translation>l'application elle-même</translation>
    </message>
    <message>
        <source>the user's own data (in %1)</source>
        <translation>données personnelles de l'utilisateur (dans %1)</translation>
    </message>
    <message>
        <source>a line of the maker's removal list for this application</source>
        <translation>une ligne de la liste de suppression de l'éditeur pour cette application</translation>
    </message>
    <message>
        <source>a folder in the home that often holds the user's own data</source>
        <translation>un dossier du dossier personnel qui contient souvent des données de l'utilisateur</translation>
    </message>
    <message>
        <source>named by the product's cleanup routine (%1)</source>
        <translation>désigné par la routine de nettoyage du produit (%1)</translation>
    </message>
    <message>
        <source>named by the maker's removal list: %1</source>
        <translation>désigné par la liste de suppression de l'éditeur : %1</translation>
    </message>
    <message>
        <source>part of Vendrel's own installation</source>
        <translation>fait partie de l'installation de Vendrel</translation>
    </message>
    <message>
        <source>runs a program of the application: %1</source>
        <translation>exécute un programme de l'application : %1</translation>
    </message>
    <message>
        <source>runs %1, inside the application</source>
        <translation>exécute %1, dans l'application</translation>
    </message>
    <message>
        <source>runs %1, a helper of the application</source>
        <translation>exécute %1, un assistant de l'application</translation>
    </message>
    <message>
        <source>runs %1</source>
        <translation>exécute %1</translation>
    </message>
    <message>
        <source>a launch job of the application</source>
        <translation>une tâche de lancement de l'application</translation>
    </message>
    <message>
        <source>carries the identifier %1 (%2)</source>
        <translation>porte l'identifiant %1 (%2)</translation>
    </message>
    <message>
        <source>carries the identifier %1</source>
        <translation>porte l'identifiant %1</translation>
    </message>
    <message>
        <source>named after the application "%1" in the home folder</source>
        <translation>nommé d'après l'application « %1 », dans le dossier personnel</translation>
    </message>
    <message>
        <source>named after the application "%1"</source>
        <translation>nommé d'après l'application « %1 »</translation>
    </message>
    <message>
        <source>named after the application in its maker's folder (%1)</source>
        <translation>nommé d'après l'application, dans le dossier de son éditeur (%1)</translation>
    </message>
    <message>
        <source>named with the developer's team identifier %1 (%2)</source>
        <translation>nommé avec l'identifiant d'équipe du développeur %1 (%2)</translation>
    </message>
    <message>
        <source>named with the developer's team identifier %1</source>
        <translation>nommé avec l'identifiant d'équipe du développeur %1</translation>
    </message>
    <message>
        <source>named by the application group %1 (%2)</source>
        <translation>nommé d'après le groupe d'applications %1 (%2)</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier, routine, removal list or program links it to the application)</source>
        <translation>trouvé par le seul nom de l'application (aucun identifiant, routine, liste de suppression ni programme ne le relie à l'application)</translation>
    </message>
    <message>
        <source>kept with its program %1, which stays: a launch job is never left without its program</source>
        <translation>conservé avec son programme %1, qui reste : une tâche de lancement n'est jamais laissée sans son programme</translation>
    </message>
    <message>
        <source>kept with the launch job %1, which stays: a launch job is never left without its program</source>
        <translation>conservé avec la tâche de lancement %1, qui reste : une tâche de lancement n'est jamais laissée sans son programme</translation>
    </message>
    <message>
        <source>its label %1 carries the identifier %2</source>
        <translation>son étiquette %1 porte l'identifiant %2</translation>
    </message>
    <message>
        <source>named with the identifier %1</source>
        <translation>nommé avec l'identifiant %1</translation>
    </message>
    <message>
        <source>names %1 among its associated bundles</source>
        <translation>mentionne %1 parmi ses paquets associés</translation>
    </message>
    <message>
        <source>installed by package %1, which installed the application</source>
        <translation>installé par le paquet %1, qui a installé l'application</translation>
    </message>
    <message>
        <source>installed by package %1, installed with %2</source>
        <translation>installé par le paquet %1, installé avec %2</translation>
    </message>
    <message>
        <source>installed by package %1</source>
        <translation>installé par le paquet %1</translation>
    </message>
    <message>
        <source>also installed by package %1, which stays</source>
        <translation>également installé par le paquet %1, qui reste</translation>
    </message>
    <message>
        <source>the program of the launch job %1</source>
        <translation>le programme de la tâche de lancement %1</translation>
    </message>
    <message>
        <source>the receipt of package %1, forgotten once its files went</source>
        <translation>le reçu du paquet %1, oublié une fois ses fichiers supprimés</translation>
    </message>
    <message>
        <source>nothing else is in the folder</source>
        <translation>rien d'autre n'est dans le dossier</translation>
    </message>
    <message>
        <source>its program %1 climbs out of its folder or runs through a link and is not followed</source>
        <translation>son programme %1 sort de son dossier ou passe par un lien, et n'est pas suivi</translation>
    </message>
    <message>
        <source>a link to %1, inside the application</source>
        <translation>un lien vers %1, dans l'application</translation>
    </message>
    <message>
        <source>its identifier %1 is of the application's family</source>
        <translation>son identifiant %1 est de la famille de l'application</translation>
    </message>
    <message>
        <source>names a program inside the application</source>
        <translation>mentionne un programme dans l'application</translation>
    </message>
    <message>
        <source>the system extension %1 of the application</source>
        <translation>l'extension système %1 de l'application</translation>
    </message>
    <message>
        <source>%1 holds a configuration of %2</source>
        <translation>%1 contient une configuration de %2</translation>
    </message>
    <message>
        <source>matched by %1</source>
        <translation>trouvé par %1</translation>
    </message>
    <message>
        <source>to your Trash</source>
        <translation>dans votre Corbeille</translation>
    </message>
    <message>
        <source>to the administrator's Trash</source>
        <translation>dans la Corbeille de l'administrateur</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>supprimé</translation>
    </message>
    <message>
        <source>put back</source>
        <translation>remis en place</translation>
    </message>
    <message>
        <source>The file inside that refused: %1</source>
        <translation>Le fichier à l'intérieur qui a refusé : %1</translation>
    </message>
    <message>
        <source>Install Vendrel's helper (Vendrel asks an administrator to approve it the next time it needs it), then remove the application again.</source>
        <translation>Installez l'assistant de Vendrel (Vendrel demande l'accord d'un administrateur la prochaine fois qu'il en a besoin), puis supprimez de nouveau l'application.</translation>
    </message>
    <message>
        <source>The application is still installed, so nothing else was removed.</source>
        <translation>L'application est toujours installée : rien d'autre n'a été supprimé.</translation>
    </message>
    <message>
        <source>Quit it and remove it again.</source>
        <translation>Quittez-la puis supprimez-la de nouveau.</translation>
    </message>
    <message>
        <source>It is in use.</source>
        <translation>Il est en cours d'utilisation.</translation>
    </message>
    <message>
        <source>It is in use by %1.</source>
        <translation>Il est utilisé par %1.</translation>
    </message>
    <message>
        <source>Quit the program that uses it, then remove it again.</source>
        <translation>Quittez le programme qui l'utilise, puis supprimez-le de nouveau.</translation>
    </message>
    <message>
        <source>Quit %1, then remove it again.</source>
        <translation>Quittez %1, puis supprimez-le de nouveau.</translation>
    </message>
    <message>
        <source>It is locked: its immutable flag is set.</source>
        <translation>Il est verrouillé : son attribut immuable est activé.</translation>
    </message>
    <message>
        <source>Unlock it: in Finder choose Get Info and clear Locked, or run chflags nouchg "%1" in Terminal; then remove it again.</source>
        <translation>Déverrouillez-le : dans le Finder, choisissez Lire les informations et décochez Verrouillé, ou exécutez chflags nouchg "%1" dans Terminal ; puis supprimez-le de nouveau.</translation>
    </message>
    <message>
        <source>Vendrel may not move it (permission denied).</source>
        <translation>Vendrel n'a pas le droit de le déplacer (permission refusée).</translation>
    </message>
    <message>
        <source>Give Vendrel Full Disk Access in System Settings &gt; Privacy &amp; Security &gt; Full Disk Access, or remove it as an administrator.</source>
        <translation>Donnez à Vendrel l'accès complet au disque dans Réglages Système &gt; Confidentialité et sécurité &gt; Accès complet au disque, ou supprimez-le en tant qu'administrateur.</translation>
    </message>
    <message>
        <source>It belongs to another user: %1.</source>
        <translation>Il appartient à un autre utilisateur : %1.</translation>
    </message>
    <message>
        <source>Ask %1, or an administrator, to remove it.</source>
        <translation>Demandez à %1, ou à un administrateur, de le supprimer.</translation>
    </message>
    <message>
        <source>It needs administrator rights, and Vendrel's helper could not be reached.</source>
        <translation>Il faut des droits d'administrateur, et l'assistant de Vendrel était injoignable.</translation>
    </message>
    <message>
        <source>Vendrel's helper did not answer in time.</source>
        <translation>L'assistant de Vendrel n'a pas répondu à temps.</translation>
    </message>
    <message>
        <source>Restart your Mac so that the helper starts again, then remove the application again.</source>
        <translation>Redémarrez votre Mac pour relancer l'assistant, puis supprimez de nouveau l'application.</translation>
    </message>
    <message>
        <source>Vendrel's helper refused to remove it.</source>
        <translation>L'assistant de Vendrel a refusé de le supprimer.</translation>
    </message>
    <message>
        <source>Remove it as an administrator; the system log says why the helper refused.</source>
        <translation>Supprimez-le en tant qu'administrateur ; le journal système indique pourquoi l'assistant a refusé.</translation>
    </message>
    <message>
        <source>The helper said: %1. Remove it as an administrator.</source>
        <translation>L'assistant a répondu : %1. Supprimez-le en tant qu'administrateur.</translation>
    </message>
    <message>
        <source>Vendrel's helper does not find it among the application's items.</source>
        <translation>L'assistant de Vendrel ne le trouve pas parmi les éléments de l'application.</translation>
    </message>
    <message>
        <source>Remove it yourself if you are sure it belongs to the application.</source>
        <translation>Supprimez-le vous-même si vous êtes sûr qu'il appartient à l'application.</translation>
    </message>
    <message>
        <source>It is in a protected place (%1).</source>
        <translation>Il se trouve dans un emplacement protégé (%1).</translation>
    </message>
    <message>
        <source>Vendrel never removes it; the system or another program needs it.</source>
        <translation>Vendrel ne le supprime jamais ; le système ou un autre programme en a besoin.</translation>
    </message>
    <message>
        <source>The system keeps it until you remove it in System Settings.</source>
        <translation>Le système le conserve jusqu'à ce que vous le supprimiez dans Réglages Système.</translation>
    </message>
    <message>
        <source>Remove it in System Settings.</source>
        <translation>Supprimez-le dans Réglages Système.</translation>
    </message>
    <message>
        <source>It stays with %1, which stays.</source>
        <translation>Il reste avec %1, qui reste aussi.</translation>
    </message>
    <message>
        <source>Check both in the plan to remove them together, or keep both.</source>
        <translation>Cochez les deux dans le plan pour les supprimer ensemble, ou gardez les deux.</translation>
    </message>
    <message>
        <source>It could not be moved.</source>
        <translation>Il n'a pas pu être déplacé.</translation>
    </message>
    <message>
        <source>It could not be moved: %1.</source>
        <translation>Il n'a pas pu être déplacé : %1.</translation>
    </message>
    <message>
        <source>Check the file's permissions and the disk, then remove it again.</source>
        <translation>Vérifiez les autorisations du fichier et le disque, puis supprimez-le de nouveau.</translation>
    </message>
    <message>
        <source>It is still there.</source>
        <translation>Il est toujours là.</translation>
    </message>
    <message>
        <source>Remove it again, or move it to the Trash yourself.</source>
        <translation>Supprimez-le de nouveau, ou placez-le vous-même dans la Corbeille.</translation>
    </message>
    <message>
        <source>the launch job %1 (%2)</source>
        <translation>la tâche de lancement %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (processus %2)</translation>
    </message>
    <message>
        <source>%1 has been successfully removed.</source>
        <translation>%1 a été supprimé avec succès.</translation>
    </message>
    <message>
        <source>%1 was removed, but some of it is still running.</source>
        <translation>%1 a été supprimé, mais une partie s'exécute encore.</translation>
    </message>
    <message>
        <source>%1 was removed, but 1 item of it is still there and some of it is still running.</source>
        <translation>%1 a été supprimé, mais 1 de ses éléments est toujours là et une partie s'exécute encore.</translation>
    </message>
    <message>
        <source>%1 was removed, but 1 item of it is still there.</source>
        <translation>%1 a été supprimé, mais 1 de ses éléments est toujours là.</translation>
    </message>
    <message>
        <source>%1 was removed, but %2 items of it are still there and some of it is still running.</source>
        <translation>%1 a été supprimé, mais %2 de ses éléments sont toujours là et une partie s'exécute encore.</translation>
    </message>
    <message>
        <source>%1 was removed, but %2 items of it are still there.</source>
        <translation>%1 a été supprimé, mais %2 de ses éléments sont toujours là.</translation>
    </message>
    <message>
        <source>%1 to your Trash</source>
        <translation>%1 dans votre Corbeille</translation>
    </message>
    <message>
        <source>%1 to the administrator's Trash</source>
        <translation>%1 dans la Corbeille de l'administrateur</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 supprimés</translation>
    </message>
    <message>
        <source>Besides the application, %1 (%2) went: %3.</source>
        <translation>En plus de l'application, %1 (%2) sont partis : %3.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Altogether %1 folders and %2 files were deleted, freed %3 space.</source>
        <translation>Au total, %1 dossiers et %2 fichiers ont été supprimés, libérant %3.</translation>
    </message>
    <message>
        <source>Note: If you find the relevant processes of %1 still running after removal, please restart macOS. The relevant processes of %1 will be removed automatically after the restart.</source>
        <translation>Remarque : si des processus de %1 s'exécutent encore après la suppression, redémarrez macOS. Les processus de %1 disparaîtront d'eux-mêmes après le redémarrage.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 n'a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>It is still at %1. Nothing else was removed. Quit it if it is running, make sure Vendrel's helper is installed, and try again.</source>
        <translation>Elle se trouve toujours dans %1. Rien d'autre n'a été supprimé. Quittez-la si elle s'exécute, vérifiez que l'assistant de Vendrel est installé, puis réessayez.</translation>
    </message>
    <message>
        <source>Analyzing in the 1nd stage...</source>
        <translation>Analyse, étape 1 sur 3…</translation>
    </message>
    <message>
        <source>Analyzing in the 2nd stage...</source>
        <translation>Analyse, étape 2 sur 3…</translation>
    </message>
    <message>
        <source>Analyzing in the 3nd stage...</source>
        <translation>Analyse, étape 3 sur 3…</translation>
    </message>
    <message>
        <source>The removal database is being loaded...</source>
        <translation>Chargement de la base de données de suppression…</translation>
    </message>
    <message>
        <source>Folders: %1  Files: %2</source>
        <translation>Dossiers : %1  Fichiers : %2</translation>
    </message>
    <message>
        <source>Folders: %1   Files: %2   Size: %3</source>
        <translation>Dossiers : %1   Fichiers : %2   Taille : %3</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>uninstall difficulty</comment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>uninstall difficulty</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>uninstall difficulty</comment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Diffcult</source>
        <comment>uninstall difficulty</comment>
        <translation>Très difficile</translation>
    </message>
    <message>
        <source>Uninstall Difficulty: %1(%2)</source>
        <translation>Difficulté de désinstallation : %1 (%2)</translation>
    </message>
    <message>
        <source>; </source>
        <translation> ; </translation>
    </message>
    <message>
        <source>bundle in the Trash</source>
        <translation>paquet dans la Corbeille</translation>
    </message>
    <message>
        <source>container metadata</source>
        <translation>métadonnées du conteneur</translation>
    </message>
    <message>
        <source>launch job without its program</source>
        <translation>tâche de lancement sans son programme</translation>
    </message>
    <message>
        <source>identifier in several places</source>
        <translation>identifiant à plusieurs endroits</translation>
    </message>
    <message>
        <source>package receipt</source>
        <translation>reçu de paquet</translation>
    </message>
    <message>
        <source>A launch job of the application is still installed.</source>
        <translation>Une tâche launchd de l’application est toujours installée.</translation>
    </message>
    <message>
        <source>Unload it (&quot;sudo launchctl bootout system %1&quot; for a daemon, &quot;launchctl bootout gui/$(id -u) %1&quot; for an agent), then move it and the program it runs to the Trash.</source>
        <translation>Déchargez-la (« sudo launchctl bootout system %1 » pour un démon, « launchctl bootout gui/$(id -u) %1 » pour un agent), puis placez-la dans la Corbeille avec le programme qu’elle exécute.</translation>
    </message>
    <message>
        <source>The launch job %1 is still loaded.</source>
        <translation>La tâche launchd %1 est toujours chargée.</translation>
    </message>
    <message>
        <source>Unload it with &quot;sudo launchctl remove %1&quot;, or restart your Mac.</source>
        <translation>Déchargez-la avec « sudo launchctl remove %1 » ou redémarrez votre Mac.</translation>
    </message>
    <message>
        <source>A privileged helper of the application is still installed.</source>
        <translation>Un outil d’assistance privilégié de l’application est toujours installé.</translation>
    </message>
    <message>
        <source>Move it to the Trash as an administrator once no launch job runs it.</source>
        <translation>Placez-le dans la Corbeille en tant qu’administrateur dès qu’aucune tâche launchd ne l’exécute.</translation>
    </message>
    <message>
        <source>A kernel extension of the application is still installed.</source>
        <translation>Une extension du noyau de l’application est toujours installée.</translation>
    </message>
    <message>
        <source>Move it to the Trash as an administrator, then restart your Mac.</source>
        <translation>Placez-la dans la Corbeille en tant qu’administrateur, puis redémarrez votre Mac.</translation>
    </message>
    <message>
        <source>A system extension of the application is still active.</source>
        <translation>Une extension système de l’application est toujours active.</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Login Items &amp; Extensions &gt; Extensions and turn it off, then restart your Mac.</source>
        <translation>Ouvrez Réglages Système &gt; Général &gt; Ouverture et extensions &gt; Extensions, désactivez-la, puis redémarrez votre Mac.</translation>
    </message>
    <message>
        <source>An input method of the application is still installed.</source>
        <translation>Une méthode de saisie de l’application est toujours installée.</translation>
    </message>
    <message>
        <source>Remove it from System Settings &gt; Keyboard &gt; Input Sources, then move it to the Trash.</source>
        <translation>Retirez-la dans Réglages Système &gt; Clavier &gt; Méthodes de saisie, puis placez-la dans la Corbeille.</translation>
    </message>
    <message>
        <source>A command-line link into the removed application is still there.</source>
        <translation>Un lien de ligne de commande vers l’application supprimée est toujours présent.</translation>
    </message>
    <message>
        <source>Delete the link (&quot;rm %1&quot;); it runs nothing any more.</source>
        <translation>Supprimez le lien (« rm %1 ») ; il n’exécute plus rien.</translation>
    </message>
    <message>
        <source>Remove it yourself.</source>
        <translation>Supprimez-le vous-même.</translation>
    </message>
    <message>
        <source>removed, kept for restore</source>
        <translation>supprimé, conservé pour la restauration</translation>
    </message>
    <message>
        <source>the folder macOS gives the application by its name &quot;%1&quot; in %2</source>
        <translation>le dossier que macOS donne à l’application sous son nom « %1 » dans %2</translation>
    </message>
    <message>
        <source>the file named after the application &quot;%1&quot; in %2</source>
        <translation>le fichier nommé d’après l’application « %1 » dans %2</translation>
    </message>
    <message>
        <source>%1 carries the maker's identifier prefix %2 (of %3; no other installed application's identifier begins with it)</source>
        <translation>%1 porte le préfixe d'identifiant %2 de l'éditeur (de %3 ; aucun identifiant d'une autre application installée ne commence ainsi)</translation>
    </message>
    <message>
        <source>its label %1</source>
        <translation>son étiquette %1</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>son nom</translation>
    </message>
    <message>
        <source>its identifier %1</source>
        <translation>son identifiant %1</translation>
    </message>
    <message>
        <source>its extension id %1, by its domain,</source>
        <translation>son identifiant d'extension %1, par son domaine,</translation>
    </message>
    <message>
        <source>the privileged helper's name</source>
        <translation>le nom de l'assistant privilégié</translation>
    </message>
    <message>
        <source>%1 holds a configuration that</source>
        <translation>%1 contient une configuration qui</translation>
    </message>
    <message>
        <source>%1 names what</source>
        <translation>ce que nomme %1</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier or program links it to the application)</source>
        <translation>trouvé uniquement par le nom de l'application (aucun identifiant ni programme ne le relie à l'application)</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier links it to the application)</source>
        <translation>trouvé uniquement par le nom de l'application (aucun identifiant ne le relie à l'application)</translation>
    </message>
    <message>
        <source>installed by package %1, named with the identifier %2</source>
        <translation>installé par le paquet %1, nommé avec l'identifiant %2</translation>
    </message>
    <message>
        <source>the system extension %1</source>
        <translation>l'extension système %1</translation>
    </message>
    <message>
        <source>a Safari extension named exactly like the application</source>
        <translation>une extension Safari portant exactement le nom de l'application</translation>
    </message>
    <message>
        <source>its "external_crx" lies inside the application</source>
        <translation>son « external_crx » se trouve dans l'application</translation>
    </message>
    <message>
        <source>names the identifier %1</source>
        <translation>nomme l'identifiant %1</translation>
    </message>
    <message>
        <source>its extension id %1 carries the identifier %2</source>
        <translation>son identifiant d'extension %1 porte l'identifiant %2</translation>
    </message>
    <message>
        <source>its extension id %1 names the application's domain</source>
        <translation>son identifiant d'extension %1 nomme le domaine de l'application</translation>
    </message>
    <message>
        <source>points Firefox to an extension inside the application</source>
        <translation>indique à Firefox une extension située dans l'application</translation>
    </message>
    <message>
        <source>a privileged helper named with the identifier %1</source>
        <translation>un assistant privilégié nommé avec l'identifiant %1</translation>
    </message>
    <message>
        <source>%1 names the team %2</source>
        <translation>%1 nomme l'équipe %2</translation>
    </message>
    <message>
        <source>%1 names %2</source>
        <translation>%1 nomme %2</translation>
    </message>
    <message>
        <source>%1 lists %2</source>
        <translation>%1 répertorie %2</translation>
    </message>
    <message>
        <source>installed by a package whose application is gone</source>
        <translation>installé par un paquet dont l'application a disparu</translation>
    </message>
    <message>
        <source>its container's metadata names %1</source>
        <translation>les métadonnées de son conteneur nomment %1</translation>
    </message>
    <message>
        <source>a launch job whose program is gone: %1</source>
        <translation>une tâche de lancement dont le programme a disparu : %1</translation>
    </message>
    <message>
        <source>it belongs to the installed application %1</source>
        <translation>il appartient à l'application installée %1</translation>
    </message>
    <message>
        <source>it shared with the installed application %1</source>
        <translation>il est partagé avec l'application installée %1</translation>
    </message>
    <message>
        <source>it holds %1, which stays: %2</source>
        <translation>il contient %1, qui reste : %2</translation>
    </message>
    <message>
        <source>%1: removing the job alone would leave it half removed</source>
        <translation>%1 : supprimer la tâche seule la laisserait à moitié supprimée</translation>
    </message>
    <message>
        <source>its program %1 is part of %2, which stays</source>
        <translation>son programme %1 fait partie de %2, qui reste</translation>
    </message>
    <message>
        <source>its program %1 is a protected place (%2)</source>
        <translation>son programme %1 est un emplacement protégé (%2)</translation>
    </message>
    <message>
        <source>its program %1 is also installed by package %2</source>
        <translation>son programme %1 est aussi installé par le paquet %2</translation>
    </message>
    <message>
        <source>its program %1 is also run by the launch job %2 (%3), which stays: job and program stay together</source>
        <translation>son programme %1 est aussi exécuté par la tâche de lancement %2 (%3), qui reste : tâche et programme restent ensemble</translation>
    </message>
    <message>
        <source>also run by the launch job %1 (%2), which stays</source>
        <translation>aussi exécuté par la tâche de lancement %1 (%2), qui reste</translation>
    </message>
    <message>
        <source>the launch job %1 (%2) runs it and stays</source>
        <translation>la tâche de lancement %1 (%2) l'exécute et reste</translation>
    </message>
    <message>
        <source>a saved password is the user's: it goes only when you check it</source>
        <translation>un mot de passe enregistré appartient à l'utilisateur : il n'est supprimé que si vous le cochez</translation>
    </message>
    <message>
        <source>left alone: %1 (%2)</source>
        <translation>laissé tel quel : %1 (%2)</translation>
    </message>
    <message>
        <source>the application may have entries in it</source>
        <translation>l'application peut y avoir des entrées</translation>
    </message>
    <message>
        <source>denied</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>allowed</source>
        <translation>autorisé</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>limité</translation>
    </message>
    <message>
        <source>not decided</source>
        <translation>non décidé</translation>
    </message>
    <message>
        <source>the client is the application's bundle</source>
        <translation>le client est le paquet de l'application</translation>
    </message>
    <message>
        <source>the client is a program inside the bundle</source>
        <translation>le client est un programme situé dans le paquet</translation>
    </message>
    <message>
        <source>the client %1 is %2</source>
        <translation>le client %1 est : %2</translation>
    </message>
    <message>
        <source>its %1 is %2 %3</source>
        <translation>son champ « %1 » est %2 %3</translation>
    </message>
    <message>
        <source>its %1 names %2, %3</source>
        <translation>son champ « %1 » nomme %2, %3</translation>
    </message>
    <message>
        <source>service</source>
        <translation>service</translation>
    </message>
    <message>
        <source>label</source>
        <translation>étiquette</translation>
    </message>
    <message>
        <source>account</source>
        <translation>compte</translation>
    </message>
    <message>
        <source>access group</source>
        <translation>groupe d'accès</translation>
    </message>
    <message>
        <source>it opens the application</source>
        <translation>il ouvre l'application</translation>
    </message>
    <message>
        <source>it points into the application's bundle</source>
        <translation>il pointe dans le paquet de l'application</translation>
    </message>
    <message>
        <source>the application's bundle identifier</source>
        <translation>l'identifiant de paquet de l'application</translation>
    </message>
    <message>
        <source>team identifier in its signature</source>
        <translation>identifiant d'équipe dans sa signature</translation>
    </message>
    <message>
        <source>application group in its signature</source>
        <translation>groupe d'applications dans sa signature</translation>
    </message>
    <message>
        <source>application group in the signature of its %1</source>
        <translation>groupe d'applications dans la signature de son %1</translation>
    </message>
    <message>
        <source>identifier of its %1</source>
        <translation>identifiant de son %1</translation>
    </message>
    <message>
        <source>login item</source>
        <translation>élément d'ouverture</translation>
    </message>
    <message>
        <source>plug-in</source>
        <translation>module</translation>
    </message>
    <message>
        <source>XPC service</source>
        <translation>service XPC</translation>
    </message>
    <message>
        <source>helper</source>
        <translation>assistant</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>owned by another user</source>
        <translation>appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>locked by another program</source>
        <translation>verrouillé par un autre programme</translation>
    </message>
    <message>
        <source>not a readable privacy database</source>
        <translation>pas une base de confidentialité lisible</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>n'a pas pu être lu</translation>
    </message>
    <message>
        <source>not a property list that can be read</source>
        <translation>pas une liste de propriétés lisible</translation>
    </message>
    <message>
        <source>privacy permission for all users: %1, %2</source>
        <translation>autorisation de confidentialité pour tous les utilisateurs : %1, %2</translation>
    </message>
    <message>
        <source>privacy permission: %1, %2</source>
        <translation>autorisation de confidentialité : %1, %2</translation>
    </message>
    <message>
        <source>privacy permissions for all users</source>
        <translation>autorisations de confidentialité pour tous les utilisateurs</translation>
    </message>
    <message>
        <source>privacy permissions</source>
        <translation>autorisations de confidentialité</translation>
    </message>
    <message>
        <source>saved internet password: %1, account %2</source>
        <translation>mot de passe internet enregistré : %1, compte %2</translation>
    </message>
    <message>
        <source>saved password: %1, account %2</source>
        <translation>mot de passe enregistré : %1, compte %2</translation>
    </message>
    <message>
        <source>saved passwords: keychain</source>
        <translation>mots de passe enregistrés : trousseau</translation>
    </message>
    <message>
        <source>notification settings: %1</source>
        <translation>réglages des notifications : %1</translation>
    </message>
    <message>
        <source>notification settings</source>
        <translation>réglages des notifications</translation>
    </message>
    <message>
        <source>Dock tile: %1</source>
        <translation>icône du Dock : %1</translation>
    </message>
    <message>
        <source>Dock tile (other): %1</source>
        <translation>icône du Dock (dossiers et documents) : %1</translation>
    </message>
    <message>
        <source>network extension configuration of %1</source>
        <translation>configuration d'extension réseau de %1</translation>
    </message>
    <message>
        <source>configuration profile %1 naming the team %2</source>
        <translation>profil de configuration %1 nommant l'équipe %2</translation>
    </message>
    <message>
        <source>configuration profile %1 naming %2</source>
        <translation>profil de configuration %1 nommant %2</translation>
    </message>
    <message>
        <source>login item %1</source>
        <translation>élément d'ouverture %1</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisation</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendriers</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Developer Tools</source>
        <translation>Outils de développement</translation>
    </message>
    <message>
        <source>Files and Folders</source>
        <translation>Fichiers et dossiers</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Surveillance de l'entrée</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Service de localisation</translation>
    </message>
    <message>
        <source>Media and Apple Music</source>
        <translation>Médias et Apple Music</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Accessibility (events)</source>
        <translation>Accessibilité (événements)</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement de l'écran</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Reconnaissance vocale</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Accès complet au disque</translation>
    </message>
    <message>
        <source>App Management</source>
        <translation>Gestion des apps</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Dossier Bureau</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Dossier Documents</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Dossier Téléchargements</translation>
    </message>
    <message>
        <source>Network Volumes</source>
        <translation>Volumes réseau</translation>
    </message>
    <message>
        <source>Removable Volumes</source>
        <translation>Volumes amovibles</translation>
    </message>
    <message>
        <source>A kernel extension stays loaded until the Mac restarts: restart after the removal (or unload it first with "sudo kmutil unload -b %1").</source>
        <translation>Une extension du noyau reste chargée jusqu'au redémarrage du Mac : redémarrez après la suppression (ou déchargez-la d'abord avec "sudo kmutil unload -b %1").</translation>
    </message>
    <message>
        <source>The system removes an activated system extension, not the Finder: run "systemextensionsctl uninstall &lt;team&gt; %1" (or open System Settings &gt; General &gt; Login Items &amp; Extensions &gt; Extensions and turn it off), then restart.</source>
        <translation>C'est le système qui supprime une extension système activée, pas le Finder : exécutez "systemextensionsctl uninstall &lt;team&gt; %1" (ou ouvrez Réglages Système &gt; Général &gt; Ouverture et extensions &gt; Extensions et désactivez-la), puis redémarrez.</translation>
    </message>
    <message>
        <source>Open System Settings &gt; Network &gt; VPN &amp; Filters (or VPN), select the application's configuration and click Remove (-).</source>
        <translation>Ouvrez Réglages Système &gt; Réseau &gt; VPN et filtres (ou VPN), sélectionnez la configuration de l'application et cliquez sur Supprimer (-).</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Device Management (Profiles), select the profile "%1" and click Remove (-); or find its identifier with "sudo profiles list" and run "sudo profiles remove -identifier &lt;identifier&gt;".</source>
        <translation>Ouvrez Réglages Système &gt; Général &gt; Gestion des appareils (Profils), sélectionnez le profil "%1" et cliquez sur Supprimer (-) ; ou trouvez son identifiant avec "sudo profiles list" et exécutez "sudo profiles remove -identifier &lt;identifier&gt;".</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Login Items, select %1 under "Open at Login" or "Allow in the Background" and click Remove (-).</source>
        <translation>Ouvrez Réglages Système &gt; Général &gt; Ouverture, sélectionnez %1 sous « Ouvrir à la connexion » ou « Autoriser en arrière-plan » et cliquez sur Supprimer (-).</translation>
    </message>
    <message>
        <source>not an absolute path</source>
        <translation>pas un chemin absolu</translation>
    </message>
    <message>
        <source>the path holds a NUL character</source>
        <translation>le chemin contient un caractère NUL</translation>
    </message>
    <message>
        <source>the path has an empty component</source>
        <translation>le chemin a un composant vide</translation>
    </message>
    <message>
        <source>the path has a "." or ".." component</source>
        <translation>le chemin a un composant "." ou ".."</translation>
    </message>
    <message>
        <source>the volume's root</source>
        <translation>la racine du volume</translation>
    </message>
    <message>
        <source>a top-level folder of the volume</source>
        <translation>un dossier de premier niveau du volume</translation>
    </message>
    <message>
        <source>a system folder</source>
        <translation>un dossier système</translation>
    </message>
    <message>
        <source>a Library folder</source>
        <translation>un dossier Library</translation>
    </message>
    <message>
        <source>a shared Library folder</source>
        <translation>un dossier partagé de Library</translation>
    </message>
    <message>
        <source>a home folder or /Users/Shared</source>
        <translation>un dossier de départ ou /Users/Shared</translation>
    </message>
    <message>
        <source>a standard folder of a home folder</source>
        <translation>un dossier standard d'un dossier de départ</translation>
    </message>
    <message>
        <source>a standard folder of root's home folder</source>
        <translation>un dossier standard du dossier de départ de root</translation>
    </message>
    <message>
        <source>the home folder</source>
        <translation>le dossier de départ</translation>
    </message>
    <message>
        <source>a standard folder of the home folder</source>
        <translation>un dossier standard du dossier de départ</translation>
    </message>
    <message>
        <source>outside what the requesting user may remove (an administrator may)</source>
        <translation>hors de ce que l'utilisateur demandeur peut supprimer (un administrateur le peut)</translation>
    </message>
    <message>
        <source>a parent folder is a symbolic link: %1</source>
        <translation>un dossier parent est un lien symbolique : %1</translation>
    </message>
    <message>
        <source>lies in another user's home folder</source>
        <translation>se trouve dans le dossier de départ d'un autre utilisateur</translation>
    </message>
    <message>
        <source>lies outside the places a removal may touch</source>
        <translation>se trouve hors des emplacements qu'une suppression peut toucher</translation>
    </message>
    <message>
        <source>not a Trash folder</source>
        <translation>pas un dossier Corbeille</translation>
    </message>
    <message>
        <source>a parent folder cannot be opened without following links</source>
        <translation>un dossier parent ne peut pas être ouvert sans suivre de liens</translation>
    </message>
    <message>
        <source>already in the Trash</source>
        <translation>déjà dans la Corbeille</translation>
    </message>
    <message>
        <source>the Trash cannot be opened</source>
        <translation>la Corbeille ne peut pas être ouverte</translation>
    </message>
    <message>
        <source>the item could not be copied to the Trash</source>
        <translation>l'élément n'a pas pu être copié dans la Corbeille</translation>
    </message>
    <message>
        <source>the item could not be removed from its place</source>
        <translation>l'élément n'a pas pu être retiré de son emplacement</translation>
    </message>
    <message>
        <source>no free name in the Trash</source>
        <translation>aucun nom libre dans la Corbeille</translation>
    </message>
    <message>
        <source>the record for restore could not be written</source>
        <translation>l'enregistrement pour la restauration n'a pas pu être écrit</translation>
    </message>
    <message>
        <source>tccutil could not be started</source>
        <translation>tccutil n'a pas pu être lancé</translation>
    </message>
    <message>
        <source>the privacy database: %1</source>
        <translation>la base de confidentialité : %1</translation>
    </message>
    <message>
        <source>tccutil did not reset it (exit status %1)</source>
        <translation>tccutil ne l'a pas réinitialisée (code de sortie %1)</translation>
    </message>
    <message>
        <source>the keychain could not be read</source>
        <translation>le trousseau n'a pas pu être lu</translation>
    </message>
    <message>
        <source>security could not be started</source>
        <translation>security n'a pas pu être lancé</translation>
    </message>
    <message>
        <source>security did not delete it (exit status %1)</source>
        <translation>security ne l'a pas supprimé (code de sortie %1)</translation>
    </message>
    <message>
        <source>the property list cannot be read</source>
        <translation>la liste de propriétés ne peut pas être lue</translation>
    </message>
    <message>
        <source>the property list could not be written</source>
        <translation>la liste de propriétés n'a pas pu être écrite</translation>
    </message>
    <message>
        <source>"%1" lies in %2, which only root writes</source>
        <translation>« %1 » se trouve dans %2, où seul root écrit</translation>
    </message>
    <message>
        <source>"%1" %2</source>
        <translation>« %1 » %2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>« %1 » : %2</translation>
    </message>
    <message>
        <source>the file access of user %1 cannot be taken</source>
        <translation>l'accès aux fichiers de l'utilisateur %1 ne peut pas être pris</translation>
    </message>
    <message>
        <source>in the Trash without its put-back record</source>
        <translation>dans la Corbeille sans son enregistrement de remise en place</translation>
    </message>
    <message>
        <source>not found in the Trash</source>
        <translation>introuvable dans la Corbeille</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>n'est plus dans la Corbeille</translation>
    </message>
    <message>
        <source>moved by the daemon as it was cut short: only root can look for it in root's Trash</source>
        <translation>déplacé par le service lors d'une interruption : seul root peut le chercher dans la Corbeille de root</translation>
    </message>
    <message>
        <source>not found in root's Trash</source>
        <translation>introuvable dans la Corbeille de root</translation>
    </message>
    <message>
        <source>no longer in root's Trash</source>
        <translation>n'est plus dans la Corbeille de root</translation>
    </message>
    <message>
        <source>the record's item does not lie in a Trash</source>
        <translation>l'élément de l'enregistrement ne se trouve dans aucune Corbeille</translation>
    </message>
    <message>
        <source>the original folder may not be written</source>
        <translation>le dossier d'origine ne peut pas être modifié</translation>
    </message>
    <message>
        <source>the original folder cannot be reached without following links</source>
        <translation>le dossier d'origine ne peut pas être atteint sans suivre de liens</translation>
    </message>
    <message>
        <source>the original folder cannot be opened without following links</source>
        <translation>le dossier d'origine ne peut pas être ouvert sans suivre de liens</translation>
    </message>
    <message>
        <source>something already exists at the original place</source>
        <translation>quelque chose existe déjà à l'emplacement d'origine</translation>
    </message>
    <message>
        <source>the record cannot be read</source>
        <translation>l'enregistrement ne peut pas être lu</translation>
    </message>
    <message>
        <source>an entry of the record cannot be read</source>
        <translation>une entrée de l'enregistrement ne peut pas être lue</translation>
    </message>
    <message>
        <source>the record names another database</source>
        <translation>l'enregistrement nomme une autre base</translation>
    </message>
    <message>
        <source>the record names another keychain</source>
        <translation>l'enregistrement nomme un autre trousseau</translation>
    </message>
    <message>
        <source>the keychain is left alone: %1</source>
        <translation>le trousseau est laissé tel quel : %1</translation>
    </message>
    <message>
        <source>the record names another file</source>
        <translation>l'enregistrement nomme un autre fichier</translation>
    </message>
    <message>
        <source>the property list cannot be read; it is left as it is</source>
        <translation>la liste de propriétés ne peut pas être lue ; elle reste telle quelle</translation>
    </message>
    <message>
        <source>the property list is not shaped as expected</source>
        <translation>la liste de propriétés n'a pas la forme attendue</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>search of the usual places</source>
        <translation>recherche dans les emplacements habituels</translation>
    </message>
    <message>
        <source>search of the launch jobs by their program</source>
        <translation>recherche des tâches de lancement par leur programme</translation>
    </message>
    <message>
        <source>the product's cleanup routine %1</source>
        <translation>la routine de nettoyage du produit %1</translation>
    </message>
    <message>
        <source>the maker's removal list: %1</source>
        <translation>la liste de suppression de l'éditeur : %1</translation>
    </message>
    <message>
        <source>the leftover finder, by %1</source>
        <translation>la recherche de restes, par %1</translation>
    </message>
    <message>
        <source>the reset's search, by %1</source>
        <translation>la recherche de la réinitialisation, par %1</translation>
    </message>
    <message>
        <source>package %1</source>
        <translation>paquet %1</translation>
    </message>
    <message>
        <source>the application's bundle</source>
        <translation>le paquet de l'application</translation>
    </message>
    <message>
        <source>Vendrel's own removal</source>
        <translation>la suppression de Vendrel lui-même</translation>
    </message>
    <message>
        <source>the search for removed applications</source>
        <translation>la recherche d'applications supprimées</translation>
    </message>
    <message>
        <source>the stores the system shares</source>
        <translation>les magasins partagés du système</translation>
    </message>
    <message>
        <source>launch job</source>
        <translation>tâche de lancement</translation>
    </message>
    <message>
        <source>program of a launch job</source>
        <translation>programme d'une tâche de lancement</translation>
    </message>
    <message>
        <source>command-line link</source>
        <translation>lien de ligne de commande</translation>
    </message>
    <message>
        <source>kernel extension</source>
        <translation>extension du noyau</translation>
    </message>
    <message>
        <source>browser extension</source>
        <translation>extension de navigateur</translation>
    </message>
    <message>
        <source>browser manifest</source>
        <translation>manifeste de navigateur</translation>
    </message>
    <message>
        <source>privileged helper</source>
        <translation>assistant privilégié</translation>
    </message>
    <message>
        <source>system extension</source>
        <translation>extension système</translation>
    </message>
    <message>
        <source>network extension</source>
        <translation>extension réseau</translation>
    </message>
    <message>
        <source>configuration profile</source>
        <translation>profil de configuration</translation>
    </message>
    <message>
        <source>login items</source>
        <translation>éléments d'ouverture</translation>
    </message>
    <message>
        <source>launch daemons</source>
        <translation>daemons de lancement</translation>
    </message>
    <message>
        <source>launch agents</source>
        <translation>agents de lancement</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>préférences</translation>
    </message>
    <message>
        <source>receipts</source>
        <translation>reçus</translation>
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
        <translation>état enregistré</translation>
    </message>
    <message>
        <source>containers</source>
        <translation>conteneurs</translation>
    </message>
    <message>
        <source>group containers</source>
        <translation>conteneurs de groupe</translation>
    </message>
    <message>
        <source>logs</source>
        <translation>journaux</translation>
    </message>
    <message>
        <source>recent documents</source>
        <translation>documents récents</translation>
    </message>
    <message>
        <source>temporary folders</source>
        <translation>dossiers temporaires</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>identifiant</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>own folder</source>
        <translation>dossier propre</translation>
    </message>
    <message>
        <source>maker's folder</source>
        <translation>dossier de l'éditeur</translation>
    </message>
    <message>
        <source>team identifier</source>
        <translation>identifiant d'équipe</translation>
    </message>
    <message>
        <source>program path</source>
        <translation>chemin du programme</translation>
    </message>
    <message>
        <source>application group</source>
        <translation>groupe d'applications</translation>
    </message>
    <message>
        <source>dot-folder</source>
        <translation>dossier à point</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 est : %2</translation>
    </message>
    <message>
        <source>Commands run as root</source>
        <translation>Commandes exécutées en tant que root</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>Réglages du système</translation>
    </message>
    <message>
        <source>1 permission, password or setting was taken out of the system&apos;s stores.</source>
        <translation>1 autorisation, mot de passe ou réglage a été retiré des magasins du système.</translation>
    </message>
    <message>
        <source>%1 permissions, passwords or settings were taken out of the system&apos;s stores.</source>
        <translation>%1 autorisations, mots de passe ou réglages ont été retirés des magasins du système.</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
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
    <name>ResultPage</name>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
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
    <name>StandardButtons</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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