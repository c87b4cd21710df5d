<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="da">
<context>
    <name>ArticleFile</name>
    <message>
        <source>Filen er ikke en tekstfil (den indeholder NUL-tegn)</source>
        <translation>Die Datei ist keine Textdatei (sie enthält NUL-Zeichen)</translation>
    </message>
    <message>
        <source>Filen er større end 64 MB</source>
        <translation>Die Datei ist größer als 64 MB</translation>
    </message>
    <message>
        <source>Filen &quot;%1&quot; kunne ikke åbnes: %2.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Artiklen kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>Der Artikel konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>Auction</name>
    <message>
        <source>meldingen &apos;%1&apos; kan ikke læses</source>
        <translation>das Gebot &apos;%1&apos; ist nicht lesbar</translation>
    </message>
    <message>
        <source>meldingerne kan ikke læses uden en giver i Giver/zone</source>
        <translation>die Reizung ist ohne Teiler in Teiler/Gefahr nicht lesbar</translation>
    </message>
    <message>
        <source>udspillet &apos;%1&apos; kan ikke læses</source>
        <translation>das Ausspiel &apos;%1&apos; ist nicht lesbar</translation>
    </message>
    <message>
        <source>Meldingen fortsætter efter de afsluttende pas</source>
        <translation>Die Reizung geht nach den abschließenden Passe weiter</translation>
    </message>
    <message>
        <source>Meldingen &apos;?&apos; er ukendt, så kontrakten kan ikke findes</source>
        <translation>Das Gebot &apos;?&apos; ist unbekannt, daher lässt sich der Kontrakt nicht bestimmen</translation>
    </message>
    <message>
        <source>%1 kan ikke meldes efter %2</source>
        <translation>%1 kann nach %2 nicht geboten werden</translation>
    </message>
    <message>
        <source>D kan kun meldes efter en udoblet melding fra modparten</source>
        <translation>X ist nur nach einem ungedoppelten Gebot der Gegner erlaubt</translation>
    </message>
    <message>
        <source>RD kan kun meldes efter modpartens dobling</source>
        <translation>XX ist nur nach einem Kontra der Gegner erlaubt</translation>
    </message>
    <message>
        <source>Ingen kontrakt i meldingen</source>
        <translation>Kein Kontrakt in der Reizung</translation>
    </message>
    <message>
        <source>Meldingen er ikke slut</source>
        <translation>Die Reizung ist nicht beendet</translation>
    </message>
</context>
<context>
    <name>CardPlay</name>
    <message>
        <source>%1 har ikke %2</source>
        <translation>%1 hat %2 nicht</translation>
    </message>
    <message>
        <source>Spillet kan ikke følges, før %1s hånd kendes</source>
        <translation>Das Spiel kann erst verfolgt werden, wenn die Hand von %1 bekannt ist</translation>
    </message>
    <message>
        <source>Spilforløbet kan ikke følges uden en kontrakt i meldingen</source>
        <translation>Der Spielverlauf kann ohne Kontrakt in der Reizung nicht verfolgt werden</translation>
    </message>
    <message>
        <source>Stik %1: %2 har ikke %3</source>
        <translation>Stich %1: %2 hat %3 nicht</translation>
    </message>
    <message>
        <source>Stik %1: %2 er allerede spillet i stik %3</source>
        <translation>Stich %1: %2 wurde schon in Stich %3 gespielt</translation>
    </message>
    <message>
        <source>Stik %1: %2 spiller %3, men har %4 og skal bekende</source>
        <translation>Stich %1: %2 spielt %3, hat aber %4 und muss bedienen</translation>
    </message>
    <message>
        <source>Stik %1: %2 skal spille ud, ikke %3</source>
        <translation>Stich %1: %2 muss ausspielen, nicht %3</translation>
    </message>
    <message>
        <source>Stik %1: %2 skal spille, ikke %3</source>
        <translation>Stich %1: %2 ist am Zug, nicht %3</translation>
    </message>
    <message>
        <source>Stik %1: kravet på %2 stik passer ikke, da spilfører har %3 og %4 stik er tilbage</source>
        <translation>Stich %1: der Claim von %2 Stichen passt nicht, da der Alleinspieler %3 hat und %4 Stiche übrig sind</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Et diagram skal indeholde præcis 12 linier med indhold</source>
        <translation>Ein Diagramm muss genau 12 Zeilen mit Inhalt haben</translation>
    </message>
    <message>
        <source>Fra BBO: fandt kun %1 af 16 farver</source>
        <translation>Von BBO: nur %1 von 16 Farben gefunden</translation>
    </message>
    <message>
        <source>Indsæt 4, 8, 12 eller 16 linier med indhold</source>
        <translation>Fügen Sie 4, 8, 12 oder 16 Zeilen mit Inhalt ein</translation>
    </message>
</context>
<context>
    <name>DealCheck</name>
    <message>
        <source>kort &apos;%1&apos; uden farve hos %2</source>
        <translation>Karte &apos;%1&apos; ohne Farbe bei %2</translation>
    </message>
    <message>
        <source>ukendt kort &apos;%1&apos; hos %2</source>
        <translation>unbekannte Karte &apos;%1&apos; bei %2</translation>
    </message>
    <message>
        <source>%1 står to gange</source>
        <translation>%1 steht zweimal</translation>
    </message>
    <message>
        <source>%1 har %2 kort</source>
        <translation>%1 hat %2 Karten</translation>
    </message>
    <message>
        <source>der er ingen kort i spillet</source>
        <translation>das Board enthält keine Karten</translation>
    </message>
    <message>
        <source>%1 har ingen kort</source>
        <translation>%1 hat keine Karten</translation>
    </message>
