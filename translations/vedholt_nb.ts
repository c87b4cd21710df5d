<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="da">
<context>
    <name>ArticleFile</name>
    <message>
        <source>Filen er ikke en tekstfil (den indeholder NUL-tegn)</source>
        <translation>Filen er ikke en tekstfil (den inneholder NUL-tegn)</translation>
    </message>
    <message>
        <source>Filen er større end 64 MB</source>
        <translation>Filen er større enn 64 MB</translation>
    </message>
    <message>
        <source>Filen &quot;%1&quot; kunne ikke åbnes: %2.</source>
        <translation>Filen &quot;%1&quot; kunne ikke åpnes: %2.</translation>
    </message>
    <message>
        <source>Artiklen kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>Artikkelen kunne ikke lagres i &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>Auction</name>
    <message>
        <source>meldingen &apos;%1&apos; kan ikke læses</source>
        <translation>meldingen &apos;%1&apos; kan ikke leses</translation>
    </message>
    <message>
        <source>meldingerne kan ikke læses uden en giver i Giver/zone</source>
        <translation>meldingene kan ikke leses uten en giver i Giver/sone</translation>
    </message>
    <message>
        <source>udspillet &apos;%1&apos; kan ikke læses</source>
        <translation>utspillet &apos;%1&apos; kan ikke leses</translation>
    </message>
    <message>
        <source>Meldingen fortsætter efter de afsluttende pas</source>
        <translation>Meldingene fortsetter etter de avsluttende passene</translation>
    </message>
    <message>
        <source>Meldingen &apos;?&apos; er ukendt, så kontrakten kan ikke findes</source>
        <translation>Meldingen &apos;?&apos; er ukjent, så kontrakten kan ikke finnes</translation>
    </message>
    <message>
        <source>%1 kan ikke meldes efter %2</source>
        <translation>%1 kan ikke meldes etter %2</translation>
    </message>
    <message>
        <source>D kan kun meldes efter en udoblet melding fra modparten</source>
        <translation>D kan bare meldes etter en udoblet melding fra motparten</translation>
    </message>
    <message>
        <source>RD kan kun meldes efter modpartens dobling</source>
        <translation>RD kan bare meldes etter motpartens dobling</translation>
    </message>
    <message>
        <source>Ingen kontrakt i meldingen</source>
        <translation>Ingen kontrakt i meldingene</translation>
    </message>
    <message>
        <source>Meldingen er ikke slut</source>
        <translation>Meldingene er ikke ferdige</translation>
    </message>
</context>
<context>
    <name>CardPlay</name>
    <message>
        <source>%1 har ikke %2</source>
        <translation>%1 har ikke %2</translation>
    </message>
    <message>
        <source>Spillet kan ikke følges, før %1s hånd kendes</source>
        <translation>Spillet kan ikke følges før %1s hånd er kjent</translation>
    </message>
    <message>
        <source>Spilforløbet kan ikke følges uden en kontrakt i meldingen</source>
        <translation>Spilleforløpet kan ikke følges uten en kontrakt i meldingene</translation>
    </message>
    <message>
        <source>Stik %1: %2 har ikke %3</source>
        <translation>Stikk %1: %2 har ikke %3</translation>
    </message>
    <message>
        <source>Stik %1: %2 er allerede spillet i stik %3</source>
        <translation>Stikk %1: %2 er allerede spilt i stikk %3</translation>
    </message>
    <message>
        <source>Stik %1: %2 spiller %3, men har %4 og skal bekende</source>
        <translation>Stikk %1: %2 spiller %3, men har %4 og må følge farge</translation>
    </message>
    <message>
        <source>Stik %1: %2 skal spille ud, ikke %3</source>
        <translation>Stikk %1: %2 skal spille ut, ikke %3</translation>
    </message>
    <message>
        <source>Stik %1: %2 skal spille, ikke %3</source>
        <translation>Stikk %1: %2 skal spille, ikke %3</translation>
    </message>
    <message>
        <source>Stik %1: kravet på %2 stik passer ikke, da spilfører har %3 og %4 stik er tilbage</source>
        <translation>Stikk %1: claimet på %2 stikk stemmer ikke, da spillefører har %3 og %4 stikk gjenstår</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Et diagram skal indeholde præcis 12 linier med indhold</source>
        <translation>Et diagram skal inneholde nøyaktig 12 linjer med innhold</translation>
    </message>
    <message>
        <source>Fra BBO: fandt kun %1 af 16 farver</source>
        <translation>Fra BBO: fant bare %1 av 16 farger</translation>
    </message>
    <message>
        <source>Indsæt 4, 8, 12 eller 16 linier med indhold</source>
        <translation>Lim inn 4, 8, 12 eller 16 linjer med innhold</translation>
    </message>
</context>
<context>
    <name>DealCheck</name>
    <message>
        <source>kort &apos;%1&apos; uden farve hos %2</source>
        <translation>kort &apos;%1&apos; uten farge hos %2</translation>
    </message>
    <message>
        <source>ukendt kort &apos;%1&apos; hos %2</source>
        <translation>ukjent kort &apos;%1&apos; hos %2</translation>
    </message>
    <message>
        <source>%1 står to gange</source>
        <translation>%1 står to ganger</translation>
    </message>
    <message>
        <source>%1 har %2 kort</source>
        <translation>%1 har %2 kort</translation>
    </message>
    <message>
        <source>der er ingen kort i spillet</source>
        <translation>det er ingen kort i spillet</translation>
    </message>
    <message>
        <source>%1 har ingen kort</source>
        <translation>%1 har ingen kort</translation>
    </message>
