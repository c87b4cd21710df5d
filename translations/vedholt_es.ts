<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="da">
<context>
    <name>ArticleFile</name>
    <message>
        <source>Filen er ikke en tekstfil (den indeholder NUL-tegn)</source>
        <translation>El archivo no es un archivo de texto (contiene caracteres NUL)</translation>
    </message>
    <message>
        <source>Filen er større end 64 MB</source>
        <translation>El archivo ocupa más de 64 MB</translation>
    </message>
    <message>
        <source>Filen &quot;%1&quot; kunne ikke åbnes: %2.</source>
        <translation>No se pudo abrir el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>Artiklen kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar el artículo en «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>Auction</name>
    <message>
        <source>meldingen &apos;%1&apos; kan ikke læses</source>
        <translation>la voz &apos;%1&apos; no se puede leer</translation>
    </message>
    <message>
        <source>meldingerne kan ikke læses uden en giver i Giver/zone</source>
        <translation>la subasta no se puede leer sin un dador en Dador/vuln.</translation>
    </message>
    <message>
        <source>udspillet &apos;%1&apos; kan ikke læses</source>
        <translation>la salida &apos;%1&apos; no se puede leer</translation>
    </message>
    <message>
        <source>Meldingen fortsætter efter de afsluttende pas</source>
        <translation>La subasta sigue después de los pasos finales</translation>
    </message>
    <message>
        <source>Meldingen &apos;?&apos; er ukendt, så kontrakten kan ikke findes</source>
        <translation>La voz &apos;?&apos; es desconocida, así que no se puede hallar el contrato</translation>
    </message>
    <message>
        <source>%1 kan ikke meldes efter %2</source>
        <translation>%1 no se puede cantar después de %2</translation>
    </message>
    <message>
        <source>D kan kun meldes efter en udoblet melding fra modparten</source>
        <translation>Doblo solo se permite tras una voz no doblada de los contrarios</translation>
    </message>
    <message>
        <source>RD kan kun meldes efter modpartens dobling</source>
        <translation>Redoblo solo se permite tras un doblo de los contrarios</translation>
    </message>
    <message>
        <source>Ingen kontrakt i meldingen</source>
        <translation>No hay contrato en la subasta</translation>
    </message>
    <message>
        <source>Meldingen er ikke slut</source>
        <translation>La subasta no ha terminado</translation>
    </message>
</context>
<context>
    <name>CardPlay</name>
    <message>
        <source>%1 har ikke %2</source>
        <translation>%1 no tiene %2</translation>
    </message>
    <message>
        <source>Spillet kan ikke følges, før %1s hånd kendes</source>
        <translation>El juego no se puede seguir hasta conocer la mano de %1</translation>
    </message>
    <message>
        <source>Spilforløbet kan ikke følges uden en kontrakt i meldingen</source>
        <translation>El desarrollo del juego no se puede seguir sin un contrato en la subasta</translation>
    </message>
    <message>
        <source>Stik %1: %2 har ikke %3</source>
        <translation>Baza %1: %2 no tiene %3</translation>
    </message>
    <message>
        <source>Stik %1: %2 er allerede spillet i stik %3</source>
        <translation>Baza %1: %2 ya se jugó en la baza %3</translation>
    </message>
    <message>
        <source>Stik %1: %2 spiller %3, men har %4 og skal bekende</source>
        <translation>Baza %1: %2 juega %3, pero tiene %4 y debe asistir</translation>
    </message>
    <message>
        <source>Stik %1: %2 skal spille ud, ikke %3</source>
        <translation>Baza %1: sale %2, no %3</translation>
    </message>
    <message>
        <source>Stik %1: %2 skal spille, ikke %3</source>
        <translation>Baza %1: juega %2, no %3</translation>
    </message>
    <message>
        <source>Stik %1: kravet på %2 stik passer ikke, da spilfører har %3 og %4 stik er tilbage</source>
        <translation>Baza %1: la reclamación de %2 bazas no cuadra, pues el declarante tiene %3 y quedan %4 bazas</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Et diagram skal indeholde præcis 12 linier med indhold</source>
        <translation>Un diagrama debe tener exactamente 12 líneas con contenido</translation>
    </message>
    <message>
        <source>Fra BBO: fandt kun %1 af 16 farver</source>
        <translation>Desde BBO: solo se encontraron %1 de 16 palos</translation>
    </message>
    <message>
        <source>Indsæt 4, 8, 12 eller 16 linier med indhold</source>
        <translation>Pegue 4, 8, 12 o 16 líneas con contenido</translation>
    </message>
</context>
<context>
    <name>DealCheck</name>
    <message>
        <source>kort &apos;%1&apos; uden farve hos %2</source>
        <translation>carta &apos;%1&apos; sin palo en la mano de %2</translation>
    </message>
    <message>
        <source>ukendt kort &apos;%1&apos; hos %2</source>
        <translation>carta desconocida &apos;%1&apos; en la mano de %2</translation>
    </message>
    <message>
        <source>%1 står to gange</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>%1 har %2 kort</source>
        <translation>%1 tiene %2 cartas</translation>
    </message>
    <message>
        <source>der er ingen kort i spillet</source>
        <translation>no hay cartas en la mano</translation>
    </message>
    <message>
        <source>%1 har ingen kort</source>
        <translation>%1 no tiene cartas</translation>
    </message>
