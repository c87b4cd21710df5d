<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="da">
<context>
    <name>ArticleFile</name>
    <message>
        <source>Filen er ikke en tekstfil (den indeholder NUL-tegn)</source>
        <translation>Le fichier n&apos;est pas un fichier texte (il contient des caractères NUL)</translation>
    </message>
    <message>
        <source>Filen er større end 64 MB</source>
        <translation>Le fichier dépasse 64 Mo</translation>
    </message>
    <message>
        <source>Filen &quot;%1&quot; kunne ikke åbnes: %2.</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » : %2.</translation>
    </message>
    <message>
        <source>Artiklen kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;enregistrer l&apos;article dans « %1 » : %2.</translation>
    </message>
</context>
<context>
    <name>Auction</name>
    <message>
        <source>meldingen &apos;%1&apos; kan ikke læses</source>
        <translation>l&apos;enchère &apos;%1&apos; est illisible</translation>
    </message>
    <message>
        <source>meldingerne kan ikke læses uden en giver i Giver/zone</source>
        <translation>les enchères sont illisibles sans donneur dans Donneur/vuln.</translation>
    </message>
    <message>
        <source>udspillet &apos;%1&apos; kan ikke læses</source>
        <translation>l&apos;entame &apos;%1&apos; est illisible</translation>
    </message>
    <message>
        <source>Meldingen fortsætter efter de afsluttende pas</source>
        <translation>Les enchères continuent après les passes finales</translation>
    </message>
    <message>
        <source>Meldingen &apos;?&apos; er ukendt, så kontrakten kan ikke findes</source>
        <translation>L&apos;enchère &apos;?&apos; est inconnue, le contrat ne peut donc pas être déterminé</translation>
    </message>
    <message>
        <source>%1 kan ikke meldes efter %2</source>
        <translation>%1 ne peut pas être annoncé après %2</translation>
    </message>
    <message>
        <source>D kan kun meldes efter en udoblet melding fra modparten</source>
        <translation>X n&apos;est permis qu&apos;après une enchère non contrée des adversaires</translation>
    </message>
    <message>
        <source>RD kan kun meldes efter modpartens dobling</source>
        <translation>XX n&apos;est permis qu&apos;après un contre des adversaires</translation>
    </message>
    <message>
        <source>Ingen kontrakt i meldingen</source>
        <translation>Pas de contrat dans les enchères</translation>
    </message>
    <message>
        <source>Meldingen er ikke slut</source>
        <translation>Les enchères ne sont pas terminées</translation>
    </message>
</context>
<context>
    <name>CardPlay</name>
    <message>
        <source>%1 har ikke %2</source>
        <translation>%1 n&apos;a pas %2</translation>
    </message>
    <message>
        <source>Spillet kan ikke følges, før %1s hånd kendes</source>
        <translation>Le jeu ne peut pas être suivi tant que la main de %1 n&apos;est pas connue</translation>
    </message>
    <message>
        <source>Spilforløbet kan ikke følges uden en kontrakt i meldingen</source>
        <translation>Le déroulement du jeu ne peut pas être suivi sans contrat dans les enchères</translation>
    </message>
    <message>
        <source>Stik %1: %2 har ikke %3</source>
        <translation>Levée %1 : %2 n&apos;a pas %3</translation>
    </message>
    <message>
        <source>Stik %1: %2 er allerede spillet i stik %3</source>
        <translation>Levée %1 : %2 a déjà été joué à la levée %3</translation>
    </message>
    <message>
        <source>Stik %1: %2 spiller %3, men har %4 og skal bekende</source>
        <translation>Levée %1 : %2 joue %3, mais a du %4 et doit fournir</translation>
    </message>
    <message>
        <source>Stik %1: %2 skal spille ud, ikke %3</source>
        <translation>Levée %1 : c&apos;est à %2 de jouer en premier, pas à %3</translation>
    </message>
    <message>
        <source>Stik %1: %2 skal spille, ikke %3</source>
        <translation>Levée %1 : c&apos;est à %2 de jouer, pas à %3</translation>
    </message>
    <message>
        <source>Stik %1: kravet på %2 stik passer ikke, da spilfører har %3 og %4 stik er tilbage</source>
        <translation>Levée %1 : la revendication de %2 levées ne convient pas, car le déclarant en a %3 et il en reste %4</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Et diagram skal indeholde præcis 12 linier med indhold</source>
        <translation>Un diagramme doit contenir exactement 12 lignes non vides</translation>
    </message>
    <message>
        <source>Fra BBO: fandt kun %1 af 16 farver</source>
        <translation>Depuis BBO : seulement %1 couleurs trouvées sur 16</translation>
    </message>
    <message>
        <source>Indsæt 4, 8, 12 eller 16 linier med indhold</source>
        <translation>Collez 4, 8, 12 ou 16 lignes non vides</translation>
    </message>
</context>
<context>
    <name>DealCheck</name>
    <message>
        <source>kort &apos;%1&apos; uden farve hos %2</source>
        <translation>carte &apos;%1&apos; sans couleur chez %2</translation>
    </message>
    <message>
        <source>ukendt kort &apos;%1&apos; hos %2</source>
        <translation>carte inconnue &apos;%1&apos; chez %2</translation>
    </message>
    <message>
        <source>%1 står to gange</source>
        <translation>%1 figure deux fois</translation>
    </message>
    <message>
        <source>%1 har %2 kort</source>
        <translation>%1 a %2 cartes</translation>
    </message>
    <message>
        <source>der er ingen kort i spillet</source>
        <translation>la donne ne contient aucune carte</translation>
    </message>
    <message>
        <source>%1 har ingen kort</source>
        <translation>%1 n&apos;a aucune carte</translation>
    </message>
