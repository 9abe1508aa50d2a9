<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Vendrel</source>
        <translation>Acerca de Vendrel</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
</context>
<context>
    <name>AdminPasswordDialog</name>
    <message>
        <source>Vendrel wants to install its helper tool.</source>
        <translation>Vendrel quiere instalar su herramienta auxiliar.</translation>
    </message>
    <message>
        <source>The helper removes what needs administrator rights. Enter an administrator's name and password to allow this.</source>
        <translation>El auxiliar elimina lo que requiere derechos de administrador. Introduzca el nombre y la contraseña de un administrador para permitirlo.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>Instalar auxiliar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>Search the files and the plan</source>
        <translation>Buscar en los archivos y el plan</translation>
    </message>
    <message>
        <source>Files inside the application</source>
        <translation>Archivos dentro de la aplicación</translation>
    </message>
    <message>
        <source>Removal plan</source>
        <translation>Plan de eliminación</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Removed by</source>
        <translation>Eliminado por</translation>
    </message>
    <message>
        <source>Why it is listed</source>
        <translation>Por qué aparece</translation>
    </message>
</context>
<context>
    <name>AnalysisProgressDialog</name>
    <message>
        <source>Analysing</source>
        <translation>Analizando</translation>
    </message>
</context>
<context>
    <name>CatalogueGrid</name>
    <message>
        <source>Application in %1, version %2</source>
        <translation>Aplicación en %1, versión %2</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Tamaño: %1</translation>
    </message>
</context>
<context>
    <name>CataloguePage</name>
    <message>
        <source>Installed applications</source>
        <translation>Aplicaciones instaladas</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Buscar aplicaciones</translation>
    </message>
    <message>
        <source>Show Apple's applications</source>
        <translation>Mostrar las aplicaciones de Apple</translation>
    </message>
    <message>
        <source>Select the application you want to remove, then run the analysis.</source>
        <translation>Seleccione la aplicación que quiere eliminar y ejecute el análisis.</translation>
    </message>
</context>
<context>
    <name>DifficultyTipDialog</name>
    <message>
        <source>Uninstall Difficulty</source>
        <translation>Dificultad de desinstalación</translation>
    </message>
    <message>
        <source>What is "Uninstall Difficulty"?</source>
        <translation>¿Qué es la «dificultad de desinstalación»?</translation>
    </message>
    <message>
        <source>It counts the places outside its bundle where an application keeps files: support folders, preferences, caches, containers, receipts and helpers inside the bundle.

Easy: few traces, the Trash would almost do.  Normal and Hard: more places to clean.  255: the application needs a special removal, which Vendrel knows how to do.</source>
        <translation>Cuenta los lugares fuera de su paquete donde una aplicación guarda archivos: carpetas de soporte, preferencias, cachés, contenedores, recibos y auxiliares dentro del paquete.

Fácil: pocos rastros, casi bastaría la Papelera.  Normal y Difícil: más lugares que limpiar.  255: la aplicación necesita una eliminación especial, que Vendrel sabe hacer.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
</context>
<context>
    <name>FirstStartDialog</name>
    <message>
        <source>Welcome to Vendrel</source>
        <translation>Bienvenido a Vendrel</translation>
    </message>
    <message>
        <source>Vendrel removes an application together with everything it left on your Mac: its caches, preferences, support folders, launch jobs and installer receipts.

Choose an application in Step 1, review the removal plan in Step 2, and remove exactly what you left checked. You can also drop an application onto the window.</source>
        <translation>Vendrel elimina una aplicación junto con todo lo que dejó en su Mac: cachés, preferencias, carpetas de soporte, tareas de inicio y recibos de instalación.

Elija una aplicación en el paso 1, revise el plan de eliminación en el paso 2 y elimine exactamente lo que dejó marcado. También puede soltar una aplicación sobre la ventana.</translation>
    </message>
    <message>
        <source>The helper and the administrator</source>
        <translation>El auxiliar y el administrador</translation>
    </message>
    <message>
        <source>Some items lie outside your home folder (in /Library, the launch daemons, the installer receipts). Only an administrator may remove them.

Vendrel installs a small helper once, which asks for an administrator's password. The helper removes only the items of a plan you confirmed, and nothing inside your home folder.</source>
        <translation>Algunos elementos están fuera de su carpeta de inicio (en /Library, los daemons de inicio, los recibos de instalación). Solo un administrador puede eliminarlos.

Vendrel instala una vez un pequeño auxiliar, que pide la contraseña de un administrador. El auxiliar elimina solo los elementos de un plan que usted confirmó, y nada dentro de su carpeta de inicio.</translation>
    </message>
    <message>
        <source>The Trash and Restore</source>
        <translation>La Papelera y Restaurar</translation>
    </message>
    <message>
        <source>What you remove goes to the Trash, never straight away: the items in your home folder to your Trash, the system items to the administrator's Trash.

After a removal, Restore puts everything back where it was. The History page lists every past removal with its own Restore. Only if you choose to delete at once in the confirmation are the items gone for good.</source>
        <translation>Lo que elimina va a la Papelera, nunca directamente: los elementos de su carpeta de inicio a su Papelera, los del sistema a la Papelera del administrador.

Tras una eliminación, Restaurar devuelve todo a su sitio. La página Historial muestra cada eliminación anterior con su propio Restaurar. Solo si elige eliminar de inmediato en la confirmación, los elementos desaparecen para siempre.</translation>
    </message>
    <message>
        <source>May Vendrel report removals?</source>
        <translation>¿Puede Vendrel informar de las eliminaciones?</translation>
    </message>
    <message>
        <source>With your permission, Vendrel tells its maker the name of each application you remove and your macOS version, to improve the list of what applications leave behind. Nothing else is sent: no file names, no account, no address book.

Nothing is sent until you allow it. You can change your answer at any time in the Vendrel menu, or with "Vendrel settings --report on" or "off" on the command line.</source>
        <translation>Con su permiso, Vendrel comunica a su fabricante el nombre de cada aplicación que elimina y su versión de macOS, para mejorar la lista de lo que dejan las aplicaciones. No se envía nada más: ni nombres de archivo, ni cuenta, ni agenda.