</context>
<context>
    <name>DealForms</name>
    <message>
        <source>Teksten i filen er ikke et spil: %1</source>
        <translation>El texto del archivo no es una mano: %1</translation>
    </message>
    <message>
        <source>Teksten på clipboardet er ikke et spil: %1</source>
        <translation>El texto del portapapeles no es una mano: %1</translation>
    </message>
    <message>
        <source>Spillet i filen kan ikke bruges: %1</source>
        <translation>La mano del archivo no se puede usar: %1</translation>
    </message>
    <message>
        <source>Spillet på clipboardet kan ikke bruges: %1</source>
        <translation>La mano del portapapeles no se puede usar: %1</translation>
    </message>
    <message>
        <source>Spillet kan ikke skrives ud: %1</source>
        <translation>La mano no se puede escribir: %1</translation>
    </message>
    <message>
        <source>Teksten fra standardinput er ikke et spil: %1</source>
        <translation>El texto de la entrada estándar no es una mano: %1</translation>
    </message>
    <message>
        <source>Spillet fra standardinput kan ikke bruges: %1</source>
        <translation>La mano de la entrada estándar no se puede usar: %1</translation>
    </message>
</context>
<context>
    <name>DealString</name>
    <message>
        <source>PBN-spillets Deal-tag kan ikke læses</source>
        <translation>la etiqueta Deal de la mano PBN no se puede leer</translation>
    </message>
    <message>
        <source>hånden hos %1 har ikke fire farver</source>
        <translation>la mano de %1 no tiene cuatro palos</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>Filen findes ikke</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>Mappen findes ikke</source>
        <translation>La carpeta no existe</translation>
    </message>
    <message>
        <source>En del af stien er ikke en mappe</source>
        <translation>Una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>Navnet er en mappe</source>
        <translation>El nombre es una carpeta</translation>
    </message>
    <message>
        <source>Adgang nægtet</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Filsystemet er skrivebeskyttet</source>
        <translation>El sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>Der er ikke mere plads på disken</source>
        <translation>No queda espacio en el disco</translation>
    </message>
    <message>
        <source>Din diskkvote er brugt op</source>
        <translation>Su cuota de disco está agotada</translation>
    </message>
    <message>
        <source>Filen er for stor til filsystemet</source>
        <translation>El archivo es demasiado grande para el sistema de archivos</translation>
    </message>
    <message>
        <source>Disken meldte en fejl ved læsning eller skrivning</source>
        <translation>El disco informó de un error de lectura o escritura</translation>
    </message>
    <message>
        <source>Navnet er for langt</source>
        <translation>El nombre es demasiado largo</translation>
    </message>
    <message>
        <source>Stien indeholder for mange symbolske links</source>
        <translation>La ruta contiene demasiados enlaces simbólicos</translation>
    </message>
    <message>
        <source>Der er for mange åbne filer</source>
        <translation>Hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Der er ikke hukommelse nok</source>
        <translation>No hay memoria suficiente</translation>
    </message>
    <message>
        <source>Filen er i brug</source>
        <translation>El archivo está en uso</translation>
    </message>
    <message>
        <source>Navnet kan ikke bruges på dette filsystem</source>
        <translation>El nombre no se puede usar en este sistema de archivos</translation>
    </message>
    <message>
        <source>Enheden findes ikke</source>
        <translation>El dispositivo no existe</translation>
    </message>
    <message>
        <source>Filen findes ikke længere på netværksdrevet</source>
        <translation>El archivo ya no existe en la unidad de red</translation>
    </message>
    <message>
        <source>Netværksdrevet svarer ikke</source>
        <translation>La unidad de red no responde</translation>
    </message>
    <message>
        <source>Ukendt fejl nr. %1 fra systemet</source>
        <translation>Error desconocido n.º %1 del sistema</translation>
    </message>
    <message>
        <source>Navnet er ikke en almindelig fil</source>
        <translation>El nombre no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>Åbent rum</source>
        <translation>Sala abierta</translation>
    </message>
    <message>
        <source>Lukket rum</source>
        <translation>Sala cerrada</translation>
    </message>
    <message>
        <source>bord %1</source>
        <translation>mesa %1</translation>
    </message>
</context>
<context>
    <name>HandRecords</name>
    <message>
        <source>Håndkortene kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>No se pudieron guardar las hojas de manos en «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>Leads</name>
    <message>
        <source>Meldingen &apos;%1&apos; kan ikke læses</source>
        <translation>La voz &apos;%1&apos; no se puede leer</translation>
    </message>
    <message>
        <source>Meldingen kan ikke læses uden en giver i Giver/zone</source>
        <translation>La subasta no se puede leer sin un dador en Dador/vuln.</translation>
    </message>
    <message>
        <source>Ingen kontrakt i meldingen</source>
        <translation>No hay contrato en la subasta</translation>
    </message>