</context>
<context>
    <name>DealForms</name>
    <message>
        <source>Teksten i filen er ikke et spil: %1</source>
        <translation>Le texte du fichier n&apos;est pas une donne : %1</translation>
    </message>
    <message>
        <source>Teksten på clipboardet er ikke et spil: %1</source>
        <translation>Le texte du presse-papiers n&apos;est pas une donne : %1</translation>
    </message>
    <message>
        <source>Spillet i filen kan ikke bruges: %1</source>
        <translation>La donne du fichier est inutilisable : %1</translation>
    </message>
    <message>
        <source>Spillet på clipboardet kan ikke bruges: %1</source>
        <translation>La donne du presse-papiers est inutilisable : %1</translation>
    </message>
    <message>
        <source>Spillet kan ikke skrives ud: %1</source>
        <translation>La donne ne peut pas être écrite : %1</translation>
    </message>
    <message>
        <source>Teksten fra standardinput er ikke et spil: %1</source>
        <translation>Le texte de l&apos;entrée standard n&apos;est pas une donne : %1</translation>
    </message>
    <message>
        <source>Spillet fra standardinput kan ikke bruges: %1</source>
        <translation>La donne de l&apos;entrée standard est inutilisable : %1</translation>
    </message>
</context>
<context>
    <name>DealString</name>
    <message>
        <source>PBN-spillets Deal-tag kan ikke læses</source>
        <translation>la balise Deal de la donne PBN est illisible</translation>
    </message>
    <message>
        <source>hånden hos %1 har ikke fire farver</source>
        <translation>la main de %1 n&apos;a pas quatre couleurs</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>Filen findes ikke</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Mappen findes ikke</source>
        <translation>Le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>En del af stien er ikke en mappe</source>
        <translation>Une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Navnet er en mappe</source>
        <translation>Le nom est celui d&apos;un dossier</translation>
    </message>
    <message>
        <source>Adgang nægtet</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Filsystemet er skrivebeskyttet</source>
        <translation>Le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>Der er ikke mere plads på disken</source>
        <translation>Il n&apos;y a plus de place sur le disque</translation>
    </message>
    <message>
        <source>Din diskkvote er brugt op</source>
        <translation>Votre quota disque est épuisé</translation>
    </message>
    <message>
        <source>Filen er for stor til filsystemet</source>
        <translation>Le fichier est trop grand pour le système de fichiers</translation>
    </message>
    <message>
        <source>Disken meldte en fejl ved læsning eller skrivning</source>
        <translation>Le disque a signalé une erreur de lecture ou d&apos;écriture</translation>
    </message>
    <message>
        <source>Navnet er for langt</source>
        <translation>Le nom est trop long</translation>
    </message>
    <message>
        <source>Stien indeholder for mange symbolske links</source>
        <translation>Le chemin contient trop de liens symboliques</translation>
    </message>
    <message>
        <source>Der er for mange åbne filer</source>
        <translation>Trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>Der er ikke hukommelse nok</source>
        <translation>Il n&apos;y a pas assez de mémoire</translation>
    </message>
    <message>
        <source>Filen er i brug</source>
        <translation>Le fichier est en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>Navnet kan ikke bruges på dette filsystem</source>
        <translation>Ce nom ne peut pas être utilisé sur ce système de fichiers</translation>
    </message>
    <message>
        <source>Enheden findes ikke</source>
        <translation>Le périphérique n&apos;existe pas</translation>
    </message>
    <message>
        <source>Filen findes ikke længere på netværksdrevet</source>
        <translation>Le fichier n&apos;existe plus sur le lecteur réseau</translation>
    </message>
    <message>
        <source>Netværksdrevet svarer ikke</source>
        <translation>Le lecteur réseau ne répond pas</translation>
    </message>
    <message>
        <source>Ukendt fejl nr. %1 fra systemet</source>
        <translation>Erreur inconnue n° %1 du système</translation>
    </message>
    <message>
        <source>Navnet er ikke en almindelig fil</source>
        <translation>Le nom n&apos;est pas celui d&apos;un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>Åbent rum</source>
        <translation>Salle ouverte</translation>
    </message>
    <message>
        <source>Lukket rum</source>
        <translation>Salle fermée</translation>
    </message>
    <message>
        <source>bord %1</source>
        <translation>table %1</translation>
    </message>
</context>
<context>
    <name>HandRecords</name>
    <message>
        <source>Håndkortene kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;enregistrer les fiches de donnes dans « %1 » : %2.</translation>
    </message>
</context>
<context>
    <name>Leads</name>
    <message>
        <source>Meldingen &apos;%1&apos; kan ikke læses</source>
        <translation>L&apos;enchère &apos;%1&apos; est illisible</translation>
    </message>
    <message>
        <source>Meldingen kan ikke læses uden en giver i Giver/zone</source>
        <translation>Les enchères sont illisibles sans donneur dans Donneur/vuln.</translation>
    </message>
    <message>
        <source>Ingen kontrakt i meldingen</source>
        <translation>Pas de contrat dans les enchères</translation>
    </message>
