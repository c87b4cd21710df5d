<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="da">
<context>
    <name>ArticleFile</name>
    <message>
        <source>Filen er ikke en tekstfil (den indeholder NUL-tegn)</source>
        <translation>Filen är ingen textfil (den innehåller NUL-tecken)</translation>
    </message>
    <message>
        <source>Filen er større end 64 MB</source>
        <translation>Filen är större än 64 MB</translation>
    </message>
    <message>
        <source>Filen &quot;%1&quot; kunne ikke åbnes: %2.</source>
        <translation>Filen &quot;%1&quot; kunde inte öppnas: %2.</translation>
    </message>
    <message>
        <source>Artiklen kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>Artikeln kunde inte sparas i &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>Auction</name>
    <message>
        <source>meldingen &apos;%1&apos; kan ikke læses</source>
        <translation>budet &apos;%1&apos; kan inte läsas</translation>
    </message>
    <message>
        <source>meldingerne kan ikke læses uden en giver i Giver/zone</source>
        <translation>budgivningen kan inte läsas utan en giv i Giv/zon</translation>
    </message>
    <message>
        <source>udspillet &apos;%1&apos; kan ikke læses</source>
        <translation>utspelet &apos;%1&apos; kan inte läsas</translation>
    </message>
    <message>
        <source>Meldingen fortsætter efter de afsluttende pas</source>
        <translation>Budgivningen fortsätter efter de avslutande passen</translation>
    </message>
    <message>
        <source>Meldingen &apos;?&apos; er ukendt, så kontrakten kan ikke findes</source>
        <translation>Budet &apos;?&apos; är okänt, så kontraktet kan inte fastställas</translation>
    </message>
    <message>
        <source>%1 kan ikke meldes efter %2</source>
        <translation>%1 kan inte bjudas efter %2</translation>
    </message>
    <message>
        <source>D kan kun meldes efter en udoblet melding fra modparten</source>
        <translation>D kan bara bjudas efter ett odubblat bud från motståndarna</translation>
    </message>
    <message>
        <source>RD kan kun meldes efter modpartens dobling</source>
        <translation>RD kan bara bjudas efter motståndarnas dubbling</translation>
    </message>
    <message>
        <source>Ingen kontrakt i meldingen</source>
        <translation>Inget kontrakt i budgivningen</translation>
    </message>
    <message>
        <source>Meldingen er ikke slut</source>
        <translation>Budgivningen är inte slut</translation>
    </message>
</context>
<context>
    <name>CardPlay</name>
    <message>
        <source>%1 har ikke %2</source>
        <translation>%1 har inte %2</translation>
    </message>
    <message>
        <source>Spillet kan ikke følges, før %1s hånd kendes</source>
        <translation>Spelet kan inte följas förrän %1s hand är känd</translation>
    </message>
    <message>
        <source>Spilforløbet kan ikke følges uden en kontrakt i meldingen</source>
        <translation>Spelförloppet kan inte följas utan ett kontrakt i budgivningen</translation>
    </message>
    <message>
        <source>Stik %1: %2 har ikke %3</source>
        <translation>Stick %1: %2 har inte %3</translation>
    </message>
    <message>
        <source>Stik %1: %2 er allerede spillet i stik %3</source>
        <translation>Stick %1: %2 är redan spelat i stick %3</translation>
    </message>
    <message>
        <source>Stik %1: %2 spiller %3, men har %4 og skal bekende</source>
        <translation>Stick %1: %2 spelar %3 men har %4 och måste bekänna</translation>
    </message>
    <message>
        <source>Stik %1: %2 skal spille ud, ikke %3</source>
        <translation>Stick %1: %2 ska spela ut, inte %3</translation>
    </message>
    <message>
        <source>Stik %1: %2 skal spille, ikke %3</source>
        <translation>Stick %1: %2 ska spela, inte %3</translation>
    </message>
    <message>
        <source>Stik %1: kravet på %2 stik passer ikke, da spilfører har %3 og %4 stik er tilbage</source>
        <translation>Stick %1: anspråket på %2 stick stämmer inte, då spelföraren har %3 och %4 stick återstår</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Et diagram skal indeholde præcis 12 linier med indhold</source>
        <translation>Ett diagram ska innehålla exakt 12 rader med innehåll</translation>
    </message>
    <message>
        <source>Fra BBO: fandt kun %1 af 16 farver</source>
        <translation>Från BBO: hittade bara %1 av 16 färger</translation>
    </message>
    <message>
        <source>Indsæt 4, 8, 12 eller 16 linier med indhold</source>
        <translation>Klistra in 4, 8, 12 eller 16 rader med innehåll</translation>
    </message>
</context>
<context>
    <name>DealCheck</name>
    <message>
        <source>kort &apos;%1&apos; uden farve hos %2</source>
        <translation>kort &apos;%1&apos; utan färg hos %2</translation>
    </message>
    <message>
        <source>ukendt kort &apos;%1&apos; hos %2</source>
        <translation>okänt kort &apos;%1&apos; hos %2</translation>
    </message>
    <message>
        <source>%1 står to gange</source>
        <translation>%1 står två gånger</translation>
    </message>
    <message>
        <source>%1 har %2 kort</source>
        <translation>%1 har %2 kort</translation>
    </message>
    <message>
        <source>der er ingen kort i spillet</source>
        <translation>det finns inga kort i given</translation>
    </message>
    <message>
        <source>%1 har ingen kort</source>
        <translation>%1 har inga kort</translation>
    </message>