</context>
<context>
    <name>PbnDocument</name>
    <message>
        <source>Kommentaren, der begynder i linje %1, slutter ikke med }, så resten af dokumentet ville gå tabt.</source>
        <translation>El comentario que empieza en la línea %1 no termina con }, así que se perdería el resto del documento.</translation>
    </message>
    <message>
        <source>Teksten er ikke et PBN-dokument: den har intet tag som [Board &quot;1&quot;] og begynder ikke med &quot;% PBN&quot;.</source>
        <translation>El texto no es un documento PBN: no tiene ninguna etiqueta como [Board &quot;1&quot;] y no empieza por «% PBN».</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>PDF-filen kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar el archivo PDF en «%1»: %2.</translation>
    </message>
    <message>
        <source>Billedet kunne ikke laves: der er ikke hukommelse nok.</source>
        <translation>No se pudo crear la imagen: no hay memoria suficiente.</translation>
    </message>
    <message>
        <source>Billedet kunne ikke gemmes i &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar la imagen en «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>PlayValues</name>
    <message>
        <source>%1 har ikke %2</source>
        <translation>%1 no tiene %2</translation>
    </message>
    <message>
        <source>Spilforløbet har ikke %1 kort</source>
        <translation>El desarrollo del juego no tiene %1 cartas</translation>
    </message>
    <message>
        <source>Et stik under vejs har højst tre kort</source>
        <translation>Una baza en curso tiene como máximo tres cartas</translation>
    </message>
    <message>
        <source>%1 er med to gange</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>%1s hånd kendes ikke</source>
        <translation>No se conoce la mano de %1</translation>
    </message>
    <message>
        <source>%1s hånd har kort uden farve</source>
        <translation>La mano de %1 tiene cartas sin palo</translation>
    </message>
    <message>
        <source>%1s hånd har et ukendt kort</source>
        <translation>La mano de %1 tiene una carta desconocida</translation>
    </message>
    <message>
        <source>Hænderne passer ikke til stikket under vejs</source>
        <translation>Las manos no encajan con la baza en curso</translation>
    </message>
    <message>
        <source>Der er ingen kort at spille</source>
        <translation>No hay cartas que jugar</translation>
    </message>