No se envía nada hasta que lo permita. Puede cambiar su respuesta en cualquier momento en el menú Vendrel, o con "Vendrel settings --report on" u "off" en la línea de comandos.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Don't Send</source>
        <translation>No enviar</translation>
    </message>
    <message>
        <source>Allow Reports</source>
        <translation>Permitir informes</translation>
    </message>
    <message>
        <source>Each removed application's name and the macOS version are sent to the maker.</source>
        <translation>Se envían al fabricante el nombre de cada aplicación eliminada y la versión de macOS.</translation>
    </message>
    <message>
        <source>Nothing is sent.</source>
        <translation>No se envía nada.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>FormerAppsDialog</name>
    <message>
        <source>Leftovers of removed applications</source>
        <translation>Restos de aplicaciones eliminadas</translation>
    </message>
    <message>
        <source>These applications are gone, but their files stayed. Only what names an application by its identifier or program starts checked; what only its name fits is for you to check.</source>
        <translation>Estas aplicaciones ya no están, pero sus archivos se quedaron. Solo lo que nombra una aplicación por su identificador o su programa empieza marcado; lo que solo coincide con su nombre lo marca usted.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Por qué</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Remove Checked</source>
        <translation>Eliminar lo marcado</translation>
    </message>
    <message>
        <source>Looking for leftovers of removed applications…</source>
        <translation>Buscando restos de aplicaciones eliminadas…</translation>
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
        <translation>%1 — sin marcar: el nombre por sí solo no es prueba</translation>
    </message>
    <message>
        <source>Outside your home folder: Vendrel's helper removes it.</source>
        <translation>Fuera de su carpeta de inicio: lo elimina el asistente de Vendrel.</translation>
    </message>
    <message>
        <source>No leftovers of removed applications were found.</source>
        <translation>No se encontraron restos de aplicaciones eliminadas.</translation>
    </message>
    <message numerus="yes">
        <source>%n removed application(s) left files behind (%1).</source>
        <translation>
            <numerusform>%n aplicación eliminada dejó archivos (%1).</numerusform>
            <numerusform>%n aplicaciones eliminadas dejaron archivos (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is checked.</source>
        <translation>No hay nada marcado.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Eliminando…</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) went to the Trash.</source>
        <translation>
            <numerusform>%n elemento fue a la Papelera.</numerusform>
            <numerusform>%n elementos fueron a la Papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) are still there: they need Vendrel's helper.</source>
        <translation>
            <numerusform>%n elemento sigue ahí: necesita el asistente de Vendrel.</numerusform>
            <numerusform>%n elementos siguen ahí: necesitan el asistente de Vendrel.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Vendrel Help</source>
        <translation>Ayuda de Vendrel</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Buscar en la ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Step 1 lists the applications installed on this Mac. Type in the search field to narrow the list, sort it by name, size, kind or location, or drop an application from the Finder onto the window. Select one and press Run Analysis.</source>
        <translation>El paso 1 muestra las aplicaciones instaladas en este Mac. Escriba en el campo de búsqueda para acotar la lista, ordénela por nombre, tamaño, tipo o ubicación, o suelte una aplicación del Finder sobre la ventana. Seleccione una y pulse Ejecutar análisis.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Step 2 shows the removal plan: every item the removal would touch, grouped by location, with its size and who removes it. Items that only the application's name links to it start unchecked, with the reason; check or uncheck any item. Nothing you leave unchecked is touched.</source>
        <translation>El paso 2 muestra el plan de eliminación: cada elemento que tocaría la eliminación, agrupado por ubicación, con su tamaño y quién lo elimina. Los elementos que solo el nombre de la aplicación relaciona con ella empiezan sin marcar, con el motivo; marque o desmarque cualquiera. No se toca nada de lo que deje sin marcar.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Complete Uninstall asks for confirmation. The checked items go to the Trash: those in your home folder to your Trash, system items to the administrator's Trash. If you choose to delete at once in the confirmation, they are deleted and cannot be put back.</source>
        <translation>Desinstalar por completo pide confirmación. Los elementos marcados van a la Papelera: los de su carpeta de inicio a su Papelera, los del sistema a la del administrador. Si en la confirmación elige eliminar de inmediato, se eliminan y no se pueden devolver.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Step 3 tells what went and what stayed, and why. Restore puts the whole removal back where it was. The History page (View menu) lists every past removal with its own Restore.</source>
        <translation>El paso 3 indica lo que se fue, lo que se quedó y por qué. Restaurar devuelve toda la eliminación a su sitio. La página Historial (menú Visualización) muestra cada eliminación anterior con su propio Restaurar.</translation>
    </message>
    <message>
        <source>The kinds of items in the plan</source>
        <translation>Los tipos de elementos del plan</translation>
    </message>
    <message>
        <source>&lt;b&gt;Application&lt;/b&gt;: the application bundle itself. &lt;b&gt;Preferences, caches, support files, containers&lt;/b&gt;: settings and data the application kept for you; removing them loses those settings. &lt;b&gt;Launch agents and daemons&lt;/b&gt;: programs the application had the system start; removing one stops the service after a restart. &lt;b&gt;Privileged helpers and extensions&lt;/b&gt;: system components installed with an administrator's approval; the helper removes them, and a restart completes it. &lt;b&gt;Receipts&lt;/b&gt;: the installer's records of what it installed. &lt;b&gt;Command-list actions&lt;/b&gt;: steps from the maker's removal database, run by the helper.</source>
        <translation>&lt;b&gt;Aplicación&lt;/b&gt;: el propio paquete de la aplicación. &lt;b&gt;Preferencias, cachés, archivos de soporte, contenedores&lt;/b&gt;: ajustes y datos que la aplicación guardaba para usted; al eliminarlos se pierden esos ajustes. &lt;b&gt;Agentes y daemons de inicio&lt;/b&gt;: programas que la aplicación hacía arrancar al sistema; al eliminar uno, el servicio se detiene tras reiniciar. &lt;b&gt;Auxiliares privilegiados y extensiones&lt;/b&gt;: componentes del sistema instalados con la aprobación de un administrador; el auxiliar los elimina y un reinicio lo completa. &lt;b&gt;Recibos&lt;/b&gt;: los registros del instalador de lo que instaló. &lt;b&gt;Acciones de la lista de comandos&lt;/b&gt;: pasos de la base de eliminación del fabricante, ejecutados por el auxiliar.</translation>
    </message>
    <message>
        <source>When something goes wrong</source>
        <translation>Cuando algo sale mal</translation>
    </message>
    <message>
        <source>&lt;b&gt;Could not be removed&lt;/b&gt;: quit the application (and anything it started), then remove it again. &lt;b&gt;Needs administrator rights&lt;/b&gt;: make sure Vendrel's helper is installed; an administrator approves it at Vendrel's start. &lt;b&gt;Still running&lt;/b&gt;: restart the Mac. &lt;b&gt;Not a place applications are removed from&lt;/b&gt;: move the application to the Applications folder first. &lt;b&gt;Restore could not put an item back&lt;/b&gt;: something now occupies its place; move it aside and restore again, or take the item from the Trash yourself.</source>
        <translation>&lt;b&gt;No se pudo eliminar&lt;/b&gt;: cierre la aplicación (y lo que haya iniciado) y vuelva a eliminarla. &lt;b&gt;Requiere derechos de administrador&lt;/b&gt;: asegúrese de que el auxiliar de Vendrel está instalado; un administrador lo aprueba al iniciar Vendrel. &lt;b&gt;Sigue ejecutándose&lt;/b&gt;: reinicie el Mac. &lt;b&gt;No es un lugar del que se eliminen aplicaciones&lt;/b&gt;: mueva primero la aplicación a la carpeta Aplicaciones. &lt;b&gt;Restaurar no pudo devolver un elemento&lt;/b&gt;: algo ocupa ahora su lugar; apártelo y restaure de nuevo, o saque usted mismo el elemento de la Papelera.</translation>
    </message>
    <message>
        <source>Reports to the maker</source>
        <translation>Informes al fabricante</translation>
    </message>
    <message>
        <source>Only if you allowed it at the first start (Vendrel menu, Report Removals to the Maker), Vendrel sends the name of each removed application and your macOS version. The reviews form sends only what you type into it.</source>
        <translation>Solo si lo permitió en el primer inicio (menú Vendrel, Informar de las eliminaciones al fabricante), Vendrel envía el nombre de cada aplicación eliminada y su versión de macOS. El formulario de opiniones envía solo lo que usted escribe en él.</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Past removals</source>
        <translation>Eliminaciones anteriores</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Eliminada</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>No removal has been recorded yet.</source>
        <translation>Todavía no se ha registrado ninguna eliminación.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Put the chosen removal back where it was</source>
        <translation>Deshacer la eliminación elegida</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Reset…</source>
        <translation>Restablecer…</translation>
    </message>
    <message>
        <source>Remove this application's settings, caches and support files, and keep the application</source>
        <translation>Eliminar los ajustes, cachés y archivos de soporte de esta aplicación y conservar la aplicación</translation>
    </message>
    <message>
        <source>Vendrel</source>
        <translation>Vendrel</translation>
    </message>
    <message>
        <source>Step 1 of 3 · Choose an application</source>
        <translation>Paso 1 de 3 · Elegir una aplicación</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>Aplicaciones instaladas</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Buscar aplicaciones</translation>
    </message>
    <message>
        <source>Search the files and the plan</source>
        <translation>Buscar en los archivos y el plan</translation>
    </message>
    <message>
        <source>Files inside the application</source>
        <translation>Archivos dentro de la aplicación</translation>
    </message>
    <message>
        <source>Removal plan</source>
        <translation>Plan de eliminación</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Put the application and everything that went with it back where it was</source>
        <translation>Devolver la aplicación y todo lo que se fue con ella a su sitio</translation>
    </message>
    <message>
        <source>Past removals</source>
        <translation>Eliminaciones anteriores</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>About Vendrel</source>
        <translation>Acerca de Vendrel</translation>
    </message>
    <message>
        <source>Report Removals to the Maker</source>
        <translation>Informar de las eliminaciones al fabricante</translation>
    </message>
    <message>
        <source>Send the name of each removed application and the macOS version to the maker</source>
        <translation>Enviar al fabricante el nombre de cada aplicación eliminada y la versión de macOS</translation>
    </message>
    <message>
        <source>The setting could not be saved.</source>
        <translation>No se pudo guardar el ajuste.</translation>
    </message>
    <message>
        <source>%1 cannot be written, or it is not a readable property list. It was left as it was; nothing is sent until the setting is saved.</source>
        <translation>No se puede escribir %1 o no es una lista de propiedades legible. Se dejó como estaba; no se envía nada hasta que se guarde el ajuste.</translation>
    </message>
    <message>
        <source>Remove Vendrel…</source>
        <translation>Eliminar Vendrel…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>As the System</source>
        <translation>Como el sistema</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Vendrel Help</source>
        <translation>Ayuda de Vendrel</translation>
    </message>
    <message>
        <source>Welcome Guide</source>
        <translation>Guía de bienvenida</translation>
    </message>
    <message>
        <source>Step 2 of 3 · Review what will be removed</source>
        <translation>Paso 2 de 3 · Revisar lo que se eliminará</translation>
    </message>
    <message>
        <source>Step 3 of 3 · Done</source>
        <translation>Paso 3 de 3 · Hecho</translation>
    </message>
    <message>
        <source>History · Past removals</source>
        <translation>Historial · Eliminaciones anteriores</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>No malware list: the maker's server did not send it</source>
        <translation>Sin lista de software malicioso: el servidor del fabricante no la envió</translation>
    </message>
    <message>
        <source>Malware list of %1: the maker's server did not confirm it</source>
        <translation>Lista de software malicioso del %1: el servidor del fabricante no la confirmó</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the malware list's date</comment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Editor: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Installation date: %1</source>
        <translation>Fecha de instalación: %1</translation>
    </message>
    <message>
        <source>Files inside the application (%1)</source>
        <translation>Archivos dentro de la aplicación (%1)</translation>
    </message>
    <message>
        <source>Listing everything that goes with it…</source>
        <translation>Enumerando todo lo que la acompaña…</translation>
    </message>
    <message>
        <source>The removal plan could not be made: %1</source>
        <translation>No se pudo crear el plan de eliminación: %1</translation>
    </message>
    <message>
        <source>The removal plan is made when the removal starts: the application, its support files, caches and preferences, and what the maker's removal list names.</source>
        <translation>El plan de eliminación se crea al empezar la eliminación: la aplicación, sus archivos de soporte, cachés y preferencias, y lo que nombra la lista de eliminación del fabricante.</translation>
    </message>
    <message>
        <source>Listing everything that goes with the application…</source>
        <translation>Enumerando todo lo que acompaña a la aplicación…</translation>
    </message>
    <message>
        <source>Left unchecked: %1</source>
        <translation>Sin marcar: %1</translation>
    </message>
    <message>
        <source>
Found by: %1</source>
        <translation>
Encontrado por: %1</translation>
    </message>
    <message>
        <source>
The application itself always goes.</source>
        <translation>