</context>
<context>
    <name>DealForms</name>
    <message>
        <source>Teksten i filen er ikke et spil: %1</source>
        <translation>Texten i filen är ingen giv: %1</translation>
    </message>
    <message>
        <source>Teksten på clipboardet er ikke et spil: %1</source>
        <translation>Texten i urklippet är ingen giv: %1</translation>
    </message>
    <message>
        <source>Spillet i filen kan ikke bruges: %1</source>
        <translation>Given i filen kan inte användas: %1</translation>
    </message>
    <message>
        <source>Spillet på clipboardet kan ikke bruges: %1</source>
        <translation>Given i urklippet kan inte användas: %1</translation>
    </message>
    <message>
        <source>Spillet kan ikke skrives ud: %1</source>
        <translation>Given kan inte skrivas ut: %1</translation>
    </message>
    <message>
        <source>Teksten fra standardinput er ikke et spil: %1</source>
        <translation>Texten från standard in är ingen giv: %1</translation>
    </message>
    <message>
        <source>Spillet fra standardinput kan ikke bruges: %1</source>
        <translation>Given från standard in kan inte användas: %1</translation>
    </message>
</context>
<context>
    <name>DealString</name>
    <message>
        <source>PBN-spillets Deal-tag kan ikke læses</source>
        <translation>PBN-givens Deal-tagg kan inte läsas</translation>
    </message>
    <message>
        <source>hånden hos %1 har ikke fire farver</source>
        <translation>handen hos %1 har inte fyra färger</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>Filen findes ikke</source>
        <translation>Filen finns inte</translation>
    </message>
    <message>
        <source>Mappen findes ikke</source>
        <translation>Mappen finns inte</translation>
    </message>
    <message>
        <source>En del af stien er ikke en mappe</source>
        <translation>En del av sökvägen är ingen mapp</translation>
    </message>
    <message>
        <source>Navnet er en mappe</source>
        <translation>Namnet är en mapp</translation>
    </message>
    <message>
        <source>Adgang nægtet</source>
        <translation>Åtkomst nekad</translation>
    </message>
    <message>
        <source>Filsystemet er skrivebeskyttet</source>
        <translation>Filsystemet är skrivskyddat</translation>
    </message>
    <message>
        <source>Der er ikke mere plads på disken</source>
        <translation>Det finns inget mer utrymme på disken</translation>
    </message>
    <message>
        <source>Din diskkvote er brugt op</source>
        <translation>Din diskkvot är förbrukad</translation>
    </message>
    <message>
        <source>Filen er for stor til filsystemet</source>
        <translation>Filen är för stor för filsystemet</translation>
    </message>
    <message>
        <source>Disken meldte en fejl ved læsning eller skrivning</source>
        <translation>Disken rapporterade ett fel vid läsning eller skrivning</translation>
    </message>
    <message>
        <source>Navnet er for langt</source>
        <translation>Namnet är för långt</translation>
    </message>
    <message>
        <source>Stien indeholder for mange symbolske links</source>
        <translation>Sökvägen innehåller för många symboliska länkar</translation>
    </message>
    <message>
        <source>Der er for mange åbne filer</source>
        <translation>Det finns för många öppna filer</translation>
    </message>
    <message>
        <source>Der er ikke hukommelse nok</source>
        <translation>Det finns inte tillräckligt med minne</translation>
    </message>
    <message>
        <source>Filen er i brug</source>
        <translation>Filen används</translation>
    </message>
    <message>
        <source>Navnet kan ikke bruges på dette filsystem</source>
        <translation>Namnet kan inte användas på detta filsystem</translation>
    </message>
    <message>
        <source>Enheden findes ikke</source>
        <translation>Enheten finns inte</translation>
    </message>
    <message>
        <source>Filen findes ikke længere på netværksdrevet</source>
        <translation>Filen finns inte längre på nätverksenheten</translation>
    </message>
    <message>
        <source>Netværksdrevet svarer ikke</source>
        <translation>Nätverksenheten svarar inte</translation>
    </message>
    <message>
        <source>Ukendt fejl nr. %1 fra systemet</source>
        <translation>Okänt fel nr %1 från systemet</translation>
    </message>
    <message>
        <source>Navnet er ikke en almindelig fil</source>
        <translation>Namnet är ingen vanlig fil</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>Åbent rum</source>
        <translation>Öppet rum</translation>
    </message>
    <message>
        <source>Lukket rum</source>
        <translation>Slutet rum</translation>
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
        <translation>Givlistorna kunde inte sparas i &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>Leads</name>
    <message>
        <source>Meldingen &apos;%1&apos; kan ikke læses</source>
        <translation>Budet &apos;%1&apos; kan inte läsas</translation>
    </message>
    <message>
        <source>Meldingen kan ikke læses uden en giver i Giver/zone</source>
        <translation>Budgivningen kan inte läsas utan en giv i Giv/zon</translation>
    </message>
    <message>
        <source>Ingen kontrakt i meldingen</source>
        <translation>Inget kontrakt i budgivningen</translation>
    </message>