</context>
<context>
    <name>Position</name>
    <message>
        <source>Spillet har intet spilforløb</source>
        <translation>La mano no tiene desarrollo del juego</translation>
    </message>
    <message>
        <source>Stikket skal være fra 0 til 13, ikke %1</source>
        <translation>La baza debe ser de 0 a 13, no %1</translation>
    </message>
    <message>
        <source>Spilforløbet har kun %1 hele stik</source>
        <translation>El desarrollo del juego solo tiene %1 bazas completas</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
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
        <translation>El campo «%1» de la columna %2 no se puede leer como puntuación; corríjalo, o escriba - para nada o ? para desconocido.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som kontrakt; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>El campo «%1» de la columna %2 no se puede leer como contrato; corríjalo, o escriba - para nada o ? para desconocido.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som spilfører; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>El campo «%1» de la columna %2 no se puede leer como declarante; corríjalo, o escriba - para nada o ? para desconocido.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som antal stik; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>El campo «%1» de la columna %2 no se puede leer como número de bazas; corríjalo, o escriba - para nada o ? para desconocido.</translation>
    </message>
    <message>
        <source>Feltet »%1« i kolonnen %2 kan ikke læses som udspil; ret det, eller skriv - for intet eller ? for ukendt.</source>
        <translation>El campo «%1» de la columna %2 no se puede leer como salida; corríjalo, o escriba - para nada o ? para desconocido.</translation>
    </message>
    <message>
        <source>Rækken »%1« har et anførselstegn, der ikke bliver lukket; luk navnet med et anførselstegn.</source>
        <translation>La fila «%1» tiene unas comillas que no se cierran; cierre el nombre con comillas.</translation>
    </message>
    <message>
        <source>Rækken »%1« har %2 felter, men tabellen %3 har %4 kolonner; giv rækken ét felt for hver kolonne.</source>
        <translation>La fila «%1» tiene %2 campos, pero la tabla %3 tiene %4 columnas; dé a la fila un campo por cada columna.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Spillet er meldt pas rundt, men rækken giver en score; ret kontrakten eller scoren.</source>
        <translation>La mano se pasó, pero la fila da una puntuación; corrija el contrato o la puntuación.</translation>
    </message>
    <message>
        <source>Rækken siger ikke både kontrakt og spillefører; skriv dem, så resultatet kan regnes ud.</source>
        <translation>La fila no da a la vez el contrato y el declarante; escríbalos para que se pueda calcular el resultado.</translation>
    </message>
    <message>
        <source>Rækken har hverken stik eller en score, kontrakten kan give; ret Result eller scoren.</source>
        <translation>La fila no tiene ni bazas ni una puntuación que el contrato pueda dar; corrija Result o la puntuación.</translation>
    </message>
    <message>
        <source>Spillet har ingen meldinger, så kontrakten er ukendt.</source>
        <translation>La mano no tiene subasta, así que el contrato es desconocido.</translation>
    </message>
    <message>
        <source>Spilforløbet slutter før sidste stik uden et krav, så stikkene er ukendte.</source>
        <translation>El desarrollo del juego termina antes de la última baza sin reclamación, así que las bazas son desconocidas.</translation>
    </message>
    <message>
        <source>Spillet har ikke fire hænder på 13 kort, så det kan ikke regnes på.</source>
        <translation>La mano no reparte 13 cartas a cada jugador, así que no se puede calcular.</translation>
    </message>
    <message>
        <source>Kontrakten i meldingerne er ikke den, kampens resultatlinje giver.</source>
        <translation>El contrato de la subasta no es el que da la línea de resultado del partido.</translation>
    </message>
    <message>
        <source>den er større end %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>den har ingen spil i PBN- eller LIN-form</source>
        <translation>no contiene manos en formato PBN o LIN</translation>
    </message>
    <message>
        <source>Med %1 stik giver kontrakten %2 til Nord-Syd, men rækken har %3; ret Result eller scoren.</source>
        <translation>Con %1 bazas el contrato da %2 a Norte-Sur, pero la fila tiene %3; corrija Result o la puntuación.</translation>
    </message>
    <message>
        <source>Filen har ikke spillets hænder; par og dobbelt dummy kræver dem.</source>
        <translation>El archivo no da las manos de la mano; el par y el doble muerto las necesitan.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Journalist</source>
        <translation>Periodista</translation>
    </message>
    <message>
        <source>Turnering</source>
        <translation>Torneo</translation>
    </message>
    <message>
        <source>Tekst</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Tekst(kodefri)</source>
        <translation>Texto (sin código)</translation>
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
        <translation>Diagrama</translation>
    </message>
    <message>
        <source>Indsæt fra clipboard</source>
        <translation>Pegar del portapapeles</translation>
    </message>
    <message>
        <source>på clipboardet</source>
        <translation>en el portapapeles</translation>
    </message>
    <message>
        <source>Artiklen er ikke gemt. Vil du gemme den først?</source>
        <translation>El artículo no está guardado. ¿Quiere guardarlo primero?</translation>
    </message>
    <message>
        <source>Artiklen er ændret. Vil du gemme ændringerne i &quot;%1&quot; først?</source>
        <translation>El artículo ha cambiado. ¿Quiere guardar primero los cambios en «%1»?</translation>
    </message>
    <message>
        <source>Der er ingen kladder at gendanne.</source>
        <translation>No hay borradores que recuperar.</translation>
    </message>
    <message>
        <source>Gendan kladde</source>
        <translation>Recuperar borrador</translation>
    </message>
    <message>
        <source>Vælg den kladde, der skal gendannes:</source>
        <translation>Elija el borrador que quiere recuperar:</translation>
    </message>
    <message>
        <source>Gendan</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>&amp;Spil</source>
        <translation>&amp;Mano</translation>
    </message>
    <message>
        <source>&amp;Nyt spil</source>
        <translation>&amp;Nueva mano</translation>
    </message>
    <message>
        <source>&amp;Fortryd spil</source>
        <translation>&amp;Deshacer mano</translation>
    </message>
    <message>
        <source>&amp;Gentag spil</source>
        <translation>&amp;Rehacer mano</translation>
    </message>
    <message>
        <source>&amp;Drej med uret</source>
        <translation>&amp;Girar en sentido horario</translation>
    </message>
    <message>
        <source>Drej &amp;mod uret</source>
        <translation>Girar en sentido &amp;antihorario</translation>
    </message>
    <message>
        <source>Kopiér som &amp;PBN</source>
        <translation>Copiar como &amp;PBN</translation>
    </message>
    <message>
        <source>Kopiér som &amp;LIN</source>
        <translation>Copiar como &amp;LIN</translation>
    </message>
    <message>
        <source>Kopiér lin&amp;k til håndviser</source>
        <translation>Copiar enlace al &amp;visor de manos</translation>
    </message>
    <message>
        <source>&amp;Indsæt spil fra fil…</source>
        <translation>Insertar mano desde &amp;fichero…</translation>
    </message>
    <message>
        <source>Indsæt diagram &amp;her</source>
        <translation>Insertar diagrama a&amp;quí</translation>
    </message>
    <message>
        <source>Indsæt spil fra fil</source>
        <translation>Insertar mano desde fichero</translation>
    </message>
    <message>
        <source>Spil (*.pbn *.lin *.txt);;Alle filer (*)</source>
        <translation>Manos (*.pbn *.lin *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Filen kan ikke læses: %1.</source>
        <translation>No se puede leer el archivo: %1.</translation>
    </message>
    <message>
        <source>den er større end 20 MB</source>
        <translation>ocupa más de 20 MB</translation>
    </message>
    <message>
        <source>i filen</source>
        <translation>en el archivo</translation>
    </message>
    <message>
        <source>Spil %1 findes ikke %2. Vælg et spil:</source>
        <translation>La mano %1 no está %2. Elija una mano:</translation>
    </message>
    <message>
        <source>Vælg et spil:</source>
        <translation>Elija una mano:</translation>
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
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Find kandidat</source>
        <translation>Buscar candidato</translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Indsæt diagram</source>
        <translation>Insertar diagrama</translation>
    </message>
    <message>
        <source>Indsæt korttegn</source>
        <translation>Insertar símbolos</translation>
    </message>
    <message>
        <source>Præformattér markeret tekst</source>
        <translation>Preformatear selección</translation>
    </message>
    <message>
        <source>Præformattér alt</source>
        <translation>Preformatear todo</translation>
    </message>
    <message>
        <source>Send html-kode til clipboard</source>
        <translation>Enviar HTML al portapapeles</translation>
    </message>
    <message>
        <source>Rotér</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Udfyld diagram</source>
        <translation>Rellenar diagrama</translation>
    </message>
    <message>
        <source>Dato</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Begivenhed</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Spil nummer</source>
        <translation>Mano n.º</translation>
    </message>
    <message>
        <source>Giver/zone</source>
        <translation>Dador/vuln.</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Subasta</translation>
    </message>
    <message>
        <source>Udspil</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Vis %1</source>
        <translation>Ver %1</translation>
    </message>
    <message>
        <source>&amp;Filer</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Åbn</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Gendan &amp;kladde</source>
        <translation>Recuperar &amp;borrador</translation>
    </message>
    <message>
        <source>&amp;Gem</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Gem &amp;som</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Afslut</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>N - V - Ø -S (Skriftretning)</source>
        <translation>N - O - E - S (orden de escritura)</translation>
    </message>
    <message>
        <source>N - Ø - S - V (Kompas)</source>
        <translation>N - E - S - O (brújula)</translation>
    </message>
    <message>
        <source>Fra BBO</source>
        <translation>Desde BBO</translation>
    </message>
    <message>
        <source>Sprog</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Svensk</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Norsk</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <source>Engelsk</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Tysk</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Fransk</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spansk</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Dealer</translation>
    </message>
    <message>
        <source>Indsæt do&amp;bbelt dummy</source>
        <translation>Insertar doble &amp;muerto</translation>
    </message>
    <message>
        <source>Indsæt &amp;udspilsanalyse</source>
        <translation>Insertar análisis de &amp;salida</translation>
    </message>
    <message>
        <source>Hjælp</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Brugsvejledning</source>
        <translation>Guía del usuario (en danés)</translation>
    </message>
    <message>
        <source>Nyheder/programmeringslog</source>
        <translation>Novedades/registro de desarrollo</translation>
    </message>
    <message>
        <source>Kopiér di&amp;agram som billede</source>
        <translation>Copiar diagrama como imag&amp;en</translation>
    </message>
    <message>
        <source>G&amp;em diagram som billede…</source>
        <translation>Guardar diagrama como &amp;imagen…</translation>
    </message>
    <message>
        <source>Vis som &amp;webside</source>
        <translation>Ver como página &amp;web</translation>
    </message>
    <message>
        <source>Gem som &amp;PDF…</source>
        <translation>Guardar como &amp;PDF…</translation>
    </message>
    <message>
        <source>Gem diagram som billede</source>
        <translation>Guardar diagrama como imagen</translation>
    </message>
    <message>
        <source>Billeder (*.png *.svg);;PNG-billede (*.png);;SVG-billede (*.svg)</source>
        <translation>Imágenes (*.png *.svg);;Imagen PNG (*.png);;Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>Gem som PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF-filer (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Startliste</source>
        <translation>Lista de salida</translation>
    </message>
    <message>
        <source>Skiftevejledning</source>
        <translation>Plan de movimientos</translation>
    </message>
    <message>
        <source>Start turnering</source>
        <translation>Iniciar torneo</translation>
    </message>
    <message>
        <source>Beregn</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Runde %1</source>
        <translation>Ronda %1</translation>
    </message>
    <message>
        <source>Indsæt &amp;spilforløb</source>
        <translation>Insertar el desarrollo de la &amp;jugada</translation>
    </message>
    <message>
        <source>Indsæt slutp&amp;osition</source>
        <translation>Insertar la posi&amp;ción final</translation>
    </message>
    <message>
        <source>Åbn a&amp;ftenens spil…</source>
        <translation>Abrir las manos de la &amp;noche…</translation>
    </message>
    <message>
        <source>Indsæt &amp;resultater</source>
        <translation>Insertar res&amp;ultados</translation>
    </message>
    <message>
        <source>Åbn aftenens spil</source>
        <translation>Abrir las manos de la noche</translation>
    </message>
    <message>
        <source>Resultatfiler (*.pbn *.lin);;Alle filer (*)</source>
        <translation>Ficheros de resultados (*.pbn *.lin);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Spillet kan ikke sættes på diagramsiden: %1.</source>
        <translation>La mano no se puede poner en la página del diagrama: %1.</translation>
    </message>
    <message>
        <source>filen har ikke dets kort</source>
        <translation>el fichero no tiene sus cartas</translation>
    </message>
    <message>
        <source>Der er ingen resultater at indsætte: åbn aftenens spil (Filer → Åbn aftenens spil…), og vælg et spil i listen.</source>
        <translation>No hay resultados que insertar: abra las manos de la noche (Archivo → Abrir las manos de la noche…) y elija una mano de la lista.</translation>
    </message>
    <message>
        <source>Indsæt slutposition med bedste kor&amp;t</source>
        <translation>Insertar la posición final con las mejores car&amp;tas</translation>
    </message>
    <message>
        <source>&amp;Hent spillet fra artiklen</source>
        <translation>&amp;Traer la mano del artículo</translation>
    </message>
    <message>
        <source>O&amp;pdatér spillet i artiklen</source>
        <translation>&amp;Actualizar la mano en el artículo</translation>
    </message>
    <message>
        <source>&amp;Artiklens sprog</source>
        <translation>&amp;Idioma del artículo</translation>
    </message>
    <message>
        <source>Markøren står ikke i en blok med et spil: sæt den i et diagram eller en tabel i artiklen.</source>
        <translation>El cursor no está en un bloque con una mano: colóquelo en un diagrama o una tabla del artículo.</translation>
    </message>
    <message>
        <source>dens beregning for det ændrede spil er der ikke; indsæt den igen, når tabellen er klar</source>
        <translation>su cálculo para la mano cambiada no está; insértelo de nuevo cuando la tabla esté lista</translation>
    </message>
    <message>
        <source>Blokken på linje %1: %2.</source>
        <translation>El bloque de la línea %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n blok(ke) er ikke skrevet igen:</source>
        <translation>
            <numerusform>%n bloque no se ha vuelto a escribir:</numerusform>
            <numerusform>%n bloques no se han vuelto a escribir:</numerusform>
        </translation>
    </message>
    <message>
        <source>Gem som P&amp;BN…</source>
        <translation>Guardar como P&amp;BN…</translation>
    </message>
    <message>
        <source>Gem som websid&amp;e…</source>
        <translation>Guardar como página w&amp;eb…</translation>
    </message>
    <message>
        <source>Kopiér som websi&amp;de</source>
        <translation>Copia&amp;r como página web</translation>
    </message>
    <message>
        <source>Gem som webside</source>
        <translation>Guardar como página web</translation>
    </message>
    <message>
        <source>Websider (*.html *.htm)</source>
        <translation>Páginas web (*.html *.htm)</translation>
    </message>
    <message>
        <source>Spillet på diagramsiden er ikke i aftenens fil, så der er ingen resultater at indsætte; tag spillet fra listen over aftenens spil.</source>
        <translation>La mano de la página del diagrama no está en el archivo de la velada, así que no hay resultados que insertar; tome la mano de la lista de manos de la velada.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Nyheder/Programmeringslog</source>
        <translation>Novedades/Registro de desarrollo</translation>
    </message>
</context>
<context>
    <name>vedholt::analysis::Interest</name>
    <message>
        <source>ved det ene bord</source>
        <translation>en la única mesa</translation>
    </message>
    <message>
        <source>ved %1 af %2 borde</source>
        <translation>en %1 de %2 mesas</translation>
    </message>
    <message>
        <source>sving på %1</source>
        <translation>diferencia de %1</translation>
    </message>
    <message>
        <source>storslem står, ingen meldte den</source>
        <translation>el gran slam se cumple, nadie lo subastó</translation>
    </message>
    <message>
        <source>lilleslem står, ingen meldte den</source>
        <translation>el pequeño slam se cumple, nadie lo subastó</translation>
    </message>
    <message>
        <source>storslem står, meldt %1</source>
        <translation>el gran slam se cumple, subastado %1</translation>
    </message>
    <message>
        <source>lilleslem står, meldt %1</source>
        <translation>el pequeño slam se cumple, subastado %1</translation>
    </message>
    <message>
        <source>udgang står, ingen meldte den</source>
        <translation>la manga se cumple, nadie la subastó</translation>
    </message>
    <message>
        <source>udgang står, meldt %1</source>
        <translation>la manga se cumple, subastada %1</translation>
    </message>
    <message>
        <source>%1 nåede ikke par (%2) %3</source>
        <translation>%1 no alcanzó el par (%2) %3</translation>
    </message>
    <message>
        <source>%1 gik en ned %2, dobbelt dummy står den</source>
        <translation>%1 se multó por una %2, a doble muerto se cumple</translation>
    </message>
    <message>
        <source>%1 gik ned %2, dobbelt dummy står den</source>
        <translation>%1 se multó %2, a doble muerto se cumple</translation>
    </message>
    <message>
        <source>%1 vandt %2, dobbelt dummy går den ned</source>
        <translation>%1 se cumplió %2, a doble muerto se multa</translation>
    </message>
    <message>
        <source>ved ét bord</source>
        <translation>en una mesa</translation>
    </message>
    <message>
        <source>ved %1 borde</source>
        <translation>en %1 mesas</translation>
    </message>
    <message>
        <source>udspillet %1 gav %2 væk %3</source>
        <translation>la salida %1 regaló %2 %3</translation>
    </message>
    <message>
        <source>udspillet %1 alene bankede %2 %3</source>
        <translation>solo la salida %1 derrotó %2 %3</translation>
    </message>
    <message>
        <source>%1 har %2-%3-%4-%5</source>
        <translation>%1 tiene %2-%3-%4-%5</translation>
    </message>
    <message>
        <source>%1 har %2 %3</source>
        <translation>%1 tiene %2 %3</translation>
    </message>
</context>
<context>
    <name>vedholt::app::ArticleBlocks</name>
    <message>
        <source>rettet i hånden</source>
        <translation>editado a mano</translation>
    </message>
</context>
<context>
    <name>vedholt::app::ArticleKeeper</name>
    <message>
        <source>Kladden kunne ikke gemmes i &quot;%1&quot;: %2. Vedholt fortsætter, men artiklen gemmes ikke som kladde.</source>
        <translation>No se pudo guardar el borrador en «%1»: %2. Vedholt continúa, pero el artículo no se guarda como borrador.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::DoubleDummyPanel</name>
    <message>
        <source>Dobbelt dummy</source>
        <translation>Doble muerto</translation>
    </message>
    <message>
        <source> Tabellen sættes ind i artiklen, når den er klar.</source>
        <translation> La tabla se inserta en el artículo cuando esté lista.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::LeadPanel</name>
    <message>
        <source>Udspilsanalyse</source>
        <translation>Análisis de salida</translation>
    </message>
    <message>
        <source> Analysen sættes ind i artiklen, når den er klar.</source>
        <translation> El análisis se inserta en el artículo cuando esté listo.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::LiveCalculation</name>
    <message>
        <source>Beregner …</source>
        <translation>Calculando…</translation>
    </message>
    <message>
        <source>Beregningen mislykkedes</source>
        <translation>El cálculo ha fallado</translation>
    </message>
    <message>
        <source>Beregningen tog for lang tid</source>
        <translation>El cálculo ha tardado demasiado</translation>
    </message>
</context>
<context>
    <name>vedholt::app::PlayPanel</name>
    <message>
        <source>Spilforløb</source>
        <translation>Desarrollo del juego</translation>
    </message>
    <message>
        <source>Stik i spilforløbet</source>
        <translation>Bazas del juego</translation>
    </message>
    <message>
        <source>Stilling efter stikket</source>
        <translation>Posición tras la baza</translation>
    </message>
    <message>
        <source>Ud</source>
        <translation>Sal.</translation>
    </message>
</context>
<context>
    <name>vedholt::app::SessionWindow</name>
    <message>
        <source>Spil</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Giver/zone</source>
        <translation>Dador/vuln.</translation>
    </message>
    <message>
        <source>Hænder</source>
        <translation>Manos</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Kontrakter</source>
        <translation>Contratos</translation>
    </message>
    <message>
        <source>NS-score</source>
        <translation>Puntuación NS</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Slem</source>
        <translation>Slam</translation>
    </message>
    <message>
        <source>Under par</source>
        <translation>Bajo par</translation>
    </message>
    <message>
        <source>Sving</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Udspil</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Stik mod dobbelt dummy</source>
        <translation>Bazas frente al doble muerto</translation>
    </message>
    <message>
        <source>Fordeling</source>
        <translation>Distribución</translation>
    </message>
    <message>
        <source>Styrke</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Aftenens spil</source>
        <translation>Manos de la noche</translation>
    </message>
    <message>
        <source>Spillene</source>
        <translation>Las manos</translation>
    </message>
    <message>
        <source>Et spil pr. linje. Enter eller dobbeltklik sætter spillet på diagramsiden.</source>
        <translation>Una mano por línea. Intro o un doble clic pone la mano en la página del diagrama.</translation>
    </message>
    <message>
        <source>Vis spil med flaget</source>
        <translation>Mostrar las manos con la marca</translation>
    </message>
    <message>
        <source>&amp;Vis:</source>
        <translation>&amp;Ver:</translation>
    </message>
    <message>
        <source>Sortér efter</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>S&amp;ortér efter:</source>
        <translation>&amp;Ordenar por:</translation>
    </message>
    <message>
        <source>Fa&amp;ldende</source>
        <translation>Desce&amp;ndente</translation>
    </message>
    <message>
        <source>Dobbelt dummy beregnes</source>
        <translation>Calculando el doble muerto</translation>
    </message>
    <message>
        <source>%v af %m</source>
        <translation>%v de %m</translation>
    </message>
    <message>
        <source>Aftenens spil – %1</source>
        <translation>Manos de la noche – %1</translation>
    </message>
    <message>
        <source>Vores par og filens optimale score er forskellige</source>
        <translation>Nuestro par y la puntuación óptima del fichero difieren</translation>
    </message>
    <message>
        <source>1 række kan ikke læses</source>
        <translation>1 fila no se puede leer</translation>
    </message>
    <message>
        <source>%1 rækker kan ikke læses</source>
        <translation>%1 filas no se pueden leer</translation>
    </message>
    <message>
        <source>Alle spil (%1)</source>
        <translation>Todas las manos (%1)</translation>
    </message>
    <message>
        <source>Dobbelt dummy beregnes: %1 af %2 tabeller</source>
        <translation>Calculando el doble muerto: %1 de %2 tablas</translation>
    </message>
    <message>
        <source>Udspillene regnes ud: %1 tilbage</source>
        <translation>Analizando las salidas: quedan %1</translation>
    </message>
    <message>
        <source>Beregningen er standset: %1 af %2 tabeller</source>
        <translation>Cálculo detenido: %1 de %2 tablas</translation>
    </message>
    <message>
        <source>%1 spil</source>
        <translation>%1 manos</translation>
    </message>
    <message>
        <source>; %1 kunne ikke beregnes</source>
        <translation>; %1 no se pudieron calcular</translation>
    </message>
    <message>
        <source>F&amp;iler</source>
        <translation>Arc&amp;hivo</translation>
    </message>
    <message>
        <source>Gem &amp;håndkort som PDF…</source>
        <translation>Guardar las &amp;hojas de manos como PDF…</translation>
    </message>
    <message>
        <source>Håndkortene kan gemmes, når dobbelt dummy er beregnet for alle spil.</source>
        <translation>Las hojas de manos podrán guardarse cuando el doble muerto esté calculado para todas las manos.</translation>
    </message>
    <message>
        <source>Gem håndkort som PDF</source>
        <translation>Guardar las hojas de manos como PDF</translation>
    </message>
    <message>
        <source>PDF-filer (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Interesse</source>
        <translation>Interés</translation>
    </message>
    <message>
        <source>Bordenes resultater</source>
        <translation>Los resultados de las mesas</translation>
    </message>
    <message>
        <source>Et bord pr. linje. Enter eller dobbeltklik sætter bordets kontrakt og udspil på diagramsiden.</source>
        <translation>Una mesa por línea. Intro o un doble clic pone el contrato y la salida de la mesa en la página del diagrama.</translation>
    </message>
    <message>
        <source>Bord</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Kontrakt</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <source>Stik</source>
        <translation>Bazas</translation>
    </message>
</context>
<context>
    <name>vedholt::app::WebPageWindow</name>
    <message>
        <source>Artiklen som webside</source>
        <translation>El artículo como página web</translation>
    </message>
    <message>
        <source>Artiklen</source>
        <translation>El artículo</translation>
    </message>
</context>
<context>
    <name>vedholt::article</name>
    <message>
        <source>Blokken husker ingen beregning at skrive den ud fra</source>
        <translation>El bloque no guarda ningún cálculo a partir del cual escribirlo</translation>
    </message>
    <message>
        <source>Spil %1 kan ikke vises: %2</source>
        <translation>La mano %1 no se puede mostrar: %2</translation>
    </message>
</context>
<context>
    <name>vedholt::cli::CommandLine</name>
    <message>
        <source>%1 kender ikke tilvalget %2</source>
        <translation>%1 no conoce la opción %2</translation>
    </message>
    <message>
        <source>tilvalget %1 mangler sin værdi</source>
        <translation>a la opción %1 le falta su valor</translation>
    </message>
    <message>
        <source>tilvalget %1 tager ingen værdi</source>
        <translation>la opción %1 no lleva valor</translation>
    </message>
    <message>
        <source>--language skal have en sprogkode: %1</source>
        <translation>--language necesita un código de idioma: %1</translation>
    </message>
    <message>
        <source>tilvalget %1 er givet mere end én gang</source>
        <translation>la opción %1 se da más de una vez</translation>
    </message>
    <message>
        <source>%1 mangler %2</source>
        <translation>a %1 le falta %2</translation>
    </message>
    <message>
        <source>for mange argumenter til %1: %2</source>
        <translation>demasiados argumentos para %1: %2</translation>
    </message>
    <message>
        <source>%1 skal være et helt tal, ikke &apos;%2&apos;</source>
        <translation>%1 debe ser un número entero, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 tager ikke &apos;%2&apos;, kun %3</source>
        <translation>%1 no admite &apos;%2&apos;, solo %3</translation>
    </message>
    <message>
        <source>%1 skal have %2 eller %3</source>
        <translation>%1 necesita %2 o %3</translation>
    </message>
    <message>
        <source>Standardinput kan ikke bruges: %1.</source>
        <translation>La entrada estándar no se puede usar: %1.</translation>
    </message>
    <message>
        <source>markeringen %1 %2 skærer et tegn over</source>
        <translation>la selección %1 %2 corta un carácter en dos</translation>
    </message>
    <message>
        <source>linje %1 i inputtet er ikke %2</source>
        <translation>la línea %1 de la entrada no es %2</translation>
    </message>
    <message>
        <source>linje %1 i inputtet angiver %2 en gang til</source>
        <translation>la línea %1 de la entrada nombra %2 por segunda vez</translation>
    </message>
    <message>
        <source>kun ét af %1 og %2</source>
        <translation>solo una de %1 y %2</translation>
    </message>
    <message>
        <source>--timeout skal have et antal sekunder over 0</source>
        <translation>--timeout necesita un número de segundos mayor que 0</translation>
    </message>
    <message>
        <source>ukendt sprog &apos;%1&apos;; koderne er %2</source>
        <translation>idioma desconocido &apos;%1&apos;; los códigos son %2</translation>
    </message>
    <message>
        <source>--top skal have et antal spil på 1 eller flere</source>
        <translation>--top necesita un número de manos de 1 o más</translation>
    </message>
    <message>
        <source>--flags skal have en liste af markeringer som slam,lead</source>
        <translation>--flags necesita una lista de marcas como slam,lead</translation>
    </message>
    <message>
        <source>ukendt kommando &apos;%1&apos;</source>
        <translation>orden desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>ingen kommando er givet</source>
        <translation>no se ha dado ninguna orden</translation>
    </message>
    <message>
        <source>vedholt-text: standardoutput kan ikke skrives</source>
        <translation>vedholt-text: no se puede escribir la salida estándar</translation>
    </message>
    <message>
        <source>Beregningen tog mere end %1 sekunder</source>
        <translation>El cálculo tardó más de %1 segundos</translation>
    </message>
</context>
<context>
    <name>vedholt::cli::Session</name>
    <message>
        <source>Dobbelt dummy beregnes: %1 af %2 tabeller</source>
        <translation>Calculando el doble muerto: %1 de %2 tablas</translation>
    </message>
    <message>
        <source>Udspillene regnes ud: %1 tilbage</source>
        <translation>Analizando las salidas: quedan %1</translation>
    </message>
</context>
<context>
    <name>vedholt::ui</name>
    <message>
        <source>Artikler (*.txt);;Alle filer (*)</source>
        <translation>Artículos (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Åbn artikel</source>
        <translation>Abrir artículo</translation>
    </message>
    <message>
        <source>Gem artikel som</source>
        <translation>Guardar artículo como</translation>
    </message>
    <message>
        <source>Annullér</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Gem</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Gem &amp;ikke</source>
        <translation>&amp;No guardar</translation>
    </message>
    <message>
        <source>&amp;Annullér</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>vedholt::ui::DocumentView</name>
    <message>
        <source>&amp;Kopiér</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Markér &amp;alt</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
</context>
</TS>
