<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>AppCommonFileExt</name>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Ascii</source>
            <translation>ASCII</translation>
        </message>
        <message>
            <source>Csv</source>
            <translation>CSV</translation>
        </message>
        <message>
            <source>Html</source>
            <translation>HTML</translation>
        </message>
        <message>
            <source>Xml</source>
            <translation>XML</translation>
        </message>
        <message>
            <source>Css</source>
            <translation>CSS</translation>
        </message>
        <message>
            <source>Xslt</source>
            <translation>XSLT</translation>
        </message>
        <message>
            <source>Pdf</source>
            <translation>PDF</translation>
        </message>
        <message>
            <source>Excel</source>
            <translation>Excel</translation>
        </message>
        <message>
            <source>Odf</source>
            <translation>OpenDocument</translation>
        </message>
        <message>
            <source>JavaScript</source>
            <translation>JavaScript</translation>
        </message>
        <message>
            <source>Tar</source>
            <translation>Archive tar</translation>
        </message>
        <message>
            <source>Zip</source>
            <translation>Archive zip</translation>
        </message>
        <message>
            <source>MT940</source>
            <translation>MT940</translation>
        </message>
        <message>
            <source>ISO 20022</source>
            <translation>ISO 20022</translation>
        </message>
        <message>
            <source>Archive</source>
            <translation>Archive</translation>
        </message>
        <message>
            <source>Files with secure extention</source>
            <translation>Fichiers avec une extension sûre</translation>
        </message>
        <message>
            <source>All files</source>
            <translation>Tous les fichiers</translation>
        </message>
    </context>
    <context>
        <name>AppMsg</name>
        <message>
            <source>The requested operation requires elevation (Run as administrator).</source>
            <translation>L'opération demandée requiert des droits d'administrateur (Exécuter en tant qu'administrateur).</translation>
        </message>
        <message>
            <source>Invalid file format</source>
            <translation>Format de fichier non valide</translation>
        </message>
        <message>
            <source>Error: No file name</source>
            <translation>Erreur : aucun nom de fichier</translation>
        </message>
        <message>
            <source>Error: saving to disk not possible</source>
            <translation>Erreur : enregistrement sur le disque impossible</translation>
        </message>
        <message>
            <source>Error: saving to disk not possible. Invalid file path or permission denied.</source>
            <translation>Erreur : enregistrement sur le disque impossible. Chemin du fichier non valide ou accès refusé.</translation>
        </message>
        <message>
            <source>Error: saving to disk not possible. File is open by another program or permission denied.</source>
            <translation>Erreur : enregistrement sur le disque impossible. Le fichier est ouvert dans un autre programme ou l'accès est refusé.</translation>
        </message>
        <message>
            <source>Error: cannot create backup file</source>
            <translation>Erreur : impossible de créer le fichier de sauvegarde</translation>
        </message>
        <message>
            <source>File already exists: Rewrite?</source>
            <translation>Le fichier existe déjà : le remplacer ?</translation>
        </message>
        <message>
            <source>File is opened in read only mode</source>
            <translation>Le fichier est ouvert en lecture seule</translation>
        </message>
        <message>
            <source>Error: File is open by another user or permission denied.</source>
            <translation>Erreur : le fichier est ouvert par un autre utilisateur ou l'accès est refusé.</translation>
        </message>
        <message>
            <source>Undefined error</source>
            <translation>Erreur indéterminée</translation>
        </message>
        <message>
            <source>That command cannot be used on multiple selections</source>
            <translation>Cette commande ne peut pas être utilisée sur une sélection multiple</translation>
        </message>
        <message>
            <source>Source and destination area don't match</source>
            <translation>Les zones source et destination ne correspondent pas</translation>
        </message>
        <message>
            <source>Destination goes beyond table limits</source>
            <translation>La destination dépasse les limites du tableau</translation>
        </message>
        <message>
            <source>Protected cell: cannot delete or edit.</source>
            <translation>Cellule protégée : impossible de supprimer ou de modifier.</translation>
        </message>
        <message>
            <source>Protected columns or rows: cannot delete or edit.</source>
            <translation>Colonnes ou lignes protégées : impossible de supprimer ou de modifier.</translation>
        </message>
        <message>
            <source>Protected rows: cannot delete or edit</source>
            <translation>Lignes protégées : impossible de supprimer ou de modifier</translation>
        </message>
        <message>
            <source>Locked rows: impossible to unprotect</source>
            <translation>Lignes verrouillées : impossible d'enlever la protection</translation>
        </message>
        <message>
            <source>Protected columns: cannot delete or edit</source>
            <translation>Colonnes protégées : impossible de supprimer ou de modifier</translation>
        </message>
        <message>
            <source>Text not found</source>
            <translation>Texte introuvable</translation>
        </message>
        <message>
            <source>Protected table: cannot add or delete rows</source>
            <translation>Tableau protégé : impossible d'ajouter ou de supprimer des lignes</translation>
        </message>
        <message>
            <source>Error during row sort: cannot continue</source>
            <translation>Erreur lors du tri des lignes : impossible de continuer</translation>
        </message>
        <message>
            <source>Infinite loop: impossible to calculate totals</source>
            <translation>Boucle infinie : impossible de calculer les totaux</translation>
        </message>
        <message>
            <source>Upper value has reached maximum allowed</source>
            <translation>La valeur supérieure a atteint le maximum autorisé</translation>
        </message>
        <message>
            <source>Lower value has reached minimum allowed</source>
            <translation>La valeur inférieure a atteint le minimum autorisé</translation>
        </message>
        <message>
            <source>Row length has reached maximum allowed: data not saved</source>
            <translation>La longueur de la ligne a atteint le maximum autorisé : données non enregistrées</translation>
        </message>
        <message>
            <source>Invalid date</source>
            <translation>Date non valide</translation>
        </message>
        <message>
            <source>Invalid time</source>
            <translation>Heure non valide</translation>
        </message>
        <message>
            <source>Must be a numeric value</source>
            <translation>Doit être une valeur numérique</translation>
        </message>
        <message>
            <source>Error: unknown column type</source>
            <translation>Erreur : type de colonne inconnu</translation>
        </message>
        <message>
            <source>Column not found: probably relates to a file created with a previous version</source>
            <translation>Colonne introuvable : concerne probablement un fichier créé avec une version précédente</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>Maximum number of open files reached: please close one file</source>
            <translation>Nombre maximal de fichiers ouverts atteint : veuillez fermer un fichier</translation>
        </message>
        <message>
            <source>Insufficient memory: cannot carry out operation</source>
            <translation>Mémoire insuffisante : impossible d'exécuter l'opération</translation>
        </message>
        <message>
            <source>Impossible to give a file the same name as an open file</source>
            <translation>Impossible de donner à un fichier le nom d'un fichier ouvert</translation>
        </message>
        <message>
            <source>No search text has been specified</source>
            <translation>Aucun texte de recherche n'a été indiqué</translation>
        </message>
        <message>
            <source>Column not found</source>
            <translation>Colonne introuvable</translation>
        </message>
        <message>
            <source>Cannot open file: incompatible type or version</source>
            <translation>Impossible d'ouvrir le fichier : type ou version incompatible</translation>
        </message>
        <message>
            <source>File not available</source>
            <translation>Fichier non disponible</translation>
        </message>
        <message>
            <source>Invalid password</source>
            <translation>Mot de passe non valide</translation>
        </message>
        <message>
            <source>New passwords are not the same</source>
            <translation>Les nouveaux mots de passe ne sont pas identiques</translation>
        </message>
        <message>
            <source>Maximum number of attempts to introduce password has been reached</source>
            <translation>Le nombre maximal de tentatives de saisie du mot de passe a été atteint</translation>
        </message>
        <message>
            <source>New value not valid for this column</source>
            <translation>Nouvelle valeur non valide pour cette colonne</translation>
        </message>
        <message>
            <source>Language directory not found.
Reinstall the program.</source>
            <translation>Dossier des langues introuvable.
Réinstallez le programme.</translation>
        </message>
        <message>
            <source>The system or language files cannot be opened.</source>
            <translation>Les fichiers système ou de langue ne peuvent pas être ouverts.</translation>
        </message>
        <message>
            <source>Error creating Pdf file</source>
            <translation>Erreur lors de la création du fichier PDF</translation>
        </message>
        <message>
            <source>Applications incompatible: impossible to proceed with merge.</source>
            <translation>Applications incompatibles : fusion impossible.</translation>
        </message>
        <message>
            <source>Cannot find recurring transactions to copy</source>
            <translation>Aucune écriture récurrente à copier n'a été trouvée</translation>
        </message>
        <message>
            <source>COMMAND ERROR:</source>
            <translation>ERREUR DE COMMANDE :</translation>
        </message>
        <message>
            <source>File not found: %1</source>
            <translation>Fichier introuvable : %1</translation>
        </message>
        <message>
            <source>Table not found: %1</source>
            <translation>Tableau introuvable : %1</translation>
        </message>
        <message>
            <source>Column not found: %1</source>
            <translation>Colonne introuvable : %1</translation>
        </message>
        <message>
            <source>Row not found</source>
            <translation>Ligne introuvable</translation>
        </message>
        <message>
            <source>Comparison column not found</source>
            <translation>Colonne de comparaison introuvable</translation>
        </message>
        <message>
            <source>Comparison value not found</source>
            <translation>Valeur de comparaison introuvable</translation>
        </message>
        <message>
            <source>Command not valid: %1</source>
            <translation>Commande non valide : %1</translation>
        </message>
        <message>
            <source>Parameter not valid: %1</source>
            <translation>Paramètre non valide : %1</translation>
        </message>
        <message>
            <source>After these changes a Global Recalculation is advisable.</source>
            <translation>Après ces modifications, un recalcul complet est conseillé.</translation>
        </message>
        <message>
            <source>Opening file: %1</source>
            <translation>Ouverture du fichier : %1</translation>
        </message>
        <message>
            <source>Reading file: %1</source>
            <translation>Lecture du fichier : %1</translation>
        </message>
        <message>
            <source>Saving file: %1</source>
            <translation>Enregistrement du fichier : %1</translation>
        </message>
        <message>
            <source>Replace file with new version?
It will not be possible to open the file with the previous version of the software any more.</source>
            <translation>Remplacer le fichier par la nouvelle version ?
Il ne sera plus possible d'ouvrir le fichier avec la version précédente du logiciel.</translation>
        </message>
        <message>
            <source>The document %1 has been modified.
Do you want to save your changes?</source>
            <translation>Le document %1 a été modifié.
Voulez-vous enregistrer les modifications ?</translation>
        </message>
        <message>
            <source>Previous version file. Still want to continue?</source>
            <translation>Fichier d'une version précédente. Continuer quand même ?</translation>
        </message>
        <message>
            <source>File of a more recent version (%1). There might be some incompatible data.</source>
            <translation>Fichier d'une version plus récente (%1). Certaines données pourraient être incompatibles.</translation>
        </message>
        <message>
            <source>Newer file version (%1). Impossible to read the data.</source>
            <translation>Version de fichier plus récente (%1). Impossible de lire les données.</translation>
        </message>
        <message>
            <source>It is strongly advised to update the program before opening this file.
Continue opening the file?</source>
            <translation>Il est vivement conseillé de mettre à jour le programme avant d'ouvrir ce fichier.
Continuer l'ouverture du fichier ?</translation>
        </message>
        <message>
            <source>A new program version is available. Go to the download site?</source>
            <translation>Une nouvelle version du programme est disponible. Aller sur le site de téléchargement ?</translation>
        </message>
        <message>
            <source>The program is up to date.</source>
            <translation>Le programme est à jour.</translation>
        </message>
        <message>
            <source>It was not possible to check the last available version. Check your internet settings.</source>
            <translation>Impossible de vérifier la dernière version disponible. Vérifiez vos paramètres Internet.</translation>
        </message>
        <message>
            <source>This file was saved with version 8 and contains new functionalities that are not supported in this version.
Continue opening the file?</source>
            <translation>Ce fichier a été enregistré avec la version 8 et contient de nouvelles fonctionnalités non prises en charge par cette version.
Continuer l'ouverture du fichier ?</translation>
        </message>
        <message>
            <source>Warning: this operation cannot be cancelled. Still want to continue?</source>
            <translation>Attention : cette opération ne peut pas être annulée. Continuer quand même ?</translation>
        </message>
        <message>
            <source>Continue to copy recurring transactions?</source>
            <translation>Continuer à copier les écritures récurrentes ?</translation>
        </message>
        <message>
            <source>File saved with another set of characters. Do you wish to convert?</source>
            <translation>Fichier enregistré avec un autre jeu de caractères. Voulez-vous le convertir ?</translation>
        </message>
        <message>
            <source>Totalization group not found</source>
            <translation>Groupe de totalisation introuvable</translation>
        </message>
        <message>
            <source>Recalculation interrupted</source>
            <translation>Recalcul interrompu</translation>
        </message>
        <message>
            <source>Recalculation in progress</source>
            <translation>Recalcul en cours</translation>
        </message>
        <message>
            <source>Level 1 has been found more than once</source>
            <translation>Le niveau 1 a été trouvé plus d'une fois</translation>
        </message>
        <message>
            <source>Data preparation</source>
            <translation>Préparation des données</translation>
        </message>
        <message>
            <source>Exporting data</source>
            <translation>Exportation des données</translation>
        </message>
        <message>
            <source>Data conversion</source>
            <translation>Conversion des données</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurer</translation>
        </message>
        <message>
            <source>Impossible to merge file with itself</source>
            <translation>Impossible de fusionner le fichier avec lui-même</translation>
        </message>
        <message>
            <source>Warning: the two accounting files are not of exactly the same type. 
Data loss is possible. Continue anyway?</source>
            <translation>Attention : les deux fichiers comptables ne sont pas exactement du même type. 
Une perte de données est possible. Continuer quand même ?</translation>
        </message>
        <message>
            <source>Copy file properties too (headers)?</source>
            <translation>Copier aussi les propriétés du fichier (en-têtes) ?</translation>
        </message>
        <message>
            <source>Insert date</source>
            <translation>Insérer la date</translation>
        </message>
        <message>
            <source>Create new file (copy data)</source>
            <translation>Créer un nouveau fichier (copier les données)</translation>
        </message>
        <message>
            <source>Cannot modify Windows register (it is necessary being the administrator)</source>
            <translation>Impossible de modifier le registre Windows (droits d'administrateur nécessaires)</translation>
        </message>
        <message>
            <source>File conversion from version: %1</source>
            <translation>Conversion du fichier depuis la version : %1</translation>
        </message>
        <message>
            <source>File with extension considered unsecure: cannot open link</source>
            <translation>Fichier avec une extension considérée comme non sûre : impossible d'ouvrir le lien</translation>
        </message>
        <message>
            <source>There is no default printer selected.</source>
            <translation>Aucune imprimante par défaut n'est sélectionnée.</translation>
        </message>
        <message>
            <source>Text length exceeds layout size.</source>
            <translation>La longueur du texte dépasse la taille de la mise en page.</translation>
        </message>
        <message>
            <source>Language files, or language directory 'LangDll' not found</source>
            <translation>Fichiers de langue ou dossier des langues 'LangDll' introuvables</translation>
        </message>
        <message>
            <source>Add new functionality</source>
            <translation>Ajouter une nouvelle fonctionnalité</translation>
        </message>
        <message>
            <source>Excel export: maximum number of cell names reached</source>
            <translation>Exportation Excel : nombre maximal de noms de cellules atteint</translation>
        </message>
        <message>
            <source>Different applications</source>
            <translation>Applications différentes</translation>
        </message>
        <message>
            <source>Excel export: table %1 has more rows than a worksheet holds, %2 rows left out</source>
            <translation>Exportation Excel : le tableau %1 a plus de lignes qu'une feuille de calcul n'en contient, %2 lignes omises</translation>
        </message>
        <message>
            <source>The column takes no negative amounts</source>
            <translation>La colonne n'accepte pas de montants négatifs</translation>
        </message>
    </context>
    <context>
        <name>AppText</name>
        <message>
            <source></source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>B</source>
            <translation>G</translation>
        </message>
        <message>
            <source>Read only</source>
            <translation>Lecture seule</translation>
        </message>
        <message>
            <source>Default language</source>
            <translation>Langue par défaut</translation>
        </message>
        <message>
            <source>Beta (for test)</source>
            <translation>Bêta (pour tests)</translation>
        </message>
        <message>
            <source>Reading file: please wait</source>
            <translation>Lecture du fichier : veuillez patienter</translation>
        </message>
        <message>
            <source>Saving file: please wait</source>
            <translation>Enregistrement du fichier : veuillez patienter</translation>
        </message>
        <message>
            <source>Copy rows</source>
            <translation>Copier les lignes</translation>
        </message>
        <message>
            <source>Paste rows</source>
            <translation>Coller les lignes</translation>
        </message>
        <message>
            <source>Delete rows</source>
            <translation>Supprimer les lignes</translation>
        </message>
        <message>
            <source>Redo rows</source>
            <translation>Rétablir les lignes</translation>
        </message>
        <message>
            <source>Preparing data: please wait</source>
            <translation>Préparation des données : veuillez patienter</translation>
        </message>
        <message>
            <source>Layouting</source>
            <translation>Mise en page</translation>
        </message>
        <message>
            <source>Save file</source>
            <translation>Enregistrer le fichier</translation>
        </message>
        <message>
            <source>Open file</source>
            <translation>Ouvrir un fichier</translation>
        </message>
        <message>
            <source>Select file</source>
            <translation>Sélectionner un fichier</translation>
        </message>
        <message>
            <source>Extract;Extract</source>
            <translation>Extract;Extrait</translation>
        </message>
        <message>
            <source>FileInfo;Info file</source>
            <translation>FileInfo;Infos fichier</translation>
        </message>
        <message>
            <source>Insert column comparison value (* = all rows)</source>
            <translation>Saisir la valeur de comparaison de la colonne (* = toutes les lignes)</translation>
        </message>
        <message>
            <source>MemorizedText;Memorized text</source>
            <translation>MemorizedText;Texte mémorisé</translation>
        </message>
        <message>
            <source>Syskey;Syskey</source>
            <translation>Syskey;Clé système</translation>
        </message>
        <message>
            <source>Base;Base</source>
            <translation>Base;Base</translation>
        </message>
        <message>
            <source>Complete;Complete</source>
            <translation>Complete;Complet</translation>
        </message>
        <message>
            <source>P</source>
            <translation>P</translation>
        </message>
        <message>
            <source>Column</source>
            <translation>Colonne</translation>
        </message>
        <message>
            <source>Row</source>
            <translation>Ligne</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>Page</translation>
        </message>
        <message>
            <source>Sum=</source>
            <translation>Somme=</translation>
        </message>
        <message>
            <source>Count=</source>
            <translation>Nombre=</translation>
        </message>
        <message>
            <source>Table:</source>
            <translation>Tableau :</translation>
        </message>
        <message>
            <source>View:</source>
            <translation>Vue :</translation>
        </message>
        <message>
            <source>Go to first row</source>
            <translation>Aller à la première ligne</translation>
        </message>
        <message>
            <source>Go to last row</source>
            <translation>Aller à la dernière ligne</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>Tout sélectionner</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Confirmer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Toggle filter</source>
            <translation>Activer/désactiver le filtre</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>&amp;Undo: %1</source>
            <translation>&amp;Annuler : %1</translation>
        </message>
        <message>
            <source>No undo</source>
            <translation>Rien à annuler</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Rétablir</translation>
        </message>
        <message>
            <source>&amp;Redo: %1</source>
            <translation>&amp;Rétablir : %1</translation>
        </message>
        <message>
            <source>No redo</source>
            <translation>Rien à rétablir</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Remplacer</translation>
        </message>
        <message>
            <source>Sort rows</source>
            <translation>Trier les lignes</translation>
        </message>
        <message>
            <source>Restore sort</source>
            <translation>Rétablir le tri</translation>
        </message>
        <message>
            <source>Extract rows</source>
            <translation>Extraire des lignes</translation>
        </message>
        <message>
            <source>Insert/Add rows</source>
            <translation>Insérer/ajouter des lignes</translation>
        </message>
        <message>
            <source>Lock rows</source>
            <translation>Verrouiller les lignes</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Dupliquer</translation>
        </message>
        <message>
            <source>Protect rows</source>
            <translation>Protéger les lignes</translation>
        </message>
        <message>
            <source>Unprotect rows</source>
            <translation>Enlever la protection des lignes</translation>
        </message>
        <message>
            <source>Change row style</source>
            <translation>Modifier le style de ligne</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Macro</translation>
        </message>
        <message>
            <source>Page break</source>
            <translation>Saut de page</translation>
        </message>
        <message>
            <source>Edit view</source>
            <translation>Modifier la vue</translation>
        </message>
        <message>
            <source>Edit basic data</source>
            <translation>Modifier les données de base</translation>
        </message>
        <message>
            <source>Merge files</source>
            <translation>Fusionner des fichiers</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renommer</translation>
        </message>
        <message>
            <source>Edit parameters %1</source>
            <translation>Modifier les paramètres %1</translation>
        </message>
        <message>
            <source>Change Report parameters</source>
            <translation>Modifier les paramètres du rapport</translation>
        </message>
        <message>
            <source>Change Dialog parameters</source>
            <translation>Modifier les paramètres du dialogue</translation>
        </message>
        <message>
            <source>E&amp;xecute command</source>
            <translation>E&amp;xécuter la commande</translation>
        </message>
        <message>
            <source>E&amp;xecute command: %1</source>
            <translation>E&amp;xécuter la commande : %1</translation>
        </message>
        <message>
            <source>Default...</source>
            <comment>Composition</comment>
            <translation>Par défaut...</translation>
        </message>
        <message>
            <source>Create...</source>
            <comment>Composition</comment>
            <translation>Créer...</translation>
        </message>
        <message>
            <source>Default</source>
            <comment>Composition</comment>
            <translation>Par défaut</translation>
        </message>
        <message>
            <source>Manage compositions...</source>
            <comment>Composition</comment>
            <translation>Gérer les compositions...</translation>
        </message>
        <message>
            <source>Edit...</source>
            <comment>Composition</comment>
            <translation>Modifier...</translation>
        </message>
        <message>
            <source>copy</source>
            <comment>Composition</comment>
            <translation>copie</translation>
        </message>
        <message>
            <source>From Kivano %1</source>
            <comment>Composition</comment>
            <translation>Depuis Kivano %1</translation>
        </message>
        <message>
            <source>Index;Index</source>
            <translation>Index;Index</translation>
        </message>
        <message>
            <source>SysCod;SysCod</source>
            <translation>SysCod;Code système</translation>
        </message>
        <message>
            <source>Section;Section</source>
            <translation>Section;Section</translation>
        </message>
        <message>
            <source>Description;Description</source>
            <translation>Description;Description</translation>
        </message>
        <message>
            <source>SectionText;Section</source>
            <translation>SectionText;Section</translation>
        </message>
        <message>
            <source>Id;Id</source>
            <translation>Id;Id</translation>
        </message>
        <message>
            <source>SectionXml;Section Xml</source>
            <translation>SectionXml;Section Xml</translation>
        </message>
        <message>
            <source>IdXml;ID Xml</source>
            <translation>IdXml;ID Xml</translation>
        </message>
        <message>
            <source>Value;Value</source>
            <translation>Value;Valeur</translation>
        </message>
        <message>
            <source>ValueXml;Value Xml</source>
            <translation>ValueXml;Valeur Xml</translation>
        </message>
        <message>
            <source>Key1</source>
            <translation>Clé1</translation>
        </message>
        <message>
            <source>Key2</source>
            <translation>Clé2</translation>
        </message>
        <message>
            <source>Key3</source>
            <translation>Clé3</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valeur</translation>
        </message>
        <message>
            <source>Differences;Differences</source>
            <translation>Differences;Différences</translation>
        </message>
        <message>
            <source>Actual;Actual</source>
            <translation>Actual;Actuel</translation>
        </message>
        <message>
            <source>Previous;Previous</source>
            <translation>Previous;Précédent</translation>
        </message>
        <message>
            <source>File info</source>
            <translation>Infos fichier</translation>
        </message>
        <message>
            <source>Date;Date</source>
            <translation>Date;Date</translation>
        </message>
        <message>
            <source>Time;Time</source>
            <translation>Time;Heure</translation>
        </message>
        <message>
            <source>ProgramVersion;Program version</source>
            <translation>ProgramVersion;Version du programme</translation>
        </message>
        <message>
            <source>HashTotal;Total Hash</source>
            <translation>HashTotal;Hash total</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>FileName;File Name</source>
            <translation>FileName;Nom du fichier</translation>
        </message>
        <message>
            <source>DateLastSaved;Date last saved</source>
            <translation>DateLastSaved;Date du dernier enregistrement</translation>
        </message>
        <message>
            <source>TimeLastSaved;Time last saved</source>
            <translation>TimeLastSaved;Heure du dernier enregistrement</translation>
        </message>
        <message>
            <source>FileSize;File size</source>
            <translation>FileSize;Taille du fichier</translation>
        </message>
        <message>
            <source>FilePwdProtected;File password protected</source>
            <translation>FilePwdProtected;Fichier protégé par mot de passe</translation>
        </message>
        <message>
            <source>HeaderLeft;Header Left</source>
            <translation>HeaderLeft;En-tête gauche</translation>
        </message>
        <message>
            <source>HeaderRight;Header Right</source>
            <translation>HeaderRight;En-tête droite</translation>
        </message>
        <message>
            <source>DecimalsAmounts;Decimal points for amounts</source>
            <translation>DecimalsAmounts;Décimales des montants</translation>
        </message>
        <message>
            <source>DecimalsAmountsCurrency;Decimal points for amounts in foreign currency</source>
            <translation>DecimalsAmountsCurrency;Décimales des montants en monnaie étrangère</translation>
        </message>
        <message>
            <source>RoundingType;Rounding Type</source>
            <translation>RoundingType;Type d'arrondi</translation>
        </message>
        <message>
            <source>Language;Language in use</source>
            <translation>Language;Langue utilisée</translation>
        </message>
        <message>
            <source>LanguageCreation;Language used to create</source>
            <translation>LanguageCreation;Langue de création</translation>
        </message>
        <message>
            <source>LanguageDesired;Desired language</source>
            <translation>LanguageDesired;Langue souhaitée</translation>
        </message>
        <message>
            <source>TableName;Table name</source>
            <translation>TableName;Nom du tableau</translation>
        </message>
        <message>
            <source>TableNameXml;Xml Table name</source>
            <translation>TableNameXml;Nom Xml du tableau</translation>
        </message>
        <message>
            <source>TableHeader;Table header</source>
            <translation>TableHeader;En-tête du tableau</translation>
        </message>
        <message>
            <source>CreateProgramVersion;Version Creation</source>
            <translation>CreateProgramVersion;Version de création</translation>
        </message>
        <message>
            <source>LastSavedProgramVersion;Version Last saved</source>
            <translation>LastSavedProgramVersion;Version du dernier enregistrement</translation>
        </message>
        <message>
            <source>MaxSavedProgramVersion;Version Max saved</source>
            <translation>MaxSavedProgramVersion;Version max. d'enregistrement</translation>
        </message>
        <message>
            <source>FileType;Type</source>
            <translation>FileType;Type</translation>
        </message>
        <message>
            <source>FileTypeGroup;Group type</source>
            <translation>FileTypeGroup;Type de groupe</translation>
        </message>
        <message>
            <source>FileTypeNumber;Number type</source>
            <translation>FileTypeNumber;Type de numéro</translation>
        </message>
        <message>
            <source>FileTypeVersion;Version type</source>
            <translation>FileTypeVersion;Type de version</translation>
        </message>
        <message>
            <source>FreeTexts;Free texts</source>
            <translation>FreeTexts;Textes libres</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>CountRows;Number of rows</source>
            <translation>CountRows;Nombre de lignes</translation>
        </message>
        <message>
            <source>CountRowsWarning;Rows with messages</source>
            <translation>CountRowsWarning;Lignes avec messages</translation>
        </message>
        <message>
            <source>CountRowsError;Rows with errors</source>
            <translation>CountRowsError;Lignes avec erreurs</translation>
        </message>
        <message>
            <source>CountRowsLocked;Locked rows</source>
            <translation>CountRowsLocked;Lignes verrouillées</translation>
        </message>
        <message>
            <source>CountRowsProtected;Protected rows</source>
            <translation>CountRowsProtected;Lignes protégées</translation>
        </message>
        <message>
            <source>HashComplete;Hash complete</source>
            <translation>HashComplete;Hash complet</translation>
        </message>
        <message>
            <source>HashRowsLocked;Hash rows locked</source>
            <translation>HashRowsLocked;Hash lignes verrouillées</translation>
        </message>
        <message>
            <source>TransactionLockUsed;Transaction lock is used</source>
            <translation>TransactionLockUsed;Verrouillage des écritures utilisé</translation>
        </message>
        <message>
            <source>TransactionLockValid;Transaction lock is valid</source>
            <translation>TransactionLockValid;Verrouillage des écritures valide</translation>
        </message>
        <message>
            <source>TransactionLockPwdProtected;Transaction lock password protected</source>
            <translation>TransactionLockPwdProtected;Verrouillage des écritures protégé par mot de passe</translation>
        </message>
        <message>
            <source>LockTransactions;Lock Transactions</source>
            <translation>LockTransactions;Verrouiller les écritures</translation>
        </message>
        <message>
            <source>LockTransactions</source>
            <translation>Verrouiller les écritures</translation>
        </message>
        <message>
            <source>TabData</source>
            <translation>Données</translation>
        </message>
        <message>
            <source>TabSysinfo</source>
            <translation>Infos système</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Export to %1</source>
            <translation>Exporter vers %1</translation>
        </message>
        <message>
            <source>Export file to %1</source>
            <translation>Exporter le fichier vers %1</translation>
        </message>
        <message>
            <source>Export rows to %1</source>
            <translation>Exporter les lignes vers %1</translation>
        </message>
        <message>
            <source>Create Pdf dossier</source>
            <translation>Créer un dossier PDF</translation>
        </message>
        <message>
            <source>Description: %1</source>
            <translation>Description : %1</translation>
        </message>
        <message>
            <source>Xml name: %1</source>
            <translation>Nom Xml : %1</translation>
        </message>
        <message>
            <source>The value already exists. Do you want to continue anyway?</source>
            <translation>La valeur existe déjà. Voulez-vous continuer quand même ?</translation>
        </message>
        <message>
            <source>Index</source>
            <translation>Index</translation>
        </message>
    </context>
    <context>
        <name>ApplicationDescription</name>
        <message>
            <source>Double-entry</source>
            <translation>Comptabilité en partie double</translation>
        </message>
        <message>
            <source>Double-entry with VAT/Sales tax</source>
            <translation>Comptabilité en partie double avec TVA</translation>
        </message>
        <message>
            <source>Double-entry with foreign currencies</source>
            <translation>Comptabilité en partie double avec monnaies étrangères</translation>
        </message>
        <message>
            <source>Double-entry with foreign currencies and VAT/Sales tax</source>
            <translation>Comptabilité en partie double avec monnaies étrangères et TVA</translation>
        </message>
        <message>
            <source>Accounting report</source>
            <translation>Rapport comptable</translation>
        </message>
        <message>
            <source>Exchange rate history</source>
            <translation>Historique des cours de change</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting</source>
            <translation>Comptabilité recettes et dépenses</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting with VAT/Sales tax</source>
            <translation>Comptabilité recettes et dépenses avec TVA</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting with second currency</source>
            <translation>Comptabilité recettes et dépenses avec deuxième monnaie</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting with second currency and VAT/Sales tax</source>
            <translation>Comptabilité recettes et dépenses avec deuxième monnaie et TVA</translation>
        </message>
        <message>
            <source>Cash book</source>
            <translation>Livre de caisse</translation>
        </message>
        <message>
            <source>Cash book with VAT/Sales tax</source>
            <translation>Livre de caisse avec TVA</translation>
        </message>
        <message>
            <source>Cash book with second currency</source>
            <translation>Livre de caisse avec deuxième monnaie</translation>
        </message>
        <message>
            <source>Cash book with second currency and VAT/Sales tax</source>
            <translation>Livre de caisse avec deuxième monnaie et TVA</translation>
        </message>
        <message>
            <source>VAT/Sales tax Report</source>
            <translation>Rapport TVA</translation>
        </message>
        <message>
            <source>Labels to be composed</source>
            <translation>Étiquettes à composer</translation>
        </message>
        <message>
            <source>Labels with progressive fields (1,2,3...)</source>
            <translation>Étiquettes avec champs progressifs (1,2,3...)</translation>
        </message>
        <message>
            <source>Address book</source>
            <translation>Carnet d'adresses</translation>
        </message>
        <message>
            <source>Payroll</source>
            <translation>Salaires</translation>
        </message>
        <message>
            <source>Flex</source>
            <translation>Flex</translation>
        </message>
        <message>
            <source>Multi Language Doc</source>
            <translation>Document multilingue</translation>
        </message>
        <message>
            <source>RC Text</source>
            <translation>Texte RC</translation>
        </message>
        <message>
            <source>Web Log</source>
            <translation>Journal Web</translation>
        </message>
        <message>
            <source>App System</source>
            <translation>Système d'application</translation>
        </message>
    </context>
    <context>
        <name>ApplicationGroup</name>
        <message>
            <source>Double-entry accounting</source>
            <translation>Comptabilité en partie double</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting</source>
            <translation>Comptabilité recettes et dépenses</translation>
        </message>
        <message>
            <source>Multi-currency accounting</source>
            <translation>Comptabilité multi-monnaies</translation>
        </message>
        <message>
            <source>Cash book</source>
            <translation>Livre de caisse</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Base de données</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Autres</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>Développement</translation>
        </message>
        <message>
            <source>Addresses / Labels</source>
            <translation>Adresses / Étiquettes</translation>
        </message>
    </context>
    <context>
        <name>CArrotonda</name>
        <message>
            <source>Banking (compatible Version 4)</source>
            <translation>Bancaire (compatible version 4)</translation>
        </message>
        <message>
            <source>Commercial/Arithmetic (compatible Version 4)</source>
            <translation>Commercial/arithmétique (compatible version 4)</translation>
        </message>
        <message>
            <source>Banking (Half at even)</source>
            <translation>Bancaire (moitié au nombre pair)</translation>
        </message>
        <message>
            <source>Commercial/Arithmetic (Half up)</source>
            <translation>Commercial/arithmétique (moitié vers le haut)</translation>
        </message>
    </context>
    <context>
        <name>CB_ArchiviaTo</name>
        <message>
            <source>%1 is left out of the archive: the accounting period has no start and end date (File properties) and no transaction has a date.</source>
            <translation>%1 ne figure pas dans l'archive : la période comptable n'a ni date de début ni date de fin (Propriétés du fichier) et aucune écriture n'a de date.</translation>
        </message>
        <message>
            <source>The accounts by period</source>
            <translation>Les comptes par période</translation>
        </message>
        <message>
            <source>The VAT report by period</source>
            <translation>Le décompte TVA par période</translation>
        </message>
    </context>
    <context>
        <name>CCmdExecute</name>
        <message>
            <source>Valid formats: %1</source>
            <translation>Formats valides : %1</translation>
        </message>
    </context>
    <context>
        <name>CDate</name>
        <message>
            <source>Day</source>
            <translation>Jour</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Lundi</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Mardi</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Mercredi</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Jeudi</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Vendredi</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Samedi</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Dimanche</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Mois</translation>
        </message>
        <message>
            <source>January</source>
            <translation>Janvier</translation>
        </message>
        <message>
            <source>February</source>
            <translation>Février</translation>
        </message>
        <message>
            <source>March</source>
            <translation>Mars</translation>
        </message>
        <message>
            <source>April</source>
            <translation>Avril</translation>
        </message>
        <message>
            <source>May</source>
            <translation>Mai</translation>
        </message>
        <message>
            <source>June</source>
            <translation>Juin</translation>
        </message>
        <message>
            <source>July</source>
            <translation>Juillet</translation>
        </message>
        <message>
            <source>August</source>
            <translation>Août</translation>
        </message>
        <message>
            <source>September</source>
            <translation>Septembre</translation>
        </message>
        <message>
            <source>October</source>
            <translation>Octobre</translation>
        </message>
        <message>
            <source>November</source>
            <translation>Novembre</translation>
        </message>
        <message>
            <source>December</source>
            <translation>Décembre</translation>
        </message>
        <message>
            <source>Jan</source>
            <comment>Abbreviated month name</comment>
            <translation>janv.</translation>
        </message>
        <message>
            <source>Feb</source>
            <comment>Abbreviated month name</comment>
            <translation>févr.</translation>
        </message>
        <message>
            <source>Mar</source>
            <comment>Abbreviated month name</comment>
            <translation>mars</translation>
        </message>
        <message>
            <source>Apr</source>
            <comment>Abbreviated month name</comment>
            <translation>avr.</translation>
        </message>
        <message>
            <source>May</source>
            <comment>Abbreviated month name</comment>
            <translation>mai</translation>
        </message>
        <message>
            <source>Jun</source>
            <comment>Abbreviated month name</comment>
            <translation>juin</translation>
        </message>
        <message>
            <source>Jul</source>
            <comment>Abbreviated month name</comment>
            <translation>juil.</translation>
        </message>
        <message>
            <source>Aug</source>
            <comment>Abbreviated month name</comment>
            <translation>août</translation>
        </message>
        <message>
            <source>Sep</source>
            <comment>Abbreviated month name</comment>
            <translation>sept.</translation>
        </message>
        <message>
            <source>Oct</source>
            <comment>Abbreviated month name</comment>
            <translation>oct.</translation>
        </message>
        <message>
            <source>Nov</source>
            <comment>Abbreviated month name</comment>
            <translation>nov.</translation>
        </message>
        <message>
            <source>Dec</source>
            <comment>Abbreviated month name</comment>
            <translation>déc.</translation>
        </message>
        <message>
            <source>Quarter</source>
            <translation>Trimestre</translation>
        </message>
        <message>
            <source>1. Quarter</source>
            <translation>1er trimestre</translation>
        </message>
        <message>
            <source>2. Quarter</source>
            <translation>2e trimestre</translation>
        </message>
        <message>
            <source>3. Quarter</source>
            <translation>3e trimestre</translation>
        </message>
        <message>
            <source>4. Quarter</source>
            <translation>4e trimestre</translation>
        </message>
        <message>
            <source>1.Quart</source>
            <translation>1.Trim</translation>
        </message>
        <message>
            <source>2.Quart</source>
            <translation>2.Trim</translation>
        </message>
        <message>
            <source>3.Quart</source>
            <translation>3.Trim</translation>
        </message>
        <message>
            <source>4.Quart</source>
            <translation>4.Trim</translation>
        </message>
        <message>
            <source>Semester</source>
            <translation>Semestre</translation>
        </message>
        <message>
            <source>1. Semester</source>
            <translation>1er semestre</translation>
        </message>
        <message>
            <source>2. Semester</source>
            <translation>2e semestre</translation>
        </message>
        <message>
            <source>1.Sem</source>
            <translation>1.Sem</translation>
        </message>
        <message>
            <source>2.Sem</source>
            <translation>2.Sem</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Année</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>Semaine</translation>
        </message>
    </context>
    <context>
        <name>CPeriod</name>
        <message>
            <source>None</source>
            <translation>Aucune</translation>
        </message>
        <message>
            <source>1 Month</source>
            <translation>1 mois</translation>
        </message>
        <message>
            <source>2 Months</source>
            <translation>2 mois</translation>
        </message>
        <message>
            <source>3 Months (Quarter)</source>
            <translation>3 mois (trimestre)</translation>
        </message>
        <message>
            <source>4 Months</source>
            <translation>4 mois</translation>
        </message>
        <message>
            <source>6 Months (Semester)</source>
            <translation>6 mois (semestre)</translation>
        </message>
        <message>
            <source>Yearly</source>
            <translation>Annuel</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Hebdomadaire</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Quotidien</translation>
        </message>
        <message>
            <source>%1 Days</source>
            <translation>%1 jours</translation>
        </message>
        <message>
            <source>%1 Months</source>
            <translation>%1 mois</translation>
        </message>
    </context>
    <context>
        <name>CalcolaSeriePeriodi</name>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
    </context>
    <context>
        <name>CambiBaseWindow</name>
        <message>
            <source>Exchange&amp;1</source>
            <translation>Change&amp;1</translation>
        </message>
        <message>
            <source>&amp;Create new exchange rate series</source>
            <translation>&amp;Créer une nouvelle série de cours de change</translation>
        </message>
        <message>
            <source>&amp;Sort by date</source>
            <translation>Trier par &amp;date</translation>
        </message>
        <message>
            <source>Sort by c&amp;urrency</source>
            <translation>Trier par &amp;monnaie</translation>
        </message>
    </context>
    <context>
        <name>CambiMsg</name>
        <message>
            <source>Currency not found in the exchange rate history file</source>
            <translation>Monnaie introuvable dans le fichier d'historique des cours de change</translation>
        </message>
        <message>
            <source>Currency found but multiplier is different</source>
            <translation>Monnaie trouvée, mais le multiplicateur est différent</translation>
        </message>
        <message>
            <source>If the exchange rate has a date, this exchange rate is being used to fill out new transactions</source>
            <translation>Si le cours de change a une date, ce cours est utilisé pour compléter les nouvelles écritures</translation>
        </message>
        <message>
            <source>File with currency list not found or not valid</source>
            <translation>Fichier de la liste des monnaies introuvable ou non valide</translation>
        </message>
        <message>
            <source>This file uses incompatible exchange rates.
Some calculated amounts can differ from previous versions of the program.
You have to correct the exchange rates manually.</source>
            <translation>Ce fichier utilise des cours de change incompatibles.
Certains montants calculés peuvent différer de ceux des versions précédentes du programme.
Vous devez corriger les cours de change manuellement.</translation>
        </message>
        <message>
            <source>Possible incompatible indirect exchange rate when multiplier is greater than 1.0.</source>
            <translation>Cours de change indirect peut-être incompatible lorsque le multiplicateur est supérieur à 1.0.</translation>
        </message>
        <message>
            <source>Exchange rate without date not found</source>
            <translation>Cours de change sans date introuvable</translation>
        </message>
        <message>
            <source>Warning: exchange rate already exists</source>
            <translation>Attention : le cours de change existe déjà</translation>
        </message>
        <message>
            <source>Warning: historical exchange rate with different multiplier</source>
            <translation>Attention : cours de change historique avec un autre multiplicateur</translation>
        </message>
    </context>
    <context>
        <name>CambiText</name>
        <message>
            <source>New exchange rate series</source>
            <translation>Nouvelle série de cours de change</translation>
        </message>
        <message>
            <source>Select the desired date</source>
            <translation>Sélectionnez la date souhaitée</translation>
        </message>
        <message>
            <source>Most recent exchange rates</source>
            <translation>Cours de change les plus récents</translation>
        </message>
        <message>
            <source>Table %1</source>
            <translation>Tableau %1</translation>
        </message>
        <message>
            <source>Table %1 as %2</source>
            <translation>Tableau %1 comme %2</translation>
        </message>
    </context>
    <context>
        <name>CassaBaseWindow</name>
        <message>
            <source>&amp;Enhanced statement...</source>
            <translation>Rapport &amp;amélioré...</translation>
        </message>
        <message>
            <source>E&amp;nhanced statement with groups...</source>
            <translation>Rapp&amp;ort amélioré par groupes...</translation>
        </message>
    </context>
    <context>
        <name>CassaMsg</name>
        <message>
            <source>Estate increase from accounts and profit from categories don't corrispond. Continue?</source>
            <translation>L'augmentation de la fortune selon les comptes et le bénéfice selon les catégories ne correspondent pas. Continuer ?</translation>
        </message>
        <message>
            <source>Warning: Account without GR</source>
            <translation>Attention : compte sans Gr</translation>
        </message>
        <message>
            <source>Warning: Category without GR</source>
            <translation>Attention : catégorie sans Gr</translation>
        </message>
        <message>
            <source>Warning: Group without GR</source>
            <translation>Attention : groupe sans Gr</translation>
        </message>
        <message>
            <source>Difference between accounts and categories</source>
            <translation>Différence entre comptes et catégories</translation>
        </message>
        <message>
            <source>Transaction balance not at zero</source>
            <translation>Solde de l'écriture différent de zéro</translation>
        </message>
        <message>
            <source>Account not found</source>
            <translation>Compte introuvable</translation>
        </message>
        <message>
            <source>Account Segment not found</source>
            <translation>Segment de compte introuvable</translation>
        </message>
        <message>
            <source>Category not found</source>
            <translation>Catégorie introuvable</translation>
        </message>
        <message>
            <source>Category Segment not found</source>
            <translation>Segment de catégorie introuvable</translation>
        </message>
    </context>
    <context>
        <name>CassaText</name>
        <message>
            <source>AAAA;Account</source>
            <translation>AAAA;Compte</translation>
        </message>
        <message>
            <source>Category;Category</source>
            <translation>Category;Catégorie</translation>
        </message>
        <message>
            <source>Category2;Category2</source>
            <translation>Category2;Catégorie2</translation>
        </message>
        <message>
            <source>Income;Income</source>
            <translation>Income;Recettes</translation>
        </message>
        <message>
            <source>Expenses;Expenses</source>
            <translation>Expenses;Dépenses</translation>
        </message>
        <message>
            <source>PeriodIncome;Income Per.;Period Income</source>
            <translation>PeriodIncome;Recettes pér.;Recettes de la période</translation>
        </message>
        <message>
            <source>PeriodExpenses;Expenses Per.;Period Expenses</source>
            <translation>PeriodExpenses;Dépenses pér.;Dépenses de la période</translation>
        </message>
        <message>
            <source>IncomeCurrency2;Income</source>
            <translation>IncomeCurrency2;Recettes</translation>
        </message>
        <message>
            <source>ExpensesCurrency2;Expenses</source>
            <translation>ExpensesCurrency2;Dépenses</translation>
        </message>
        <message>
            <source>CategoryDes;Category Des.;Category Description</source>
            <translation>CategoryDes;Descr. catégorie;Description de la catégorie</translation>
        </message>
        <message>
            <source>Account;Account</source>
            <translation>Account;Compte</translation>
        </message>
        <message>
            <source>AccountDes;Account Des.;Account Description</source>
            <translation>AccountDes;Descr. compte;Description du compte</translation>
        </message>
        <message>
            <source>Balance;Balance</source>
            <translation>Balance;Solde</translation>
        </message>
        <message>
            <source>AmountCurrency2;Amount</source>
            <translation>AmountCurrency2;Montant</translation>
        </message>
        <message>
            <source>BalanceCurrency2;Balance</source>
            <translation>BalanceCurrency2;Solde</translation>
        </message>
        <message>
            <source>AccountAmount;Account Amt.;Amount registered on the account</source>
            <translation>AccountAmount;Mont. compte;Montant enregistré sur le compte</translation>
        </message>
        <message>
            <source>CategoryAmount;Category Amt;Amount registred on the category</source>
            <translation>CategoryAmount;Mont. catégorie;Montant enregistré sur la catégorie</translation>
        </message>
    </context>
    <context>
        <name>ClasseListaPreferiti</name>
        <message>
            <source>Composition</source>
            <translation>Composition</translation>
        </message>
        <message>
            <source>Last used</source>
            <translation>Dernière utilisée</translation>
        </message>
        <message>
            <source>System's composition</source>
            <translation>Composition du système</translation>
        </message>
    </context>
    <context>
        <name>CloseTabButton</name>
        <message>
            <source>Close Tab</source>
            <translation>Fermer l'onglet</translation>
        </message>
    </context>
    <context>
        <name>ColonnaReport</name>
        <message>
            <source>Account</source>
            <translation>Compte</translation>
        </message>
        <message>
            <source>Account/Group</source>
            <translation>Compte/Groupe</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Currency</source>
            <translation>Monnaie</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>Actuel</translation>
        </message>
        <message>
            <source>% Current (% of total row)</source>
            <translation>% Actuel (% du total de la ligne)</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Amount in account currency</source>
            <translation>Montant en monnaie du compte</translation>
        </message>
        <message>
            <source>Acc. CY</source>
            <translation>Mon. cpte</translation>
        </message>
        <message>
            <source>Opening</source>
            <translation>Ouverture</translation>
        </message>
        <message>
            <source>% Opening</source>
            <translation>% Ouverture</translation>
        </message>
        <message>
            <source>Previous (period)</source>
            <translation>Précédent (période)</translation>
        </message>
        <message>
            <source>% Previous</source>
            <translation>% Précédent</translation>
        </message>
        <message>
            <source>± Current - Previous</source>
            <translation>± Actuel - Précédent</translation>
        </message>
        <message>
            <source>±</source>
            <translation>±</translation>
        </message>
        <message>
            <source>±% Current - Previous</source>
            <translation>±% Actuel - Précédent</translation>
        </message>
        <message>
            <source>%±</source>
            <translation>%±</translation>
        </message>
        <message>
            <source>Previous Year</source>
            <translation>Année précédente</translation>
        </message>
        <message>
            <source>% Previous Year</source>
            <translation>% Année précédente</translation>
        </message>
        <message>
            <source>± Current - Previous Year</source>
            <translation>± Actuel - Année précédente</translation>
        </message>
        <message>
            <source>-2 Years</source>
            <translation>-2 ans</translation>
        </message>
        <message>
            <source>% -2 Years</source>
            <translation>% -2 ans</translation>
        </message>
        <message>
            <source>± Previous Year - 2 Years</source>
            <translation>± Année précédente - 2 ans</translation>
        </message>
        <message>
            <source>%± Previous Year - 2 Years</source>
            <translation>%± Année précédente - 2 ans</translation>
        </message>
        <message>
            <source>YTD (Year To Date)</source>
            <translation>Depuis le début de l'année (YTD)</translation>
        </message>
        <message>
            <source>YTD</source>
            <translation>YTD</translation>
        </message>
        <message>
            <source>Budget (Current Period)</source>
            <translation>Budget (période actuelle)</translation>
        </message>
        <message>
            <source>Budget</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>± Current - Budget</source>
            <translation>± Actuel - Budget</translation>
        </message>
        <message>
            <source>± Budget</source>
            <translation>± Budget</translation>
        </message>
        <message>
            <source>±% Current - Budget</source>
            <translation>±% Actuel - Budget</translation>
        </message>
        <message>
            <source>±% Budget</source>
            <translation>±% Budget</translation>
        </message>
        <message>
            <source>Budget Previous</source>
            <translation>Budget précédent</translation>
        </message>
        <message>
            <source>± Previous - Budget Previous</source>
            <translation>± Précédent - Budget précédent</translation>
        </message>
        <message>
            <source>± Previous</source>
            <translation>± Précédent</translation>
        </message>
        <message>
            <source>±% Previous - Budget Previous</source>
            <translation>±% Précédent - Budget précédent</translation>
        </message>
        <message>
            <source>±% Previous</source>
            <translation>±% Précédent</translation>
        </message>
        <message>
            <source>Budget Previous Year</source>
            <translation>Budget année précédente</translation>
        </message>
        <message>
            <source>± Previous Year - Budget Prev.Year</source>
            <translation>± Année précédente - Budget année préc.</translation>
        </message>
        <message>
            <source>%± Previous Year - Budget Prev.Year</source>
            <translation>%± Année précédente - Budget année préc.</translation>
        </message>
        <message>
            <source>% Budget</source>
            <translation>% Budget</translation>
        </message>
    </context>
    <context>
        <name>ContBase</name>
        <message>
            <source>Datev Account</source>
            <translation>Compte DATEV</translation>
        </message>
        <message>
            <source>Datev Is Automatic</source>
            <translation>Compte automatique DATEV</translation>
        </message>
        <message>
            <source>Single entry journal</source>
            <translation>Journal en partie simple</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Rapport</translation>
        </message>
        <message>
            <source>Don't repeat</source>
            <translation>Ne pas répéter</translation>
        </message>
    </context>
    <context>
        <name>ContCassa</name>
        <message>
            <source>Enhanced Report</source>
            <translation>Rapport amélioré</translation>
        </message>
        <message>
            <source>Enhanced Report with groups</source>
            <translation>Rapport amélioré par groupes</translation>
        </message>
    </context>
    <context>
        <name>ContDoppia</name>
        <message>
            <source>Enhanced Report</source>
            <translation>Rapport amélioré</translation>
        </message>
        <message>
            <source>Enhanced balance sheet per groups</source>
            <translation>Bilan amélioré par groupes</translation>
        </message>
    </context>
    <context>
        <name>ContaBaseWindow</name>
        <message>
            <source>File from previous year</source>
            <translation>Fichier de l'année précédente</translation>
        </message>
        <message>
            <source>Exported to %1</source>
            <translation>Exporté vers %1</translation>
        </message>
        <message>
            <source>Account&amp;1</source>
            <translation>Comptabilité&amp;1</translation>
        </message>
        <message>
            <source>Account&amp;2</source>
            <translation>Comptabilité&amp;2</translation>
        </message>
        <message>
            <source>&amp;Swiss VAT reports</source>
            <translation>Décomptes TVA &amp;suisses</translation>
        </message>
        <message>
            <source>&amp;Links</source>
            <translation>&amp;Liens</translation>
        </message>
        <message>
            <source>L&amp;ock transactions</source>
            <translation>&amp;Verrouillage des écritures</translation>
        </message>
        <message>
            <source>Account/Category &amp;cards...</source>
            <translation>Fiches de comptes/&amp;catégories...</translation>
        </message>
        <message>
            <source>Account &amp;cards...</source>
            <translation>Fiches de &amp;comptes...</translation>
        </message>
        <message>
            <source>&amp;Journal by period...</source>
            <translation>&amp;Journal par période...</translation>
        </message>
        <message>
            <source>Recalculate &amp;group totals</source>
            <translation>Recalculer les totaux des &amp;groupes</translation>
        </message>
        <message>
            <source>&amp;Recheck accounting</source>
            <translation>&amp;Revérifier la comptabilité</translation>
        </message>
        <message>
            <source>Search for transaction &amp;difference</source>
            <translation>Rechercher la &amp;différence d'écriture</translation>
        </message>
        <message>
            <source>&amp;Enhanced balance sheet...</source>
            <translation>Bilan &amp;amélioré...</translation>
        </message>
        <message>
            <source>En&amp;hanced balance sheet with groups...</source>
            <translation>&amp;Bilan amélioré par groupes...</translation>
        </message>
        <message>
            <source>&amp;Accounting reports...</source>
            <translation>Ra&amp;pports comptables...</translation>
        </message>
        <message>
            <source>&amp;VAT/Sales tax report...</source>
            <translation>Rapport &amp;TVA...</translation>
        </message>
        <message>
            <source>Effective method...</source>
            <translation>Méthode effective...</translation>
        </message>
        <message>
            <source>Flat tax rate method...</source>
            <translation>Méthode des taux de la dette fiscale nette...</translation>
        </message>
        <message>
            <source>&amp;Import to accounting...</source>
            <translation>&amp;Importer dans la comptabilité...</translation>
        </message>
        <message>
            <source>&amp;Sort transactions by date</source>
            <translation>&amp;Trier les écritures par date</translation>
        </message>
        <message>
            <source>S&amp;how expiry dates</source>
            <translation>Afficher les é&amp;chéances</translation>
        </message>
        <message>
            <source>Re&amp;curring transactions</source>
            <translation>&amp;Écritures récurrentes</translation>
        </message>
        <message>
            <source>&amp;Add link...</source>
            <translation>&amp;Ajouter un lien...</translation>
        </message>
        <message>
            <source>&amp;Open link</source>
            <translation>&amp;Ouvrir le lien</translation>
        </message>
        <message>
            <source>&amp;Remove link</source>
            <translation>&amp;Supprimer le lien</translation>
        </message>
        <message>
            <source>&amp;Lock transactions...</source>
            <translation>&amp;Verrouiller les écritures...</translation>
        </message>
        <message>
            <source>&amp;Unlock transactions...</source>
            <translation>&amp;Déverrouiller les écritures...</translation>
        </message>
        <message>
            <source>S&amp;how lock info</source>
            <translation>&amp;Afficher les infos de verrouillage</translation>
        </message>
        <message>
            <source>Create &amp;transaction for exchange rate variation...</source>
            <translation>Créer l'écriture &amp;pour la variation de change...</translation>
        </message>
        <message>
            <source>Create &amp;New Year...</source>
            <translation>Créer la &amp;nouvelle année...</translation>
        </message>
        <message>
            <source>Updat&amp;e opening balances...</source>
            <translation>Mettre à jour les soldes d'&amp;ouverture...</translation>
        </message>
        <message>
            <source>Create Xbrl Instance...</source>
            <translation>Créer une instance Xbrl...</translation>
        </message>
    </context>
    <context>
        <name>ContaMsg</name>
        <message>
            <source>VAT/Sales tax code not found</source>
            <translation>Code TVA introuvable</translation>
        </message>
        <message>
            <source>This VAT/Sales tax code already exists</source>
            <translation>Ce code TVA existe déjà</translation>
        </message>
        <message>
            <source>VAT/Sales tax group not found</source>
            <translation>Groupe TVA introuvable</translation>
        </message>
        <message>
            <source>Totals not updated: Recalculate %1</source>
            <translation>Totaux non mis à jour : recalculer %1</translation>
        </message>
        <message>
            <source>Difference in opening balances (should be nil)</source>
            <translation>Différence dans les soldes d'ouverture (devrait être nulle)</translation>
        </message>
        <message>
            <source>Due to some changes it's necessary to recheck the accounting (%1)</source>
            <translation>En raison de certaines modifications, la comptabilité doit être revérifiée (%1)</translation>
        </message>
        <message>
            <source>Errors within the rows: recheck the accounting (%1)</source>
            <translation>Erreurs dans les lignes : revérifier la comptabilité (%1)</translation>
        </message>
        <message>
            <source>Account balance and account card total don't match: Recheck accounting (%1)</source>
            <translation>Le solde du compte et le total de la fiche de compte ne correspondent pas : revérifier la comptabilité (%1)</translation>
        </message>
        <message>
            <source>Account not found</source>
            <translation>Compte introuvable</translation>
        </message>
        <message>
            <source>Merge: same VAT/Sales tax code but with different values</source>
            <translation>Fusion : même code TVA mais avec des valeurs différentes</translation>
        </message>
        <message>
            <source>Transaction errors: Impossible to lock</source>
            <translation>Erreurs dans les écritures : verrouillage impossible</translation>
        </message>
        <message>
            <source>Last lock not valid: Impossible to lock</source>
            <translation>Dernier verrouillage non valide : verrouillage impossible</translation>
        </message>
        <message>
            <source>Invalid date: Impossible to lock</source>
            <translation>Date non valide : verrouillage impossible</translation>
        </message>
        <message>
            <source>Continue to unlock transactions?</source>
            <translation>Continuer à déverrouiller les écritures ?</translation>
        </message>
        <message>
            <source>Hash not valid</source>
            <translation>Hash non valide</translation>
        </message>
        <message>
            <source>Hash algorithm not supported: Impossible to lock or to verify the lock</source>
            <translation>Algorithme de hachage non pris en charge : impossible de verrouiller ou de vérifier le verrouillage</translation>
        </message>
        <message>
            <source>Previous year file not available or not valid</source>
            <translation>Fichier de l'année précédente non disponible ou non valide</translation>
        </message>
        <message>
            <source>Reading previous year file: %1</source>
            <translation>Lecture du fichier de l'année précédente : %1</translation>
        </message>
        <message>
            <source>Possible difference (from row: %1  - to row: %2)</source>
            <translation>Différence possible (de la ligne : %1  - à la ligne : %2)</translation>
        </message>
        <message>
            <source>Difference starts at row</source>
            <translation>La différence commence à la ligne</translation>
        </message>
        <message>
            <source>Transaction difference not found (alternative command Recheck accounting %1)</source>
            <translation>Différence d'écriture introuvable (commande alternative Revérifier la comptabilité %1)</translation>
        </message>
        <message>
            <source>Last year's file cannot be the current one</source>
            <translation>Le fichier de l'année précédente ne peut pas être le fichier actuel</translation>
        </message>
        <message>
            <source>Accounting Lock is active: can't proceed</source>
            <translation>Le verrouillage de la comptabilité est actif : impossible de continuer</translation>
        </message>
        <message>
            <source>The file doesn't have a VAT codes table</source>
            <translation>Le fichier n'a pas de tableau des codes TVA</translation>
        </message>
        <message>
            <source>Opening date and/or closing date not valid or missing (file and accounting properties)</source>
            <translation>Date d'ouverture et/ou de clôture non valide ou manquante (propriétés du fichier et de la comptabilité)</translation>
        </message>
        <message>
            <source>Cannot find recurring transaction to copy</source>
            <translation>Aucune écriture récurrente à copier n'a été trouvée</translation>
        </message>
        <message>
            <source>Smart Fill: previous year file not available or not valid</source>
            <translation>Smart Fill : fichier de l'année précédente non disponible ou non valide</translation>
        </message>
        <message>
            <source>Flat tax rate: vat codes that belong to the same group number have different rates defined</source>
            <translation>Taux de la dette fiscale nette : des codes TVA du même numéro de groupe ont des taux différents</translation>
        </message>
        <message>
            <source>Flat tax rate: vat codes are missing</source>
            <translation>Taux de la dette fiscale nette : des codes TVA manquent</translation>
        </message>
        <message>
            <source>Flat tax rate: 'VAT% on Gross' must be 'Yes'</source>
            <translation>Taux de la dette fiscale nette : 'TVA% sur brut' doit être 'Oui'</translation>
        </message>
        <message>
            <source>Flat tax rate: VAT codes Table is not valid</source>
            <translation>Taux de la dette fiscale nette : le tableau des codes TVA n'est pas valide</translation>
        </message>
        <message>
            <source>Flat tax rate: 'Amount type' must be void</source>
            <translation>Taux de la dette fiscale nette : 'Type de montant' doit être vide</translation>
        </message>
        <message>
            <source>This ISO 20022 file doesn't contain a bank customer statement (camt.052/053/054)</source>
            <translation>Ce fichier ISO 20022 ne contient pas de relevé de compte bancaire (camt.052/053/054)</translation>
        </message>
        <message>
            <source>VAT/Sales tax parameters are different from the ones defined for the VAT/Sales tax code</source>
            <translation>Les paramètres TVA diffèrent de ceux définis pour le code TVA</translation>
        </message>
        <message>
            <source>Credit card percentage not used (the Amount type column of the VAT/Sales tax code is not with VAT/Sales tax)</source>
            <translation>Pourcentage carte de crédit non utilisé (la colonne Type de montant du code TVA n'est pas avec TVA)</translation>
        </message>
        <message>
            <source>This account/category already exists</source>
            <translation>Ce compte ou cette catégorie existe déjà</translation>
        </message>
        <message>
            <source>This group already exists</source>
            <translation>Ce groupe existe déjà</translation>
        </message>
        <message>
            <source>Group not found</source>
            <translation>Groupe introuvable</translation>
        </message>
        <message>
            <source>Group and Gr cannot be the same</source>
            <translation>Groupe et Gr ne peuvent pas être identiques</translation>
        </message>
        <message>
            <source>If there's a group there cannot be an account</source>
            <translation>S'il y a un groupe, il ne peut pas y avoir de compte</translation>
        </message>
        <message>
            <source>If there's a group there cannot be a VAT/Sales tax Code</source>
            <translation>S'il y a un groupe, il ne peut pas y avoir de code TVA</translation>
        </message>
        <message>
            <source>VAT/Sales tax account not found</source>
            <translation>Compte TVA introuvable</translation>
        </message>
        <message>
            <source>CC1 not found</source>
            <translation>CC1 introuvable</translation>
        </message>
        <message>
            <source>CC2 not found</source>
            <translation>CC2 introuvable</translation>
        </message>
        <message>
            <source>CC3 not found</source>
            <translation>CC3 introuvable</translation>
        </message>
        <message>
            <source>Date prior to opening date of the accounting (file and accounting properties)</source>
            <translation>Date antérieure à la date d'ouverture de la comptabilité (propriétés du fichier et de la comptabilité)</translation>
        </message>
        <message>
            <source>Date after closing date of the accounting (file and accounting properties)</source>
            <translation>Date postérieure à la date de clôture de la comptabilité (propriétés du fichier et de la comptabilité)</translation>
        </message>
        <message>
            <source>Transaction ignored: date prior or equal to the lock date</source>
            <translation>Écriture ignorée : date antérieure ou égale à la date de verrouillage</translation>
        </message>
        <message>
            <source>Transaction ignored: no entry date</source>
            <translation>Écriture ignorée : pas de date d'écriture</translation>
        </message>
        <message>
            <source>There is an opening balance but no account</source>
            <translation>Il y a un solde d'ouverture mais pas de compte</translation>
        </message>
        <message>
            <source>Account number cannot contain a minus sign (-)</source>
            <translation>Le numéro de compte ne peut pas contenir de signe moins (-)</translation>
        </message>
        <message>
            <source>Exchange rate below minimum exchange rate</source>
            <translation>Cours de change inférieur au cours minimal</translation>
        </message>
        <message>
            <source>Exchange rate above maximum exchange rate</source>
            <translation>Cours de change supérieur au cours maximal</translation>
        </message>
        <message>
            <source>The exchange rate input is not the one actually calculated</source>
            <translation>Le cours de change saisi n'est pas celui effectivement calculé</translation>
        </message>
        <message>
            <source>Currency symbol not found</source>
            <translation>Symbole de monnaie introuvable</translation>
        </message>
        <message>
            <source>Basic currency amount missing</source>
            <translation>Montant en monnaie de base manquant</translation>
        </message>
        <message>
            <source>Foreign currency amount missing</source>
            <translation>Montant en monnaie étrangère manquant</translation>
        </message>
        <message>
            <source>There are two different amounts, both in basic currency</source>
            <translation>Il y a deux montants différents, tous deux en monnaie de base</translation>
        </message>
        <message>
            <source>An exchange rate has been input, but all amounts are in basic currency</source>
            <translation>Un cours de change a été saisi, mais tous les montants sont en monnaie de base</translation>
        </message>
        <message>
            <source>Warning: This isn't the fixed rate</source>
            <translation>Attention : ce n'est pas le cours fixe</translation>
        </message>
        <message>
            <source>Warning: transaction multiplier is not the one from the Exchange rates table</source>
            <translation>Attention : le multiplicateur de l'écriture n'est pas celui du tableau des cours de change</translation>
        </message>
        <message>
            <source>VAT/Sales tax account not in basic currency</source>
            <translation>Compte TVA pas en monnaie de base</translation>
        </message>
        <message>
            <source>VAT/Sales tax amount greater than transaction amount</source>
            <translation>Montant TVA supérieur au montant de l'écriture</translation>
        </message>
        <message>
            <source>Warning: VAT Account segment not found</source>
            <translation>Attention : segment du compte TVA introuvable</translation>
        </message>
        <message>
            <source>Warning: recoverable VAT/Sales tax is not entered correctly</source>
            <translation>Attention : l'impôt préalable n'est pas saisi correctement</translation>
        </message>
        <message>
            <source>Warning: due VAT/Sales tax is not entered correctly</source>
            <translation>Attention : la TVA due n'est pas saisie correctement</translation>
        </message>
        <message>
            <source>Warning: VAT/Sales tax account is used more then once</source>
            <translation>Attention : le compte TVA est utilisé plus d'une fois</translation>
        </message>
        <message>
            <source>Warning: Credit Card % will not be supported in future program's versions</source>
            <translation>Attention : le % carte de crédit ne sera plus pris en charge dans les futures versions du programme</translation>
        </message>
        <message>
            <source>CC1 not in the transaction currency</source>
            <translation>CC1 pas dans la monnaie de l'écriture</translation>
        </message>
        <message>
            <source>CC2 not in the transaction currency</source>
            <translation>CC2 pas dans la monnaie de l'écriture</translation>
        </message>
        <message>
            <source>CC3 not in the transaction currency</source>
            <translation>CC3 pas dans la monnaie de l'écriture</translation>
        </message>
        <message>
            <source>Minus sign in cost centers is not used</source>
            <translation>Le signe moins dans les centres de coûts n'est pas utilisé</translation>
        </message>
        <message>
            <source>CC1 account not in basic currency and with VAT/Sales tax splitting</source>
            <translation>Compte CC1 pas en monnaie de base et avec ventilation TVA</translation>
        </message>
        <message>
            <source>CC2 account not in basic currency and with VAT/Sales tax splitting</source>
            <translation>Compte CC2 pas en monnaie de base et avec ventilation TVA</translation>
        </message>
        <message>
            <source>CC3 account not in basic currency and with VAT/Sales tax splitting</source>
            <translation>Compte CC3 pas en monnaie de base et avec ventilation TVA</translation>
        </message>
        <message>
            <source>Conversion: the account balance is different</source>
            <translation>Conversion : le solde du compte est différent</translation>
        </message>
        <message>
            <source>Warning: there are two or more transactions with identical data</source>
            <translation>Attention : il y a deux écritures ou plus avec des données identiques</translation>
        </message>
        <message>
            <source>Warning: Transactions without date will not be included in the balances of the Balance Sheet and the Profit &amp; Loss Statement</source>
            <translation>Attention : les écritures sans date ne seront pas incluses dans les soldes du bilan et du compte de résultat</translation>
        </message>
        <message>
            <source>Warning: statement entry in another currency than the statement's not imported</source>
            <translation>Attention : mouvement du relevé dans une autre monnaie que celle du relevé non importé</translation>
        </message>
        <message>
            <source>Warning: the difference of the statement's balances is not the total of its entries</source>
            <translation>Attention : la différence des soldes du relevé n'est pas le total de ses mouvements</translation>
        </message>
        <message>
            <source>Bank statement refused: nothing imported</source>
            <translation>Relevé bancaire refusé : rien n'a été importé</translation>
        </message>
        <message>
            <source>The statement's currency is not the currency of the account: nothing imported</source>
            <translation>La monnaie du relevé n'est pas celle du compte : rien n'a été importé</translation>
        </message>
        <message>
            <source>The bank statement holds no entries: nothing imported</source>
            <translation>Le relevé bancaire ne contient aucun mouvement : rien n'a été importé</translation>
        </message>
        <message>
            <source>Warning: an entry's text is longer than the transaction's description</source>
            <translation>Attention : le texte d'un mouvement est plus long que la description de l'écriture</translation>
        </message>
    </context>
    <context>
        <name>ContaText</name>
        <message>
            <source>Accounts;Accounts</source>
            <translation>Accounts;Comptes</translation>
        </message>
        <message>
            <source>Categories;Categories</source>
            <translation>Categories;Catégories</translation>
        </message>
        <message>
            <source>Budget;Budget</source>
            <translation>Budget;Budget</translation>
        </message>
        <message>
            <source>RecurringTransactions;Recurring transactions</source>
            <translation>RecurringTransactions;Écritures récurrentes</translation>
        </message>
        <message>
            <source>Transaction;Transaction</source>
            <translation>Transaction;Écriture</translation>
        </message>
        <message>
            <source>Previous;Previous</source>
            <translation>Previous;Précédent</translation>
        </message>
        <message>
            <source>Period;Period</source>
            <translation>Period;Période</translation>
        </message>
        <message>
            <source>Print;Print</source>
            <translation>Print;Impression</translation>
        </message>
        <message>
            <source>Balances;Balances</source>
            <translation>Balances;Soldes</translation>
        </message>
        <message>
            <source>Other;Other</source>
            <translation>Other;Autres</translation>
        </message>
        <message>
            <source>Currency2;Currency2</source>
            <translation>Currency2;Monnaie2</translation>
        </message>
        <message>
            <source>Address;Address</source>
            <translation>Address;Adresse</translation>
        </message>
        <message>
            <source>Totals;Totals</source>
            <translation>Totals;Totaux</translation>
        </message>
        <message>
            <source>BudgetBalances;Budget Balances</source>
            <translation>BudgetBalances;Soldes du budget</translation>
        </message>
        <message>
            <source>BudgetTotals;Budget Totals</source>
            <translation>BudgetTotals;Totaux du budget</translation>
        </message>
        <message>
            <source>PrevYearBalances;Previous Year Balances</source>
            <translation>PrevYearBalances;Soldes année précédente</translation>
        </message>
        <message>
            <source>PrevYearTotals;Previous Year Totals</source>
            <translation>PrevYearTotals;Totaux année précédente</translation>
        </message>
        <message>
            <source>PrevPeriodBalances;Previous Period Balances</source>
            <translation>PrevPeriodBalances;Soldes période précédente</translation>
        </message>
        <message>
            <source>PrevPeriodTotals;Previous Period Totals</source>
            <translation>PrevPeriodTotals;Totaux période précédente</translation>
        </message>
        <message>
            <source>Group;Group;Group name</source>
            <translation>Group;Groupe;Nom du groupe</translation>
        </message>
        <message>
            <source>Account;Account;Account number</source>
            <translation>Account;Compte;Numéro de compte</translation>
        </message>
        <message>
            <source>Description;Description</source>
            <translation>Description;Description</translation>
        </message>
        <message>
            <source>BClass;BClass;Base class</source>
            <translation>BClass;BClasse;Classe de base</translation>
        </message>
        <message>
            <source>Gr;Gr;Belongs to group</source>
            <translation>Gr;Gr;Appartient au groupe</translation>
        </message>
        <message>
            <source>Gr1;Gr1</source>
            <translation>Gr1;Gr1</translation>
        </message>
        <message>
            <source>Gr2;Gr2</source>
            <translation>Gr2;Gr2</translation>
        </message>
        <message>
            <source>GrVat;GrVAT;VAT Group</source>
            <translation>GrVat;GrTVA;Groupe TVA</translation>
        </message>
        <message>
            <source>ReportTotalsOnly;Tot;Only print totals</source>
            <translation>ReportTotalsOnly;Tot;Imprimer seulement les totaux</translation>
        </message>
        <message>
            <source>ReportKeepRows;Keep;Keep rows</source>
            <translation>ReportKeepRows;Garder;Garder les lignes</translation>
        </message>
        <message>
            <source>ReportWithMovements;With mov.;with movements</source>
            <translation>ReportWithMovements;Avec mouv.;avec mouvements</translation>
        </message>
        <message>
            <source>Disable;Disable;Disable account or group</source>
            <translation>Disable;Désactiver;Désactiver le compte ou le groupe</translation>
        </message>
        <message>
            <source>Opening;Opening;Opening balance</source>
            <translation>Opening;Ouverture;Solde d'ouverture</translation>
        </message>
        <message>
            <source>Balance;Balance;Balance</source>
            <translation>Balance;Solde;Solde</translation>
        </message>
        <message>
            <source>Movement;Movement;Total transaction's movements</source>
            <translation>Movement;Mouvement;Total des mouvements des écritures</translation>
        </message>
        <message>
            <source>Budget;Budget;Budget amount</source>
            <translation>Budget;Budget;Montant du budget</translation>
        </message>
        <message>
            <source>BudgetDifference;Diff.Budget;Difference between budget and balance</source>
            <translation>BudgetDifference;Diff.budget;Différence entre budget et solde</translation>
        </message>
        <message>
            <source>Prior;Prior;Balance from previous year</source>
            <translation>Prior;Préc.;Solde de l'année précédente</translation>
        </message>
        <message>
            <source>PriorDifference;Prior Diff;Difference between previous year and balance</source>
            <translation>PriorDifference;Diff. préc.;Différence entre l'année précédente et le solde</translation>
        </message>
        <message>
            <source>PeriodBegin;Period Begin;Balance at start of period</source>
            <translation>PeriodBegin;Début pér.;Solde au début de la période</translation>
        </message>
        <message>
            <source>PeriodEnd;Period End;Balance at end of period</source>
            <translation>PeriodEnd;Fin pér.;Solde à la fin de la période</translation>
        </message>
        <message>
            <source>PeriodTotal;Total Per.;Total movements in the period</source>
            <translation>PeriodTotal;Total pér.;Total des mouvements de la période</translation>
        </message>
        <message>
            <source>PeriodCashFlowIncrease;CF Increase;Cash Flow Increase</source>
            <translation>PeriodCashFlowIncrease;Augm. CF;Augmentation du flux de trésorerie</translation>
        </message>
        <message>
            <source>PeriodCashFlowDecrease;CF Decrease;Cash Flow Decrease</source>
            <translation>PeriodCashFlowDecrease;Dimin. CF;Diminution du flux de trésorerie</translation>
        </message>
        <message>
            <source>DifferenceEnd;End Diff.;Balance end difference</source>
            <translation>DifferenceEnd;Diff. fin;Différence du solde final</translation>
        </message>
        <message>
            <source>DifferenceEndPerc;End Diff. %;Balance end difference percentage</source>
            <translation>DifferenceEndPerc;Diff. fin %;Différence du solde final en pourcentage</translation>
        </message>
        <message>
            <source>DifferenceTotal;Total Diff.;Total period difference</source>
            <translation>DifferenceTotal;Diff. total;Différence du total de la période</translation>
        </message>
        <message>
            <source>DifferenceTotalPerc;Total Diff.%;Total period differenc percentagee</source>
            <translation>DifferenceTotalPerc;Diff. total %;Différence du total de la période en pourcentage</translation>
        </message>
        <message>
            <source>RowPercOpening;Row Perc. Opening;Row Percentage Opening</source>
            <translation>RowPercOpening;% ligne ouverture;Pourcentage de ligne ouverture</translation>
        </message>
        <message>
            <source>RowPercBalance;Row Perc. Balance;Row Percentage End Balance</source>
            <translation>RowPercBalance;% ligne solde;Pourcentage de ligne solde final</translation>
        </message>
        <message>
            <source>RowPercMovement;Row Perc. Movement;Row Percentage Total Movement</source>
            <translation>RowPercMovement;% ligne mouvement;Pourcentage de ligne mouvement total</translation>
        </message>
        <message>
            <source>VatNumber;VAT number;VAT/Sales tax number</source>
            <translation>VatNumber;Numéro TVA;Numéro TVA</translation>
        </message>
        <message>
            <source>FiscalNumber;Fiscal number</source>
            <translation>FiscalNumber;Numéro fiscal</translation>
        </message>
        <message>
            <source>VatCode;VAT code;VAT/Sales tax code</source>
            <translation>VatCode;Code TVA;Code TVA</translation>
        </message>
        <message>
            <source>Currency;Currency</source>
            <translation>Currency;Monnaie</translation>
        </message>
        <message>
            <source>OpeningCurrency;Opening currency</source>
            <translation>OpeningCurrency;Ouverture monnaie</translation>
        </message>
        <message>
            <source>BalanceCurrency;Balance currency</source>
            <translation>BalanceCurrency;Solde monnaie</translation>
        </message>
        <message>
            <source>DebitCurrency;Debit currency</source>
            <translation>DebitCurrency;Débit monnaie</translation>
        </message>
        <message>
            <source>CreditCurrency;Credit currency</source>
            <translation>CreditCurrency;Crédit monnaie</translation>
        </message>
        <message>
            <source>BalanceCalculated;Calculated balance</source>
            <translation>BalanceCalculated;Solde calculé</translation>
        </message>
        <message>
            <source>ExchangeDifference;Exchange rate difference</source>
            <translation>ExchangeDifference;Différence de change</translation>
        </message>
        <message>
            <source>OpeningCurrency2;Opening</source>
            <translation>OpeningCurrency2;Ouverture</translation>
        </message>
        <message>
            <source>BalanceCurrency2;Balance</source>
            <translation>BalanceCurrency2;Solde</translation>
        </message>
        <message>
            <source>BalanceCalculatedCurrency2;Calclulated balance</source>
            <translation>BalanceCalculatedCurrency2;Solde calculé</translation>
        </message>
        <message>
            <source>JCBalance;JC Balance;JC Balance</source>
            <translation>JCBalance;JC Solde;JC Solde</translation>
        </message>
        <message>
            <source>JCBalanceCurrency;JC Balance Curr.;JC Balance Currency</source>
            <translation>JCBalanceCurrency;JC Solde mon.;JC Solde monnaie</translation>
        </message>
        <message>
            <source>OpeningDifference;Opening Diff.;Opening Difference</source>
            <translation>OpeningDifference;Diff. ouverture;Différence d'ouverture</translation>
        </message>
        <message>
            <source>OpeningDifferenceCurrency;Opening Diff.Curr.;Opening Difference Currency</source>
            <translation>OpeningDifferenceCurrency;Diff. ouv. mon.;Différence d'ouverture monnaie</translation>
        </message>
        <message>
            <source>BalanceDifference;Balance Diff.;Balance Difference</source>
            <translation>BalanceDifference;Diff. solde;Différence de solde</translation>
        </message>
        <message>
            <source>BalanceDifferenceCurrency;Balance Diff.Curr.;Balance Difference Currency</source>
            <translation>BalanceDifferenceCurrency;Diff. solde mon.;Différence de solde monnaie</translation>
        </message>
        <message>
            <source>NextYearDifference;Next Year Diff.;Next Year Difference</source>
            <translation>NextYearDifference;Diff. année suiv.;Différence année suivante</translation>
        </message>
        <message>
            <source>NextYearDifferenceCurrency;Next Year Diff. Curr.;Next Year Difference Currency</source>
            <translation>NextYearDifferenceCurrency;Diff. année suiv. mon.;Différence année suivante monnaie</translation>
        </message>
        <message>
            <source>Transactions;Transactions</source>
            <translation>Transactions;Écritures</translation>
        </message>
        <message>
            <source>Vat;VAT;VAT/Sales tax</source>
            <translation>Vat;TVA;TVA</translation>
        </message>
        <message>
            <source>PatialVat;Partial VAT;Partial VAT/Sales tax</source>
            <translation>PatialVat;TVA partielle;TVA partielle</translation>
        </message>
        <message>
            <source>CompleteVat;Complete VAT;Complete VAT/Sales tax</source>
            <translation>CompleteVat;TVA complète;TVA complète</translation>
        </message>
        <message>
            <source>ExpirationDate;Exp. Date;Expiration Date</source>
            <translation>ExpirationDate;Échéance;Date d'échéance</translation>
        </message>
        <message>
            <source>CostCenters;Cost centers</source>
            <translation>CostCenters;Centres de coûts</translation>
        </message>
        <message>
            <source>Lock;Lock</source>
            <translation>Lock;Verrouillage</translation>
        </message>
        <message>
            <source>Date;Date</source>
            <translation>Date;Date</translation>
        </message>
        <message>
            <source>Doc;Doc;Document number</source>
            <translation>Doc;Pièce;Numéro de pièce</translation>
        </message>
        <message>
            <source>DocProtocol;Doc.Prot.;Protocol number</source>
            <translation>DocProtocol;Pièce prot.;Numéro de protocole</translation>
        </message>
        <message>
            <source>DocOriginal;Doc.Original;Original document number</source>
            <translation>DocOriginal;Pièce orig.;Numéro de la pièce originale</translation>
        </message>
        <message>
            <source>ExternalReference;ExtRef;External reference</source>
            <translation>ExternalReference;RéfExt;Référence externe</translation>
        </message>
        <message>
            <source>DocLink;Link;Link to external file</source>
            <translation>DocLink;Lien;Lien vers un fichier externe</translation>
        </message>
        <message>
            <source>Notes;Notes;Annotations</source>
            <translation>Notes;Notes;Annotations</translation>
        </message>
        <message>
            <source>DocType;Type;Document type</source>
            <translation>DocType;Type;Type de pièce</translation>
        </message>
        <message>
            <source>DocInvoice;Invoice;Invoice number</source>
            <translation>DocInvoice;Facture;Numéro de facture</translation>
        </message>
        <message>
            <source>DateEnd;End</source>
            <translation>DateEnd;Fin</translation>
        </message>
        <message>
            <source>Repeat;Repeat;Repeat</source>
            <translation>Repeat;Répéter;Répéter</translation>
        </message>
        <message>
            <source>Variant;Variant;Variant</source>
            <translation>Variant;Variante;Variante</translation>
        </message>
        <message>
            <source>VatCode;VAT Code;VAT/Sales tax code</source>
            <translation>VatCode;Code TVA;Code TVA</translation>
        </message>
        <message>
            <source>VatAmountType;VatType;Transaction amount is: 0=with VAT/Sales tax, 1=without VAT/Sales tax, 2=VAT/Sales tax amount</source>
            <translation>VatAmountType;Type TVA;Le montant de l'écriture est : 0=TVA comprise, 1=hors TVA, 2=montant de la TVA</translation>
        </message>
        <message>
            <source>VatExtraInfo;Extra info;VAT Extra Info</source>
            <translation>VatExtraInfo;Info suppl.;Information supplémentaire TVA</translation>
        </message>
        <message>
            <source>VatRate;%VAT;VAT/Sales tax percentage</source>
            <translation>VatRate;%TVA;Pourcentage de TVA</translation>
        </message>
        <message>
            <source>VatRateEffective;%Eff.;Effective VAT/Sales tax rate</source>
            <translation>VatRateEffective;%Eff.;Taux de TVA effectif</translation>
        </message>
        <message>
            <source>VatTaxable;Taxable;Sales tax/VAT taxable amount</source>
            <translation>VatTaxable;Imposable;Montant imposable TVA</translation>
        </message>
        <message>
            <source>VatPercentCC;%CC;Credit card percentage</source>
            <translation>VatPercentCC;%CC;Pourcentage carte de crédit</translation>
        </message>
        <message>
            <source>VatCommissionCC;Comm. CC;Credit card commission</source>
            <translation>VatCommissionCC;Comm. CC;Commission carte de crédit</translation>
        </message>
        <message>
            <source>VatAmount;Amt.VAT;VAT/Sales tax amount</source>
            <translation>VatAmount;Mont.TVA;Montant de la TVA</translation>
        </message>
        <message>
            <source>VatAccount;VAT A/C;VAT/Sales tax account</source>
            <translation>VatAccount;Cpte TVA;Compte TVA</translation>
        </message>
        <message>
            <source>VatAccountDes;VAT A/C Des.;VAT/Sales tax account description</source>
            <translation>VatAccountDes;Descr. cpte TVA;Description du compte TVA</translation>
        </message>
        <message>
            <source>VatContraAccount;VAT Contra A/C;VAT/Sales tax contra account</source>
            <translation>VatContraAccount;Contrepartie TVA;Compte de contrepartie TVA</translation>
        </message>
        <message>
            <source>VatPercentNonDeductible;%NonDed.;Percent non deductible</source>
            <translation>VatPercentNonDeductible;%NonDéd.;Pourcentage non déductible</translation>
        </message>
        <message>
            <source>VatNonDeductible;NonDed;Amount non deductible</source>
            <translation>VatNonDeductible;NonDéd;Montant non déductible</translation>
        </message>
        <message>
            <source>VatPosted;VAT Acc;VAT/Sales tax accountable</source>
            <translation>VatPosted;TVA compt.;TVA comptabilisée</translation>
        </message>
        <message>
            <source>VatNumber;VAT Number;VAT/Sales tax number</source>
            <translation>VatNumber;Numéro TVA;Numéro TVA</translation>
        </message>
        <message>
            <source>VatRecoverable;Recoverable;Recoverable VAT/Sales tax amount</source>
            <translation>VatRecoverable;Récupérable;Montant TVA récupérable</translation>
        </message>
        <message>
            <source>VatDue;Due;Amount VAT/Sales tax due</source>
            <translation>VatDue;Due;Montant de TVA due</translation>
        </message>
        <message>
            <source>VatBalance;Balance</source>
            <translation>VatBalance;Solde</translation>
        </message>
        <message>
            <source>VatTaxableCurrency2;Taxable</source>
            <translation>VatTaxableCurrency2;Imposable</translation>
        </message>
        <message>
            <source>VatRecoverableCurrency2;Recoverable</source>
            <translation>VatRecoverableCurrency2;Récupérable</translation>
        </message>
        <message>
            <source>VatDueCurrency2;Due;Amount VAT/Sales tax due</source>
            <translation>VatDueCurrency2;Due;Montant de TVA due</translation>
        </message>
        <message>
            <source>VatBalanceCurrency2;Balance</source>
            <translation>VatBalanceCurrency2;Solde</translation>
        </message>
        <message>
            <source>LockNumber;LockNum;Lock number</source>
            <translation>LockNumber;NumVerr;Numéro de verrouillage</translation>
        </message>
        <message>
            <source>LockAmount;LockAmt;Lock amount</source>
            <translation>LockAmount;MontVerr;Montant de verrouillage</translation>
        </message>
        <message>
            <source>LockProgressive;LockProgr;Lock progressive</source>
            <translation>LockProgressive;ProgrVerr;Progressif de verrouillage</translation>
        </message>
        <message>
            <source>LockLine;LockLine</source>
            <translation>LockLine;LigneVerr</translation>
        </message>
        <message>
            <source>DateDocument;Doc Date;Document date</source>
            <translation>DateDocument;Date pièce;Date de la pièce</translation>
        </message>
        <message>
            <source>DateExpiration;Date Exp.;Expiration date</source>
            <translation>DateExpiration;Échéance;Date d'échéance</translation>
        </message>
        <message>
            <source>DatePayment;Date Pay.;Payment date</source>
            <translation>DatePayment;Date paiem.;Date de paiement</translation>
        </message>
        <message>
            <source>DateValue;Date value</source>
            <translation>DateValue;Date valeur</translation>
        </message>
        <message>
            <source>Cc1;CC1;Cost center 1</source>
            <translation>Cc1;CC1;Centre de coûts 1</translation>
        </message>
        <message>
            <source>Cc1Des;CC1 Description;Description of cost center 1</source>
            <translation>Cc1Des;Description CC1;Description du centre de coûts 1</translation>
        </message>
        <message>
            <source>Cc2;CC2;Cost center 2</source>
            <translation>Cc2;CC2;Centre de coûts 2</translation>
        </message>
        <message>
            <source>Cc2Des;CC2 Description;Description of cost center 2</source>
            <translation>Cc2Des;Description CC2;Description du centre de coûts 2</translation>
        </message>
        <message>
            <source>Cc3;CC3;Cost center 3</source>
            <translation>Cc3;CC3;Centre de coûts 3</translation>
        </message>
        <message>
            <source>Cc3Des;CC3 Description;Description of cost center 3</source>
            <translation>Cc3Des;Description CC3;Description du centre de coûts 3</translation>
        </message>
        <message>
            <source>ProbableIndexGroup;Index Group;Index of probable group begin</source>
            <translation>ProbableIndexGroup;Index groupe;Index du début probable du groupe</translation>
        </message>
        <message>
            <source>VatAccountAmount;Amt. Vat Account;Amount registered on VatAccount</source>
            <translation>VatAccountAmount;Mont. cpte TVA;Montant enregistré sur le compte TVA</translation>
        </message>
        <message>
            <source>VatAccountAmountCurrency;Amt. Cur. Vat Account;Amount in currency registered on VatAccount</source>
            <translation>VatAccountAmountCurrency;Mont. mon. cpte TVA;Montant en monnaie enregistré sur le compte TVA</translation>
        </message>
        <message>
            <source>Cc1Amount;Amt. CC1;Amount registered on CC1</source>
            <translation>Cc1Amount;Mont. CC1;Montant enregistré sur CC1</translation>
        </message>
        <message>
            <source>Cc1AmountCurrency;Amt. Cur. CC1;Amount in currency registered on CC1</source>
            <translation>Cc1AmountCurrency;Mont. mon. CC1;Montant en monnaie enregistré sur CC1</translation>
        </message>
        <message>
            <source>Cc2Amount;Amt. CC2;Amount registered on CC2</source>
            <translation>Cc2Amount;Mont. CC2;Montant enregistré sur CC2</translation>
        </message>
        <message>
            <source>Cc2AmountCurrency;Amt. Cur. CC2;Amount in currency registered on CC2</source>
            <translation>Cc2AmountCurrency;Mont. mon. CC2;Montant en monnaie enregistré sur CC2</translation>
        </message>
        <message>
            <source>Cc3Amount;Amt. CC3;Amount registered on CC3</source>
            <translation>Cc3Amount;Mont. CC3;Montant enregistré sur CC3</translation>
        </message>
        <message>
            <source>Cc3AmountCurrency;Amt. Cur. CC3;Amount in currency registered on CC3</source>
            <translation>Cc3AmountCurrency;Mont. mon. CC3;Montant en monnaie enregistré sur CC3</translation>
        </message>
        <message>
            <source>JCTransactionDate;JC Date;JournalTransaction Date</source>
            <translation>JCTransactionDate;JC Date;Date de l'écriture du journal</translation>
        </message>
        <message>
            <source>JCTransactionRowNumber;Transaction;Transaction Row Number</source>
            <translation>JCTransactionRowNumber;Écriture;Numéro de ligne de l'écriture</translation>
        </message>
        <message>
            <source>JCGroup;Group;Group name</source>
            <translation>JCGroup;Groupe;Nom du groupe</translation>
        </message>
        <message>
            <source>JCGr;Gr;Belongs to group</source>
            <translation>JCGr;Gr;Appartient au groupe</translation>
        </message>
        <message>
            <source>JCAccountType;Account Type;Account Type</source>
            <translation>JCAccountType;Type de compte;Type de compte</translation>
        </message>
        <message>
            <source>JCOperationType;Operation Type;Operation Type</source>
            <translation>JCOperationType;Type d'opération;Type d'opération</translation>
        </message>
        <message>
            <source>JCValueOrigin;Value origin;Value Origin</source>
            <translation>JCValueOrigin;Origine valeur;Origine de la valeur</translation>
        </message>
        <message>
            <source>JCFileOrigin;File Origin;File Origin</source>
            <translation>JCFileOrigin;Origine fichier;Origine du fichier</translation>
        </message>
        <message>
            <source>JCC1;CC1;Cost center 1</source>
            <translation>JCC1;CC1;Centre de coûts 1</translation>
        </message>
        <message>
            <source>JCC2;CC2;Cost center 2</source>
            <translation>JCC2;CC2;Centre de coûts 2</translation>
        </message>
        <message>
            <source>JCC3;CC3;Cost center 3</source>
            <translation>JCC3;CC3;Centre de coûts 3</translation>
        </message>
        <message>
            <source>JCAccountID;Account ID;Account ID</source>
            <translation>JCAccountID;ID compte;ID compte</translation>
        </message>
        <message>
            <source>JCAccountCurrency;Account Curr.;Account Currency</source>
            <translation>JCAccountCurrency;Mon. compte;Monnaie du compte</translation>
        </message>
        <message>
            <source>JCAccountDes;Account Description;Account Description</source>
            <translation>JCAccountDes;Description compte;Description du compte</translation>
        </message>
        <message>
            <source>JCAccountClass;Account Class;Account Class</source>
            <translation>JCAccountClass;Classe compte;Classe du compte</translation>
        </message>
        <message>
            <source>JCAccountGrOriginal;Account Gr Original;Account Gr Original</source>
            <translation>JCAccountGrOriginal;Gr compte original;Gr du compte original</translation>
        </message>
        <message>
            <source>JCAccountGr;Account Gr;Account Gr</source>
            <translation>JCAccountGr;Gr compte;Gr du compte</translation>
        </message>
        <message>
            <source>JCAccountGrDes;Account Gr Des.;Account Gr Description</source>
            <translation>JCAccountGrDes;Descr. Gr compte;Description du Gr du compte</translation>
        </message>
        <message>
            <source>JCAccountSection;Act.Section.;Account Section</source>
            <translation>JCAccountSection;Sect.cpte;Section du compte</translation>
        </message>
        <message>
            <source>JCAmount;Amount;Amount</source>
            <translation>JCAmount;Montant;Montant</translation>
        </message>
        <message>
            <source>JCAmountCurrency;Amount Curr.;Amount Currency</source>
            <translation>JCAmountCurrency;Montant mon.;Montant monnaie</translation>
        </message>
        <message>
            <source>JCAmountSection;Amt.Section.;Amount for Section</source>
            <translation>JCAmountSection;Mont.sect.;Montant pour la section</translation>
        </message>
        <message>
            <source>JCSegment1;Segment 1;Segment 1</source>
            <translation>JCSegment1;Segment 1;Segment 1</translation>
        </message>
        <message>
            <source>JCSegment2;Segment 2;Segment 2</source>
            <translation>JCSegment2;Segment 2;Segment 2</translation>
        </message>
        <message>
            <source>JCSegment3;Segment 3;Segment 3</source>
            <translation>JCSegment3;Segment 3;Segment 3</translation>
        </message>
        <message>
            <source>JCSegment4;Segment 4;Segment 4</source>
            <translation>JCSegment4;Segment 4;Segment 4</translation>
        </message>
        <message>
            <source>JCSegment5;Segment 5;Segment 5</source>
            <translation>JCSegment5;Segment 5;Segment 5</translation>
        </message>
        <message>
            <source>JCSegment6;Segment 6;Segment 6</source>
            <translation>JCSegment6;Segment 6;Segment 6</translation>
        </message>
        <message>
            <source>JCSegment7;Segment 7;Segment 7</source>
            <translation>JCSegment7;Segment 7;Segment 7</translation>
        </message>
        <message>
            <source>JCSegment8;Segment 8;Segment 8</source>
            <translation>JCSegment8;Segment 8;Segment 8</translation>
        </message>
        <message>
            <source>JCSegment9;Segment 9;Segment 9</source>
            <translation>JCSegment9;Segment 9;Segment 9</translation>
        </message>
        <message>
            <source>JCSegment10;Segment 10;Segment 10</source>
            <translation>JCSegment10;Segment 10;Segment 10</translation>
        </message>
        <message>
            <source>JCDebit;Debit;Debit</source>
            <translation>JCDebit;Débit;Débit</translation>
        </message>
        <message>
            <source>JCCredit;Credit;Credit</source>
            <translation>JCCredit;Crédit;Crédit</translation>
        </message>
        <message>
            <source>JCBalance;Balance;Balance</source>
            <translation>JCBalance;Solde;Solde</translation>
        </message>
        <message>
            <source>JCDebitCurrency;Debit Curr.;Debit Currency</source>
            <translation>JCDebitCurrency;Débit mon.;Débit monnaie</translation>
        </message>
        <message>
            <source>JCCreditCurrency;Credit Curr.;Credit Currency</source>
            <translation>JCCreditCurrency;Crédit mon.;Crédit monnaie</translation>
        </message>
        <message>
            <source>JCBalanceCurrency;Balance Curr.;Balance Currency</source>
            <translation>JCBalanceCurrency;Solde mon.;Solde monnaie</translation>
        </message>
        <message>
            <source>JCInvoiceStatus;Status;Invoice Status</source>
            <translation>JCInvoiceStatus;Statut;Statut de la facture</translation>
        </message>
        <message>
            <source>JCInvoiceDueDate;Due Date;Invoice Due Date</source>
            <translation>JCInvoiceDueDate;Échéance;Date d'échéance de la facture</translation>
        </message>
        <message>
            <source>JCInvoiceDaysPastDue;Aging;Invoice Aging</source>
            <translation>JCInvoiceDaysPastDue;Retard;Jours de retard de la facture</translation>
        </message>
        <message>
            <source>JCInvoiceLastReminder;Last Reminder;Invoice Last Reminder</source>
            <translation>JCInvoiceLastReminder;Dernier rappel;Dernier rappel de la facture</translation>
        </message>
        <message>
            <source>JCInvoiceIssueDate;Issue Date;Invoice Issue Date</source>
            <translation>JCInvoiceIssueDate;Émission;Date d'émission de la facture</translation>
        </message>
        <message>
            <source>JCInvoicePaymentDate;Pay. Date;Invoice Payment Date</source>
            <translation>JCInvoicePaymentDate;Date paiem.;Date de paiement de la facture</translation>
        </message>
        <message>
            <source>JCInvoiceDuePeriod;Due Period;Invoice Due Period</source>
            <translation>JCInvoiceDuePeriod;Délai;Délai de paiement de la facture</translation>
        </message>
        <message>
            <source>JCPeriodYear;Year;Year</source>
            <translation>JCPeriodYear;Année;Année</translation>
        </message>
        <message>
            <source>JCPeriodQuarter;Quarter;Quarter</source>
            <translation>JCPeriodQuarter;Trimestre;Trimestre</translation>
        </message>
        <message>
            <source>JCPeriodMonth;Month;Month</source>
            <translation>JCPeriodMonth;Mois;Mois</translation>
        </message>
        <message>
            <source>JCContraAccount;Contra Account;Contra Account</source>
            <translation>JCContraAccount;Contrepartie;Compte de contrepartie</translation>
        </message>
        <message>
            <source>JCContraAccountDes;Contra Account Des;Contra Account Des</source>
            <translation>JCContraAccountDes;Descr. contrepartie;Description contrepartie</translation>
        </message>
        <message>
            <source>JCContraAccountClass;CAccount Class;Contra Account Class</source>
            <translation>JCContraAccountClass;Classe contrep.;Classe de la contrepartie</translation>
        </message>
        <message>
            <source>JCContraAccountGr;CAccount Gr;Contra Account Gr</source>
            <translation>JCContraAccountGr;Gr contrep.;Gr de la contrepartie</translation>
        </message>
        <message>
            <source>JCCashFlowContraAccount;CF ContAcc.;Cash Flow Contra Account</source>
            <translation>JCCashFlowContraAccount;CF contrep.;Flux de trésorerie contrepartie</translation>
        </message>
        <message>
            <source>JCCashFlowAmount;CF Amount;Cash Flow Amount</source>
            <translation>JCCashFlowAmount;CF montant;Flux de trésorerie montant</translation>
        </message>
        <message>
            <source>JCCashFlowBalance;CF Balance;Cash Flow Balance</source>
            <translation>JCCashFlowBalance;CF solde;Flux de trésorerie solde</translation>
        </message>
        <message>
            <source>JCVatIsVatOperation;Is Vat Operation;Is Vat Operation</source>
            <translation>JCVatIsVatOperation;Opération TVA;Est une opération TVA</translation>
        </message>
        <message>
            <source>JCVatCodWithoutSign;Vat Code Without Sign;Vat Code Without Sign</source>
            <translation>JCVatCodWithoutSign;Code TVA sans signe;Code TVA sans signe</translation>
        </message>
        <message>
            <source>JCVatCodDescription;Vat Code Description;Vat Code Description</source>
            <translation>JCVatCodDescription;Description code TVA;Description du code TVA</translation>
        </message>
        <message>
            <source>JCVatCodWithMinus;Vat Code With Minus;Vat Code With Minus</source>
            <translation>JCVatCodWithMinus;Code TVA avec moins;Code TVA avec signe moins</translation>
        </message>
        <message>
            <source>JCVatSignPostedNegative;Sign Posted Negative;Sign Posted Negative</source>
            <translation>JCVatSignPostedNegative;Signe comptabilisé négatif;Signe comptabilisé négatif</translation>
        </message>
        <message>
            <source>JCVatTaxableSignPosted;Vat Taxable Sign Posted;Vat Taxable Sign Posted</source>
            <translation>JCVatTaxableSignPosted;Imposable avec signe comptabilisé;Imposable avec signe comptabilisé</translation>
        </message>
        <message>
            <source>Grouping;Grouping;Grouping</source>
            <translation>Grouping;Regroupement;Regroupement</translation>
        </message>
        <message>
            <source>Segments;Segments;Segments</source>
            <translation>Segments;Segments;Segments</translation>
        </message>
        <message>
            <source>Period;Period;Period</source>
            <translation>Period;Période;Période</translation>
        </message>
        <message>
            <source>AccountsPeriods;Accounts periods</source>
            <translation>AccountsPeriods;Comptes par périodes</translation>
        </message>
        <message>
            <source>CategoriesPeriods;Categories periods</source>
            <translation>CategoriesPeriods;Catégories par périodes</translation>
        </message>
        <message>
            <source>VatReportPeriods;VAT report periods;VAT/Sales tax report periods</source>
            <translation>VatReportPeriods;Rapport TVA périodes;Rapport TVA par périodes</translation>
        </message>
        <message>
            <source>VatReport;VAT report;VAT/Sales tax report</source>
            <translation>VatReport;Rapport TVA;Rapport TVA</translation>
        </message>
        <message>
            <source>AccountCard;Account card</source>
            <translation>AccountCard;Fiche de compte</translation>
        </message>
        <message>
            <source>Journal</source>
            <translation>Journal</translation>
        </message>
        <message>
            <source>Single entry journal</source>
            <translation>Journal en partie simple</translation>
        </message>
        <message>
            <source>Lock info</source>
            <translation>Infos verrouillage</translation>
        </message>
        <message>
            <source>AccountsCards;Accounts cards</source>
            <translation>AccountsCards;Fiches de comptes</translation>
        </message>
        <message>
            <source>CategoriesCards;Categories cards</source>
            <translation>CategoriesCards;Fiches de catégories</translation>
        </message>
        <message>
            <source>Report;Report</source>
            <translation>Report;Rapport</translation>
        </message>
        <message>
            <source>AccountsReport;Accounts Report</source>
            <translation>AccountsReport;Rapport des comptes</translation>
        </message>
        <message>
            <source>CategoriesReport;Categories Report</source>
            <translation>CategoriesReport;Rapport des catégories</translation>
        </message>
        <message>
            <source>ExpiryDates;Expiry Dates</source>
            <translation>ExpiryDates;Échéances</translation>
        </message>
        <message>
            <source>VatCodes;VAT codes;VAT/Sales tax codes</source>
            <translation>VatCodes;Codes TVA;Codes TVA</translation>
        </message>
        <message>
            <source>Disable;Disable;Disable vat code</source>
            <translation>Disable;Désactiver;Désactiver le code TVA</translation>
        </message>
        <message>
            <source>IsDue;Due VAT; Due VAT/Sales tax</source>
            <translation>IsDue;TVA due; TVA due</translation>
        </message>
        <message>
            <source>AmountType;Amount type;Transaction amount is: 0=with VAT/Sales tax, 1=without VAT/Sales tax, 2=VAT/Sales tax amount</source>
            <translation>AmountType;Type de montant;Le montant de l'écriture est : 0=TVA comprise, 1=hors TVA, 2=montant de la TVA</translation>
        </message>
        <message>
            <source>VatAccount;VAT account;VAT/Sales tax account</source>
            <translation>VatAccount;Compte TVA;Compte TVA</translation>
        </message>
        <message>
            <source>VatRate;%VAT;% VAT/Sales tax</source>
            <translation>VatRate;%TVA;% TVA</translation>
        </message>
        <message>
            <source>VatRateOnGross;VAT% on Gross; VAT/Sales tax percentage on gross amount</source>
            <translation>VatRateOnGross;TVA% sur brut; Pourcentage de TVA sur le montant brut</translation>
        </message>
        <message>
            <source>RoundMin;Round Min;Minimal amount rounding</source>
            <translation>RoundMin;Arr. min;Arrondi minimal du montant</translation>
        </message>
        <message>
            <source>NoWarning;Don't warn</source>
            <translation>NoWarning;Ne pas avertir</translation>
        </message>
        <message>
            <source>ExchangeRates;Exchange rates</source>
            <translation>ExchangeRates;Cours de change</translation>
        </message>
        <message>
            <source>History;History</source>
            <translation>History;Historique</translation>
        </message>
        <message>
            <source>Description;Text</source>
            <translation>Description;Texte</translation>
        </message>
        <message>
            <source>Rounding;Rounding</source>
            <translation>Rounding;Arrondi</translation>
        </message>
        <message>
            <source>Multiplier;Mult.;Multiplier</source>
            <translation>Multiplier;Mult.;Multiplicateur</translation>
        </message>
        <message>
            <source>IsFixed;Fixed;Is fixed</source>
            <translation>IsFixed;Fixe;Est fixe</translation>
        </message>
        <message>
            <source>Rate;Exchange rate</source>
            <translation>Rate;Cours de change</translation>
        </message>
        <message>
            <source>DecimalPoints;Decimal points</source>
            <translation>DecimalPoints;Décimales</translation>
        </message>
        <message>
            <source>RateOpening;Rate Opening;Opening exchange rate</source>
            <translation>RateOpening;Cours ouverture;Cours de change d'ouverture</translation>
        </message>
        <message>
            <source>RateMin;Min</source>
            <translation>RateMin;Min</translation>
        </message>
        <message>
            <source>RateMax;Max</source>
            <translation>RateMax;Max</translation>
        </message>
        <message>
            <source>CurrencyReference;Ref.Currency;Reference Currency</source>
            <translation>CurrencyReference;Mon.réf.;Monnaie de référence</translation>
        </message>
        <message>
            <source>Country;Country</source>
            <translation>Country;Pays</translation>
        </message>
        <message>
            <source>EUR</source>
            <translation>EUR</translation>
        </message>
        <message>
            <source>Initial balance</source>
            <translation>Solde initial</translation>
        </message>
        <message>
            <source>Total transactions</source>
            <translation>Total des écritures</translation>
        </message>
        <message>
            <source>[VAT/Sales tax]</source>
            <translation>[TVA]</translation>
        </message>
        <message>
            <source>Total imported:</source>
            <translation>Total importé :</translation>
        </message>
        <message>
            <source>Rounding difference</source>
            <translation>Différence d'arrondi</translation>
        </message>
        <message>
            <source>Period:</source>
            <translation>Période :</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucune</translation>
        </message>
        <message>
            <source>Carry forward</source>
            <translation>Report</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Colonnes</translation>
        </message>
        <message>
            <source>Col.</source>
            <translation>Col.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Void</source>
            <translation>Vide</translation>
        </message>
        <message>
            <source>Total code:</source>
            <translation>Total du code :</translation>
        </message>
        <message>
            <source>Percentage total:</source>
            <translation>Total du pourcentage :</translation>
        </message>
        <message>
            <source>Total due:</source>
            <translation>Total dû :</translation>
        </message>
        <message>
            <source>Total recoverable:</source>
            <translation>Total récupérable :</translation>
        </message>
        <message>
            <source>Overall total (Recoverable - Due):</source>
            <translation>Total général (récupérable - dû) :</translation>
        </message>
        <message>
            <source>Total for group:</source>
            <translation>Total du groupe :</translation>
        </message>
        <message>
            <source>Total for account:</source>
            <translation>Total du compte :</translation>
        </message>
        <message>
            <source>%1 Key = increase date by a day</source>
            <translation>Touche %1 = augmenter la date d'un jour</translation>
        </message>
        <message>
            <source>%1 Key = set date doc same as date</source>
            <translation>Touche %1 = date de la pièce identique à la date</translation>
        </message>
        <message>
            <source>%1 Key = automatic progressive numbering or paste recurring transactions</source>
            <translation>Touche %1 = numérotation progressive automatique ou coller des écritures récurrentes</translation>
        </message>
        <message>
            <source>%1 Key = complete payment transaction</source>
            <translation>Touche %1 = compléter l'écriture de paiement</translation>
        </message>
        <message>
            <source>%1 Key = import row values with similar text</source>
            <translation>Touche %1 = reprendre les valeurs d'une ligne au texte semblable</translation>
        </message>
        <message>
            <source>%1 Key = add the VAT/Sales tax to the transaction's amount</source>
            <translation>Touche %1 = ajouter la TVA au montant de l'écriture</translation>
        </message>
        <message>
            <source>%1 Key = subtract the VAT/Sales tax from the transaction's amount</source>
            <translation>Touche %1 = soustraire la TVA du montant de l'écriture</translation>
        </message>
        <message>
            <source>This is the '%1' group that will be added to the '%2' group</source>
            <translation>Ceci est le groupe '%1' qui sera additionné au groupe '%2'</translation>
        </message>
        <message>
            <source>This is the '%1' account that will be added to the '%2' group</source>
            <translation>Ceci est le compte '%1' qui sera additionné au groupe '%2'</translation>
        </message>
        <message>
            <source>Opening: insert credit amounts (liabilities) with the minus sign</source>
            <translation>Ouverture : saisir les montants au crédit (passifs) avec le signe moins</translation>
        </message>
        <message>
            <source>Automatic progressive number</source>
            <translation>Numéro progressif automatique</translation>
        </message>
        <message>
            <source>paste recurring transactions</source>
            <translation>coller des écritures récurrentes</translation>
        </message>
        <message>
            <source>01;Opening transaction</source>
            <translation>01;Écriture d'ouverture</translation>
        </message>
        <message>
            <source>02;After year transaction</source>
            <translation>02;Écriture après la fin de l'année</translation>
        </message>
        <message>
            <source>10;Invoice to client</source>
            <translation>10;Facture au client</translation>
        </message>
        <message>
            <source>11;Payment by client</source>
            <translation>11;Paiement du client</translation>
        </message>
        <message>
            <source>12;Credit note to client</source>
            <translation>12;Note de crédit au client</translation>
        </message>
        <message>
            <source>13;Discount to client</source>
            <translation>13;Escompte au client</translation>
        </message>
        <message>
            <source>14;Correction client</source>
            <translation>14;Correction client</translation>
        </message>
        <message>
            <source>15;Close document client</source>
            <translation>15;Clôturer la pièce client</translation>
        </message>
        <message>
            <source>16;Reminder to client</source>
            <translation>16;Rappel au client</translation>
        </message>
        <message>
            <source>19;Other operation client</source>
            <translation>19;Autre opération client</translation>
        </message>
        <message>
            <source>20;Invoice supplier</source>
            <translation>20;Facture fournisseur</translation>
        </message>
        <message>
            <source>21;Payment to supplier</source>
            <translation>21;Paiement au fournisseur</translation>
        </message>
        <message>
            <source>22;Credit note from supplier</source>
            <translation>22;Note de crédit du fournisseur</translation>
        </message>
        <message>
            <source>23;Discount from supplier</source>
            <translation>23;Escompte du fournisseur</translation>
        </message>
        <message>
            <source>24;Correction supplier</source>
            <translation>24;Correction fournisseur</translation>
        </message>
        <message>
            <source>25;Close documents supplier</source>
            <translation>25;Clôturer les pièces fournisseur</translation>
        </message>
        <message>
            <source>26;Reminder from supplier</source>
            <translation>26;Rappel du fournisseur</translation>
        </message>
        <message>
            <source>29;Other operation supplier</source>
            <translation>29;Autre opération fournisseur</translation>
        </message>
        <message>
            <source>Transaction amount is 0 (or null)=with VAT/Sales tax,  1=without VAT/Sales tax, 2=VAT/Sales tax amount</source>
            <translation>Le montant de l'écriture est 0 (ou vide)=TVA comprise,  1=hors TVA, 2=montant de la TVA</translation>
        </message>
        <message>
            <source>Transaction amount includes VAT/Sales tax</source>
            <translation>Montant de l'écriture TVA comprise</translation>
        </message>
        <message>
            <source>Transaction amount is net of VAT/Sales tax</source>
            <translation>Montant de l'écriture hors TVA</translation>
        </message>
        <message>
            <source>Transaction amount is VAT/Sales tax amount (VAT 100%)</source>
            <translation>Le montant de l'écriture est le montant de la TVA (TVA 100%)</translation>
        </message>
        <message>
            <source>%1 Key = Invert sign (+/-)</source>
            <translation>Touche %1 = inverser le signe (+/-)</translation>
        </message>
        <message>
            <source>0 or null</source>
            <translation>0 ou vide</translation>
        </message>
        <message>
            <source>Use transaction amount</source>
            <translation>Utiliser le montant de l'écriture</translation>
        </message>
        <message>
            <source>Use amount inclusive VAT/Sales tax</source>
            <translation>Utiliser le montant TVA comprise</translation>
        </message>
        <message>
            <source>Use amount without VAT/Sales tax</source>
            <translation>Utiliser le montant hors TVA</translation>
        </message>
        <message>
            <source>Print Payment Reminders</source>
            <translation>Imprimer les rappels de paiement</translation>
        </message>
        <message>
            <source>Add addresses columns in the Accounts table</source>
            <translation>Ajouter les colonnes d'adresse au tableau Comptes</translation>
        </message>
        <message>
            <source>Add cost centers</source>
            <translation>Ajouter les centres de coûts</translation>
        </message>
        <message>
            <source>Add currency2</source>
            <translation>Ajouter la monnaie2</translation>
        </message>
        <message>
            <source>Add Budget Table</source>
            <translation>Ajouter le tableau Budget</translation>
        </message>
        <message>
            <source>Add column VAT Amount Type in the transactions</source>
            <translation>Ajouter la colonne Type de montant TVA aux écritures</translation>
        </message>
        <message>
            <source>Add DATEV columns in the Accounts table</source>
            <translation>Ajouter les colonnes DATEV au tableau Comptes</translation>
        </message>
        <message>
            <source>Not defined</source>
            <translation>Non défini</translation>
        </message>
        <message>
            <source>Heading</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>Heading 2</source>
            <translation>Titre 2</translation>
        </message>
        <message>
            <source>Heading 3</source>
            <translation>Titre 3</translation>
        </message>
        <message>
            <source>Personalized</source>
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Hidden</source>
            <translation>Masqué</translation>
        </message>
        <message>
            <source>Lock transactions</source>
            <translation>Verrouiller les écritures</translation>
        </message>
        <message>
            <source>Unlock transactions</source>
            <translation>Déverrouiller les écritures</translation>
        </message>
        <message>
            <source>Update opening balances</source>
            <translation>Mettre à jour les soldes d'ouverture</translation>
        </message>
        <message>
            <source>Update exchange rates</source>
            <translation>Mettre à jour les cours de change</translation>
        </message>
        <message>
            <source>Import cash/bank transactions</source>
            <translation>Importer les écritures de caisse/banque</translation>
        </message>
        <message>
            <source>Transactions for Exchange rate Profit/Loss</source>
            <translation>Écritures de bénéfice/perte de change</translation>
        </message>
        <message>
            <source>Edit report data</source>
            <translation>Modifier les données du rapport</translation>
        </message>
        <message>
            <source>Closing transactions</source>
            <translation>Écritures de clôture</translation>
        </message>
        <message>
            <source>Import transactions</source>
            <translation>Importer des écritures</translation>
        </message>
        <message>
            <source>Import accounts</source>
            <translation>Importer des comptes</translation>
        </message>
        <message>
            <source>Import VAT Codes</source>
            <translation>Importer des codes TVA</translation>
        </message>
        <message>
            <source>Change sections</source>
            <translation>Modifier les sections</translation>
        </message>
        <message>
            <source>Recalculate entire accounting?</source>
            <translation>Recalculer toute la comptabilité ?</translation>
        </message>
        <message>
            <source>AccountingDataBase;Accounting data base</source>
            <translation>AccountingDataBase;Données de base de la comptabilité</translation>
        </message>
        <message>
            <source>Recalculate;Entire recalculation</source>
            <translation>Recalculate;Recalcul complet</translation>
        </message>
        <message>
            <source>OpeningDate;Opening date</source>
            <translation>OpeningDate;Date d'ouverture</translation>
        </message>
        <message>
            <source>ClosureDate;Closure date</source>
            <translation>ClosureDate;Date de clôture</translation>
        </message>
        <message>
            <source>TransactionLockActiveDate;Active date for the transaction lock</source>
            <translation>TransactionLockActiveDate;Date d'activation du verrouillage des écritures</translation>
        </message>
        <message>
            <source>TransactionLockLastNum;Number of last locked transaction</source>
            <translation>TransactionLockLastNum;Numéro de la dernière écriture verrouillée</translation>
        </message>
        <message>
            <source>TransactionLockLastDate;Date of last locked transaction</source>
            <translation>TransactionLockLastDate;Date de la dernière écriture verrouillée</translation>
        </message>
        <message>
            <source>TransactionLockLastAmount;Amount of last locked transaction</source>
            <translation>TransactionLockLastAmount;Montant de la dernière écriture verrouillée</translation>
        </message>
        <message>
            <source>TransactionLockLastHashProgr;Progressive hash of last locked transaction</source>
            <translation>TransactionLockLastHashProgr;Hash progressif de la dernière écriture verrouillée</translation>
        </message>
        <message>
            <source>ObligatoryDate;Obligatory transaction date</source>
            <translation>ObligatoryDate;Date d'écriture obligatoire</translation>
        </message>
        <message>
            <source>BasicCurrency;Basic Currency</source>
            <translation>BasicCurrency;Monnaie de base</translation>
        </message>
        <message>
            <source>Currency2;Currency 2</source>
            <translation>Currency2;Monnaie 2</translation>
        </message>
        <message>
            <source>FixedExchange;Accounting fixed exchange rate</source>
            <translation>FixedExchange;Cours de change fixe de la comptabilité</translation>
        </message>
        <message>
            <source>Currency2Multiplier;Currency2 multiplier</source>
            <translation>Currency2Multiplier;Multiplicateur monnaie2</translation>
        </message>
        <message>
            <source>Currency2ExchangeRate;Currency2 exchange rate</source>
            <translation>Currency2ExchangeRate;Cours de change monnaie2</translation>
        </message>
        <message>
            <source>DecimalAmountsCurrency;Decimal points amounts in currency</source>
            <translation>DecimalAmountsCurrency;Décimales des montants en monnaie</translation>
        </message>
        <message>
            <source>DecimalAmountsCurrency2;Decimal points amounts currency2</source>
            <translation>DecimalAmountsCurrency2;Décimales des montants en monnaie2</translation>
        </message>
        <message>
            <source>AccountExchangeRateProfit;Account for exchange rate profit</source>
            <translation>AccountExchangeRateProfit;Compte pour bénéfice de change</translation>
        </message>
        <message>
            <source>AccountExchangeRateLoss;Account for exchange rate loss</source>
            <translation>AccountExchangeRateLoss;Compte pour perte de change</translation>
        </message>
        <message>
            <source>ExchangeRateValidFromBasicCurrency;Exchange rate valid even from basic currency</source>
            <translation>ExchangeRateValidFromBasicCurrency;Cours de change valable aussi depuis la monnaie de base</translation>
        </message>
        <message>
            <source>InitialBalanceDifference;Difference on initial balance</source>
            <translation>InitialBalanceDifference;Différence dans le solde initial</translation>
        </message>
        <message>
            <source>DebitCreditDifference;Debit/credit difference</source>
            <translation>DebitCreditDifference;Différence débit/crédit</translation>
        </message>
        <message>
            <source>AccountingDifference;There are accounting imbalances</source>
            <translation>AccountingDifference;La comptabilité présente des déséquilibres</translation>
        </message>
        <message>
            <source>ExchangeRateProfitNotRegistered;Exchange rate Profit/Loss not registered</source>
            <translation>ExchangeRateProfitNotRegistered;Bénéfice/perte de change non comptabilisé</translation>
        </message>
        <message>
            <source>TransactionsDifference;Difference on transactions</source>
            <translation>TransactionsDifference;Différence dans les écritures</translation>
        </message>
        <message>
            <source>VatAccount;VAT Account;VAT account</source>
            <translation>VatAccount;Compte TVA;Compte TVA</translation>
        </message>
        <message>
            <source>VatRounding;VAT rounding; VAT/Sales tax rounding</source>
            <translation>VatRounding;Arrondi TVA; Arrondi de la TVA</translation>
        </message>
        <message>
            <source>Cc1VatAmount;CC1 VAT amount;CC1 VAT/Sales tax amount</source>
            <translation>Cc1VatAmount;CC1 montant TVA;CC1 montant de la TVA</translation>
        </message>
        <message>
            <source>Cc2VatAmount;CC2 VAT amount;CC2 VAT/Sales tax amount</source>
            <translation>Cc2VatAmount;CC2 montant TVA;CC2 montant de la TVA</translation>
        </message>
        <message>
            <source>Cc3VatAmount;CC3 VAT amount;CC3 VAT/Sales tax amount</source>
            <translation>Cc3VatAmount;CC3 montant TVA;CC3 montant de la TVA</translation>
        </message>
        <message>
            <source>CostCenterSign;Cost center sign relative to amount</source>
            <translation>CostCenterSign;Signe du centre de coûts par rapport au montant</translation>
        </message>
        <message>
            <source>FileNamePreviousYear;File from previous year</source>
            <translation>FileNamePreviousYear;Fichier de l'année précédente</translation>
        </message>
        <message>
            <source>Company;Company</source>
            <translation>Company;Entreprise</translation>
        </message>
        <message>
            <source>Name;Name</source>
            <translation>Name;Nom</translation>
        </message>
        <message>
            <source>Address1;Address 1</source>
            <translation>Address1;Adresse 1</translation>
        </message>
        <message>
            <source>Address2;Address 2</source>
            <translation>Address2;Adresse 2</translation>
        </message>
        <message>
            <source>Zip;Zip</source>
            <translation>Zip;NPA</translation>
        </message>
        <message>
            <source>City;City</source>
            <translation>City;Localité</translation>
        </message>
        <message>
            <source>State;State</source>
            <translation>State;Canton/État</translation>
        </message>
        <message>
            <source>Email;Email</source>
            <translation>Email;E-mail</translation>
        </message>
        <message>
            <source>Web;Web</source>
            <translation>Web;Web</translation>
        </message>
        <message>
            <source>Phone;Phone</source>
            <translation>Phone;Téléphone</translation>
        </message>
        <message>
            <source>Fax;Fax</source>
            <translation>Fax;Fax</translation>
        </message>
        <message>
            <source>VatNumber;VAT Number; VAT/Sales tax number</source>
            <translation>VatNumber;Numéro TVA; Numéro TVA</translation>
        </message>
        <message>
            <source>CountGroups;Number of groups</source>
            <translation>CountGroups;Nombre de groupes</translation>
        </message>
        <message>
            <source>CountAccounts;Number of accounts</source>
            <translation>CountAccounts;Nombre de comptes</translation>
        </message>
        <message>
            <source>CountAccountsBalance;Number of accounts with a balance</source>
            <translation>CountAccountsBalance;Nombre de comptes avec solde</translation>
        </message>
        <message>
            <source>CountTransactions;Number of accounts with transactions</source>
            <translation>CountTransactions;Nombre de comptes avec écritures</translation>
        </message>
        <message>
            <source>CountAccountsOpening;Number of accounts with opening balance</source>
            <translation>CountAccountsOpening;Nombre de comptes avec solde d'ouverture</translation>
        </message>
        <message>
            <source>HashAccountsBalance;Hash of the balance</source>
            <translation>HashAccountsBalance;Hash du solde</translation>
        </message>
        <message>
            <source>HashAccountsOpening;Hash of the opening balance</source>
            <translation>HashAccountsOpening;Hash du solde d'ouverture</translation>
        </message>
        <message>
            <source>Transactions</source>
            <translation>Écritures</translation>
        </message>
        <message>
            <source>DateEarliestTransaction;Earliest transaction date</source>
            <translation>DateEarliestTransaction;Date de la première écriture</translation>
        </message>
        <message>
            <source>DateLatestTransaction;Latest transaction date</source>
            <translation>DateLatestTransaction;Date de la dernière écriture</translation>
        </message>
        <message>
            <source>Account cards (in account number order)</source>
            <translation>Fiches de comptes (par ordre de numéro de compte)</translation>
        </message>
        <message>
            <source>Text file with column headers (text file *.txt)</source>
            <translation>Fichier texte avec en-têtes de colonnes (fichier texte *.txt)</translation>
        </message>
        <message>
            <source>Double-entry accounting transactions (*.%1)</source>
            <translation>Écritures de comptabilité en partie double (*.%1)</translation>
        </message>
        <message>
            <source>Cash book transactions (*.%1)</source>
            <translation>Écritures du livre de caisse (*.%1)</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting transactions (*.%1)</source>
            <translation>Écritures de comptabilité recettes et dépenses (*.%1)</translation>
        </message>
        <message>
            <source>Double-entry accounting transactions (text file *.txt)</source>
            <translation>Écritures de comptabilité en partie double (fichier texte *.txt)</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting transactions (text file *.txt)</source>
            <translation>Écritures de comptabilité recettes et dépenses (fichier texte *.txt)</translation>
        </message>
        <message>
            <source>Receipt/payment transactions (text file *.txt)</source>
            <translation>Écritures de recettes/paiements (fichier texte *.txt)</translation>
        </message>
        <message>
            <source>Bank customer's statement (MT 940)</source>
            <translation>Relevé de compte bancaire (MT 940)</translation>
        </message>
        <message>
            <source>Bank customer's xml statement (ISO 20022)</source>
            <translation>Relevé de compte bancaire XML (ISO 20022)</translation>
        </message>
        <message>
            <source>Transactions in file format DATEV (Germany)</source>
            <translation>Écritures au format de fichier DATEV (Allemagne)</translation>
        </message>
        <message>
            <source>Accounting file (*.%1)</source>
            <translation>Fichier comptable (*.%1)</translation>
        </message>
        <message>
            <source>Accounting or exchange rate history file (*.%1)</source>
            <translation>Fichier comptable ou d'historique des cours de change (*.%1)</translation>
        </message>
        <message>
            <source>Accounts in DATEV file (Germany)</source>
            <translation>Comptes dans un fichier DATEV (Allemagne)</translation>
        </message>
        <message>
            <source>Accounts in interchange file</source>
            <translation>Comptes dans un fichier d'échange</translation>
        </message>
        <message>
            <source>Files in Html format</source>
            <translation>Fichiers au format HTML</translation>
        </message>
        <message>
            <source>Files in Xml format</source>
            <translation>Fichiers au format XML</translation>
        </message>
        <message>
            <source>Accounting in interchange files</source>
            <translation>Comptabilité dans des fichiers d'échange</translation>
        </message>
        <message>
            <source>Segment</source>
            <translation>Segment</translation>
        </message>
        <message>
            <source>Segment %1</source>
            <translation>Segment %1</translation>
        </message>
        <message>
            <source>In</source>
            <translation>Entrée</translation>
        </message>
        <message>
            <source>Out</source>
            <translation>Sortie</translation>
        </message>
        <message>
            <source>Opening amount</source>
            <translation>Montant d'ouverture</translation>
        </message>
    </context>
    <context>
        <name>ConvToExcel</name>
        <message>
            <source>Row</source>
            <translation>Ligne</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>Unique</source>
            <translation>Unique</translation>
        </message>
        <message>
            <source>Base Row</source>
            <translation>Ligne de base</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Header1</source>
            <translation>En-tête1</translation>
        </message>
        <message>
            <source>Header2</source>
            <translation>En-tête2</translation>
        </message>
        <message>
            <source>FieldName</source>
            <translation>NomChamp</translation>
        </message>
        <message>
            <source>FieldNameXml</source>
            <translation>NomChampXml</translation>
        </message>
        <message>
            <source>PeriodNumber</source>
            <translation>NuméroPériode</translation>
        </message>
        <message>
            <source>PeriodBegin</source>
            <translation>DébutPériode</translation>
        </message>
        <message>
            <source>PeriodEnd</source>
            <translation>FinPériode</translation>
        </message>
        <message>
            <source>PeriodFrequency</source>
            <translation>FréquencePériode</translation>
        </message>
        <message>
            <source>Preparing data: please wait</source>
            <translation>Préparation des données : veuillez patienter</translation>
        </message>
    </context>
    <context>
        <name>ConvToOds</name>
        <message>
            <source>Row</source>
            <translation>Ligne</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>Unique</source>
            <translation>Unique</translation>
        </message>
        <message>
            <source>Base Row</source>
            <translation>Ligne de base</translation>
        </message>
    </context>
    <context>
        <name>ConvToPdf</name>
        <message>
            <source>Cover</source>
            <translation>Couverture</translation>
        </message>
    </context>
    <context>
        <name>ConvToXml</name>
        <message>
            <source>Preparing data: please wait</source>
            <translation>Préparation des données : veuillez patienter</translation>
        </message>
    </context>
    <context>
        <name>ConvertTabellaToHtml</name>
        <message>
            <source>Preparing data: please wait</source>
            <translation>Préparation des données : veuillez patienter</translation>
        </message>
    </context>
    <context>
        <name>DefStrutDatiExport</name>
        <message>
            <source>line %1</source>
            <translation>ligne %1</translation>
        </message>
    </context>
    <context>
        <name>DlgAbout</name>
        <message>
            <source>Copyright © the Kivano developers. All rights reserved.</source>
            <translation>Copyright © les développeurs de Kivano. Tous droits réservés.</translation>
        </message>
        <message>
            <source>Kivano is not covered by any patent held by its developers.</source>
            <translation>Kivano n'est couvert par aucun brevet détenu par ses développeurs.</translation>
        </message>
        <message>
            <source>The names of other products mentioned in this program and its documentation may be trademarks of their respective owners.</source>
            <translation>Les noms d'autres produits mentionnés dans ce programme et sa documentation peuvent être des marques de leurs propriétaires respectifs.</translation>
        </message>
        <message>
            <source>The Kivano development team</source>
            <translation>L'équipe de développement de Kivano</translation>
        </message>
        <message>
            <source>the translators</source>
            <translation>les traducteurs</translation>
        </message>
        <message>
            <source>the testers</source>
            <translation>les testeurs</translation>
        </message>
        <message>
            <source>Qt Framework %1 under the terms of the GNU LGPL license version 2.1, copyright by its contributors.</source>
            <translation>Qt Framework %1 selon les termes de la licence GNU LGPL version 2.1, copyright de ses contributeurs.</translation>
        </message>
        <message>
            <source>LibHaru %1 under the terms of the ZLIB/LIBPNG license, copyright by its contributors.</source>
            <translation>LibHaru %1 selon les termes de la licence ZLIB/LIBPNG, copyright de ses contributeurs.</translation>
        </message>
        <message>
            <source>This software uses %1</source>
            <translation>Ce logiciel utilise %1</translation>
        </message>
        <message>
            <source>About</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>Patents and legal notices</source>
            <translation>Brevets et mentions légales</translation>
        </message>
        <message>
            <source>Credits</source>
            <translation>Remerciements</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>Homepage %1</source>
            <translation>Page d'accueil %1</translation>
        </message>
        <message>
            <source>We would like to thank our employees and contributors, whose efforts make this software what it is. These people have helped by writing code and documentation, and by testing. They have created and maintained this product and our web sites.</source>
            <translation>Nous remercions nos collaborateurs et contributeurs, dont les efforts font de ce logiciel ce qu'il est. Ils ont aidé en écrivant le code et la documentation, et en testant. Ils ont créé et entretenu ce produit et nos sites web.</translation>
        </message>
    </context>
    <context>
        <name>DlgAvvisaMessaggi</name>
        <message>
            <source>Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>&amp;Don't warn</source>
            <translation>&amp;Ne pas avertir</translation>
        </message>
    </context>
    <context>
        <name>DlgBloccaRegistrazioni</name>
        <message>
            <source>Lock transactions</source>
            <translation>Verrouiller les écritures</translation>
        </message>
        <message>
            <source>&amp;Date of new lock (inclusive)</source>
            <translation>&amp;Date du nouveau verrouillage (incluse)</translation>
        </message>
        <message>
            <source>&amp;Password (optional)</source>
            <translation>Mot de &amp;passe (facultatif)</translation>
        </message>
        <message>
            <source>Password &amp;confirmation</source>
            <translation>&amp;Confirmation du mot de passe</translation>
        </message>
        <message>
            <source>ErrorMsg</source>
            <translation>Message d'erreur</translation>
        </message>
        <message>
            <source>Last lock</source>
            <translation>Dernier verrouillage</translation>
        </message>
        <message>
            <source>Lock valid</source>
            <translation>Verrouillage valide</translation>
        </message>
        <message>
            <source>Date of  lock</source>
            <translation>Date du  verrouillage</translation>
        </message>
        <message>
            <source>Lock number</source>
            <translation>Numéro de verrouillage</translation>
        </message>
        <message>
            <source>Progressive Hash</source>
            <translation>Hash progressif</translation>
        </message>
    </context>
    <context>
        <name>DlgContBaseImpostazioniBase</name>
        <message>
            <source>File and accounting properties</source>
            <translation>Propriétés du fichier et de la comptabilité</translation>
        </message>
    </context>
    <context>
        <name>DlgContCassaProspetto</name>
        <message>
            <source>Accounting report</source>
            <translation>Rapport comptable</translation>
        </message>
    </context>
    <context>
        <name>DlgContaCopia</name>
        <message>
            <source>Accounting copy options</source>
            <translation>Options de copie de la comptabilité</translation>
        </message>
        <message>
            <source>Keep &amp;Opening balances</source>
            <translation>Garder les soldes d'&amp;ouverture</translation>
        </message>
        <message>
            <source>Keep &amp;Transactions</source>
            <translation>Garder les &amp;écritures</translation>
        </message>
        <message>
            <source>Keep &amp;Recurring transactions</source>
            <translation>Garder les écritures &amp;récurrentes</translation>
        </message>
    </context>
    <context>
        <name>DlgConvertToPdfBase</name>
        <message>
            <source>Print rows to Pdf</source>
            <translation>Imprimer les lignes en PDF</translation>
        </message>
    </context>
    <context>
        <name>DlgCopiaEmail</name>
        <message>
            <source>Copy email list</source>
            <translation>Copier la liste d'e-mails</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>&amp;All emails</source>
            <translation>&amp;Tous les e-mails</translation>
        </message>
        <message>
            <source>&amp;Selected emails</source>
            <translation>E-mails &amp;sélectionnés</translation>
        </message>
        <message>
            <source>&amp;Delimiter</source>
            <translation>S&amp;éparateur</translation>
        </message>
        <message>
            <source>Semicolon</source>
            <translation>Point-virgule</translation>
        </message>
        <message>
            <source>Comma</source>
            <translation>Virgule</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>Espace</translation>
        </message>
        <message>
            <source>Carriage return</source>
            <translation>Retour à la ligne</translation>
        </message>
    </context>
    <context>
        <name>DlgDatiTabExport</name>
        <message>
            <source>Export rows to txt</source>
            <translation>Exporter les lignes en texte</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>Nom du &amp;fichier</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Parcourir...</translation>
        </message>
        <message>
            <source>Fo&amp;rmat</source>
            <translation>Fo&amp;rmat</translation>
        </message>
        <message>
            <source>&amp;Display file immediately</source>
            <translation>&amp;Afficher le fichier immédiatement</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>&amp;Selected rows only</source>
            <translation>&amp;Lignes sélectionnées seulement</translation>
        </message>
        <message>
            <source>&amp;Visible columns only</source>
            <translation>Colonnes &amp;visibles seulement</translation>
        </message>
        <message>
            <source>Co&amp;lumn header</source>
            <translation>En-&amp;tête de colonne</translation>
        </message>
        <message>
            <source>&amp;Unicode (Utf-8)</source>
            <translation>&amp;Unicode (Utf-8)</translation>
        </message>
    </context>
    <context>
        <name>DlgDatiTabImport</name>
        <message>
            <source>Import rows</source>
            <translation>Importer des lignes</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>Nom du &amp;fichier</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Parcourir...</translation>
        </message>
        <message>
            <source>Fo&amp;rmat</source>
            <translation>Fo&amp;rmat</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>&amp;Import data from clipboard</source>
            <translation>&amp;Importer les données du presse-papiers</translation>
        </message>
        <message>
            <source>&amp;Autocomplete values</source>
            <translation>Compléter &amp;automatiquement les valeurs</translation>
        </message>
        <message>
            <source>Co&amp;lumn headers</source>
            <translation>En-&amp;têtes de colonnes</translation>
        </message>
        <message>
            <source>&amp;Unicode (Utf-8)</source>
            <translation>&amp;Unicode (Utf-8)</translation>
        </message>
    </context>
    <context>
        <name>DlgDefTabStampa</name>
        <message>
            <source>&amp;Header left</source>
            <translation>En-tête à &amp;gauche</translation>
        </message>
        <message>
            <source>H&amp;eader right</source>
            <translation>En-tête à &amp;droite</translation>
        </message>
        <message>
            <source>Margins</source>
            <translation>Marges</translation>
        </message>
        <message>
            <source>&amp;Left</source>
            <translation>&amp;Gauche</translation>
        </message>
        <message>
            <source>&amp;Right</source>
            <translation>&amp;Droite</translation>
        </message>
        <message>
            <source>&amp;Top</source>
            <translation>&amp;Haut</translation>
        </message>
        <message>
            <source>&amp;Bottom</source>
            <translation>&amp;Bas</translation>
        </message>
        <message>
            <source>&amp;Shrink page to printable area</source>
            <translation>&amp;Réduire la page à la zone imprimable</translation>
        </message>
        <message>
            <source>Include in printout</source>
            <translation>Inclure dans l'impression</translation>
        </message>
        <message>
            <source>&amp;File headers</source>
            <translation>En-têtes de &amp;fichier</translation>
        </message>
        <message>
            <source>Page &amp;numbers</source>
            <translation>&amp;Numéros de page</translation>
        </message>
        <message>
            <source>&amp;Page headers</source>
            <translation>En-têtes de &amp;page</translation>
        </message>
        <message>
            <source>Print ti&amp;me</source>
            <translation>&amp;Heure d'impression</translation>
        </message>
        <message>
            <source>T&amp;able name</source>
            <translation>Nom du t&amp;ableau</translation>
        </message>
        <message>
            <source>Print &amp;date</source>
            <translation>&amp;Date d'impression</translation>
        </message>
        <message>
            <source>&amp;Column headers</source>
            <translation>En-têtes de &amp;colonnes</translation>
        </message>
        <message>
            <source>Ro&amp;w numbers</source>
            <translation>Numéros de li&amp;gne</translation>
        </message>
        <message>
            <source>Large f&amp;ont</source>
            <translation>Grande &amp;police</translation>
        </message>
        <message>
            <source>&amp;Grid</source>
            <translation>&amp;Grille</translation>
        </message>
        <message>
            <source>Page brea&amp;k</source>
            <translation>Saut de pa&amp;ge</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Mise en page</translation>
        </message>
        <message>
            <source>Font si&amp;ze</source>
            <translation>&amp;Taille de police</translation>
        </message>
        <message>
            <source>&amp;Shrink to page width</source>
            <translation>Réduire à la &amp;largeur de la page</translation>
        </message>
        <message>
            <source>As on scr&amp;een</source>
            <translation>Comme à l'écra&amp;n</translation>
        </message>
        <message>
            <source>&amp;Print black and white</source>
            <translation>Imprimer en &amp;noir et blanc</translation>
        </message>
        <message>
            <source>Print lan&amp;dscape</source>
            <translation>Imprimer en &amp;paysage</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Mise en page</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiaBaseImpostazioniBase</name>
        <message>
            <source>File and accounting properties</source>
            <translation>Propriétés du fichier et de la comptabilité</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiaRiportaSaldi</name>
        <message>
            <source>Carry forward new balances</source>
            <translation>Reporter les nouveaux soldes</translation>
        </message>
        <message>
            <source>Carry forward account opening balances</source>
            <translation>Reporter les soldes d'ouverture des comptes</translation>
        </message>
        <message>
            <source>&amp;Balance Sheet</source>
            <translation>&amp;Bilan</translation>
        </message>
        <message>
            <source>Profit &amp;and Loss Statement</source>
            <translation>Compte de &amp;résultat</translation>
        </message>
        <message>
            <source>O&amp;ff balance sheet</source>
            <translation>&amp;Hors bilan</translation>
        </message>
        <message>
            <source>Cost centers CC&amp;1</source>
            <translation>Centres de coûts CC&amp;1</translation>
        </message>
        <message>
            <source>Cost centers CC&amp;2</source>
            <translation>Centres de coûts CC&amp;2</translation>
        </message>
        <message>
            <source>Cost centers CC&amp;3</source>
            <translation>Centres de coûts CC&amp;3</translation>
        </message>
        <message>
            <source>Allocation profit/loss</source>
            <translation>Répartition du bénéfice/de la perte</translation>
        </message>
        <message>
            <source>Total to allocate</source>
            <translation>Total à répartir</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Comptes</translation>
        </message>
        <message>
            <source>Amounts</source>
            <translation>Montants</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiaRiprendiCassa</name>
        <message>
            <source>Import cash/bank transactions</source>
            <translation>Importer les écritures de caisse/banque</translation>
        </message>
        <message>
            <source>In accounting</source>
            <translation>Dans la comptabilité</translation>
        </message>
        <message>
            <source>Destination accoun&amp;t</source>
            <translation>Compte de des&amp;tination</translation>
        </message>
        <message>
            <source>Initial document &amp;number</source>
            <translation>&amp;Numéro de pièce initial</translation>
        </message>
        <message>
            <source>Select transactions</source>
            <translation>Sélectionner les écritures</translation>
        </message>
        <message>
            <source>&amp;Start date (inclusive)</source>
            <translation>Date de &amp;début (incluse)</translation>
        </message>
        <message>
            <source>&amp;End date (inclusive)</source>
            <translation>Date de &amp;fin (incluse)</translation>
        </message>
        <message>
            <source>Group transactions</source>
            <translation>Regrouper les écritures</translation>
        </message>
        <message>
            <source>&amp;No period grouping</source>
            <translation>&amp;Pas de regroupement par période</translation>
        </message>
        <message>
            <source>&amp;Monthly</source>
            <translation>&amp;Mensuel</translation>
        </message>
        <message>
            <source>By Semes&amp;ter</source>
            <translation>Par semes&amp;tre</translation>
        </message>
        <message>
            <source>&amp;Quarterly</source>
            <translation>&amp;Trimestriel</translation>
        </message>
        <message>
            <source>&amp;Yearly</source>
            <translation>&amp;Annuel</translation>
        </message>
        <message>
            <source>O&amp;ne transaction per account</source>
            <translation>U&amp;ne écriture par compte</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiabaseProspetto</name>
        <message>
            <source>Accounting report</source>
            <translation>Rapport comptable</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiabaseStampaColonne</name>
        <message>
            <source>Print Columns</source>
            <translation>Colonnes d'impression</translation>
        </message>
        <message>
            <source>Accounts Table Columns</source>
            <translation>Colonnes du tableau Comptes</translation>
        </message>
        <message>
            <source>Categories Table Columns</source>
            <translation>Colonnes du tableau Catégories</translation>
        </message>
        <message>
            <source>Accounting Amounts [A]</source>
            <translation>Montants comptables [A]</translation>
        </message>
        <message>
            <source>Budget Amounts [B]</source>
            <translation>Montants du budget [B]</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiabaseStampaColonneLista</name>
        <message>
            <source>Columns</source>
            <translation>Colonnes</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <translation>&amp;Propriétés...</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Ajouter...</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Supprimer</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>Monter (&amp;haut)</translation>
        </message>
        <message>
            <source>Move &amp;Down</source>
            <translation>Descendre (&amp;bas)</translation>
        </message>
        <message>
            <source>Column</source>
            <translation>Colonne</translation>
        </message>
        <message>
            <source>Headers</source>
            <translation>En-têtes</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Couleurs</translation>
        </message>
        <message>
            <source>[A] </source>
            <translation>[A] </translation>
        </message>
        <message>
            <source>[B] </source>
            <translation>[B] </translation>
        </message>
        <message>
            <source>&lt;total&gt;</source>
            <translation>&lt;total&gt;</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiabaseStampaColonneProp</name>
        <message>
            <source>Column Properties:</source>
            <translation>Propriétés de la colonne :</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiabaseStampa_2JC</name>
        <message>
            <source>Page</source>
            <translation>Page</translation>
        </message>
        <message>
            <source>Header And Footer</source>
            <translation>En-tête et pied de page</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Mise en page</translation>
        </message>
        <message>
            <source>Margins</source>
            <translation>Marges</translation>
        </message>
        <message>
            <source>Chart of accounts</source>
            <translation>Plan comptable</translation>
        </message>
        <message>
            <source>Sections</source>
            <translation>Sections</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Lignes</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Colonnes</translation>
        </message>
        <message>
            <source>Subdivision</source>
            <translation>Subdivision</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Période</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Style</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message>
            <source>Number Formats</source>
            <translation>Formats des nombres</translation>
        </message>
        <message>
            <source>Texts</source>
            <translation>Textes</translation>
        </message>
    </context>
    <context>
        <name>DlgFilesList</name>
        <message>
            <source>Favorites</source>
            <translation>Favoris</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Ajouter...</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Supprimer</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>Monter (&amp;haut)</translation>
        </message>
        <message>
            <source>Move &amp;Down</source>
            <translation>Descendre (&amp;bas)</translation>
        </message>
        <message>
            <source>&amp;Open folder...</source>
            <translation>&amp;Ouvrir le dossier...</translation>
        </message>
        <message>
            <source>Can't have more than %1 files in the list</source>
            <translation>La liste ne peut pas contenir plus de %1 fichiers</translation>
        </message>
    </context>
    <context>
        <name>DlgFindAndReplace</name>
        <message>
            <source>Find and replace</source>
            <translation>Rechercher et remplacer</translation>
        </message>
        <message>
            <source>Search &amp;text</source>
            <translation>&amp;Texte à rechercher</translation>
        </message>
        <message>
            <source>Replace wit&amp;h</source>
            <translation>Remplacer &amp;par</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>Whole &amp;words only</source>
            <translation>&amp;Mots entiers seulement</translation>
        </message>
        <message>
            <source>&amp;Match case</source>
            <translation>Respecter la &amp;casse</translation>
        </message>
        <message>
            <source>Selected area onl&amp;y</source>
            <translation>&amp;Zone sélectionnée seulement</translation>
        </message>
        <message>
            <source>Replace &amp;all</source>
            <translation>Remplacer &amp;tout</translation>
        </message>
        <message>
            <source>&amp;Replace</source>
            <translation>&amp;Remplacer</translation>
        </message>
        <message>
            <source>&amp;Find next</source>
            <translation>Rechercher le &amp;suivant</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>&amp;Rechercher</translation>
        </message>
    </context>
    <context>
        <name>DlgGestisciFiltri</name>
        <message>
            <source>Manage filters</source>
            <translation>Gérer les filtres</translation>
        </message>
        <message>
            <source>&amp;Enable</source>
            <translation>&amp;Activer</translation>
        </message>
        <message>
            <source>Di&amp;sable</source>
            <translation>&amp;Désactiver</translation>
        </message>
        <message>
            <source>&amp;Modify...</source>
            <translation>&amp;Modifier...</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Supprimer</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>&amp;Importer...</translation>
        </message>
        <message>
            <source>&amp;Update filters</source>
            <translation>Mettre à &amp;jour les filtres</translation>
        </message>
        <message>
            <source>Id: %1</source>
            <translation>Id : %1</translation>
        </message>
        <message>
            <source>Path: %1</source>
            <translation>Chemin : %1</translation>
        </message>
        <message>
            <source>Cannot delete the filter.</source>
            <translation>Impossible de supprimer le filtre.</translation>
        </message>
        <message>
            <source>Only user's filters can be deleted.</source>
            <translation>Seuls les filtres de l'utilisateur peuvent être supprimés.</translation>
        </message>
        <message>
            <source>Filter to import</source>
            <translation>Filtre à importer</translation>
        </message>
        <message>
            <source>Cannot import the filter.</source>
            <translation>Impossible d'importer le filtre.</translation>
        </message>
        <message>
            <source>Only script files (.js) with an id can be imported.</source>
            <translation>Seuls les fichiers de script (.js) avec un id peuvent être importés.</translation>
        </message>
        <message>
            <source>The filter can't be used to '%1'.</source>
            <translation>Le filtre ne peut pas être utilisé pour '%1'.</translation>
        </message>
        <message>
            <source>Import failed.</source>
            <translation>Échec de l'importation.</translation>
        </message>
        <message>
            <source>Unable to save filters to '%1', check the access rights to the folder.</source>
            <translation>Impossible d'enregistrer les filtres dans '%1', vérifiez les droits d'accès au dossier.</translation>
        </message>
        <message>
            <source>Update failed.</source>
            <translation>Échec de la mise à jour.</translation>
        </message>
        <message>
            <source>Unable to connect to the update server, check the internet connection and retry later.</source>
            <translation>Impossible de se connecter au serveur de mise à jour, vérifiez la connexion Internet et réessayez plus tard.</translation>
        </message>
        <message>
            <source>The upgrade was successful.</source>
            <translation>La mise à jour a réussi.</translation>
        </message>
        <message>
            <source>A&amp;bort update</source>
            <translation>Interrompre la mise à jour (&amp;b)</translation>
        </message>
    </context>
    <context>
        <name>DlgGestisciFiltriCartella</name>
        <message>
            <source>Manage JavaScripts</source>
            <translation>Gérer les JavaScripts</translation>
        </message>
        <message>
            <source>Execute</source>
            <translation>Exécuter</translation>
        </message>
        <message>
            <source>Debug</source>
            <translation>Déboguer</translation>
        </message>
        <message>
            <source>Modify...</source>
            <translation>Modifier...</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Ajouter...</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Supprimer</translation>
        </message>
        <message>
            <source>Id: %1</source>
            <translation>Id : %1</translation>
        </message>
        <message>
            <source>Path: %1</source>
            <translation>Chemin : %1</translation>
        </message>
        <message>
            <source>Filter to add</source>
            <translation>Filtre à ajouter</translation>
        </message>
    </context>
    <context>
        <name>DlgGiornalePerPeriodo</name>
        <message>
            <source>Journal by period</source>
            <translation>Journal par période</translation>
        </message>
    </context>
    <context>
        <name>DlgHelpPageViewer</name>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
    </context>
    <context>
        <name>DlgHelpViewer</name>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Précédent</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Sommaire</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Help - %1</source>
            <translation>Aide - %1</translation>
        </message>
    </context>
    <context>
        <name>DlgImportaCambi</name>
        <message>
            <source>Import Exchange rates</source>
            <translation>Importer des cours de change</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>TextLabel</translation>
        </message>
        <message>
            <source>Select &amp;date</source>
            <translation>Sélectionner la &amp;date</translation>
        </message>
        <message>
            <source>&amp;Substitute exchange rates</source>
            <translation>&amp;Remplacer les cours de change</translation>
        </message>
        <message>
            <source>&amp;Add rows</source>
            <translation>&amp;Ajouter des lignes</translation>
        </message>
    </context>
    <context>
        <name>DlgImportaCodIva</name>
        <message>
            <source>Import VAT codes</source>
            <translation>Importer des codes TVA</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>TextLabel</translation>
        </message>
        <message>
            <source>&amp;Add new codes and new groups</source>
            <translation>&amp;Ajouter les nouveaux codes et les nouveaux groupes</translation>
        </message>
        <message>
            <source>&amp;Replace all rows</source>
            <translation>&amp;Remplacer toutes les lignes</translation>
        </message>
    </context>
    <context>
        <name>DlgImportaConti</name>
        <message>
            <source>Import accounts</source>
            <translation>Importer des comptes</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>TextLabel</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Options</translation>
        </message>
        <message>
            <source>I&amp;nclude Cost centers</source>
            <translation>I&amp;nclure les centres de coûts</translation>
        </message>
        <message>
            <source>A&amp;dd new accounts</source>
            <translation>Ajouter de nouveaux &amp;comptes</translation>
        </message>
        <message>
            <source>&amp;Replace text description</source>
            <translation>&amp;Remplacer le texte de description</translation>
        </message>
        <message>
            <source>R&amp;eplace opening balance</source>
            <translation>R&amp;emplacer le solde d'ouverture</translation>
        </message>
    </context>
    <context>
        <name>DlgImportaFile</name>
        <message>
            <source>Import to accounting</source>
            <translation>Importer dans la comptabilité</translation>
        </message>
        <message>
            <source>&amp;Import transactions</source>
            <translation>&amp;Importer des écritures</translation>
        </message>
        <message>
            <source>Import &amp;accounts</source>
            <translation>Importer des &amp;comptes</translation>
        </message>
        <message>
            <source>Import catego&amp;ries</source>
            <translation>Importer des caté&amp;gories</translation>
        </message>
        <message>
            <source>Import VAT Co&amp;des</source>
            <translation>Importer des co&amp;des TVA</translation>
        </message>
        <message>
            <source>I&amp;mport exchange rates</source>
            <translation>I&amp;mporter des cours de change</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>Nom du &amp;fichier</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>&amp;Parcourir</translation>
        </message>
        <message>
            <source>Im&amp;port data from clipboard</source>
            <translation>Im&amp;porter les données du presse-papiers</translation>
        </message>
        <message>
            <source>&amp;Unicode (Utf-8)</source>
            <translation>&amp;Unicode (Utf-8)</translation>
        </message>
        <message>
            <source>&amp;Manage filters...</source>
            <translation>&amp;Gérer les filtres...</translation>
        </message>
    </context>
    <context>
        <name>DlgImportaMov</name>
        <message>
            <source>Import to accounting</source>
            <translation>Importer dans la comptabilité</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Nom du fichier</translation>
        </message>
        <message>
            <source>Number of rows</source>
            <translation>Nombre de lignes</translation>
        </message>
        <message>
            <source>#Num</source>
            <translation>#Nbre</translation>
        </message>
        <message>
            <source>Select transactions</source>
            <translation>Sélectionner les écritures</translation>
        </message>
        <message>
            <source>&amp;Start date (inclusive)</source>
            <translation>Date de &amp;début (incluse)</translation>
        </message>
        <message>
            <source>&amp;End date (inclusive)</source>
            <translation>Date de &amp;fin (incluse)</translation>
        </message>
        <message>
            <source>&amp;Autocomplete values</source>
            <translation>Compléter &amp;automatiquement les valeurs</translation>
        </message>
        <message>
            <source>A&amp;utocomplete contra account</source>
            <translation>Compléter a&amp;utomatiquement la contrepartie</translation>
        </message>
        <message>
            <source>&amp;Don’t import transactions with already existing date and amount</source>
            <translation>&amp;Ne pas importer les écritures dont la date et le montant existent déjà</translation>
        </message>
        <message>
            <source>Complete the transactions with</source>
            <translation>Compléter les écritures avec</translation>
        </message>
        <message>
            <source>Initial document &amp;number</source>
            <translation>&amp;Numéro de pièce initial</translation>
        </message>
        <message>
            <source>Destination accoun&amp;t</source>
            <translation>Compte de des&amp;tination</translation>
        </message>
        <message>
            <source>&amp;Group transactions by invoice number</source>
            <translation>&amp;Regrouper les écritures par numéro de facture</translation>
        </message>
        <message>
            <source>Dest&amp;ination account for balance differences</source>
            <translation>Compte de dest&amp;ination pour les différences de solde</translation>
        </message>
    </context>
    <context>
        <name>DlgImpostazioniBase</name>
        <message>
            <source>Program options</source>
            <translation>Options du programme</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>Interface</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>Programme</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Font type</source>
            <translation>Police</translation>
        </message>
        <message>
            <source>% Zoom</source>
            <translation>% Zoom</translation>
        </message>
        <message>
            <source>Negative numbers</source>
            <translation>Nombres négatifs</translation>
        </message>
        <message>
            <source>Show negative numbers in red</source>
            <translation>Afficher les nombres négatifs en rouge</translation>
        </message>
        <message>
            <source>Startup</source>
            <translation>Démarrage</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Rechercher des mises à jour</translation>
        </message>
        <message>
            <source>Display start page</source>
            <translation>Afficher la page d'accueil</translation>
        </message>
        <message>
            <source>&amp;Show recently used files</source>
            <translation>&amp;Afficher les fichiers récemment utilisés</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Éditeur</translation>
        </message>
        <message>
            <source>Behavior</source>
            <translation>Comportement</translation>
        </message>
        <message>
            <source>Edit table with single click</source>
            <translation>Modifier le tableau d'un simple clic</translation>
        </message>
        <message>
            <source>Autocomplete text</source>
            <translation>Compléter automatiquement le texte</translation>
        </message>
        <message>
            <source>Add up during selection</source>
            <translation>Additionner pendant la sélection</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>Saisie</translation>
        </message>
        <message>
            <source>Maximum number of undo operations</source>
            <translation>Nombre maximal d'opérations d'annulation</translation>
        </message>
        <message>
            <source>Smart fill rows limit</source>
            <translation>Limite de lignes pour Smart Fill</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avancé</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Sauvegarde</translation>
        </message>
        <message>
            <source>Autosave (in minutes)</source>
            <translation>Enregistrement automatique (en minutes)</translation>
        </message>
        <message>
            <source>Create backup copy (.bak)</source>
            <translation>Créer une copie de sauvegarde (.bak)</translation>
        </message>
        <message>
            <source>Files extension</source>
            <translation>Extensions de fichiers</translation>
        </message>
        <message>
            <source>Extensions of files considered secure</source>
            <translation>Extensions des fichiers considérés comme sûrs</translation>
        </message>
        <message>
            <source>Web site</source>
            <translation>Site web</translation>
        </message>
        <message>
            <source>Address of the web site for news, updates and help (empty: the help pages installed with the program)</source>
            <translation>Adresse du site web pour les nouvelles, les mises à jour et l'aide (vide : les pages d'aide installées avec le programme)</translation>
        </message>
        <message>
            <source>Support e-mail</source>
            <translation>E-mail d'assistance</translation>
        </message>
        <message>
            <source>Address the feedback of the Help menu is sent to (empty: none)</source>
            <translation>Adresse à laquelle les commentaires du menu Aide sont envoyés (vide : aucune)</translation>
        </message>
        <message>
            <source>Default language</source>
            <translation>Langue par défaut</translation>
        </message>
    </context>
    <context>
        <name>DlgInputBoxLista</name>
        <message>
            <source>Select value</source>
            <translation>Sélectionner la valeur</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Message</translation>
        </message>
    </context>
    <context>
        <name>DlgIvaCh</name>
        <message>
            <source>Swiss VAT tax report - effective method</source>
            <translation>Décompte TVA suisse - méthode effective</translation>
        </message>
    </context>
    <context>
        <name>DlgIvaChASaldo</name>
        <message>
            <source>Swiss VAT tax report - flat tax rate method</source>
            <translation>Décompte TVA suisse - méthode des taux de la dette fiscale nette</translation>
        </message>
    </context>
    <context>
        <name>DlgKivCartellaCreaNuova</name>
        <message>
            <source>Create new file</source>
            <translation>Créer un nouveau fichier</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Groupe</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>Examples/Templates</source>
            <translation>Exemples/Modèles</translation>
        </message>
    </context>
    <context>
        <name>DlgKivCartellaImpostazioniBase</name>
        <message>
            <source>File and accounting properties</source>
            <translation>Propriétés du fichier et de la comptabilité</translation>
        </message>
    </context>
    <context>
        <name>DlgKivCartellaImpostazioniNuova</name>
        <message>
            <source>Outline to create new file</source>
            <translation>Cadre pour créer le nouveau fichier</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Langue</translation>
        </message>
        <message>
            <source>&amp;Decimal points for amounts</source>
            <translation>&amp;Décimales des montants</translation>
        </message>
        <message>
            <source>Decimal points for amounts in &amp;foreign currency</source>
            <translation>Décimales des montants en monnaie é&amp;trangère</translation>
        </message>
        <message>
            <source>&amp;Rounding Type</source>
            <translation>Type d'a&amp;rrondi</translation>
        </message>
        <message>
            <source>&amp;Addresses columns in the accounts table</source>
            <translation>Colonnes d'&amp;adresse dans le tableau Comptes</translation>
        </message>
    </context>
    <context>
        <name>DlgListaCampi</name>
        <message>
            <source>Columns setup</source>
            <translation>Configuration des colonnes</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centré</translation>
        </message>
        <message>
            <source>&amp;Header</source>
            <translation>&amp;En-tête</translation>
        </message>
        <message>
            <source>Header&amp;2</source>
            <translation>En-tête&amp;2</translation>
        </message>
        <message>
            <source>Des&amp;cription</source>
            <translation>&amp;Description</translation>
        </message>
        <message>
            <source>Fo&amp;rmat</source>
            <translation>Fo&amp;rmat</translation>
        </message>
        <message>
            <source>&amp;Width</source>
            <translation>&amp;Largeur</translation>
        </message>
        <message>
            <source>Column &amp;style</source>
            <translation>Style de &amp;colonne</translation>
        </message>
        <message>
            <source>Ali&amp;gnment</source>
            <translation>Al&amp;ignement</translation>
        </message>
        <message>
            <source>Wrap &amp;text</source>
            <translation>Renvoyer le &amp;texte à la ligne</translation>
        </message>
        <message>
            <source>&amp;Protected</source>
            <translation>&amp;Protégée</translation>
        </message>
        <message>
            <source>&amp;Exclude from printing</source>
            <translation>E&amp;xclure de l'impression</translation>
        </message>
        <message>
            <source>&amp;Visible</source>
            <translation>&amp;Visible</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Affichage</translation>
        </message>
        <message>
            <source>&amp;Name</source>
            <translation>&amp;Nom</translation>
        </message>
        <message>
            <source>Name &amp;Xml</source>
            <translation>Nom &amp;Xml</translation>
        </message>
        <message>
            <source>Data t&amp;ype</source>
            <translation>Type de &amp;données</translation>
        </message>
        <message>
            <source>&amp;Max length</source>
            <translation>Longueur &amp;max.</translation>
        </message>
        <message>
            <source>Min &amp;length</source>
            <translation>&amp;Longueur min.</translation>
        </message>
        <message>
            <source>Max &amp;value</source>
            <translation>&amp;Valeur max.</translation>
        </message>
        <message>
            <source>M&amp;in value</source>
            <translation>Valeur m&amp;in.</translation>
        </message>
        <message>
            <source>D&amp;ecimal points</source>
            <translation>D&amp;écimales</translation>
        </message>
        <message>
            <source>Column number</source>
            <translation>Numéro de colonne</translation>
        </message>
        <message>
            <source>All &amp;caps</source>
            <translation>&amp;Tout en majuscules</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>Monter (&amp;haut)</translation>
        </message>
        <message>
            <source>Move D&amp;own</source>
            <translation>Descendre (&amp;bas)</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Ajouter</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Supprimer</translation>
        </message>
        <message>
            <source>Name is empty or already exists</source>
            <translation>Le nom est vide ou existe déjà</translation>
        </message>
        <message>
            <source>Name Xml is empty or already exists</source>
            <translation>Le nom Xml est vide ou existe déjà</translation>
        </message>
        <message>
            <source>NewColumn</source>
            <translation>NouvelleColonne</translation>
        </message>
        <message>
            <source>System column: cannot delete</source>
            <translation>Colonne système : impossible de la supprimer</translation>
        </message>
    </context>
    <context>
        <name>DlgListaViste</name>
        <message>
            <source>Table name</source>
            <translation>Nom du tableau</translation>
        </message>
        <message>
            <source>Xml table name</source>
            <translation>Nom Xml du tableau</translation>
        </message>
        <message>
            <source>Table &amp;header</source>
            <translation>En-&amp;tête du tableau</translation>
        </message>
        <message>
            <source>&amp;Name</source>
            <translation>&amp;Nom</translation>
        </message>
        <message>
            <source>&amp;Xml name</source>
            <translation>Nom &amp;Xml</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Numéro</translation>
        </message>
        <message>
            <source>&amp;Visible</source>
            <translation>&amp;Visible</translation>
        </message>
        <message>
            <source>S&amp;ystem</source>
            <translation>S&amp;ystème</translation>
        </message>
        <message>
            <source>&amp;Columns setup...</source>
            <translation>Configuration des &amp;colonnes...</translation>
        </message>
        <message>
            <source>&amp;Page setup...</source>
            <translation>Mise en &amp;page...</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Ajouter</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Supprimer</translation>
        </message>
        <message>
            <source>&amp;Select view</source>
            <translation>Sélectionner &amp;la vue</translation>
        </message>
        <message>
            <source>Views setup</source>
            <translation>Configuration des vues</translation>
        </message>
        <message>
            <source>Name is empty or already exists</source>
            <translation>Le nom est vide ou existe déjà</translation>
        </message>
        <message>
            <source>Name Xml is empty or already exists</source>
            <translation>Le nom Xml est vide ou existe déjà</translation>
        </message>
        <message>
            <source>System view: cannot delete</source>
            <translation>Vue système : impossible de la supprimer</translation>
        </message>
    </context>
    <context>
        <name>DlgNumerazionePagina</name>
        <message>
            <source>Page numbering</source>
            <translation>Numérotation des pages</translation>
        </message>
        <message>
            <source>&amp;Start with</source>
            <translation>&amp;Commencer par</translation>
        </message>
        <message>
            <source>&amp;Add prefix</source>
            <translation>&amp;Ajouter un préfixe</translation>
        </message>
    </context>
    <context>
        <name>DlgNuovaVista</name>
        <message>
            <source>&amp;View name</source>
            <translation>Nom de la &amp;vue</translation>
        </message>
        <message>
            <source>View name &amp;Xml</source>
            <translation>Nom de la vue &amp;Xml</translation>
        </message>
        <message>
            <source>New view</source>
            <translation>Nouvelle vue</translation>
        </message>
        <message>
            <source>Name is empty or already exists</source>
            <translation>Le nom est vide ou existe déjà</translation>
        </message>
        <message>
            <source>Name Xml is empty or already exists</source>
            <translation>Le nom Xml est vide ou existe déjà</translation>
        </message>
    </context>
    <context>
        <name>DlgNuovoCampo</name>
        <message>
            <source>&amp;Name</source>
            <translation>&amp;Nom</translation>
        </message>
        <message>
            <source>Name &amp;Xml</source>
            <translation>Nom &amp;Xml</translation>
        </message>
        <message>
            <source>&amp;Data type</source>
            <translation>Type de &amp;données</translation>
        </message>
        <message>
            <source>New column [%1]</source>
            <translation>Nouvelle colonne [%1]</translation>
        </message>
        <message>
            <source>Name is empty or already exists</source>
            <translation>Le nom est vide ou existe déjà</translation>
        </message>
        <message>
            <source>Name Xml is empty or already exists</source>
            <translation>Le nom Xml est vide ou existe déjà</translation>
        </message>
    </context>
    <context>
        <name>DlgOrdinaRighe</name>
        <message>
            <source>Sort rows</source>
            <translation>Trier les lignes</translation>
        </message>
        <message>
            <source>First key</source>
            <translation>Première clé</translation>
        </message>
        <message>
            <source>Ascending</source>
            <translation>Croissant</translation>
        </message>
        <message>
            <source>Descending</source>
            <translation>Décroissant</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Numéro</translation>
        </message>
        <message>
            <source>Second key</source>
            <translation>Deuxième clé</translation>
        </message>
        <message>
            <source>Third key</source>
            <translation>Troisième clé</translation>
        </message>
        <message>
            <source>Sort selected rows only</source>
            <translation>Trier seulement les lignes sélectionnées</translation>
        </message>
    </context>
    <context>
        <name>DlgPreferiti</name>
        <message>
            <source>Compositions %1</source>
            <translation>Compositions %1</translation>
        </message>
    </context>
    <context>
        <name>DlgPrintPreview2</name>
        <message>
            <source>Next page</source>
            <translation>Page suivante</translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>Page précédente</translation>
        </message>
        <message>
            <source>First page</source>
            <translation>Première page</translation>
        </message>
        <message>
            <source>Last page</source>
            <translation>Dernière page</translation>
        </message>
        <message>
            <source>Fit width</source>
            <translation>Ajuster à la largeur</translation>
        </message>
        <message>
            <source>Fit page</source>
            <translation>Ajuster à la page</translation>
        </message>
        <message>
            <source>Zoom +</source>
            <translation>Zoom +</translation>
        </message>
        <message>
            <source>Zoom -</source>
            <translation>Zoom -</translation>
        </message>
        <message>
            <source>Show single page</source>
            <translation>Afficher une seule page</translation>
        </message>
        <message>
            <source>Show facing pages</source>
            <translation>Afficher les pages en vis-à-vis</translation>
        </message>
        <message>
            <source>Show overview of all pages</source>
            <translation>Afficher l'aperçu de toutes les pages</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Create P&amp;df...</source>
            <translation>Créer un P&amp;df...</translation>
        </message>
        <message>
            <source>&amp;Html</source>
            <translation>&amp;Html</translation>
        </message>
        <message>
            <source>&amp;Excel</source>
            <translation>&amp;Excel</translation>
        </message>
        <message>
            <source>Copy to &amp;Clipboard</source>
            <translation>Copier dans le &amp;presse-papiers</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Page numbering...</source>
            <translation>Numérotation des pages...</translation>
        </message>
        <message>
            <source>Settings...</source>
            <translation>Paramètres...</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Navigation</source>
            <translation>Navigation</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Layouting page %1</source>
            <translation>Mise en page de la page %1</translation>
        </message>
        <message>
            <source>'%1' canceled.</source>
            <comment>'Operation' canceled.</comment>
            <translation>'%1' annulé.</translation>
        </message>
        <message>
            <source>'%1' done.</source>
            <comment>'Operation' done.</comment>
            <translation>'%1' terminé.</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <translation>Aperçu avant impression</translation>
        </message>
    </context>
    <context>
        <name>DlgReportSemplice</name>
        <message>
            <source>Enhanced statement</source>
            <translation>Rapport amélioré</translation>
        </message>
    </context>
    <context>
        <name>DlgReportSempliceGruppi</name>
        <message>
            <source>Page</source>
            <translation>Page</translation>
        </message>
        <message>
            <source>Header And Footer</source>
            <translation>En-tête et pied de page</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Mise en page</translation>
        </message>
        <message>
            <source>Margins</source>
            <translation>Marges</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Comptes</translation>
        </message>
        <message>
            <source>Sections</source>
            <translation>Sections</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Lignes</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Colonnes</translation>
        </message>
        <message>
            <source>Categories</source>
            <translation>Catégories</translation>
        </message>
        <message>
            <source>Subdivision</source>
            <translation>Subdivision</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Période</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Style</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message>
            <source>Number Formats</source>
            <translation>Formats des nombres</translation>
        </message>
        <message>
            <source>Texts</source>
            <translation>Textes</translation>
        </message>
        <message>
            <source>Enhanced statement with groups</source>
            <translation>Rapport amélioré par groupes</translation>
        </message>
    </context>
    <context>
        <name>DlgRiassuntoIva</name>
        <message>
            <source>VAT/Sales tax report</source>
            <translation>Rapport TVA</translation>
        </message>
    </context>
    <context>
        <name>DlgRubricaStampa</name>
        <message>
            <source>Labels</source>
            <translation>Étiquettes</translation>
        </message>
    </context>
    <context>
        <name>DlgSaveAndDisplay</name>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Nom du fichier</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Parcourir</translation>
        </message>
        <message>
            <source>Display file immediately</source>
            <translation>Afficher le fichier immédiatement</translation>
        </message>
    </context>
    <context>
        <name>DlgSchedaConto</name>
        <message>
            <source>Account/Category cards</source>
            <translation>Fiches de comptes/catégories</translation>
        </message>
        <message>
            <source>Account cards</source>
            <translation>Fiches de comptes</translation>
        </message>
        <message>
            <source>No account selected.
Select at least one account.</source>
            <translation>Aucun compte sélectionné.
Sélectionnez au moins un compte.</translation>
        </message>
    </context>
    <context>
        <name>DlgSelezionaRighe</name>
        <message>
            <source>Extract rows</source>
            <translation>Extraire des lignes</translation>
        </message>
        <message>
            <source>&amp;All rows</source>
            <translation>&amp;Toutes les lignes</translation>
        </message>
        <message>
            <source>&amp;Selected rows</source>
            <translation>Lignes &amp;sélectionnées</translation>
        </message>
        <message>
            <source>&amp;Filter by value</source>
            <translation>&amp;Filtrer par valeur</translation>
        </message>
        <message>
            <source>&amp;Column</source>
            <translation>&amp;Colonne</translation>
        </message>
        <message>
            <source>C&amp;ondition</source>
            <translation>C&amp;ondition</translation>
        </message>
        <message>
            <source>&amp;Value</source>
            <translation>&amp;Valeur</translation>
        </message>
        <message>
            <source>&amp;Match case</source>
            <translation>Respecter la c&amp;asse</translation>
        </message>
        <message>
            <source>&amp;Invert result</source>
            <translation>&amp;Inverser le résultat</translation>
        </message>
    </context>
    <context>
        <name>DlgSingleEntryJournal</name>
        <message>
            <source>Single entry journal</source>
            <translation>Journal en partie simple</translation>
        </message>
    </context>
    <context>
        <name>DlgStileRiga</name>
        <message>
            <source>Modify style</source>
            <translation>Modifier le style</translation>
        </message>
    </context>
    <context>
        <name>DlgTextViewer</name>
        <message>
            <source>Document</source>
            <translation>Document</translation>
        </message>
        <message>
            <source>Create P&amp;df...</source>
            <translation>Créer un P&amp;df...</translation>
        </message>
    </context>
    <context>
        <name>DlgTreeTabBase</name>
        <message>
            <source>Composition</source>
            <translation>Composition</translation>
        </message>
    </context>
    <context>
        <name>DoppiaBaseWindow</name>
        <message>
            <source>&amp;Enhanced balance sheet...</source>
            <translation>Bilan &amp;amélioré...</translation>
        </message>
        <message>
            <source>En&amp;hanced balance sheet with groups...</source>
            <translation>&amp;Bilan amélioré par groupes...</translation>
        </message>
        <message>
            <source>Si&amp;ngle entry journal...</source>
            <translation>Journal en partie si&amp;mple...</translation>
        </message>
    </context>
    <context>
        <name>DoppiaMsg</name>
        <message>
            <source>Warning: account without BClass</source>
            <translation>Attention : compte sans BClasse</translation>
        </message>
        <message>
            <source>Warning: BClass 1,2,3 or 4 without a Gr</source>
            <translation>Attention : BClasse 1,2,3 ou 4 sans Gr</translation>
        </message>
        <message>
            <source>Warning: BClass 1,2,3 or 4 without an account</source>
            <translation>Attention : BClasse 1,2,3 ou 4 sans compte</translation>
        </message>
        <message>
            <source>Warning: Group without GR</source>
            <translation>Attention : groupe sans Gr</translation>
        </message>
        <message>
            <source>Recalculation suspended</source>
            <translation>Recalcul suspendu</translation>
        </message>
        <message>
            <source>DEBIT-CREDIT difference</source>
            <translation>Différence DÉBIT-CRÉDIT</translation>
        </message>
        <message>
            <source>Accounting report not found</source>
            <translation>Rapport comptable introuvable</translation>
        </message>
        <message>
            <source>Not an accounting report type file</source>
            <translation>Ce n'est pas un fichier de type rapport comptable</translation>
        </message>
        <message>
            <source>The total for group '00' is different than the one in the Totals table</source>
            <translation>Le total du groupe '00' diffère de celui du tableau Totaux</translation>
        </message>
        <message>
            <source>Account 'Profit exchange rate' not found (check file and accounting properties)</source>
            <translation>Compte 'Bénéfice de change' introuvable (vérifier les propriétés du fichier et de la comptabilité)</translation>
        </message>
        <message>
            <source>Account 'Loss exchange rate' not found (check file and accounting properties)</source>
            <translation>Compte 'Perte de change' introuvable (vérifier les propriétés du fichier et de la comptabilité)</translation>
        </message>
        <message>
            <source>Exchange rate differences account not in basic currency</source>
            <translation>Compte des différences de change pas en monnaie de base</translation>
        </message>
        <message>
            <source>Account without grouping</source>
            <translation>Compte sans regroupement</translation>
        </message>
        <message>
            <source>This is not an accounting report file</source>
            <translation>Ce n'est pas un fichier de rapport comptable</translation>
        </message>
        <message>
            <source>This file is not a cash book</source>
            <translation>Ce fichier n'est pas un livre de caisse</translation>
        </message>
        <message>
            <source>This file is not a double-entry accounting</source>
            <translation>Ce fichier n'est pas une comptabilité en partie double</translation>
        </message>
        <message>
            <source>This file is not an income &amp; expense accounting</source>
            <translation>Ce fichier n'est pas une comptabilité recettes et dépenses</translation>
        </message>
        <message>
            <source>This file is not an exchange rate history file</source>
            <translation>Ce fichier n'est pas un fichier d'historique des cours de change</translation>
        </message>
        <message>
            <source>The file contains no exchange rates</source>
            <translation>Le fichier ne contient pas de cours de change</translation>
        </message>
        <message>
            <source>Warning: profit/loss not yet assigned</source>
            <translation>Attention : bénéfice/perte pas encore attribué</translation>
        </message>
        <message>
            <source>Different exchange rate multiplier</source>
            <translation>Multiplicateur de cours de change différent</translation>
        </message>
        <message>
            <source>Account with different currencies</source>
            <translation>Compte avec des monnaies différentes</translation>
        </message>
        <message>
            <source>Accounting file not of multi-currency type: cannot recover opening balances</source>
            <translation>Fichier comptable pas de type multi-monnaies : impossible de reprendre les soldes d'ouverture</translation>
        </message>
        <message>
            <source>Before proceeding, you need to indicate the basic accounting currency (file and accounting properties)</source>
            <translation>Avant de continuer, vous devez indiquer la monnaie de base de la comptabilité (propriétés du fichier et de la comptabilité)</translation>
        </message>
        <message>
            <source>File with currency list not found or not valid</source>
            <translation>Fichier de la liste des monnaies introuvable ou non valide</translation>
        </message>
        <message>
            <source>No exchange rate differences</source>
            <translation>Aucune différence de change</translation>
        </message>
        <message>
            <source>File and accounting properties: accounts exchange rate profit or exchange rate loss are missing. Continue anyway?</source>
            <translation>Propriétés du fichier et de la comptabilité : les comptes de bénéfice ou de perte de change manquent. Continuer quand même ?</translation>
        </message>
        <message>
            <source>Warning: there are imbalances. 
Continue anyway?</source>
            <translation>Attention : il y a des déséquilibres. 
Continuer quand même ?</translation>
        </message>
        <message>
            <source>Date of the transactions for the exchange rate differences</source>
            <translation>Date des écritures pour les différences de change</translation>
        </message>
        <message>
            <source>There are exchange rate differences not entered. 
Continue anyway?</source>
            <translation>Il y a des différences de change non saisies. 
Continuer quand même ?</translation>
        </message>
        <message>
            <source>There is a difference in the opening balances due to rounding. You have to balance the opening balances manually.</source>
            <translation>Il y a une différence dans les soldes d'ouverture due aux arrondis. Vous devez équilibrer les soldes d'ouverture manuellement.</translation>
        </message>
        <message>
            <source>No sections in accounting plan. 
Do you want to have it automatically added?</source>
            <translation>Aucune section dans le plan comptable. 
Voulez-vous les ajouter automatiquement ?</translation>
        </message>
        <message>
            <source>Profit from balance sheet and profit &amp; loss statement (balance column) don't match</source>
            <translation>Le bénéfice du bilan et celui du compte de résultat (colonne solde) ne correspondent pas</translation>
        </message>
        <message>
            <source>Profit from balance sheet and profit &amp; loss statement (balance from previous year column) don't match</source>
            <translation>Le bénéfice du bilan et celui du compte de résultat (colonne solde de l'année précédente) ne correspondent pas</translation>
        </message>
        <message>
            <source>There are errors in the report, continue?</source>
            <translation>Le rapport contient des erreurs, continuer ?</translation>
        </message>
        <message>
            <source>Profit doesn't match the Totals table</source>
            <translation>Le bénéfice ne correspond pas au tableau Totaux</translation>
        </message>
        <message>
            <source>Currency symbol does not exist.</source>
            <translation>Le symbole de monnaie n'existe pas.</translation>
        </message>
        <message>
            <source>For this currency the opening or current exchange rate is missing</source>
            <translation>Pour cette monnaie, le cours d'ouverture ou le cours actuel manque</translation>
        </message>
        <message>
            <source>A cost center cannot have the BClass number</source>
            <translation>Un centre de coûts ne peut pas avoir de numéro BClasse</translation>
        </message>
        <message>
            <source>A group cannot have the BClass number</source>
            <translation>Un groupe ne peut pas avoir de numéro BClasse</translation>
        </message>
        <message>
            <source>BClass number not valid</source>
            <translation>Numéro BClasse non valide</translation>
        </message>
        <message>
            <source>A group cannot have a currency symbol</source>
            <translation>Un groupe ne peut pas avoir de symbole de monnaie</translation>
        </message>
        <message>
            <source>Currency symbol exists but not the account</source>
            <translation>Le symbole de monnaie existe, mais pas le compte</translation>
        </message>
        <message>
            <source>Warning: BClass 3 or 4 account not in basic currency</source>
            <translation>Attention : compte de BClasse 3 ou 4 pas en monnaie de base</translation>
        </message>
        <message>
            <source>Debit account not found</source>
            <translation>Compte au débit introuvable</translation>
        </message>
        <message>
            <source>Debit account not in transaction currency</source>
            <translation>Compte au débit pas dans la monnaie de l'écriture</translation>
        </message>
        <message>
            <source>Debit account with VAT/Sales tax and not in basic currency</source>
            <translation>Compte au débit avec TVA et pas en monnaie de base</translation>
        </message>
        <message>
            <source>Warning: VAT/Sales tax with net amount not in basic currency</source>
            <translation>Attention : TVA avec montant net pas en monnaie de base</translation>
        </message>
        <message>
            <source>Warning: VAT/Sales tax in debit without debit account</source>
            <translation>Attention : TVA au débit sans compte au débit</translation>
        </message>
        <message>
            <source>Warning: Debit account has no BClass</source>
            <translation>Attention : le compte au débit n'a pas de BClasse</translation>
        </message>
        <message>
            <source>Credit account not found</source>
            <translation>Compte au crédit introuvable</translation>
        </message>
        <message>
            <source>Credit account not in transaction currency</source>
            <translation>Compte au crédit pas dans la monnaie de l'écriture</translation>
        </message>
        <message>
            <source>Credit account with VAT/Sales tax and not in basic currency</source>
            <translation>Compte au crédit avec TVA et pas en monnaie de base</translation>
        </message>
        <message>
            <source>Warning: VAT/Sales tax in credit without credit account</source>
            <translation>Attention : TVA au crédit sans compte au crédit</translation>
        </message>
        <message>
            <source>Warning: Credit account has no BClass</source>
            <translation>Attention : le compte au crédit n'a pas de BClasse</translation>
        </message>
        <message>
            <source>This section already exists</source>
            <translation>Cette section existe déjà</translation>
        </message>
        <message>
            <source>The chart of accounts doesn't have any section</source>
            <translation>Le plan comptable n'a aucune section</translation>
        </message>
        <message>
            <source>Chart of accounts doesn't have a group for Balance Sheet / Profit &amp; Loss Statement</source>
            <translation>Le plan comptable n'a pas de groupe pour le bilan / compte de résultat</translation>
        </message>
        <message>
            <source>Section has more than one total group</source>
            <translation>La section a plus d'un groupe de total</translation>
        </message>
        <message>
            <source>Warning: Debit account segment not found</source>
            <translation>Attention : segment du compte au débit introuvable</translation>
        </message>
        <message>
            <source>Warning: Credit account segment not found</source>
            <translation>Attention : segment du compte au crédit introuvable</translation>
        </message>
    </context>
    <context>
        <name>DoppiaText</name>
        <message>
            <source>Debit;Debit;Total debit transactions</source>
            <translation>Debit;Débit;Total des écritures au débit</translation>
        </message>
        <message>
            <source>Credit;Credit;Total credit transactions</source>
            <translation>Credit;Crédit;Total des écritures au crédit</translation>
        </message>
        <message>
            <source>PeriodDebit;Debit Per.;Total debit for period</source>
            <translation>PeriodDebit;Débit pér.;Total débit de la période</translation>
        </message>
        <message>
            <source>PeriodCredit;Credit Per.;Total credit for period</source>
            <translation>PeriodCredit;Crédit pér.;Total crédit de la période</translation>
        </message>
        <message>
            <source>DebitCurrency2;Debit</source>
            <translation>DebitCurrency2;Débit</translation>
        </message>
        <message>
            <source>CreditCurrency2;Credit</source>
            <translation>CreditCurrency2;Crédit</translation>
        </message>
        <message>
            <source>BasicCurrency;Basic Currency</source>
            <translation>BasicCurrency;Monnaie de base</translation>
        </message>
        <message>
            <source>Currency;Currency</source>
            <translation>Currency;Monnaie</translation>
        </message>
        <message>
            <source>AccountDebit;Debit A/C ;Debit account</source>
            <translation>AccountDebit;Débit ;Compte au débit</translation>
        </message>
        <message>
            <source>AccountCredit;Credit A/C ;Credit account</source>
            <translation>AccountCredit;Crédit ;Compte au crédit</translation>
        </message>
        <message>
            <source>AccountDebitDes;Debit A/C Des.</source>
            <translation>AccountDebitDes;Descr. débit</translation>
        </message>
        <message>
            <source>AccountCreditDes;Credit A/C Des.</source>
            <translation>AccountCreditDes;Descr. crédit</translation>
        </message>
        <message>
            <source>Amount;Amount</source>
            <translation>Amount;Montant</translation>
        </message>
        <message>
            <source>ExchangeCurrency;Currency</source>
            <translation>ExchangeCurrency;Monnaie</translation>
        </message>
        <message>
            <source>ExchangeRate;Exchange Rate</source>
            <translation>ExchangeRate;Cours de change</translation>
        </message>
        <message>
            <source>ExchangeMultiplier;Mult.;Multiplier</source>
            <translation>ExchangeMultiplier;Mult.;Multiplicateur</translation>
        </message>
        <message>
            <source>ExchangeIsFixed;Fixed;Fixed exchange rate</source>
            <translation>ExchangeIsFixed;Fixe;Cours de change fixe</translation>
        </message>
        <message>
            <source>AmountCurrency;Currency Amount;Amount in currency</source>
            <translation>AmountCurrency;Montant monnaie;Montant en monnaie</translation>
        </message>
        <message>
            <source>DebitCurrency;Debit Currency</source>
            <translation>DebitCurrency;Débit monnaie</translation>
        </message>
        <message>
            <source>CreditCurrency;Credit Currency</source>
            <translation>CreditCurrency;Crédit monnaie</translation>
        </message>
        <message>
            <source>BalanceCurrency;Balance Currency</source>
            <translation>BalanceCurrency;Solde monnaie</translation>
        </message>
        <message>
            <source>BalanceCurrency2;Balance</source>
            <translation>BalanceCurrency2;Solde</translation>
        </message>
        <message>
            <source>AccountDebitAmount;Amt. Debit;Amount registered on debit account</source>
            <translation>AccountDebitAmount;Mont. débit;Montant enregistré sur le compte au débit</translation>
        </message>
        <message>
            <source>AccountDebitAmountCurrency;Amt. Cur. Debit;Amount in currency registered on debit account</source>
            <translation>AccountDebitAmountCurrency;Mont. mon. débit;Montant en monnaie enregistré sur le compte au débit</translation>
        </message>
        <message>
            <source>AccountCreditAmount;Amt. Credit;Amount registered on credit account</source>
            <translation>AccountCreditAmount;Mont. crédit;Montant enregistré sur le compte au crédit</translation>
        </message>
        <message>
            <source>AccountCreditAmountCurrency;Amt. Cur. Credit;Amount in currency registered on credit account</source>
            <translation>AccountCreditAmountCurrency;Mont. mon. crédit;Montant en monnaie enregistré sur le compte au crédit</translation>
        </message>
        <message>
            <source>ContraAccount;C-Acct.;Contra Account</source>
            <translation>ContraAccount;Contrep.;Compte de contrepartie</translation>
        </message>
        <message>
            <source>ContraAccountDes;C-Acct. Des.;Contra Account Description</source>
            <translation>ContraAccountDes;Descr. contrep.;Description du compte de contrepartie</translation>
        </message>
        <message>
            <source>Debit;Debit;Debit Movements</source>
            <translation>Debit;Débit;Mouvements au débit</translation>
        </message>
        <message>
            <source>Credit;Credit;Credit Movements</source>
            <translation>Credit;Crédit;Mouvements au crédit</translation>
        </message>
        <message>
            <source>Balance;Balance</source>
            <translation>Balance;Solde</translation>
        </message>
        <message>
            <source>Totals;Totals</source>
            <translation>Totals;Totaux</translation>
        </message>
        <message>
            <source>Group;Group;Group name</source>
            <translation>Group;Groupe;Nom du groupe</translation>
        </message>
        <message>
            <source>Gr;Gr</source>
            <translation>Gr;Gr</translation>
        </message>
        <message>
            <source>Total Assets</source>
            <translation>Total des actifs</translation>
        </message>
        <message>
            <source>Total Liabilities</source>
            <translation>Total des passifs</translation>
        </message>
        <message>
            <source>Total Expenses</source>
            <translation>Total des charges</translation>
        </message>
        <message>
            <source>Total Revenue</source>
            <translation>Total des produits</translation>
        </message>
        <message>
            <source>Total off balance sheet: Assets</source>
            <translation>Total hors bilan : actifs</translation>
        </message>
        <message>
            <source>Total off balance sheet: Liabilities</source>
            <translation>Total hors bilan : passifs</translation>
        </message>
        <message>
            <source>Total class 7</source>
            <translation>Total classe 7</translation>
        </message>
        <message>
            <source>Total class 8</source>
            <translation>Total classe 8</translation>
        </message>
        <message>
            <source>Total class 9</source>
            <translation>Total classe 9</translation>
        </message>
        <message>
            <source>Net Profit(+) Loss(-) from Balance Sheet</source>
            <translation>Bénéfice net(+) Perte(-) selon le bilan</translation>
        </message>
        <message>
            <source>Loss(+)  Profit(-) from Profit &amp; Loss Statement</source>
            <translation>Perte(+)  Bénéfice(-) selon le compte de résultat</translation>
        </message>
        <message>
            <source>Difference should be = 0 (or empty)</source>
            <translation>La différence doit être = 0 (ou vide)</translation>
        </message>
        <message>
            <source>DEBIT-CREDIT difference (should be = 0)</source>
            <translation>Différence DÉBIT-CRÉDIT (doit être = 0)</translation>
        </message>
        <message>
            <source>Basic Currency</source>
            <translation>Monnaie de base</translation>
        </message>
        <message>
            <source>Currency 2</source>
            <translation>Monnaie 2</translation>
        </message>
        <message>
            <source>Assets</source>
            <translation>Actifs</translation>
        </message>
        <message>
            <source>Liabilities</source>
            <translation>Passifs</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Charges</translation>
        </message>
        <message>
            <source>Revenue</source>
            <translation>Produits</translation>
        </message>
        <message>
            <source>Similar to Assets</source>
            <translation>Semblable aux actifs</translation>
        </message>
        <message>
            <source>Similar to Liabilities</source>
            <translation>Semblable aux passifs</translation>
        </message>
        <message>
            <source>Similar to Expenses</source>
            <translation>Semblable aux charges</translation>
        </message>
        <message>
            <source>Similar to Revenues</source>
            <translation>Semblable aux produits</translation>
        </message>
        <message>
            <source>%1 key = calculate exchange rate and amount in basic currency</source>
            <translation>Touche %1 = calculer le cours de change et le montant en monnaie de base</translation>
        </message>
        <message>
            <source>%1 key = calculate exchange rate</source>
            <translation>Touche %1 = calculer le cours de change</translation>
        </message>
        <message>
            <source>%1 key = calculate amount in basic currency</source>
            <translation>Touche %1 = calculer le montant en monnaie de base</translation>
        </message>
        <message>
            <source>%1 key = swap debit and credit accounts</source>
            <translation>Touche %1 = intervertir les comptes au débit et au crédit</translation>
        </message>
        <message>
            <source>Exchange rate loss</source>
            <translation>Perte de change</translation>
        </message>
        <message>
            <source>Exchange rate profit</source>
            <translation>Bénéfice de change</translation>
        </message>
        <message>
            <source>Loss</source>
            <translation>Perte</translation>
        </message>
        <message>
            <source>Profit</source>
            <translation>Bénéfice</translation>
        </message>
        <message>
            <source>Balance</source>
            <translation>Bilan</translation>
        </message>
        <message>
            <source>Income statement</source>
            <translation>Compte de résultat</translation>
        </message>
    </context>
    <context>
        <name>FilterTools</name>
        <message>
            <source>Import rows in table %1?</source>
            <translation>Importer des lignes dans le tableau %1 ?</translation>
        </message>
    </context>
    <context>
        <name>GruppiApplicazioni</name>
        <message>
            <source>New blank file (without data, without chart of accounts)</source>
            <translation>Nouveau fichier vide (sans données, sans plan comptable)</translation>
        </message>
    </context>
    <context>
        <name>HelpShortcuts</name>
        <message>
            <source>Accounting Keys</source>
            <translation>Touches de comptabilité</translation>
        </message>
        <message>
            <source>Perform simple recheck.</source>
            <translation>Effectuer une revérification simple.</translation>
        </message>
        <message>
            <source>Perform global recheck.</source>
            <translation>Effectuer une revérification complète.</translation>
        </message>
        <message>
            <source>This key executes different functions depending on the column the user is working on. The functions are explained in the information window.</source>
            <translation>Cette touche exécute des fonctions différentes selon la colonne dans laquelle on travaille. Les fonctions sont expliquées dans la fenêtre d'information.</translation>
        </message>
        <message>
            <source>Display the Extract rows table or the Account card table when clicking on an account number.</source>
            <translation>Affiche le tableau des lignes extraites ou la fiche de compte lors d'un clic sur un numéro de compte.</translation>
        </message>
        <message>
            <source>On a date column insert the current date.</source>
            <translation>Dans une colonne de date, insérer la date du jour.</translation>
        </message>
        <message>
            <source>Editing Keys</source>
            <translation>Touches d'édition</translation>
        </message>
        <message>
            <source>Confirming keyed-in text and advance one cell.</source>
            <translation>Confirmer le texte saisi et avancer d'une cellule.</translation>
        </message>
        <message>
            <source>Confirming keyed-in text and advance one row.</source>
            <translation>Confirmer le texte saisi et avancer d'une ligne.</translation>
        </message>
        <message>
            <source>Confirming keyed-in text and return to previous cell.</source>
            <translation>Confirmer le texte saisi et revenir à la cellule précédente.</translation>
        </message>
        <message>
            <source>Edit content of cell.</source>
            <translation>Modifier le contenu de la cellule.</translation>
        </message>
        <message>
            <source>Edit content of cell. Under the program options you can select to edit content of cell with a single click.</source>
            <translation>Modifier le contenu de la cellule. Dans les options du programme, on peut choisir de modifier le contenu d'une cellule d'un simple clic.</translation>
        </message>
        <message>
            <source>Delete content of current cell and edit the content.</source>
            <translation>Effacer le contenu de la cellule courante et le modifier.</translation>
        </message>
        <message>
            <source>Delete preceding character.</source>
            <translation>Effacer le caractère précédent.</translation>
        </message>
        <message>
            <source>Delete subsequent characters.</source>
            <translation>Effacer les caractères suivants.</translation>
        </message>
        <message>
            <source>Copy selected text or cells.</source>
            <translation>Copier le texte ou les cellules sélectionnés.</translation>
        </message>
        <message>
            <source>Paste copied text or cells.</source>
            <translation>Coller le texte ou les cellules copiés.</translation>
        </message>
        <message>
            <source>Delete content of selection.</source>
            <translation>Effacer le contenu de la sélection.</translation>
        </message>
        <message>
            <source>Delete text from the cursor point to the end of the cell.</source>
            <translation>Effacer le texte depuis le curseur jusqu'à la fin de la cellule.</translation>
        </message>
        <message>
            <source>Copy previous cell from same column.</source>
            <translation>Copier la cellule précédente de la même colonne.</translation>
        </message>
        <message>
            <source>Copy previous cell from same column and advance one cell.</source>
            <translation>Copier la cellule précédente de la même colonne et avancer d'une cellule.</translation>
        </message>
        <message>
            <source>Copy selected rows.</source>
            <translation>Copier les lignes sélectionnées.</translation>
        </message>
        <message>
            <source>Insert copied rows.</source>
            <translation>Insérer les lignes copiées.</translation>
        </message>
        <message>
            <source>Delete selected rows.</source>
            <translation>Supprimer les lignes sélectionnées.</translation>
        </message>
        <message>
            <source>Insert rows before position of cursor.</source>
            <translation>Insérer des lignes avant la position du curseur.</translation>
        </message>
        <message>
            <source>Add one row below position of cursor.</source>
            <translation>Ajouter une ligne sous la position du curseur.</translation>
        </message>
        <message>
            <source>Moving keys</source>
            <translation>Touches de déplacement</translation>
        </message>
        <message>
            <source>Scroll towards left.</source>
            <translation>Défiler vers la gauche.</translation>
        </message>
        <message>
            <source>Scroll towards right.</source>
            <translation>Défiler vers la droite.</translation>
        </message>
        <message>
            <source>Scroll up.</source>
            <translation>Défiler vers le haut.</translation>
        </message>
        <message>
            <source>Scroll down.</source>
            <translation>Défiler vers le bas.</translation>
        </message>
        <message>
            <source>Scroll up one screen page.</source>
            <translation>Remonter d'une page d'écran.</translation>
        </message>
        <message>
            <source>Scroll down one screen page.</source>
            <translation>Descendre d'une page d'écran.</translation>
        </message>
        <message>
            <source>Scroll to beginning of row.</source>
            <translation>Aller au début de la ligne.</translation>
        </message>
        <message>
            <source>Scroll to end of row.</source>
            <translation>Aller à la fin de la ligne.</translation>
        </message>
        <message>
            <source>Scroll to top-left angle of table.</source>
            <translation>Aller au coin supérieur gauche du tableau.</translation>
        </message>
        <message>
            <source>Scroll to bottom-right angle of table.</source>
            <translation>Aller au coin inférieur droit du tableau.</translation>
        </message>
        <message>
            <source>Moves towards left to the edge of the current data region.</source>
            <translation>Aller vers la gauche jusqu'au bord de la zone de données courante.</translation>
        </message>
        <message>
            <source>Moves towards right to the edge of the current data region.</source>
            <translation>Aller vers la droite jusqu'au bord de la zone de données courante.</translation>
        </message>
        <message>
            <source>Moves up to the edge of the current data region.</source>
            <translation>Aller vers le haut jusqu'au bord de la zone de données courante.</translation>
        </message>
        <message>
            <source>Moves down to the edge of the current data region.</source>
            <translation>Aller vers le bas jusqu'au bord de la zone de données courante.</translation>
        </message>
        <message>
            <source>Next view.</source>
            <translation>Vue suivante.</translation>
        </message>
        <message>
            <source>Previous view.</source>
            <translation>Vue précédente.</translation>
        </message>
        <message>
            <source>Next table.</source>
            <translation>Tableau suivant.</translation>
        </message>
        <message>
            <source>Previous table.</source>
            <translation>Tableau précédent.</translation>
        </message>
        <message>
            <source>Next window.</source>
            <translation>Fenêtre suivante.</translation>
        </message>
        <message>
            <source>Previous window.</source>
            <translation>Fenêtre précédente.</translation>
        </message>
        <message>
            <source>Scroll to desired row by keying in row number in active window.</source>
            <translation>Aller à la ligne voulue de la fenêtre active en saisissant son numéro.</translation>
        </message>
        <message>
            <source>Go to original row.</source>
            <translation>Aller à la ligne d'origine.</translation>
        </message>
        <message>
            <source>Selection Keys</source>
            <translation>Touches de sélection</translation>
        </message>
        <message>
            <source>Select column moving upwards, page by page.</source>
            <translation>Sélectionner la colonne vers le haut, page par page.</translation>
        </message>
        <message>
            <source>Select column moving downwards, page by page.</source>
            <translation>Sélectionner la colonne vers le bas, page par page.</translation>
        </message>
        <message>
            <source>Select row to left.</source>
            <translation>Sélectionner la ligne vers la gauche.</translation>
        </message>
        <message>
            <source>Select row to right.</source>
            <translation>Sélectionner la ligne vers la droite.</translation>
        </message>
        <message>
            <source>Select upper column.</source>
            <translation>Sélectionner la colonne vers le haut.</translation>
        </message>
        <message>
            <source>Select lower column.</source>
            <translation>Sélectionner la colonne vers le bas.</translation>
        </message>
        <message>
            <source>Select back to start of row.</source>
            <translation>Sélectionner jusqu'au début de la ligne.</translation>
        </message>
        <message>
            <source>Select forward to end of row.</source>
            <translation>Sélectionner jusqu'à la fin de la ligne.</translation>
        </message>
        <message>
            <source>Select back to top of table.</source>
            <translation>Sélectionner jusqu'au début du tableau.</translation>
        </message>
        <message>
            <source>Select forward to end of table.</source>
            <translation>Sélectionner jusqu'à la fin du tableau.</translation>
        </message>
        <message>
            <source>Select entire table.</source>
            <translation>Sélectionner tout le tableau.</translation>
        </message>
        <message>
            <source>Other Keys</source>
            <translation>Autres touches</translation>
        </message>
        <message>
            <source>Close active window.</source>
            <translation>Fermer la fenêtre active.</translation>
        </message>
        <message>
            <source>Exit program.</source>
            <translation>Quitter le programme.</translation>
        </message>
        <message>
            <source>New file.</source>
            <translation>Nouveau fichier.</translation>
        </message>
        <message>
            <source>Save.</source>
            <translation>Enregistrer.</translation>
        </message>
        <message>
            <source>Open.</source>
            <translation>Ouvrir.</translation>
        </message>
        <message>
            <source>Print.</source>
            <translation>Imprimer.</translation>
        </message>
        <message>
            <source>Cancel operation.</source>
            <translation>Annuler l'opération en cours.</translation>
        </message>
        <message>
            <source>Undo operation.</source>
            <translation>Annuler la dernière opération.</translation>
        </message>
        <message>
            <source>Redo operation.</source>
            <translation>Rétablir l'opération.</translation>
        </message>
        <message>
            <source>Find.</source>
            <translation>Rechercher.</translation>
        </message>
        <message>
            <source>Find next.</source>
            <translation>Rechercher le suivant.</translation>
        </message>
        <message>
            <source>Bold text.</source>
            <translation>Texte en gras.</translation>
        </message>
        <message>
            <source>Italic text.</source>
            <translation>Texte en italique.</translation>
        </message>
        <message>
            <source>View help.</source>
            <translation>Afficher l'aide.</translation>
        </message>
        <message>
            <source>Press the fn key as well as the corresponding function key (e.g. Fn+F6).</source>
            <translation>Appuyer sur la touche Fn en même temps que la touche de fonction correspondante (p. ex. Fn+F6).</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>not assigned</source>
            <translation>non attribué</translation>
        </message>
        <message>
            <source>Short-cut Keys</source>
            <translation>Raccourcis clavier</translation>
        </message>
        <message>
            <source>Left click</source>
            <translation>Clic gauche</translation>
        </message>
        <message>
            <source>Full stop/Period</source>
            <translation>Point</translation>
        </message>
        <message>
            <source>Double click</source>
            <translation>Double-clic</translation>
        </message>
        <message>
            <source>Multimedia keyboard</source>
            <translation>Clavier multimédia</translation>
        </message>
        <message>
            <source>Is performed by</source>
            <translation>S'exécute avec</translation>
        </message>
        <message>
            <source>Funtion key (eg. F6)</source>
            <translation>Touche de fonction (p. ex. F6)</translation>
        </message>
    </context>
    <context>
        <name>IFilter</name>
        <message>
            <source>Import rows</source>
            <translation>Importer des lignes</translation>
        </message>
        <message>
            <source>Import accounts</source>
            <translation>Importer des comptes</translation>
        </message>
        <message>
            <source>Import categories</source>
            <translation>Importer des catégories</translation>
        </message>
        <message>
            <source>Import transactions</source>
            <translation>Importer des écritures</translation>
        </message>
        <message>
            <source>Import exchange rates</source>
            <translation>Importer des cours de change</translation>
        </message>
        <message>
            <source>Import VAT Codes</source>
            <translation>Importer des codes TVA</translation>
        </message>
        <message>
            <source>Export file</source>
            <translation>Exporter le fichier</translation>
        </message>
        <message>
            <source>Export rows</source>
            <translation>Exporter des lignes</translation>
        </message>
        <message>
            <source>Export transactions</source>
            <translation>Exporter des écritures</translation>
        </message>
        <message>
            <source>Application command</source>
            <translation>Commande d'application</translation>
        </message>
    </context>
    <context>
        <name>ImportaMov</name>
        <message>
            <source>not a regular file (a device, a pipe or a folder)</source>
            <translation>pas un fichier ordinaire (un périphérique, un tube ou un dossier)</translation>
        </message>
        <message>
            <source>larger than %1 MB, more than any bank statement</source>
            <translation>plus de %1 Mo, plus que tout relevé bancaire</translation>
        </message>
        <message>
            <source>the file cannot be read</source>
            <translation>le fichier ne peut pas être lu</translation>
        </message>
        <message>
            <source>, line %1</source>
            <translation>, ligne %1</translation>
        </message>
        <message>
            <source>, statement %1</source>
            <translation>, relevé %1</translation>
        </message>
        <message>
            <source>, entry %1</source>
            <translation>, mouvement %1</translation>
        </message>
        <message>
            <source>the entry line is incomplete or its amount is not an amount: &quot;%1&quot;</source>
            <translation>la ligne du mouvement est incomplète ou son montant n'est pas un montant : &quot;%1&quot;</translation>
        </message>
        <message>
            <source>the entry's date does not exist: &quot;%1&quot;</source>
            <translation>la date du mouvement n'existe pas : &quot;%1&quot;</translation>
        </message>
        <message>
            <source>the statement that starts at line %1 does not end before the next one (no closing balance)</source>
            <translation>le relevé qui commence à la ligne %1 ne se termine pas avant le suivant (pas de solde final)</translation>
        </message>
        <message>
            <source>&quot;%1&quot; stands outside a statement (no &quot;:20:&quot; before it)</source>
            <translation>&quot;%1&quot; se trouve hors d'un relevé (pas de &quot;:20:&quot; avant)</translation>
        </message>
        <message>
            <source>the statement has no opening balance</source>
            <translation>le relevé n'a pas de solde initial</translation>
        </message>
        <message>
            <source>the statement ends without its closing balance</source>
            <translation>le relevé se termine sans son solde final</translation>
        </message>
        <message>
            <source>a second opening balance, or one after the entries</source>
            <translation>un deuxième solde initial, ou un solde après les mouvements</translation>
        </message>
        <message>
            <source>the opening balance is incomplete or not a balance: &quot;%1&quot;</source>
            <translation>le solde initial est incomplet ou n'est pas un solde : &quot;%1&quot;</translation>
        </message>
        <message>
            <source>an entry before the opening balance</source>
            <translation>un mouvement avant le solde initial</translation>
        </message>
        <message>
            <source>an entry after the closing balance</source>
            <translation>un mouvement après le solde final</translation>
        </message>
        <message>
            <source>a closing balance without an opening balance</source>
            <translation>un solde final sans solde initial</translation>
        </message>
        <message>
            <source>a second closing balance</source>
            <translation>un deuxième solde final</translation>
        </message>
        <message>
            <source>the closing balance is incomplete or not a balance: &quot;%1&quot;</source>
            <translation>le solde final est incomplet ou n'est pas un solde : &quot;%1&quot;</translation>
        </message>
        <message>
            <source>the closing balance is in %1, the opening balance in %2</source>
            <translation>le solde final est en %1, le solde initial en %2</translation>
        </message>
        <message>
            <source>the statement that starts at line %1 breaks off: no closing balance</source>
            <translation>le relevé qui commence à la ligne %1 s'interrompt : pas de solde final</translation>
        </message>
        <message>
            <source>the file holds statements in %1 and in %2</source>
            <translation>le fichier contient des relevés en %1 et en %2</translation>
        </message>
        <message>
            <source>opening balance %1 + entries %2 = %3, closing balance %4</source>
            <translation>solde initial %1 + mouvements %2 = %3, solde final %4</translation>
        </message>
        <message>
            <source>the message &quot;%1&quot; is no version of camt.052, camt.053 or camt.054 this program reads (02 to 10)</source>
            <translation>le message &quot;%1&quot; n'est pas une version de camt.052, camt.053 ou camt.054 que ce programme lit (02 à 10)</translation>
        </message>
        <message>
            <source>the entry has no amount</source>
            <translation>le mouvement n'a pas de montant</translation>
        </message>
        <message>
            <source>the amount &quot;%1&quot; is not an amount</source>
            <translation>le montant &quot;%1&quot; n'est pas un montant</translation>
        </message>
        <message>
            <source>the amount has no currency</source>
            <translation>le montant n'a pas de monnaie</translation>
        </message>
        <message>
            <source>the entry is neither a credit nor a debit (CdtDbtInd &quot;%1&quot;)</source>
            <translation>le mouvement n'est ni un crédit ni un débit (CdtDbtInd &quot;%1&quot;)</translation>
        </message>
        <message>
            <source>the entry has no date</source>
            <translation>le mouvement n'a pas de date</translation>
        </message>
        <message>
            <source>the booking date &quot;%1&quot; is no date</source>
            <translation>la date de comptabilisation &quot;%1&quot; n'est pas une date</translation>
        </message>
        <message>
            <source>the value date &quot;%1&quot; is no date</source>
            <translation>la date de valeur &quot;%1&quot; n'est pas une date</translation>
        </message>
        <message>
            <source>the entry is in %1 and the file gives no amount in the statement's currency %2</source>
            <translation>le mouvement est en %1 et le fichier ne donne pas de montant dans la monnaie du relevé %2</translation>
        </message>
        <message>
            <source>column %1: the XML breaks off or is damaged (%2)</source>
            <translation>colonne %1 : le XML s'interrompt ou est endommagé (%2)</translation>
        </message>
        <message>
            <source>the full text is in the notes</source>
            <translation>le texte complet figure dans les notes</translation>
        </message>
        <message>
            <source>the rest is in the notes</source>
            <translation>le reste figure dans les notes</translation>
        </message>
        <message>
            <source>the rest is in the notes but for its last %1 characters</source>
            <translation>le reste figure dans les notes, sauf ses %1 derniers caractères</translation>
        </message>
        <message>
            <source>the last %1 characters are not kept</source>
            <translation>les %1 derniers caractères ne sont pas conservés</translation>
        </message>
        <message>
            <source>, entry %1 (%2 %3)</source>
            <translation>, mouvement %1 (%2 %3)</translation>
        </message>
        <message>
            <source>%1 characters, the description holds %2, %3</source>
            <translation>%1 caractères, la description en contient %2, %3</translation>
        </message>
        <message>
            <source>statement in %1, account %2 in %3</source>
            <translation>relevé en %1, compte %2 en %3</translation>
        </message>
        <message>
            <source>statement in %1, accounting in %2</source>
            <translation>relevé en %1, comptabilité en %2</translation>
        </message>
    </context>
    <context>
        <name>InputDialog</name>
        <message>
            <source>(max: %1)</source>
            <translation>(max : %1)</translation>
        </message>
        <message>
            <source>Enter password</source>
            <translation>Saisir le mot de passe</translation>
        </message>
    </context>
    <context>
        <name>KivDataWindow</name>
        <message>
            <source>Export f&amp;ile</source>
            <translation>Exporter le f&amp;ichier</translation>
        </message>
        <message>
            <source>This function is not yet implemented</source>
            <translation>Cette fonction n'est pas encore disponible</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>The installed mail program is incompatible with this program.</source>
            <translation>Le programme de messagerie installé n'est pas compatible avec ce programme.</translation>
        </message>
        <message>
            <source>To send the file via mail, attach the file '%1' to the mail.</source>
            <translation>Pour envoyer le fichier par e-mail, joignez le fichier '%1' au message.</translation>
        </message>
    </context>
    <context>
        <name>KivInputDateDlg</name>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
    </context>
    <context>
        <name>KivInputFileDlg</name>
        <message>
            <source>File</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>&amp;Parcourir</translation>
        </message>
    </context>
    <context>
        <name>KivLineEdit</name>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>Tout sélectionner</translation>
        </message>
    </context>
    <context>
        <name>KivMessageBox</name>
        <message>
            <source>Don't Save</source>
            <translation>Ne pas enregistrer</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
    </context>
    <context>
        <name>KivRubrica</name>
        <message>
            <source>Insert table name</source>
            <translation>Saisir le nom du tableau</translation>
        </message>
        <message>
            <source>Labels %1x%2</source>
            <translation>Étiquettes %1x%2</translation>
        </message>
        <message>
            <source>Envelope C5</source>
            <translation>Enveloppe C5</translation>
        </message>
        <message>
            <source>Envelope C6</source>
            <translation>Enveloppe C6</translation>
        </message>
        <message>
            <source>Address on A4</source>
            <translation>Adresse sur A4</translation>
        </message>
    </context>
    <context>
        <name>KivTableModel</name>
        <message>
            <source>Edit is not allowed</source>
            <translation>Modification non autorisée</translation>
        </message>
        <message>
            <source>The row is protected</source>
            <translation>La ligne est protégée</translation>
        </message>
        <message>
            <source>The column is protected</source>
            <translation>La colonne est protégée</translation>
        </message>
    </context>
    <context>
        <name>LangModuleInfo</name>
        <message>
            <source>en_US</source>
            <comment>Locale in form of language_COUNTRY, where language is a lowercase, two-letter ISO 639 language code, and country is an uppercase, two-letter ISO 3166 country code</comment>
            <translation>fr_FR</translation>
        </message>
        <message>
            <source>English</source>
            <comment>Language name in the locale language</comment>
            <translation>Français</translation>
        </message>
        <message>
            <source>English</source>
            <comment>Language name in english</comment>
            <translation>French</translation>
        </message>
        <message>
            <source>enu</source>
            <comment>Language three characters abbreviation</comment>
            <translation>fra</translation>
        </message>
    </context>
    <context>
        <name>LocalFileOpener</name>
        <message>
            <source>No program to open it was found.</source>
            <translation>Aucun programme pour l'ouvrir n'a été trouvé.</translation>
        </message>
        <message>
            <source>The file is written, but no program to show it was found. Open it from its folder.</source>
            <translation>Le fichier est écrit, mais aucun programme pour l'afficher n'a été trouvé. Ouvrez-le depuis son dossier.</translation>
        </message>
    </context>
    <context>
        <name>MenuFiltriCartella</name>
        <message>
            <source>JavaScripts</source>
            <translation>JavaScripts</translation>
        </message>
        <message>
            <source>Execute JavaScript...</source>
            <translation>Exécuter un JavaScript...</translation>
        </message>
        <message>
            <source>Manage JavaScripts...</source>
            <translation>Gérer les JavaScripts...</translation>
        </message>
        <message>
            <source>Select script</source>
            <translation>Sélectionner le script</translation>
        </message>
    </context>
    <context>
        <name>PreferitiNameValidator</name>
        <message>
            <source>Name can't be empty.</source>
            <translation>Le nom ne peut pas être vide.</translation>
        </message>
        <message>
            <source>Name is already used.</source>
            <translation>Le nom est déjà utilisé.</translation>
        </message>
        <message>
            <source>Name can't be a reserved name.</source>
            <translation>Le nom ne peut pas être un nom réservé.</translation>
        </message>
    </context>
    <context>
        <name>QFileListModel</name>
        <message>
            <source>File &quot;%1&quot; doesn't exist</source>
            <translation>Le fichier &quot;%1&quot; n'existe pas</translation>
        </message>
    </context>
    <context>
        <name>Report::ReportPdfOut</name>
        <message>
            <source>Some characters are not in any installed font and print as &quot;�&quot;: %1</source>
            <translation>Certains caractères ne figurent dans aucune police installée et s'impriment comme &quot;�&quot; : %1</translation>
        </message>
    </context>
    <context>
        <name>ReportBilancioText</name>
        <message>
            <source>Enhanced balance sheet</source>
            <translation>Bilan amélioré</translation>
        </message>
        <message>
            <source>Enhanced balance sheet per groups</source>
            <translation>Bilan amélioré par groupes</translation>
        </message>
        <message>
            <source>ASSETS</source>
            <translation>ACTIFS</translation>
        </message>
        <message>
            <source>TOTAL ASSETS</source>
            <translation>TOTAL DES ACTIFS</translation>
        </message>
        <message>
            <source>LIABILITIES</source>
            <translation>PASSIFS</translation>
        </message>
        <message>
            <source>TOTAL LIABILITIES</source>
            <translation>TOTAL DES PASSIFS</translation>
        </message>
        <message>
            <source>EXPENSES</source>
            <translation>CHARGES</translation>
        </message>
        <message>
            <source>TOTAL EXPENSES</source>
            <translation>TOTAL DES CHARGES</translation>
        </message>
        <message>
            <source>REVENUES</source>
            <translation>PRODUITS</translation>
        </message>
        <message>
            <source>TOTAL REVENUE</source>
            <translation>TOTAL DES PRODUITS</translation>
        </message>
        <message>
            <source>Profit</source>
            <translation>Bénéfice</translation>
        </message>
        <message>
            <source>Loss</source>
            <translation>Perte</translation>
        </message>
        <message>
            <source>Profit and Loss</source>
            <translation>Bénéfice et perte</translation>
        </message>
        <message>
            <source>-.-</source>
            <translation>-.-</translation>
        </message>
        <message>
            <source>Budget</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Balance Sheet</source>
            <translation>Bilan</translation>
        </message>
        <message>
            <source>Profit &amp; Loss Statement</source>
            <translation>Compte de résultat</translation>
        </message>
        <message>
            <source>Attachements</source>
            <translation>Annexes</translation>
        </message>
        <message>
            <source>Clients</source>
            <translation>Clients</translation>
        </message>
        <message>
            <source>Suppliers</source>
            <translation>Fournisseurs</translation>
        </message>
        <message>
            <source>Classes off balance sheet</source>
            <translation>Classes hors bilan</translation>
        </message>
        <message>
            <source>Off balance sheet assets</source>
            <translation>Actifs hors bilan</translation>
        </message>
        <message>
            <source>Total off balance sheet assets</source>
            <translation>Total des actifs hors bilan</translation>
        </message>
        <message>
            <source>Off balance sheet liabilities</source>
            <translation>Passifs hors bilan</translation>
        </message>
        <message>
            <source>Total off balance sheet liabilities</source>
            <translation>Total des passifs hors bilan</translation>
        </message>
    </context>
    <context>
        <name>ReportSempliceText</name>
        <message>
            <source>Operating result</source>
            <translation>Résultat d'exploitation</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Recettes</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Dépenses</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>Categories Total</comment>
            <translation>Total</translation>
        </message>
        <message>
            <source>Profit</source>
            <translation>Bénéfice</translation>
        </message>
        <message>
            <source>Loss</source>
            <translation>Perte</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Estate</source>
            <translation>Fortune</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>Accounts Total</comment>
            <translation>Total</translation>
        </message>
        <message>
            <source>Estate increase</source>
            <translation>Augmentation de la fortune</translation>
        </message>
        <message>
            <source>Estate decrease</source>
            <translation>Diminution de la fortune</translation>
        </message>
        <message>
            <source>Difference (Error)</source>
            <translation>Différence (erreur)</translation>
        </message>
        <message>
            <source>Budget</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>-.-</source>
            <translation>-.-</translation>
        </message>
    </context>
    <context>
        <name>ReportSezioniModelIndex</name>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>[exclude childs]</source>
            <translation>[exclure les enfants]</translation>
        </message>
        <message>
            <source>[exclude row]</source>
            <translation>[exclure la ligne]</translation>
        </message>
        <message>
            <source>[new page]</source>
            <translation>[nouvelle page]</translation>
        </message>
    </context>
    <context>
        <name>ResocontoIvaCh2011</name>
        <message>
            <source>Swiss VAT report - effective method</source>
            <translation>Décompte TVA suisse - méthode effective</translation>
        </message>
    </context>
    <context>
        <name>ResocontoIvaChASaldo2011</name>
        <message>
            <source>Swiss VAT report - flat rate method</source>
            <translation>Décompte TVA suisse - méthode des taux de la dette fiscale nette</translation>
        </message>
    </context>
    <context>
        <name>RubrBaseWindow</name>
        <message>
            <source>Label&amp;1</source>
            <translation>Étiquette&amp;1</translation>
        </message>
        <message>
            <source>Print Label</source>
            <translation>Imprimer l'étiquette</translation>
        </message>
        <message>
            <source>Cop&amp;y email list...</source>
            <translation>Cop&amp;ier la liste d'e-mails...</translation>
        </message>
    </context>
    <context>
        <name>RubrMsg</name>
        <message>
            <source>Number of horizontal or vertical labels incorrectly inserted</source>
            <translation>Nombre d'étiquettes horizontales ou verticales mal saisi</translation>
        </message>
        <message>
            <source>Value exceeding the number of existing labels</source>
            <translation>Valeur supérieure au nombre d'étiquettes existantes</translation>
        </message>
        <message>
            <source>Some texts length exceeds label size. Continue anyway?</source>
            <translation>La longueur de certains textes dépasse la taille de l'étiquette. Continuer quand même ?</translation>
        </message>
        <message>
            <source>Label size incorrect: check margins and borders.</source>
            <translation>Taille d'étiquette incorrecte : vérifiez les marges et les bords.</translation>
        </message>
        <message>
            <source>Selection fields area for printing labels is blank</source>
            <translation>La zone des champs de sélection pour l'impression des étiquettes est vide</translation>
        </message>
        <message>
            <source>Too wide</source>
            <translation>Trop large</translation>
        </message>
        <message>
            <source>Text length exceeds label size</source>
            <translation>La longueur du texte dépasse la taille de l'étiquette</translation>
        </message>
        <message>
            <source>Wait: Printing rectangle....</source>
            <translation>Patientez : impression du rectangle....</translation>
        </message>
        <message>
            <source>Field not found: %1</source>
            <translation>Champ introuvable : %1</translation>
        </message>
    </context>
    <context>
        <name>RubrText</name>
        <message>
            <source>Labels</source>
            <translation>Étiquettes</translation>
        </message>
        <message>
            <source>Data;Data</source>
            <translation>Data;Données</translation>
        </message>
        <message>
            <source>Labels;Labels</source>
            <translation>Labels;Étiquettes</translation>
        </message>
        <message>
            <source>Select;Select</source>
            <translation>Select;Sélection</translation>
        </message>
        <message>
            <source>Code1;Code 1</source>
            <translation>Code1;Code 1</translation>
        </message>
        <message>
            <source>Code2;Code 2</source>
            <translation>Code2;Code 2</translation>
        </message>
        <message>
            <source>Code3;Code 3</source>
            <translation>Code3;Code 3</translation>
        </message>
        <message>
            <source>Errors;Errors;Printing Errors</source>
            <translation>Errors;Erreurs;Erreurs d'impression</translation>
        </message>
        <message>
            <source>Field1;Field 1</source>
            <translation>Field1;Champ 1</translation>
        </message>
        <message>
            <source>Field2;Field 2</source>
            <translation>Field2;Champ 2</translation>
        </message>
        <message>
            <source>Field3;Field 3</source>
            <translation>Field3;Champ 3</translation>
        </message>
        <message>
            <source>Field4;Field 4</source>
            <translation>Field4;Champ 4</translation>
        </message>
        <message>
            <source>Field5;Field 5</source>
            <translation>Field5;Champ 5</translation>
        </message>
        <message>
            <source>Field6;Field 6</source>
            <translation>Field6;Champ 6</translation>
        </message>
        <message>
            <source>Field7;Field 7</source>
            <translation>Field7;Champ 7</translation>
        </message>
        <message>
            <source>Field8;Field 8</source>
            <translation>Field8;Champ 8</translation>
        </message>
        <message>
            <source>Field9;Field 9</source>
            <translation>Field9;Champ 9</translation>
        </message>
        <message>
            <source>Addresses;Addresses</source>
            <translation>Addresses;Adresses</translation>
        </message>
        <message>
            <source>Acronym;Acronym</source>
            <translation>Acronym;Sigle</translation>
        </message>
        <message>
            <source>Salutation;Salutation</source>
            <translation>Salutation;Formule d'appel</translation>
        </message>
        <message>
            <source>FirstName;First name</source>
            <translation>FirstName;Prénom</translation>
        </message>
        <message>
            <source>LastName;Last name</source>
            <translation>LastName;Nom</translation>
        </message>
        <message>
            <source>Company;Company</source>
            <translation>Company;Entreprise</translation>
        </message>
        <message>
            <source>Address1;Address1</source>
            <translation>Address1;Adresse1</translation>
        </message>
        <message>
            <source>Address2;Address2</source>
            <translation>Address2;Adresse2</translation>
        </message>
        <message>
            <source>Address3;Address3</source>
            <translation>Address3;Adresse3</translation>
        </message>
        <message>
            <source>Zip;Zip;Postal Code</source>
            <translation>Zip;NPA;Numéro postal</translation>
        </message>
        <message>
            <source>Town;Town</source>
            <translation>Town;Localité</translation>
        </message>
        <message>
            <source>Province;State/Province</source>
            <translation>Province;Canton/Province</translation>
        </message>
        <message>
            <source>Country;Country</source>
            <translation>Country;Pays</translation>
        </message>
        <message>
            <source>Phone;Phone</source>
            <translation>Phone;Téléphone</translation>
        </message>
        <message>
            <source>MobilePhone;Mobile;Mobile phone</source>
            <translation>MobilePhone;Mobile;Téléphone mobile</translation>
        </message>
        <message>
            <source>Fax;Fax.</source>
            <translation>Fax;Fax.</translation>
        </message>
        <message>
            <source>Code;Code</source>
            <translation>Code;Code</translation>
        </message>
        <message>
            <source>Notes;Notes;Annotations</source>
            <translation>Notes;Notes;Annotations</translation>
        </message>
        <message>
            <source>FiscalNumber;Fiscal number</source>
            <translation>FiscalNumber;Numéro fiscal</translation>
        </message>
        <message>
            <source>VatNumber;VAT Number;VAT/Sales tax number</source>
            <translation>VatNumber;Numéro TVA;Numéro TVA</translation>
        </message>
        <message>
            <source>CountryCode;Country Code</source>
            <translation>CountryCode;Code pays</translation>
        </message>
        <message>
            <source>Language;Language</source>
            <translation>Language;Langue</translation>
        </message>
        <message>
            <source>Email;Email;Email</source>
            <translation>Email;E-mail;E-mail</translation>
        </message>
        <message>
            <source>Www;WWW;Web site</source>
            <translation>Www;WWW;Site web</translation>
        </message>
        <message>
            <source>DateOfBirth;Birth;Date of birth</source>
            <translation>DateOfBirth;Naissance;Date de naissance</translation>
        </message>
        <message>
            <source>DateNotify;Notify;Notify date</source>
            <translation>DateNotify;Rappel;Date de rappel</translation>
        </message>
        <message>
            <source>CreditLimit;Limit;Credit limit</source>
            <translation>CreditLimit;Limite;Limite de crédit</translation>
        </message>
        <message>
            <source>RecurringAmount;Recurring;RecurringAmount</source>
            <translation>RecurringAmount;Récurrent;Montant récurrent</translation>
        </message>
        <message>
            <source>BankName;Bank name;Bank name</source>
            <translation>BankName;Nom de la banque;Nom de la banque</translation>
        </message>
        <message>
            <source>BankAccount;Bank account;Bank account</source>
            <translation>BankAccount;Compte bancaire;Compte bancaire</translation>
        </message>
        <message>
            <source>BankClearing;Bank clearing;Bank clearing</source>
            <translation>BankClearing;Clearing bancaire;Clearing bancaire</translation>
        </message>
        <message>
            <source>Label</source>
            <translation>Étiquette</translation>
        </message>
        <message>
            <source>&lt;space&gt;</source>
            <translation>&lt;space&gt;</translation>
        </message>
        <message>
            <source>&lt;return&gt;</source>
            <translation>&lt;return&gt;</translation>
        </message>
        <message>
            <source>&lt;always return&gt;</source>
            <translation>&lt;always return&gt;</translation>
        </message>
        <message>
            <source>;</source>
            <translation>;</translation>
        </message>
    </context>
    <context>
        <name>ScriptMsg</name>
        <message>
            <source>Script aborted by user</source>
            <translation>Script interrompu par l'utilisateur</translation>
        </message>
        <message>
            <source>Script aborted by timeout</source>
            <translation>Script interrompu pour dépassement du délai</translation>
        </message>
        <message>
            <source>Function 'exec(string)' not found</source>
            <translation>Fonction 'exec(string)' introuvable</translation>
        </message>
        <message>
            <source>File not found: %1</source>
            <translation>Fichier introuvable : %1</translation>
        </message>
        <message>
            <source>Ui file not valid: %1</source>
            <translation>Fichier ui non valide : %1</translation>
        </message>
        <message>
            <source>Security error: path contains '..'</source>
            <translation>Erreur de sécurité : le chemin contient '..'</translation>
        </message>
        <message>
            <source>Security error: qml outside a .rcc resource file</source>
            <translation>Erreur de sécurité : qml en dehors d'un fichier de ressources .rcc</translation>
        </message>
    </context>
    <context>
        <name>ScriptText</name>
        <message>
            <source>Line: %1</source>
            <translation>Ligne : %1</translation>
        </message>
    </context>
    <context>
        <name>StileRiga</name>
        <message>
            <source>8 points</source>
            <translation>8 points</translation>
        </message>
        <message>
            <source>10 points</source>
            <translation>10 points</translation>
        </message>
        <message>
            <source>12 points</source>
            <translation>12 points</translation>
        </message>
        <message>
            <source>14 points</source>
            <translation>14 points</translation>
        </message>
        <message>
            <source>Default style</source>
            <translation>Style par défaut</translation>
        </message>
        <message>
            <source>bold</source>
            <translation>gras</translation>
        </message>
        <message>
            <source>italic</source>
            <translation>italique</translation>
        </message>
    </context>
    <context>
        <name>StruRigheEstrai</name>
        <message>
            <source>= Equal</source>
            <translation>= Égal</translation>
        </message>
        <message>
            <source>&lt;&gt; Different</source>
            <translation>&lt;&gt; Différent</translation>
        </message>
        <message>
            <source>&gt; Greater</source>
            <translation>&gt; Supérieur</translation>
        </message>
        <message>
            <source>&lt; Less</source>
            <translation>&lt; Inférieur</translation>
        </message>
        <message>
            <source>&gt;= Greater or equal</source>
            <translation>&gt;= Supérieur ou égal</translation>
        </message>
        <message>
            <source>&lt;= Less or equal</source>
            <translation>&lt;= Inférieur ou égal</translation>
        </message>
        <message>
            <source>Contains text</source>
            <translation>Contient le texte</translation>
        </message>
        <message>
            <source>Does not contain the text</source>
            <translation>Ne contient pas le texte</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>Vide</translation>
        </message>
        <message>
            <source>Not blank</source>
            <translation>Non vide</translation>
        </message>
    </context>
    <context>
        <name>StyleBuilder</name>
        <message>
            <source>No style</source>
            <translation>Aucun style</translation>
        </message>
    </context>
    <context>
        <name>StyleClassic1</name>
        <message>
            <source>London (Double underlined totals)</source>
            <translation>Londres (totaux soulignés deux fois)</translation>
        </message>
    </context>
    <context>
        <name>StyleColor1</name>
        <message>
            <source>New York (Highlighted headers)</source>
            <translation>New York (en-têtes mis en évidence)</translation>
        </message>
    </context>
    <context>
        <name>StyleColor2</name>
        <message>
            <source>Corvessa (Highlighted groups)</source>
            <translation>Corvessa (groupes mis en évidence)</translation>
        </message>
    </context>
    <context>
        <name>StyleColor3</name>
        <message>
            <source>Paris (Box &amp; Grid)</source>
            <translation>Paris (cadre et grille)</translation>
        </message>
    </context>
    <context>
        <name>StyleColor4</name>
        <message>
            <source>Berlin (Coloured columns)</source>
            <translation>Berlin (colonnes colorées)</translation>
        </message>
    </context>
    <context>
        <name>StyleDefault</name>
        <message>
            <source>Shangai (Black &amp; White)</source>
            <translation>Shanghai (noir et blanc)</translation>
        </message>
    </context>
    <context>
        <name>StyleText</name>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Paysage</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Portrait</translation>
        </message>
        <message>
            <source>solid 1px</source>
            <translation>solid 1px</translation>
        </message>
        <message>
            <source>solid 2px</source>
            <translation>solid 2px</translation>
        </message>
        <message>
            <source>dashed</source>
            <translation>dashed</translation>
        </message>
        <message>
            <source>dotted</source>
            <translation>dotted</translation>
        </message>
        <message>
            <source>double</source>
            <translation>double</translation>
        </message>
        <message>
            <source>double-strong</source>
            <translation>double-strong</translation>
        </message>
        <message>
            <source>none</source>
            <translation>none</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centré</translation>
        </message>
        <message>
            <source>arial, helvetica, sans-serif</source>
            <translation>arial, helvetica, sans-serif</translation>
        </message>
        <message>
            <source>times, serif</source>
            <translation>times, serif</translation>
        </message>
        <message>
            <source>Accounts: Bottom border: Color</source>
            <translation>Comptes : bordure inférieure : couleur</translation>
        </message>
        <message>
            <source>Accounts: Bottom border: Style</source>
            <translation>Comptes : bordure inférieure : style</translation>
        </message>
        <message>
            <source>Accounts and groups: Bottom border: Style</source>
            <translation>Comptes et groupes : bordure inférieure : style</translation>
        </message>
        <message>
            <source>Amount Columns: Background: Color</source>
            <translation>Colonnes de montants : arrière-plan : couleur</translation>
        </message>
        <message>
            <source>Balance column: Background: Color</source>
            <translation>Colonne solde : arrière-plan : couleur</translation>
        </message>
        <message>
            <source>Groups: Top border: Style</source>
            <translation>Groupes : bordure supérieure : style</translation>
        </message>
        <message>
            <source>Groups: Bottom border: Style</source>
            <translation>Groupes : bordure inférieure : style</translation>
        </message>
        <message>
            <source>Groups and totals: Text and border: Color</source>
            <translation>Groupes et totaux : texte et bordure : couleur</translation>
        </message>
        <message>
            <source>Groups and totals: Background: Color</source>
            <translation>Groupes et totaux : arrière-plan : couleur</translation>
        </message>
        <message>
            <source>Groups: Background: Color</source>
            <translation>Groupes : arrière-plan : couleur</translation>
        </message>
        <message>
            <source>Table: Header: Background: Color</source>
            <translation>Tableau : en-tête : arrière-plan : couleur</translation>
        </message>
        <message>
            <source>Report: Bottom border: Color</source>
            <translation>Rapport : bordure inférieure : couleur</translation>
        </message>
        <message>
            <source>Report: Font name</source>
            <translation>Rapport : nom de la police</translation>
        </message>
        <message>
            <source>Report: Text and border: Color</source>
            <translation>Rapport : texte et bordure : couleur</translation>
        </message>
        <message>
            <source>Report: Header: Alignment</source>
            <translation>Rapport : en-tête : alignement</translation>
        </message>
        <message>
            <source>Final totals: Top border: Style</source>
            <translation>Totaux finaux : bordure supérieure : style</translation>
        </message>
        <message>
            <source>Final totals: Bottom border: Style</source>
            <translation>Totaux finaux : bordure inférieure : style</translation>
        </message>
        <message>
            <source>Final totals: Background: Color</source>
            <translation>Totaux finaux : arrière-plan : couleur</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>Inline style</source>
            <translation>Style en ligne</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Alternate Text</source>
            <translation>Texte alternatif</translation>
        </message>
    </context>
    <context>
        <name>SystemMsg</name>
        <message>
            <source>File not found</source>
            <translation>Fichier introuvable</translation>
        </message>
        <message>
            <source>Deleting not permitted</source>
            <translation>Suppression non autorisée</translation>
        </message>
        <message>
            <source>Deleting error</source>
            <translation>Erreur de suppression</translation>
        </message>
        <message>
            <source>Not a regular file</source>
            <translation>Pas un fichier ordinaire</translation>
        </message>
        <message>
            <source>Larger than %1 bytes</source>
            <translation>Plus grand que %1 octets</translation>
        </message>
        <message>
            <source>Longer than %1 characters</source>
            <translation>Plus long que %1 caractères</translation>
        </message>
        <message>
            <source>Elements nested deeper than %1 levels (line %2, column %3)</source>
            <translation>Éléments imbriqués sur plus de %1 niveaux (ligne %2, colonne %3)</translation>
        </message>
        <message>
            <source>Not well-formed XML (line %1, column %2)</source>
            <translation>XML mal formé (ligne %1, colonne %2)</translation>
        </message>
        <message>
            <source>Reading error</source>
            <translation>Erreur de lecture</translation>
        </message>
        <message>
            <source>Not read: %1</source>
            <translation>Non lu : %1</translation>
        </message>
        <message>
            <source>Stored copy removed, it could not be read: %1</source>
            <translation>Copie enregistrée supprimée, elle n'a pas pu être lue : %1</translation>
        </message>
        <message>
            <source>This is a folder, not a file</source>
            <translation>Ceci est un dossier, pas un fichier</translation>
        </message>
        <message>
            <source>File too large: %1 MB, the limit is %2 MB</source>
            <translation>Fichier trop volumineux : %1 Mo, la limite est de %2 Mo</translation>
        </message>
    </context>
    <context>
        <name>SystemText</name>
        <message>
            <source>Kivano Accounting</source>
            <comment>Localised application name</comment>
            <translation>Kivano Comptabilité</translation>
        </message>
        <message>
            <source>Kivano</source>
            <comment>Main windows caption</comment>
            <translation>Kivano</translation>
        </message>
        <message>
            <source>Kivano</source>
            <comment>Print preview caption</comment>
            <translation>Kivano</translation>
        </message>
    </context>
    <context>
        <name>TabColori</name>
        <message>
            <source>Colors</source>
            <translation>Couleurs</translation>
        </message>
        <message>
            <source>Text color:</source>
            <translation>Couleur du texte :</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation>&amp;Modifier...</translation>
        </message>
        <message>
            <source>Default Color</source>
            <translation>Couleur par défaut</translation>
        </message>
        <message>
            <source>Background color:</source>
            <translation>Couleur d'arrière-plan :</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseArchiviaInclude2</name>
        <message>
            <source>Include</source>
            <translation>Inclure</translation>
        </message>
        <message>
            <source>Rechec&amp;k accounting</source>
            <translation>Revéri&amp;fier la comptabilité</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Vue</translation>
        </message>
        <message>
            <source>Periods</source>
            <translation>Périodes</translation>
        </message>
        <message>
            <source>Acc&amp;ounts/Categories by period</source>
            <translation>C&amp;omptes/catégories par période</translation>
        </message>
        <message>
            <source>VAT/&amp;Sales tax report</source>
            <translation>Rapport &amp;TVA</translation>
        </message>
        <message>
            <source>Create periods for the whole &amp;year</source>
            <translation>Créer les périodes pour toute l'&amp;année</translation>
        </message>
        <message>
            <source>&amp;Max number of periods</source>
            <translation>Nombre &amp;maximal de périodes</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseBase</name>
        <message>
            <source>Accounting</source>
            <translation>Comptabilité</translation>
        </message>
        <message>
            <source>Header &amp;left</source>
            <translation>En-tête à &amp;gauche</translation>
        </message>
        <message>
            <source>Header &amp;right</source>
            <translation>En-tête à &amp;droite</translation>
        </message>
        <message>
            <source>O&amp;pening date</source>
            <translation>Date d'&amp;ouverture</translation>
        </message>
        <message>
            <source>&amp;Closing date</source>
            <translation>Date de &amp;clôture</translation>
        </message>
        <message>
            <source>Basic c&amp;urrency</source>
            <translation>Monnaie de &amp;base</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseIndirizzi</name>
        <message>
            <source>Address</source>
            <translation>Adresse</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Entreprise</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Address 1</source>
            <translation>Adresse 1</translation>
        </message>
        <message>
            <source>Address 2</source>
            <translation>Adresse 2</translation>
        </message>
        <message>
            <source>Zip / City</source>
            <translation>NPA / Localité</translation>
        </message>
        <message>
            <source>State / Country</source>
            <translation>Canton / Pays</translation>
        </message>
        <message>
            <source>Web / Email</source>
            <translation>Web / E-mail</translation>
        </message>
        <message>
            <source>Phone / Fax</source>
            <translation>Téléphone / Fax</translation>
        </message>
        <message>
            <source>Fiscal number</source>
            <translation>Numéro fiscal</translation>
        </message>
        <message>
            <source>VAT/Sales tax number</source>
            <translation>Numéro TVA</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseIva</name>
        <message>
            <source>VAT/Sales tax</source>
            <translation>TVA</translation>
        </message>
        <message>
            <source>VAT Account</source>
            <translation>Compte TVA</translation>
        </message>
        <message>
            <source>VAT/Sales tax rounding</source>
            <translation>Arrondi de la TVA</translation>
        </message>
        <message>
            <source>Cost center 1 (CC1)</source>
            <translation>Centre de coûts 1 (CC1)</translation>
        </message>
        <message>
            <source>Cost center 2 (CC2)</source>
            <translation>Centre de coûts 2 (CC2)</translation>
        </message>
        <message>
            <source>Cost center 3 (CC3)</source>
            <translation>Centre de coûts 3 (CC3)</translation>
        </message>
        <message>
            <source>Use transaction amount</source>
            <translation>Utiliser le montant de l'écriture</translation>
        </message>
        <message>
            <source>Use amount inclusive VAT/Sales tax</source>
            <translation>Utiliser le montant TVA comprise</translation>
        </message>
        <message>
            <source>Use amount without VAT/Sales tax</source>
            <translation>Utiliser le montant hors TVA</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseMulti</name>
        <message>
            <source>Currency 2</source>
            <translation>Monnaie 2</translation>
        </message>
        <message>
            <source>Symbol</source>
            <translation>Symbole</translation>
        </message>
        <message>
            <source>Decimal points</source>
            <translation>Décimales</translation>
        </message>
        <message>
            <source>Multiplier</source>
            <translation>Multiplicateur</translation>
        </message>
        <message>
            <source>Exchange rate</source>
            <translation>Cours de change</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseOpzioni</name>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>&amp;Transaction date required</source>
            <translation>Date d'écriture &amp;obligatoire</translation>
        </message>
        <message>
            <source>R&amp;ecalculate totals manually (F9)</source>
            <translation>R&amp;ecalculer les totaux manuellement (F9)</translation>
        </message>
        <message>
            <source>File from previous year</source>
            <translation>Fichier de l'année précédente</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Parcourir...</translation>
        </message>
        <message>
            <source>&amp;Smart fill with transactions from previous year</source>
            <translation>&amp;Smart Fill avec les écritures de l'année précédente</translation>
        </message>
        <message>
            <source>&amp;Use the minus sign (-) as segments separator</source>
            <translation>&amp;Utiliser le signe moins (-) comme séparateur de segments</translation>
        </message>
        <message>
            <source>&amp;Records (+/-) cost centers according to the category</source>
            <translation>Enregistrer &amp;les centres de coûts (+/-) selon la catégorie</translation>
        </message>
    </context>
    <context>
        <name>TabContCassaProspetto</name>
        <message>
            <source>Report</source>
            <translation>Rapport</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>&amp;Accounts</source>
            <translation>&amp;Comptes</translation>
        </message>
        <message>
            <source>&amp;Categories</source>
            <translation>C&amp;atégories</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>&amp;Exclude accounts</source>
            <translation>&amp;Exclure des comptes</translation>
        </message>
        <message>
            <source>Include accounts &amp;with transactions</source>
            <translation>Inclure les comptes a&amp;vec écritures</translation>
        </message>
        <message>
            <source>Include accounts with &amp;0 balance</source>
            <translation>Inclure les comptes avec solde &amp;0</translation>
        </message>
        <message>
            <source>E&amp;xclude groups without accounts</source>
            <translation>E&amp;xclure les groupes sans comptes</translation>
        </message>
    </context>
    <context>
        <name>TabContCassaStampaColonneCategorie</name>
        <message>
            <source>Columns</source>
            <translation>Colonnes</translation>
        </message>
        <message>
            <source>Profit and loss statement</source>
            <translation>Compte de résultat</translation>
        </message>
        <message>
            <source>Account numbers</source>
            <translation>Numéros de compte</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>Actuel</translation>
        </message>
        <message>
            <source>% of row</source>
            <translation>% de la ligne</translation>
        </message>
        <message>
            <source>Budget</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Variation</translation>
        </message>
        <message>
            <source>% Change</source>
            <translation>% Variation</translation>
        </message>
        <message>
            <source>Previous period</source>
            <translation>Période précédente</translation>
        </message>
        <message>
            <source>Previous year</source>
            <translation>Année précédente</translation>
        </message>
        <message>
            <source>Year-to-date</source>
            <translation>Depuis le début de l'année</translation>
        </message>
        <message>
            <source>More columns</source>
            <translation>Autres colonnes</translation>
        </message>
        <message>
            <source>Advanced...</source>
            <translation>Avancé...</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
    </context>
    <context>
        <name>TabContCassaStampaColonneConti</name>
        <message>
            <source>Columns</source>
            <translation>Colonnes</translation>
        </message>
        <message>
            <source>Balance sheet</source>
            <translation>Bilan</translation>
        </message>
        <message>
            <source>Account numbers</source>
            <translation>Numéros de compte</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>Actuel</translation>
        </message>
        <message>
            <source>% of row</source>
            <translation>% de la ligne</translation>
        </message>
        <message>
            <source>Opening</source>
            <translation>Ouverture</translation>
        </message>
        <message>
            <source>Previous period</source>
            <translation>Période précédente</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Variation</translation>
        </message>
        <message>
            <source>% Change</source>
            <translation>% Variation</translation>
        </message>
        <message>
            <source>Previous year</source>
            <translation>Année précédente</translation>
        </message>
        <message>
            <source>More columns</source>
            <translation>Autres colonnes</translation>
        </message>
        <message>
            <source>Advanced...</source>
            <translation>Avancé...</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToExcelBase</name>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>Nom du &amp;fichier</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Parcourir...</translation>
        </message>
        <message>
            <source>&amp;Display file immediately</source>
            <translation>&amp;Afficher le fichier immédiatement</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>Create &amp;cell names</source>
            <translation>Créer des noms de &amp;cellules</translation>
        </message>
        <message>
            <source>Create &amp;table names</source>
            <translation>Créer des noms de &amp;tableaux</translation>
        </message>
        <message>
            <source>&amp;Use names Xml (English)</source>
            <translation>&amp;Utiliser les noms Xml (anglais)</translation>
        </message>
        <message>
            <source>&amp;Protect tables</source>
            <translation>Protéger &amp;les tableaux</translation>
        </message>
        <message>
            <source>&amp;Export selection only</source>
            <translation>&amp;Exporter seulement la sélection</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToHtmlBase</name>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>Nom du &amp;fichier</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Parcourir...</translation>
        </message>
        <message>
            <source>&amp;Display file immediately</source>
            <translation>&amp;Afficher le fichier immédiatement</translation>
        </message>
        <message>
            <source>File creation options</source>
            <translation>Options de création du fichier</translation>
        </message>
        <message>
            <source>Header &amp;1</source>
            <translation>En-tête &amp;1</translation>
        </message>
        <message>
            <source>Header &amp;2</source>
            <translation>En-tête &amp;2</translation>
        </message>
        <message>
            <source>Header &amp;3</source>
            <translation>En-tête &amp;3</translation>
        </message>
        <message>
            <source>&amp;Export selection only</source>
            <translation>&amp;Exporter seulement la sélection</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToHtmlOptions</name>
        <message>
            <source>Html Options</source>
            <translation>Options Html</translation>
        </message>
        <message>
            <source>Use &amp;stylesheet CSS</source>
            <translation>Utiliser une feuille de &amp;style CSS</translation>
        </message>
        <message>
            <source>&amp;Use predefined stylesheet</source>
            <translation>&amp;Utiliser la feuille de style prédéfinie</translation>
        </message>
        <message>
            <source>&amp;External stylesheet</source>
            <translation>Feuille de style &amp;externe</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>Nom du &amp;fichier</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Parcourir...</translation>
        </message>
        <message>
            <source>Include s&amp;tylesheet within Html file</source>
            <translation>Inclure la feuille de s&amp;tyle dans le fichier Html</translation>
        </message>
        <message>
            <source>Export &amp;visible columns only</source>
            <translation>Exporter seulement les colonnes &amp;visibles</translation>
        </message>
        <message>
            <source>Table wit&amp;h border</source>
            <translation>Tableau avec &amp;bordure</translation>
        </message>
        <message>
            <source>Colu&amp;mns with headers</source>
            <translation>Colonnes &amp;avec en-têtes</translation>
        </message>
        <message>
            <source>Preserve &amp;page breaks within the table</source>
            <translation>&amp;Conserver les sauts de page dans le tableau</translation>
        </message>
        <message>
            <source>Export as &amp;data</source>
            <translation>Exporter comme &amp;données</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToIncludeBase</name>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>Rechec&amp;k all</source>
            <translation>Tout revéri&amp;fier</translation>
        </message>
        <message>
            <source>Include</source>
            <translation>Inclure</translation>
        </message>
        <message>
            <source>File &amp;info table</source>
            <translation>Tableau &amp;infos fichier</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToPdfBase</name>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>Nom du &amp;fichier</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Parcourir...</translation>
        </message>
        <message>
            <source>&amp;Display file immediately</source>
            <translation>&amp;Afficher le fichier immédiatement</translation>
        </message>
        <message>
            <source>File creation options</source>
            <translation>Options de création du fichier</translation>
        </message>
        <message>
            <source>Header &amp;1</source>
            <translation>En-tête &amp;1</translation>
        </message>
        <message>
            <source>Header &amp;2</source>
            <translation>En-tête &amp;2</translation>
        </message>
        <message>
            <source>Header &amp;3</source>
            <translation>En-tête &amp;3</translation>
        </message>
        <message>
            <source>Page options</source>
            <translation>Options de page</translation>
        </message>
        <message>
            <source>Include page &amp;numbers</source>
            <translation>Inclure les &amp;numéros de page</translation>
        </message>
        <message>
            <source>&amp;Restart numbering for each section</source>
            <translation>&amp;Recommencer la numérotation à chaque section</translation>
        </message>
        <message>
            <source>&amp;Include date</source>
            <translation>Inclure la &amp;date</translation>
        </message>
        <message>
            <source>Page &amp;size</source>
            <translation>&amp;Taille de la page</translation>
        </message>
        <message>
            <source>&amp;Export selection only</source>
            <translation>&amp;Exporter seulement la sélection</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToXmlBase</name>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>Nom du &amp;fichier</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Parcourir...</translation>
        </message>
        <message>
            <source>&amp;Display file immediately</source>
            <translation>&amp;Afficher le fichier immédiatement</translation>
        </message>
        <message>
            <source>&amp;Stylesheet XSLT</source>
            <translation>Feuille de &amp;style XSLT</translation>
        </message>
        <message>
            <source>B&amp;rowse...</source>
            <translation>Pa&amp;rcourir...</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>Export &amp;visible columns only</source>
            <translation>Exporter seulement les colonnes &amp;visibles</translation>
        </message>
        <message>
            <source>&amp;Include view list</source>
            <translation>&amp;Inclure la liste des vues</translation>
        </message>
        <message>
            <source>Export &amp;as data</source>
            <translation>Exporter comme &amp;données</translation>
        </message>
        <message>
            <source>&amp;Export selection only</source>
            <translation>&amp;Exporter seulement la sélection</translation>
        </message>
    </context>
    <context>
        <name>TabDatiView</name>
        <message>
            <source>Select composition</source>
            <translation>Sélectionner une composition</translation>
        </message>
        <message>
            <source>Edit composition</source>
            <translation>Modifier la composition</translation>
        </message>
        <message>
            <source>Refresh table</source>
            <translation>Actualiser le tableau</translation>
        </message>
        <message>
            <source>Account &amp;cards...</source>
            <translation>Fiches de &amp;comptes...</translation>
        </message>
        <message>
            <source>Count: %1</source>
            <translation>Nombre : %1</translation>
        </message>
        <message>
            <source>Sum: %1</source>
            <translation>Somme : %1</translation>
        </message>
        <message>
            <source>&amp;Open link</source>
            <translation>&amp;Ouvrir le lien</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Rétablir</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>Co&amp;uper</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copier</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>C&amp;oller</translation>
        </message>
        <message>
            <source>I&amp;nsert copied cells</source>
            <translation>I&amp;nsérer les cellules copiées</translation>
        </message>
        <message>
            <source>Select a&amp;ll</source>
            <translation>Tout sé&amp;lectionner</translation>
        </message>
        <message>
            <source>Copy from abo&amp;ve</source>
            <translation>Copier depuis le &amp;haut</translation>
        </message>
        <message>
            <source>E&amp;xecute command</source>
            <translation>E&amp;xécuter la commande</translation>
        </message>
        <message>
            <source>&amp;Insert rows...</source>
            <translation>&amp;Insérer des lignes...</translation>
        </message>
        <message>
            <source>&amp;Add rows...</source>
            <translation>A&amp;jouter des lignes...</translation>
        </message>
        <message>
            <source>Duplicate ro&amp;ws...</source>
            <translation>Dupli&amp;quer des lignes...</translation>
        </message>
        <message>
            <source>Cop&amp;y rows</source>
            <translation>Copier les li&amp;gnes</translation>
        </message>
        <message>
            <source>&amp;Delete rows...</source>
            <translation>&amp;Supprimer des lignes...</translation>
        </message>
        <message>
            <source>In&amp;sert copied rows</source>
            <translation>Insérer les lignes copi&amp;ées</translation>
        </message>
        <message>
            <source>Pr&amp;otect rows...</source>
            <translation>&amp;Protéger des lignes...</translation>
        </message>
        <message>
            <source>Unprot&amp;ect rows...</source>
            <translation>&amp;Enlever la protection des lignes...</translation>
        </message>
        <message>
            <source>A&amp;dd row</source>
            <translation>Ajouter une lig&amp;ne</translation>
        </message>
        <message>
            <source>&amp;Search...</source>
            <translation>&amp;Rechercher...</translation>
        </message>
        <message>
            <source>Search &amp;next</source>
            <translation>Rechercher le &amp;suivant</translation>
        </message>
        <message>
            <source>&amp;Replace...</source>
            <translation>Rem&amp;placer...</translation>
        </message>
        <message>
            <source>Rena&amp;me...</source>
            <translation>Reno&amp;mmer...</translation>
        </message>
        <message>
            <source>&amp;Go to...</source>
            <translation>&amp;Aller à...</translation>
        </message>
        <message>
            <source>Go to &amp;original row</source>
            <translation>Aller à la ligne d'&amp;origine</translation>
        </message>
        <message>
            <source>Ex&amp;tract rows...</source>
            <translation>Ex&amp;traire des lignes...</translation>
        </message>
        <message>
            <source>Sort ro&amp;ws...</source>
            <translation>Trier les li&amp;gnes...</translation>
        </message>
        <message>
            <source>&amp;Import rows...</source>
            <translation>&amp;Importer des lignes...</translation>
        </message>
        <message>
            <source>&amp;Columns setup...</source>
            <translation>Configuration des &amp;colonnes...</translation>
        </message>
        <message>
            <source>&amp;Views setup...</source>
            <translation>Configuration des &amp;vues...</translation>
        </message>
        <message>
            <source>Extract rows</source>
            <translation>Extraire des lignes</translation>
        </message>
        <message>
            <source>Open invoice link</source>
            <translation>Ouvrir le lien de la facture</translation>
        </message>
        <message>
            <source>&amp;Default style</source>
            <translation>Style par &amp;défaut</translation>
        </message>
        <message>
            <source>&amp;8 points</source>
            <translation>&amp;8 points</translation>
        </message>
        <message>
            <source>1&amp;0 points</source>
            <translation>1&amp;0 points</translation>
        </message>
        <message>
            <source>1&amp;2 points</source>
            <translation>1&amp;2 points</translation>
        </message>
        <message>
            <source>1&amp;4 points</source>
            <translation>1&amp;4 points</translation>
        </message>
        <message>
            <source>12 &amp;points bold</source>
            <translation>12 &amp;points gras</translation>
        </message>
        <message>
            <source>14 p&amp;oints bold</source>
            <translation>14 p&amp;oints gras</translation>
        </message>
        <message>
            <source>&amp;Bold</source>
            <translation>&amp;Gras</translation>
        </message>
        <message>
            <source>&amp;Italic</source>
            <translation>&amp;Italique</translation>
        </message>
        <message>
            <source>Modify default st&amp;yle...</source>
            <translation>Modifier le st&amp;yle par défaut...</translation>
        </message>
        <message>
            <source>Calculate row &amp;height</source>
            <translation>Calculer la &amp;hauteur de la ligne</translation>
        </message>
        <message>
            <source>Calculate all &amp;row heights</source>
            <translation>Calculer toutes les hauteurs de lig&amp;nes</translation>
        </message>
        <message>
            <source>Re&amp;set all row heights</source>
            <translation>Réinitiali&amp;ser toutes les hauteurs de lignes</translation>
        </message>
        <message>
            <source>Pa&amp;ge break</source>
            <translation>Sa&amp;ut de page</translation>
        </message>
        <message>
            <source>Rows to add</source>
            <translation>Lignes à ajouter</translation>
        </message>
        <message>
            <source>Rows to insert</source>
            <translation>Lignes à insérer</translation>
        </message>
        <message>
            <source>Rows to delete</source>
            <translation>Lignes à supprimer</translation>
        </message>
        <message>
            <source>Rows to protect</source>
            <translation>Lignes à protéger</translation>
        </message>
        <message>
            <source>Rows to unprotect</source>
            <translation>Lignes dont la protection est enlevée</translation>
        </message>
        <message>
            <source>Go to row</source>
            <translation>Aller à la ligne</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>É&amp;dition</translation>
        </message>
        <message>
            <source>&amp;Data</source>
            <translation>Donn&amp;ées</translation>
        </message>
        <message>
            <source>&amp;Export rows</source>
            <translation>&amp;Exporter des lignes</translation>
        </message>
        <message>
            <source>F&amp;ormat</source>
            <translation>F&amp;ormat</translation>
        </message>
        <message>
            <source>Rename %1 %2 to</source>
            <translation>Renommer %1 %2 en</translation>
        </message>
        <message>
            <source>New value not valid.</source>
            <translation>Nouvelle valeur non valide.</translation>
        </message>
        <message>
            <source>New value same as precedent.</source>
            <translation>Nouvelle valeur identique à la précédente.</translation>
        </message>
        <message>
            <source>New value can't be empty.</source>
            <translation>La nouvelle valeur ne peut pas être vide.</translation>
        </message>
    </context>
    <context>
        <name>TabDisponiCampiLabel</name>
        <message>
            <source>Compose label</source>
            <translation>Composer l'étiquette</translation>
        </message>
        <message>
            <source>Field list</source>
            <translation>Liste des champs</translation>
        </message>
        <message>
            <source>Add &amp;Field</source>
            <translation>&amp;Ajouter un champ</translation>
        </message>
        <message>
            <source>View labels</source>
            <translation>Afficher les étiquettes</translation>
        </message>
        <message>
            <source>&amp;Preserve line feeds and spaces</source>
            <translation>&amp;Conserver les retours à la ligne et les espaces</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiaBaseMulti</name>
        <message>
            <source>Foreign currency</source>
            <translation>Monnaie étrangère</translation>
        </message>
        <message>
            <source>Account for exch&amp;ange rate profit</source>
            <translation>Compte pour bénéfice de ch&amp;ange</translation>
        </message>
        <message>
            <source>Account for exchange rate &amp;loss</source>
            <translation>Compte pour &amp;perte de change</translation>
        </message>
        <message>
            <source>Currency &amp;2</source>
            <translation>Monnaie &amp;2</translation>
        </message>
        <message>
            <source>&amp;Decimal points Currency 2</source>
            <translation>&amp;Décimales monnaie 2</translation>
        </message>
        <message>
            <source>E&amp;xchange rate valid even from basic currency</source>
            <translation>Cours de change valable aussi depuis la monnaie de &amp;base</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseProspetto</name>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Rapport</translation>
        </message>
        <message>
            <source>&amp;As on Accounts table</source>
            <translation>&amp;Comme le tableau Comptes</translation>
        </message>
        <message>
            <source>A&amp;ccounts by class</source>
            <translation>C&amp;omptes par classe</translation>
        </message>
        <message>
            <source>&amp;External accounting report</source>
            <translation>Rapport comptable &amp;externe</translation>
        </message>
        <message>
            <source>&amp;Report File</source>
            <translation>Fichier du &amp;rapport</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>&amp;Parcourir</translation>
        </message>
        <message>
            <source>Grouping co&amp;lumn</source>
            <translation>Co&amp;lonne de regroupement</translation>
        </message>
        <message>
            <source>S&amp;ignal missing grouping</source>
            <translation>S&amp;ignaler un regroupement manquant</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Options</translation>
        </message>
        <message>
            <source>&amp;Show group totals only</source>
            <translation>&amp;Afficher seulement les totaux des groupes</translation>
        </message>
        <message>
            <source>Include accounts &amp;with transactions</source>
            <translation>Inclure les comptes a&amp;vec écritures</translation>
        </message>
        <message>
            <source>Include accounts with &amp;0 balance</source>
            <translation>Inclure les comptes avec solde &amp;0</translation>
        </message>
        <message>
            <source>E&amp;xclude groups without accounts</source>
            <translation>E&amp;xclure les groupes sans comptes</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampa</name>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>Page header</source>
            <translation>En-tête de page</translation>
        </message>
        <message>
            <source>Row &amp;1</source>
            <translation>Ligne &amp;1</translation>
        </message>
        <message>
            <source>Row &amp;2</source>
            <translation>Ligne &amp;2</translation>
        </message>
        <message>
            <source>Row &amp;3</source>
            <translation>Ligne &amp;3</translation>
        </message>
        <message>
            <source>Row &amp;4</source>
            <translation>Ligne &amp;4</translation>
        </message>
        <message>
            <source>Print c&amp;over page</source>
            <translation>Imprimer la page de c&amp;ouverture</translation>
        </message>
        <message>
            <source>Print dat&amp;e</source>
            <translation>Imprimer la dat&amp;e</translation>
        </message>
        <message>
            <source>Print page numbe&amp;rs</source>
            <translation>Imprimer les numé&amp;ros de page</translation>
        </message>
        <message>
            <source>Column header (Balance / Profit and Loss)</source>
            <translation>En-tête de colonne (bilan / compte de résultat)</translation>
        </message>
        <message>
            <source>&amp;Current year</source>
            <translation>Année &amp;actuelle</translation>
        </message>
        <message>
            <source>/</source>
            <translation>/</translation>
        </message>
        <message>
            <source>Previo&amp;us year</source>
            <translation>Année pré&amp;cédente</translation>
        </message>
        <message>
            <source>Print pages</source>
            <translation>Pages à imprimer</translation>
        </message>
        <message>
            <source>&amp;Assets</source>
            <translation>&amp;Actifs</translation>
        </message>
        <message>
            <source>Liabili&amp;ties</source>
            <translation>Pas&amp;sifs</translation>
        </message>
        <message>
            <source>&amp;Expenses</source>
            <translation>C&amp;harges</translation>
        </message>
        <message>
            <source>Reve&amp;nue</source>
            <translation>Pro&amp;duits</translation>
        </message>
        <message>
            <source>Off Balance Sheet Assets(&amp;5)</source>
            <translation>Actifs hors bilan(&amp;5)</translation>
        </message>
        <message>
            <source>Off Balance Sheet Liabilities(&amp;6)</source>
            <translation>Passifs hors bilan(&amp;6)</translation>
        </message>
        <message>
            <source>&amp;Loss in Liabilities</source>
            <translation>&amp;Perte dans les passifs</translation>
        </message>
        <message>
            <source>2 cla&amp;sses per page</source>
            <translation>2 cla&amp;sses par page</translation>
        </message>
        <message>
            <source>Include in printout</source>
            <translation>Inclure dans l'impression</translation>
        </message>
        <message>
            <source>Acc&amp;ount number</source>
            <translation>Numéro de c&amp;ompte</translation>
        </message>
        <message>
            <source>Percenta&amp;ges</source>
            <translation>Pourcenta&amp;ges</translation>
        </message>
        <message>
            <source>Accounts with &amp;zero balance</source>
            <translation>Comptes avec solde &amp;nul</translation>
        </message>
        <message>
            <source>Foreign currenc&amp;y</source>
            <translation>Monnaie étrangèr&amp;e</translation>
        </message>
        <message>
            <source>Pre&amp;vious year balances</source>
            <translation>Soldes de l'année pré&amp;cédente</translation>
        </message>
        <message>
            <source>Accounts wit&amp;h transactions</source>
            <translation>Comptes avec é&amp;critures</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampaColonneDefault</name>
        <message>
            <source>Columns</source>
            <translation>Colonnes</translation>
        </message>
        <message>
            <source>Balance sheet</source>
            <translation>Bilan</translation>
        </message>
        <message>
            <source>Account numbers</source>
            <translation>Numéros de compte</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>Actuel</translation>
        </message>
        <message>
            <source>% of row</source>
            <translation>% de la ligne</translation>
        </message>
        <message>
            <source>Foreign currency</source>
            <translation>Monnaie étrangère</translation>
        </message>
        <message>
            <source>Only foreign currency amounts</source>
            <translation>Seulement les montants en monnaie étrangère</translation>
        </message>
        <message>
            <source>All amounts</source>
            <translation>Tous les montants</translation>
        </message>
        <message>
            <source>Opening</source>
            <translation>Ouverture</translation>
        </message>
        <message>
            <source>Previous period</source>
            <translation>Période précédente</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Variation</translation>
        </message>
        <message>
            <source>% Change</source>
            <translation>% Variation</translation>
        </message>
        <message>
            <source>Previous year</source>
            <translation>Année précédente</translation>
        </message>
        <message>
            <source>More columns</source>
            <translation>Autres colonnes</translation>
        </message>
        <message>
            <source>Advanced...</source>
            <translation>Avancé...</translation>
        </message>
        <message>
            <source>Profit and loss statement</source>
            <translation>Compte de résultat</translation>
        </message>
        <message>
            <source>Budget</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Year-to-date</source>
            <translation>Depuis le début de l'année</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampaColonneIntestazioni</name>
        <message>
            <source>Headers and Options</source>
            <translation>En-têtes et options</translation>
        </message>
        <message>
            <source>Headers</source>
            <translation>En-têtes</translation>
        </message>
        <message>
            <source>Row &amp;1</source>
            <translation>Ligne &amp;1</translation>
        </message>
        <message>
            <source>Row &amp;2</source>
            <translation>Ligne &amp;2</translation>
        </message>
        <message>
            <source>Row &amp;3</source>
            <translation>Ligne &amp;3</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>&amp;Visible</source>
            <translation>&amp;Visible</translation>
        </message>
        <message>
            <source>&amp;Display as a total column</source>
            <translation>&amp;Afficher comme colonne de total</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Column Name</source>
            <translation>Nom de la colonne</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Période</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampaIncludi</name>
        <message>
            <source>Rows</source>
            <translation>Lignes</translation>
        </message>
        <message>
            <source>Include</source>
            <translation>Inclure</translation>
        </message>
        <message>
            <source>&amp;Accounts</source>
            <translation>&amp;Comptes</translation>
        </message>
        <message>
            <source>Accounts with &amp;zero balance</source>
            <translation>Comptes avec solde &amp;nul</translation>
        </message>
        <message>
            <source>Accounts wit&amp;h transactions</source>
            <translation>Comptes avec é&amp;critures</translation>
        </message>
        <message>
            <source>Groups with zero &amp;balance</source>
            <translation>Groupes avec so&amp;lde nul</translation>
        </message>
        <message>
            <source>&amp;Empty rows</source>
            <translation>Lignes &amp;vides</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampaPagina</name>
        <message>
            <source>Page</source>
            <translation>Page</translation>
        </message>
        <message>
            <source>Header</source>
            <translation>En-tête</translation>
        </message>
        <message>
            <source>Row &amp;1</source>
            <translation>Ligne &amp;1</translation>
        </message>
        <message>
            <source>Row &amp;2</source>
            <translation>Ligne &amp;2</translation>
        </message>
        <message>
            <source>Row &amp;3</source>
            <translation>Ligne &amp;3</translation>
        </message>
        <message>
            <source>Row &amp;4</source>
            <translation>Ligne &amp;4</translation>
        </message>
        <message>
            <source>Print &amp;period and/or subdivision</source>
            <translation>Imprimer la &amp;période et/ou la subdivision</translation>
        </message>
        <message>
            <source>Footer</source>
            <translation>Pied de page</translation>
        </message>
        <message>
            <source>Print page &amp;numbers</source>
            <translation>Imprimer les &amp;numéros de page</translation>
        </message>
        <message>
            <source>Print &amp;date</source>
            <translation>Imprimer la &amp;date</translation>
        </message>
        <message>
            <source>Print &amp;cover page</source>
            <translation>Imprimer la page de &amp;couverture</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampaSezioniJC</name>
        <message>
            <source>Rows</source>
            <translation>Lignes</translation>
        </message>
        <message>
            <source>&amp;As on Accounts table</source>
            <translation>&amp;Comme le tableau Comptes</translation>
        </message>
        <message>
            <source>Current item</source>
            <translation>Élément actuel</translation>
        </message>
        <message>
            <source>Hide &amp;section</source>
            <translation>Masquer la &amp;section</translation>
        </message>
        <message>
            <source>Hide &amp;child rows</source>
            <translation>Masquer les lignes &amp;enfants</translation>
        </message>
        <message>
            <source>Hide current &amp;row</source>
            <translation>Masquer la ligne &amp;actuelle</translation>
        </message>
        <message>
            <source>Sho&amp;w as account</source>
            <translation>Afficher comme co&amp;mpte</translation>
        </message>
        <message>
            <source>Start on new &amp;page</source>
            <translation>Commencer sur une nouvelle &amp;page</translation>
        </message>
        <message>
            <source>&amp;Alternative text</source>
            <translation>Texte &amp;alternatif</translation>
        </message>
        <message>
            <source>Gr&amp;oup for % calculation (%)</source>
            <translation>Gr&amp;oupe pour le calcul des % (%)</translation>
        </message>
        <message>
            <source>Section </source>
            <translation>Section </translation>
        </message>
        <message>
            <source>Group: </source>
            <translation>Groupe : </translation>
        </message>
        <message>
            <source>Row: </source>
            <translation>Ligne : </translation>
        </message>
        <message>
            <source>Empty Row</source>
            <translation>Ligne vide</translation>
        </message>
        <message>
            <source>Determined by software</source>
            <translation>Déterminé par le logiciel</translation>
        </message>
    </context>
    <context>
        <name>TabIvaChASaldo</name>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>1. vat rate (code 321)</source>
            <translation>1er taux TVA (chiffre 321)</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>2. vat  rate (code 331)</source>
            <translation>2e taux TVA (chiffre 331)</translation>
        </message>
        <message>
            <source>1. vat rate (code 320 - until 31.12.2010)</source>
            <translation>1er taux TVA (chiffre 320 - jusqu'au 31.12.2010)</translation>
        </message>
        <message>
            <source>2. vat  rate (code 330 - until 31.12.2010)</source>
            <translation>2e taux TVA (chiffre 330 - jusqu'au 31.12.2010)</translation>
        </message>
    </context>
    <context>
        <name>TabKivCartellaBase</name>
        <message>
            <source>File properties</source>
            <translation>Propriétés du fichier</translation>
        </message>
        <message>
            <source>Header left</source>
            <translation>En-tête à gauche</translation>
        </message>
        <message>
            <source>Header right</source>
            <translation>En-tête à droite</translation>
        </message>
    </context>
    <context>
        <name>TabKivCartellaPassword</name>
        <message>
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>Confirm old password</source>
            <translation>Confirmer l'ancien mot de passe</translation>
        </message>
        <message>
            <source>New password</source>
            <translation>Nouveau mot de passe</translation>
        </message>
        <message>
            <source>Confirm new password</source>
            <translation>Confirmer le nouveau mot de passe</translation>
        </message>
    </context>
    <context>
        <name>TabKivCartellaVaria</name>
        <message>
            <source>Other</source>
            <translation>Autres</translation>
        </message>
        <message>
            <source>Current language</source>
            <translation>Langue actuelle</translation>
        </message>
        <message>
            <source>Creation language</source>
            <translation>Langue de création</translation>
        </message>
    </context>
    <context>
        <name>TabLayout</name>
        <message>
            <source>Layout</source>
            <translation>Mise en page</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>Taille de police</translation>
        </message>
        <message>
            <source> %</source>
            <translation> %</translation>
        </message>
        <message>
            <source>&amp;Page orientation</source>
            <translation>&amp;Orientation de la page</translation>
        </message>
    </context>
    <context>
        <name>TabMargini</name>
        <message>
            <source>Margins</source>
            <translation>Marges</translation>
        </message>
        <message>
            <source>&amp;Top</source>
            <translation>&amp;Haut</translation>
        </message>
        <message>
            <source> cm</source>
            <translation> cm</translation>
        </message>
        <message>
            <source>&amp;Bottom</source>
            <translation>&amp;Bas</translation>
        </message>
        <message>
            <source>&amp;Left</source>
            <translation>&amp;Gauche</translation>
        </message>
        <message>
            <source>&amp;Right</source>
            <translation>&amp;Droite</translation>
        </message>
        <message>
            <source>&amp;Header</source>
            <translation>&amp;En-tête</translation>
        </message>
        <message>
            <source>&amp;Footer</source>
            <translation>&amp;Pied de page</translation>
        </message>
        <message>
            <source>&amp;Increase margins to printable area</source>
            <translation>Agrand&amp;ir les marges à la zone imprimable</translation>
        </message>
    </context>
    <context>
        <name>TabOpzioniIva</name>
        <message>
            <source>VAT/Sales tax</source>
            <translation>TVA</translation>
        </message>
        <message>
            <source>Include &amp;transactions</source>
            <translation>Inclure les &amp;écritures</translation>
        </message>
        <message>
            <source>Include totals by Acc&amp;ount</source>
            <translation>Inclure les totaux par c&amp;ompte</translation>
        </message>
        <message>
            <source>Include totals by &amp;Code</source>
            <translation>Inclure les totaux par &amp;code</translation>
        </message>
        <message>
            <source>Include totals by Pe&amp;rcentage</source>
            <translation>Inclure les totaux par pou&amp;rcentage</translation>
        </message>
        <message>
            <source>Include un&amp;used codes</source>
            <translation>Inclure les codes inu&amp;tilisés</translation>
        </message>
        <message>
            <source>Use own (Group, Gr) grouping &amp;scheme</source>
            <translation>Utiliser son propre &amp;schéma de regroupement (Groupe, Gr)</translation>
        </message>
        <message>
            <source>Sort transactions &amp;by</source>
            <translation>Trier les écritures &amp;par</translation>
        </message>
        <message>
            <source>Partial report</source>
            <translation>Rapport partiel</translation>
        </message>
        <message>
            <source>Only co&amp;de specified</source>
            <translation>Seulement le co&amp;de indiqué</translation>
        </message>
        <message>
            <source>Only &amp;group specified</source>
            <translation>Seulement le &amp;groupe indiqué</translation>
        </message>
    </context>
    <context>
        <name>TabPageSettingsLabel</name>
        <message>
            <source>Page settings</source>
            <translation>Paramètres de page</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>Page</translation>
        </message>
        <message>
            <source>&amp;Left margin</source>
            <translation>Marge &amp;gauche</translation>
        </message>
        <message>
            <source> cm</source>
            <translation> cm</translation>
        </message>
        <message>
            <source>Right &amp;margin</source>
            <translation>&amp;Marge droite</translation>
        </message>
        <message>
            <source>Top mar&amp;gin</source>
            <translation>Marge supéri&amp;eure</translation>
        </message>
        <message>
            <source>&amp;Bottom margin</source>
            <translation>Marge &amp;inférieure</translation>
        </message>
        <message>
            <source>&amp;Number horizontal labels</source>
            <translation>&amp;Nombre d'étiquettes horizontales</translation>
        </message>
        <message>
            <source>N&amp;umber vertical labels</source>
            <translation>Nombre d'&amp;étiquettes verticales</translation>
        </message>
        <message>
            <source>Print Lan&amp;dscape</source>
            <translation>Imprimer en pay&amp;sage</translation>
        </message>
        <message>
            <source>&amp;Arrange labels from right to left</source>
            <translation>&amp;Disposer les étiquettes de droite à gauche</translation>
        </message>
        <message>
            <source>Label</source>
            <translation>Étiquette</translation>
        </message>
        <message>
            <source>L&amp;eft margin</source>
            <translation>Marge g&amp;auche</translation>
        </message>
        <message>
            <source>R&amp;ight margin</source>
            <translation>Marge d&amp;roite</translation>
        </message>
        <message>
            <source>To&amp;p margin</source>
            <translation>Marge su&amp;périeure</translation>
        </message>
        <message>
            <source>Bo&amp;ttom margin</source>
            <translation>Marge in&amp;férieure</translation>
        </message>
        <message>
            <source>Center text &amp;horizontally</source>
            <translation>Centrer le texte &amp;horizontalement</translation>
        </message>
        <message>
            <source>Center text verticall&amp;y</source>
            <translation>Centrer le texte verticalemen&amp;t</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>Taille de police</translation>
        </message>
        <message>
            <source>Base &amp;size</source>
            <translation>Taille de &amp;base</translation>
        </message>
        <message>
            <source> pt</source>
            <translation> pt</translation>
        </message>
        <message>
            <source>&amp;Reduce to fit, but no less than</source>
            <translation>Réd&amp;uire pour ajuster, mais pas en dessous de</translation>
        </message>
    </context>
    <context>
        <name>TabPreferito</name>
        <message>
            <source>Composition</source>
            <translation>Composition</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>&amp;Open settings dialog </source>
            <translation>&amp;Ouvrir le dialogue des paramètres </translation>
        </message>
        <message>
            <source>&amp;Read only</source>
            <translation>&amp;Lecture seule</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Réinitialiser</translation>
        </message>
    </context>
    <context>
        <name>TabReportSemplice</name>
        <message>
            <source>Enhanced statement</source>
            <translation>Rapport amélioré</translation>
        </message>
        <message>
            <source>Page headers</source>
            <translation>En-têtes de page</translation>
        </message>
        <message>
            <source>Row &amp;1</source>
            <translation>Ligne &amp;1</translation>
        </message>
        <message>
            <source>Row &amp;2</source>
            <translation>Ligne &amp;2</translation>
        </message>
        <message>
            <source>Row &amp;3</source>
            <translation>Ligne &amp;3</translation>
        </message>
        <message>
            <source>Row &amp;4</source>
            <translation>Ligne &amp;4</translation>
        </message>
        <message>
            <source>Column headers</source>
            <translation>En-têtes de colonnes</translation>
        </message>
        <message>
            <source>&amp;Initial date</source>
            <translation>Date &amp;initiale</translation>
        </message>
        <message>
            <source>Final &amp;date</source>
            <translation>Date &amp;finale</translation>
        </message>
        <message>
            <source>Previo&amp;us year</source>
            <translation>Année pré&amp;cédente</translation>
        </message>
        <message>
            <source>Print pages</source>
            <translation>Pages à imprimer</translation>
        </message>
        <message>
            <source>&amp;Accounts</source>
            <translation>&amp;Comptes</translation>
        </message>
        <message>
            <source>&amp;Categories</source>
            <translation>C&amp;atégories</translation>
        </message>
        <message>
            <source>I&amp;nitial page</source>
            <translation>Page i&amp;nitiale</translation>
        </message>
        <message>
            <source>&amp;End of page after Accounts</source>
            <translation>&amp;Fin de page après les comptes</translation>
        </message>
        <message>
            <source>Include in printout</source>
            <translation>Inclure dans l'impression</translation>
        </message>
        <message>
            <source>Acc&amp;ount number</source>
            <translation>Numéro de c&amp;ompte</translation>
        </message>
        <message>
            <source>Accounts with &amp;zero balance</source>
            <translation>Comptes avec solde &amp;nul</translation>
        </message>
        <message>
            <source>Percenta&amp;ges</source>
            <translation>Pourcenta&amp;ges</translation>
        </message>
        <message>
            <source>Accounts wit&amp;h transactions</source>
            <translation>Comptes avec é&amp;critures</translation>
        </message>
        <message>
            <source>Pre&amp;vious year balances</source>
            <translation>Soldes de l'année pré&amp;cédente</translation>
        </message>
        <message>
            <source>Da&amp;te</source>
            <translation>Da&amp;te</translation>
        </message>
        <message>
            <source>&amp;Budget balances</source>
            <translation>Soldes du &amp;budget</translation>
        </message>
        <message>
            <source>Page numbe&amp;rs</source>
            <translation>Numé&amp;ros de page</translation>
        </message>
    </context>
    <context>
        <name>TabSchedaContoBase</name>
        <message>
            <source>Accounts/Categories</source>
            <translation>Comptes/catégories</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Sélection</translation>
        </message>
        <message>
            <source>&amp;Accounts</source>
            <translation>&amp;Comptes</translation>
        </message>
        <message>
            <source>&amp;Categories</source>
            <translation>C&amp;atégories</translation>
        </message>
        <message>
            <source>Cost c&amp;enters</source>
            <translation>C&amp;entres de coûts</translation>
        </message>
        <message>
            <source>Se&amp;lect all</source>
            <translation>&amp;Tout sélectionner</translation>
        </message>
        <message>
            <source>&amp;Deselect all</source>
            <translation>&amp;Désélectionner tout</translation>
        </message>
        <message>
            <source>Alphabetic &amp;order</source>
            <translation>&amp;Ordre alphabétique</translation>
        </message>
    </context>
    <context>
        <name>TabSchedaContoOpzioni</name>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>&amp;Lines before end of page</source>
            <translation>&amp;Lignes avant la fin de page</translation>
        </message>
        <message>
            <source>One account per &amp;page</source>
            <translation>Un compte par &amp;page</translation>
        </message>
        <message>
            <source>Repeat &amp;column's headers</source>
            <translation>Répéter les en-têtes de &amp;colonnes</translation>
        </message>
        <message>
            <source>Include &amp;accounts with no transactions</source>
            <translation>&amp;Inclure les comptes sans écritures</translation>
        </message>
    </context>
    <context>
        <name>TabSelezionaDaLista</name>
        <message>
            <source>Sort column</source>
            <translation>Colonne de tri</translation>
        </message>
        <message>
            <source>&amp;Value</source>
            <translation>&amp;Valeur</translation>
        </message>
    </context>
    <context>
        <name>TabSelezionaPeriodo</name>
        <message>
            <source>Period</source>
            <translation>Période</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tout</translation>
        </message>
        <message>
            <source>Period selected</source>
            <translation>Période sélectionnée</translation>
        </message>
        <message>
            <source>Start date (inclusive)</source>
            <translation>Date de début (incluse)</translation>
        </message>
        <message>
            <source>End date (inclusive)</source>
            <translation>Date de fin (incluse)</translation>
        </message>
        <message>
            <source>&amp;All %1</source>
            <translation>&amp;Tout %1</translation>
        </message>
    </context>
    <context>
        <name>TabSelezionaSuddivisionePeriodo</name>
        <message>
            <source>Subdivision</source>
            <translation>Subdivision</translation>
        </message>
        <message>
            <source>&amp;None</source>
            <translation>&amp;Aucune</translation>
        </message>
        <message>
            <source>&amp;Subdivision by period</source>
            <translation>&amp;Subdivision par période</translation>
        </message>
        <message>
            <source>&amp;Only segment</source>
            <translation>&amp;Seulement le segment</translation>
        </message>
        <message>
            <source>Create periods for the whole &amp;year</source>
            <translation>Créer les périodes pour toute l'&amp;année</translation>
        </message>
        <message>
            <source>&amp;Totals column</source>
            <translation>Colonne des &amp;totaux</translation>
        </message>
        <message>
            <source>&amp;Max number of divisions</source>
            <translation>Nombre &amp;maximal de subdivisions</translation>
        </message>
        <message>
            <source>Subdivision by se&amp;gment</source>
            <translation>Subdivision par se&amp;gment</translation>
        </message>
        <message>
            <source>Tota&amp;ls column</source>
            <translation>Colonne des tota&amp;ux</translation>
        </message>
        <message>
            <source>Segment Header</source>
            <translation>En-tête du segment</translation>
        </message>
        <message>
            <source>(Select all)</source>
            <translation>(Tout sélectionner)</translation>
        </message>
    </context>
    <context>
        <name>TabSingleEntryJournal</name>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>&amp;Add opening transactions</source>
            <translation>&amp;Ajouter les écritures d'ouverture</translation>
        </message>
    </context>
    <context>
        <name>TabStampaLabel</name>
        <message>
            <source>Print</source>
            <translation>Impression</translation>
        </message>
        <message>
            <source>First label starting position</source>
            <translation>Position de départ de la première étiquette</translation>
        </message>
        <message>
            <source>&amp;Horizontal</source>
            <translation>&amp;Horizontale</translation>
        </message>
        <message>
            <source>&amp;Vertical</source>
            <translation>&amp;Verticale</translation>
        </message>
        <message>
            <source>No. c&amp;opies of each label</source>
            <translation>Nombre de c&amp;opies de chaque étiquette</translation>
        </message>
        <message>
            <source>&amp;Selected lines only</source>
            <translation>Lignes &amp;sélectionnées seulement</translation>
        </message>
        <message>
            <source>&amp;Warn if text exceeds label</source>
            <translation>&amp;Avertir si le texte dépasse l'étiquette</translation>
        </message>
    </context>
    <context>
        <name>TabStile</name>
        <message>
            <source>Style</source>
            <translation>Style</translation>
        </message>
        <message>
            <source>&amp;Use style</source>
            <translation>&amp;Utiliser le style</translation>
        </message>
        <message>
            <source>&amp;Style property</source>
            <translation>Propriété de &amp;style</translation>
        </message>
        <message>
            <source>&amp;Value</source>
            <translation>&amp;Valeur</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation>&amp;Modifier...</translation>
        </message>
        <message>
            <source>&amp;Default</source>
            <translation>&amp;Par défaut</translation>
        </message>
        <message>
            <source>&amp;Ignore line formatting</source>
            <translation>&amp;Ignorer la mise en forme des lignes</translation>
        </message>
        <message>
            <source>&amp;External style</source>
            <translation>Style &amp;externe</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Parcourir...</translation>
        </message>
        <message>
            <source>&amp;Inline style</source>
            <translation>Style en &amp;ligne</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Options</translation>
        </message>
    </context>
    <context>
        <name>TabStileNumeri</name>
        <message>
            <source>Number Formats</source>
            <translation>Formats des nombres</translation>
        </message>
        <message>
            <source>&amp;Divide by 1,000</source>
            <translation>&amp;Diviser par 1'000</translation>
        </message>
        <message>
            <source>Show &amp;cents</source>
            <translation>Afficher les &amp;centimes</translation>
        </message>
        <message>
            <source>Show &amp;zero amounts</source>
            <translation>Afficher les montants &amp;nuls</translation>
        </message>
        <message>
            <source>&amp;Negative numbers</source>
            <translation>Nombres &amp;négatifs</translation>
        </message>
        <message>
            <source>Show in &amp;red</source>
            <translation>Afficher en &amp;rouge</translation>
        </message>
    </context>
    <context>
        <name>TabTesti</name>
        <message>
            <source>Texts</source>
            <translation>Textes</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Ajouter...</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Supprimer</translation>
        </message>
        <message>
            <source>Key</source>
            <translation>Clé</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valeur</translation>
        </message>
        <message>
            <source>Key can't be empty</source>
            <translation>La clé ne peut pas être vide</translation>
        </message>
        <message>
            <source>Key is already used</source>
            <translation>La clé est déjà utilisée</translation>
        </message>
        <message>
            <source>Add key</source>
            <translation>Ajouter une clé</translation>
        </message>
        <message>
            <source>Key can't be changed</source>
            <translation>La clé ne peut pas être modifiée</translation>
        </message>
        <message>
            <source>Rename key</source>
            <translation>Renommer la clé</translation>
        </message>
    </context>
    <context>
        <name>TipoDefCampo</name>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>Montant</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Heure</translation>
        </message>
        <message>
            <source>True/False</source>
            <translation>Vrai/Faux</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>type it as %1</source>
            <translation>saisissez-la sous la forme %1</translation>
        </message>
    </context>
    <context>
        <name>WaitTool</name>
        <message>
            <source>No pending operation ...</source>
            <translation>Aucune opération en cours ...</translation>
        </message>
    </context>
    <context>
        <name>WdgMessageList</name>
        <message>
            <source>Go to row</source>
            <translation>Aller à la ligne</translation>
        </message>
        <message>
            <source>Recheck</source>
            <translation>Revérifier</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Clear all</source>
            <translation>Tout effacer</translation>
        </message>
        <message>
            <source>View help</source>
            <translation>Afficher l'aide</translation>
        </message>
    </context>
    <context>
        <name>WdgPreferiti</name>
        <message>
            <source>Compositions</source>
            <translation>Compositions</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Edit...</source>
            <translation>Modifier...</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Duplicate...</source>
            <translation>Dupliquer...</translation>
        </message>
        <message>
            <source>Rename...</source>
            <translation>Renommer...</translation>
        </message>
        <message>
            <source>Add new</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>New...</source>
            <translation>Nouveau...</translation>
        </message>
    </context>
    <context>
        <name>WidgetPreferiti</name>
        <message>
            <source>Id</source>
            <translation>Id</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
    </context>
    <context>
        <name>WinStartPage</name>
        <message>
            <source>Start page</source>
            <translation>Page d'accueil</translation>
        </message>
        <message>
            <source>Edit list...</source>
            <translation>Modifier la liste...</translation>
        </message>
        <message>
            <source>Remove all</source>
            <translation>Tout supprimer</translation>
        </message>
        <message>
            <source>Add to favorites</source>
            <translation>Ajouter aux favoris</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Highlights</source>
            <translation>À la une</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Actualités</translation>
        </message>
        <message>
            <source>Favorites</source>
            <translation>Favoris</translation>
        </message>
        <message>
            <source>Recent files</source>
            <translation>Fichiers récents</translation>
        </message>
        <message>
            <source>Open file...</source>
            <translation>Ouvrir un fichier...</translation>
        </message>
        <message>
            <source>Create new...</source>
            <translation>Créer...</translation>
        </message>
    </context>
    <context>
        <name>kiv70</name>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Edit bar</source>
            <translation>Barre d'édition</translation>
        </message>
        <message>
            <source>No e-mail address for feedback is set. Enter one in %1.</source>
            <translation>Aucune adresse e-mail n'est définie pour les commentaires. Saisissez-en une dans %1.</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <translation>&amp;Nouveau...</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Ouvrir...</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>Close a&amp;ll</source>
            <translation>Fermer &amp;tout</translation>
        </message>
        <message>
            <source>&amp;File and accounting properties...</source>
            <translation>&amp;Propriétés du fichier et de la comptabilité...</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Enregistrer</translation>
        </message>
        <message>
            <source>Save &amp;as...</source>
            <translation>Enregistrer &amp;sous...</translation>
        </message>
        <message>
            <source>Sa&amp;ve all</source>
            <translation>Enregistrer to&amp;ut</translation>
        </message>
        <message>
            <source>Page set&amp;up...</source>
            <translation>Mise en pa&amp;ge...</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>Imp&amp;rimer...</translation>
        </message>
        <message>
            <source>Create P&amp;df...</source>
            <translation>Créer un P&amp;df...</translation>
        </message>
        <message>
            <source>Print previe&amp;w...</source>
            <translation>Aperçu a&amp;vant impression...</translation>
        </message>
        <message>
            <source>Send file via &amp;Email...</source>
            <translation>Envoyer le fichier par e-&amp;mail...</translation>
        </message>
        <message>
            <source>Open folde&amp;r</source>
            <translation>Ouvrir &amp;le dossier</translation>
        </message>
        <message>
            <source>&amp;Clear list recent files</source>
            <translation>Effa&amp;cer la liste des fichiers récents</translation>
        </message>
        <message>
            <source>&amp;Add to favorites</source>
            <translation>&amp;Ajouter aux favoris</translation>
        </message>
        <message>
            <source>&amp;Edit list favorites...</source>
            <translation>&amp;Modifier la liste des favoris...</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>Copy from above</source>
            <translation>Copier depuis le haut</translation>
        </message>
        <message>
            <source>Add row</source>
            <translation>Ajouter une ligne</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Gras</translation>
        </message>
        <message>
            <source>&amp;Recheck accounting</source>
            <translation>&amp;Revérifier la comptabilité</translation>
        </message>
        <message>
            <source>Search...</source>
            <translation>Rechercher...</translation>
        </message>
        <message>
            <source>Search next</source>
            <translation>Rechercher le suivant</translation>
        </message>
        <message>
            <source>Columns setup...</source>
            <translation>Configuration des colonnes...</translation>
        </message>
        <message>
            <source>File &amp;info</source>
            <translation>&amp;Infos fichier</translation>
        </message>
        <message>
            <source>Add ne&amp;w functionalities...</source>
            <translation>Ajouter de nouvelles &amp;fonctionnalités...</translation>
        </message>
        <message>
            <source>&amp;Create file copy...</source>
            <translation>&amp;Créer une copie du fichier...</translation>
        </message>
        <message>
            <source>C&amp;onvert to new file...</source>
            <translation>C&amp;onvertir en nouveau fichier...</translation>
        </message>
        <message>
            <source>Merge &amp;file...</source>
            <translation>Fusionner &amp;un fichier...</translation>
        </message>
        <message>
            <source>&amp;Program options...</source>
            <translation>Options du &amp;programme...</translation>
        </message>
        <message>
            <source>&amp;New window</source>
            <translation>&amp;Nouvelle fenêtre</translation>
        </message>
        <message>
            <source>&amp;Tile</source>
            <translation>&amp;Mosaïque</translation>
        </message>
        <message>
            <source>&amp;Cascade</source>
            <translation>&amp;Cascade</translation>
        </message>
        <message>
            <source>Ne&amp;xt window</source>
            <translation>Fenêtre &amp;suivante</translation>
        </message>
        <message>
            <source>&amp;Previous window</source>
            <translation>Fenêtre &amp;précédente</translation>
        </message>
        <message>
            <source>Warnin&amp;g messages</source>
            <translation>Messages d'a&amp;vertissement</translation>
        </message>
        <message>
            <source>&amp;Acoustic signal</source>
            <translation>S&amp;ignal sonore</translation>
        </message>
        <message>
            <source>C&amp;lear messages</source>
            <translation>&amp;Effacer les messages</translation>
        </message>
        <message>
            <source>&amp;Start page</source>
            <translation>Page d'&amp;accueil</translation>
        </message>
        <message>
            <source>&amp;User's guide</source>
            <translation>&amp;Guide de l'utilisateur</translation>
        </message>
        <message>
            <source>&amp;Keyboard shortcuts</source>
            <translation>&amp;Raccourcis clavier</translation>
        </message>
        <message>
            <source>&amp;Check for updates...</source>
            <translation>Rechercher des &amp;mises à jour...</translation>
        </message>
        <message>
            <source>&amp;Support center</source>
            <translation>Centre d'&amp;assistance</translation>
        </message>
        <message>
            <source>Send feedback by &amp;e-mail...</source>
            <translation>Envoyer un commentaire par &amp;e-mail...</translation>
        </message>
        <message>
            <source>&amp;About %1</source>
            <translation>&amp;À propos de %1</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>Recent files</source>
            <translation>Fichiers récents</translation>
        </message>
        <message>
            <source>Favori&amp;te files</source>
            <translation>F&amp;avoris</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>O&amp;utils</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>Fe&amp;nêtre</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
    </context>
    <context>
        <name>kiv::MsgPanel</name>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Messages</source>
            <translation>Messages</translation>
        </message>
        <message>
            <source>Messages (%1)</source>
            <translation>Messages (%1)</translation>
        </message>
    </context>
    <context>
        <name>kiv::ProgressDisplay</name>
        <message>
            <source>'%1' canceled.</source>
            <translation>'%1' annulé.</translation>
        </message>
        <message>
            <source>'%1' done.</source>
            <translation>'%1' terminé.</translation>
        </message>
    </context>
</TS>