</context>
<context>
    <name>PbnDocument</name>
    <message>
        <source>Kommentaren, der begynder i linje %1, slutter ikke med }, så resten af dokumentet ville gå tabt.</source>
        <translation>Kommentaren som börjar på rad %1 slutar inte med }, så resten av dokumentet skulle gå förlorat.</translation>
    </message>
    <message>
        <source>Teksten er ikke et PBN-dokument: den har intet tag som [Board &quot;1&quot;] og begynder ikke med &quot;% PBN&quot;.</source>
        <translation>Texten är inte ett PBN-dokument: den har ingen tagg som [Board &quot;1&quot;] och börjar inte med &quot;% PBN&quot;.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>PDF-filen kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>PDF-filen kunde inte sparas i &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Billedet kunne ikke laves: der er ikke hukommelse nok.</source>
        <translation>Bilden kunde inte skapas: det finns inte tillräckligt med minne.</translation>
    </message>
    <message>
        <source>Billedet kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>Bilden kunde inte sparas i &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>PlayValues</name>
    <message>
        <source>%1 har ikke %2</source>
        <translation>%1 har inte %2</translation>
    </message>
    <message>
        <source>Spilforløbet har ikke %1 kort</source>
        <translation>Spelförloppet har inte %1 kort</translation>
    </message>
    <message>
        <source>Et stik under vejs har højst tre kort</source>
        <translation>Ett pågående stick har högst tre kort</translation>
    </message>
    <message>
        <source>%1 er med to gange</source>
        <translation>%1 finns med två gånger</translation>
    </message>
    <message>
        <source>%1s hånd kendes ikke</source>
        <translation>%1s hand är inte känd</translation>
    </message>
    <message>
        <source>%1s hånd har kort uden farve</source>
        <translation>%1s hand har kort utan färg</translation>
    </message>
    <message>
        <source>%1s hånd har et ukendt kort</source>
        <translation>%1s hand har ett okänt kort</translation>
    </message>
    <message>
        <source>Hænderne passer ikke til stikket under vejs</source>
        <translation>Händerna passar inte till det pågående sticket</translation>
    </message>
    <message>
        <source>Der er ingen kort at spille</source>
        <translation>Det finns inga kort att spela</translation>
    </message>
