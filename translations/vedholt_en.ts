<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="da">
<context>
    <name>ArticleFile</name>
    <message>
        <source>Filen er ikke en tekstfil (den indeholder NUL-tegn)</source>
        <translation>The file is not a text file (it contains NUL characters)</translation>
    </message>
    <message>
        <source>Filen er større end 64 MB</source>
        <translation>The file is larger than 64 MB</translation>
    </message>
    <message>
        <source>Filen &quot;%1&quot; kunne ikke åbnes: %2.</source>
        <translation>The file &quot;%1&quot; could not be opened: %2.</translation>
    </message>
    <message>
        <source>Artiklen kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>The article could not be saved to &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>Auction</name>
    <message>
        <source>meldingen &apos;%1&apos; kan ikke læses</source>
        <translation>the call &apos;%1&apos; cannot be read</translation>
    </message>
    <message>
        <source>meldingerne kan ikke læses uden en giver i Giver/zone</source>
        <translation>the auction cannot be read without a dealer in Dealer/vul.</translation>
    </message>
    <message>
        <source>udspillet &apos;%1&apos; kan ikke læses</source>
        <translation>the lead &apos;%1&apos; cannot be read</translation>
    </message>
    <message>
        <source>Meldingen fortsætter efter de afsluttende pas</source>
        <translation>The auction goes on after the closing passes</translation>
    </message>
    <message>
        <source>Meldingen &apos;?&apos; er ukendt, så kontrakten kan ikke findes</source>
        <translation>The call &apos;?&apos; is unknown, so the contract cannot be found</translation>
    </message>
    <message>
        <source>%1 kan ikke meldes efter %2</source>
        <translation>%1 cannot be bid after %2</translation>
    </message>
    <message>
        <source>D kan kun meldes efter en udoblet melding fra modparten</source>
        <translation>Dbl is only allowed after an undoubled bid by the opponents</translation>
    </message>
    <message>
        <source>RD kan kun meldes efter modpartens dobling</source>
        <translation>Rdbl is only allowed after a double by the opponents</translation>
    </message>
    <message>
        <source>Ingen kontrakt i meldingen</source>
        <translation>No contract in the auction</translation>
    </message>
    <message>
        <source>Meldingen er ikke slut</source>
        <translation>The auction is not over</translation>
    </message>
</context>
<context>
    <name>CardPlay</name>
    <message>
        <source>%1 har ikke %2</source>
        <translation>%1 does not hold %2</translation>
    </message>
    <message>
        <source>Spillet kan ikke følges, før %1s hånd kendes</source>
        <translation>The play cannot be followed until %1&apos;s hand is known</translation>
    </message>
    <message>
        <source>Spilforløbet kan ikke følges uden en kontrakt i meldingen</source>
        <translation>The play cannot be followed without a contract in the auction</translation>
    </message>
    <message>
        <source>Stik %1: %2 har ikke %3</source>
        <translation>Trick %1: %2 does not hold %3</translation>
    </message>
    <message>
        <source>Stik %1: %2 er allerede spillet i stik %3</source>
        <translation>Trick %1: %2 was already played in trick %3</translation>
    </message>
    <message>
        <source>Stik %1: %2 spiller %3, men har %4 og skal bekende</source>
        <translation>Trick %1: %2 plays %3 but holds %4 and must follow suit</translation>
    </message>
    <message>
        <source>Stik %1: %2 skal spille ud, ikke %3</source>
        <translation>Trick %1: %2 is on lead, not %3</translation>
    </message>
    <message>
        <source>Stik %1: %2 skal spille, ikke %3</source>
        <translation>Trick %1: %2 is to play, not %3</translation>
    </message>
    <message>
        <source>Stik %1: kravet på %2 stik passer ikke, da spilfører har %3 og %4 stik er tilbage</source>
        <translation>Trick %1: the claim of %2 tricks does not fit, as declarer has %3 and %4 tricks are left</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Et diagram skal indeholde præcis 12 linier med indhold</source>
        <translation>A diagram must have exactly 12 lines with content</translation>
    </message>
    <message>
        <source>Fra BBO: fandt kun %1 af 16 farver</source>
        <translation>From BBO: found only %1 of 16 suits</translation>
    </message>
    <message>
        <source>Indsæt 4, 8, 12 eller 16 linier med indhold</source>
        <translation>Paste 4, 8, 12 or 16 lines with content</translation>
    </message>
</context>
<context>
    <name>DealCheck</name>
    <message>
        <source>kort &apos;%1&apos; uden farve hos %2</source>
        <translation>card &apos;%1&apos; without a suit in %2&apos;s hand</translation>
    </message>
    <message>
        <source>ukendt kort &apos;%1&apos; hos %2</source>
        <translation>unknown card &apos;%1&apos; in %2&apos;s hand</translation>
    </message>
    <message>
        <source>%1 står to gange</source>
        <translation>%1 appears twice</translation>
    </message>
    <message>
        <source>%1 har %2 kort</source>
        <translation>%1 has %2 cards</translation>
    </message>
    <message>
        <source>der er ingen kort i spillet</source>
        <translation>there are no cards in the deal</translation>
    </message>
    <message>
        <source>%1 har ingen kort</source>
        <translation>%1 has no cards</translation>
    </message>