</context>
<context>
    <name>DealForms</name>
    <message>
        <source>Teksten i filen er ikke et spil: %1</source>
        <translation>Teksten i filen er ikke et spill: %1</translation>
    </message>
    <message>
        <source>Teksten på clipboardet er ikke et spil: %1</source>
        <translation>Teksten på utklippstavlen er ikke et spill: %1</translation>
    </message>
    <message>
        <source>Spillet i filen kan ikke bruges: %1</source>
        <translation>Spillet i filen kan ikke brukes: %1</translation>
    </message>
    <message>
        <source>Spillet på clipboardet kan ikke bruges: %1</source>
        <translation>Spillet på utklippstavlen kan ikke brukes: %1</translation>
    </message>
    <message>
        <source>Spillet kan ikke skrives ud: %1</source>
        <translation>Spillet kan ikke skrives ut: %1</translation>
    </message>
    <message>
        <source>Teksten fra standardinput er ikke et spil: %1</source>
        <translation>Teksten fra standard inn er ikke et spill: %1</translation>
    </message>
    <message>
        <source>Spillet fra standardinput kan ikke bruges: %1</source>
        <translation>Spillet fra standard inn kan ikke brukes: %1</translation>
    </message>
</context>
<context>
    <name>DealString</name>
    <message>
        <source>PBN-spillets Deal-tag kan ikke læses</source>
        <translation>PBN-spillets Deal-tagg kan ikke leses</translation>
    </message>
    <message>
        <source>hånden hos %1 har ikke fire farver</source>
        <translation>hånden til %1 har ikke fire farger</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>Filen findes ikke</source>
        <translation>Filen finnes ikke</translation>
    </message>
    <message>
        <source>Mappen findes ikke</source>
        <translation>Mappen finnes ikke</translation>
    </message>
    <message>
        <source>En del af stien er ikke en mappe</source>
        <translation>En del av stien er ikke en mappe</translation>
    </message>
    <message>
        <source>Navnet er en mappe</source>
        <translation>Navnet er en mappe</translation>
    </message>
    <message>
        <source>Adgang nægtet</source>
        <translation>Ingen tilgang</translation>
    </message>
    <message>
        <source>Filsystemet er skrivebeskyttet</source>
        <translation>Filsystemet er skrivebeskyttet</translation>
    </message>
    <message>
        <source>Der er ikke mere plads på disken</source>
        <translation>Det er ikke mer plass på disken</translation>
    </message>
    <message>
        <source>Din diskkvote er brugt op</source>
        <translation>Diskkvoten din er brukt opp</translation>
    </message>
    <message>
        <source>Filen er for stor til filsystemet</source>
        <translation>Filen er for stor for filsystemet</translation>
    </message>
    <message>
        <source>Disken meldte en fejl ved læsning eller skrivning</source>
        <translation>Disken meldte en feil ved lesing eller skriving</translation>
    </message>
    <message>
        <source>Navnet er for langt</source>
        <translation>Navnet er for langt</translation>
    </message>
    <message>
        <source>Stien indeholder for mange symbolske links</source>
        <translation>Stien inneholder for mange symbolske lenker</translation>
    </message>
    <message>
        <source>Der er for mange åbne filer</source>
        <translation>Det er for mange åpne filer</translation>
    </message>
    <message>
        <source>Der er ikke hukommelse nok</source>
        <translation>Det er ikke nok minne</translation>
    </message>
    <message>
        <source>Filen er i brug</source>
        <translation>Filen er i bruk</translation>
    </message>
    <message>
        <source>Navnet kan ikke bruges på dette filsystem</source>
        <translation>Navnet kan ikke brukes på dette filsystemet</translation>
    </message>
    <message>
        <source>Enheden findes ikke</source>
        <translation>Enheten finnes ikke</translation>
    </message>
    <message>
        <source>Filen findes ikke længere på netværksdrevet</source>
        <translation>Filen finnes ikke lenger på nettverksstasjonen</translation>
    </message>
    <message>
        <source>Netværksdrevet svarer ikke</source>
        <translation>Nettverksstasjonen svarer ikke</translation>
    </message>
    <message>
        <source>Ukendt fejl nr. %1 fra systemet</source>
        <translation>Ukjent feil nr. %1 fra systemet</translation>
    </message>
    <message>
        <source>Navnet er ikke en almindelig fil</source>
        <translation>Navnet er ikke en vanlig fil</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>Åbent rum</source>
        <translation>Åpent rom</translation>
    </message>
    <message>
        <source>Lukket rum</source>
        <translation>Lukket rom</translation>
    </message>
    <message>
        <source>bord %1</source>
        <translation>bord %1</translation>
    </message>
</context>
<context>
    <name>HandRecords</name>
    <message>
        <source>Håndkortene kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>Håndkortene kunne ikke lagres i &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>Leads</name>
    <message>
        <source>Meldingen &apos;%1&apos; kan ikke læses</source>
        <translation>Meldingen &apos;%1&apos; kan ikke leses</translation>
    </message>
    <message>
        <source>Meldingen kan ikke læses uden en giver i Giver/zone</source>
        <translation>Meldingene kan ikke leses uten en giver i Giver/sone</translation>
    </message>
    <message>
        <source>Ingen kontrakt i meldingen</source>
        <translation>Ingen kontrakt i meldingene</translation>
    </message>