La propia aplicación siempre se elimina.</translation>
    </message>
    <message>
        <source>Removal plan (%1 of %2 checked)</source>
        <translation>Plan de eliminación (%1 de %2 marcados)</translation>
    </message>
    <message>
        <source>%1 will be removed, %2 altogether.</source>
        <translation>Se eliminarán %1, %2 en total.</translation>
    </message>
    <message>
        <source>1 unchecked item stays.</source>
        <translation>1 elemento sin marcar se queda.</translation>
    </message>
    <message>
        <source>%1 unchecked items stay.</source>
        <translation>%1 elementos sin marcar se quedan.</translation>
    </message>
    <message>
        <source>When checked, the items skip the Trash and are deleted for good.</source>
        <translation>Si está marcado, los elementos no pasan por la Papelera y se eliminan para siempre.</translation>
    </message>
    <message>
        <source>Removing %1…</source>
        <translation>Eliminando %1…</translation>
    </message>
    <message>
        <source>%1 was not removed.</source>
        <translation>%1 no se eliminó.</translation>
    </message>
    <message>
        <source>It is at %1, which is not a place applications are removed from (an Applications folder, a Desktop or a PreferencePanes folder).</source>
        <translation>Está en %1, que no es un lugar del que se eliminen aplicaciones (una carpeta Aplicaciones, un Escritorio o una carpeta PreferencePanes).</translation>
    </message>
    <message>
        <source>Restart your Mac to finish: part of the application was still running or loaded by the system when it was removed.</source>
        <translation>Reinicie el Mac para terminar: parte de la aplicación seguía ejecutándose o cargada por el sistema cuando se eliminó.</translation>
    </message>
    <message>
        <source>Quit it, or restart your Mac.</source>
        <translation>Ciérrelo o reinicie el Mac.</translation>
    </message>
    <message>
        <source>Nothing that was checked is left behind.</source>
        <translation>No queda nada de lo que estaba marcado.</translation>
    </message>
    <message>
        <source>What stayed (%1)</source>
        <translation>Lo que se quedó (%1)</translation>
    </message>
    <message>
        <source>1 item you left unchecked was kept.</source>
        <translation>Se conservó 1 elemento que dejó sin marcar.</translation>
    </message>
    <message>
        <source>%1 items you left unchecked were kept.</source>
        <translation>Se conservaron %1 elementos que dejó sin marcar.</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>Restaurando…</translation>
    </message>
    <message>
        <source>Nothing of %1 was put back.</source>
        <translation>No se devolvió nada de %1.</translation>
    </message>
    <message>
        <source>The record of this removal is no longer in the history.</source>
        <translation>El registro de esta eliminación ya no está en el historial.</translation>
    </message>
    <message>
        <source>Put back:</source>
        <translation>Devuelto:</translation>
    </message>
    <message>
        <source>Already in place:</source>
        <translation>Ya en su sitio:</translation>
    </message>
    <message>
        <source>Not put back:</source>
        <translation>No devuelto:</translation>
    </message>
    <message>
        <source>Removed by the helper, still in the administrator's Trash:</source>
        <translation>Eliminado por el auxiliar, aún en la Papelera del administrador:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Restaurado</translation>
    </message>
    <message>
        <source>Restore Again</source>
        <translation>Restaurar de nuevo</translation>
    </message>
    <message>
        <source>%1 was put back.</source>
        <translation>%1 se devolvió.</translation>
    </message>
    <message>
        <source>%1 was put back only in part.</source>
        <translation>%1 se devolvió solo en parte.</translation>
    </message>
    <message>
        <source>Nothing of it was in the Trash any more.</source>
        <translation>Ya no había nada en la Papelera.</translation>
    </message>
    <message>
        <source>Reviews</source>
        <translation>Opiniones</translation>
    </message>
    <message>
        <source>Write a review of Vendrel</source>
        <translation>Escribir una opinión sobre Vendrel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Vendrel's version and the maker's addresses</source>
        <translation>Versión de Vendrel y direcciones del fabricante</translation>
    </message>
    <message>
        <source>Run Analysis</source>
        <translation>Ejecutar análisis</translation>
    </message>
    <message>
        <source>Find everything that belongs to the chosen application</source>
        <translation>Encontrar todo lo que pertenece a la aplicación elegida</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Look for installed applications again</source>
        <translation>Volver a buscar aplicaciones instaladas</translation>
    </message>
    <message>
        <source>Back to the list of applications</source>
        <translation>Volver a la lista de aplicaciones</translation>
    </message>
    <message>
        <source>Complete Uninstall</source>
        <translation>Desinstalar por completo</translation>
    </message>
    <message>
        <source>Remove the checked items of the plan, after a confirmation</source>
        <translation>Eliminar los elementos marcados del plan, tras una confirmación</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation>Volver a la lista</translation>
    </message>
    <message>
        <source>What is "Uninstall Difficulty"?</source>
        <translation>¿Qué es la «dificultad de desinstalación»?</translation>
    </message>
    <message>
        <source>A new version is released. Update now for free!</source>
        <translation>Hay una nueva versión. ¡Actualice ahora gratis!</translation>
    </message>
    <message>
        <source>Choose one with the arrow keys; Return analyses it</source>
        <translation>Elija una con las flechas; Intro la analiza</translation>
    </message>
    <message>
        <source>Shows the applications whose name, identifier or folder holds the text</source>
        <translation>Muestra las aplicaciones cuyo nombre, identificador o carpeta contiene el texto</translation>
    </message>
    <message>
        <source>Sort applications</source>
        <translation>Ordenar aplicaciones</translation>
    </message>
    <message>
        <source>By name, size, kind or location</source>
        <translation>Por nombre, tamaño, tipo o ubicación</translation>
    </message>
    <message>
        <source>Lists Apple's own applications too</source>
        <translation>Muestra también las aplicaciones de Apple</translation>
    </message>
    <message>
        <source>Shows only the files and plan items whose name or path holds the text</source>
        <translation>Muestra solo los archivos y elementos del plan cuyo nombre o ruta contiene el texto</translation>
    </message>
    <message>
        <source>Click a column's header to sort by it</source>
        <translation>Haga clic en el encabezado de una columna para ordenar</translation>
    </message>
    <message>
        <source>Every item the removal would touch, by location; Space checks or unchecks the current item</source>
        <translation>Cada elemento que tocaría la eliminación, por ubicación; Espacio marca o desmarca el elemento actual</translation>
    </message>
    <message>
        <source>What stayed</source>
        <translation>Lo que se quedó</translation>
    </message>
    <message>
        <source>Items still there after the removal, and why</source>
        <translation>Elementos que siguen ahí tras la eliminación, y por qué</translation>
    </message>
    <message>
        <source>Choose one and press Restore</source>
        <translation>Elija una y pulse Restaurar</translation>
    </message>
    <message>
        <source>Put the chosen removal back</source>
        <translation>Devolver la eliminación elegida</translation>
    </message>
    <message>
        <source>Back to where you were</source>
        <translation>Volver a donde estaba</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Ordenar por nombre</translation>
    </message>
    <message>
        <source>Sort by size</source>
        <translation>Ordenar por tamaño</translation>
    </message>
    <message>
        <source>Sort by kind</source>
        <translation>Ordenar por tipo</translation>
    </message>
    <message>
        <source>Sort by location</source>
        <translation>Ordenar por ubicación</translation>
    </message>
    <message>
        <source>A step from the maker's removal list, run by the helper as administrator. It may stop a service or remove system files of the application.</source>
        <translation>Un paso de la lista de eliminación del fabricante, ejecutado por el auxiliar como administrador. Puede detener un servicio o eliminar archivos del sistema de la aplicación.</translation>
    </message>
    <message>
        <source>Stops a background service of the application. It may keep running until you log out or restart the Mac.</source>
        <translation>Detiene un servicio en segundo plano de la aplicación. Puede seguir ejecutándose hasta que cierre la sesión o reinicie el Mac.</translation>
    </message>
    <message>
        <source>A system extension. Restart the Mac to finish its removal; if macOS asks, approve the change in System Settings &gt; Privacy &amp; Security.</source>
        <translation>Una extensión del sistema. Reinicie el Mac para terminar su eliminación; si macOS lo pide, apruebe el cambio en Ajustes del Sistema &gt; Privacidad y seguridad.</translation>
    </message>
    <message>
        <source>A helper that runs as administrator: what the application does with administrator rights stops working. Restart the Mac if it is still running.</source>
        <translation>Un auxiliar que se ejecuta como administrador: lo que la aplicación hace con derechos de administrador deja de funcionar. Reinicie el Mac si sigue ejecutándose.</translation>
    </message>
    <message>
        <source>A system component: other programs of the same maker may rely on it. Remove it only if you use none of them; the helper needs administrator rights for it.</source>
        <translation>Un componente del sistema: otros programas del mismo fabricante pueden depender de él. Elimínelo solo si no usa ninguno de ellos; el auxiliar necesita derechos de administrador para ello.</translation>
    </message>
    <message>
        <source>Needs administrator rights: Vendrel's helper removes it into the administrator's Trash.</source>
        <translation>Requiere derechos de administrador: el auxiliar de Vendrel lo mueve a la Papelera del administrador.</translation>
    </message>
    <message>
        <source>%1 is not an installed application.</source>
        <translation>%1 no es una aplicación instalada.</translation>
    </message>
    <message>
        <source>Vendrel removes applications from this Mac's Applications folders, Desktop and PreferencePanes folders. Drop an application from one of them, or choose it in the list.</source>
        <translation>Vendrel elimina aplicaciones de las carpetas Aplicaciones, el Escritorio y las carpetas PreferencePanes de este Mac. Suelte una aplicación de una de ellas, o elíjala en la lista.</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminada</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>interrumpida</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>eliminada</translation>
    </message>
    <message>
        <source>Nothing of %1 can be put back.</source>
        <translation>No se puede devolver nada de %1.</translation>
    </message>
    <message>
        <source>Deleted at once, so they cannot be put back:</source>
        <translation>Eliminados de inmediato, así que no se pueden devolver:</translation>
    </message>
    <message>
        <source>the helper, as administrator</source>
        <translation>el auxiliar, como administrador</translation>
    </message>
    <message>
        <source>you, to your Trash</source>
        <translation>usted, a su Papelera</translation>
    </message>
    <message>
        <source>bundle</source>
        <translation>paquete</translation>
    </message>
    <message>
        <source>application data</source>
        <translation>datos de la aplicación</translation>
    </message>
    <message>
        <source>user data</source>
        <translation>datos del usuario</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>compartido</translation>
    </message>
    <message>
        <source>system component</source>
        <translation>componente del sistema</translation>
    </message>
    <message>
        <source>permission</source>
        <translation>permiso</translation>
    </message>
    <message>
        <source>password</source>
        <translation>contraseña</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>ajuste</translation>
    </message>
    <message>
        <source>Permissions and settings</source>
        <translation>Permisos y ajustes</translation>
    </message>
    <message>
        <source>A saved password. Once removed, the application no longer signs in by itself; Vendrel keeps it only in this removal&apos;s record, for restore.</source>
        <translation>Una contraseña guardada. Una vez eliminada, la aplicación ya no inicia sesión por sí sola; Vendrel solo la guarda en el registro de esta eliminación, para restaurarla.</translation>
    </message>
    <message>
        <source>Delete them at once instead of moving them to the Trash
(they cannot be put back, not even by Restore)</source>
        <translation>Eliminarlos de inmediato en lugar de moverlos a la Papelera
(no se podrán devolver, ni siquiera con Restaurar)</translation>
    </message>
    <message>
        <source>Leftovers of Removed Applications…</source>
        <translation>Restos de aplicaciones eliminadas…</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Helper Tool</source>
        <translation>Herramienta auxiliar</translation>
    </message>
    <message>
        <source>The remove-engine is installed successfully.