</context>
<context>
    <name>DealForms</name>
    <message>
        <source>Teksten i filen er ikke et spil: %1</source>
        <translation>The text in the file is not a deal: %1</translation>
    </message>
    <message>
        <source>Teksten på clipboardet er ikke et spil: %1</source>
        <translation>The text on the clipboard is not a deal: %1</translation>
    </message>
    <message>
        <source>Spillet i filen kan ikke bruges: %1</source>
        <translation>The deal in the file cannot be used: %1</translation>
    </message>
    <message>
        <source>Spillet på clipboardet kan ikke bruges: %1</source>
        <translation>The deal on the clipboard cannot be used: %1</translation>
    </message>
    <message>
        <source>Spillet kan ikke skrives ud: %1</source>
        <translation>The deal cannot be written out: %1</translation>
    </message>
    <message>
        <source>Teksten fra standardinput er ikke et spil: %1</source>
        <translation>The text from standard input is not a deal: %1</translation>
    </message>
    <message>
        <source>Spillet fra standardinput kan ikke bruges: %1</source>
        <translation>The deal from standard input cannot be used: %1</translation>
    </message>
</context>
<context>
    <name>DealString</name>
    <message>
        <source>PBN-spillets Deal-tag kan ikke læses</source>
        <translation>the PBN deal&apos;s Deal tag cannot be read</translation>
    </message>
    <message>
        <source>hånden hos %1 har ikke fire farver</source>
        <translation>%1&apos;s hand does not have four suits</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>Filen findes ikke</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>Mappen findes ikke</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <source>En del af stien er ikke en mappe</source>
        <translation>Part of the path is not a folder</translation>
    </message>
    <message>
        <source>Navnet er en mappe</source>
        <translation>The name is a folder</translation>
    </message>
    <message>
        <source>Adgang nægtet</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Filsystemet er skrivebeskyttet</source>
        <translation>The file system is read-only</translation>
    </message>
    <message>
        <source>Der er ikke mere plads på disken</source>
        <translation>There is no space left on the disk</translation>
    </message>
    <message>
        <source>Din diskkvote er brugt op</source>
        <translation>Your disk quota is used up</translation>
    </message>
    <message>
        <source>Filen er for stor til filsystemet</source>
        <translation>The file is too large for the file system</translation>
    </message>
    <message>
        <source>Disken meldte en fejl ved læsning eller skrivning</source>
        <translation>The disk reported an error while reading or writing</translation>
    </message>
    <message>
        <source>Navnet er for langt</source>
        <translation>The name is too long</translation>
    </message>
    <message>
        <source>Stien indeholder for mange symbolske links</source>
        <translation>The path contains too many symbolic links</translation>
    </message>
    <message>
        <source>Der er for mange åbne filer</source>
        <translation>Too many files are open</translation>
    </message>
    <message>
        <source>Der er ikke hukommelse nok</source>
        <translation>There is not enough memory</translation>
    </message>
    <message>
        <source>Filen er i brug</source>
        <translation>The file is in use</translation>
    </message>
    <message>
        <source>Navnet kan ikke bruges på dette filsystem</source>
        <translation>The name cannot be used on this file system</translation>
    </message>
    <message>
        <source>Enheden findes ikke</source>
        <translation>The device does not exist</translation>
    </message>
    <message>
        <source>Filen findes ikke længere på netværksdrevet</source>
        <translation>The file no longer exists on the network drive</translation>
    </message>
    <message>
        <source>Netværksdrevet svarer ikke</source>
        <translation>The network drive does not answer</translation>
    </message>
    <message>
        <source>Ukendt fejl nr. %1 fra systemet</source>
        <translation>Unknown error no. %1 from the system</translation>
    </message>
    <message>
        <source>Navnet er ikke en almindelig fil</source>
        <translation>The name is not a regular file</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>Åbent rum</source>
        <translation>Open room</translation>
    </message>
    <message>
        <source>Lukket rum</source>
        <translation>Closed room</translation>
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
        <translation>The hand records could not be saved to &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>Leads</name>
    <message>
        <source>Meldingen &apos;%1&apos; kan ikke læses</source>
        <translation>The call &apos;%1&apos; cannot be read</translation>
    </message>
    <message>
        <source>Meldingen kan ikke læses uden en giver i Giver/zone</source>
        <translation>The auction cannot be read without a dealer in Dealer/vul.</translation>
    </message>
    <message>
        <source>Ingen kontrakt i meldingen</source>
        <translation>No contract in the auction</translation>
    </message>