</context>
<context>
    <name>Position</name>
    <message>
        <source>Spillet har intet spilforløb</source>
        <translation>Given har inget spelförlopp</translation>
    </message>
    <message>
        <source>Stikket skal være fra 0 til 13, ikke %1</source>
        <translation>Sticket ska vara från 0 till 13, inte %1</translation>
    </message>
    <message>
        <source>Spilforløbet har kun %1 hele stik</source>
        <translation>Spelförloppet har bara %1 hela stick</translation>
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
        <translation>Spara</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som score; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Fältet ”%1” i kolumnen %2 kan inte läsas som poäng; rätta det, eller skriv - för inget eller ? för okänt.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som kontrakt; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Fältet ”%1” i kolumnen %2 kan inte läsas som kontrakt; rätta det, eller skriv - för inget eller ? för okänt.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som spilfører; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Fältet ”%1” i kolumnen %2 kan inte läsas som spelförare; rätta det, eller skriv - för inget eller ? för okänt.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som antal stik; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Fältet ”%1” i kolumnen %2 kan inte läsas som antal stick; rätta det, eller skriv - för inget eller ? för okänt.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som udspil; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>Fältet ”%1” i kolumnen %2 kan inte läsas som utspel; rätta det, eller skriv - för inget eller ? för okänt.</translation>
    </message>
    <message>
        <source>Rækken »%1« har et anførselstegn, der ikke bliver lukket; luk navnet med et anførselstegn.</source>
        <translation>Raden ”%1” har ett citattecken som inte stängs; stäng namnet med ett citattecken.</translation>
    </message>
    <message>
        <source>Rækken »%1« har %2 felter, men tabellen %3 har %4 kolonner; giv rækken ét felt for hver kolonne.</source>
        <translation>Raden ”%1” har %2 fält, men tabellen %3 har %4 kolumner; ge raden ett fält för varje kolumn.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Spillet er meldt pas rundt, men rækken giver en score; ret kontrakten eller scoren.</source>
        <translation>Given är passad runt, men raden ger en poäng; rätta kontraktet eller poängen.</translation>
    </message>
    <message>
        <source>Rækken siger ikke både kontrakt og spillefører; skriv dem, så resultatet kan regnes ud.</source>
        <translation>Raden anger inte både kontrakt och spelförare; skriv dem, så att resultatet kan räknas ut.</translation>
    </message>
    <message>
        <source>Rækken har hverken stik eller en score, kontrakten kan give; ret Result eller scoren.</source>
        <translation>Raden har varken stick eller en poäng som kontraktet kan ge; rätta Result eller poängen.</translation>
    </message>
    <message>
        <source>Spillet har ingen meldinger, så kontrakten er ukendt.</source>
        <translation>Given har ingen budgivning, så kontraktet är okänt.</translation>
    </message>
    <message>
        <source>Spilforløbet slutter før sidste stik uden et krav, så stikkene er ukendte.</source>
        <translation>Spelförloppet slutar före sista sticket utan ett anspråk, så sticken är okända.</translation>
    </message>
    <message>
        <source>Spillet har ikke fire hænder på 13 kort, så det kan ikke regnes på.</source>
        <translation>Given har inte fyra händer med 13 kort, så den kan inte räknas på.</translation>
    </message>
    <message>
        <source>Kontrakten i meldingerne er ikke den, kampens resultatlinje giver.</source>
        <translation>Kontraktet i budgivningen är inte det som matchens resultatrad anger.</translation>
    </message>
    <message>
        <source>den er større end %1 MB</source>
        <translation>den är större än %1 MB</translation>
    </message>
    <message>
        <source>den har ingen spil i PBN- eller LIN-form</source>
        <translation>den har inga givar i PBN- eller LIN-form</translation>
    </message>
    <message>
        <source>Med %1 stik giver kontrakten %2 til Nord-Syd, men rækken har %3; ret Result eller scoren.</source>
        <translation>Med %1 stick ger kontraktet %2 till Nord-Syd, men raden har %3; rätta Result eller poängen.</translation>
    </message>
    <message>
        <source>Filen har ikke spillets hænder; par og dobbelt dummy kræver dem.</source>
        <translation>Filen har inte givens händer; par och dubbel dummy kräver dem.</translation>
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
        <translation>Text</translation>
    </message>
    <message>
        <source>Tekst(kodefri)</source>
        <translation>Text (utan kod)</translation>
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
        <translation>Klistra in från urklipp</translation>
    </message>
    <message>
        <source>på clipboardet</source>
        <translation>i urklippet</translation>
    </message>
    <message>
        <source>Artiklen er ikke gemt. Vil du gemme den først?</source>
        <translation>Artikeln är inte sparad. Vill du spara den först?</translation>
    </message>
    <message>
        <source>Artiklen er ændret. Vil du gemme ændringerne i &quot;%1&quot; først?</source>
        <translation>Artikeln är ändrad. Vill du spara ändringarna i ”%1” först?</translation>
    </message>
    <message>
        <source>Der er ingen kladder at gendanne.</source>
        <translation>Det finns inga utkast att återställa.</translation>
    </message>
    <message>
        <source>Gendan kladde</source>
        <translation>Återställ utkast</translation>
    </message>
    <message>
        <source>Vælg den kladde, der skal gendannes:</source>
        <translation>Välj det utkast som ska återställas:</translation>
    </message>
    <message>
        <source>Gendan</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>&amp;Spil</source>
        <translation>&amp;Giv</translation>
    </message>
    <message>
        <source>&amp;Nyt spil</source>
        <translation>&amp;Nytt giv</translation>
    </message>
    <message>
        <source>&amp;Fortryd spil</source>
        <translation>&amp;Ångra giv</translation>
    </message>
    <message>
        <source>&amp;Gentag spil</source>
        <translation>&amp;Gör om giv</translation>
    </message>
    <message>
        <source>&amp;Drej med uret</source>
        <translation>&amp;Vrid medurs</translation>
    </message>
    <message>
        <source>Drej &amp;mod uret</source>
        <translation>Vrid &amp;moturs</translation>
    </message>
    <message>
        <source>Kopiér som &amp;PBN</source>
        <translation>Kopiera som &amp;PBN</translation>
    </message>
    <message>
        <source>Kopiér som &amp;LIN</source>
        <translation>Kopiera som &amp;LIN</translation>
    </message>
    <message>
        <source>Kopiér lin&amp;k til håndviser</source>
        <translation>Kopiera län&amp;k till handvisare</translation>
    </message>
    <message>
        <source>&amp;Indsæt spil fra fil…</source>
        <translation>&amp;Infoga giv från fil…</translation>
    </message>
    <message>
        <source>Indsæt diagram &amp;her</source>
        <translation>Infoga diagram &amp;här</translation>
    </message>
    <message>
        <source>Indsæt spil fra fil</source>
        <translation>Infoga giv från fil</translation>
    </message>
    <message>
        <source>Spil (*.pbn *.lin *.txt);;Alle filer (*)</source>
        <translation>Giv (*.pbn *.lin *.txt);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Filen kan ikke læses: %1.</source>
        <translation>Filen kan inte läsas: %1.</translation>
    </message>
    <message>
        <source>den er større end 20 MB</source>
        <translation>den är större än 20 MB</translation>
    </message>
    <message>
        <source>i filen</source>
        <translation>i filen</translation>
    </message>
    <message>
        <source>Spil %1 findes ikke %2. Vælg et spil:</source>
        <translation>Bricka %1 finns inte %2. Välj ett giv:</translation>
    </message>
    <message>
        <source>Vælg et spil:</source>
        <translation>Välj ett giv:</translation>
    </message>
    <message>
        <source>Memo1Clear</source>
        <translation>Memo1Clear</translation>
    </message>
    <message>
        <source>Konvertér</source>
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>Memo2Clear</source>
        <translation>Memo2Clear</translation>
    </message>
    <message>
        <source>Analysér</source>
        <translation>Analysera</translation>
    </message>
    <message>
        <source>Find kandidat</source>
        <translation>Hitta kandidat</translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Indsæt diagram</source>
        <translation>Infoga diagram</translation>
    </message>
    <message>
        <source>Indsæt korttegn</source>
        <translation>Infoga färgtecken</translation>
    </message>
    <message>
        <source>Præformattér markeret tekst</source>
        <translation>Förformatera markerad text</translation>
    </message>
    <message>
        <source>Præformattér alt</source>
        <translation>Förformatera allt</translation>
    </message>
    <message>
        <source>Send html-kode til clipboard</source>
        <translation>Skicka HTML till urklipp</translation>
    </message>
    <message>
        <source>Rotér</source>
        <translation>Vrid</translation>
    </message>
    <message>
        <source>Udfyld diagram</source>
        <translation>Fyll i diagram</translation>
    </message>
    <message>
        <source>Dato</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Begivenhed</source>
        <translation>Tävling</translation>
    </message>
    <message>
        <source>Spil nummer</source>
        <translation>Bricka nr</translation>
    </message>
    <message>
        <source>Giver/zone</source>
        <translation>Giv/zon</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Bud</translation>
    </message>
    <message>
        <source>Udspil</source>
        <translation>Utspel</translation>
    </message>
    <message>
        <source>Vis %1</source>
        <translation>Visa %1</translation>
    </message>
    <message>
        <source>&amp;Filer</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Åbn</source>
        <translation>&amp;Öppna</translation>
    </message>
    <message>
        <source>Gendan &amp;kladde</source>
        <translation>Återställ &amp;utkast</translation>
    </message>
    <message>
        <source>&amp;Gem</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>Gem &amp;som</source>
        <translation>Spara s&amp;om</translation>
    </message>
    <message>
        <source>&amp;Afslut</source>
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Inmatning</translation>
    </message>
    <message>
        <source>N - V - Ø -S (Skriftretning)</source>
        <translation>N - V - Ö - S (skrivordning)</translation>
    </message>
    <message>
        <source>N - Ø - S - V (Kompas)</source>
        <translation>N - Ö - S - V (kompass)</translation>
    </message>
    <message>
        <source>Fra BBO</source>
        <translation>Från BBO</translation>
    </message>
    <message>
        <source>Sprog</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>Svensk</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Norsk</source>
        <translation>Norska</translation>
    </message>
    <message>
        <source>Engelsk</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>Tysk</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>Fransk</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>Spansk</source>
        <translation>Spanska</translation>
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
        <translation>Infoga d&amp;ubbeldummy</translation>
    </message>
    <message>
        <source>Indsæt &amp;udspilsanalyse</source>
        <translation>Infoga u&amp;tspelsanalys</translation>
    </message>
    <message>
        <source>Hjælp</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Brugsvejledning</source>
        <translation>Bruksanvisning (på danska)</translation>
    </message>
    <message>
        <source>Nyheder/programmeringslog</source>
        <translation>Nyheter/utvecklingslogg</translation>
    </message>
    <message>
        <source>Kopiér di&amp;agram som billede</source>
        <translation>Kopiera &amp;diagram som bild</translation>
    </message>
    <message>
        <source>G&amp;em diagram som billede…</source>
        <translation>Spara diagram som &amp;bild…</translation>
    </message>
    <message>
        <source>Vis som &amp;webside</source>
        <translation>Visa som &amp;webbsida</translation>
    </message>
    <message>
        <source>Gem som &amp;PDF…</source>
        <translation>Spara som &amp;PDF…</translation>
    </message>
    <message>
        <source>Gem diagram som billede</source>
        <translation>Spara diagram som bild</translation>
    </message>
    <message>
        <source>Billeder (*.png *.svg);;PNG-billede (*.png);;SVG-billede (*.svg)</source>
        <translation>Bilder (*.png *.svg);;PNG-bild (*.png);;SVG-bild (*.svg)</translation>
    </message>
    <message>
        <source>Gem som PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>PDF-filer (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Startliste</source>
        <translation>Startlista</translation>
    </message>
    <message>
        <source>Skiftevejledning</source>
        <translation>Byteschema</translation>
    </message>
    <message>
        <source>Start turnering</source>
        <translation>Starta turnering</translation>
    </message>
    <message>
        <source>Beregn</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>Runde %1</source>
        <translation>Rond %1</translation>
    </message>
    <message>
        <source>Indsæt &amp;spilforløb</source>
        <translation>Infoga spel&amp;förlopp</translation>
    </message>
    <message>
        <source>Indsæt slutp&amp;osition</source>
        <translation>Infoga slut&amp;ställning</translation>
    </message>
    <message>
        <source>Åbn a&amp;ftenens spil…</source>
        <translation>Öppna &amp;kvällens giv…</translation>
    </message>
    <message>
        <source>Indsæt &amp;resultater</source>
        <translation>Infoga &amp;resultat</translation>
    </message>
    <message>
        <source>Åbn aftenens spil</source>
        <translation>Öppna kvällens giv</translation>
    </message>
    <message>
        <source>Resultatfiler (*.pbn *.lin);;Alle filer (*)</source>
        <translation>Resultatfiler (*.pbn *.lin);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Spillet kan ikke sættes på diagramsiden: %1.</source>
        <translation>Givet kan inte sättas på diagramsidan: %1.</translation>
    </message>
    <message>
        <source>filen har ikke dets kort</source>
        <translation>filen har inte dess kort</translation>
    </message>
    <message>
        <source>Der er ingen resultater at indsætte: åbn aftenens spil (Filer → Åbn aftenens spil…), og vælg et spil i listen.</source>
        <translation>Det finns inga resultat att infoga: öppna kvällens giv (Arkiv → Öppna kvällens giv…) och välj ett giv i listan.</translation>
    </message>
    <message>
        <source>Indsæt slutposition med bedste kor&amp;t</source>
        <translation>Infoga slutställning med bäst&amp;a kort</translation>
    </message>
    <message>
        <source>&amp;Hent spillet fra artiklen</source>
        <translation>&amp;Hämta given från artikeln</translation>
    </message>
    <message>
        <source>O&amp;pdatér spillet i artiklen</source>
        <translation>&amp;Uppdatera given i artikeln</translation>
    </message>
    <message>
        <source>&amp;Artiklens sprog</source>
        <translation>&amp;Artikelns språk</translation>
    </message>
    <message>
        <source>Markøren står ikke i en blok med et spil: sæt den i et diagram eller en tabel i artiklen.</source>
        <translation>Markören står inte i ett block med en giv: ställ den i ett diagram eller en tabell i artikeln.</translation>
    </message>
    <message>
        <source>dens beregning for det ændrede spil er der ikke; indsæt den igen, når tabellen er klar</source>
        <translation>dess beräkning för den ändrade given finns inte; infoga den igen när tabellen är klar</translation>
    </message>
    <message>
        <source>Blokken på linje %1: %2.</source>
        <translation>Blocket på rad %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n blok(ke) er ikke skrevet igen:</source>
        <translation>
            <numerusform>%n block har inte skrivits om:</numerusform>
            <numerusform>%n block har inte skrivits om:</numerusform>
        </translation>
    </message>
    <message>
        <source>Gem som P&amp;BN…</source>
        <translation>Spara som P&amp;BN…</translation>
    </message>
    <message>
        <source>Gem som websid&amp;e…</source>
        <translation>Spara som w&amp;ebbsida…</translation>
    </message>
    <message>
        <source>Kopiér som websi&amp;de</source>
        <translation>Kopiera som webbsid&amp;a</translation>
    </message>
    <message>
        <source>Gem som webside</source>
        <translation>Spara som webbsida</translation>
    </message>
    <message>
        <source>Websider (*.html *.htm)</source>
        <translation>Webbsidor (*.html *.htm)</translation>
    </message>
    <message>
        <source>Spillet på diagramsiden er ikke i aftenens fil, så der er ingen resultater at indsætte; tag spillet fra listen over aftenens spil.</source>
        <translation>Given på diagramsidan finns inte i kvällens fil, så det finns inga resultat att infoga; ta given från listan över kvällens givar.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Nyheder/Programmeringslog</source>
        <translation>Nyheter/Utvecklingslogg</translation>
    </message>
</context>
<context>
    <name>vedholt::analysis::Interest</name>
    <message>
        <source>ved det ene bord</source>
        <translation>vid det enda bordet</translation>
    </message>
    <message>
        <source>ved %1 af %2 borde</source>
        <translation>vid %1 av %2 bord</translation>
    </message>
    <message>
        <source>sving på %1</source>
        <translation>sving på %1</translation>
    </message>
    <message>
        <source>storslem står, ingen meldte den</source>
        <translation>storslam går hem, ingen bjöd den</translation>
    </message>
    <message>
        <source>lilleslem står, ingen meldte den</source>
        <translation>lillslam går hem, ingen bjöd den</translation>
    </message>
    <message>
        <source>storslem står, meldt %1</source>
        <translation>storslam går hem, budd %1</translation>
    </message>
    <message>
        <source>lilleslem står, meldt %1</source>
        <translation>lillslam går hem, budd %1</translation>
    </message>
    <message>
        <source>udgang står, ingen meldte den</source>
        <translation>utgång går hem, ingen bjöd den</translation>
    </message>
    <message>
        <source>udgang står, meldt %1</source>
        <translation>utgång går hem, budd %1</translation>
    </message>
    <message>
        <source>%1 nåede ikke par (%2) %3</source>
        <translation>%1 nådde inte par (%2) %3</translation>
    </message>
    <message>
        <source>%1 gik en ned %2, dobbelt dummy står den</source>
        <translation>%1 gick en straff %2, dubbel dummy går den hem</translation>
    </message>
    <message>
        <source>%1 gik ned %2, dobbelt dummy står den</source>
        <translation>%1 gick straff %2, dubbel dummy går den hem</translation>
    </message>
    <message>
        <source>%1 vandt %2, dobbelt dummy går den ned</source>
        <translation>%1 gick hem %2, dubbel dummy går den bet</translation>
    </message>
    <message>
        <source>ved ét bord</source>
        <translation>vid ett bord</translation>
    </message>
    <message>
        <source>ved %1 borde</source>
        <translation>vid %1 bord</translation>
    </message>
    <message>
        <source>udspillet %1 gav %2 væk %3</source>
        <translation>utspelet %1 gav bort %2 %3</translation>
    </message>
    <message>
        <source>udspillet %1 alene bankede %2 %3</source>
        <translation>utspelet %1 ensamt satte %2 bet %3</translation>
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
        <translation>ändrat för hand</translation>
    </message>
</context>
<context>
    <name>vedholt::app::ArticleKeeper</name>
    <message>
        <source>Kladden kunne ikke gemmes i &quot;%1&quot;: %2. Vedholt fortsætter, men artiklen gemmes ikke som kladde.</source>
        <translation>Utkastet kunde inte sparas i ”%1”: %2. Vedholt fortsätter, men artikeln sparas inte som utkast.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::DoubleDummyPanel</name>
    <message>
        <source>Dobbelt dummy</source>
        <translation>Dubbeldummy</translation>
    </message>
    <message>
        <source> Tabellen sættes ind i artiklen, når den er klar.</source>
        <translation> Tabellen infogas i artikeln när den är klar.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::LeadPanel</name>
    <message>
        <source>Udspilsanalyse</source>
        <translation>Utspelsanalys</translation>
    </message>
    <message>
        <source> Analysen sættes ind i artiklen, når den er klar.</source>
        <translation> Analysen infogas i artikeln när den är klar.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::LiveCalculation</name>
    <message>
        <source>Beregner …</source>
        <translation>Beräknar …</translation>
    </message>
    <message>
        <source>Beregningen mislykkedes</source>
        <translation>Beräkningen misslyckades</translation>
    </message>
    <message>
        <source>Beregningen tog for lang tid</source>
        <translation>Beräkningen tog för lång tid</translation>
    </message>
</context>
<context>
    <name>vedholt::app::PlayPanel</name>
    <message>
        <source>Spilforløb</source>
        <translation>Spelförlopp</translation>
    </message>
    <message>
        <source>Stik i spilforløbet</source>
        <translation>Stick i spelförloppet</translation>
    </message>
    <message>
        <source>Stilling efter stikket</source>
        <translation>Ställning efter sticket</translation>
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
        <translation>Giv</translation>
    </message>
    <message>
        <source>Giver/zone</source>
        <translation>Givare/zon</translation>
    </message>
    <message>
        <source>Hænder</source>
        <translation>Händer</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Kontrakter</source>
        <translation>Kontrakt</translation>
    </message>
    <message>
        <source>NS-score</source>
        <translation>NS-poäng</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Flaggor</translation>
    </message>
    <message>
        <source>Slem</source>
        <translation>Slam</translation>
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
        <translation>Utspel</translation>
    </message>
    <message>
        <source>Stik mod dobbelt dummy</source>
        <translation>Stick mot dubbeldummy</translation>
    </message>
    <message>
        <source>Fordeling</source>
        <translation>Fördelning</translation>
    </message>
    <message>
        <source>Styrke</source>
        <translation>Styrka</translation>
    </message>
    <message>
        <source>Aftenens spil</source>
        <translation>Kvällens giv</translation>
    </message>
    <message>
        <source>Spillene</source>
        <translation>Given</translation>
    </message>
    <message>
        <source>Et spil pr. linje. Enter eller dobbeltklik sætter spillet på diagramsiden.</source>
        <translation>Ett giv per rad. Enter eller dubbelklick sätter givet på diagramsidan.</translation>
    </message>
    <message>
        <source>Vis spil med flaget</source>
        <translation>Visa giv med flaggan</translation>
    </message>
    <message>
        <source>&amp;Vis:</source>
        <translation>&amp;Visa:</translation>
    </message>
    <message>
        <source>Sortér efter</source>
        <translation>Sortera efter</translation>
    </message>
    <message>
        <source>S&amp;ortér efter:</source>
        <translation>S&amp;ortera efter:</translation>
    </message>
    <message>
        <source>Fa&amp;ldende</source>
        <translation>Fa&amp;llande</translation>
    </message>
    <message>
        <source>Dobbelt dummy beregnes</source>
        <translation>Dubbeldummy beräknas</translation>
    </message>
    <message>
        <source>%v af %m</source>
        <translation>%v av %m</translation>
    </message>
    <message>
        <source>Aftenens spil – %1</source>
        <translation>Kvällens giv – %1</translation>
    </message>
    <message>
        <source>Vores par og filens optimale score er forskellige</source>
        <translation>Vårt par och filens optimala resultat skiljer sig åt</translation>
    </message>
    <message>
        <source>1 række kan ikke læses</source>
        <translation>1 rad kan inte läsas</translation>
    </message>
    <message>
        <source>%1 rækker kan ikke læses</source>
        <translation>%1 rader kan inte läsas</translation>
    </message>
    <message>
        <source>Alle spil (%1)</source>
        <translation>Alla giv (%1)</translation>
    </message>
    <message>
        <source>Dobbelt dummy beregnes: %1 af %2 tabeller</source>
        <translation>Dubbeldummy beräknas: %1 av %2 tabeller</translation>
    </message>
    <message>
        <source>Udspillene regnes ud: %1 tilbage</source>
        <translation>Utspelen beräknas: %1 kvar</translation>
    </message>
    <message>
        <source>Beregningen er standset: %1 af %2 tabeller</source>
        <translation>Beräkningen har stoppats: %1 av %2 tabeller</translation>
    </message>
    <message>
        <source>%1 spil</source>
        <translation>%1 giv</translation>
    </message>
    <message>
        <source>; %1 kunne ikke beregnes</source>
        <translation>; %1 kunde inte beräknas</translation>
    </message>
    <message>
        <source>F&amp;iler</source>
        <translation>Ar&amp;kiv</translation>
    </message>
    <message>
        <source>Gem &amp;håndkort som PDF…</source>
        <translation>Spara &amp;givlistor som PDF…</translation>
    </message>
    <message>
        <source>Håndkortene kan gemmes, når dobbelt dummy er beregnet for alle spil.</source>
        <translation>Givlistorna kan sparas när dubbeldummy är beräknad för alla given.</translation>
    </message>
    <message>
        <source>Gem håndkort som PDF</source>
        <translation>Spara givlistor som PDF</translation>
    </message>
    <message>
        <source>PDF-filer (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Interesse</source>
        <translation>Intresse</translation>
    </message>
    <message>
        <source>Bordenes resultater</source>
        <translation>Bordens resultat</translation>
    </message>
    <message>
        <source>Et bord pr. linje. Enter eller dobbeltklik sætter bordets kontrakt og udspil på diagramsiden.</source>
        <translation>Ett bord per rad. Enter eller dubbelklick sätter bordets kontrakt och utspel på diagramsidan.</translation>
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
        <translation>Stick</translation>
    </message>
</context>
<context>
    <name>vedholt::app::WebPageWindow</name>
    <message>
        <source>Artiklen som webside</source>
        <translation>Artikeln som webbsida</translation>
    </message>
    <message>
        <source>Artiklen</source>
        <translation>Artikeln</translation>
    </message>
</context>
<context>
    <name>vedholt::article</name>
    <message>
        <source>Blokken husker ingen beregning at skrive den ud fra</source>
        <translation>Blocket minns ingen beräkning att skriva det från</translation>
    </message>
    <message>
        <source>Spil %1 kan ikke vises: %2</source>
        <translation>Giv %1 kan inte visas: %2</translation>
    </message>
</context>
<context>
    <name>vedholt::cli::CommandLine</name>
    <message>
        <source>%1 kender ikke tilvalget %2</source>
        <translation>%1 känner inte till flaggan %2</translation>
    </message>
    <message>
        <source>tilvalget %1 mangler sin værdi</source>
        <translation>flaggan %1 saknar sitt värde</translation>
    </message>
    <message>
        <source>tilvalget %1 tager ingen værdi</source>
        <translation>flaggan %1 tar inget värde</translation>
    </message>
    <message>
        <source>--language skal have en sprogkode: %1</source>
        <translation>--language behöver en språkkod: %1</translation>
    </message>
    <message>
        <source>tilvalget %1 er givet mere end én gang</source>
        <translation>flaggan %1 är given mer än en gång</translation>
    </message>
    <message>
        <source>%1 mangler %2</source>
        <translation>%1 saknar %2</translation>
    </message>
    <message>
        <source>for mange argumenter til %1: %2</source>
        <translation>för många argument till %1: %2</translation>
    </message>
    <message>
        <source>%1 skal være et helt tal, ikke &apos;%2&apos;</source>
        <translation>%1 ska vara ett heltal, inte &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 tager ikke &apos;%2&apos;, kun %3</source>
        <translation>%1 tar inte &apos;%2&apos;, bara %3</translation>
    </message>
    <message>
        <source>%1 skal have %2 eller %3</source>
        <translation>%1 behöver %2 eller %3</translation>
    </message>
    <message>
        <source>Standardinput kan ikke bruges: %1.</source>
        <translation>Standard in kan inte användas: %1.</translation>
    </message>
    <message>
        <source>markeringen %1 %2 skærer et tegn over</source>
        <translation>markeringen %1 %2 delar ett tecken i två</translation>
    </message>
    <message>
        <source>linje %1 i inputtet er ikke %2</source>
        <translation>rad %1 i indata är inte %2</translation>
    </message>
    <message>
        <source>linje %1 i inputtet angiver %2 en gang til</source>
        <translation>rad %1 i indata anger %2 en gång till</translation>
    </message>
    <message>
        <source>kun ét af %1 og %2</source>
        <translation>bara en av %1 och %2</translation>
    </message>
    <message>
        <source>--timeout skal have et antal sekunder over 0</source>
        <translation>--timeout behöver ett antal sekunder över 0</translation>
    </message>
    <message>
        <source>ukendt sprog &apos;%1&apos;; koderne er %2</source>
        <translation>okänt språk &apos;%1&apos;; koderna är %2</translation>
    </message>
    <message>
        <source>--top skal have et antal spil på 1 eller flere</source>
        <translation>--top behöver ett antal givar på 1 eller fler</translation>
    </message>
    <message>
        <source>--flags skal have en liste af markeringer som slam,lead</source>
        <translation>--flags behöver en lista med flaggor som slam,lead</translation>
    </message>
    <message>
        <source>ukendt kommando &apos;%1&apos;</source>
        <translation>okänt kommando &apos;%1&apos;</translation>
    </message>
    <message>
        <source>ingen kommando er givet</source>
        <translation>inget kommando är givet</translation>
    </message>
    <message>
        <source>vedholt-text: standardoutput kan ikke skrives</source>
        <translation>vedholt-text: standard ut kan inte skrivas</translation>
    </message>
    <message>
        <source>Beregningen tog mere end %1 sekunder</source>
        <translation>Beräkningen tog mer än %1 sekunder</translation>
    </message>
</context>
<context>
    <name>vedholt::cli::Session</name>
    <message>
        <source>Dobbelt dummy beregnes: %1 af %2 tabeller</source>
        <translation>Dubbeldummy beräknas: %1 av %2 tabeller</translation>
    </message>
    <message>
        <source>Udspillene regnes ud: %1 tilbage</source>
        <translation>Utspelen beräknas: %1 kvar</translation>
    </message>
</context>
<context>
    <name>vedholt::ui</name>
    <message>
        <source>Artikler (*.txt);;Alle filer (*)</source>
        <translation>Artiklar (*.txt);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Åbn artikel</source>
        <translation>Öppna artikel</translation>
    </message>
    <message>
        <source>Gem artikel som</source>
        <translation>Spara artikel som</translation>
    </message>
    <message>
        <source>Annullér</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Gem</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>Gem &amp;ikke</source>
        <translation>Spara &amp;inte</translation>
    </message>
    <message>
        <source>&amp;Annullér</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>vedholt::ui::DocumentView</name>
    <message>
        <source>&amp;Kopiér</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>Markér &amp;alt</source>
        <translation>Markera &amp;allt</translation>
    </message>
</context>
</TS>