</context>
<context>
    <name>DealForms</name>
    <message>
        <source>Teksten i filen er ikke et spil: %1</source>
        <translation>Der Text in der Datei ist kein Board: %1</translation>
    </message>
    <message>
        <source>Teksten på clipboardet er ikke et spil: %1</source>
        <translation>Der Text in der Zwischenablage ist kein Board: %1</translation>
    </message>
    <message>
        <source>Spillet i filen kan ikke bruges: %1</source>
        <translation>Das Board in der Datei ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>Spillet på clipboardet kan ikke bruges: %1</source>
        <translation>Das Board in der Zwischenablage ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>Spillet kan ikke skrives ud: %1</source>
        <translation>Das Board kann nicht ausgegeben werden: %1</translation>
    </message>
    <message>
        <source>Teksten fra standardinput er ikke et spil: %1</source>
        <translation>Der Text aus der Standardeingabe ist kein Board: %1</translation>
    </message>
    <message>
        <source>Spillet fra standardinput kan ikke bruges: %1</source>
        <translation>Das Board aus der Standardeingabe ist nicht verwendbar: %1</translation>
    </message>
</context>
<context>
    <name>DealString</name>
    <message>
        <source>PBN-spillets Deal-tag kan ikke læses</source>
        <translation>Der Deal-Tag des PBN-Boards ist nicht lesbar</translation>
    </message>
    <message>
        <source>hånden hos %1 har ikke fire farver</source>
        <translation>die Hand von %1 hat nicht vier Farben</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>Filen findes ikke</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Mappen findes ikke</source>
        <translation>Der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>En del af stien er ikke en mappe</source>
        <translation>Ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>Navnet er en mappe</source>
        <translation>Der Name ist ein Ordner</translation>
    </message>
    <message>
        <source>Adgang nægtet</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Filsystemet er skrivebeskyttet</source>
        <translation>Das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Der er ikke mere plads på disken</source>
        <translation>Auf der Festplatte ist kein Platz mehr</translation>
    </message>
    <message>
        <source>Din diskkvote er brugt op</source>
        <translation>Ihr Festplattenkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>Filen er for stor til filsystemet</source>
        <translation>Die Datei ist zu groß für das Dateisystem</translation>
    </message>
    <message>
        <source>Disken meldte en fejl ved læsning eller skrivning</source>
        <translation>Die Festplatte meldete einen Fehler beim Lesen oder Schreiben</translation>
    </message>
    <message>
        <source>Navnet er for langt</source>
        <translation>Der Name ist zu lang</translation>
    </message>
    <message>
        <source>Stien indeholder for mange symbolske links</source>
        <translation>Der Pfad enthält zu viele symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>Der er for mange åbne filer</source>
        <translation>Es sind zu viele Dateien geöffnet</translation>
    </message>
    <message>
        <source>Der er ikke hukommelse nok</source>
        <translation>Es ist nicht genug Speicher vorhanden</translation>
    </message>
    <message>
        <source>Filen er i brug</source>
        <translation>Die Datei wird gerade verwendet</translation>
    </message>
    <message>
        <source>Navnet kan ikke bruges på dette filsystem</source>
        <translation>Der Name ist auf diesem Dateisystem nicht zulässig</translation>
    </message>
    <message>
        <source>Enheden findes ikke</source>
        <translation>Das Gerät existiert nicht</translation>
    </message>
    <message>
        <source>Filen findes ikke længere på netværksdrevet</source>
        <translation>Die Datei existiert nicht mehr auf dem Netzlaufwerk</translation>
    </message>
    <message>
        <source>Netværksdrevet svarer ikke</source>
        <translation>Das Netzlaufwerk antwortet nicht</translation>
    </message>
    <message>
        <source>Ukendt fejl nr. %1 fra systemet</source>
        <translation>Unbekannter Fehler Nr. %1 vom System</translation>
    </message>
    <message>
        <source>Navnet er ikke en almindelig fil</source>
        <translation>Der Name ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>Åbent rum</source>
        <translation>Offener Raum</translation>
    </message>
    <message>
        <source>Lukket rum</source>
        <translation>Geschlossener Raum</translation>
    </message>
    <message>
        <source>bord %1</source>
        <translation>Tisch %1</translation>
    </message>
</context>
<context>
    <name>HandRecords</name>
    <message>
        <source>Håndkortene kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>Die Handverteilungen konnten nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>Leads</name>
    <message>
        <source>Meldingen &apos;%1&apos; kan ikke læses</source>
        <translation>Das Gebot &apos;%1&apos; ist nicht lesbar</translation>
    </message>
    <message>
        <source>Meldingen kan ikke læses uden en giver i Giver/zone</source>
        <translation>Die Reizung ist ohne Teiler in Teiler/Gefahr nicht lesbar</translation>
    </message>
    <message>
        <source>Ingen kontrakt i meldingen</source>
        <translation>Kein Kontrakt in der Reizung</translation>
    </message>