</context>
<context>
    <name>PbnDocument</name>
    <message>
        <source>Kommentaren, der begynder i linje %1, slutter ikke med }, så resten af dokumentet ville gå tabt.</source>
        <translation>The comment that begins on line %1 does not end with }, so the rest of the document would be lost.</translation>
    </message>
    <message>
        <source>Teksten er ikke et PBN-dokument: den har intet tag som [Board &quot;1&quot;] og begynder ikke med &quot;% PBN&quot;.</source>
        <translation>The text is not a PBN document: it has no tag such as [Board &quot;1&quot;] and does not begin with &quot;% PBN&quot;.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>PDF-filen kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>The PDF file could not be saved to &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Billedet kunne ikke laves: der er ikke hukommelse nok.</source>
        <translation>The picture could not be made: there is not enough memory.</translation>
    </message>
    <message>
        <source>Billedet kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>The picture could not be saved to &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>PlayValues</name>
    <message>
        <source>%1 har ikke %2</source>
        <translation>%1 does not hold %2</translation>
    </message>
    <message>
        <source>Spilforløbet har ikke %1 kort</source>
        <translation>The play does not have %1 cards</translation>
    </message>
    <message>
        <source>Et stik under vejs har højst tre kort</source>
        <translation>A trick under way has at most three cards</translation>
    </message>
    <message>
        <source>%1 er med to gange</source>
        <translation>%1 is there twice</translation>
    </message>
    <message>
        <source>%1s hånd kendes ikke</source>
        <translation>%1&apos;s hand is not known</translation>
    </message>
    <message>
        <source>%1s hånd har kort uden farve</source>
        <translation>%1&apos;s hand has cards without a suit</translation>
    </message>
    <message>
        <source>%1s hånd har et ukendt kort</source>
        <translation>%1&apos;s hand has an unknown card</translation>
    </message>
    <message>
        <source>Hænderne passer ikke til stikket under vejs</source>
        <translation>The hands do not fit the trick under way</translation>
    </message>
    <message>
        <source>Der er ingen kort at spille</source>
        <translation>There are no cards to play</translation>
    </message>