</context>
<context>
    <name>PbnDocument</name>
    <message>
        <source>Kommentaren, der begynder i linje %1, slutter ikke med }, så resten af dokumentet ville gå tabt.</source>
        <translation>Le commentaire qui commence à la ligne %1 ne se termine pas par }, et le reste du document serait perdu.</translation>
    </message>
    <message>
        <source>Teksten er ikke et PBN-dokument: den har intet tag som [Board &quot;1&quot;] og begynder ikke med &quot;% PBN&quot;.</source>
        <translation>Le texte n&apos;est pas un document PBN : il n&apos;a aucune balise comme [Board &quot;1&quot;] et ne commence pas par « % PBN ».</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>PDF-filen kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;enregistrer le fichier PDF dans « %1 » : %2.</translation>
    </message>
    <message>
        <source>Billedet kunne ikke laves: der er ikke hukommelse nok.</source>
        <translation>Impossible de créer l&apos;image : la mémoire est insuffisante.</translation>
    </message>
    <message>
        <source>Billedet kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;enregistrer l&apos;image dans « %1 » : %2.</translation>
    </message>
</context>
<context>
    <name>PlayValues</name>
    <message>
        <source>%1 har ikke %2</source>
        <translation>%1 n&apos;a pas %2</translation>
    </message>
    <message>
        <source>Spilforløbet har ikke %1 kort</source>
        <translation>Le déroulement du jeu n&apos;a pas %1 cartes</translation>
    </message>
    <message>
        <source>Et stik under vejs har højst tre kort</source>
        <translation>Une levée en cours a au plus trois cartes</translation>
    </message>
    <message>
        <source>%1 er med to gange</source>
        <translation>%1 figure deux fois</translation>
    </message>
    <message>
        <source>%1s hånd kendes ikke</source>
        <translation>La main de %1 n&apos;est pas connue</translation>
    </message>
    <message>
        <source>%1s hånd har kort uden farve</source>
        <translation>La main de %1 a des cartes sans couleur</translation>
    </message>
    <message>
        <source>%1s hånd har et ukendt kort</source>
        <translation>La main de %1 a une carte inconnue</translation>
    </message>
    <message>
        <source>Hænderne passer ikke til stikket under vejs</source>
        <translation>Les mains ne correspondent pas à la levée en cours</translation>
    </message>
    <message>
        <source>Der er ingen kort at spille</source>
        <translation>Il n&apos;y a aucune carte à jouer</translation>
    </message>