Please reboot your macOS to complete its configurations.</source>
        <translation>El motor de eliminación se ha instalado correctamente.
Reinicie su Mac para completar la configuración.</translation>
    </message>
    <message>
        <source>Please select the app you want to remove first.</source>
        <translation>Seleccione primero la aplicación que desea eliminar.</translation>
    </message>
    <message>
        <source>Click the Run Analysis button to check on the installation of target app and start the uninstall in setp 2.</source>
        <translation>Pulse «Analizar» para revisar la instalación de la aplicación; la desinstalación empieza en el paso 2.</translation>
    </message>
    <message>
        <source>This is running now; the removal quits it:</source>
        <translation>Esto se está ejecutando; la eliminación lo cerrará:</translation>
    </message>
    <message>
        <source>These are running now; the removal quits them:</source>
        <translation>Esto se está ejecutando; la eliminación lo cerrará todo:</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 ?</source>
        <translation>¿Seguro que desea eliminar %1?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>It is still running.</source>
        <translation>Todavía se está ejecutando.</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, ahora %2</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>restaurada</translation>
    </message>
    <message>
        <source>partly restored</source>
        <translation>restaurada en parte</translation>
    </message>
    <message>
        <source>%1 of %2 items</source>
        <translation>%1 de %2 elementos</translation>
    </message>
    <message>
        <source>the helper, kept for restore</source>
        <translation>el asistente, guardado para restaurar</translation>
    </message>
    <message>
        <source>you, kept for restore</source>
        <translation>usted, guardado para restaurar</translation>
    </message>
    <message>
        <source>The application and %1 besides it will be removed, %2 altogether.</source>
        <translation>Se eliminarán la aplicación y %1 además de ella, %2 en total.</translation>
    </message>
    <message>
        <source>The application will be removed, %1.</source>
        <translation>Se eliminará la aplicación, %1.</translation>
    </message>
    <message>
        <source>1 permission, password or setting will be taken out of the system&apos;s stores.</source>
        <translation>Se quitará 1 permiso, contraseña o ajuste de los almacenes del sistema.</translation>
    </message>
    <message>
        <source>%1 permissions, passwords or settings will be taken out of the system&apos;s stores.</source>
        <translation>Se quitarán %1 permisos, contraseñas o ajustes de los almacenes del sistema.</translation>
    </message>
    <message>
        <source>1 command will be run as the administrator.</source>
        <translation>Se ejecutará 1 orden como administrador.</translation>
    </message>
    <message>
        <source>%1 commands will be run as the administrator.</source>
        <translation>Se ejecutarán %1 órdenes como administrador.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message>
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>%1 (user id %2)</source>
        <translation>%1 (id. de usuario %2)</translation>
    </message>
    <message>
        <source>user id %1</source>
        <translation>id. de usuario %1</translation>
    </message>
    <message>
        <source>the application itself</source>
        <translation>la propia aplicación</translation>
    </message>
    <message>
        <source>the user's own data (in %1)</source>
        <translation>datos propios del usuario (en %1)</translation>
    </message>
    <message>
        <source>a line of the maker's removal list for this application</source>
        <translation>una línea de la lista de eliminación del fabricante para esta aplicación</translation>
    </message>
    <message>
        <source>a folder in the home that often holds the user's own data</source>
        <translation>una carpeta de la carpeta de inicio que suele guardar datos propios del usuario</translation>
    </message>
    <message>
        <source>named by the product's cleanup routine (%1)</source>
        <translation>indicado por la rutina de limpieza del producto (%1)</translation>
    </message>
    <message>
        <source>named by the maker's removal list: %1</source>
        <translation>indicado por la lista de eliminación del fabricante: %1</translation>
    </message>
    <message>
        <source>part of Vendrel's own installation</source>
        <translation>parte de la instalación de Vendrel</translation>
    </message>
    <message>
        <source>runs a program of the application: %1</source>
        <translation>ejecuta un programa de la aplicación: %1</translation>
    </message>
    <message>
        <source>runs %1, inside the application</source>
        <translation>ejecuta %1, dentro de la aplicación</translation>
    </message>
    <message>
        <source>runs %1, a helper of the application</source>
        <translation>ejecuta %1, un auxiliar de la aplicación</translation>
    </message>
    <message>
        <source>runs %1</source>
        <translation>ejecuta %1</translation>
    </message>
    <message>
        <source>a launch job of the application</source>
        <translation>una tarea de arranque de la aplicación</translation>
    </message>
    <message>
        <source>carries the identifier %1 (%2)</source>
        <translation>lleva el identificador %1 (%2)</translation>
    </message>
    <message>
        <source>carries the identifier %1</source>
        <translation>lleva el identificador %1</translation>
    </message>
    <message>
        <source>named after the application "%1" in the home folder</source>
        <translation>con el nombre de la aplicación «%1», en la carpeta de inicio</translation>
    </message>
    <message>
        <source>named after the application "%1"</source>
        <translation>con el nombre de la aplicación «%1»</translation>
    </message>
    <message>
        <source>named after the application in its maker's folder (%1)</source>
        <translation>con el nombre de la aplicación, en la carpeta de su fabricante (%1)</translation>
    </message>
    <message>
        <source>named with the developer's team identifier %1 (%2)</source>
        <translation>con el identificador de equipo del desarrollador %1 (%2)</translation>
    </message>
    <message>
        <source>named with the developer's team identifier %1</source>
        <translation>con el identificador de equipo del desarrollador %1</translation>
    </message>
    <message>
        <source>named by the application group %1 (%2)</source>
        <translation>con el nombre del grupo de aplicaciones %1 (%2)</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier, routine, removal list or program links it to the application)</source>
        <translation>encontrado solo por el nombre de la aplicación (ningún identificador, rutina, lista de eliminación ni programa lo vincula a ella)</translation>
    </message>
    <message>
        <source>kept with its program %1, which stays: a launch job is never left without its program</source>
        <translation>se conserva con su programa %1, que se queda: una tarea de arranque nunca se deja sin su programa</translation>
    </message>
    <message>
        <source>kept with the launch job %1, which stays: a launch job is never left without its program</source>
        <translation>se conserva con la tarea de arranque %1, que se queda: una tarea de arranque nunca se deja sin su programa</translation>
    </message>
    <message>
        <source>its label %1 carries the identifier %2</source>
        <translation>su etiqueta %1 lleva el identificador %2</translation>
    </message>
    <message>
        <source>named with the identifier %1</source>
        <translation>con el identificador %1</translation>
    </message>
    <message>
        <source>names %1 among its associated bundles</source>
        <translation>menciona %1 entre sus paquetes asociados</translation>
    </message>
    <message>
        <source>installed by package %1, which installed the application</source>
        <translation>instalado por el paquete %1, que instaló la aplicación</translation>
    </message>
    <message>
        <source>installed by package %1, installed with %2</source>
        <translation>instalado por el paquete %1, instalado junto con %2</translation>
    </message>
    <message>
        <source>installed by package %1</source>
        <translation>instalado por el paquete %1</translation>
    </message>
    <message>
        <source>also installed by package %1, which stays</source>
        <translation>también instalado por el paquete %1, que se queda</translation>
    </message>
    <message>
        <source>the program of the launch job %1</source>
        <translation>el programa de la tarea de arranque %1</translation>
    </message>
    <message>
        <source>the receipt of package %1, forgotten once its files went</source>
        <translation>el recibo del paquete %1, que se olvida cuando se van sus archivos</translation>
    </message>
    <message>
        <source>nothing else is in the folder</source>
        <translation>no hay nada más en la carpeta</translation>
    </message>
    <message>
        <source>its program %1 climbs out of its folder or runs through a link and is not followed</source>
        <translation>su programa %1 sale de su carpeta o pasa por un enlace, y no se sigue</translation>
    </message>
    <message>
        <source>a link to %1, inside the application</source>
        <translation>un enlace a %1, dentro de la aplicación</translation>
    </message>
    <message>
        <source>its identifier %1 is of the application's family</source>
        <translation>su identificador %1 es de la familia de la aplicación</translation>
    </message>
    <message>
        <source>names a program inside the application</source>
        <translation>menciona un programa dentro de la aplicación</translation>
    </message>
    <message>
        <source>the system extension %1 of the application</source>
        <translation>la extensión del sistema %1 de la aplicación</translation>
    </message>
    <message>
        <source>%1 holds a configuration of %2</source>
        <translation>%1 guarda una configuración de %2</translation>
    </message>
    <message>
        <source>matched by %1</source>
        <translation>encontrado por %1</translation>
    </message>
    <message>
        <source>to your Trash</source>
        <translation>a su Papelera</translation>
    </message>
    <message>
        <source>to the administrator's Trash</source>
        <translation>a la Papelera del administrador</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>eliminado</translation>
    </message>
    <message>
        <source>put back</source>
        <translation>devuelto a su sitio</translation>
    </message>
    <message>
        <source>The file inside that refused: %1</source>
        <translation>El archivo interior que lo impidió: %1</translation>
    </message>
    <message>
        <source>Install Vendrel's helper (Vendrel asks an administrator to approve it the next time it needs it), then remove the application again.</source>
        <translation>Instale el auxiliar de Vendrel (Vendrel pedirá la aprobación de un administrador la próxima vez que lo necesite) y vuelva a eliminar la aplicación.</translation>
    </message>
    <message>
        <source>The application is still installed, so nothing else was removed.</source>
        <translation>La aplicación sigue instalada, así que no se eliminó nada más.</translation>
    </message>
    <message>
        <source>Quit it and remove it again.</source>
        <translation>Ciérrela y vuelva a eliminarla.</translation>
    </message>
    <message>
        <source>It is in use.</source>
        <translation>Está en uso.</translation>
    </message>
    <message>
        <source>It is in use by %1.</source>
        <translation>Lo está usando %1.</translation>
    </message>
    <message>
        <source>Quit the program that uses it, then remove it again.</source>
        <translation>Cierre el programa que lo usa y vuelva a eliminarlo.</translation>
    </message>
    <message>
        <source>Quit %1, then remove it again.</source>
        <translation>Cierre %1 y vuelva a eliminarlo.</translation>
    </message>
    <message>
        <source>It is locked: its immutable flag is set.</source>
        <translation>Está bloqueado: tiene activado el atributo de inmutable.</translation>
    </message>
    <message>
        <source>Unlock it: in Finder choose Get Info and clear Locked, or run chflags nouchg "%1" in Terminal; then remove it again.</source>
        <translation>Desbloquéelo: en el Finder elija Obtener información y desmarque Bloqueado, o ejecute chflags nouchg "%1" en Terminal; después vuelva a eliminarlo.</translation>
    </message>
    <message>
        <source>Vendrel may not move it (permission denied).</source>
        <translation>Vendrel no tiene permiso para moverlo (permiso denegado).</translation>
    </message>
    <message>
        <source>Give Vendrel Full Disk Access in System Settings &gt; Privacy &amp; Security &gt; Full Disk Access, or remove it as an administrator.</source>
        <translation>Dé a Vendrel acceso total al disco en Ajustes del Sistema &gt; Privacidad y seguridad &gt; Acceso total al disco, o elimínelo como administrador.</translation>
    </message>
    <message>
        <source>It belongs to another user: %1.</source>
        <translation>Pertenece a otro usuario: %1.</translation>
    </message>
    <message>
        <source>Ask %1, or an administrator, to remove it.</source>
        <translation>Pida a %1, o a un administrador, que lo elimine.</translation>
    </message>
    <message>
        <source>It needs administrator rights, and Vendrel's helper could not be reached.</source>
        <translation>Requiere derechos de administrador y no se pudo contactar con el auxiliar de Vendrel.</translation>
    </message>
    <message>
        <source>Vendrel's helper did not answer in time.</source>
        <translation>El auxiliar de Vendrel no respondió a tiempo.</translation>
    </message>
    <message>
        <source>Restart your Mac so that the helper starts again, then remove the application again.</source>
        <translation>Reinicie su Mac para que el auxiliar se inicie de nuevo y vuelva a eliminar la aplicación.</translation>
    </message>
    <message>
        <source>Vendrel's helper refused to remove it.</source>
        <translation>El auxiliar de Vendrel se negó a eliminarlo.</translation>
    </message>
    <message>
        <source>Remove it as an administrator; the system log says why the helper refused.</source>
        <translation>Elimínelo como administrador; el registro del sistema indica por qué se negó el auxiliar.</translation>
    </message>
    <message>
        <source>The helper said: %1. Remove it as an administrator.</source>
        <translation>El auxiliar indicó: %1. Elimínelo como administrador.</translation>
    </message>
    <message>
        <source>Vendrel's helper does not find it among the application's items.</source>
        <translation>El auxiliar de Vendrel no lo encuentra entre los elementos de la aplicación.</translation>
    </message>
    <message>
        <source>Remove it yourself if you are sure it belongs to the application.</source>
        <translation>Elimínelo usted mismo si está seguro de que pertenece a la aplicación.</translation>
    </message>
    <message>
        <source>It is in a protected place (%1).</source>
        <translation>Está en un lugar protegido (%1).</translation>
    </message>
    <message>
        <source>Vendrel never removes it; the system or another program needs it.</source>
        <translation>Vendrel nunca lo elimina; lo necesita el sistema u otro programa.</translation>
    </message>
    <message>
        <source>The system keeps it until you remove it in System Settings.</source>
        <translation>El sistema lo conserva hasta que lo elimine en Ajustes del Sistema.</translation>
    </message>
    <message>
        <source>Remove it in System Settings.</source>
        <translation>Elimínelo en Ajustes del Sistema.</translation>
    </message>
    <message>
        <source>It stays with %1, which stays.</source>
        <translation>Se queda con %1, que también se queda.</translation>
    </message>
    <message>
        <source>Check both in the plan to remove them together, or keep both.</source>
        <translation>Marque ambos en el plan para eliminarlos juntos, o conserve los dos.</translation>
    </message>
    <message>
        <source>It could not be moved.</source>
        <translation>No se pudo mover.</translation>
    </message>
    <message>
        <source>It could not be moved: %1.</source>
        <translation>No se pudo mover: %1.</translation>
    </message>
    <message>
        <source>Check the file's permissions and the disk, then remove it again.</source>
        <translation>Revise los permisos del archivo y el disco, y vuelva a eliminarlo.</translation>
    </message>
    <message>
        <source>It is still there.</source>
        <translation>Sigue ahí.</translation>
    </message>
    <message>
        <source>Remove it again, or move it to the Trash yourself.</source>
        <translation>Vuelva a eliminarlo, o muévalo usted mismo a la Papelera.</translation>
    </message>
    <message>
        <source>the launch job %1 (%2)</source>
        <translation>la tarea de arranque %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (proceso %2)</translation>
    </message>
    <message>
        <source>%1 has been successfully removed.</source>
        <translation>%1 se ha eliminado correctamente.</translation>
    </message>
    <message>
        <source>%1 was removed, but some of it is still running.</source>
        <translation>%1 se eliminó, pero parte de ella sigue en ejecución.</translation>
    </message>
    <message>
        <source>%1 was removed, but 1 item of it is still there and some of it is still running.</source>
        <translation>%1 se eliminó, pero 1 de sus elementos sigue ahí y parte de ella sigue en ejecución.</translation>
    </message>
    <message>
        <source>%1 was removed, but 1 item of it is still there.</source>
        <translation>%1 se eliminó, pero 1 de sus elementos sigue ahí.</translation>
    </message>
    <message>
        <source>%1 was removed, but %2 items of it are still there and some of it is still running.</source>
        <translation>%1 se eliminó, pero %2 de sus elementos siguen ahí y parte de ella sigue en ejecución.</translation>
    </message>
    <message>
        <source>%1 was removed, but %2 items of it are still there.</source>
        <translation>%1 se eliminó, pero %2 de sus elementos siguen ahí.</translation>
    </message>
    <message>
        <source>%1 to your Trash</source>
        <translation>%1 a su Papelera</translation>
    </message>
    <message>
        <source>%1 to the administrator's Trash</source>
        <translation>%1 a la Papelera del administrador</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 eliminados</translation>
    </message>
    <message>
        <source>Besides the application, %1 (%2) went: %3.</source>
        <translation>Además de la aplicación, se fueron %1 (%2): %3.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Altogether %1 folders and %2 files were deleted, freed %3 space.</source>
        <translation>En total se eliminaron %1 carpetas y %2 archivos, y se liberaron %3.</translation>
    </message>
    <message>
        <source>Note: If you find the relevant processes of %1 still running after removal, please restart macOS. The relevant processes of %1 will be removed automatically after the restart.</source>
        <translation>Nota: si después de eliminarla ve que algún proceso de %1 sigue en ejecución, reinicie macOS. Los procesos de %1 desaparecerán solos tras el reinicio.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>No se pudo eliminar %1.</translation>
    </message>
    <message>
        <source>It is still at %1. Nothing else was removed. Quit it if it is running, make sure Vendrel's helper is installed, and try again.</source>
        <translation>Sigue en %1. No se eliminó nada más. Ciérrela si se está ejecutando, asegúrese de que el auxiliar de Vendrel está instalado e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Analyzing in the 1nd stage...</source>
        <translation>Analizando, fase 1 de 3…</translation>
    </message>
    <message>
        <source>Analyzing in the 2nd stage...</source>
        <translation>Analizando, fase 2 de 3…</translation>
    </message>
    <message>
        <source>Analyzing in the 3nd stage...</source>
        <translation>Analizando, fase 3 de 3…</translation>
    </message>
    <message>
        <source>The removal database is being loaded...</source>
        <translation>Cargando la base de datos de eliminación…</translation>
    </message>
    <message>
        <source>Folders: %1  Files: %2</source>
        <translation>Carpetas: %1  Archivos: %2</translation>
    </message>
    <message>
        <source>Folders: %1   Files: %2   Size: %3</source>
        <translation>Carpetas: %1   Archivos: %2   Tamaño: %3</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>uninstall difficulty</comment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>uninstall difficulty</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>uninstall difficulty</comment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Diffcult</source>
        <comment>uninstall difficulty</comment>
        <translation>Muy difícil</translation>
    </message>
    <message>
        <source>Uninstall Difficulty: %1(%2)</source>
        <translation>Dificultad de desinstalación: %1 (%2)</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>bundle in the Trash</source>
        <translation>paquete en la Papelera</translation>
    </message>
    <message>
        <source>container metadata</source>
        <translation>metadatos del contenedor</translation>
    </message>
    <message>
        <source>launch job without its program</source>
        <translation>tarea de arranque sin su programa</translation>
    </message>
    <message>
        <source>identifier in several places</source>
        <translation>identificador en varios lugares</translation>
    </message>
    <message>
        <source>package receipt</source>
        <translation>recibo de paquete</translation>
    </message>
    <message>
        <source>A launch job of the application is still installed.</source>
        <translation>Una tarea de launchd de la aplicación sigue instalada.</translation>
    </message>
    <message>
        <source>Unload it (&quot;sudo launchctl bootout system %1&quot; for a daemon, &quot;launchctl bootout gui/$(id -u) %1&quot; for an agent), then move it and the program it runs to the Trash.</source>
        <translation>Descárguela (&quot;sudo launchctl bootout system %1&quot; para un daemon, &quot;launchctl bootout gui/$(id -u) %1&quot; para un agente) y mueva a la Papelera la tarea y el programa que ejecuta.</translation>
    </message>
    <message>
        <source>The launch job %1 is still loaded.</source>
        <translation>La tarea de launchd %1 sigue cargada.</translation>
    </message>
    <message>
        <source>Unload it with &quot;sudo launchctl remove %1&quot;, or restart your Mac.</source>
        <translation>Descárguela con &quot;sudo launchctl remove %1&quot; o reinicie el Mac.</translation>
    </message>
    <message>
        <source>A privileged helper of the application is still installed.</source>
        <translation>Un asistente privilegiado de la aplicación sigue instalado.</translation>
    </message>
    <message>
        <source>Move it to the Trash as an administrator once no launch job runs it.</source>
        <translation>Muévalo a la Papelera como administrador cuando ninguna tarea de launchd lo ejecute.</translation>
    </message>
    <message>
        <source>A kernel extension of the application is still installed.</source>
        <translation>Una extensión del kernel de la aplicación sigue instalada.</translation>
    </message>
    <message>
        <source>Move it to the Trash as an administrator, then restart your Mac.</source>
        <translation>Muévala a la Papelera como administrador y reinicie el Mac.</translation>
    </message>
    <message>
        <source>A system extension of the application is still active.</source>
        <translation>Una extensión del sistema de la aplicación sigue activa.</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Login Items &amp; Extensions &gt; Extensions and turn it off, then restart your Mac.</source>
        <translation>Abra Ajustes del Sistema &gt; General &gt; Ítems de inicio y extensiones &gt; Extensiones, desactívela y reinicie el Mac.</translation>
    </message>
    <message>
        <source>An input method of the application is still installed.</source>
        <translation>Un método de entrada de la aplicación sigue instalado.</translation>
    </message>
    <message>
        <source>Remove it from System Settings &gt; Keyboard &gt; Input Sources, then move it to the Trash.</source>
        <translation>Elimínelo en Ajustes del Sistema &gt; Teclado &gt; Fuentes de entrada y muévalo a la Papelera.</translation>
    </message>
    <message>
        <source>A command-line link into the removed application is still there.</source>
        <translation>Sigue existiendo un enlace de línea de comandos a la aplicación eliminada.</translation>
    </message>
    <message>
        <source>Delete the link (&quot;rm %1&quot;); it runs nothing any more.</source>
        <translation>Elimine el enlace (&quot;rm %1&quot;); ya no ejecuta nada.</translation>
    </message>
    <message>
        <source>Remove it yourself.</source>
        <translation>Elimínelo usted mismo.</translation>
    </message>
    <message>
        <source>removed, kept for restore</source>
        <translation>eliminado, guardado para restaurar</translation>
    </message>
    <message>
        <source>the folder macOS gives the application by its name &quot;%1&quot; in %2</source>
        <translation>la carpeta que macOS da a la aplicación con su nombre &quot;%1&quot; en %2</translation>
    </message>
    <message>
        <source>the file named after the application &quot;%1&quot; in %2</source>
        <translation>el archivo con el nombre de la aplicación &quot;%1&quot; en %2</translation>
    </message>
    <message>
        <source>%1 carries the maker's identifier prefix %2 (of %3; no other installed application's identifier begins with it)</source>
        <translation>%1 lleva el prefijo de identificador %2 del fabricante (de %3; ningún identificador de otra aplicación instalada empieza así)</translation>
    </message>
    <message>
        <source>its label %1</source>
        <translation>su etiqueta %1</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>su nombre</translation>
    </message>
    <message>
        <source>its identifier %1</source>
        <translation>su identificador %1</translation>
    </message>
    <message>
        <source>its extension id %1, by its domain,</source>
        <translation>su id de extensión %1, por su dominio,</translation>
    </message>
    <message>
        <source>the privileged helper's name</source>
        <translation>el nombre del auxiliar con privilegios</translation>
    </message>
    <message>
        <source>%1 holds a configuration that</source>
        <translation>%1 contiene una configuración que</translation>
    </message>
    <message>
        <source>%1 names what</source>
        <translation>lo que nombra %1</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier or program links it to the application)</source>
        <translation>coincide solo por el nombre de la aplicación (ningún identificador ni programa lo vincula con la aplicación)</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier links it to the application)</source>
        <translation>coincide solo por el nombre de la aplicación (ningún identificador lo vincula con la aplicación)</translation>
    </message>
    <message>
        <source>installed by package %1, named with the identifier %2</source>
        <translation>instalado por el paquete %1, con el nombre del identificador %2</translation>
    </message>
    <message>
        <source>the system extension %1</source>
        <translation>la extensión del sistema %1</translation>
    </message>
    <message>
        <source>a Safari extension named exactly like the application</source>
        <translation>una extensión de Safari con el mismo nombre que la aplicación</translation>
    </message>
    <message>
        <source>its "external_crx" lies inside the application</source>
        <translation>su "external_crx" está dentro de la aplicación</translation>
    </message>
    <message>
        <source>names the identifier %1</source>
        <translation>nombra el identificador %1</translation>
    </message>
    <message>
        <source>its extension id %1 carries the identifier %2</source>
        <translation>su id de extensión %1 lleva el identificador %2</translation>
    </message>
    <message>
        <source>its extension id %1 names the application's domain</source>
        <translation>su id de extensión %1 nombra el dominio de la aplicación</translation>
    </message>
    <message>
        <source>points Firefox to an extension inside the application</source>
        <translation>indica a Firefox una extensión dentro de la aplicación</translation>
    </message>
    <message>
        <source>a privileged helper named with the identifier %1</source>
        <translation>un auxiliar con privilegios con el nombre del identificador %1</translation>
    </message>
    <message>
        <source>%1 names the team %2</source>
        <translation>%1 nombra el equipo %2</translation>
    </message>
    <message>
        <source>%1 names %2</source>
        <translation>%1 nombra %2</translation>
    </message>
    <message>
        <source>%1 lists %2</source>
        <translation>%1 incluye %2</translation>
    </message>
    <message>
        <source>installed by a package whose application is gone</source>
        <translation>instalado por un paquete cuya aplicación ya no está</translation>
    </message>
    <message>
        <source>its container's metadata names %1</source>
        <translation>los metadatos de su contenedor nombran %1</translation>
    </message>
    <message>
        <source>a launch job whose program is gone: %1</source>
        <translation>una tarea de arranque cuyo programa ya no está: %1</translation>
    </message>
    <message>
        <source>it belongs to the installed application %1</source>
        <translation>pertenece a la aplicación instalada %1</translation>
    </message>
    <message>
        <source>it shared with the installed application %1</source>
        <translation>se comparte con la aplicación instalada %1</translation>
    </message>
    <message>
        <source>it holds %1, which stays: %2</source>
        <translation>contiene %1, que se queda: %2</translation>
    </message>
    <message>
        <source>%1: removing the job alone would leave it half removed</source>
        <translation>%1: quitar solo la tarea la dejaría a medio quitar</translation>
    </message>
    <message>
        <source>its program %1 is part of %2, which stays</source>
        <translation>su programa %1 forma parte de %2, que se queda</translation>
    </message>
    <message>
        <source>its program %1 is a protected place (%2)</source>
        <translation>su programa %1 es un lugar protegido (%2)</translation>
    </message>
    <message>
        <source>its program %1 is also installed by package %2</source>
        <translation>su programa %1 también lo instaló el paquete %2</translation>
    </message>
    <message>
        <source>its program %1 is also run by the launch job %2 (%3), which stays: job and program stay together</source>
        <translation>su programa %1 también lo ejecuta la tarea de arranque %2 (%3), que se queda: tarea y programa se quedan juntos</translation>
    </message>
    <message>
        <source>also run by the launch job %1 (%2), which stays</source>
        <translation>también lo ejecuta la tarea de arranque %1 (%2), que se queda</translation>
    </message>
    <message>
        <source>the launch job %1 (%2) runs it and stays</source>
        <translation>la tarea de arranque %1 (%2) lo ejecuta y se queda</translation>
    </message>
    <message>
        <source>a saved password is the user's: it goes only when you check it</source>
        <translation>una contraseña guardada es del usuario: solo se quita si la marca</translation>
    </message>
    <message>
        <source>left alone: %1 (%2)</source>
        <translation>no se toca: %1 (%2)</translation>
    </message>
    <message>
        <source>the application may have entries in it</source>
        <translation>la aplicación puede tener entradas en él</translation>
    </message>
    <message>
        <source>denied</source>
        <translation>denegado</translation>
    </message>
    <message>
        <source>allowed</source>
        <translation>permitido</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>limitado</translation>
    </message>
    <message>
        <source>not decided</source>
        <translation>sin decidir</translation>
    </message>
    <message>
        <source>the client is the application's bundle</source>
        <translation>el cliente es el paquete de la aplicación</translation>
    </message>
    <message>
        <source>the client is a program inside the bundle</source>
        <translation>el cliente es un programa dentro del paquete</translation>
    </message>
    <message>
        <source>the client %1 is %2</source>
        <translation>el cliente %1 es: %2</translation>
    </message>
    <message>
        <source>its %1 is %2 %3</source>
        <translation>su campo «%1» es %2 %3</translation>
    </message>
    <message>
        <source>its %1 names %2, %3</source>
        <translation>su campo «%1» nombra %2, %3</translation>
    </message>
    <message>
        <source>service</source>
        <translation>servicio</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etiqueta</translation>
    </message>
    <message>
        <source>account</source>
        <translation>cuenta</translation>
    </message>
    <message>
        <source>access group</source>
        <translation>grupo de acceso</translation>
    </message>
    <message>
        <source>it opens the application</source>
        <translation>abre la aplicación</translation>
    </message>
    <message>
        <source>it points into the application's bundle</source>
        <translation>apunta al interior del paquete de la aplicación</translation>
    </message>
    <message>
        <source>the application's bundle identifier</source>
        <translation>el identificador de paquete de la aplicación</translation>
    </message>
    <message>
        <source>team identifier in its signature</source>
        <translation>identificador de equipo en su firma</translation>
    </message>
    <message>
        <source>application group in its signature</source>
        <translation>grupo de aplicaciones en su firma</translation>
    </message>
    <message>
        <source>application group in the signature of its %1</source>
        <translation>grupo de aplicaciones en la firma de su %1</translation>
    </message>
    <message>
        <source>identifier of its %1</source>
        <translation>identificador de su %1</translation>
    </message>
    <message>
        <source>login item</source>
        <translation>ítem de inicio</translation>
    </message>
    <message>
        <source>plug-in</source>
        <translation>módulo</translation>
    </message>
    <message>
        <source>XPC service</source>
        <translation>servicio XPC</translation>
    </message>
    <message>
        <source>helper</source>
        <translation>auxiliar</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>owned by another user</source>
        <translation>es de otro usuario</translation>
    </message>
    <message>
        <source>locked by another program</source>
        <translation>bloqueado por otro programa</translation>
    </message>
    <message>
        <source>not a readable privacy database</source>
        <translation>no es una base de datos de privacidad legible</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>not a property list that can be read</source>
        <translation>no es una lista de propiedades legible</translation>
    </message>
    <message>
        <source>privacy permission for all users: %1, %2</source>
        <translation>permiso de privacidad para todos los usuarios: %1, %2</translation>
    </message>
    <message>
        <source>privacy permission: %1, %2</source>
        <translation>permiso de privacidad: %1, %2</translation>
    </message>
    <message>
        <source>privacy permissions for all users</source>
        <translation>permisos de privacidad para todos los usuarios</translation>
    </message>
    <message>
        <source>privacy permissions</source>
        <translation>permisos de privacidad</translation>
    </message>
    <message>
        <source>saved internet password: %1, account %2</source>
        <translation>contraseña de internet guardada: %1, cuenta %2</translation>
    </message>
    <message>
        <source>saved password: %1, account %2</source>
        <translation>contraseña guardada: %1, cuenta %2</translation>
    </message>
    <message>
        <source>saved passwords: keychain</source>
        <translation>contraseñas guardadas: llavero</translation>
    </message>
    <message>
        <source>notification settings: %1</source>
        <translation>ajustes de notificaciones: %1</translation>
    </message>
    <message>
        <source>notification settings</source>
        <translation>ajustes de notificaciones</translation>
    </message>
    <message>
        <source>Dock tile: %1</source>
        <translation>icono del Dock: %1</translation>
    </message>
    <message>
        <source>Dock tile (other): %1</source>
        <translation>icono del Dock (carpetas y documentos): %1</translation>
    </message>
    <message>
        <source>network extension configuration of %1</source>
        <translation>configuración de extensión de red de %1</translation>
    </message>
    <message>
        <source>configuration profile %1 naming the team %2</source>
        <translation>perfil de configuración %1 que nombra el equipo %2</translation>
    </message>
    <message>
        <source>configuration profile %1 naming %2</source>
        <translation>perfil de configuración %1 que nombra %2</translation>
    </message>
    <message>
        <source>login item %1</source>
        <translation>ítem de inicio %1</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatización</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendarios</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Developer Tools</source>
        <translation>Herramientas de desarrollo</translation>
    </message>
    <message>
        <source>Files and Folders</source>
        <translation>Archivos y carpetas</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Monitorización de entrada</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Localización</translation>
    </message>
    <message>
        <source>Media and Apple Music</source>
        <translation>Multimedia y Apple Music</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Accessibility (events)</source>
        <translation>Accesibilidad (eventos)</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Reconocimiento de voz</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Acceso total al disco</translation>
    </message>
    <message>
        <source>App Management</source>
        <translation>Gestión de apps</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>Carpeta Escritorio</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>Carpeta Documentos</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>Carpeta Descargas</translation>
    </message>
    <message>
        <source>Network Volumes</source>
        <translation>Volúmenes de red</translation>
    </message>
    <message>
        <source>Removable Volumes</source>
        <translation>Volúmenes extraíbles</translation>
    </message>
    <message>
        <source>A kernel extension stays loaded until the Mac restarts: restart after the removal (or unload it first with "sudo kmutil unload -b %1").</source>
        <translation>Una extensión del kernel sigue cargada hasta que el Mac se reinicia: reinícielo después de la eliminación (o descárguela antes con "sudo kmutil unload -b %1").</translation>
    </message>
    <message>
        <source>The system removes an activated system extension, not the Finder: run "systemextensionsctl uninstall &lt;team&gt; %1" (or open System Settings &gt; General &gt; Login Items &amp; Extensions &gt; Extensions and turn it off), then restart.</source>
        <translation>Una extensión del sistema activada la quita el sistema, no el Finder: ejecute "systemextensionsctl uninstall &lt;team&gt; %1" (o abra Ajustes del Sistema &gt; General &gt; Ítems de inicio y extensiones &gt; Extensiones y desactívela) y después reinicie.</translation>
    </message>
    <message>
        <source>Open System Settings &gt; Network &gt; VPN &amp; Filters (or VPN), select the application's configuration and click Remove (-).</source>
        <translation>Abra Ajustes del Sistema &gt; Red &gt; VPN y filtros (o VPN), seleccione la configuración de la aplicación y haga clic en Eliminar (-).</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Device Management (Profiles), select the profile "%1" and click Remove (-); or find its identifier with "sudo profiles list" and run "sudo profiles remove -identifier &lt;identifier&gt;".</source>
        <translation>Abra Ajustes del Sistema &gt; General &gt; Gestión de dispositivos (Perfiles), seleccione el perfil "%1" y haga clic en Eliminar (-); o busque su identificador con "sudo profiles list" y ejecute "sudo profiles remove -identifier &lt;identifier&gt;".</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Login Items, select %1 under "Open at Login" or "Allow in the Background" and click Remove (-).</source>
        <translation>Abra Ajustes del Sistema &gt; General &gt; Ítems de inicio, seleccione %1 en «Abrir al iniciar sesión» o «Permitir en segundo plano» y haga clic en Eliminar (-).</translation>
    </message>
    <message>
        <source>not an absolute path</source>
        <translation>no es una ruta absoluta</translation>
    </message>
    <message>
        <source>the path holds a NUL character</source>
        <translation>la ruta contiene un carácter NUL</translation>
    </message>
    <message>
        <source>the path has an empty component</source>
        <translation>la ruta tiene un componente vacío</translation>
    </message>
    <message>
        <source>the path has a "." or ".." component</source>
        <translation>la ruta tiene un componente "." o ".."</translation>
    </message>
    <message>
        <source>the volume's root</source>
        <translation>la raíz del volumen</translation>
    </message>
    <message>
        <source>a top-level folder of the volume</source>
        <translation>una carpeta del nivel superior del volumen</translation>
    </message>
    <message>
        <source>a system folder</source>
        <translation>una carpeta del sistema</translation>
    </message>
    <message>
        <source>a Library folder</source>
        <translation>una carpeta Library</translation>
    </message>
    <message>
        <source>a shared Library folder</source>
        <translation>una carpeta compartida de Library</translation>
    </message>
    <message>
        <source>a home folder or /Users/Shared</source>
        <translation>una carpeta de inicio o /Users/Shared</translation>
    </message>
    <message>
        <source>a standard folder of a home folder</source>
        <translation>una carpeta estándar de una carpeta de inicio</translation>
    </message>
    <message>
        <source>a standard folder of root's home folder</source>
        <translation>una carpeta estándar de la carpeta de inicio de root</translation>
    </message>
    <message>
        <source>the home folder</source>
        <translation>la carpeta de inicio</translation>
    </message>
    <message>
        <source>a standard folder of the home folder</source>
        <translation>una carpeta estándar de la carpeta de inicio</translation>
    </message>
    <message>
        <source>outside what the requesting user may remove (an administrator may)</source>
        <translation>fuera de lo que el usuario que lo pide puede quitar (un administrador sí puede)</translation>
    </message>
    <message>
        <source>a parent folder is a symbolic link: %1</source>
        <translation>una carpeta superior es un enlace simbólico: %1</translation>
    </message>
    <message>
        <source>lies in another user's home folder</source>
        <translation>está en la carpeta de inicio de otro usuario</translation>
    </message>
    <message>
        <source>lies outside the places a removal may touch</source>
        <translation>está fuera de los lugares que una eliminación puede tocar</translation>
    </message>
    <message>
        <source>not a Trash folder</source>
        <translation>no es una carpeta de Papelera</translation>
    </message>
    <message>
        <source>a parent folder cannot be opened without following links</source>
        <translation>una carpeta superior no se puede abrir sin seguir enlaces</translation>
    </message>
    <message>
        <source>already in the Trash</source>
        <translation>ya está en la Papelera</translation>
    </message>
    <message>
        <source>the Trash cannot be opened</source>
        <translation>no se puede abrir la Papelera</translation>
    </message>
    <message>
        <source>the item could not be copied to the Trash</source>
        <translation>no se pudo copiar el elemento a la Papelera</translation>
    </message>
    <message>
        <source>the item could not be removed from its place</source>
        <translation>no se pudo quitar el elemento de su lugar</translation>
    </message>
    <message>
        <source>no free name in the Trash</source>
        <translation>no queda ningún nombre libre en la Papelera</translation>
    </message>
    <message>
        <source>the record for restore could not be written</source>
        <translation>no se pudo escribir el registro para restaurar</translation>
    </message>
    <message>
        <source>tccutil could not be started</source>
        <translation>no se pudo iniciar tccutil</translation>
    </message>
    <message>
        <source>the privacy database: %1</source>
        <translation>la base de datos de privacidad: %1</translation>
    </message>
    <message>
        <source>tccutil did not reset it (exit status %1)</source>
        <translation>tccutil no lo restableció (estado de salida %1)</translation>
    </message>
    <message>
        <source>the keychain could not be read</source>
        <translation>no se pudo leer el llavero</translation>
    </message>
    <message>
        <source>security could not be started</source>
        <translation>no se pudo iniciar security</translation>
    </message>
    <message>
        <source>security did not delete it (exit status %1)</source>
        <translation>security no lo eliminó (estado de salida %1)</translation>
    </message>
    <message>
        <source>the property list cannot be read</source>
        <translation>no se puede leer la lista de propiedades</translation>
    </message>
    <message>
        <source>the property list could not be written</source>
        <translation>no se pudo escribir la lista de propiedades</translation>
    </message>
    <message>
        <source>"%1" lies in %2, which only root writes</source>
        <translation>"%1" está en %2, donde solo escribe root</translation>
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
        <translation>no se puede tomar el acceso a archivos del usuario %1</translation>
    </message>
    <message>
        <source>in the Trash without its put-back record</source>
        <translation>en la Papelera sin su registro para devolverlo</translation>
    </message>
    <message>
        <source>not found in the Trash</source>
        <translation>no se encontró en la Papelera</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>ya no está en la Papelera</translation>
    </message>
    <message>
        <source>moved by the daemon as it was cut short: only root can look for it in root's Trash</source>
        <translation>lo movió el servicio al interrumpirse: solo root puede buscarlo en la Papelera de root</translation>
    </message>
    <message>
        <source>not found in root's Trash</source>
        <translation>no se encontró en la Papelera de root</translation>
    </message>
    <message>
        <source>no longer in root's Trash</source>
        <translation>ya no está en la Papelera de root</translation>
    </message>
    <message>
        <source>the record's item does not lie in a Trash</source>
        <translation>el elemento del registro no está en una Papelera</translation>
    </message>
    <message>
        <source>the original folder may not be written</source>
        <translation>no se puede escribir en la carpeta original</translation>
    </message>
    <message>
        <source>the original folder cannot be reached without following links</source>
        <translation>no se puede llegar a la carpeta original sin seguir enlaces</translation>
    </message>
    <message>
        <source>the original folder cannot be opened without following links</source>
        <translation>no se puede abrir la carpeta original sin seguir enlaces</translation>
    </message>
    <message>
        <source>something already exists at the original place</source>
        <translation>ya hay algo en el lugar original</translation>
    </message>
    <message>
        <source>the record cannot be read</source>
        <translation>no se puede leer el registro</translation>
    </message>
    <message>
        <source>an entry of the record cannot be read</source>
        <translation>no se puede leer una entrada del registro</translation>
    </message>
    <message>
        <source>the record names another database</source>
        <translation>el registro nombra otra base de datos</translation>
    </message>
    <message>
        <source>the record names another keychain</source>
        <translation>el registro nombra otro llavero</translation>
    </message>
    <message>
        <source>the keychain is left alone: %1</source>
        <translation>no se toca el llavero: %1</translation>
    </message>
    <message>
        <source>the record names another file</source>
        <translation>el registro nombra otro archivo</translation>
    </message>
    <message>
        <source>the property list cannot be read; it is left as it is</source>
        <translation>no se puede leer la lista de propiedades; se deja como está</translation>
    </message>
    <message>
        <source>the property list is not shaped as expected</source>
        <translation>la lista de propiedades no tiene la forma esperada</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>search of the usual places</source>
        <translation>búsqueda en los lugares habituales</translation>
    </message>
    <message>
        <source>search of the launch jobs by their program</source>
        <translation>búsqueda de tareas de arranque por su programa</translation>
    </message>
    <message>
        <source>the product's cleanup routine %1</source>
        <translation>la rutina de limpieza del producto %1</translation>
    </message>
    <message>
        <source>the maker's removal list: %1</source>
        <translation>la lista de eliminación del fabricante: %1</translation>
    </message>
    <message>
        <source>the leftover finder, by %1</source>
        <translation>el buscador de restos, por %1</translation>
    </message>
    <message>
        <source>the reset's search, by %1</source>
        <translation>la búsqueda del restablecimiento, por %1</translation>
    </message>
    <message>
        <source>package %1</source>
        <translation>paquete %1</translation>
    </message>
    <message>
        <source>the application's bundle</source>
        <translation>el paquete de la aplicación</translation>
    </message>
    <message>
        <source>Vendrel's own removal</source>
        <translation>la eliminación del propio Vendrel</translation>
    </message>
    <message>
        <source>the search for removed applications</source>
        <translation>la búsqueda de aplicaciones eliminadas</translation>
    </message>
    <message>
        <source>the stores the system shares</source>
        <translation>los almacenes compartidos del sistema</translation>
    </message>
    <message>
        <source>launch job</source>
        <translation>tarea de arranque</translation>
    </message>
    <message>
        <source>program of a launch job</source>
        <translation>programa de una tarea de arranque</translation>
    </message>
    <message>
        <source>command-line link</source>
        <translation>enlace de línea de comandos</translation>
    </message>
    <message>
        <source>kernel extension</source>
        <translation>extensión del kernel</translation>
    </message>
    <message>
        <source>browser extension</source>
        <translation>extensión del navegador</translation>
    </message>
    <message>
        <source>browser manifest</source>
        <translation>manifiesto del navegador</translation>
    </message>
    <message>
        <source>privileged helper</source>
        <translation>auxiliar con privilegios</translation>
    </message>
    <message>
        <source>system extension</source>
        <translation>extensión del sistema</translation>
    </message>
    <message>
        <source>network extension</source>
        <translation>extensión de red</translation>
    </message>
    <message>
        <source>configuration profile</source>
        <translation>perfil de configuración</translation>
    </message>
    <message>
        <source>login items</source>
        <translation>ítems de inicio</translation>
    </message>
    <message>
        <source>launch daemons</source>
        <translation>daemons de arranque</translation>
    </message>
    <message>
        <source>launch agents</source>
        <translation>agentes de arranque</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>preferencias</translation>
    </message>
    <message>
        <source>receipts</source>
        <translation>recibos</translation>
    </message>
    <message>
        <source>caches</source>
        <translation>cachés</translation>
    </message>
    <message>
        <source>extensions</source>
        <translation>extensiones</translation>
    </message>
    <message>
        <source>cookies</source>
        <translation>cookies</translation>
    </message>
    <message>
        <source>saved state</source>
        <translation>estado guardado</translation>
    </message>
    <message>
        <source>containers</source>
        <translation>contenedores</translation>
    </message>
    <message>
        <source>group containers</source>
        <translation>contenedores de grupo</translation>
    </message>
    <message>
        <source>logs</source>
        <translation>registros</translation>
    </message>
    <message>
        <source>recent documents</source>
        <translation>documentos recientes</translation>
    </message>
    <message>
        <source>temporary folders</source>
        <translation>carpetas temporales</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>identificador</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>own folder</source>
        <translation>carpeta propia</translation>
    </message>
    <message>
        <source>maker's folder</source>
        <translation>carpeta del fabricante</translation>
    </message>
    <message>
        <source>team identifier</source>
        <translation>identificador de equipo</translation>
    </message>
    <message>
        <source>program path</source>
        <translation>ruta del programa</translation>
    </message>
    <message>
        <source>application group</source>
        <translation>grupo de aplicaciones</translation>
    </message>
    <message>
        <source>dot-folder</source>
        <translation>carpeta oculta con punto</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 es: %2</translation>
    </message>
    <message>
        <source>Commands run as root</source>
        <translation>Órdenes ejecutadas como root</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>Ajustes del sistema</translation>
    </message>
    <message>
        <source>1 permission, password or setting was taken out of the system&apos;s stores.</source>
        <translation>Se quitó 1 permiso, contraseña o ajuste de los almacenes del sistema.</translation>
    </message>
    <message>
        <source>%1 permissions, passwords or settings were taken out of the system&apos;s stores.</source>
        <translation>Se quitaron %1 permisos, contraseñas o ajustes de los almacenes del sistema.</translation>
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
        <translation>desconocido</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Its settings, caches and support files go to the Trash; the application, its installer's records and its background jobs stay. What only its name links to it is for you to check. History can put everything back.</source>
        <translation>Sus ajustes, cachés y archivos de soporte van a la Papelera; la aplicación, los recibos de su instalador y sus tareas en segundo plano se quedan. Lo que solo su nombre vincula a ella, márquelo usted. El historial puede devolverlo todo.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Why it is listed</source>
        <translation>Por qué aparece</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reset %1</source>
        <translation>Restablecer %1</translation>
    </message>
    <message>
        <source>Listing %1's data…</source>
        <translation>Listando los datos de %1…</translation>
    </message>
    <message>
        <source>%1 — unchecked: %2</source>
        <translation>%1 — sin marcar: %2</translation>
    </message>
    <message>
        <source>%1 keeps no data Vendrel can find: there is nothing to reset.</source>
        <translation>%1 no guarda datos que Vendrel pueda encontrar: no hay nada que restablecer.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) checked (%1). The application stays at %2.</source>
        <translation>
            <numerusform>%n elemento marcado (%1). La aplicación se queda en %2.</numerusform>
            <numerusform>%n elementos marcados (%1). La aplicación se queda en %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is checked.</source>
        <translation>No hay nada marcado.</translation>
    </message>
    <message>
        <source>%1 is running. Quit it, then reset it.</source>
        <translation>%1 está abierto. Ciérrelo y después restablézcalo.</translation>
    </message>
    <message>
        <source>Resetting…</source>
        <translation>Restableciendo…</translation>
    </message>
    <message numerus="yes">
        <source>%1 was reset: %n item(s) went to the Trash.</source>
        <translation>
            <numerusform>%1 se ha restablecido: %n elemento fue a la Papelera.</numerusform>
            <numerusform>%1 se ha restablecido: %n elementos fueron a la Papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) are still there.</source>
        <translation>
            <numerusform>%n elemento sigue ahí.</numerusform>
            <numerusform>%n elementos siguen ahí.</numerusform>
        </translation>
    </message>
    <message>
        <source>History puts them back.</source>
        <translation>El historial los devuelve.</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Why it stayed</source>
        <translation>Por qué se quedó</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>Qué puede hacer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Put the application and everything that went with it back where it was</source>
        <translation>Devolver la aplicación y todo lo que se fue con ella a su sitio</translation>
    </message>