</context>
<context>
    <name>PbnDocument</name>
    <message>
        <source>Kommentaren, der begynder i linje %1, slutter ikke med }, så resten af dokumentet ville gå tabt.</source>
        <translation>Der Kommentar, der in Zeile %1 beginnt, endet nicht mit }, sodass der Rest des Dokuments verloren ginge.</translation>
    </message>
    <message>
        <source>Teksten er ikke et PBN-dokument: den har intet tag som [Board &quot;1&quot;] og begynder ikke med &quot;% PBN&quot;.</source>
        <translation>Der Text ist kein PBN-Dokument: Er hat kein Tag wie [Board &quot;1&quot;] und beginnt nicht mit „% PBN“.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>PDF-filen kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>Die PDF-Datei konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Billedet kunne ikke laves: der er ikke hukommelse nok.</source>
        <translation>Das Bild konnte nicht erstellt werden: Es ist nicht genug Speicher vorhanden.</translation>
    </message>
    <message>
        <source>Billedet kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>Das Bild konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>PlayValues</name>
    <message>
        <source>%1 har ikke %2</source>
        <translation>%1 hat %2 nicht</translation>
    </message>
    <message>
        <source>Spilforløbet har ikke %1 kort</source>
        <translation>Der Spielverlauf hat keine %1 Karten</translation>
    </message>
    <message>
        <source>Et stik under vejs har højst tre kort</source>
        <translation>Ein laufender Stich hat höchstens drei Karten</translation>
    </message>
    <message>
        <source>%1 er med to gange</source>
        <translation>%1 ist zweimal dabei</translation>
    </message>
    <message>
        <source>%1s hånd kendes ikke</source>
        <translation>Die Hand von %1 ist nicht bekannt</translation>
    </message>
    <message>
        <source>%1s hånd har kort uden farve</source>
        <translation>Die Hand von %1 hat Karten ohne Farbe</translation>
    </message>
    <message>
        <source>%1s hånd har et ukendt kort</source>
        <translation>Die Hand von %1 hat eine unbekannte Karte</translation>
    </message>
    <message>
        <source>Hænderne passer ikke til stikket under vejs</source>
        <translation>Die Hände passen nicht zum laufenden Stich</translation>
    </message>
    <message>
        <source>Der er ingen kort at spille</source>
        <translation>Es gibt keine Karten zu spielen</translation>
    </message>