</context>
<context>
    <name>PbnDocument</name>
    <message>
        <source>Kommentaren, der begynder i linje %1, slutter ikke med }, så resten af dokumentet ville gå tabt.</source>
        <translation>Kommentaren som begynner på linje %1, slutter ikke med }, så resten av dokumentet ville gå tapt.</translation>
    </message>
    <message>
        <source>Teksten er ikke et PBN-dokument: den har intet tag som [Board &quot;1&quot;] og begynder ikke med &quot;% PBN&quot;.</source>
        <translation>Teksten er ikke et PBN-dokument: den har ingen tagg som [Board &quot;1&quot;] og begynner ikke med &quot;% PBN&quot;.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>PDF-filen kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>PDF-filen kunne ikke lagres i &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Billedet kunne ikke laves: der er ikke hukommelse nok.</source>
        <translation>Bildet kunne ikke lages: det er ikke nok minne.</translation>
    </message>
    <message>
        <source>Billedet kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>Bildet kunne ikke lagres i &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>PlayValues</name>
    <message>
        <source>%1 har ikke %2</source>
        <translation>%1 har ikke %2</translation>
    </message>
    <message>
        <source>Spilforløbet har ikke %1 kort</source>
        <translation>Spilleforløpet har ikke %1 kort</translation>
    </message>
    <message>
        <source>Et stik under vejs har højst tre kort</source>
        <translation>Et stikk underveis har høyst tre kort</translation>
    </message>
    <message>
        <source>%1 er med to gange</source>
        <translation>%1 er med to ganger</translation>
    </message>
    <message>
        <source>%1s hånd kendes ikke</source>
        <translation>%1s hånd er ikke kjent</translation>
    </message>
    <message>
        <source>%1s hånd har kort uden farve</source>
        <translation>%1s hånd har kort uten farge</translation>
    </message>
    <message>
        <source>%1s hånd har et ukendt kort</source>
        <translation>%1s hånd har et ukjent kort</translation>
    </message>
    <message>
        <source>Hænderne passer ikke til stikket under vejs</source>
        <translation>Hendene passer ikke til stikket underveis</translation>
    </message>
    <message>
        <source>Der er ingen kort at spille</source>
        <translation>Det er ingen kort å spille</translation>
    </message>