</context>
<context>
    <name>ReviewsDialog</name>
    <message>
        <source>Reviews</source>
        <translation>Opiniones</translation>
    </message>
    <message>
        <source>Tell us what you think of Vendrel</source>
        <translation>Díganos qué opina de Vendrel</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>optional, for an answer</source>
        <translation>opcional, para una respuesta</translation>
    </message>
    <message>
        <source>Your review</source>
        <translation>Su opinión</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SelfRemovalDialog</name>
    <message>
        <source>Remove Vendrel</source>
        <translation>Eliminar Vendrel</translation>
    </message>
    <message>
        <source>Remove Vendrel and its helper?</source>
        <translation>¿Eliminar Vendrel y su auxiliar?</translation>
    </message>
    <message>
        <source>Vendrel and its removal helper will be removed from this Mac, and Vendrel quits.</source>
        <translation>Vendrel y su auxiliar de eliminación se eliminarán de este Mac y Vendrel se cerrará.</translation>
    </message>
    <message>
        <source>Keep Using Vendrel</source>
        <translation>Seguir usando Vendrel</translation>
    </message>
</context>
<context>
    <name>StandardButtons</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TrashNotice</name>
    <message>
        <source>Show Leftovers…</source>
        <translation>Mostrar restos…</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message numerus="yes">
        <source>%1 was moved to the Trash, but %n of its item(s) (%2) stayed behind.</source>
        <translation>
            <numerusform>%1 se movió a la Papelera, pero %n de sus elementos (%2) se quedó.</numerusform>
            <numerusform>%1 se movió a la Papelera, pero %n de sus elementos (%2) se quedaron.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UntrustedAppsDialog</name>
    <message>
        <source>Untrusted applications</source>
        <translation>Aplicaciones no fiables</translation>
    </message>
    <message>
        <source>Untrusted applications are installed</source>
        <translation>Hay aplicaciones no fiables instaladas</translation>
    </message>
    <message>
        <source>These applications are on the list of programs known to be unwanted. Select one in the list and remove it like any other.</source>
        <translation>Estas aplicaciones están en la lista de programas conocidos como no deseados. Seleccione una en la lista y elimínela como cualquier otra.</translation>
    </message>
</context>
</TS>