</context>
<context>
    <name>Position</name>
    <message>
        <source>Spillet har intet spilforløb</source>
        <translation>Das Board hat keinen Spielverlauf</translation>
    </message>
    <message>
        <source>Stikket skal være fra 0 til 13, ikke %1</source>
        <translation>Der Stich muss zwischen 0 und 13 liegen, nicht %1</translation>
    </message>
    <message>
        <source>Spilforløbet har kun %1 hele stik</source>
        <translation>Der Spielverlauf hat nur %1 vollständige Stiche</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som score; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Das Feld „%1“ in der Spalte %2 ist als Score nicht lesbar; korrigieren Sie es, oder schreiben Sie - für nichts oder ? für unbekannt.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som kontrakt; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Das Feld „%1“ in der Spalte %2 ist als Kontrakt nicht lesbar; korrigieren Sie es, oder schreiben Sie - für nichts oder ? für unbekannt.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som spilfører; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Das Feld „%1“ in der Spalte %2 ist als Alleinspieler nicht lesbar; korrigieren Sie es, oder schreiben Sie - für nichts oder ? für unbekannt.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som antal stik; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Das Feld „%1“ in der Spalte %2 ist als Stichzahl nicht lesbar; korrigieren Sie es, oder schreiben Sie - für nichts oder ? für unbekannt.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som udspil; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Das Feld „%1“ in der Spalte %2 ist als Ausspiel nicht lesbar; korrigieren Sie es, oder schreiben Sie - für nichts oder ? für unbekannt.</translation>
    </message>
    <message>
        <source>Rækken »%1« har et anførselstegn, der ikke bliver lukket; luk navnet med et anførselstegn.</source>
        <translation>Die Zeile „%1“ hat ein Anführungszeichen, das nicht geschlossen wird; schließen Sie den Namen mit einem Anführungszeichen.</translation>
    </message>
    <message>
        <source>Rækken »%1« har %2 felter, men tabellen %3 har %4 kolonner; giv rækken ét felt for hver kolonne.</source>
        <translation>Die Zeile „%1“ hat %2 Felder, aber die Tabelle %3 hat %4 Spalten; geben Sie der Zeile ein Feld für jede Spalte.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Spillet er meldt pas rundt, men rækken giver en score; ret kontrakten eller scoren.</source>
        <translation>Das Board wurde eingepasst, aber die Zeile gibt einen Score an; korrigieren Sie den Kontrakt oder den Score.</translation>
    </message>
    <message>
        <source>Rækken siger ikke både kontrakt og spillefører; skriv dem, så resultatet kan regnes ud.</source>
        <translation>Die Zeile nennt nicht Kontrakt und Alleinspieler zugleich; schreiben Sie beide, damit das Ergebnis berechnet werden kann.</translation>
    </message>
    <message>
        <source>Rækken har hverken stik eller en score, kontrakten kan give; ret Result eller scoren.</source>
        <translation>Die Zeile hat weder Stiche noch einen Score, den der Kontrakt ergeben kann; korrigieren Sie Result oder den Score.</translation>
    </message>
    <message>
        <source>Spillet har ingen meldinger, så kontrakten er ukendt.</source>
        <translation>Das Board hat keine Reizung, daher ist der Kontrakt unbekannt.</translation>
    </message>
    <message>
        <source>Spilforløbet slutter før sidste stik uden et krav, så stikkene er ukendte.</source>
        <translation>Der Spielverlauf endet vor dem letzten Stich ohne Claim, daher sind die Stiche unbekannt.</translation>
    </message>
    <message>
        <source>Spillet har ikke fire hænder på 13 kort, så det kan ikke regnes på.</source>
        <translation>Das Board hat nicht vier Hände zu 13 Karten, daher kann es nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Kontrakten i meldingerne er ikke den, kampens resultatlinje giver.</source>
        <translation>Der Kontrakt in der Reizung ist nicht der, den die Ergebniszeile des Kampfes angibt.</translation>
    </message>
    <message>
        <source>den er større end %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>den har ingen spil i PBN- eller LIN-form</source>
        <translation>sie enthält keine Boards im PBN- oder LIN-Format</translation>
    </message>
    <message>
        <source>Med %1 stik giver kontrakten %2 til Nord-Syd, men rækken har %3; ret Result eller scoren.</source>
        <translation>Mit %1 Stichen ergibt der Kontrakt %2 für Nord-Süd, die Zeile hat aber %3; korrigieren Sie Result oder das Ergebnis.</translation>
    </message>
    <message>
        <source>Filen har ikke spillets hænder; par og dobbelt dummy kræver dem.</source>
        <translation>Die Datei enthält die Hände des Boards nicht; Par und Double Dummy brauchen sie.</translation>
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
        <translation>Journalist</translation>
    </message>
    <message>
        <source>Turnering</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Tekst</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Tekst(kodefri)</source>
        <translation>Text (ohne Code)</translation>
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
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Indsæt fra clipboard</source>
        <translation>Aus Zwischenablage</translation>
    </message>
    <message>
        <source>på clipboardet</source>
        <translation>in der Zwischenablage</translation>
    </message>
    <message>
        <source>Artiklen er ikke gemt. Vil du gemme den først?</source>
        <translation>Der Artikel ist nicht gespeichert. Möchten Sie ihn zuerst speichern?</translation>
    </message>
    <message>
        <source>Artiklen er ændret. Vil du gemme ændringerne i &quot;%1&quot; først?</source>
        <translation>Der Artikel wurde geändert. Möchten Sie die Änderungen in „%1“ zuerst speichern?</translation>
    </message>
    <message>
        <source>Der er ingen kladder at gendanne.</source>
        <translation>Es gibt keine Entwürfe zum Wiederherstellen.</translation>
    </message>
    <message>
        <source>Gendan kladde</source>
        <translation>Entwurf wiederherstellen</translation>
    </message>
    <message>
        <source>Vælg den kladde, der skal gendannes:</source>
        <translation>Wählen Sie den Entwurf, der wiederhergestellt werden soll:</translation>
    </message>
    <message>
        <source>Gendan</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Spil</source>
        <translation>&amp;Board</translation>
    </message>
    <message>
        <source>&amp;Nyt spil</source>
        <translation>&amp;Neues Board</translation>
    </message>
    <message>
        <source>&amp;Fortryd spil</source>
        <translation>Board &amp;rückgängig</translation>
    </message>
    <message>
        <source>&amp;Gentag spil</source>
        <translation>Board &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Drej med uret</source>
        <translation>Im &amp;Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Drej &amp;mod uret</source>
        <translation>&amp;Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Kopiér som &amp;PBN</source>
        <translation>Als &amp;PBN kopieren</translation>
    </message>
    <message>
        <source>Kopiér som &amp;LIN</source>
        <translation>Als &amp;LIN kopieren</translation>
    </message>
    <message>
        <source>Kopiér lin&amp;k til håndviser</source>
        <translation>Lin&amp;k zum Handviewer kopieren</translation>
    </message>
    <message>
        <source>&amp;Indsæt spil fra fil…</source>
        <translation>Board aus Datei &amp;einfügen…</translation>
    </message>
    <message>
        <source>Indsæt diagram &amp;her</source>
        <translation>Diagramm &amp;hier einfügen</translation>
    </message>
    <message>
        <source>Indsæt spil fra fil</source>
        <translation>Board aus Datei einfügen</translation>
    </message>
    <message>
        <source>Spil (*.pbn *.lin *.txt);;Alle filer (*)</source>
        <translation>Boards (*.pbn *.lin *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Filen kan ikke læses: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>den er større end 20 MB</source>
        <translation>sie ist größer als 20 MB</translation>
    </message>
    <message>
        <source>i filen</source>
        <translation>in der Datei</translation>
    </message>
    <message>
        <source>Spil %1 findes ikke %2. Vælg et spil:</source>
        <translation>Board %1 gibt es nicht %2. Wählen Sie ein Board:</translation>
    </message>
    <message>
        <source>Vælg et spil:</source>
        <translation>Wählen Sie ein Board:</translation>
    </message>
    <message>
        <source>Memo1Clear</source>
        <translation>Memo1Clear</translation>
    </message>
    <message>
        <source>Konvertér</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Memo2Clear</source>
        <translation>Memo2Clear</translation>
    </message>
    <message>
        <source>Analysér</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Find kandidat</source>
        <translation>Kandidat suchen</translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Indsæt diagram</source>
        <translation>Diagramm einfügen</translation>
    </message>
    <message>
        <source>Indsæt korttegn</source>
        <translation>Farbzeichen einfügen</translation>
    </message>
    <message>
        <source>Præformattér markeret tekst</source>
        <translation>Auswahl vorformatieren</translation>
    </message>
    <message>
        <source>Præformattér alt</source>
        <translation>Alles vorformatieren</translation>
    </message>
    <message>
        <source>Send html-kode til clipboard</source>
        <translation>HTML in Zwischenablage</translation>
    </message>
    <message>
        <source>Rotér</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Udfyld diagram</source>
        <translation>Diagramm ausfüllen</translation>
    </message>
    <message>
        <source>Dato</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Begivenhed</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Spil nummer</source>
        <translation>Board-Nr.</translation>
    </message>
    <message>
        <source>Giver/zone</source>
        <translation>Teiler/Gefahr</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Reizung</translation>
    </message>
    <message>
        <source>Udspil</source>
        <translation>Ausspiel</translation>
    </message>
    <message>
        <source>Vis %1</source>
        <translation>Zeige %1</translation>
    </message>
    <message>
        <source>&amp;Filer</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Åbn</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Gendan &amp;kladde</source>
        <translation>&amp;Entwurf wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Gem</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Gem &amp;som</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Afslut</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>N - V - Ø -S (Skriftretning)</source>
        <translation>N - W - O - S (Schreibrichtung)</translation>
    </message>
    <message>
        <source>N - Ø - S - V (Kompas)</source>
        <translation>N - O - S - W (Kompass)</translation>
    </message>
    <message>
        <source>Fra BBO</source>
        <translation>Von BBO</translation>
    </message>
    <message>
        <source>Sprog</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Svensk</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Norsk</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Engelsk</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Tysk</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Fransk</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spansk</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Dealer</translation>
    </message>
    <message>
        <source>Indsæt do&amp;bbelt dummy</source>
        <translation>D&amp;ouble Dummy einfügen</translation>
    </message>
    <message>
        <source>Indsæt &amp;udspilsanalyse</source>
        <translation>&amp;Ausspielanalyse einfügen</translation>
    </message>
    <message>
        <source>Hjælp</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Brugsvejledning</source>
        <translation>Benutzerhandbuch (auf Dänisch)</translation>
    </message>
    <message>
        <source>Nyheder/programmeringslog</source>
        <translation>Neuigkeiten/Entwicklungsprotokoll</translation>
    </message>
    <message>
        <source>Kopiér di&amp;agram som billede</source>
        <translation>&amp;Diagramm als Bild kopieren</translation>
    </message>
    <message>
        <source>G&amp;em diagram som billede…</source>
        <translation>Diagramm als Bild &amp;speichern…</translation>
    </message>
    <message>
        <source>Vis som &amp;webside</source>
        <translation>Als &amp;Webseite anzeigen</translation>
    </message>
    <message>
        <source>Gem som &amp;PDF…</source>
        <translation>Als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>Gem diagram som billede</source>
        <translation>Diagramm als Bild speichern</translation>
    </message>
    <message>
        <source>Billeder (*.png *.svg);;PNG-billede (*.png);;SVG-billede (*.svg)</source>
        <translation>Bilder (*.png *.svg);;PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Gem som PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF-filer (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Startliste</source>
        <translation>Startliste</translation>
    </message>
    <message>
        <source>Skiftevejledning</source>
        <translation>Wechselplan</translation>
    </message>
    <message>
        <source>Start turnering</source>
        <translation>Turnier starten</translation>
    </message>
    <message>
        <source>Beregn</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Runde %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Indsæt &amp;spilforløb</source>
        <translation>Spiel&amp;verlauf einfügen</translation>
    </message>
    <message>
        <source>Indsæt slutp&amp;osition</source>
        <translation>Ends&amp;tellung einfügen</translation>
    </message>
    <message>
        <source>Åbn a&amp;ftenens spil…</source>
        <translation>Boards des &amp;Abends öffnen…</translation>
    </message>
    <message>
        <source>Indsæt &amp;resultater</source>
        <translation>Ergebn&amp;isse einfügen</translation>
    </message>
    <message>
        <source>Åbn aftenens spil</source>
        <translation>Boards des Abends öffnen</translation>
    </message>
    <message>
        <source>Resultatfiler (*.pbn *.lin);;Alle filer (*)</source>
        <translation>Ergebnisdateien (*.pbn *.lin);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Spillet kan ikke sættes på diagramsiden: %1.</source>
        <translation>Das Board kann nicht auf die Diagrammseite gesetzt werden: %1.</translation>
    </message>
    <message>
        <source>filen har ikke dets kort</source>
        <translation>die Datei enthält seine Karten nicht</translation>
    </message>
    <message>
        <source>Der er ingen resultater at indsætte: åbn aftenens spil (Filer → Åbn aftenens spil…), og vælg et spil i listen.</source>
        <translation>Es gibt keine Ergebnisse zum Einfügen: Öffnen Sie die Boards des Abends (Datei → Boards des Abends öffnen…) und wählen Sie ein Board in der Liste.</translation>
    </message>
    <message>
        <source>Indsæt slutposition med bedste kor&amp;t</source>
        <translation>Endstellung mit &amp;besten Karten einfügen</translation>
    </message>
    <message>
        <source>&amp;Hent spillet fra artiklen</source>
        <translation>&amp;Austeilung aus dem Artikel holen</translation>
    </message>
    <message>
        <source>O&amp;pdatér spillet i artiklen</source>
        <translation>Austeilung im Artikel a&amp;ktualisieren</translation>
    </message>
    <message>
        <source>&amp;Artiklens sprog</source>
        <translation>&amp;Sprache des Artikels</translation>
    </message>
    <message>
        <source>Markøren står ikke i en blok med et spil: sæt den i et diagram eller en tabel i artiklen.</source>
        <translation>Der Cursor steht in keinem Block mit einer Austeilung: Setzen Sie ihn in ein Diagramm oder eine Tabelle des Artikels.</translation>
    </message>
    <message>
        <source>dens beregning for det ændrede spil er der ikke; indsæt den igen, når tabellen er klar</source>
        <translation>ihre Berechnung für die geänderte Austeilung fehlt; fügen Sie sie erneut ein, wenn die Tabelle fertig ist</translation>
    </message>
    <message>
        <source>Blokken på linje %1: %2.</source>
        <translation>Der Block in Zeile %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n blok(ke) er ikke skrevet igen:</source>
        <translation>
            <numerusform>%n Block wurde nicht neu geschrieben:</numerusform>
            <numerusform>%n Blöcke wurden nicht neu geschrieben:</numerusform>
        </translation>
    </message>
    <message>
        <source>Gem som P&amp;BN…</source>
        <translation>Als P&amp;BN speichern…</translation>
    </message>
    <message>
        <source>Gem som websid&amp;e…</source>
        <translation>Als Webseite spei&amp;chern…</translation>
    </message>
    <message>
        <source>Kopiér som websi&amp;de</source>
        <translation>Als Webseite &amp;kopieren</translation>
    </message>
    <message>
        <source>Gem som webside</source>
        <translation>Als Webseite speichern</translation>
    </message>
    <message>
        <source>Websider (*.html *.htm)</source>
        <translation>Webseiten (*.html *.htm)</translation>
    </message>
    <message>
        <source>Spillet på diagramsiden er ikke i aftenens fil, så der er ingen resultater at indsætte; tag spillet fra listen over aftenens spil.</source>
        <translation>Das Board auf der Diagrammseite ist nicht in der Datei des Abends, also gibt es keine Ergebnisse einzufügen; nehmen Sie das Board aus der Liste der Boards des Abends.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Nyheder/Programmeringslog</source>
        <translation>Neuigkeiten/Entwicklungsprotokoll</translation>
    </message>
</context>
<context>
    <name>vedholt::analysis::Interest</name>
    <message>
        <source>ved det ene bord</source>
        <translation>am einzigen Tisch</translation>
    </message>
    <message>
        <source>ved %1 af %2 borde</source>
        <translation>an %1 von %2 Tischen</translation>
    </message>
    <message>
        <source>sving på %1</source>
        <translation>Swing von %1</translation>
    </message>
    <message>
        <source>storslem står, ingen meldte den</source>
        <translation>ein Großschlemm geht, niemand hat ihn gereizt</translation>
    </message>
    <message>
        <source>lilleslem står, ingen meldte den</source>
        <translation>ein Kleinschlemm geht, niemand hat ihn gereizt</translation>
    </message>
    <message>
        <source>storslem står, meldt %1</source>
        <translation>ein Großschlemm geht, gereizt %1</translation>
    </message>
    <message>
        <source>lilleslem står, meldt %1</source>
        <translation>ein Kleinschlemm geht, gereizt %1</translation>
    </message>
    <message>
        <source>udgang står, ingen meldte den</source>
        <translation>ein Vollspiel geht, niemand hat es gereizt</translation>
    </message>
    <message>
        <source>udgang står, meldt %1</source>
        <translation>ein Vollspiel geht, gereizt %1</translation>
    </message>
    <message>
        <source>%1 nåede ikke par (%2) %3</source>
        <translation>%1 erreichte Par (%2) nicht %3</translation>
    </message>
    <message>
        <source>%1 gik en ned %2, dobbelt dummy står den</source>
        <translation>%1 ging einen Faller %2, double dummy geht er</translation>
    </message>
    <message>
        <source>%1 gik ned %2, dobbelt dummy står den</source>
        <translation>%1 ging down %2, double dummy geht er</translation>
    </message>
    <message>
        <source>%1 vandt %2, dobbelt dummy går den ned</source>
        <translation>%1 wurde erfüllt %2, double dummy fällt er</translation>
    </message>
    <message>
        <source>ved ét bord</source>
        <translation>an einem Tisch</translation>
    </message>
    <message>
        <source>ved %1 borde</source>
        <translation>an %1 Tischen</translation>
    </message>
    <message>
        <source>udspillet %1 gav %2 væk %3</source>
        <translation>der Ausspiel %1 schenkte %2 %3</translation>
    </message>
    <message>
        <source>udspillet %1 alene bankede %2 %3</source>
        <translation>nur das Ausspiel %1 schlug %2 %3</translation>
    </message>
    <message>
        <source>%1 har %2-%3-%4-%5</source>
        <translation>%1 hat %2-%3-%4-%5</translation>
    </message>
    <message>
        <source>%1 har %2 %3</source>
        <translation>%1 hat %2 %3</translation>
    </message>
</context>
<context>
    <name>vedholt::app::ArticleBlocks</name>
    <message>
        <source>rettet i hånden</source>
        <translation>von Hand geändert</translation>
    </message>
</context>
<context>
    <name>vedholt::app::ArticleKeeper</name>
    <message>
        <source>Kladden kunne ikke gemmes i &quot;%1&quot;: %2. Vedholt fortsætter, men artiklen gemmes ikke som kladde.</source>
        <translation>Der Entwurf konnte nicht in „%1“ gespeichert werden: %2. Vedholt arbeitet weiter, aber der Artikel wird nicht als Entwurf gesichert.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::DoubleDummyPanel</name>
    <message>
        <source>Dobbelt dummy</source>
        <translation>Double Dummy</translation>
    </message>
    <message>
        <source> Tabellen sættes ind i artiklen, når den er klar.</source>
        <translation> Die Tabelle kommt in den Artikel, sobald sie fertig ist.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::LeadPanel</name>
    <message>
        <source>Udspilsanalyse</source>
        <translation>Ausspielanalyse</translation>
    </message>
    <message>
        <source> Analysen sættes ind i artiklen, når den er klar.</source>
        <translation> Die Analyse kommt in den Artikel, sobald sie fertig ist.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::LiveCalculation</name>
    <message>
        <source>Beregner …</source>
        <translation>Berechne …</translation>
    </message>
    <message>
        <source>Beregningen mislykkedes</source>
        <translation>Die Berechnung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Beregningen tog for lang tid</source>
        <translation>Die Berechnung hat zu lange gedauert</translation>
    </message>
</context>
<context>
    <name>vedholt::app::PlayPanel</name>
    <message>
        <source>Spilforløb</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>Stik i spilforløbet</source>
        <translation>Stiche des Spielverlaufs</translation>
    </message>
    <message>
        <source>Stilling efter stikket</source>
        <translation>Stellung nach dem Stich</translation>
    </message>
    <message>
        <source>Ud</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>vedholt::app::SessionWindow</name>
    <message>
        <source>Spil</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Giver/zone</source>
        <translation>Teiler/Gefahr</translation>
    </message>
    <message>
        <source>Hænder</source>
        <translation>Hände</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Kontrakter</source>
        <translation>Kontrakte</translation>
    </message>
    <message>
        <source>NS-score</source>
        <translation>NS-Score</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Slem</source>
        <translation>Schlemm</translation>
    </message>
    <message>
        <source>Under par</source>
        <translation>Unter Par</translation>
    </message>
    <message>
        <source>Sving</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Udspil</source>
        <translation>Ausspiel</translation>
    </message>
    <message>
        <source>Stik mod dobbelt dummy</source>
        <translation>Stiche gegen Double Dummy</translation>
    </message>
    <message>
        <source>Fordeling</source>
        <translation>Verteilung</translation>
    </message>
    <message>
        <source>Styrke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Aftenens spil</source>
        <translation>Boards des Abends</translation>
    </message>
    <message>
        <source>Spillene</source>
        <translation>Die Boards</translation>
    </message>
    <message>
        <source>Et spil pr. linje. Enter eller dobbeltklik sætter spillet på diagramsiden.</source>
        <translation>Ein Board pro Zeile. Eingabe oder Doppelklick setzt das Board auf die Diagrammseite.</translation>
    </message>
    <message>
        <source>Vis spil med flaget</source>
        <translation>Boards mit der Markierung zeigen</translation>
    </message>
    <message>
        <source>&amp;Vis:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>Sortér efter</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>S&amp;ortér efter:</source>
        <translation>S&amp;ortieren nach:</translation>
    </message>
    <message>
        <source>Fa&amp;ldende</source>
        <translation>Absteige&amp;nd</translation>
    </message>
    <message>
        <source>Dobbelt dummy beregnes</source>
        <translation>Double Dummy wird berechnet</translation>
    </message>
    <message>
        <source>%v af %m</source>
        <translation>%v von %m</translation>
    </message>
    <message>
        <source>Aftenens spil – %1</source>
        <translation>Boards des Abends – %1</translation>
    </message>
    <message>
        <source>Vores par og filens optimale score er forskellige</source>
        <translation>Unser Par und der optimale Score der Datei unterscheiden sich</translation>
    </message>
    <message>
        <source>1 række kan ikke læses</source>
        <translation>1 Zeile kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 rækker kan ikke læses</source>
        <translation>%1 Zeilen können nicht gelesen werden</translation>
    </message>
    <message>
        <source>Alle spil (%1)</source>
        <translation>Alle Boards (%1)</translation>
    </message>
    <message>
        <source>Dobbelt dummy beregnes: %1 af %2 tabeller</source>
        <translation>Double Dummy wird berechnet: %1 von %2 Tabellen</translation>
    </message>
    <message>
        <source>Udspillene regnes ud: %1 tilbage</source>
        <translation>Ausspiele werden berechnet: %1 übrig</translation>
    </message>
    <message>
        <source>Beregningen er standset: %1 af %2 tabeller</source>
        <translation>Berechnung angehalten: %1 von %2 Tabellen</translation>
    </message>
    <message>
        <source>%1 spil</source>
        <translation>%1 Boards</translation>
    </message>
    <message>
        <source>; %1 kunne ikke beregnes</source>
        <translation>; %1 konnten nicht berechnet werden</translation>
    </message>
    <message>
        <source>F&amp;iler</source>
        <translation>Da&amp;tei</translation>
    </message>
    <message>
        <source>Gem &amp;håndkort som PDF…</source>
        <translation>&amp;Handverteilungen als PDF speichern…</translation>
    </message>
    <message>
        <source>Håndkortene kan gemmes, når dobbelt dummy er beregnet for alle spil.</source>
        <translation>Die Handverteilungen können gespeichert werden, sobald Double Dummy für alle Boards berechnet ist.</translation>
    </message>
    <message>
        <source>Gem håndkort som PDF</source>
        <translation>Handverteilungen als PDF speichern</translation>
    </message>
    <message>
        <source>PDF-filer (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Interesse</source>
        <translation>Interesse</translation>
    </message>
    <message>
        <source>Bordenes resultater</source>
        <translation>Die Ergebnisse der Tische</translation>
    </message>
    <message>
        <source>Et bord pr. linje. Enter eller dobbeltklik sætter bordets kontrakt og udspil på diagramsiden.</source>
        <translation>Ein Tisch pro Zeile. Enter oder ein Doppelklick setzt Kontrakt und Ausspiel des Tisches auf die Diagrammseite.</translation>
    </message>
    <message>
        <source>Bord</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Kontrakt</source>
        <translation>Kontrakt</translation>
    </message>
    <message>
        <source>Stik</source>
        <translation>Stiche</translation>
    </message>
</context>
<context>
    <name>vedholt::app::WebPageWindow</name>
    <message>
        <source>Artiklen som webside</source>
        <translation>Der Artikel als Webseite</translation>
    </message>
    <message>
        <source>Artiklen</source>
        <translation>Der Artikel</translation>
    </message>
</context>
<context>
    <name>vedholt::article</name>
    <message>
        <source>Blokken husker ingen beregning at skrive den ud fra</source>
        <translation>Der Block kennt keine Berechnung, aus der er geschrieben werden kann</translation>
    </message>
    <message>
        <source>Spil %1 kan ikke vises: %2</source>
        <translation>Board %1 kann nicht gezeigt werden: %2</translation>
    </message>
</context>
<context>
    <name>vedholt::cli::CommandLine</name>
    <message>
        <source>%1 kender ikke tilvalget %2</source>
        <translation>%1 kennt die Option %2 nicht</translation>
    </message>
    <message>
        <source>tilvalget %1 mangler sin værdi</source>
        <translation>der Option %1 fehlt ihr Wert</translation>
    </message>
    <message>
        <source>tilvalget %1 tager ingen værdi</source>
        <translation>die Option %1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>--language skal have en sprogkode: %1</source>
        <translation>--language braucht einen Sprachcode: %1</translation>
    </message>
    <message>
        <source>tilvalget %1 er givet mere end én gang</source>
        <translation>die Option %1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>%1 mangler %2</source>
        <translation>%1 fehlt %2</translation>
    </message>
    <message>
        <source>for mange argumenter til %1: %2</source>
        <translation>zu viele Argumente für %1: %2</translation>
    </message>
    <message>
        <source>%1 skal være et helt tal, ikke &apos;%2&apos;</source>
        <translation>%1 muss eine ganze Zahl sein, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 tager ikke &apos;%2&apos;, kun %3</source>
        <translation>%1 nimmt nicht &apos;%2&apos;, nur %3</translation>
    </message>
    <message>
        <source>%1 skal have %2 eller %3</source>
        <translation>%1 braucht %2 oder %3</translation>
    </message>
    <message>
        <source>Standardinput kan ikke bruges: %1.</source>
        <translation>Die Standardeingabe ist nicht verwendbar: %1.</translation>
    </message>
    <message>
        <source>markeringen %1 %2 skærer et tegn over</source>
        <translation>die Markierung %1 %2 teilt ein Zeichen in zwei</translation>
    </message>
    <message>
        <source>linje %1 i inputtet er ikke %2</source>
        <translation>Eingabezeile %1 ist nicht %2</translation>
    </message>
    <message>
        <source>linje %1 i inputtet angiver %2 en gang til</source>
        <translation>Eingabezeile %1 nennt %2 ein zweites Mal</translation>
    </message>
    <message>
        <source>kun ét af %1 og %2</source>
        <translation>nur eine von %1 und %2</translation>
    </message>
    <message>
        <source>--timeout skal have et antal sekunder over 0</source>
        <translation>--timeout braucht eine Anzahl Sekunden über 0</translation>
    </message>
    <message>
        <source>ukendt sprog &apos;%1&apos;; koderne er %2</source>
        <translation>unbekannte Sprache &apos;%1&apos;; die Codes sind %2</translation>
    </message>
    <message>
        <source>--top skal have et antal spil på 1 eller flere</source>
        <translation>--top braucht eine Anzahl Boards von 1 oder mehr</translation>
    </message>
    <message>
        <source>--flags skal have en liste af markeringer som slam,lead</source>
        <translation>--flags braucht eine Liste von Markierungen wie slam,lead</translation>
    </message>
    <message>
        <source>ukendt kommando &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>ingen kommando er givet</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>vedholt-text: standardoutput kan ikke skrives</source>
        <translation>vedholt-text: die Standardausgabe ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>Beregningen tog mere end %1 sekunder</source>
        <translation>Die Berechnung dauerte länger als %1 Sekunden</translation>
    </message>
</context>
<context>
    <name>vedholt::cli::Session</name>
    <message>
        <source>Dobbelt dummy beregnes: %1 af %2 tabeller</source>
        <translation>Double Dummy wird berechnet: %1 von %2 Tabellen</translation>
    </message>
    <message>
        <source>Udspillene regnes ud: %1 tilbage</source>
        <translation>Ausspiele werden berechnet: %1 übrig</translation>
    </message>
</context>
<context>
    <name>vedholt::ui</name>
    <message>
        <source>Artikler (*.txt);;Alle filer (*)</source>
        <translation>Artikel (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Åbn artikel</source>
        <translation>Artikel öffnen</translation>
    </message>
    <message>
        <source>Gem artikel som</source>
        <translation>Artikel speichern unter</translation>
    </message>
    <message>
        <source>Annullér</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Gem</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Gem &amp;ikke</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>&amp;Annullér</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>vedholt::ui::DocumentView</name>
    <message>
        <source>&amp;Kopiér</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Markér &amp;alt</source>
        <translation>&amp;Alles markieren</translation>
    </message>
</context>
</TS>