</context>
<context>
    <name>Position</name>
    <message>
        <source>Spillet har intet spilforløb</source>
        <translation>La donne n&apos;a pas de déroulement du jeu</translation>
    </message>
    <message>
        <source>Stikket skal være fra 0 til 13, ikke %1</source>
        <translation>La levée doit être de 0 à 13, pas %1</translation>
    </message>
    <message>
        <source>Spilforløbet har kun %1 hele stik</source>
        <translation>Le déroulement du jeu n&apos;a que %1 levées complètes</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som score; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Le champ « %1 » de la colonne %2 ne peut pas être lu comme un score ; corrigez-le, ou écrivez - pour rien ou ? pour inconnu.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som kontrakt; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Le champ « %1 » de la colonne %2 ne peut pas être lu comme un contrat ; corrigez-le, ou écrivez - pour rien ou ? pour inconnu.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som spilfører; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Le champ « %1 » de la colonne %2 ne peut pas être lu comme un déclarant ; corrigez-le, ou écrivez - pour rien ou ? pour inconnu.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som antal stik; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Le champ « %1 » de la colonne %2 ne peut pas être lu comme un nombre de levées ; corrigez-le, ou écrivez - pour rien ou ? pour inconnu.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som udspil; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Le champ « %1 » de la colonne %2 ne peut pas être lu comme une entame ; corrigez-le, ou écrivez - pour rien ou ? pour inconnu.</translation>
    </message>
    <message>
        <source>Rækken »%1« har et anførselstegn, der ikke bliver lukket; luk navnet med et anførselstegn.</source>
        <translation>La ligne « %1 » a un guillemet qui n&apos;est pas fermé ; fermez le nom par un guillemet.</translation>
    </message>
    <message>
        <source>Rækken »%1« har %2 felter, men tabellen %3 har %4 kolonner; giv rækken ét felt for hver kolonne.</source>
        <translation>La ligne « %1 » a %2 champs, mais la table %3 a %4 colonnes ; donnez à la ligne un champ par colonne.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Spillet er meldt pas rundt, men rækken giver en score; ret kontrakten eller scoren.</source>
        <translation>La donne a été passée, mais la ligne donne un score ; corrigez le contrat ou le score.</translation>
    </message>
    <message>
        <source>Rækken siger ikke både kontrakt og spillefører; skriv dem, så resultatet kan regnes ud.</source>
        <translation>La ligne ne donne pas à la fois le contrat et le déclarant ; écrivez-les pour que le résultat puisse être calculé.</translation>
    </message>
    <message>
        <source>Rækken har hverken stik eller en score, kontrakten kan give; ret Result eller scoren.</source>
        <translation>La ligne n&apos;a ni levées ni un score que le contrat peut donner ; corrigez Result ou le score.</translation>
    </message>
    <message>
        <source>Spillet har ingen meldinger, så kontrakten er ukendt.</source>
        <translation>La donne n&apos;a pas d&apos;enchères, le contrat est donc inconnu.</translation>
    </message>
    <message>
        <source>Spilforløbet slutter før sidste stik uden et krav, så stikkene er ukendte.</source>
        <translation>Le déroulement du jeu s&apos;arrête avant la dernière levée sans revendication, les levées sont donc inconnues.</translation>
    </message>
    <message>
        <source>Spillet har ikke fire hænder på 13 kort, så det kan ikke regnes på.</source>
        <translation>La donne n&apos;a pas quatre mains de 13 cartes, elle ne peut donc pas être calculée.</translation>
    </message>
    <message>
        <source>Kontrakten i meldingerne er ikke den, kampens resultatlinje giver.</source>
        <translation>Le contrat des enchères n&apos;est pas celui que donne la ligne de résultat du match.</translation>
    </message>
    <message>
        <source>den er større end %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
    <message>
        <source>den har ingen spil i PBN- eller LIN-form</source>
        <translation>il ne contient aucune donne au format PBN ou LIN</translation>
    </message>
    <message>
        <source>Med %1 stik giver kontrakten %2 til Nord-Syd, men rækken har %3; ret Result eller scoren.</source>
        <translation>Avec %1 levées, le contrat donne %2 à Nord-Sud, mais la ligne indique %3 ; corrigez Result ou la marque.</translation>
    </message>
    <message>
        <source>Filen har ikke spillets hænder; par og dobbelt dummy kræver dem.</source>
        <translation>Le fichier ne donne pas les mains de la donne ; le par et le double mort en ont besoin.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Journalist</source>
        <translation>Journaliste</translation>
    </message>
    <message>
        <source>Turnering</source>
        <translation>Tournoi</translation>
    </message>
    <message>
        <source>Tekst</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Tekst(kodefri)</source>
        <translation>Texte (sans code)</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>PBN 2.1</source>
        <translation>PBN 2.1</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Indsæt fra clipboard</source>
        <translation>Coller le presse-papiers</translation>
    </message>
    <message>
        <source>på clipboardet</source>
        <translation>dans le presse-papiers</translation>
    </message>
    <message>
        <source>Artiklen er ikke gemt. Vil du gemme den først?</source>
        <translation>L&apos;article n&apos;est pas enregistré. Voulez-vous d&apos;abord l&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Artiklen er ændret. Vil du gemme ændringerne i &quot;%1&quot; først?</source>
        <translation>L&apos;article a été modifié. Voulez-vous d&apos;abord enregistrer les modifications dans « %1 » ?</translation>
    </message>
    <message>
        <source>Der er ingen kladder at gendanne.</source>
        <translation>Il n&apos;y a aucun brouillon à restaurer.</translation>
    </message>
    <message>
        <source>Gendan kladde</source>
        <translation>Restaurer un brouillon</translation>
    </message>
    <message>
        <source>Vælg den kladde, der skal gendannes:</source>
        <translation>Choisissez le brouillon à restaurer :</translation>
    </message>
    <message>
        <source>Gendan</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>&amp;Spil</source>
        <translation>&amp;Donne</translation>
    </message>
    <message>
        <source>&amp;Nyt spil</source>
        <translation>&amp;Nouvelle donne</translation>
    </message>
    <message>
        <source>&amp;Fortryd spil</source>
        <translation>&amp;Annuler la donne</translation>
    </message>
    <message>
        <source>&amp;Gentag spil</source>
        <translation>&amp;Rétablir la donne</translation>
    </message>
    <message>
        <source>&amp;Drej med uret</source>
        <translation>Tourner dans le sens &amp;horaire</translation>
    </message>
    <message>
        <source>Drej &amp;mod uret</source>
        <translation>Tourner dans le sens an&amp;tihoraire</translation>
    </message>
    <message>
        <source>Kopiér som &amp;PBN</source>
        <translation>Copier en &amp;PBN</translation>
    </message>
    <message>
        <source>Kopiér som &amp;LIN</source>
        <translation>Copier en &amp;LIN</translation>
    </message>
    <message>
        <source>Kopiér lin&amp;k til håndviser</source>
        <translation>Copier le lien vers la &amp;visionneuse</translation>
    </message>
    <message>
        <source>&amp;Indsæt spil fra fil…</source>
        <translation>Insérer une donne depuis un &amp;fichier…</translation>
    </message>
    <message>
        <source>Indsæt diagram &amp;her</source>
        <translation>Insérer le diagramme i&amp;ci</translation>
    </message>
    <message>
        <source>Indsæt spil fra fil</source>
        <translation>Insérer une donne depuis un fichier</translation>
    </message>
    <message>
        <source>Spil (*.pbn *.lin *.txt);;Alle filer (*)</source>
        <translation>Donnes (*.pbn *.lin *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Filen kan ikke læses: %1.</source>
        <translation>Le fichier ne peut pas être lu : %1.</translation>
    </message>
    <message>
        <source>den er større end 20 MB</source>
        <translation>il dépasse 20 Mo</translation>
    </message>
    <message>
        <source>i filen</source>
        <translation>dans le fichier</translation>
    </message>
    <message>
        <source>Spil %1 findes ikke %2. Vælg et spil:</source>
        <translation>La donne %1 n&apos;existe pas %2. Choisissez une donne :</translation>
    </message>
    <message>
        <source>Vælg et spil:</source>
        <translation>Choisissez une donne :</translation>
    </message>
    <message>
        <source>Memo1Clear</source>
        <translation>Memo1Clear</translation>
    </message>
    <message>
        <source>Konvertér</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Memo2Clear</source>
        <translation>Memo2Clear</translation>
    </message>
    <message>
        <source>Analysér</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Find kandidat</source>
        <translation>Trouver un candidat</translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Indsæt diagram</source>
        <translation>Insérer diagramme</translation>
    </message>
    <message>
        <source>Indsæt korttegn</source>
        <translation>Insérer symboles</translation>
    </message>
    <message>
        <source>Præformattér markeret tekst</source>
        <translation>Préformater la sélection</translation>
    </message>
    <message>
        <source>Præformattér alt</source>
        <translation>Tout préformater</translation>
    </message>
    <message>
        <source>Send html-kode til clipboard</source>
        <translation>HTML vers presse-papiers</translation>
    </message>
    <message>
        <source>Rotér</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Udfyld diagram</source>
        <translation>Remplir le diagramme</translation>
    </message>
    <message>
        <source>Dato</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Begivenhed</source>
        <translation>Épreuve</translation>
    </message>
    <message>
        <source>Spil nummer</source>
        <translation>Donne n°</translation>
    </message>
    <message>
        <source>Giver/zone</source>
        <translation>Donneur/vuln.</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Enchères</translation>
    </message>
    <message>
        <source>Udspil</source>
        <translation>Entame</translation>
    </message>
    <message>
        <source>Vis %1</source>
        <translation>Voir %1</translation>
    </message>
    <message>
        <source>&amp;Filer</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Åbn</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Gendan &amp;kladde</source>
        <translation>Restaurer le &amp;brouillon</translation>
    </message>
    <message>
        <source>&amp;Gem</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Gem &amp;som</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Afslut</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>N - V - Ø -S (Skriftretning)</source>
        <translation>N - O - E - S (sens d&apos;écriture)</translation>
    </message>
    <message>
        <source>N - Ø - S - V (Kompas)</source>
        <translation>N - E - S - O (boussole)</translation>
    </message>
    <message>
        <source>Fra BBO</source>
        <translation>Depuis BBO</translation>
    </message>
    <message>
        <source>Sprog</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Svensk</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Norsk</source>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>Engelsk</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Tysk</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Fransk</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spansk</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Dealer</translation>
    </message>
    <message>
        <source>Indsæt do&amp;bbelt dummy</source>
        <translation>Insérer le tableau double m&amp;ort</translation>
    </message>
    <message>
        <source>Indsæt &amp;udspilsanalyse</source>
        <translation>Insérer l&apos;analyse d&apos;&amp;entame</translation>
    </message>
    <message>
        <source>Hjælp</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Brugsvejledning</source>
        <translation>Guide d&apos;utilisation (en danois)</translation>
    </message>
    <message>
        <source>Nyheder/programmeringslog</source>
        <translation>Nouveautés/journal de développement</translation>
    </message>
    <message>
        <source>Kopiér di&amp;agram som billede</source>
        <translation>Copier le &amp;diagramme en image</translation>
    </message>
    <message>
        <source>G&amp;em diagram som billede…</source>
        <translation>Enregistrer le diagramme en &amp;image…</translation>
    </message>
    <message>
        <source>Vis som &amp;webside</source>
        <translation>Afficher comme page &amp;web</translation>
    </message>
    <message>
        <source>Gem som &amp;PDF…</source>
        <translation>Enregistrer en &amp;PDF…</translation>
    </message>
    <message>
        <source>Gem diagram som billede</source>
        <translation>Enregistrer le diagramme en image</translation>
    </message>
    <message>
        <source>Billeder (*.png *.svg);;PNG-billede (*.png);;SVG-billede (*.svg)</source>
        <translation>Images (*.png *.svg);;Image PNG (*.png);;Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>Gem som PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF-filer (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Startliste</source>
        <translation>Liste de départ</translation>
    </message>
    <message>
        <source>Skiftevejledning</source>
        <translation>Plan des mouvements</translation>
    </message>
    <message>
        <source>Start turnering</source>
        <translation>Lancer le tournoi</translation>
    </message>
    <message>
        <source>Beregn</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Runde %1</source>
        <translation>Tour %1</translation>
    </message>
    <message>
        <source>Indsæt &amp;spilforløb</source>
        <translation>Insérer le déro&amp;ulement du jeu</translation>
    </message>
    <message>
        <source>Indsæt slutp&amp;osition</source>
        <translation>Insérer la po&amp;sition finale</translation>
    </message>
    <message>
        <source>Åbn a&amp;ftenens spil…</source>
        <translation>Ouvrir les donnes de la soi&amp;rée…</translation>
    </message>
    <message>
        <source>Indsæt &amp;resultater</source>
        <translation>Insérer les r&amp;ésultats</translation>
    </message>
    <message>
        <source>Åbn aftenens spil</source>
        <translation>Ouvrir les donnes de la soirée</translation>
    </message>
    <message>
        <source>Resultatfiler (*.pbn *.lin);;Alle filer (*)</source>
        <translation>Fichiers de résultats (*.pbn *.lin);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Spillet kan ikke sættes på diagramsiden: %1.</source>
        <translation>La donne ne peut pas être mise sur la page du diagramme : %1.</translation>
    </message>
    <message>
        <source>filen har ikke dets kort</source>
        <translation>le fichier n&apos;a pas ses cartes</translation>
    </message>
    <message>
        <source>Der er ingen resultater at indsætte: åbn aftenens spil (Filer → Åbn aftenens spil…), og vælg et spil i listen.</source>
        <translation>Il n&apos;y a aucun résultat à insérer : ouvrez les donnes de la soirée (Fichier → Ouvrir les donnes de la soirée…) et choisissez une donne dans la liste.</translation>
    </message>
    <message>
        <source>Indsæt slutposition med bedste kor&amp;t</source>
        <translation>Insérer la position finale avec les &amp;meilleures cartes</translation>
    </message>
    <message>
        <source>&amp;Hent spillet fra artiklen</source>
        <translation>&amp;Reprendre la donne de l&apos;article</translation>
    </message>
    <message>
        <source>O&amp;pdatér spillet i artiklen</source>
        <translation>&amp;Mettre à jour la donne dans l&apos;article</translation>
    </message>
    <message>
        <source>&amp;Artiklens sprog</source>
        <translation>&amp;Langue de l&apos;article</translation>
    </message>
    <message>
        <source>Markøren står ikke i en blok med et spil: sæt den i et diagram eller en tabel i artiklen.</source>
        <translation>Le curseur n&apos;est pas dans un bloc avec une donne : placez-le dans un diagramme ou un tableau de l&apos;article.</translation>
    </message>
    <message>
        <source>dens beregning for det ændrede spil er der ikke; indsæt den igen, når tabellen er klar</source>
        <translation>son calcul pour la donne modifiée n&apos;est pas là ; insérez-le de nouveau quand le tableau est prêt</translation>
    </message>
    <message>
        <source>Blokken på linje %1: %2.</source>
        <translation>Le bloc de la ligne %1 : %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n blok(ke) er ikke skrevet igen:</source>
        <translation>
            <numerusform>%n bloc n&apos;a pas été réécrit :</numerusform>
            <numerusform>%n blocs n&apos;ont pas été réécrits :</numerusform>
        </translation>
    </message>
    <message>
        <source>Gem som P&amp;BN…</source>
        <translation>Enregistrer en P&amp;BN…</translation>
    </message>
    <message>
        <source>Gem som websid&amp;e…</source>
        <translation>Enre&amp;gistrer en page web…</translation>
    </message>
    <message>
        <source>Kopiér som websi&amp;de</source>
        <translation>&amp;Copier en page web</translation>
    </message>
    <message>
        <source>Gem som webside</source>
        <translation>Enregistrer en page web</translation>
    </message>
    <message>
        <source>Websider (*.html *.htm)</source>
        <translation>Pages web (*.html *.htm)</translation>
    </message>
    <message>
        <source>Spillet på diagramsiden er ikke i aftenens fil, så der er ingen resultater at indsætte; tag spillet fra listen over aftenens spil.</source>
        <translation>La donne de la page du diagramme n&apos;est pas dans le fichier de la soirée, il n&apos;y a donc aucun résultat à insérer ; prenez la donne dans la liste des donnes de la soirée.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Nyheder/Programmeringslog</source>
        <translation>Nouveautés/Journal de développement</translation>
    </message>
</context>
<context>
    <name>vedholt::analysis::Interest</name>
    <message>
        <source>ved det ene bord</source>
        <translation>à la seule table</translation>
    </message>
    <message>
        <source>ved %1 af %2 borde</source>
        <translation>à %1 tables sur %2</translation>
    </message>
    <message>
        <source>sving på %1</source>
        <translation>écart de %1</translation>
    </message>
    <message>
        <source>storslem står, ingen meldte den</source>
        <translation>le grand chelem gagne, personne ne l&apos;a demandé</translation>
    </message>
    <message>
        <source>lilleslem står, ingen meldte den</source>
        <translation>le petit chelem gagne, personne ne l&apos;a demandé</translation>
    </message>
    <message>
        <source>storslem står, meldt %1</source>
        <translation>le grand chelem gagne, demandé %1</translation>
    </message>
    <message>
        <source>lilleslem står, meldt %1</source>
        <translation>le petit chelem gagne, demandé %1</translation>
    </message>
    <message>
        <source>udgang står, ingen meldte den</source>
        <translation>la manche gagne, personne ne l&apos;a demandée</translation>
    </message>
    <message>
        <source>udgang står, meldt %1</source>
        <translation>la manche gagne, demandée %1</translation>
    </message>
    <message>
        <source>%1 nåede ikke par (%2) %3</source>
        <translation>%1 n&apos;a pas atteint le par (%2) %3</translation>
    </message>
    <message>
        <source>%1 gik en ned %2, dobbelt dummy står den</source>
        <translation>%1 a chuté d&apos;une levée %2, en double mort il gagne</translation>
    </message>
    <message>
        <source>%1 gik ned %2, dobbelt dummy står den</source>
        <translation>%1 a chuté %2, en double mort il gagne</translation>
    </message>
    <message>
        <source>%1 vandt %2, dobbelt dummy går den ned</source>
        <translation>%1 a gagné %2, en double mort il chute</translation>
    </message>
    <message>
        <source>ved ét bord</source>
        <translation>à une table</translation>
    </message>
    <message>
        <source>ved %1 borde</source>
        <translation>à %1 tables</translation>
    </message>
    <message>
        <source>udspillet %1 gav %2 væk %3</source>
        <translation>l&apos;entame %1 a donné %2 %3</translation>
    </message>
    <message>
        <source>udspillet %1 alene bankede %2 %3</source>
        <translation>seule l&apos;entame %1 a battu %2 %3</translation>
    </message>
    <message>
        <source>%1 har %2-%3-%4-%5</source>
        <translation>%1 a %2-%3-%4-%5</translation>
    </message>
    <message>
        <source>%1 har %2 %3</source>
        <translation>%1 a %2 %3</translation>
    </message>
</context>
<context>
    <name>vedholt::app::ArticleBlocks</name>
    <message>
        <source>rettet i hånden</source>
        <translation>modifié à la main</translation>
    </message>
</context>
<context>
    <name>vedholt::app::ArticleKeeper</name>
    <message>
        <source>Kladden kunne ikke gemmes i &quot;%1&quot;: %2. Vedholt fortsætter, men artiklen gemmes ikke som kladde.</source>
        <translation>Le brouillon n&apos;a pas pu être enregistré dans « %1 » : %2. Vedholt continue, mais l&apos;article n&apos;est plus gardé comme brouillon.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::DoubleDummyPanel</name>
    <message>
        <source>Dobbelt dummy</source>
        <translation>Double mort</translation>
    </message>
    <message>
        <source> Tabellen sættes ind i artiklen, når den er klar.</source>
        <translation> Le tableau sera inséré dans l&apos;article dès qu&apos;il sera prêt.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::LeadPanel</name>
    <message>
        <source>Udspilsanalyse</source>
        <translation>Analyse d&apos;entame</translation>
    </message>
    <message>
        <source> Analysen sættes ind i artiklen, når den er klar.</source>
        <translation> L&apos;analyse sera insérée dans l&apos;article dès qu&apos;elle sera prête.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::LiveCalculation</name>
    <message>
        <source>Beregner …</source>
        <translation>Calcul en cours…</translation>
    </message>
    <message>
        <source>Beregningen mislykkedes</source>
        <translation>Le calcul a échoué</translation>
    </message>
    <message>
        <source>Beregningen tog for lang tid</source>
        <translation>Le calcul a pris trop de temps</translation>
    </message>
</context>
<context>
    <name>vedholt::app::PlayPanel</name>
    <message>
        <source>Spilforløb</source>
        <translation>Déroulement du jeu</translation>
    </message>
    <message>
        <source>Stik i spilforløbet</source>
        <translation>Levées du jeu</translation>
    </message>
    <message>
        <source>Stilling efter stikket</source>
        <translation>Position après la levée</translation>
    </message>
    <message>
        <source>Ud</source>
        <translation>Ent.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::SessionWindow</name>
    <message>
        <source>Spil</source>
        <translation>Donne</translation>
    </message>
    <message>
        <source>Giver/zone</source>
        <translation>Donneur/vuln.</translation>
    </message>
    <message>
        <source>Hænder</source>
        <translation>Mains</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Kontrakter</source>
        <translation>Contrats</translation>
    </message>
    <message>
        <source>NS-score</source>
        <translation>Score NS</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Marques</translation>
    </message>
    <message>
        <source>Slem</source>
        <translation>Chelem</translation>
    </message>
    <message>
        <source>Under par</source>
        <translation>Sous le par</translation>
    </message>
    <message>
        <source>Sving</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Udspil</source>
        <translation>Entame</translation>
    </message>
    <message>
        <source>Stik mod dobbelt dummy</source>
        <translation>Levées contre le double mort</translation>
    </message>
    <message>
        <source>Fordeling</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>Styrke</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Aftenens spil</source>
        <translation>Donnes de la soirée</translation>
    </message>
    <message>
        <source>Spillene</source>
        <translation>Les donnes</translation>
    </message>
    <message>
        <source>Et spil pr. linje. Enter eller dobbeltklik sætter spillet på diagramsiden.</source>
        <translation>Une donne par ligne. Entrée ou un double clic met la donne sur la page du diagramme.</translation>
    </message>
    <message>
        <source>Vis spil med flaget</source>
        <translation>Afficher les donnes avec la marque</translation>
    </message>
    <message>
        <source>&amp;Vis:</source>
        <translation>&amp;Voir :</translation>
    </message>
    <message>
        <source>Sortér efter</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>S&amp;ortér efter:</source>
        <translation>&amp;Trier par :</translation>
    </message>
    <message>
        <source>Fa&amp;ldende</source>
        <translation>Décroi&amp;ssant</translation>
    </message>
    <message>
        <source>Dobbelt dummy beregnes</source>
        <translation>Calcul du double mort</translation>
    </message>
    <message>
        <source>%v af %m</source>
        <translation>%v sur %m</translation>
    </message>
    <message>
        <source>Aftenens spil – %1</source>
        <translation>Donnes de la soirée – %1</translation>
    </message>
    <message>
        <source>Vores par og filens optimale score er forskellige</source>
        <translation>Notre par et le score optimal du fichier diffèrent</translation>
    </message>
    <message>
        <source>1 række kan ikke læses</source>
        <translation>1 ligne ne peut pas être lue</translation>
    </message>
    <message>
        <source>%1 rækker kan ikke læses</source>
        <translation>%1 lignes ne peuvent pas être lues</translation>
    </message>
    <message>
        <source>Alle spil (%1)</source>
        <translation>Toutes les donnes (%1)</translation>
    </message>
    <message>
        <source>Dobbelt dummy beregnes: %1 af %2 tabeller</source>
        <translation>Calcul du double mort : %1 tables sur %2</translation>
    </message>
    <message>
        <source>Udspillene regnes ud: %1 tilbage</source>
        <translation>Analyse des entames : %1 restantes</translation>
    </message>
    <message>
        <source>Beregningen er standset: %1 af %2 tabeller</source>
        <translation>Calcul arrêté : %1 tables sur %2</translation>
    </message>
    <message>
        <source>%1 spil</source>
        <translation>%1 donnes</translation>
    </message>
    <message>
        <source>; %1 kunne ikke beregnes</source>
        <translation>; %1 n&apos;ont pas pu être calculées</translation>
    </message>
    <message>
        <source>F&amp;iler</source>
        <translation>Fic&amp;hier</translation>
    </message>
    <message>
        <source>Gem &amp;håndkort som PDF…</source>
        <translation>Enregistrer les &amp;fiches de donnes en PDF…</translation>
    </message>
    <message>
        <source>Håndkortene kan gemmes, når dobbelt dummy er beregnet for alle spil.</source>
        <translation>Les fiches de donnes pourront être enregistrées quand le double mort sera calculé pour toutes les donnes.</translation>
    </message>
    <message>
        <source>Gem håndkort som PDF</source>
        <translation>Enregistrer les fiches de donnes en PDF</translation>
    </message>
    <message>
        <source>PDF-filer (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Interesse</source>
        <translation>Intérêt</translation>
    </message>
    <message>
        <source>Bordenes resultater</source>
        <translation>Les résultats des tables</translation>
    </message>
    <message>
        <source>Et bord pr. linje. Enter eller dobbeltklik sætter bordets kontrakt og udspil på diagramsiden.</source>
        <translation>Une table par ligne. Entrée ou un double clic met le contrat et l&apos;entame de la table sur la page du diagramme.</translation>
    </message>
    <message>
        <source>Bord</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Kontrakt</source>
        <translation>Contrat</translation>
    </message>
    <message>
        <source>Stik</source>
        <translation>Levées</translation>
    </message>
</context>
<context>
    <name>vedholt::app::WebPageWindow</name>
    <message>
        <source>Artiklen som webside</source>
        <translation>L&apos;article en page web</translation>
    </message>
    <message>
        <source>Artiklen</source>
        <translation>L&apos;article</translation>
    </message>
</context>
<context>
    <name>vedholt::article</name>
    <message>
        <source>Blokken husker ingen beregning at skrive den ud fra</source>
        <translation>Le bloc ne garde aucun calcul à partir duquel le réécrire</translation>
    </message>
    <message>
        <source>Spil %1 kan ikke vises: %2</source>
        <translation>La donne %1 ne peut pas être affichée : %2</translation>
    </message>
</context>
<context>
    <name>vedholt::cli::CommandLine</name>
    <message>
        <source>%1 kender ikke tilvalget %2</source>
        <translation>%1 ne connaît pas l&apos;option %2</translation>
    </message>
    <message>
        <source>tilvalget %1 mangler sin værdi</source>
        <translation>il manque la valeur de l&apos;option %1</translation>
    </message>
    <message>
        <source>tilvalget %1 tager ingen værdi</source>
        <translation>l&apos;option %1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>--language skal have en sprogkode: %1</source>
        <translation>--language demande un code de langue : %1</translation>
    </message>
    <message>
        <source>tilvalget %1 er givet mere end én gang</source>
        <translation>l&apos;option %1 est donnée plus d&apos;une fois</translation>
    </message>
    <message>
        <source>%1 mangler %2</source>
        <translation>il manque %2 à %1</translation>
    </message>
    <message>
        <source>for mange argumenter til %1: %2</source>
        <translation>trop d&apos;arguments pour %1 : %2</translation>
    </message>
    <message>
        <source>%1 skal være et helt tal, ikke &apos;%2&apos;</source>
        <translation>%1 doit être un nombre entier, pas &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 tager ikke &apos;%2&apos;, kun %3</source>
        <translation>%1 ne prend pas &apos;%2&apos;, seulement %3</translation>
    </message>
    <message>
        <source>%1 skal have %2 eller %3</source>
        <translation>%1 demande %2 ou %3</translation>
    </message>
    <message>
        <source>Standardinput kan ikke bruges: %1.</source>
        <translation>L&apos;entrée standard est inutilisable : %1.</translation>
    </message>
    <message>
        <source>markeringen %1 %2 skærer et tegn over</source>
        <translation>la sélection %1 %2 coupe un caractère en deux</translation>
    </message>
    <message>
        <source>linje %1 i inputtet er ikke %2</source>
        <translation>la ligne %1 de l&apos;entrée n&apos;est pas %2</translation>
    </message>
    <message>
        <source>linje %1 i inputtet angiver %2 en gang til</source>
        <translation>la ligne %1 de l&apos;entrée nomme %2 une seconde fois</translation>
    </message>
    <message>
        <source>kun ét af %1 og %2</source>
        <translation>une seule de %1 et %2</translation>
    </message>
    <message>
        <source>--timeout skal have et antal sekunder over 0</source>
        <translation>--timeout demande un nombre de secondes supérieur à 0</translation>
    </message>
    <message>
        <source>ukendt sprog &apos;%1&apos;; koderne er %2</source>
        <translation>langue inconnue &apos;%1&apos; ; les codes sont %2</translation>
    </message>
    <message>
        <source>--top skal have et antal spil på 1 eller flere</source>
        <translation>--top demande un nombre de donnes d&apos;au moins 1</translation>
    </message>
    <message>
        <source>--flags skal have en liste af markeringer som slam,lead</source>
        <translation>--flags demande une liste de marques comme slam,lead</translation>
    </message>
    <message>
        <source>ukendt kommando &apos;%1&apos;</source>
        <translation>commande inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>ingen kommando er givet</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>vedholt-text: standardoutput kan ikke skrives</source>
        <translation>vedholt-text : impossible d&apos;écrire la sortie standard</translation>
    </message>
    <message>
        <source>Beregningen tog mere end %1 sekunder</source>
        <translation>Le calcul a pris plus de %1 secondes</translation>
    </message>
</context>
<context>
    <name>vedholt::cli::Session</name>
    <message>
        <source>Dobbelt dummy beregnes: %1 af %2 tabeller</source>
        <translation>Calcul du double mort : %1 tables sur %2</translation>
    </message>
    <message>
        <source>Udspillene regnes ud: %1 tilbage</source>
        <translation>Analyse des entames : %1 restantes</translation>
    </message>
</context>
<context>
    <name>vedholt::ui</name>
    <message>
        <source>Artikler (*.txt);;Alle filer (*)</source>
        <translation>Articles (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Åbn artikel</source>
        <translation>Ouvrir un article</translation>
    </message>
    <message>
        <source>Gem artikel som</source>
        <translation>Enregistrer l&apos;article sous</translation>
    </message>
    <message>
        <source>Annullér</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Gem</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Gem &amp;ikke</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Annullér</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>vedholt::ui::DocumentView</name>
    <message>
        <source>&amp;Kopiér</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Markér &amp;alt</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
</TS>