</context>
<context>
    <name>Position</name>
    <message>
        <source>Spillet har intet spilforløb</source>
        <translation>The deal has no play</translation>
    </message>
    <message>
        <source>Stikket skal være fra 0 til 13, ikke %1</source>
        <translation>The trick must be from 0 to 13, not %1</translation>
    </message>
    <message>
        <source>Spilforløbet har kun %1 hele stik</source>
        <translation>The play has only %1 complete tricks</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som score; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>The field “%1” in the column %2 cannot be read as a score; correct it, or write - for none or ? for unknown.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som kontrakt; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>The field “%1” in the column %2 cannot be read as a contract; correct it, or write - for none or ? for unknown.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som spilfører; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>The field “%1” in the column %2 cannot be read as declarer; correct it, or write - for none or ? for unknown.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som antal stik; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>The field “%1” in the column %2 cannot be read as a number of tricks; correct it, or write - for none or ? for unknown.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som udspil; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>The field “%1” in the column %2 cannot be read as a lead; correct it, or write - for none or ? for unknown.</translation>
    </message>
    <message>
        <source>Rækken »%1« har et anførselstegn, der ikke bliver lukket; luk navnet med et anførselstegn.</source>
        <translation>The row “%1” has a quotation mark that is never closed; close the name with a quotation mark.</translation>
    </message>
    <message>
        <source>Rækken »%1« har %2 felter, men tabellen %3 har %4 kolonner; giv rækken ét felt for hver kolonne.</source>
        <translation>The row “%1” has %2 fields, but the table %3 has %4 columns; give the row one field for each column.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Spillet er meldt pas rundt, men rækken giver en score; ret kontrakten eller scoren.</source>
        <translation>The deal was passed out, but the row gives a score; correct the contract or the score.</translation>
    </message>
    <message>
        <source>Rækken siger ikke både kontrakt og spillefører; skriv dem, så resultatet kan regnes ud.</source>
        <translation>The row does not give both contract and declarer; write them so the result can be worked out.</translation>
    </message>
    <message>
        <source>Rækken har hverken stik eller en score, kontrakten kan give; ret Result eller scoren.</source>
        <translation>The row has neither tricks nor a score the contract can give; correct Result or the score.</translation>
    </message>
    <message>
        <source>Spillet har ingen meldinger, så kontrakten er ukendt.</source>
        <translation>The deal has no auction, so the contract is unknown.</translation>
    </message>
    <message>
        <source>Spilforløbet slutter før sidste stik uden et krav, så stikkene er ukendte.</source>
        <translation>The play ends before the last trick without a claim, so the tricks are unknown.</translation>
    </message>
    <message>
        <source>Spillet har ikke fire hænder på 13 kort, så det kan ikke regnes på.</source>
        <translation>The deal does not have four hands of 13 cards, so it cannot be analysed.</translation>
    </message>
    <message>
        <source>Kontrakten i meldingerne er ikke den, kampens resultatlinje giver.</source>
        <translation>The contract in the auction is not the one the match&apos;s result line gives.</translation>
    </message>
    <message>
        <source>den er større end %1 MB</source>
        <translation>it is larger than %1 MB</translation>
    </message>
    <message>
        <source>den har ingen spil i PBN- eller LIN-form</source>
        <translation>it has no deals in PBN or LIN form</translation>
    </message>
    <message>
        <source>Med %1 stik giver kontrakten %2 til Nord-Syd, men rækken har %3; ret Result eller scoren.</source>
        <translation>With %1 tricks the contract gives North-South %2, but the row has %3; correct Result or the score.</translation>
    </message>
    <message>
        <source>Filen har ikke spillets hænder; par og dobbelt dummy kræver dem.</source>
        <translation>The file does not give the deal&apos;s hands; par and double dummy need them.</translation>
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
        <translation>Tournament</translation>
    </message>
    <message>
        <source>Tekst</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Tekst(kodefri)</source>
        <translation>Text (no code)</translation>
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
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Indsæt fra clipboard</source>
        <translation>Paste from clipboard</translation>
    </message>
    <message>
        <source>på clipboardet</source>
        <translation>on the clipboard</translation>
    </message>
    <message>
        <source>Artiklen er ikke gemt. Vil du gemme den først?</source>
        <translation>The article has not been saved. Do you want to save it first?</translation>
    </message>
    <message>
        <source>Artiklen er ændret. Vil du gemme ændringerne i &quot;%1&quot; først?</source>
        <translation>The article has changed. Do you want to save the changes to &quot;%1&quot; first?</translation>
    </message>
    <message>
        <source>Der er ingen kladder at gendanne.</source>
        <translation>There are no drafts to restore.</translation>
    </message>
    <message>
        <source>Gendan kladde</source>
        <translation>Restore draft</translation>
    </message>
    <message>
        <source>Vælg den kladde, der skal gendannes:</source>
        <translation>Choose the draft to restore:</translation>
    </message>
    <message>
        <source>Gendan</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>&amp;Spil</source>
        <translation>&amp;Deal</translation>
    </message>
    <message>
        <source>&amp;Nyt spil</source>
        <translation>&amp;New deal</translation>
    </message>
    <message>
        <source>&amp;Fortryd spil</source>
        <translation>&amp;Undo deal</translation>
    </message>
    <message>
        <source>&amp;Gentag spil</source>
        <translation>&amp;Redo deal</translation>
    </message>
    <message>
        <source>&amp;Drej med uret</source>
        <translation>Rotate &amp;clockwise</translation>
    </message>
    <message>
        <source>Drej &amp;mod uret</source>
        <translation>Rotate &amp;anticlockwise</translation>
    </message>
    <message>
        <source>Kopiér som &amp;PBN</source>
        <translation>Copy as &amp;PBN</translation>
    </message>
    <message>
        <source>Kopiér som &amp;LIN</source>
        <translation>Copy as &amp;LIN</translation>
    </message>
    <message>
        <source>Kopiér lin&amp;k til håndviser</source>
        <translation>Copy lin&amp;k to hand viewer</translation>
    </message>
    <message>
        <source>&amp;Indsæt spil fra fil…</source>
        <translation>&amp;Insert deal from file…</translation>
    </message>
    <message>
        <source>Indsæt diagram &amp;her</source>
        <translation>Insert diagram &amp;here</translation>
    </message>
    <message>
        <source>Indsæt spil fra fil</source>
        <translation>Insert deal from file</translation>
    </message>
    <message>
        <source>Spil (*.pbn *.lin *.txt);;Alle filer (*)</source>
        <translation>Deals (*.pbn *.lin *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Filen kan ikke læses: %1.</source>
        <translation>The file cannot be read: %1.</translation>
    </message>
    <message>
        <source>den er større end 20 MB</source>
        <translation>it is larger than 20 MB</translation>
    </message>
    <message>
        <source>i filen</source>
        <translation>in the file</translation>
    </message>
    <message>
        <source>Spil %1 findes ikke %2. Vælg et spil:</source>
        <translation>Board %1 is not %2. Choose a deal:</translation>
    </message>
    <message>
        <source>Vælg et spil:</source>
        <translation>Choose a deal:</translation>
    </message>
    <message>
        <source>Memo1Clear</source>
        <translation>Memo1Clear</translation>
    </message>
    <message>
        <source>Konvertér</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Memo2Clear</source>
        <translation>Memo2Clear</translation>
    </message>
    <message>
        <source>Analysér</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Find kandidat</source>
        <translation>Find candidate</translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Indsæt diagram</source>
        <translation>Insert diagram</translation>
    </message>
    <message>
        <source>Indsæt korttegn</source>
        <translation>Insert suit symbols</translation>
    </message>
    <message>
        <source>Præformattér markeret tekst</source>
        <translation>Preformat selected text</translation>
    </message>
    <message>
        <source>Præformattér alt</source>
        <translation>Preformat all</translation>
    </message>
    <message>
        <source>Send html-kode til clipboard</source>
        <translation>Send HTML to clipboard</translation>
    </message>
    <message>
        <source>Rotér</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Udfyld diagram</source>
        <translation>Fill in diagram</translation>
    </message>
    <message>
        <source>Dato</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Begivenhed</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Spil nummer</source>
        <translation>Board no.</translation>
    </message>
    <message>
        <source>Giver/zone</source>
        <translation>Dealer/vul.</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Auction</translation>
    </message>
    <message>
        <source>Udspil</source>
        <translation>Lead</translation>
    </message>
    <message>
        <source>Vis %1</source>
        <translation>Show %1</translation>
    </message>
    <message>
        <source>&amp;Filer</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Åbn</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Gendan &amp;kladde</source>
        <translation>Restore &amp;draft</translation>
    </message>
    <message>
        <source>&amp;Gem</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gem &amp;som</source>
        <translation>Save &amp;as</translation>
    </message>
    <message>
        <source>&amp;Afslut</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>N - V - Ø -S (Skriftretning)</source>
        <translation>N - W - E - S (writing order)</translation>
    </message>
    <message>
        <source>N - Ø - S - V (Kompas)</source>
        <translation>N - E - S - W (compass)</translation>
    </message>
    <message>
        <source>Fra BBO</source>
        <translation>From BBO</translation>
    </message>
    <message>
        <source>Sprog</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>Svensk</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>Norsk</source>
        <translation>Norwegian</translation>
    </message>
    <message>
        <source>Engelsk</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Tysk</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Fransk</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Spansk</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Dealer</translation>
    </message>
    <message>
        <source>Indsæt do&amp;bbelt dummy</source>
        <translation>Insert dou&amp;ble dummy</translation>
    </message>
    <message>
        <source>Indsæt &amp;udspilsanalyse</source>
        <translation>Insert lead analy&amp;sis</translation>
    </message>
    <message>
        <source>Hjælp</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Brugsvejledning</source>
        <translation>User guide (in Danish)</translation>
    </message>
    <message>
        <source>Nyheder/programmeringslog</source>
        <translation>News/development log</translation>
    </message>
    <message>
        <source>Kopiér di&amp;agram som billede</source>
        <translation>Copy &amp;diagram as picture</translation>
    </message>
    <message>
        <source>G&amp;em diagram som billede…</source>
        <translation>Sa&amp;ve diagram as picture…</translation>
    </message>
    <message>
        <source>Vis som &amp;webside</source>
        <translation>Show as &amp;web page</translation>
    </message>
    <message>
        <source>Gem som &amp;PDF…</source>
        <translation>Save as &amp;PDF…</translation>
    </message>
    <message>
        <source>Gem diagram som billede</source>
        <translation>Save diagram as picture</translation>
    </message>
    <message>
        <source>Billeder (*.png *.svg);;PNG-billede (*.png);;SVG-billede (*.svg)</source>
        <translation>Pictures (*.png *.svg);;PNG picture (*.png);;SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Gem som PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF-filer (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Startliste</source>
        <translation>Starting list</translation>
    </message>
    <message>
        <source>Skiftevejledning</source>
        <translation>Movement guide</translation>
    </message>
    <message>
        <source>Start turnering</source>
        <translation>Start tournament</translation>
    </message>
    <message>
        <source>Beregn</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Runde %1</source>
        <translation>Round %1</translation>
    </message>
    <message>
        <source>Indsæt &amp;spilforløb</source>
        <translation>Insert the pla&amp;y</translation>
    </message>
    <message>
        <source>Indsæt slutp&amp;osition</source>
        <translation>Insert &amp;end position</translation>
    </message>
    <message>
        <source>Åbn a&amp;ftenens spil…</source>
        <translation>Open the &amp;evening&apos;s boards…</translation>
    </message>
    <message>
        <source>Indsæt &amp;resultater</source>
        <translation>Insert resul&amp;ts</translation>
    </message>
    <message>
        <source>Åbn aftenens spil</source>
        <translation>Open the evening&apos;s boards</translation>
    </message>
    <message>
        <source>Resultatfiler (*.pbn *.lin);;Alle filer (*)</source>
        <translation>Result files (*.pbn *.lin);;All files (*)</translation>
    </message>
    <message>
        <source>Spillet kan ikke sættes på diagramsiden: %1.</source>
        <translation>The board cannot be put on the diagram page: %1.</translation>
    </message>
    <message>
        <source>filen har ikke dets kort</source>
        <translation>the file does not have its cards</translation>
    </message>
    <message>
        <source>Der er ingen resultater at indsætte: åbn aftenens spil (Filer → Åbn aftenens spil…), og vælg et spil i listen.</source>
        <translation>There are no results to insert: open the evening&apos;s boards (File → Open the evening&apos;s boards…) and choose a board in the list.</translation>
    </message>
    <message>
        <source>Indsæt slutposition med bedste kor&amp;t</source>
        <translation>Insert end position &amp;with best cards</translation>
    </message>
    <message>
        <source>&amp;Hent spillet fra artiklen</source>
        <translation>&amp;Fetch the Deal from the Articleamp;Fetch the deal from the article</translation>
    </message>
    <message>
        <source>O&amp;pdatér spillet i artiklen</source>
        <translation>&amp;Update the Deal in the Articleamp;Update the deal in the article</translation>
    </message>
    <message>
        <source>&amp;Artiklens sprog</source>
        <translation>&amp;Article Languageamp;Article language</translation>
    </message>
    <message>
        <source>Markøren står ikke i en blok med et spil: sæt den i et diagram eller en tabel i artiklen.</source>
        <translation>The cursor is not in a block with a deal: put it in a diagram or a table in the article.</translation>
    </message>
    <message>
        <source>dens beregning for det ændrede spil er der ikke; indsæt den igen, når tabellen er klar</source>
        <translation>its calculation for the changed deal is not there; insert it again when the table is ready</translation>
    </message>
    <message>
        <source>Blokken på linje %1: %2.</source>
        <translation>The block on line %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n blok(ke) er ikke skrevet igen:</source>
        <translation>
            <numerusform>%n block was not written again:</numerusform>
            <numerusform>%n blocks were not written again:</numerusform>
        </translation>
    </message>
    <message>
        <source>Gem som P&amp;BN…</source>
        <translation>Save as P&amp;BN…</translation>
    </message>
    <message>
        <source>Gem som websid&amp;e…</source>
        <translation>Save as web pa&amp;ge…</translation>
    </message>
    <message>
        <source>Kopiér som websi&amp;de</source>
        <translation>Cop&amp;y as web page</translation>
    </message>
    <message>
        <source>Gem som webside</source>
        <translation>Save as web page</translation>
    </message>
    <message>
        <source>Websider (*.html *.htm)</source>
        <translation>Web pages (*.html *.htm)</translation>
    </message>
    <message>
        <source>Spillet på diagramsiden er ikke i aftenens fil, så der er ingen resultater at indsætte; tag spillet fra listen over aftenens spil.</source>
        <translation>The deal on the diagram page is not in the evening&apos;s file, so there are no results to insert; take the deal from the list of the evening&apos;s boards.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Nyheder/Programmeringslog</source>
        <translation>News/Development log</translation>
    </message>
</context>
<context>
    <name>vedholt::analysis::Interest</name>
    <message>
        <source>ved det ene bord</source>
        <translation>at the only table</translation>
    </message>
    <message>
        <source>ved %1 af %2 borde</source>
        <translation>at %1 of %2 tables</translation>
    </message>
    <message>
        <source>sving på %1</source>
        <translation>swing of %1</translation>
    </message>
    <message>
        <source>storslem står, ingen meldte den</source>
        <translation>a grand slam makes, nobody bid it</translation>
    </message>
    <message>
        <source>lilleslem står, ingen meldte den</source>
        <translation>a small slam makes, nobody bid it</translation>
    </message>
    <message>
        <source>storslem står, meldt %1</source>
        <translation>a grand slam makes, bid %1</translation>
    </message>
    <message>
        <source>lilleslem står, meldt %1</source>
        <translation>a small slam makes, bid %1</translation>
    </message>
    <message>
        <source>udgang står, ingen meldte den</source>
        <translation>a game makes, nobody bid it</translation>
    </message>
    <message>
        <source>udgang står, meldt %1</source>
        <translation>a game makes, bid %1</translation>
    </message>
    <message>
        <source>%1 nåede ikke par (%2) %3</source>
        <translation>%1 fell short of par (%2) %3</translation>
    </message>
    <message>
        <source>%1 gik en ned %2, dobbelt dummy står den</source>
        <translation>%1 went one down %2, double dummy it makes</translation>
    </message>
    <message>
        <source>%1 gik ned %2, dobbelt dummy står den</source>
        <translation>%1 went down %2, double dummy it makes</translation>
    </message>
    <message>
        <source>%1 vandt %2, dobbelt dummy går den ned</source>
        <translation>%1 made %2, double dummy it goes down</translation>
    </message>
    <message>
        <source>ved ét bord</source>
        <translation>at one table</translation>
    </message>
    <message>
        <source>ved %1 borde</source>
        <translation>at %1 tables</translation>
    </message>
    <message>
        <source>udspillet %1 gav %2 væk %3</source>
        <translation>the lead of %1 gave %2 away %3</translation>
    </message>
    <message>
        <source>udspillet %1 alene bankede %2 %3</source>
        <translation>the lead of %1 alone beat %2 %3</translation>
    </message>
    <message>
        <source>%1 har %2-%3-%4-%5</source>
        <translation>%1 holds %2-%3-%4-%5</translation>
    </message>
    <message>
        <source>%1 har %2 %3</source>
        <translation>%1 holds %2 %3</translation>
    </message>
</context>
<context>
    <name>vedholt::app::ArticleBlocks</name>
    <message>
        <source>rettet i hånden</source>
        <translation>edited by hand</translation>
    </message>
</context>
<context>
    <name>vedholt::app::ArticleKeeper</name>
    <message>
        <source>Kladden kunne ikke gemmes i &quot;%1&quot;: %2. Vedholt fortsætter, men artiklen gemmes ikke som kladde.</source>
        <translation>The draft could not be saved in &quot;%1&quot;: %2. Vedholt carries on, but the article is not kept as a draft.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::DoubleDummyPanel</name>
    <message>
        <source>Dobbelt dummy</source>
        <translation>Double dummy</translation>
    </message>
    <message>
        <source> Tabellen sættes ind i artiklen, når den er klar.</source>
        <translation> The table goes into the article when it is ready.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::LeadPanel</name>
    <message>
        <source>Udspilsanalyse</source>
        <translation>Lead analysis</translation>
    </message>
    <message>
        <source> Analysen sættes ind i artiklen, når den er klar.</source>
        <translation> The analysis goes into the article when it is ready.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::LiveCalculation</name>
    <message>
        <source>Beregner …</source>
        <translation>Calculating …</translation>
    </message>
    <message>
        <source>Beregningen mislykkedes</source>
        <translation>The calculation failed</translation>
    </message>
    <message>
        <source>Beregningen tog for lang tid</source>
        <translation>The calculation took too long</translation>
    </message>
</context>
<context>
    <name>vedholt::app::PlayPanel</name>
    <message>
        <source>Spilforløb</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Stik i spilforløbet</source>
        <translation>Tricks of the play</translation>
    </message>
    <message>
        <source>Stilling efter stikket</source>
        <translation>Position after the trick</translation>
    </message>
    <message>
        <source>Ud</source>
        <translation>Lead</translation>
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
        <translation>Dealer/vul</translation>
    </message>
    <message>
        <source>Hænder</source>
        <translation>Hands</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Kontrakter</source>
        <translation>Contracts</translation>
    </message>
    <message>
        <source>NS-score</source>
        <translation>NS score</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Slem</source>
        <translation>Slam</translation>
    </message>
    <message>
        <source>Under par</source>
        <translation>Below par</translation>
    </message>
    <message>
        <source>Sving</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Udspil</source>
        <translation>Lead</translation>
    </message>
    <message>
        <source>Stik mod dobbelt dummy</source>
        <translation>Tricks against double dummy</translation>
    </message>
    <message>
        <source>Fordeling</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Styrke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Aftenens spil</source>
        <translation>The evening&apos;s boards</translation>
    </message>
    <message>
        <source>Spillene</source>
        <translation>The boards</translation>
    </message>
    <message>
        <source>Et spil pr. linje. Enter eller dobbeltklik sætter spillet på diagramsiden.</source>
        <translation>One board a line. Enter or a double click puts the board on the diagram page.</translation>
    </message>
    <message>
        <source>Vis spil med flaget</source>
        <translation>Show boards with the flag</translation>
    </message>
    <message>
        <source>&amp;Vis:</source>
        <translation>Sho&amp;w:</translation>
    </message>
    <message>
        <source>Sortér efter</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>S&amp;ortér efter:</source>
        <translation>S&amp;ort by:</translation>
    </message>
    <message>
        <source>Fa&amp;ldende</source>
        <translation>Desce&amp;nding</translation>
    </message>
    <message>
        <source>Dobbelt dummy beregnes</source>
        <translation>Calculating double dummy</translation>
    </message>
    <message>
        <source>%v af %m</source>
        <translation>%v of %m</translation>
    </message>
    <message>
        <source>Aftenens spil – %1</source>
        <translation>The evening&apos;s boards – %1</translation>
    </message>
    <message>
        <source>Vores par og filens optimale score er forskellige</source>
        <translation>Our par and the file&apos;s optimum score differ</translation>
    </message>
    <message>
        <source>1 række kan ikke læses</source>
        <translation>1 row cannot be read</translation>
    </message>
    <message>
        <source>%1 rækker kan ikke læses</source>
        <translation>%1 rows cannot be read</translation>
    </message>
    <message>
        <source>Alle spil (%1)</source>
        <translation>All boards (%1)</translation>
    </message>
    <message>
        <source>Dobbelt dummy beregnes: %1 af %2 tabeller</source>
        <translation>Calculating double dummy: %1 of %2 tables</translation>
    </message>
    <message>
        <source>Udspillene regnes ud: %1 tilbage</source>
        <translation>Analysing the leads: %1 left</translation>
    </message>
    <message>
        <source>Beregningen er standset: %1 af %2 tabeller</source>
        <translation>Calculation stopped: %1 of %2 tables</translation>
    </message>
    <message>
        <source>%1 spil</source>
        <translation>%1 boards</translation>
    </message>
    <message>
        <source>; %1 kunne ikke beregnes</source>
        <translation>; %1 could not be calculated</translation>
    </message>
    <message>
        <source>F&amp;iler</source>
        <translation>F&amp;ile</translation>
    </message>
    <message>
        <source>Gem &amp;håndkort som PDF…</source>
        <translation>Save &amp;hand records as PDF…</translation>
    </message>
    <message>
        <source>Håndkortene kan gemmes, når dobbelt dummy er beregnet for alle spil.</source>
        <translation>The hand records can be saved once double dummy is calculated for every board.</translation>
    </message>
    <message>
        <source>Gem håndkort som PDF</source>
        <translation>Save hand records as PDF</translation>
    </message>
    <message>
        <source>PDF-filer (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Interesse</source>
        <translation>Interest</translation>
    </message>
    <message>
        <source>Bordenes resultater</source>
        <translation>The tables&apos; results</translation>
    </message>
    <message>
        <source>Et bord pr. linje. Enter eller dobbeltklik sætter bordets kontrakt og udspil på diagramsiden.</source>
        <translation>One table a line. Enter or a double click puts the table&apos;s contract and lead on the diagram page.</translation>
    </message>
    <message>
        <source>Bord</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Kontrakt</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Stik</source>
        <translation>Tricks</translation>
    </message>
</context>
<context>
    <name>vedholt::app::WebPageWindow</name>
    <message>
        <source>Artiklen som webside</source>
        <translation>The article as a web page</translation>
    </message>
    <message>
        <source>Artiklen</source>
        <translation>The article</translation>
    </message>
</context>
<context>
    <name>vedholt::article</name>
    <message>
        <source>Blokken husker ingen beregning at skrive den ud fra</source>
        <translation>The block keeps no calculation to write it from</translation>
    </message>
    <message>
        <source>Spil %1 kan ikke vises: %2</source>
        <translation>Board %1 cannot be shown: %2</translation>
    </message>
</context>
<context>
    <name>vedholt::cli::CommandLine</name>
    <message>
        <source>%1 kender ikke tilvalget %2</source>
        <translation>%1 has no option %2</translation>
    </message>
    <message>
        <source>tilvalget %1 mangler sin værdi</source>
        <translation>the option %1 lacks its value</translation>
    </message>
    <message>
        <source>tilvalget %1 tager ingen værdi</source>
        <translation>the option %1 takes no value</translation>
    </message>
    <message>
        <source>--language skal have en sprogkode: %1</source>
        <translation>--language needs a language code: %1</translation>
    </message>
    <message>
        <source>tilvalget %1 er givet mere end én gang</source>
        <translation>the option %1 is given more than once</translation>
    </message>
    <message>
        <source>%1 mangler %2</source>
        <translation>%1 lacks %2</translation>
    </message>
    <message>
        <source>for mange argumenter til %1: %2</source>
        <translation>too many arguments for %1: %2</translation>
    </message>
    <message>
        <source>%1 skal være et helt tal, ikke &apos;%2&apos;</source>
        <translation>%1 must be a whole number, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 tager ikke &apos;%2&apos;, kun %3</source>
        <translation>%1 does not take &apos;%2&apos;, only %3</translation>
    </message>
    <message>
        <source>%1 skal have %2 eller %3</source>
        <translation>%1 needs %2 or %3</translation>
    </message>
    <message>
        <source>Standardinput kan ikke bruges: %1.</source>
        <translation>Standard input cannot be used: %1.</translation>
    </message>
    <message>
        <source>markeringen %1 %2 skærer et tegn over</source>
        <translation>the selection %1 %2 cuts a character in two</translation>
    </message>
    <message>
        <source>linje %1 i inputtet er ikke %2</source>
        <translation>input line %1 is not %2</translation>
    </message>
    <message>
        <source>linje %1 i inputtet angiver %2 en gang til</source>
        <translation>input line %1 names %2 a second time</translation>
    </message>
    <message>
        <source>kun ét af %1 og %2</source>
        <translation>only one of %1 and %2</translation>
    </message>
    <message>
        <source>--timeout skal have et antal sekunder over 0</source>
        <translation>--timeout needs a number of seconds above 0</translation>
    </message>
    <message>
        <source>ukendt sprog &apos;%1&apos;; koderne er %2</source>
        <translation>unknown language &apos;%1&apos;; the codes are %2</translation>
    </message>
    <message>
        <source>--top skal have et antal spil på 1 eller flere</source>
        <translation>--top needs a number of boards of 1 or more</translation>
    </message>
    <message>
        <source>--flags skal have en liste af markeringer som slam,lead</source>
        <translation>--flags needs a list of flags such as slam,lead</translation>
    </message>
    <message>
        <source>ukendt kommando &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>ingen kommando er givet</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>vedholt-text: standardoutput kan ikke skrives</source>
        <translation>vedholt-text: cannot write standard output</translation>
    </message>
    <message>
        <source>Beregningen tog mere end %1 sekunder</source>
        <translation>The calculation took more than %1 seconds</translation>
    </message>
</context>
<context>
    <name>vedholt::cli::Session</name>
    <message>
        <source>Dobbelt dummy beregnes: %1 af %2 tabeller</source>
        <translation>Calculating double dummy: %1 of %2 tables</translation>
    </message>
    <message>
        <source>Udspillene regnes ud: %1 tilbage</source>
        <translation>Analysing the leads: %1 left</translation>
    </message>
</context>
<context>
    <name>vedholt::ui</name>
    <message>
        <source>Artikler (*.txt);;Alle filer (*)</source>
        <translation>Articles (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Åbn artikel</source>
        <translation>Open article</translation>
    </message>
    <message>
        <source>Gem artikel som</source>
        <translation>Save article as</translation>
    </message>
    <message>
        <source>Annullér</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Gem</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gem &amp;ikke</source>
        <translation>Do&amp;n&apos;t save</translation>
    </message>
    <message>
        <source>&amp;Annullér</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>vedholt::ui::DocumentView</name>
    <message>
        <source>&amp;Kopiér</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Markér &amp;alt</source>
        <translation>Select &amp;all</translation>
    </message>
</context>
</TS>