</context>
<context>
    <name>Position</name>
    <message>
        <source>Spillet har intet spilforløb</source>
        <translation>Spillet har intet spilleforløp</translation>
    </message>
    <message>
        <source>Stikket skal være fra 0 til 13, ikke %1</source>
        <translation>Stikket skal være fra 0 til 13, ikke %1</translation>
    </message>
    <message>
        <source>Spilforløbet har kun %1 hele stik</source>
        <translation>Spilleforløpet har bare %1 hele stikk</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som score; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Feltet «%1» i kolonnen %2 kan ikke leses som poengsum; rett det, eller skriv - for ingenting eller ? for ukjent.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som kontrakt; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Feltet «%1» i kolonnen %2 kan ikke leses som kontrakt; rett det, eller skriv - for ingenting eller ? for ukjent.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som spilfører; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Feltet «%1» i kolonnen %2 kan ikke leses som spillefører; rett det, eller skriv - for ingenting eller ? for ukjent.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som antal stik; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Feltet «%1» i kolonnen %2 kan ikke leses som antall stikk; rett det, eller skriv - for ingenting eller ? for ukjent.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som udspil; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Feltet «%1» i kolonnen %2 kan ikke leses som utspill; rett det, eller skriv - for ingenting eller ? for ukjent.</translation>
    </message>
    <message>
        <source>Rækken »%1« har et anførselstegn, der ikke bliver lukket; luk navnet med et anførselstegn.</source>
        <translation>Raden «%1» har et anførselstegn som ikke lukkes; lukk navnet med et anførselstegn.</translation>
    </message>
    <message>
        <source>Rækken »%1« har %2 felter, men tabellen %3 har %4 kolonner; giv rækken ét felt for hver kolonne.</source>
        <translation>Raden «%1» har %2 felt, men tabellen %3 har %4 kolonner; gi raden ett felt for hver kolonne.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Spillet er meldt pas rundt, men rækken giver en score; ret kontrakten eller scoren.</source>
        <translation>Spillet er passet rundt, men raden gir en poengsum; rett kontrakten eller poengsummen.</translation>
    </message>
    <message>
        <source>Rækken siger ikke både kontrakt og spillefører; skriv dem, så resultatet kan regnes ud.</source>
        <translation>Raden oppgir ikke både kontrakt og spillefører; skriv dem, så resultatet kan regnes ut.</translation>
    </message>
    <message>
        <source>Rækken har hverken stik eller en score, kontrakten kan give; ret Result eller scoren.</source>
        <translation>Raden har verken stikk eller en poengsum kontrakten kan gi; rett Result eller poengsummen.</translation>
    </message>
    <message>
        <source>Spillet har ingen meldinger, så kontrakten er ukendt.</source>
        <translation>Spillet har ingen meldinger, så kontrakten er ukjent.</translation>
    </message>
    <message>
        <source>Spilforløbet slutter før sidste stik uden et krav, så stikkene er ukendte.</source>
        <translation>Spilleforløpet slutter før siste stikk uten et claim, så stikkene er ukjente.</translation>
    </message>
    <message>
        <source>Spillet har ikke fire hænder på 13 kort, så det kan ikke regnes på.</source>
        <translation>Spillet har ikke fire hender på 13 kort, så det kan ikke regnes på.</translation>
    </message>
    <message>
        <source>Kontrakten i meldingerne er ikke den, kampens resultatlinje giver.</source>
        <translation>Kontrakten i meldingene er ikke den kampens resultatlinje gir.</translation>
    </message>
    <message>
        <source>den er større end %1 MB</source>
        <translation>den er større enn %1 MB</translation>
    </message>
    <message>
        <source>den har ingen spil i PBN- eller LIN-form</source>
        <translation>den har ingen spill i PBN- eller LIN-form</translation>
    </message>
    <message>
        <source>Med %1 stik giver kontrakten %2 til Nord-Syd, men rækken har %3; ret Result eller scoren.</source>
        <translation>Med %1 stikk gir kontrakten %2 til Nord-Syd, men raden har %3; rett Result eller poengsummen.</translation>
    </message>
    <message>
        <source>Filen har ikke spillets hænder; par og dobbelt dummy kræver dem.</source>
        <translation>Filen har ikke spillets hender; par og dobbel dummy krever dem.</translation>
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
        <translation>Turnering</translation>
    </message>
    <message>
        <source>Tekst</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Tekst(kodefri)</source>
        <translation>Tekst (uten kode)</translation>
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
        <translation>Lim inn fra utklipp</translation>
    </message>
    <message>
        <source>på clipboardet</source>
        <translation>på utklippstavlen</translation>
    </message>
    <message>
        <source>Artiklen er ikke gemt. Vil du gemme den først?</source>
        <translation>Artikkelen er ikke lagret. Vil du lagre den først?</translation>
    </message>
    <message>
        <source>Artiklen er ændret. Vil du gemme ændringerne i &quot;%1&quot; først?</source>
        <translation>Artikkelen er endret. Vil du lagre endringene i «%1» først?</translation>
    </message>
    <message>
        <source>Der er ingen kladder at gendanne.</source>
        <translation>Det finnes ingen kladder å gjenopprette.</translation>
    </message>
    <message>
        <source>Gendan kladde</source>
        <translation>Gjenopprett kladd</translation>
    </message>
    <message>
        <source>Vælg den kladde, der skal gendannes:</source>
        <translation>Velg kladden som skal gjenopprettes:</translation>
    </message>
    <message>
        <source>Gendan</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>&amp;Spil</source>
        <translation>&amp;Spill</translation>
    </message>
    <message>
        <source>&amp;Nyt spil</source>
        <translation>&amp;Nytt spill</translation>
    </message>
    <message>
        <source>&amp;Fortryd spil</source>
        <translation>&amp;Angre spill</translation>
    </message>
    <message>
        <source>&amp;Gentag spil</source>
        <translation>&amp;Gjør om spill</translation>
    </message>
    <message>
        <source>&amp;Drej med uret</source>
        <translation>&amp;Drei med klokka</translation>
    </message>
    <message>
        <source>Drej &amp;mod uret</source>
        <translation>Drei &amp;mot klokka</translation>
    </message>
    <message>
        <source>Kopiér som &amp;PBN</source>
        <translation>Kopier som &amp;PBN</translation>
    </message>
    <message>
        <source>Kopiér som &amp;LIN</source>
        <translation>Kopier som &amp;LIN</translation>
    </message>
    <message>
        <source>Kopiér lin&amp;k til håndviser</source>
        <translation>Kopier len&amp;ke til håndviser</translation>
    </message>
    <message>
        <source>&amp;Indsæt spil fra fil…</source>
        <translation>&amp;Sett inn spill fra fil…</translation>
    </message>
    <message>
        <source>Indsæt diagram &amp;her</source>
        <translation>Sett inn diagram &amp;her</translation>
    </message>
    <message>
        <source>Indsæt spil fra fil</source>
        <translation>Sett inn spill fra fil</translation>
    </message>
    <message>
        <source>Spil (*.pbn *.lin *.txt);;Alle filer (*)</source>
        <translation>Spill (*.pbn *.lin *.txt);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Filen kan ikke læses: %1.</source>
        <translation>Filen kan ikke leses: %1.</translation>
    </message>
    <message>
        <source>den er større end 20 MB</source>
        <translation>den er større enn 20 MB</translation>
    </message>
    <message>
        <source>i filen</source>
        <translation>i filen</translation>
    </message>
    <message>
        <source>Spil %1 findes ikke %2. Vælg et spil:</source>
        <translation>Spill %1 finnes ikke %2. Velg et spill:</translation>
    </message>
    <message>
        <source>Vælg et spil:</source>
        <translation>Velg et spill:</translation>
    </message>
    <message>
        <source>Memo1Clear</source>
        <translation>Memo1Clear</translation>
    </message>
    <message>
        <source>Konvertér</source>
        <translation>Konverter</translation>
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
        <translation>Finn kandidat</translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation>Artikkel</translation>
    </message>
    <message>
        <source>Indsæt diagram</source>
        <translation>Sett inn diagram</translation>
    </message>
    <message>
        <source>Indsæt korttegn</source>
        <translation>Sett inn fargetegn</translation>
    </message>
    <message>
        <source>Præformattér markeret tekst</source>
        <translation>Forhåndsformater markert</translation>
    </message>
    <message>
        <source>Præformattér alt</source>
        <translation>Forhåndsformater alt</translation>
    </message>
    <message>
        <source>Send html-kode til clipboard</source>
        <translation>Send HTML til utklipp</translation>
    </message>
    <message>
        <source>Rotér</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Udfyld diagram</source>
        <translation>Fyll ut diagram</translation>
    </message>
    <message>
        <source>Dato</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Begivenhed</source>
        <translation>Turnering</translation>
    </message>
    <message>
        <source>Spil nummer</source>
        <translation>Spill nr.</translation>
    </message>
    <message>
        <source>Giver/zone</source>
        <translation>Giver/sone</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Udspil</source>
        <translation>Utspill</translation>
    </message>
    <message>
        <source>Vis %1</source>
        <translation>Vis %1</translation>
    </message>
    <message>
        <source>&amp;Filer</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Åbn</source>
        <translation>&amp;Åpne</translation>
    </message>
    <message>
        <source>Gendan &amp;kladde</source>
        <translation>Gjenopprett &amp;kladd</translation>
    </message>
    <message>
        <source>&amp;Gem</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>Gem &amp;som</source>
        <translation>Lagre s&amp;om</translation>
    </message>
    <message>
        <source>&amp;Afslut</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Inndata</translation>
    </message>
    <message>
        <source>N - V - Ø -S (Skriftretning)</source>
        <translation>N - V - Ø - S (skriveretning)</translation>
    </message>
    <message>
        <source>N - Ø - S - V (Kompas)</source>
        <translation>N - Ø - S - V (kompass)</translation>
    </message>
    <message>
        <source>Fra BBO</source>
        <translation>Fra BBO</translation>
    </message>
    <message>
        <source>Sprog</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Svensk</source>
        <translation>Svensk</translation>
    </message>
    <message>
        <source>Norsk</source>
        <translation>Norsk</translation>
    </message>
    <message>
        <source>Engelsk</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>Tysk</source>
        <translation>Tysk</translation>
    </message>
    <message>
        <source>Fransk</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <source>Spansk</source>
        <translation>Spansk</translation>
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
        <translation>Sett inn dobbel d&amp;ummy</translation>
    </message>
    <message>
        <source>Indsæt &amp;udspilsanalyse</source>
        <translation>Sett inn u&amp;tspillsanalyse</translation>
    </message>
    <message>
        <source>Hjælp</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Brugsvejledning</source>
        <translation>Brukerveiledning (på dansk)</translation>
    </message>
    <message>
        <source>Nyheder/programmeringslog</source>
        <translation>Nyheter/utviklingslogg</translation>
    </message>
    <message>
        <source>Kopiér di&amp;agram som billede</source>
        <translation>Kopier diagram som &amp;bilde</translation>
    </message>
    <message>
        <source>G&amp;em diagram som billede…</source>
        <translation>Lagre diagram som bild&amp;e…</translation>
    </message>
    <message>
        <source>Vis som &amp;webside</source>
        <translation>Vis som &amp;nettside</translation>
    </message>
    <message>
        <source>Gem som &amp;PDF…</source>
        <translation>Lagre som &amp;PDF…</translation>
    </message>
    <message>
        <source>Gem diagram som billede</source>
        <translation>Lagre diagram som bilde</translation>
    </message>
    <message>
        <source>Billeder (*.png *.svg);;PNG-billede (*.png);;SVG-billede (*.svg)</source>
        <translation>Bilder (*.png *.svg);;PNG-bilde (*.png);;SVG-bilde (*.svg)</translation>
    </message>
    <message>
        <source>Gem som PDF</source>
        <translation>Lagre som PDF</translation>
    </message>
    <message>
        <source>PDF-filer (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Startliste</source>
        <translation>Startliste</translation>
    </message>
    <message>
        <source>Skiftevejledning</source>
        <translation>Flytteskjema</translation>
    </message>
    <message>
        <source>Start turnering</source>
        <translation>Start turnering</translation>
    </message>
    <message>
        <source>Beregn</source>
        <translation>Beregn</translation>
    </message>
    <message>
        <source>Runde %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Indsæt &amp;spilforløb</source>
        <translation>Sett inn spille&amp;forløp</translation>
    </message>
    <message>
        <source>Indsæt slutp&amp;osition</source>
        <translation>Sett inn sluttst&amp;illing</translation>
    </message>
    <message>
        <source>Åbn a&amp;ftenens spil…</source>
        <translation>Åpne k&amp;veldens spill…</translation>
    </message>
    <message>
        <source>Indsæt &amp;resultater</source>
        <translation>Sett inn &amp;resultater</translation>
    </message>
    <message>
        <source>Åbn aftenens spil</source>
        <translation>Åpne kveldens spill</translation>
    </message>
    <message>
        <source>Resultatfiler (*.pbn *.lin);;Alle filer (*)</source>
        <translation>Resultatfiler (*.pbn *.lin);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Spillet kan ikke sættes på diagramsiden: %1.</source>
        <translation>Spillet kan ikke settes på diagramsiden: %1.</translation>
    </message>
    <message>
        <source>filen har ikke dets kort</source>
        <translation>filen har ikke kortene</translation>
    </message>
    <message>
        <source>Der er ingen resultater at indsætte: åbn aftenens spil (Filer → Åbn aftenens spil…), og vælg et spil i listen.</source>
        <translation>Det er ingen resultater å sette inn: åpne kveldens spill (Fil → Åpne kveldens spill…), og velg et spill i listen.</translation>
    </message>
    <message>
        <source>Indsæt slutposition med bedste kor&amp;t</source>
        <translation>Sett inn sluttstilling med beste k&amp;ort</translation>
    </message>
    <message>
        <source>&amp;Hent spillet fra artiklen</source>
        <translation>&amp;Hent spillet fra artikkelen</translation>
    </message>
    <message>
        <source>O&amp;pdatér spillet i artiklen</source>
        <translation>O&amp;ppdater spillet i artikkelen</translation>
    </message>
    <message>
        <source>&amp;Artiklens sprog</source>
        <translation>&amp;Artikkelens språk</translation>
    </message>
    <message>
        <source>Markøren står ikke i en blok med et spil: sæt den i et diagram eller en tabel i artiklen.</source>
        <translation>Markøren står ikke i en blokk med et spill: sett den i et diagram eller en tabell i artikkelen.</translation>
    </message>
    <message>
        <source>dens beregning for det ændrede spil er der ikke; indsæt den igen, når tabellen er klar</source>
        <translation>beregningen for det endrede spillet finnes ikke; sett den inn igjen når tabellen er klar</translation>
    </message>
    <message>
        <source>Blokken på linje %1: %2.</source>
        <translation>Blokken på linje %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n blok(ke) er ikke skrevet igen:</source>
        <translation>
            <numerusform>%n blokk er ikke skrevet på nytt:</numerusform>
            <numerusform>%n blokker er ikke skrevet på nytt:</numerusform>
        </translation>
    </message>
    <message>
        <source>Gem som P&amp;BN…</source>
        <translation>Lagre som P&amp;BN…</translation>
    </message>
    <message>
        <source>Gem som websid&amp;e…</source>
        <translation>Lagre som ne&amp;ttside…</translation>
    </message>
    <message>
        <source>Kopiér som websi&amp;de</source>
        <translation>Kopier som nett&amp;side</translation>
    </message>
    <message>
        <source>Gem som webside</source>
        <translation>Lagre som nettside</translation>
    </message>
    <message>
        <source>Websider (*.html *.htm)</source>
        <translation>Nettsider (*.html *.htm)</translation>
    </message>
    <message>
        <source>Spillet på diagramsiden er ikke i aftenens fil, så der er ingen resultater at indsætte; tag spillet fra listen over aftenens spil.</source>
        <translation>Spillet på diagramsiden er ikke i kveldens fil, så det er ingen resultater å sette inn; ta spillet fra listen over kveldens spill.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Nyheder/Programmeringslog</source>
        <translation>Nyheter/Utviklingslogg</translation>
    </message>
</context>
<context>
    <name>vedholt::analysis::Interest</name>
    <message>
        <source>ved det ene bord</source>
        <translation>ved det ene bordet</translation>
    </message>
    <message>
        <source>ved %1 af %2 borde</source>
        <translation>ved %1 av %2 bord</translation>
    </message>
    <message>
        <source>sving på %1</source>
        <translation>sving på %1</translation>
    </message>
    <message>
        <source>storslem står, ingen meldte den</source>
        <translation>storeslem står, ingen meldte den</translation>
    </message>
    <message>
        <source>lilleslem står, ingen meldte den</source>
        <translation>lilleslem står, ingen meldte den</translation>
    </message>
    <message>
        <source>storslem står, meldt %1</source>
        <translation>storeslem står, meldt %1</translation>
    </message>
    <message>
        <source>lilleslem står, meldt %1</source>
        <translation>lilleslem står, meldt %1</translation>
    </message>
    <message>
        <source>udgang står, ingen meldte den</source>
        <translation>utgang står, ingen meldte den</translation>
    </message>
    <message>
        <source>udgang står, meldt %1</source>
        <translation>utgang står, meldt %1</translation>
    </message>
    <message>
        <source>%1 nåede ikke par (%2) %3</source>
        <translation>%1 nådde ikke par (%2) %3</translation>
    </message>
    <message>
        <source>%1 gik en ned %2, dobbelt dummy står den</source>
        <translation>%1 gikk en beit %2, dobbel dummy står den</translation>
    </message>
    <message>
        <source>%1 gik ned %2, dobbelt dummy står den</source>
        <translation>%1 gikk beit %2, dobbel dummy står den</translation>
    </message>
    <message>
        <source>%1 vandt %2, dobbelt dummy går den ned</source>
        <translation>%1 sto %2, dobbel dummy går den beit</translation>
    </message>
    <message>
        <source>ved ét bord</source>
        <translation>ved ett bord</translation>
    </message>
    <message>
        <source>ved %1 borde</source>
        <translation>ved %1 bord</translation>
    </message>
    <message>
        <source>udspillet %1 gav %2 væk %3</source>
        <translation>utspillet %1 ga bort %2 %3</translation>
    </message>
    <message>
        <source>udspillet %1 alene bankede %2 %3</source>
        <translation>utspillet %1 alene beitet %2 %3</translation>
    </message>
    <message>
        <source>%1 har %2-%3-%4-%5</source>
        <translation>%1 har %2-%3-%4-%5</translation>
    </message>
    <message>
        <source>%1 har %2 %3</source>
        <translation>%1 har %2 %3</translation>
    </message>
</context>
<context>
    <name>vedholt::app::ArticleBlocks</name>
    <message>
        <source>rettet i hånden</source>
        <translation>rettet for hånd</translation>
    </message>
</context>
<context>
    <name>vedholt::app::ArticleKeeper</name>
    <message>
        <source>Kladden kunne ikke gemmes i &quot;%1&quot;: %2. Vedholt fortsætter, men artiklen gemmes ikke som kladde.</source>
        <translation>Kladden kunne ikke lagres i «%1»: %2. Vedholt fortsetter, men artikkelen lagres ikke som kladd.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::DoubleDummyPanel</name>
    <message>
        <source>Dobbelt dummy</source>
        <translation>Dobbel dummy</translation>
    </message>
    <message>
        <source> Tabellen sættes ind i artiklen, når den er klar.</source>
        <translation> Tabellen settes inn i artikkelen når den er klar.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::LeadPanel</name>
    <message>
        <source>Udspilsanalyse</source>
        <translation>Utspillsanalyse</translation>
    </message>
    <message>
        <source> Analysen sættes ind i artiklen, når den er klar.</source>
        <translation> Analysen settes inn i artikkelen når den er klar.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::LiveCalculation</name>
    <message>
        <source>Beregner …</source>
        <translation>Beregner …</translation>
    </message>
    <message>
        <source>Beregningen mislykkedes</source>
        <translation>Beregningen mislyktes</translation>
    </message>
    <message>
        <source>Beregningen tog for lang tid</source>
        <translation>Beregningen tok for lang tid</translation>
    </message>
</context>
<context>
    <name>vedholt::app::PlayPanel</name>
    <message>
        <source>Spilforløb</source>
        <translation>Spilleforløp</translation>
    </message>
    <message>
        <source>Stik i spilforløbet</source>
        <translation>Stikk i spilleforløpet</translation>
    </message>
    <message>
        <source>Stilling efter stikket</source>
        <translation>Stilling etter stikket</translation>
    </message>
    <message>
        <source>Ud</source>
        <translation>Ut</translation>
    </message>
</context>
<context>
    <name>vedholt::app::SessionWindow</name>
    <message>
        <source>Spil</source>
        <translation>Spill</translation>
    </message>
    <message>
        <source>Giver/zone</source>
        <translation>Giver/sone</translation>
    </message>
    <message>
        <source>Hænder</source>
        <translation>Hender</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Kontrakter</source>
        <translation>Kontrakter</translation>
    </message>
    <message>
        <source>NS-score</source>
        <translation>NS-score</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Flagg</translation>
    </message>
    <message>
        <source>Slem</source>
        <translation>Slem</translation>
    </message>
    <message>
        <source>Under par</source>
        <translation>Under par</translation>
    </message>
    <message>
        <source>Sving</source>
        <translation>Sving</translation>
    </message>
    <message>
        <source>Udspil</source>
        <translation>Utspill</translation>
    </message>
    <message>
        <source>Stik mod dobbelt dummy</source>
        <translation>Stikk mot dobbel dummy</translation>
    </message>
    <message>
        <source>Fordeling</source>
        <translation>Fordeling</translation>
    </message>
    <message>
        <source>Styrke</source>
        <translation>Styrke</translation>
    </message>
    <message>
        <source>Aftenens spil</source>
        <translation>Kveldens spill</translation>
    </message>
    <message>
        <source>Spillene</source>
        <translation>Spillene</translation>
    </message>
    <message>
        <source>Et spil pr. linje. Enter eller dobbeltklik sætter spillet på diagramsiden.</source>
        <translation>Ett spill per linje. Enter eller dobbeltklikk setter spillet på diagramsiden.</translation>
    </message>
    <message>
        <source>Vis spil med flaget</source>
        <translation>Vis spill med flagget</translation>
    </message>
    <message>
        <source>&amp;Vis:</source>
        <translation>&amp;Vis:</translation>
    </message>
    <message>
        <source>Sortér efter</source>
        <translation>Sorter etter</translation>
    </message>
    <message>
        <source>S&amp;ortér efter:</source>
        <translation>S&amp;orter etter:</translation>
    </message>
    <message>
        <source>Fa&amp;ldende</source>
        <translation>S&amp;ynkende</translation>
    </message>
    <message>
        <source>Dobbelt dummy beregnes</source>
        <translation>Dobbel dummy beregnes</translation>
    </message>
    <message>
        <source>%v af %m</source>
        <translation>%v av %m</translation>
    </message>
    <message>
        <source>Aftenens spil – %1</source>
        <translation>Kveldens spill – %1</translation>
    </message>
    <message>
        <source>Vores par og filens optimale score er forskellige</source>
        <translation>Vår par og filens optimale score er forskjellige</translation>
    </message>
    <message>
        <source>1 række kan ikke læses</source>
        <translation>1 rad kan ikke leses</translation>
    </message>
    <message>
        <source>%1 rækker kan ikke læses</source>
        <translation>%1 rader kan ikke leses</translation>
    </message>
    <message>
        <source>Alle spil (%1)</source>
        <translation>Alle spill (%1)</translation>
    </message>
    <message>
        <source>Dobbelt dummy beregnes: %1 af %2 tabeller</source>
        <translation>Dobbel dummy beregnes: %1 av %2 tabeller</translation>
    </message>
    <message>
        <source>Udspillene regnes ud: %1 tilbage</source>
        <translation>Utspillene beregnes: %1 igjen</translation>
    </message>
    <message>
        <source>Beregningen er standset: %1 af %2 tabeller</source>
        <translation>Beregningen er stanset: %1 av %2 tabeller</translation>
    </message>
    <message>
        <source>%1 spil</source>
        <translation>%1 spill</translation>
    </message>
    <message>
        <source>; %1 kunne ikke beregnes</source>
        <translation>; %1 kunne ikke beregnes</translation>
    </message>
    <message>
        <source>F&amp;iler</source>
        <translation>F&amp;il</translation>
    </message>
    <message>
        <source>Gem &amp;håndkort som PDF…</source>
        <translation>Lagre &amp;håndkort som PDF…</translation>
    </message>
    <message>
        <source>Håndkortene kan gemmes, når dobbelt dummy er beregnet for alle spil.</source>
        <translation>Håndkortene kan lagres når dobbel dummy er beregnet for alle spill.</translation>
    </message>
    <message>
        <source>Gem håndkort som PDF</source>
        <translation>Lagre håndkort som PDF</translation>
    </message>
    <message>
        <source>PDF-filer (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Interesse</source>
        <translation>Interesse</translation>
    </message>
    <message>
        <source>Bordenes resultater</source>
        <translation>Bordenes resultater</translation>
    </message>
    <message>
        <source>Et bord pr. linje. Enter eller dobbeltklik sætter bordets kontrakt og udspil på diagramsiden.</source>
        <translation>Ett bord per linje. Enter eller dobbeltklikk setter bordets kontrakt og utspill på diagramsiden.</translation>
    </message>
    <message>
        <source>Bord</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Kontrakt</source>
        <translation>Kontrakt</translation>
    </message>
    <message>
        <source>Stik</source>
        <translation>Stikk</translation>
    </message>
</context>
<context>
    <name>vedholt::app::WebPageWindow</name>
    <message>
        <source>Artiklen som webside</source>
        <translation>Artikkelen som nettside</translation>
    </message>
    <message>
        <source>Artiklen</source>
        <translation>Artikkelen</translation>
    </message>
</context>
<context>
    <name>vedholt::article</name>
    <message>
        <source>Blokken husker ingen beregning at skrive den ud fra</source>
        <translation>Blokken husker ingen beregning å skrive den ut fra</translation>
    </message>
    <message>
        <source>Spil %1 kan ikke vises: %2</source>
        <translation>Spill %1 kan ikke vises: %2</translation>
    </message>
</context>
<context>
    <name>vedholt::cli::CommandLine</name>
    <message>
        <source>%1 kender ikke tilvalget %2</source>
        <translation>%1 kjenner ikke valget %2</translation>
    </message>
    <message>
        <source>tilvalget %1 mangler sin værdi</source>
        <translation>valget %1 mangler verdien sin</translation>
    </message>
    <message>
        <source>tilvalget %1 tager ingen værdi</source>
        <translation>valget %1 tar ingen verdi</translation>
    </message>
    <message>
        <source>--language skal have en sprogkode: %1</source>
        <translation>--language trenger en språkkode: %1</translation>
    </message>
    <message>
        <source>tilvalget %1 er givet mere end én gang</source>
        <translation>valget %1 er gitt mer enn én gang</translation>
    </message>
    <message>
        <source>%1 mangler %2</source>
        <translation>%1 mangler %2</translation>
    </message>
    <message>
        <source>for mange argumenter til %1: %2</source>
        <translation>for mange argumenter til %1: %2</translation>
    </message>
    <message>
        <source>%1 skal være et helt tal, ikke &apos;%2&apos;</source>
        <translation>%1 skal være et heltall, ikke &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 tager ikke &apos;%2&apos;, kun %3</source>
        <translation>%1 tar ikke &apos;%2&apos;, bare %3</translation>
    </message>
    <message>
        <source>%1 skal have %2 eller %3</source>
        <translation>%1 trenger %2 eller %3</translation>
    </message>
    <message>
        <source>Standardinput kan ikke bruges: %1.</source>
        <translation>Standard inn kan ikke brukes: %1.</translation>
    </message>
    <message>
        <source>markeringen %1 %2 skærer et tegn over</source>
        <translation>markeringen %1 %2 deler et tegn i to</translation>
    </message>
    <message>
        <source>linje %1 i inputtet er ikke %2</source>
        <translation>linje %1 i inndataene er ikke %2</translation>
    </message>
    <message>
        <source>linje %1 i inputtet angiver %2 en gang til</source>
        <translation>linje %1 i inndataene angir %2 en gang til</translation>
    </message>
    <message>
        <source>kun ét af %1 og %2</source>
        <translation>bare ett av %1 og %2</translation>
    </message>
    <message>
        <source>--timeout skal have et antal sekunder over 0</source>
        <translation>--timeout trenger et antall sekunder over 0</translation>
    </message>
    <message>
        <source>ukendt sprog &apos;%1&apos;; koderne er %2</source>
        <translation>ukjent språk &apos;%1&apos;; kodene er %2</translation>
    </message>
    <message>
        <source>--top skal have et antal spil på 1 eller flere</source>
        <translation>--top trenger et antall spill på 1 eller flere</translation>
    </message>
    <message>
        <source>--flags skal have en liste af markeringer som slam,lead</source>
        <translation>--flags trenger en liste med merker som slam,lead</translation>
    </message>
    <message>
        <source>ukendt kommando &apos;%1&apos;</source>
        <translation>ukjent kommando &apos;%1&apos;</translation>
    </message>
    <message>
        <source>ingen kommando er givet</source>
        <translation>ingen kommando er gitt</translation>
    </message>
    <message>
        <source>vedholt-text: standardoutput kan ikke skrives</source>
        <translation>vedholt-text: standard ut kan ikke skrives</translation>
    </message>
    <message>
        <source>Beregningen tog mere end %1 sekunder</source>
        <translation>Beregningen tok mer enn %1 sekunder</translation>
    </message>
</context>
<context>
    <name>vedholt::cli::Session</name>
    <message>
        <source>Dobbelt dummy beregnes: %1 af %2 tabeller</source>
        <translation>Dobbel dummy beregnes: %1 av %2 tabeller</translation>
    </message>
    <message>
        <source>Udspillene regnes ud: %1 tilbage</source>
        <translation>Utspillene beregnes: %1 igjen</translation>
    </message>
</context>
<context>
    <name>vedholt::ui</name>
    <message>
        <source>Artikler (*.txt);;Alle filer (*)</source>
        <translation>Artikler (*.txt);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Åbn artikel</source>
        <translation>Åpne artikkel</translation>
    </message>
    <message>
        <source>Gem artikel som</source>
        <translation>Lagre artikkel som</translation>
    </message>
    <message>
        <source>Annullér</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Gem</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>Gem &amp;ikke</source>
        <translation>&amp;Ikke lagre</translation>
    </message>
    <message>
        <source>&amp;Annullér</source>
        <translation>A&amp;vbryt</translation>
    </message>
</context>
<context>
    <name>vedholt::ui::DocumentView</name>
    <message>
        <source>&amp;Kopiér</source>
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>Markér &amp;alt</source>
        <translation>Merk &amp;alt</translation>
    </message>
</context>
</TS>
