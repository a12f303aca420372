<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="cs_CZ">
<context>
    <name>BulkChanger</name>
    <message>
        <source>Chcete nastavit celému patru jeden konkrétní Povrch a/nebo jeden konkrétní Stav?<byte value="xd"/>ANO/YES = Zobrazení Rychloměniče.<byte value="xd"/>NE/NO = Nic takového :-) </source>
        <translation>Do you want to give the whole floor one Surface and/or one State?<byte value="xd"/>YES = Show the Quick changer.<byte value="xd"/>NO = Nothing of the kind :-) </translation>
    </message>
</context>
<context>
    <name>ConvertToGif</name>
    <message>
        <source>obrazová data souboru končí předčasně</source>
        <translation>the picture data of the file end too early</translation>
    </message>
</context>
<context>
    <name>Cp1250Field</name>
    <message>
        <source>Nepodporovaný znak nahrazen otazníkem (?).</source>
        <translation>Unsupported character replaced by a question mark (?).</translation>
    </message>
</context>
<context>
    <name>DebugCommands</name>
    <message>
        <source>Hlášení &quot;%1&quot; se nepodařilo zapsat do složky programu &quot;%2&quot;.</source>
        <translation>The report &quot;%1&quot; could not be written into the program&apos;s folder &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Tato funkce je použitelná pouze tehdy, když pomocí nástroje pro Oblasti<byte value="xd"/>označíte část mapy (místnost, mýtinu, řeku...) jako oblast.<byte value="xd"/>Momentálně žádnou oblast označenou nemáte.</source>
        <translation>This function can be used only after you mark a part of the map<byte value="xd"/>(a room, a clearing, a river...) as an area with the Area tool.<byte value="xd"/>At the moment you have no area marked.</translation>
    </message>
    <message>
        <source>Tato funkce vyžaduje, abyste nejprve pomocí nástroje &quot;Oblasti&quot;<byte value="xd"/>vyznačili určitou oblast.</source>
        <translation>This function needs you to mark an area first<byte value="xd"/>with the &quot;Area&quot; tool.</translation>
    </message>
    <message>
        <source>Export úspěšně proveden.</source>
        <translation>Export done.</translation>
    </message>
    <message>
        <source>Export byl úspěšně proveden.</source>
        <translation>The export was done successfully.</translation>
    </message>
    <message>
        <source>Během exportu došlo k chybě!</source>
        <translation>An error occurred during the export!</translation>
    </message>
    <message>
        <source>Na export není dost paměti. Předchozí soubor zůstal beze změny.</source>
        <translation>There is not enough memory for the export. The previous file was left unchanged.</translation>
    </message>
    <message>
        <source>Export selhal (V případě GIFu: Příliš mnoho barev!)!</source>
        <translation>The export failed (for a GIF: too many colours!)!</translation>
    </message>
    <message>
        <source>Během exportu došlo k chybě, zkuste zvolit vhodnější název souboru (bez diakritiky atd.)</source>
        <translation>An error occurred during the export, try a more suitable file name (without accents etc.)</translation>
    </message>
    <message>
        <source>Export zrušen.</source>
        <translation>Export cancelled.</translation>
    </message>
    <message>
        <source>Uložit do souboru?</source>
        <translation>Save to which file?</translation>
    </message>
    <message>
        <source>HTML page|*.htm; *.html</source>
        <translation>HTML page|*.htm; *.html</translation>
    </message>
    <message>
        <source>Uložit do kterého souboru?</source>
        <translation>Save to which file?</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>Důvod: %1.</source>
        <translation>Reason: %1.</translation>
    </message>
    <message>
        <source>soubor je větší než %1 bajtů</source>
        <translation>the file is larger than %1 bytes</translation>
    </message>
    <message>
        <source>cíl není obyčejný soubor</source>
        <translation>the target is not an ordinary file</translation>
    </message>
    <message>
        <source>soubor je jen pro čtení</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>není obyčejný soubor</source>
        <translation>it is not an ordinary file</translation>
    </message>
</context>
<context>
    <name>FloorManager</name>
    <message>
        <source>Toto je Správce pater,                    <byte value="xd"/>nástroj pro zakládání nových pater a pro  <byte value="xd"/>přesouvání a mazání existujících pater.   <byte value="xd"/>                                          <byte value="xd"/>Chcete další informace?                   </source>
        <translation>This is the Floor manager,                <byte value="xd"/>a tool for creating new floors and for    <byte value="xd"/>moving and deleting existing floors.      <byte value="xd"/>                                          <byte value="xd"/>Do you want more information?             </translation>
    </message>
    <message>
        <source>Tato tabulka obsahuje informace o všech   <byte value="xd"/>patrech ve vaší mapě.                     <byte value="xd"/>Vidíte zde název, rozměry, i posun patra  <byte value="xd"/>vůči ostatním patrům.                     <byte value="xd"/>Chcete další informace?                   </source>
        <translation>This table holds information on all       <byte value="xd"/>floors of your map.                       <byte value="xd"/>You see the name, the size and the offset <byte value="xd"/>of each floor against the other floors.   <byte value="xd"/>Do you want more information?             </translation>
    </message>
    <message>
        <source>Tvorba nového patra:                      <byte value="xd"/>Do pole pod tabulkou zadejte název nového <byte value="xd"/>patra a do dalších dvou polí jeho velikost.<byte value="xd"/>&quot;Přidej&quot; přidá patro jako poslední.       <byte value="xd"/>&quot;Vsuň mezi&quot; patro přidá PŘED vybrané patro.<byte value="xd"/>Chcete další informace?                   </source>
        <translation>Making a new floor:                       <byte value="xd"/>In the field below the table enter the    <byte value="xd"/>name of the new floor, in the next two its size.<byte value="xd"/>&quot;Add&quot; adds the floor as the last one.     <byte value="xd"/>&quot;Insert&quot; adds the floor BEFORE the chosen one.<byte value="xd"/>Do you want more information?             </translation>
    </message>
    <message>
        <source>Kliknutí na název patra nebo hodnotu jeho <byte value="xd"/>posunu umožňuje tyto hodnoty změnit.      <byte value="xd"/>Velikost patra se mění přímo v editoru.   <byte value="xd"/>Patro &quot;vyberete&quot; kliknutím na jeho        <byte value="xd"/>pořadové číslo.                           <byte value="xd"/>Konec nápovědy.                           </source>
        <translation>A click on the name of a floor or on its  <byte value="xd"/>offset lets you change these values.      <byte value="xd"/>The size of a floor is changed in the editor.<byte value="xd"/>You &quot;choose&quot; a floor with a click on its   <byte value="xd"/>number.                                   <byte value="xd"/>End of the help.                          </translation>
    </message>
    <message>
        <source>Mapa neobsahuje žádná patra</source>
        <translation>The map has no floors</translation>
    </message>
    <message>
        <source>Název patra</source>
        <translation>Floor name</translation>
    </message>
    <message>
        <source>Šířka (X)</source>
        <translation>Width (X)</translation>
    </message>
    <message>
        <source>Délka (Y)</source>
        <translation>Length (Y)</translation>
    </message>
    <message>
        <source>Posun X</source>
        <translation>Offset X</translation>
    </message>
    <message>
        <source>Posun Y</source>
        <translation>Offset Y</translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit patro č.%1 (%2) ?</source>
        <translation>Do you really want to delete floor no. %1 (%2)?</translation>
    </message>
    <message>
        <source>Nový název patra</source>
        <translation>New floor name</translation>
    </message>
    <message>
        <source>Zadejte nový název patra</source>
        <translation>Enter the new name of the floor</translation>
    </message>
    <message>
        <source>X-ový posun patra</source>
        <translation>X offset of the floor</translation>
    </message>
    <message>
        <source>Zadejte nový posun patra (osa X)</source>
        <translation>Enter the new offset of the floor (X axis)</translation>
    </message>
    <message>
        <source>Y-ový posun patra</source>
        <translation>Y offset of the floor</translation>
    </message>
    <message>
        <source>Zadejte nový posun patra (osa Y)</source>
        <translation>Enter the new offset of the floor (Y axis)</translation>
    </message>
    <message>
        <source>Mapy pro Ulmar zatím nemohou být vícepatrové.</source>
        <translation>Maps for Ulmar cannot have more than one floor yet.</translation>
    </message>
    <message>
        <source>Pozor! Mapy pro Ulmar zatím nesmí být vícepatrové.<byte value="xd"/>Jedno patro již v mapě máte, takže Správce pater nepotřebujete.<byte value="xd"/>Opravdu chcete vstoupit do Správce pater??</source>
        <translation>Careful! Maps for Ulmar must not have more than one floor yet.<byte value="xd"/>Your map has its one floor already, so you do not need the Floor manager.<byte value="xd"/>Do you really want to enter the Floor manager??</translation>
    </message>
    <message>
        <source>Nové jméno patra</source>
        <translation>New floor name</translation>
    </message>
    <message>
        <source>Zadejte nové jméno tohoto patra (ESC = Neměnit)</source>
        <translation>Enter the new name of this floor (ESC = Keep)</translation>
    </message>
    <message>
        <source>Zde se normálně zobrazují názvy pater, která jsou ve vaší mapě, ale vaše současná mapa žádná patra neobsahuje. Spusťte Správce pater (Ctrl+F) a nějaká patra si vytvořte.</source>
        <translation>Here you normally see the names of the floors of your map, but your present map has no floors. Start the Floor manager (Ctrl+F) and create some floors.</translation>
    </message>
    <message>
        <source>Zde se normálně zobrazují názvy pater, která jsou ve vaší mapě, ale protože momentálně nemáte otevřenou žádnou mapu, nejsou tu ani žádná patra. Vytvoření mapy: Ctrl+N</source>
        <translation>Here you normally see the names of the floors of your map, but as you have no map open at the moment, there are no floors either. To create a map: Ctrl+N</translation>
    </message>
</context>
<context>
    <name>FloorPicture</name>
    <message>
        <source>Barva legend %1 &quot;%2&quot; není šestnáctkové číslo.</source>
        <translation>The legend colour %1 &quot;%2&quot; is not a hexadecimal number.</translation>
    </message>
    <message>
        <source>Obrázek by byl příliš velký.</source>
        <translation>The picture would be too large.</translation>
    </message>
</context>
<context>
    <name>Gestures</name>
    <message>
        <source>Děláte to téměř skvěle, až na to, že je potřeba nejprve vlevo z &quot;rádio-nabídky&quot;nazvané &quot;Stav čtverců&quot; vybrat, jaký stav se má čtvercům nastavit.</source>
        <translation>You are doing almost perfectly, except that you first have to choose in the &quot;radio menu&quot; called &quot;State of squares&quot; on the left which state the squares should get.</translation>
    </message>
    <message>
        <source>Děláte to téměř skvěle, až na to, že si nejdřív musíte z nabídky dlaždic vlevo vybrat dlaždici, kterou chcete do mapy vložit...</source>
        <translation>You are doing almost perfectly, except that you first have to choose the tile you want to put into the map among the tiles on the left...</translation>
    </message>
    <message>
        <source>Přejete si obdržet KOMPLEXNÍ nápovědu ke všem funkcím Editační tabulky?<byte value="xd"/>ANO/YES = Zobrazení Komplexní nápovědy.<byte value="xd"/>NE/NO = Komplexní nápovědu nezobrazovat.</source>
        <translation>Do you wish to get the COMPLETE help on all functions of the editing grid?<byte value="xd"/>YES = Show the picture help.<byte value="xd"/>NO = Do not show the picture help.</translation>
    </message>
    <message>
        <source>Chcete odstranit všechny legendy z tohoto patra?<byte value="xd"/>ANO/YES = Odstranit legendy.<byte value="xd"/>NE/NO = Neodstraňovat legendy. </source>
        <translation>Do you want to remove all legends from this floor?<byte value="xd"/>YES = Remove the legends.<byte value="xd"/>NO = Do not remove the legends. </translation>
    </message>
    <message>
        <source>Opravdu chcete odstranit všechny legendy z tohoto patra???</source>
        <translation>Do you really want to remove all legends from this floor???</translation>
    </message>
    <message>
        <source>Chcete označit celé patro jako Oblast?<byte value="xd"/>ANO/YES = Označit celé patro.<byte value="xd"/>NE/NO = Nic neoznačovat. </source>
        <translation>Do you want to mark the whole floor as the Area?<byte value="xd"/>YES = Mark the whole floor.<byte value="xd"/>NO = Mark nothing. </translation>
    </message>
</context>
<context>
    <name>GridCommands</name>
    <message>
        <source>Tato funkce není zatím použitelná pro Ulmar!<byte value="xd"/>Opravdu ji chcete použít a riskovat, že vaši mapu<byte value="xd"/>nebudete moci použít pro Ulmar?</source>
        <translation>This function cannot be used for Ulmar yet!<byte value="xd"/>Do you really want to use it and risk that your map<byte value="xd"/>cannot be used for Ulmar?</translation>
    </message>
    <message>
        <source>Pomocí tohoto nástroje můžete odsunout všechny řady POD touto o určitý počet řad níž, čímž vznikne &quot;mezera&quot;, kterou následně můžete vyplnit.<byte value="xd"/>Chcete pod tuto řadu vložit nějaké řady?</source>
        <translation>With this tool you can shift all rows BELOW this one down by a number of rows, which makes a &quot;gap&quot; you can fill afterwards.<byte value="xd"/>Do you want to insert rows below this row?</translation>
    </message>
    <message>
        <source>Pomocí tohoto nástroje můžete odsunout všechny sloupce ZA tímto o určitý počet sloupců doprava, čímž vznikne &quot;mezera&quot;, kterou následně můžete vyplnit.<byte value="xd"/>Chcete za tento sloupec vložit nějaké sloupce?</source>
        <translation>With this tool you can shift all columns AFTER this one to the right by a number of columns, which makes a &quot;gap&quot; you can fill afterwards.<byte value="xd"/>Do you want to insert columns after this column?</translation>
    </message>
    <message>
        <source>Nelze provést.</source>
        <translation>This cannot be done.</translation>
    </message>
    <message>
        <source>Chcete odstranit celé patro?</source>
        <translation>Do you want to delete the whole floor?</translation>
    </message>
    <message>
        <source>OPRAVDU chcete odstranit celé toto patro??? Tuto operaci NELZE vzít zpět!</source>
        <translation>Do you REALLY want to delete this whole floor??? This CANNOT be taken back!</translation>
    </message>
    <message>
        <source>Nahoru?? Snad pánu bohu do postele, ne? <byte value="xd"/>Jsi v nejvyšším patře, tak jakýpak nahoru!?</source>
        <translation>Up?? Straight into heaven, or what? <byte value="xd"/>You are on the top floor, there is no up!?</translation>
    </message>
    <message>
        <source>Dolů?? Pod tímhle patrem bydlí Ďábel, <byte value="xd"/>dochází ti to vůbec? (Jsi v nejspodnějším patře.)</source>
        <translation>Down?? The Devil lives below this floor, <byte value="xd"/>do you get it at all? (You are on the lowest floor.)</translation>
    </message>
    <message>
        <source>Sorry, tento čtvereček nelze probublat, protože se nachází mimo obvod patra nahoře.</source>
        <translation>Sorry, this square cannot bubble, because it lies outside the floor above.</translation>
    </message>
    <message>
        <source>Sorry, tento čtvereček nelze probublat, protože se nachází mimo obvod patra dole.</source>
        <translation>Sorry, this square cannot bubble, because it lies outside the floor below.</translation>
    </message>
    <message>
        <source>Úspěšně probubláno... </source>
        <translation>Bubbled successfully... </translation>
    </message>
    <message>
        <source>Mapa by byla větší, než jakou lze uložit a znovu otevřít:<byte value="xd"/>patro může mít nejvýše 10000 řad i sloupců, mapa nejvýše 10000 pater a 16777216 čtverečků.</source>
        <translation>The map would be larger than one that can be saved and opened again:<byte value="xd"/>a floor can have at most 10000 rows and columns, a map at most 10000 floors and 16777216 squares.</translation>
    </message>
    <message>
        <source>Vložení řádků</source>
        <translation>Inserting rows</translation>
    </message>
    <message>
        <source>Kolik řádků vložit? (1 až 10, jinak nic)</source>
        <translation>How many rows to insert? (1 to 10, otherwise none)</translation>
    </message>
    <message>
        <source>Vložení sloupců</source>
        <translation>Inserting columns</translation>
    </message>
    <message>
        <source>Kolik sloupců vložit? (1 až 10, jinak nic)</source>
        <translation>How many columns to insert? (1 to 10, otherwise none)</translation>
    </message>
</context>
<context>
    <name>HelpBar</name>
    <message>
        <source>Vytvoření nové mapy = Ctrl+N   Otevření existující mapy, uložené v souboru = Ctrl+O<byte value="xd"/>Více informací - Najeďte myší nad tuto oblast.</source>
        <translation>Create a new map = Ctrl+N   Open an existing map saved in a file = Ctrl+O<byte value="xd"/>More information - rest the mouse over this area.</translation>
    </message>
    <message>
        <source>Tato oblast jednak neustále zobrazuje stručnou nápovědu k aktuálnímu nástroji,<byte value="xd"/>navíc, pokud nad text umístíte kurzor myši, zobrazí se podrobnější nápověda.<byte value="xd"/>k současnému stavu (žádná mapa, žádná patra) bližší informace k dispozici nejsou -<byte value="xd"/>Zvolte &quot;Soubor - Nová mapa&quot; nebo &quot;Soubor - Otevřít mapu&quot;.</source>
        <translation>This area always shows brief help on the current tool;<byte value="xd"/>when you rest the mouse pointer over the text, more detailed help appears.<byte value="xd"/>There is no more to say about the present state (no map, no floors) -<byte value="xd"/>choose &quot;File - New map&quot; or &quot;File - Open map&quot;.</translation>
    </message>
    <message>
        <source>Momentálně nemáte otevřenu žádnou mapu. Můžete vytvořit nové vlákno,<byte value="xd"/>nebo načíst nějaké existující a upravit je.</source>
        <translation>No map is open at the moment. You can create a new thread,<byte value="xd"/>or load an existing one and edit it.</translation>
    </message>
    <message>
        <source>V oblasti &quot;Vyplňování vlákna&quot; zvolte (sadu a) dlaždici a tu poté<byte value="xd"/>vložte na příslušné místo vlákna. Více informací v nápovědě (F1)</source>
        <translation>In the area &quot;Filling the thread&quot; choose (a set and) a tile, then<byte value="xd"/>put it at its place in the thread. More in the help (F1)</translation>
    </message>
    <message>
        <source>L.T.M. = Vložit vybranou dlaždici do vlákna.<byte value="xd"/>P.T.M. = Odstranit dlaždici z vlákna. (více...)</source>
        <translation>L.M.B. = Put the chosen tile into the thread.<byte value="xd"/>R.M.B. = Remove the tile from the thread. (more...)</translation>
    </message>
    <message>
        <source>V oblasti &quot;Vyplňování vlákna&quot; zvolte sadu a dlaždici, <byte value="xd"/>kterou chcete do příslušné buňky vlákna vložit.<byte value="xd"/>Poté klikněte na buňku, jejíž &quot;nápovědový tvar&quot; odpovídá <byte value="xd"/>této dlaždici.</source>
        <translation>In the area &quot;Filling the thread&quot; choose the set and the tile <byte value="xd"/>you want to put into a cell of the thread.<byte value="xd"/>Then click the cell whose &quot;help shape&quot; matches <byte value="xd"/>this tile.</translation>
    </message>
    <message>
        <source>L.T.M. = Vložit novou Legendu/Odstranit legendu <byte value="xd"/>P.T.M. = Vložit existující legendu</source>
        <translation>L.M.B. = Put in a new legend/Remove the legend <byte value="xd"/>R.M.B. = Put in an existing legend</translation>
    </message>
    <message>
        <source>Po kliknutí levým tlačítkem se objeví Editor legend, ve kterém vytvoříte novou legendu. <byte value="xd"/>Ta bude následně vložena do daného čtverce.<byte value="xd"/>Kliknete-li na políčko s legendou, bude Z NĚJ legenda odstraněna <byte value="xd"/><byte value="xd"/>Po kliknutí pravým tlačítkem vám program nabídne seznam všech již vytvořených legend.<byte value="xd"/>Kliknutím na libovolnou legendu v seznamu ji vložíte do daného čtverce.</source>
        <translation>A left click opens the Legend editor, where you make a new legend. <byte value="xd"/>It is then put into that square.<byte value="xd"/>A click on a square with a legend removes the legend FROM IT <byte value="xd"/><byte value="xd"/>A right click offers the list of all legends made so far.<byte value="xd"/>A click on any legend of the list puts it into that square.</translation>
    </message>
    <message>
        <source>L.T.M. = Vložit novou Legendu/Odstranit legendu   P.T.M. = Vložit existující legendu<byte value="xd"/>CTRL + Tlačítko myši = Opakovaně vložit stejnou legendu (více...)</source>
        <translation>L.M.B. = Put in a new legend/Remove the legend   R.M.B. = Put in an existing legend<byte value="xd"/>CTRL + mouse button = Put in the same legend again (more...)</translation>
    </message>
    <message>
        <source>Přidržíte-li při kliknutí CTRL, vložíte do čtverce tuto legendu:<byte value="xd"/>&gt;&gt; %1 &lt;&lt;</source>
        <translation>Hold CTRL while clicking to put this legend into the square:<byte value="xd"/>&gt;&gt; %1 &lt;&lt;</translation>
    </message>
    <message>
        <source>[Vkládání prefabrikátu] - Statické umístění.<byte value="xd"/>Prefabrikát zaplní vyznačenou oblast.    P.T.M. = Zrušení akce.</source>
        <translation>[Placing a prefab] - Static placement.<byte value="xd"/>The prefab fills the marked area.    R.M.B. = Cancel.</translation>
    </message>
    <message>
        <source>[Vkládání prefabrikátu] - Nyní by byly vloženy pouze rohové díly.<byte value="xd"/>Větší exemplář vytvoříte tažením myši do stran.   P.T.M. = Zrušení akce.</source>
        <translation>[Placing a prefab] - Only the corner pieces would be placed now.<byte value="xd"/>Drag the mouse outwards for a bigger piece.   R.M.B. = Cancel.</translation>
    </message>
    <message>
        <source>[Vkládání prefabrikátu] - Částečně dynamické vložení.<byte value="xd"/>Větší exemplář vytvoříte tažením myši do stran.   P.T.M. = Zrušení akce.</source>
        <translation>[Placing a prefab] - Partly dynamic placement.<byte value="xd"/>Drag the mouse outwards for a bigger piece.   R.M.B. = Cancel.</translation>
    </message>
    <message>
        <source>[Vkládání prefabrikátu] - Dynamická velikost.<byte value="xd"/>Při vložení budou použity všechny části prototypu.   P.T.M. = Zrušení akce.</source>
        <translation>[Placing a prefab] - Dynamic size.<byte value="xd"/>Every part of the prototype will be used.   R.M.B. = Cancel.</translation>
    </message>
    <message>
        <source>[Vkládání prefabrikátu] - Nedostatečná velikost (Zvětšete oblast)<byte value="xd"/>Uvolníte-li nyní tlačítko myši, nebude mapa změněna.</source>
        <translation>[Placing a prefab] - Too small (make the area bigger)<byte value="xd"/>Releasing the mouse button now leaves the map unchanged.</translation>
    </message>
    <message>
        <source>[Vkládání prefabrikátu] - Statické vložení: Přesuňte žlutý obrys a klikněte.<byte value="xd"/></source>
        <translation>[Placing a prefab] - Static placement: move the yellow outline and click.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Dynamické vložení: Stiskněte L.T.M. a táhněte do stran.   P.T.M. = Zrušení akce.</source>
        <translation>Dynamic placement: press L.M.B. and drag outwards.   R.M.B. = Cancel.</translation>
    </message>
    <message>
        <source>Tento prefabrikát nelze vložit dynamicky.   P.T.M. = Zrušení akce.</source>
        <translation>This prefab cannot be placed dynamically.   R.M.B. = Cancel.</translation>
    </message>
    <message>
        <source>Pomocí tažení myší se stisknutým levým tlačítkem vyznačte obdélnou oblast.<byte value="xd"/>Je to stejné jako u Povrchů, ovšem nemusíte držet CTRL.</source>
        <translation>Drag the mouse with the left button held to mark a rectangular area.<byte value="xd"/>It is the same as with Surfaces, but you need not hold CTRL.</translation>
    </message>
    <message>
        <source>Pomocí tažení myší se stisknutým levým tlačítkem můžete vyznačit jinou oblast.<byte value="xd"/>Nebo klikněte na některý z nástrojů vlevo.</source>
        <translation>Drag the mouse with the left button held to mark another area.<byte value="xd"/>Or click one of the tools on the left.</translation>
    </message>
    <message>
        <source>[Extrakce prefabrikátu:] - Klikněte L.T.M. na <byte value="xd"/>libovolný čtverec UVNITŘ prefabrikátu pro určení [HOTSPOTu] / [Dynamického Sloupce a Řádku].</source>
        <translation>[Prefab extraction:] - Click with L.M.B. on <byte value="xd"/>any square INSIDE the prefab to set the [HOTSPOT] / [Dynamic Column and Row].</translation>
    </message>
    <message>
        <source>[Extrakce prefabrikátu:] - Jestliže jste spokojeni, klikněte na &quot;Extrahuj prefabrikát&quot;.</source>
        <translation>[Prefab extraction:] - When you are content, click &quot;Extract prefab&quot;.</translation>
    </message>
    <message>
        <source>Vaše mapa neobsahuje žádná patra a nelze ji proto editovat.<byte value="xd"/>Spusťte Správce pater (Ctrl+F)</source>
        <translation>Your map has no floors, so it cannot be edited.<byte value="xd"/>Start the Floor manager (Ctrl+F)</translation>
    </message>
    <message>
        <source>Správce pater umožňuje zakládání, přejmenovávání a rovněž posouvání a přesouvání<byte value="xd"/>(vertikální i horizontální) pater ve vaší mapě.</source>
        <translation>The Floor manager creates and renames the floors of your map, and shifts and moves<byte value="xd"/>them (vertically and horizontally).</translation>
    </message>
    <message>
        <source>Nemáte vybrán žádný editační nástroj (Povrch / Legenda / Oblasti / Vlákna). <byte value="xd"/>Vyberte si nástroj pomocí tlačítek vlevo. ALT + P.T.M. = Lokální nabídka pro políčko.</source>
        <translation>No editing tool is chosen (Surface / Legend / Areas / Threads). <byte value="xd"/>Choose a tool with the buttons on the left. ALT + R.M.B. = Local menu of the square.</translation>
    </message>
    <message>
        <source>Zvolili jste editaci povrchu, nyní z nabídky dlaždic zvolte požadovaný povrch.<byte value="xd"/>P.T.M. = změna STAVU políček. +CTRL = v oblasti. ALT+P.T.M. = Lok. nabídka pro políčko.</source>
        <translation>You chose to edit the surface; now choose the surface you want among the tiles.<byte value="xd"/>R.M.B. = change the STATE of squares. +CTRL = in an area. ALT+R.M.B. = Local menu of the square.</translation>
    </message>
    <message>
        <source>Nemáte-li vybrán žádný &quot;povrch&quot; z tabulky vlevo (žádnou &quot;dlaždici&quot;),<byte value="xd"/>nemůžete měnit povrch čtverečků v mapě. <byte value="xd"/>Pomocí pravého tlačítka myši můžete nicméně stále měnit stav (Neznámé / Známé / Spatřené) <byte value="xd"/>políček.</source>
        <translation>Without a &quot;surface&quot; chosen in the table on the left (no &quot;tile&quot;),<byte value="xd"/>you cannot change the surface of the squares in the map. <byte value="xd"/>With the right mouse button you can still change the state (Unknown / Known / Seen) <byte value="xd"/>of squares.</translation>
    </message>
    <message>
        <source>L.T.M./P.T.M = změna POVRCHU/STAVU políček. +CTRL = v oblasti.<byte value="xd"/>ALT + P.T.M. = Lokální nabídka pro políčko.</source>
        <translation>L.M.B./R.M.B = change the SURFACE/STATE of squares. +CTRL = in an area.<byte value="xd"/>ALT + R.M.B. = Local menu of the square.</translation>
    </message>
    <message>
        <source>Stiskněte levé tlačítko a táhněte kurzor myši přes políčka, která chcete změnit.<byte value="xd"/>Přidržte k tomu CTRL, aby se změnila políčka v obdélné oblasti (bude zvýrazněna).<byte value="xd"/>Obdobně pravým tlačítkem změníte stav políček (Neznámé / Známé / Spatřené).<byte value="xd"/>Alt+Pravé tlačítko zobrazí lokální nabídku pro políčko.</source>
        <translation>Press the left button and drag the mouse pointer over the squares you want to change.<byte value="xd"/>Hold CTRL as well to change the squares of a rectangular area (it is highlighted).<byte value="xd"/>The right button changes the state of squares the same way (Unknown / Known / Seen).<byte value="xd"/>Alt+Right button shows the local menu of the square.</translation>
    </message>
    <message>
        <source>Z nabídky vláken vyberte požadované vlákno.<byte value="xd"/>Pro tvorbu/úpravy vlákna zvolte &quot;Vytvořit nové&quot; nebo &quot;Načíst&quot;.</source>
        <translation>Choose the thread you want among the threads.<byte value="xd"/>To make or edit a thread choose &quot;Create new&quot; or &quot;Load&quot;.</translation>
    </message>
    <message>
        <source>Tažení L.T.M. = Napojovat vlákno.<byte value="xd"/>Tažení P.T.M. = Rozpojovat vlákno.</source>
        <translation>Dragging with L.M.B. = Connect the thread.<byte value="xd"/>Dragging with R.M.B. = Disconnect the thread.</translation>
    </message>
</context>
<context>
    <name>Legends</name>
    <message>
        <source>Obecná nápověda (klikněte na názvy dalších sloupců pro víc)<byte value="xd"/>Toto je přehled všech legend ve vaší mapě. Na každém řádku <byte value="xd"/>je uveden text legendy a dále její příznaky (nastavení vzhledu).<byte value="xd"/>Tlačítko &quot;Nová&quot; slouží k vytvoření nové legendy,               <byte value="xd"/>kliknutí na legendu umožňuje její editaci.                     </source>
        <translation>General help (click the names of the other columns for more)<byte value="xd"/>This is the overview of all legends in your map. Each row <byte value="xd"/>shows the text of a legend and its flags (its look).<byte value="xd"/>The button &quot;New&quot; makes a new legend,                      <byte value="xd"/>a click on a legend lets you edit it.                      </translation>
    </message>
    <message>
        <source>Tento sloupec obsahuje texty (nápisy) legend.              <byte value="xd"/>Kliknutím levým tlačítkem na text legendy ji vyberete.     <byte value="xd"/>V závislosti na způsobu, jakým jste toto okno zobrazili,   <byte value="xd"/>se buď zobrazí editor legend (pro úpravu vybrané legendy), <byte value="xd"/>nebo bude vybraná legenda vložena do mapy.                 </source>
        <translation>This column holds the texts (captions) of the legends.     <byte value="xd"/>A left click on the text of a legend chooses it.           <byte value="xd"/>Depending on how you opened this window,                   <byte value="xd"/>either the legend editor opens (to edit the chosen legend),<byte value="xd"/>or the chosen legend is put into the map.                  </translation>
    </message>
    <message>
        <source>Toto jsou příznaky legendy. Kód má dvě části:              <byte value="xd"/>Část před závorkou, která může obsahovat znaky I, B, _ a @,<byte value="xd"/>a část v závorce, která má podobu (V./B.) (Velikost/Barva) <byte value="xd"/>I = kurzíva    B = tučné   _ = podtržené   @ = ruční písmo <byte value="xd"/>Velikost se pohybuje v rozmezí -1 až +2, 0 je typická.     <byte value="xd"/>Barva může být Z (Základní), P (Přátelská), V (Varovná),   <byte value="xd"/>N (Nebezpečí).</source>
        <translation>These are the flags of the legend. The code has two parts: <byte value="xd"/>the part before the bracket, which may hold I, B, _ and @, <byte value="xd"/>and the part in brackets, of the form (V./B.) (size/colour)<byte value="xd"/>I = italic    B = bold   _ = underlined   @ = handwritten  <byte value="xd"/>The size runs from -1 to +2, 0 is the usual one.           <byte value="xd"/>The colour can be Z (basic), P (friendly), V (warning),    <byte value="xd"/>N (danger).</translation>
    </message>
    <message>
        <source>Mapa už obsahuje největší možný počet legend, další nelze přidat.</source>
        <translation>The map already holds the largest possible number of legends; no more can be added.</translation>
    </message>
    <message>
        <source>Klikli jste na prázdný řádek. Tyto řádky vznikají tehdy, když ručně pozměníte soubor s mapou a odstraníte nebo změníte číslo nějaké legendy. Prázdnou legendu nelze použít ani vybrat. Je mi líto.</source>
        <translation>You clicked an empty row. Such rows appear when the map file was changed by hand and a legend was removed or renumbered. An empty legend can be neither used nor chosen. Sorry.</translation>
    </message>
    <message>
        <source>Text legendy</source>
        <translation>Legend text</translation>
    </message>
    <message>
        <source>Příznaky</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Legenda nemůže být &quot;prázdná&quot;.</source>
        <translation>A legend cannot be &quot;empty&quot;.</translation>
    </message>
    <message>
        <source>Nelze přidat &quot;Prázdnou&quot; legendu.</source>
        <translation>An &quot;empty&quot; legend cannot be added.</translation>
    </message>
    <message>
        <source>Legendy nejsou přístupné pro mapy pro Ulmar</source>
        <translation>Legends are not available for maps for Ulmar</translation>
    </message>
    <message>
        <source>Pozor! Mapy pro Ulmar nemohou obsahovat legendy.<byte value="xd"/>Skutečně chcete spustit Správce legend??</source>
        <translation>Careful! Maps for Ulmar cannot hold legends.<byte value="xd"/>Do you really want to start the Legend manager??</translation>
    </message>
</context>
<context>
    <name>MapCommands</name>
    <message>
        <source>Pokusili jste se aktivovat funkci, která má smysl <byte value="xd"/>pouze tehdy, když máte otevřenu nějakou mapu. <byte value="xd"/>Momentálně ale žádnou mapu otevřenou nemáte. <byte value="xd"/>Novou mapu vytvoříte tak, že z nabídky Soubor zvolíte &quot;Nová mapa&quot;.<byte value="xd"/>Mapu ze souboru načtete pomocí &quot;Soubor&quot; - &quot;Otevřít mapu&quot;.</source>
        <translation>You tried to use a function that makes sense <byte value="xd"/>only while a map is open. <byte value="xd"/>But no map is open at the moment. <byte value="xd"/>You create a new map by choosing &quot;New map&quot; in the File menu.<byte value="xd"/>You load a map from a file with &quot;File&quot; - &quot;Open map&quot;.</translation>
    </message>
    <message>
        <source>Pokusili jste se aktivovat funkci, která má smysl <byte value="xd"/>pouze tehdy, když vaše mapa obsahuje alespoň nějaké patro. <byte value="xd"/>Ve vaší současné mapě ale žádné patro není. <byte value="xd"/>Spusťte &quot;Správce pater&quot; (Ctrl+F) a nějaké patro si vytvořte.</source>
        <translation>You tried to use a function that makes sense <byte value="xd"/>only while your map has at least one floor. <byte value="xd"/>But your present map has no floor. <byte value="xd"/>Start the &quot;Floor manager&quot; (Ctrl+F) and create a floor.</translation>
    </message>
    <message>
        <source>Aha, vtipálek, co? <byte value="xd"/>Nejdřív si mapu vytvoř, teprve poté ji můžeš ukládat!</source>
        <translation>Aha, a joker, eh? <byte value="xd"/>Make a map first, only then can you save it!</translation>
    </message>
    <message>
        <source>!! Vaše mapa se změnila od posledního uložení !!<byte value="xd"/>Jestliže ji nyní zavřete, neuložené změny budou nenávratně ztraceny!<byte value="xd"/>Chcete mapu nejdříve uložit?<byte value="xd"/>ANO / YES = Uložit a zavřít.<byte value="xd"/>NE / NO = Neukládat, zavřít.<byte value="xd"/>Storno/Cancel = Nezavírat.</source>
        <translation>!! Your map has changed since it was last saved !!<byte value="xd"/>If you close it now, the unsaved changes are lost for good!<byte value="xd"/>Do you want to save the map first?<byte value="xd"/>YES = Save and close.<byte value="xd"/>NO = Do not save, close.<byte value="xd"/>Cancel = Do not close.</translation>
    </message>
    <message>
        <source>Opravdu zavřít mapu? Mapa je uložena, nehrozí žádná ztráta...<byte value="xd"/>ANO / YES = Zavřít.<byte value="xd"/>Storno/Cancel = Nezavírat.</source>
        <translation>Really close the map? The map is saved, nothing can be lost...<byte value="xd"/>YES = Close.<byte value="xd"/>Cancel = Do not close.</translation>
    </message>
    <message>
        <source>Mapa nebyla uložena, nebude ani zavřena.</source>
        <translation>The map was not saved, so it is not closed either.</translation>
    </message>
    <message>
        <source>!! Vaše mapa se změnila od posledního uložení !!<byte value="xd"/>Jestliže nyní skončíte, neuložené změny budou nenávratně ztraceny!<byte value="xd"/>Chcete mapu nejdříve uložit?<byte value="xd"/>ANO / YES = Uložit a skončit.<byte value="xd"/>NE / NO = Neukládat, skončit.<byte value="xd"/>Storno/Cancel = Neukončovat program.</source>
        <translation>!! Your map has changed since it was last saved !!<byte value="xd"/>If you quit now, the unsaved changes are lost for good!<byte value="xd"/>Do you want to save the map first?<byte value="xd"/>YES = Save and quit.<byte value="xd"/>NO = Do not save, quit.<byte value="xd"/>Cancel = Do not quit the program.</translation>
    </message>
    <message>
        <source>Opravdu skončit?</source>
        <translation>Really quit?</translation>
    </message>
    <message>
        <source>patro č. %1 v souboru chybí, bylo doplněno prázdné ve výchozí velikosti</source>
        <translation>floor no. %1 is missing in the file, an empty one of the default size was added</translation>
    </message>
    <message>
        <source>patra č. %1 v souboru chybí, byla doplněna prázdná ve výchozí velikosti</source>
        <translation>floors no. %1 are missing in the file, empty ones of the default size were added</translation>
    </message>
    <message>
        <source>obsah patra č. %1 je v souboru useknutý nebo poškozený, co chybí, zůstalo prázdné</source>
        <translation>the content of floor no. %1 is cut off or damaged in the file, what is missing was left empty</translation>
    </message>
    <message>
        <source>obsah pater č. %1 je v souboru useknutý nebo poškozený, co chybí, zůstalo prázdné</source>
        <translation>the content of floors no. %1 is cut off or damaged in the file, what is missing was left empty</translation>
    </message>
    <message>
        <source>bloků pater nad počet uvedený v hlavičce nenačteno: %1</source>
        <translation>floor blocks beyond the number the header gives, not loaded: %1</translation>
    </message>
    <message>
        <source>Mapa byla načtena neúplná: %1.<byte value="xd"/>Podrobnosti jsou v záznamu načítání &quot;%2&quot;.<byte value="xd"/>Uložením pod stejným jménem se původní soubor přepíše.</source>
        <translation>The map was loaded incomplete: %1.<byte value="xd"/>The details are in the load log &quot;%2&quot;.<byte value="xd"/>Saving under the same name overwrites the original file.</translation>
    </message>
    <message>
        <source>Jméno autora nesmí být prázdné.<byte value="xd"/>Název mapy nesmí být prázdný.<byte value="xd"/>Výchozí rozměry pater musí být v rozmezí:<byte value="xd"/>	(10-%1) x (10-%1)<byte value="xd"/><byte value="xd"/>Opravte nedostatky (vyznačeny červeně) a zkuste to znovu.</source>
        <translation>The author&apos;s name must not be empty.<byte value="xd"/>The map name must not be empty.<byte value="xd"/>The default floor size must lie within:<byte value="xd"/>	(10-%1) x (10-%1)<byte value="xd"/><byte value="xd"/>Correct the faults (marked red) and try again.</translation>
    </message>
    <message>
        <source>Uložit mapu do souboru...</source>
        <translation>Save the map to a file...</translation>
    </message>
    <message>
        <source>Mapu</source>
        <translation>The map</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>The settings</translation>
    </message>
    <message>
        <source>%1 se nepodařilo uložit do souboru &quot;%2&quot;.</source>
        <translation>%1 could not be saved in the file &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Mapu se nepodařilo načíst ze souboru &quot;%1&quot;.</source>
        <translation>The map could not be loaded from the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Soubor &quot;%1&quot; není čitelná mapa QAL, a proto nebyl otevřen; co se při čtení stalo, je v záznamu načítání &quot;%2&quot;.</source>
        <translation>The file &quot;%1&quot; is not a readable QAL map, so it was not opened; what happened while reading it is in the load log &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>PictureWriters</name>
    <message>
        <source>Na pás obrázku nestačí paměť.</source>
        <translation>There is not enough memory for a band of the picture.</translation>
    </message>
    <message>
        <source>Export zrušen.</source>
        <translation>Export cancelled.</translation>
    </message>
    <message>
        <source>Obrázek by jako BMP měl víc než 4 GB, to formát BMP neumí.</source>
        <translation>As a BMP the picture would have more than 4 GB, which the BMP format cannot hold.</translation>
    </message>
    <message>
        <source>Obrázek má víc než 65 500 pixelů na stranu, to formát JPEG neumí.</source>
        <translation>The picture has more than 65,500 pixels on a side, which the JPEG format cannot hold.</translation>
    </message>
    <message>
        <source>Zápis JPEG selhal: </source>
        <translation>Writing the JPEG failed: </translation>
    </message>
    <message>
        <source>Obrázek má víc než 65 535 pixelů na stranu, to formát GIF neumí.</source>
        <translation>The picture has more than 65,535 pixels on a side, which the GIF format cannot hold.</translation>
    </message>
    <message>
        <source>Příliš mnoho barev pro GIF (víc než 256).</source>
        <translation>Too many colours for a GIF (more than 256).</translation>
    </message>
    <message>
        <source>Zápis GIF selhal: </source>
        <translation>Writing the GIF failed: </translation>
    </message>
    <message>
        <source>Neznámý typ obrázku (přípona .bmp, .jpg, .jpeg nebo .gif).</source>
        <translation>Unknown picture type (extension .bmp, .jpg, .jpeg or .gif).</translation>
    </message>
    <message>
        <source>Prázdný obrázek.</source>
        <translation>Empty picture.</translation>
    </message>
</context>
<context>
    <name>Prefabs</name>
    <message>
        <source>Nejprve pomocí tažení myši označte obdélnou oblast, kterou chcete kopírovat.</source>
        <translation>First drag the mouse to mark the rectangular area you want to copy.</translation>
    </message>
    <message>
        <source>Zatím nemáte ve schránce žádnou kopírovanou oblast.<byte value="xd"/>Nejprve vyznačte oblast pomocí tažení Levým Tlačítkem Myši.<byte value="xd"/>Poté klikněte na &quot;Kopíruj&quot; (Ctrl+C). <byte value="xd"/>Teprve poté lze připravenou oblast vkládat.</source>
        <translation>There is no copied area in the clipboard yet.<byte value="xd"/>First mark an area by dragging with the Left Mouse Button.<byte value="xd"/>Then click &quot;Copy&quot; (Ctrl+C). <byte value="xd"/>Only then can the prepared area be pasted.</translation>
    </message>
    <message>
        <source>Nejprve vyznačte obdélnou oblast pomocí tažení Levým tlačítkem (není nutno držet CTRL)<byte value="xd"/>Poté klikněte na toto tlačítko znovu.<byte value="xd"/>Chcete obdržet komplexní nápovědu k tvorbě prefabrikátů?<byte value="xd"/>ANO/YES = Zobrazení komplexní nápovědy.<byte value="xd"/>NE/NO = Pokračování v práci.</source>
        <translation>First mark a rectangular area by dragging with the Left button (no need to hold CTRL)<byte value="xd"/>Then click this button again.<byte value="xd"/>Do you want the complete help on making prefabs?<byte value="xd"/>YES = Show the complete help.<byte value="xd"/>NO = Go on working.</translation>
    </message>
    <message>
        <source>Prefabrikát je obdélný kus mapy (patra), složený z různých dlaždic.<byte value="xd"/>Typickým příkladem může být kruhová místnost, jejíž jednotlivá &quot;políčka&quot;<byte value="xd"/>jsou vyplněna částmi zaoblených zdí.<byte value="xd"/>Prefabrikáty pracují tak, že je JEDENKRÁT ručně vymodelujete,<byte value="xd"/>poté je VYEXTRAHUJETE a ULOŽÍTE (do souboru). Od té chvíle je <byte value="xd"/>můžete KDYKOLIV a OPAKOVANĚ vkládat do kterékoliv ze svých map<byte value="xd"/>pomocí jednoho kliknutí nebo &quot;tažení&quot; myší.<byte value="xd"/>Pro pokračování stiskněte OK.</source>
        <translation>A prefab is a rectangular piece of a map (floor) made of various tiles.<byte value="xd"/>A typical example is a round room whose single &quot;squares&quot;<byte value="xd"/>are filled with parts of curved walls.<byte value="xd"/>Prefabs work like this: you model them ONCE by hand,<byte value="xd"/>then you EXTRACT them and SAVE them (to a file). From then on <byte value="xd"/>you can place them ANY TIME and AGAIN AND AGAIN into any of your maps<byte value="xd"/>with one click or by &quot;dragging&quot; the mouse.<byte value="xd"/>Press OK to go on.</translation>
    </message>
    <message>
        <source>Prvním krokem je VYMODELOVÁNÍ prototypu prefabrikátu.<byte value="xd"/>Důležité je vědět, že prefabrikát může být (pokud budete chtít)<byte value="xd"/>&quot;pružný&quot; (oficiálně DYNAMICKÝ), což znamená, že kromě jeho rohových částí <byte value="xd"/>se dokáže &quot;roztáhnout&quot; na větší oblast.<byte value="xd"/>Jestliže chcete vytvořit DYNAMICKÝ prefabrikát, vymodelujte jej v jeho nejmenší možné podobě.<byte value="xd"/>Pro pokračování stiskněte OK.</source>
        <translation>The first step is MODELLING the prototype of the prefab.<byte value="xd"/>It is important to know that a prefab can be (if you wish)<byte value="xd"/>&quot;elastic&quot; (officially DYNAMIC), which means that besides its corner parts <byte value="xd"/>it can &quot;stretch&quot; over a larger area.<byte value="xd"/>If you want to make a DYNAMIC prefab, model it in its smallest possible form.<byte value="xd"/>Press OK to go on.</translation>
    </message>
    <message>
        <source>Po vymodelování se přepněte do nástroje pro OBLASTI a pomocí tažení myší (se stisknutým levým tlačítkem) označte celý prototyp jako oblast (zvýrazní se červeně). <byte value="xd"/>Poté lze přistoupit k EXTRAHOVÁNÍ, které zahájíte kliknutím na tlačítko &quot;Extrahuj prefabrikát&quot;.<byte value="xd"/>Protože Extrahování je samo o sobě &quot;složitější&quot; (je tvořeno několika kliknutími),<byte value="xd"/>tato nápověda nyní skončí. <byte value="xd"/>Pro ukončení stiskněte OK.</source>
        <translation>After modelling, switch to the AREAS tool and drag the mouse (with the left button held) to mark the whole prototype as the area (it turns red). <byte value="xd"/>Then you can go on to EXTRACTING, which you start with a click on the button &quot;Extract prefab&quot;.<byte value="xd"/>Because extracting is &quot;more complex&quot; in itself (it takes several clicks),<byte value="xd"/>this help ends now. <byte value="xd"/>Press OK to finish.</translation>
    </message>
    <message>
        <source>Nejprve do vyznačené oblasti klikněte Levým tlačítkem na čtverec,<byte value="xd"/>Který má být &quot;Horkým bodem&quot; (hotspot).<byte value="xd"/>Teprve poté znovu klikněte na tlačítko &quot;Extrahovat prefabrikát&quot;.<byte value="xd"/>Chcete nejdříve obdržet komplexní nápovědu k tomuto kroku?<byte value="xd"/>ANO/YES = Zobrazení komplexní nápovědy.<byte value="xd"/>NE/NO = Pokračování v práci.</source>
        <translation>First click with the Left button the square of the marked area<byte value="xd"/>that shall be the &quot;hotspot&quot;.<byte value="xd"/>Only then click the button &quot;Extract prefab&quot; again.<byte value="xd"/>Do you want the complete help on this step first?<byte value="xd"/>YES = Show the complete help.<byte value="xd"/>NO = Go on working.</translation>
    </message>
    <message>
        <source>Nyní již máte označený prefabrikát. (Gratuluji...)<byte value="xd"/>&quot;Hotspot&quot; (Horký bod) prefabrikátu je libovolný bod uvnitř prefabrikátu,<byte value="xd"/>za který prefabrikát &quot;držíte&quot; při jeho vkládání do mapy.<byte value="xd"/>až budete v budoucnu prefabrikát vkládat do mapy, bude se hotspot držet kurzoru myši a zbytek prefabrikátu jej bude &quot;následovat&quot;. Kupříkladu u kruhové místnosti je rozumné za hotspot vybrat její střed (to lze ostatně doporučit u všech prefabrikátů)<byte value="xd"/>Nyní tedy musíte jednou kliknout kamkoliv do plochy prefabrikátu.<byte value="xd"/>Dané místo se barevně zvýrazní (pozor - na bílém podkladu nemusí být zvýraznění patrné), tím určíte hotspot. Poté znovu klikněte na tlačítko &quot;Extrahovat prefabrikát&quot;.<byte value="xd"/>Pro ukončení stiskněte OK.</source>
        <translation>Now the prefab is marked. (Congratulations...)<byte value="xd"/>The &quot;hotspot&quot; of a prefab is any point inside the prefab<byte value="xd"/>by which you &quot;hold&quot; the prefab while placing it into the map.<byte value="xd"/>When you later place the prefab into a map, the hotspot stays with the mouse pointer and the rest of the prefab &quot;follows&quot; it. For a round room, for example, it is sensible to choose its centre as the hotspot (which can be recommended for all prefabs)<byte value="xd"/>So now you have to click once anywhere inside the prefab.<byte value="xd"/>The place is highlighted in colour (careful - on a white background the highlight may not show); that sets the hotspot. Then click the button &quot;Extract prefab&quot; again.<byte value="xd"/>Press OK to finish.</translation>
    </message>
    <message>
        <source>Název prefabrikátu: </source>
        <translation>Prefab name: </translation>
    </message>
    <message>
        <source>Zadejte (neprázdný) název prefabrikátu:</source>
        <translation>Enter a (non-empty) name of the prefab:</translation>
    </message>
    <message>
        <source>Název nesmí být prázdný - ukládání zrušeno.</source>
        <translation>The name must not be empty - saving cancelled.</translation>
    </message>
    <message>
        <source>Jméno autora prefabrikátu: </source>
        <translation>Author of the prefab: </translation>
    </message>
    <message>
        <source>Zadejte své jméno (může být prázdné):</source>
        <translation>Enter your name (may be empty):</translation>
    </message>
    <message>
        <source>Uložit Prefabrikát do souboru...</source>
        <translation>Save the prefab to a file...</translation>
    </message>
    <message>
        <source>QAL Soubor s Prefabrikátem|*.apf</source>
        <translation>QAL prefab file|*.apf</translation>
    </message>
    <message>
        <source>Úspěšně uloženo.</source>
        <translation>Saved successfully.</translation>
    </message>
    <message>
        <source>Ukládání zrušeno.</source>
        <translation>Saving cancelled.</translation>
    </message>
    <message>
        <source>Prefabrikát %1 x %2</source>
        <translation>Prefab %1 x %2</translation>
    </message>
    <message>
        <source>Žádné prefabrikáty k dispozici</source>
        <translation>No prefabs available</translation>
    </message>
    <message>
        <source>Prefabrikát se nepodařilo uložit do souboru </source>
        <translation>The prefab could not be saved in the file </translation>
    </message>
</context>
<context>
    <name>PrintDocument</name>
    <message>
        <source>list %1 / %2 (řada %3, sloupec %4)</source>
        <translation>sheet %1 / %2 (row %3, column %4)</translation>
    </message>
    <message>
        <source>   přehled listů %1×%2, políčko %3 mm</source>
        <translation>   overview of the sheets %1×%2, square %3 mm</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Obnovit neuloženou mapu &quot;%1&quot; (dosud nikdy neuložená)?<byte value="xd"/>Program minule neskončil řádně; toto je její poslední záloha.<byte value="xd"/>ANO / YES = Otevřít zálohu (mapa zatím nemá soubor; uložte ji příkazem &quot;Uložit jako...&quot;).<byte value="xd"/>NE / NO = Zálohu smazat.</source>
        <translation>Restore the unsaved map &quot;%1&quot; (never saved yet)?<byte value="xd"/>The program did not end properly last time; this is the map&apos;s last backup.<byte value="xd"/>YES = Open the backup (the map has no file yet; save it with &quot;Save as...&quot;).<byte value="xd"/>NO = Delete the backup.</translation>
    </message>
    <message>
        <source>Obnovit neuloženou mapu &quot;%1&quot; (soubor &quot;%2&quot;)?<byte value="xd"/>Program minule neskončil řádně; toto je její poslední záloha.<byte value="xd"/>ANO / YES = Otevřít zálohu (soubor mapy zůstane beze změny, dokud mapu neuložíte).<byte value="xd"/>NE / NO = Zálohu smazat.</source>
        <translation>Restore the unsaved map &quot;%1&quot; (file &quot;%2&quot;)?<byte value="xd"/>The program did not end properly last time; this is the map&apos;s last backup.<byte value="xd"/>YES = Open the backup (the map&apos;s file stays unchanged until you save the map).<byte value="xd"/>NO = Delete the backup.</translation>
    </message>
    <message>
        <source>Zálohu neuložené mapy (dosud nikdy neuložené) nelze přečíst:<byte value="xd"/>%1<byte value="xd"/>ANO / YES = Zálohu smazat.<byte value="xd"/>NE / NO = Nechat ji na místě (program se na ni zeptá znovu při příštím spuštění).</source>
        <translation>The backup of an unsaved map (never saved yet) cannot be read:<byte value="xd"/>%1<byte value="xd"/>YES = Delete the backup.<byte value="xd"/>NO = Leave it where it is (the program asks about it again at the next start).</translation>
    </message>
    <message>
        <source>Zálohu neuložené mapy (soubor &quot;%1&quot;) nelze přečíst:<byte value="xd"/>%2<byte value="xd"/>ANO / YES = Zálohu smazat.<byte value="xd"/>NE / NO = Nechat ji na místě (program se na ni zeptá znovu při příštím spuštění).</source>
        <translation>The backup of an unsaved map (file &quot;%1&quot;) cannot be read:<byte value="xd"/>%2<byte value="xd"/>YES = Delete the backup.<byte value="xd"/>NO = Leave it where it is (the program asks about it again at the next start).</translation>
    </message>
</context>
<context>
    <name>SchemeCombo</name>
    <message>
        <source>Všechny dlaždice</source>
        <translation>All tiles</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Skryté</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Smíšené</source>
        <translation>Mixed</translation>
    </message>
    <message>
        <source>Tužka</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>Normální</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Žádné patro</source>
        <translation>No floor</translation>
    </message>
    <message>
        <source>Žádná mapa</source>
        <translation>No map</translation>
    </message>
    <message>
        <source>Patro %1 - %2</source>
        <translation>Floor %1 - %2</translation>
    </message>
    <message>
        <source>   |   Sloupec %1</source>
        <translation>   |   Column %1</translation>
    </message>
    <message>
        <source>   |   Řada %1</source>
        <translation>   |   Row %1</translation>
    </message>
    <message>
        <source>   |   Povrch %1</source>
        <translation>   |   Surface %1</translation>
    </message>
    <message>
        <source>   |   Stav %1</source>
        <translation>   |   State %1</translation>
    </message>
    <message>
        <source>   |   Legenda %1</source>
        <translation>   |   Legend %1</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>na disku není volné místo</source>
        <translation>there is no free space on the disk</translation>
    </message>
    <message>
        <source>byla překročena vaše disková kvóta</source>
        <translation>your disk quota has been exceeded</translation>
    </message>
    <message>
        <source>disk je připojen jen pro čtení</source>
        <translation>the disk is mounted read-only</translation>
    </message>
    <message>
        <source>k tomu nemáte oprávnění</source>
        <translation>you do not have permission for that</translation>
    </message>
    <message>
        <source>složka nebo soubor neexistuje</source>
        <translation>the folder or file does not exist</translation>
    </message>
    <message>
        <source>název je příliš dlouhý</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>část cesty není složka</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>na tom místě je složka</source>
        <translation>there is a folder in that place</translation>
    </message>
    <message>
        <source>chyba čtení nebo zápisu na disku</source>
        <translation>a read or write error on the disk</translation>
    </message>
    <message>
        <source>soubor je příliš velký</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>cesta vede přes příliš mnoho odkazů</source>
        <translation>the path goes through too many links</translation>
    </message>
    <message>
        <source>soubor nebo složka toho jména už existuje</source>
        <translation>a file or folder of that name exists already</translation>
    </message>
    <message>
        <source>soubor je právě používán</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>je otevřeno příliš mnoho souborů</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>nedostatek paměti</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>soubor nelze přesunout na jiný disk</source>
        <translation>the file cannot be moved to another disk</translation>
    </message>
    <message>
        <source>operaci nelze s tímto souborem provést</source>
        <translation>the operation cannot be done with this file</translation>
    </message>
    <message>
        <source>neznámá chyba</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>systémová chyba č. %1</source>
        <translation>system error no. %1</translation>
    </message>
</context>
<context>
    <name>TAreaPanel</name>
    <message>
        <source>Kopíruj (Ctrl+C)</source>
        <translation>Copy (Ctrl+C)</translation>
    </message>
    <message>
        <source>Vlož (Ctrl+V)</source>
        <translation>Paste (Ctrl+V)</translation>
    </message>
    <message>
        <source>Extrahuj prefabrikát</source>
        <translation>Extract prefab</translation>
    </message>
    <message>
        <source>Existující prefabrikáty:</source>
        <translation>Existing prefabs:</translation>
    </message>
    <message>
        <source>Zvolte prefabrikát z nabídky a dále se řiďte dolní nápovědou.</source>
        <translation>Choose a prefab from the list, then follow the help at the bottom.</translation>
    </message>
    <message>
        <source>- Statické prefabrikáty -</source>
        <translation>- Static prefabs -</translation>
    </message>
</context>
<context>
    <name>TExportMenu</name>
    <message>
        <source>Pouze tuto oblast</source>
        <translation>Only this area</translation>
    </message>
    <message>
        <source>Pouze viditelné části</source>
        <translation>Only the visible parts</translation>
    </message>
    <message>
        <source>Celá mapa</source>
        <translation>Whole map</translation>
    </message>
    <message>
        <source>Do HTML (Morvane)</source>
        <translation>To HTML (Morvane)</translation>
    </message>
    <message>
        <source>Do obrázku</source>
        <translation>To picture</translation>
    </message>
    <message>
        <source>Export do obrázku</source>
        <translation>Export to a picture</translation>
    </message>
    <message>
        <source>Parametry...</source>
        <translation>Parameters...</translation>
    </message>
    <message>
        <source>Tlačítko: Nastavit Parametry Exportu<byte value="xd"/>Nabídka: Vybrat typ Exportu do obrázku.</source>
        <translation>Button: Set the export parameters<byte value="xd"/>Menu: Choose the kind of export to a picture.</translation>
    </message>
    <message>
        <source>Tlačítko: Nastavit Parametry Exportu<byte value="xd"/>Nabídka: Vybrat typ Exportu do HTML (Pro Morvane)</source>
        <translation>Button: Set the export parameters<byte value="xd"/>Menu: Choose the kind of export to HTML (for Morvane)</translation>
    </message>
</context>
<context>
    <name>TExportProgress</name>
    <message>
        <source>Export do obrázku</source>
        <translation>Export to a picture</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Patro %1, pás %2 z %3</source>
        <translation>Floor %1, band %2 of %3</translation>
    </message>
</context>
<context>
    <name>TFatalError</name>
    <message>
        <source>Program narazil na neočekávanou chybu a bude ukončen.

</source>
        <translation>The program ran into an unexpected error and will end.

</translation>
    </message>
</context>
<context>
    <name>TGridController</name>
    <message>
        <source>Přidat řady pod tuto...</source>
        <translation>Add rows below this one...</translation>
    </message>
    <message>
        <source>Kopírovat vybrané řady</source>
        <translation>Copy the chosen rows</translation>
    </message>
    <message>
        <source>Odstranit vybrané řady</source>
        <translation>Delete the chosen rows</translation>
    </message>
    <message>
        <source>Přidat sloupce ZA tento...</source>
        <translation>Add columns AFTER this one...</translation>
    </message>
    <message>
        <source>Kopírovat vybrané sloupce</source>
        <translation>Copy the chosen columns</translation>
    </message>
    <message>
        <source>Odstranit vybrané sloupce</source>
        <translation>Delete the chosen columns</translation>
    </message>
    <message>
        <source>Probublej nahoru</source>
        <translation>Bubble up</translation>
    </message>
    <message>
        <source>Probublej dolů</source>
        <translation>Bubble down</translation>
    </message>
    <message>
        <source>Zvol tento povrch/stav</source>
        <translation>Choose this surface/state</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>Jazyk / Language</source>
        <translation>Language / Jazyk</translation>
    </message>
    <message>
        <source>Volbu jazyka nelze uložit do %1:<byte value="xd"/>%2</source>
        <translation>The language choice cannot be saved in %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Jazyk se změní při příštím spuštění programu.</source>
        <translation>The language changes the next time the program starts.</translation>
    </message>
</context>
<context>
    <name>TPrintCommands</name>
    <message>
        <source>Uložit tisk do souboru PDF</source>
        <translation>Save the print to a PDF file</translation>
    </message>
    <message>
        <source>Tisk byl uložen do souboru PDF.</source>
        <translation>The print was saved to the PDF file.</translation>
    </message>
    <message>
        <source>Soubor PDF se nepodařilo zapsat:<byte value="xd"/></source>
        <translation>The PDF file could not be written:<byte value="xd"/></translation>
    </message>
    <message>
        <source>Tisk nelze připravit:<byte value="xd"/></source>
        <translation>The print cannot be prepared:<byte value="xd"/></translation>
    </message>
    <message>
        <source>Tisk se nezdařil:<byte value="xd"/></source>
        <translation>Printing failed:<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>TPrintMenu</name>
    <message>
        <source>Tisk...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Tisk do PDF...</source>
        <translation>Print to PDF...</translation>
    </message>
</context>
<context>
    <name>TPrintProgress</name>
    <message>
        <source>Tisk</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Zastavit</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Strana %1 z %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Tiskárna stránky nepřijala.</source>
        <translation>The printer did not accept the pages.</translation>
    </message>
</context>
<context>
    <name>TQALFloorMng</name>
    <message>
        <source>Správce pater (Nápověda = klikněte na otazník)</source>
        <translation>Floor manager (Help = click the question mark)</translation>
    </message>
    <message>
        <source>Nové patro:</source>
        <translation>New floor:</translation>
    </message>
    <message>
        <source>Zadejte název patra</source>
        <translation>Enter the name of the floor</translation>
    </message>
    <message>
        <source>Zadejte výchozí šířku patra (počet sloupců)</source>
        <translation>Enter the initial width of the floor (number of columns)</translation>
    </message>
    <message>
        <source>Zadejte výchozí délku patra (počet řádků)</source>
        <translation>Enter the initial length of the floor (number of rows)</translation>
    </message>
    <message>
        <source>Přidej</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Nové patro bude přidáno ZA poslední patro v tabulce.</source>
        <translation>The new floor is added AFTER the last floor of the table.</translation>
    </message>
    <message>
        <source>Vsuň mezi</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Nové patro bude vloženo PŘED patro, vybrané v tabulce.</source>
        <translation>The new floor is inserted BEFORE the floor chosen in the table.</translation>
    </message>
    <message>
        <source>Název patra:</source>
        <translation>Floor name:</translation>
    </message>
    <message>
        <source>Šířka (X):</source>
        <translation>Width (X):</translation>
    </message>
    <message>
        <source>Délka (Y):</source>
        <translation>Length (Y):</translation>
    </message>
    <message>
        <source>Nástroje</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Přesuň patro</source>
        <translation>Move floor</translation>
    </message>
    <message>
        <source>Přesunutí patra jinam - Postup:<byte value="xd"/>Zvolte patro, které chcete přesunout.<byte value="xd"/>Klikněte na toto tlačítko.<byte value="xd"/>Klikněte na pořadové číslo patra, kam chcete patro přesunout.<byte value="xd"/>Ostatní patra se přesunou odpovídajícím způsobem.</source>
        <translation>Moving a floor elsewhere - Steps:<byte value="xd"/>Choose the floor you want to move.<byte value="xd"/>Click this button.<byte value="xd"/>Click the number of the place the floor should move to.<byte value="xd"/>The other floors move accordingly.</translation>
    </message>
    <message>
        <source>Prohoď 2 patra</source>
        <translation>Swap 2 floors</translation>
    </message>
    <message>
        <source>Prohození dvou pater - Postup:<byte value="xd"/>Zvolte jedno z pater, která chcete prohodit.<byte value="xd"/>Klikněte na toto tlačítko.<byte value="xd"/>Klikněte na pořadové číslo druhého prohazovaného patra.<byte value="xd"/>Ostatní patra zůstanou na svých místech.</source>
        <translation>Swapping two floors - Steps:<byte value="xd"/>Choose one of the floors you want to swap.<byte value="xd"/>Click this button.<byte value="xd"/>Click the number of the other floor.<byte value="xd"/>The other floors stay where they are.</translation>
    </message>
    <message>
        <source>Odstraň patro</source>
        <translation>Delete floor</translation>
    </message>
    <message>
        <source>Odstranění patra - Postup:<byte value="xd"/>Zvolte patro, které chcete odstranit.<byte value="xd"/>Klikněte na toto tlačítko a potvrďte smazání.</source>
        <translation>Deleting a floor - Steps:<byte value="xd"/>Choose the floor you want to delete.<byte value="xd"/>Click this button and confirm the deletion.</translation>
    </message>
    <message>
        <source>Opustit Správce pater</source>
        <translation>Leave the Floor manager</translation>
    </message>
</context>
<context>
    <name>TQALSEdir</name>
    <message>
        <source>Zvolte adresář (&quot;Otevřená složka&quot;!)</source>
        <translation>Choose a folder (the &quot;open folder&quot;!)</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TQALSEmain</name>
    <message>
        <source>Vaše dlaždice budou postupně číslovány od tohoto čísla výš</source>
        <translation>Your tiles will be numbered upwards from this number</translation>
    </message>
    <message>
        <source>Uložit!</source>
        <translation>Save!</translation>
    </message>
    <message>
        <source>Jméno autora:</source>
        <translation>Author&apos;s name:</translation>
    </message>
    <message>
        <source>Název sady:</source>
        <translation>Set name:</translation>
    </message>
    <message>
        <source>Číslovat od:</source>
        <translation>Number from:</translation>
    </message>
    <message>
        <source>Tato část názvů souborů se nebude do sady zapisovat. Text zde by měl končit &quot;Tiles\&quot; </source>
        <translation>This part of the file names is not written into the set. The text here should end with &quot;Tiles\&quot; </translation>
    </message>
    <message>
        <source>Tato část názvu WEBových souborů se nebude do sady zapisovat.</source>
        <translation>This part of the names of the WEB files is not written into the set.</translation>
    </message>
    <message>
        <source>+ Soubor</source>
        <translation>+ File</translation>
    </message>
    <message>
        <source>+ Složka</source>
        <translation>+ Folder</translation>
    </message>
    <message>
        <source>- Soubory</source>
        <translation>- Files</translation>
    </message>
    <message>
        <source>BMP soubory: </source>
        <translation>BMP files: </translation>
    </message>
    <message>
        <source>WEBové soubory:</source>
        <translation>WEB files:</translation>
    </message>
    <message>
        <source>BMP kořen:</source>
        <translation>BMP root:</translation>
    </message>
    <message>
        <source>WEBOVÝ kořen:</source>
        <translation>WEB root:</translation>
    </message>
</context>
<context>
    <name>TQALSEsheet</name>
    <message>
        <source>Importovat arch dlaždic</source>
        <translation>Import a tile sheet</translation>
    </message>
    <message>
        <source>všechny buňky</source>
        <translation>all cells</translation>
    </message>
    <message>
        <source>jen buňky označené kliknutím</source>
        <translation>only the cells marked by a click</translation>
    </message>
    <message>
        <source>Vynechat prázdné buňky (zcela průhledné nebo jednobarevné)</source>
        <translation>Skip empty cells (fully transparent or of one colour)</translation>
    </message>
    <message>
        <source>Pozadí průhledných míst...</source>
        <translation>Background of transparent parts...</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Arch:</source>
        <translation>Sheet:</translation>
    </message>
    <message>
        <source>Dlaždice:</source>
        <translation>Tiles:</translation>
    </message>
    <message>
        <source>Okraj:</source>
        <translation>Margin:</translation>
    </message>
    <message>
        <source>Mezera:</source>
        <translation>Gap:</translation>
    </message>
    <message>
        <source>Vzít:</source>
        <translation>Take:</translation>
    </message>
    <message>
        <source>Arch dlaždic</source>
        <translation>Tile sheet</translation>
    </message>
    <message>
        <source>Obrázky (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>Pictures (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Arch &quot;%1&quot; nelze přečíst.</source>
        <translation>The sheet &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Zvolte obrázek archu tlačítkem &quot;...&quot;.</source>
        <translation>Choose the picture of the sheet with the button &quot;...&quot;.</translation>
    </message>
    <message>
        <source>Arch %1 x %2 px: sloupců %3, řad %4, vezme se buněk: %5.</source>
        <translation>Sheet %1 x %2 px: %3 columns, %4 rows, cells taken: %5.</translation>
    </message>
</context>
<context>
    <name>TQALcomplexHelp</name>
    <message>
        <source>Kliknutím na číslo sloupce zobrazíte Sloupcovou nabídku, která umožňuje vložit nové sloupce...</source>
        <translation>A click on a column number shows the Column menu, which inserts new columns...</translation>
    </message>
    <message>
        <source>Obdobně kliknutím na kód řádku zobrazíte Řádkovou nabídku, která umožňuje vložit nové řádky...</source>
        <translation>Likewise a click on a row code shows the Row menu, which inserts new rows...</translation>
    </message>
    <message>
        <source>Takto přeškrtnutá políčka buď nemají stanoven povrch, nebo pro něj není k dispozici grafika.</source>
        <translation>Squares crossed out like this either have no surface, or there is no picture for it.</translation>
    </message>
    <message>
        <source>Šrafování označuje políčka, jejichž STAV je &quot;Skryté políčko&quot; (Hrdinové netuší, co zde je)</source>
        <translation>Hatching marks squares whose STATE is &quot;Hidden square&quot; (the heroes have no idea what is here)</translation>
    </message>
    <message>
        <source>Ztmavení (zešednutí) označuje políčka, jejichž STAV je &quot;Kreslené tužkou&quot; (Tuší, ale neviděli).</source>
        <translation>Darkening (greying) marks squares whose STATE is &quot;Drawn in pencil&quot; (known, but not seen).</translation>
    </message>
    <message>
        <source>Políčka, která hrdinové spatřili, jsou zobrazena normálně (&quot;Kreslené normálně&quot;).</source>
        <translation>Squares the heroes have seen are shown normally (&quot;Drawn normally&quot;).</translation>
    </message>
    <message>
        <source>Kliknutí na otazník zobrazí tuto Komplexní nápovědu.</source>
        <translation>A click on the question mark shows this Picture help.</translation>
    </message>
    <message>
        <source>Kliknutí na &quot;Značku nultého řádku&quot; umožňuje vložit řádky &quot;nad&quot; severní okraj patra.</source>
        <translation>A click on the &quot;mark of row zero&quot; inserts rows &quot;above&quot; the northern edge of the floor.</translation>
    </message>
    <message>
        <source>Obdobně, kliknutí na &quot;značku nultého sloupce&quot; umožňuje vložit sloupce vlevo od levého okraje.</source>
        <translation>Likewise, a click on the &quot;mark of column zero&quot; inserts columns left of the left edge.</translation>
    </message>
    <message>
        <source>Toto pole umožňuje manipulovat se všemi políčky patra najednou, v závislosti na zvoleném nástroji...</source>
        <translation>This cell works on all squares of the floor at once, depending on the chosen tool...</translation>
    </message>
    <message>
        <source>Komplexní nápověda</source>
        <translation>Picture help</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TQALexportFloorQuery</name>
    <message>
        <source>Exportovaná patra</source>
        <translation>Exported floors</translation>
    </message>
    <message>
        <source>Všechna patra</source>
        <translation>All floors</translation>
    </message>
    <message>
        <source>Pouze toto patro</source>
        <translation>This floor only</translation>
    </message>
    <message>
        <source>Zrušit export</source>
        <translation>Cancel the export</translation>
    </message>
</context>
<context>
    <name>TQALexportparams</name>
    <message>
        <source>Parametry exportu</source>
        <translation>Export parameters</translation>
    </message>
    <message>
        <source>Společná nastavení</source>
        <translation>Common settings</translation>
    </message>
    <message>
        <source>Tloušťka čar sítě:</source>
        <translation>Width of the grid lines:</translation>
    </message>
    <message>
        <source>Pomocí zobáčků nastavte tloušťku čtvercové sítě<byte value="xd"/>Pozor! při HTML exportu volba 0 způsobí, že nebudou zvýrazněna políčka s legendou!</source>
        <translation>Set the width of the square grid with the arrows<byte value="xd"/>Careful! In the HTML export the value 0 means that squares with a legend are not highlighted!</translation>
    </message>
    <message>
        <source>Co exportovat:</source>
        <translation>What to export:</translation>
    </message>
    <message>
        <source>Všechny dlaždice (mapa pro PJ)</source>
        <translation>All tiles (map for the GM)</translation>
    </message>
    <message>
        <source>Jen &quot;Kreslené normálně&quot;</source>
        <translation>Only &quot;Drawn normally&quot;</translation>
    </message>
    <message>
        <source>Jen &quot;Kreslené tužkou&quot;</source>
        <translation>Only &quot;Drawn in pencil&quot;</translation>
    </message>
    <message>
        <source>Kreslené tužkou i normálně</source>
        <translation>Drawn in pencil and normally</translation>
    </message>
    <message>
        <source>Toto nastavení se týká pouze funkce &quot;Exportuj viditelné oblasti&quot;.<byte value="xd"/>Umožňuje vám určit, zda se mají exportovat: <byte value="xd"/>(1) Všechny čtverce ,<byte value="xd"/>(2) pouze čtverce, které hrdinové viděli (normální),<byte value="xd"/>(3) pouze čtverce, které hrdinové neviděli, ale znají (tužka).<byte value="xd"/>(4) pouze čtverce, které hrdinové viděli nebo znají (tzn. kromě skrytých).</source>
        <translation>This setting concerns only the function &quot;Export the visible parts&quot;.<byte value="xd"/>It lets you choose whether to export: <byte value="xd"/>(1) All squares,<byte value="xd"/>(2) only squares the heroes have seen (normal),<byte value="xd"/>(3) only squares the heroes have not seen but know of (pencil),<byte value="xd"/>(4) only squares the heroes have seen or know of (that is, all but the hidden ones).</translation>
    </message>
    <message>
        <source>Rozměry dlaždic</source>
        <translation>Tile size</translation>
    </message>
    <message>
        <source>Miniaturní (10x10 pixelů)</source>
        <translation>Tiny (10x10 pixels)</translation>
    </message>
    <message>
        <source>Malé (20x20 pixelů)</source>
        <translation>Small (20x20 pixels)</translation>
    </message>
    <message>
        <source>Střední (30x30 pixelů)</source>
        <translation>Medium (30x30 pixels)</translation>
    </message>
    <message>
        <source>Velké (40x40 pixelů)</source>
        <translation>Large (40x40 pixels)</translation>
    </message>
    <message>
        <source>Upozornění: Použití jiné velikosti než 40x40 znamená VĚTŠÍ exportní soubor.<byte value="xd"/>Mapa se tudíž bude o něco déle načítat.<byte value="xd"/>Při menší velikosti než 40x40 nemusí některé dlaždice vypadat hezky.</source>
        <translation>Note: a size other than 40x40 means a LARGER export file.<byte value="xd"/>The map will therefore take a little longer to load.<byte value="xd"/>Below 40x40 some tiles may not look nice.</translation>
    </message>
    <message>
        <source>Barva sítě</source>
        <translation>Grid colour</translation>
    </message>
    <message>
        <source>Zvolte barvu sítě mezi políčky mapy</source>
        <translation>Choose the colour of the grid between the squares of the map</translation>
    </message>
    <message>
        <source>Jiná...</source>
        <translation>Other...</translation>
    </message>
    <message>
        <source>Po kliknutí na toto tlačítko můžete pro barvu sítě zvolit jakoukoliv barvu.</source>
        <translation>Click this button to choose any colour for the grid.</translation>
    </message>
    <message>
        <source>Vypisovat názvy pater</source>
        <translation>Write floor names</translation>
    </message>
    <message>
        <source>Má program nad každé patro vypsat jeho název?</source>
        <translation>Should the program write each floor&apos;s name above it?</translation>
    </message>
    <message>
        <source>...větší</source>
        <translation>...larger</translation>
    </message>
    <message>
        <source>Má být vypsaný název napsán větším písmem?</source>
        <translation>Should the name be written in a larger font?</translation>
    </message>
    <message>
        <source>Přidat souřadnice</source>
        <translation>Add coordinates</translation>
    </message>
    <message>
        <source>Chcete mít nad a vlevo od mapy souřadnice (sloupce 1...; řádky A...)?</source>
        <translation>Do you want coordinates above and left of the map (columns 1...; rows A...)?</translation>
    </message>
    <message>
        <source>...relativní</source>
        <translation>...relative</translation>
    </message>
    <message>
        <source>...Má mít levý horní roh vždy souřadnice [A1]?</source>
        <translation>...Should the top left corner always have the coordinates [A1]?</translation>
    </message>
    <message>
        <source>Nastavení pro Export do obrázku</source>
        <translation>Settings of the export to a picture</translation>
    </message>
    <message>
        <source>Vypisovat legendy</source>
        <translation>Write legends</translation>
    </message>
    <message>
        <source>Mají se do obrázku vypisovat legendy?</source>
        <translation>Should the legends be written into the picture?</translation>
    </message>
    <message>
        <source>Pouze text (bez příznaků)</source>
        <translation>Text only (no flags)</translation>
    </message>
    <message>
        <source>Tato volba způsobí vypisování legend v jednoduchém stylu (bez barev, velikostí atd.)</source>
        <translation>With this option the legends are written in a simple style (without colours, sizes etc.)</translation>
    </message>
    <message>
        <source>Počet vypisovaných znaků:</source>
        <translation>Number of characters written:</translation>
    </message>
    <message>
        <source>Kolik znaků legendy vypisovat? (1 - 128;)</source>
        <translation>How many characters of a legend to write? (1 - 128;)</translation>
    </message>
    <message>
        <source>Legendy vypisovat směrem:</source>
        <translation>Write legends towards:</translation>
    </message>
    <message>
        <source>SZ</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>W</translation>
    </message>
    <message>
        <source>JZ</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>S</source>
        <translation>N</translation>
    </message>
    <message>
        <source>J</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SV</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>V</source>
        <translation>E</translation>
    </message>
    <message>
        <source>JV</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>Kterým směrem od středu políčka se má nacházet text legendy?</source>
        <translation>In which direction from the centre of the square should the text of the legend stand?</translation>
    </message>
    <message>
        <source>Normální písmo Legend.<byte value="xd"/>Chcete-li, můžete pro vypisování normálních legend použít jiné písmo.<byte value="xd"/>Poznámka: Neměňte BARVU ani ŘEZ (tučné, kurzíva) - tyto parametry mění program sám.</source>
        <translation>Normal font of the legends.<byte value="xd"/>If you wish, you can use another font for writing normal legends.<byte value="xd"/>Note: Do not change the COLOUR or the STYLE (bold, italic) - the program changes these itself.</translation>
    </message>
    <message>
        <source>Ruční písmo Legend.<byte value="xd"/>Chcete-li, můžete pro vypisování &quot;ručních&quot; legend použít jiné písmo.<byte value="xd"/>Poznámka: Neměňte BARVU ani ŘEZ (tučné, kurzíva) - tyto parametry mění program sám.</source>
        <translation>Handwritten font of the legends.<byte value="xd"/>If you wish, you can use another font for writing &quot;handwritten&quot; legends.<byte value="xd"/>Note: Do not change the COLOUR or the STYLE (bold, italic) - the program changes these itself.</translation>
    </message>
    <message>
        <source>Písmo</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Pokud exportujete do JPG, můžete zde nastavit kvalitu obrazu (vlevo nejhorší, vpravo nejlepší)</source>
        <translation>If you export to JPG, you can set the picture quality here (worst on the left, best on the right)</translation>
    </message>
</context>
<context>
    <name>TQALgfx</name>
    <message>
        <source>Dlaždice</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>Zadejte číslo dlaždice, kterou chcete vidět, a stiskněte Enter.</source>
        <translation>Enter the number of the tile you want to see and press Enter.</translation>
    </message>
</context>
<context>
    <name>TQALhelpCentral</name>
    <message>
        <source>Zrychlení programu</source>
        <translation>Making the program faster</translation>
    </message>
    <message>
        <source>Prefabrikáty</source>
        <translation>Prefabs</translation>
    </message>
    <message>
        <source>Kopírování oblastí</source>
        <translation>Copying areas</translation>
    </message>
    <message>
        <source>Export pro Morvane</source>
        <translation>Export for Morvane</translation>
    </message>
    <message>
        <source>Export do grafiky</source>
        <translation>Export to pictures</translation>
    </message>
    <message>
        <source>Tipy a triky</source>
        <translation>Tips and tricks</translation>
    </message>
    <message>
        <source>Práce s Vlákny</source>
        <translation>Working with threads</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Tuto nápovědu můžete ponechat otevřenou a pokračovat v práci. Okno lze zavřít opětovným stiskem F1 v hlavním editoru.</source>
        <translation>You can keep this help open and go on working. Press F1 in the main editor again to close the window.</translation>
    </message>
    <message>
        <source>Soubor s nápovědou nenalezen.</source>
        <translation>Help file not found.</translation>
    </message>
    <message>
        <source>Co mám dělat?</source>
        <translation>What shall I do?</translation>
    </message>
</context>
<context>
    <name>TQALlegendEditor</name>
    <message>
        <source>Editor legendy:</source>
        <translation>Legend editor:</translation>
    </message>
    <message>
        <source>( - text legendy - )</source>
        <translation>( - text of the legend - )</translation>
    </message>
    <message>
        <source>Zde vidíte, kolik znaků ještě můžete do textu legendy napsat. </source>
        <translation>Here you see how many more characters you can write into the text of the legend. </translation>
    </message>
    <message>
        <source>Legenda se bude vypisovat kurzívou</source>
        <translation>The legend will be written in italics</translation>
    </message>
    <message>
        <source>Legenda se bude vypisovat tučně</source>
        <translation>The legend will be written in bold</translation>
    </message>
    <message>
        <source>Legenda se bude vypisovat podtrženě</source>
        <translation>The legend will be written underlined</translation>
    </message>
    <message>
        <source>Legenda se bude vypisovat alternativním (&quot;rukopisným&quot;) fontem</source>
        <translation>The legend will be written in the alternative (&quot;handwritten&quot;) font</translation>
    </message>
    <message>
        <source>Velikost:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>1) Možnosti jsou uvedeny v &quot;podivném&quot;, nicméně správném pořadí.<byte value="xd"/>2) Základní velikost je &quot;Normální&quot;, zbývající možnosti znamenají &quot;změnu&quot;</source>
        <translation>1) The options are listed in a &quot;strange&quot; but correct order.<byte value="xd"/>2) The basic size is &quot;Normal&quot;, the other options mean a &quot;change&quot;</translation>
    </message>
    <message>
        <source>Normální</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Menší</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Hodně velká</source>
        <translation>Very large</translation>
    </message>
    <message>
        <source>Velká</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Barva:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Aktuální přiřazení barev vidíte v okýnkách vedle možností,<byte value="xd"/>počítejte nicméně s tím, že správci serveru mohou provést změnu.</source>
        <translation>You see the present colours in the boxes beside the options,<byte value="xd"/>but keep in mind that the server&apos;s administrators may change them.</translation>
    </message>
    <message>
        <source>Základní</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Přátelská</source>
        <translation>Friendly</translation>
    </message>
    <message>
        <source>Varovná</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Nebezpečná</source>
        <translation>Dangerous</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TQALlegends</name>
    <message>
        <source>Mapa neobsahuje žádné legendy</source>
        <translation>The map has no legends</translation>
    </message>
    <message>
        <source>Přehled legend (nápověda: ?)</source>
        <translation>Legends overview (help: ?)</translation>
    </message>
    <message>
        <source>Nová</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Zobrazí Editor legend, ve kterém vytvoříte novou legendu. Této legendě bude přiděleno nové číslo.</source>
        <translation>Opens the Legend editor, where you make a new legend. The legend gets a new number.</translation>
    </message>
    <message>
        <source>Edituj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Odejít</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Návrat zpět do Hlavního editoru.</source>
        <translation>Back to the main editor.</translation>
    </message>
</context>
<context>
    <name>TQALloading</name>
    <message>
        <source>Načítám mapu, prosím, čekejte...</source>
        <translation>Loading the map, please wait...</translation>
    </message>
</context>
<context>
    <name>TQALlogoScreen</name>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Oficiální editor serverů Ulmar a Morvane</source>
        <translation>The official editor of the Ulmar and Morvane sites</translation>
    </message>
    <message>
        <source>Autoři:</source>
        <translation>Authors:</translation>
    </message>
    <message>
        <source>Námět: Tým QAL</source>
        <translation>Idea: The QAL team</translation>
    </message>
    <message>
        <source>Programování: Tým QAL</source>
        <translation>Programming: The QAL team</translation>
    </message>
    <message>
        <source>Významně pomáhal: Hráči serveru Morvane</source>
        <translation>Helped significantly: The players of Morvane</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>TQALmain</name>
    <message>
        <source>Správce pater...</source>
        <translation>Floor manager...</translation>
    </message>
    <message>
        <source>Správce pater (Ctrl+F)</source>
        <translation>Floor manager (Ctrl+F)</translation>
    </message>
    <message>
        <source>Správce legend...</source>
        <translation>Legend manager...</translation>
    </message>
    <message>
        <source>Správce legend (Ctrl+L)</source>
        <translation>Legend manager (Ctrl+L)</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>[ NÁPOVĚDA ]</source>
        <translation>[ HELP ]</translation>
    </message>
    <message>
        <source>Nástroje</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Povrch</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Oblast</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Vlákno</source>
        <translation>Thread</translation>
    </message>
    <message>
        <source>Nástroje pro Povrch a Stav:</source>
        <translation>Tools for Surface and State:</translation>
    </message>
    <message>
        <source>Sady dlaždic</source>
        <translation>Tile sets</translation>
    </message>
    <message>
        <source>Toto pole umožňuje filtrovat (omezit) nabídku povrchů.</source>
        <translation>This field lets you filter (narrow) the choice of surfaces.</translation>
    </message>
    <message>
        <source>Klikněte levým tlačítkem na &quot;povrch&quot;, který chcete vkládat.</source>
        <translation>Click with the left button on the &quot;surface&quot; you want to place.</translation>
    </message>
    <message>
        <source>Stav čtverců:</source>
        <translation>State of squares:</translation>
    </message>
    <message>
        <source>Zvolte, jaký nový stav chcete nastavit pomocí pravého tlačítka myši.<byte value="xd"/>Skrytý = &quot;Hrdinové netuší, co se na čtverci nachází.&quot;<byte value="xd"/>Kreslený tužkou = &quot;Hrdinům někdo zakreslil dané místo do mapy.&quot;<byte value="xd"/>Kreslený normálně = &quot;Hrdinové dané místo viděli.&quot;</source>
        <translation>Choose the new state the right mouse button sets.<byte value="xd"/>Hidden = &quot;The heroes have no idea what is on the square.&quot;<byte value="xd"/>Drawn in pencil = &quot;Someone drew the place into the heroes&apos; map.&quot;<byte value="xd"/>Drawn normally = &quot;The heroes have seen the place.&quot;</translation>
    </message>
    <message>
        <source>Skryté</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Tužka</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>Normální</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Nástroje pro oblasti:</source>
        <translation>Tools for areas:</translation>
    </message>
    <message>
        <source>Nástroje pro vlákna</source>
        <translation>Tools for threads</translation>
    </message>
    <message>
        <source>Levé tlačítko: Přechod do patra.<byte value="xd"/>Pravé tlačítko: Přejmenování patra.</source>
        <translation>Left button: Go to the floor.<byte value="xd"/>Right button: Rename the floor.</translation>
    </message>
    <message>
        <source>QAL - [Žádná mapa]</source>
        <translation>QAL - [No map]</translation>
    </message>
    <message>
        <source>- žádná patra -</source>
        <translation>- no floors -</translation>
    </message>
    <message>
        <source>- žádná mapa -</source>
        <translation>- no map -</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Úpravy</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Zobrazení</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Nová mapa</source>
        <translation>New map</translation>
    </message>
    <message>
        <source>Nová mapa (Ctrl+N)</source>
        <translation>New map (Ctrl+N)</translation>
    </message>
    <message>
        <source>Uložit mapu</source>
        <translation>Save map</translation>
    </message>
    <message>
        <source>Uložit mapu (Ctrl+S)</source>
        <translation>Save map (Ctrl+S)</translation>
    </message>
    <message>
        <source>Uložit jako...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Otevřít mapu</source>
        <translation>Open map</translation>
    </message>
    <message>
        <source>Otevřít (načíst) mapu (Ctrl+O)</source>
        <translation>Open (load) a map (Ctrl+O)</translation>
    </message>
    <message>
        <source>Zavřít mapu</source>
        <translation>Close map</translation>
    </message>
    <message>
        <source>Zavřít mapu (Ctrl+Q)</source>
        <translation>Close map (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Nabídka pro ULMAR</source>
        <translation>Menu for ULMAR</translation>
    </message>
    <message>
        <source>Otevřít Ulmar-mapu</source>
        <translation>Open Ulmar map</translation>
    </message>
    <message>
        <source>Uložit jako Ulmar-mapu</source>
        <translation>Save as Ulmar map</translation>
    </message>
    <message>
        <source>Hlídání</source>
        <translation>Guard</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Vrátit poslední změnu (Ctrl+Z)</source>
        <translation>Undo the last change (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Rychlý panel</source>
        <translation>Quick panel</translation>
    </message>
    <message>
        <source>Šířka panelu</source>
        <translation>Panel width</translation>
    </message>
    <message>
        <source>3 dlaždice</source>
        <translation>3 tiles</translation>
    </message>
    <message>
        <source>5 dlaždic</source>
        <translation>5 tiles</translation>
    </message>
    <message>
        <source>7 dlaždic</source>
        <translation>7 tiles</translation>
    </message>
    <message>
        <source>10 dlaždic</source>
        <translation>10 tiles</translation>
    </message>
    <message>
        <source>Síť</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Zobrazit</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Zobrazit/skrýt síť (Ctrl+G)</source>
        <translation>Show/hide the grid (Ctrl+G)</translation>
    </message>
    <message>
        <source>Velikost polí</source>
        <translation>Square size</translation>
    </message>
    <message>
        <source>Malá (10pix)</source>
        <translation>Small (10 pix)</translation>
    </message>
    <message>
        <source>Střední (20 pix)</source>
        <translation>Medium (20 pix)</translation>
    </message>
    <message>
        <source>Středně velká (30 pix)</source>
        <translation>Medium large (30 pix)</translation>
    </message>
    <message>
        <source>Velká (40 pix)</source>
        <translation>Large (40 pix)</translation>
    </message>
    <message>
        <source>Aktualizuj</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Kresli tužkou</source>
        <translation>Pencil drawing</translation>
    </message>
    <message>
        <source>Je-li &quot;zaškrtnuto&quot;, při najetí myší nad políčko s legendou se tato legenda zobrazí jako &quot;bublinová nápověda&quot;.</source>
        <translation>When &quot;ticked&quot;, a square&apos;s legend shows as a &quot;bubble hint&quot; while the mouse is over the square.</translation>
    </message>
    <message>
        <source>Tlačítko: Zobrazit/Skrýt síť.<byte value="xd"/>Nabídka : Velikost políček (Ctrl+1 - Ctrl+4)</source>
        <translation>Button: Show/hide the grid.<byte value="xd"/>Menu: Square size (Ctrl+1 - Ctrl+4)</translation>
    </message>
    <message>
        <source>Ukazuj legendy</source>
        <translation>Show legends</translation>
    </message>
</context>
<context>
    <name>TQALnewmap</name>
    <message>
        <source>Hlavička nové mapy</source>
        <translation>Header of the new map</translation>
    </message>
    <message>
        <source>Povolený rozsah 10 až 80</source>
        <translation>Allowed range 10 to 80</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Název mapy:</source>
        <translation>Map name:</translation>
    </message>
    <message>
        <source>Výchozí šířka pater (X):</source>
        <translation>Default width of floors (X):</translation>
    </message>
    <message>
        <source>Výchozí délka pater (Y):</source>
        <translation>Default length of floors (Y):</translation>
    </message>
    <message>
        <source>Vytvořit</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TQALpowerChanger</name>
    <message>
        <source>Zvolte Stav, který se má použít pro všechna ovlivněná <byte value="xd"/>políčka mapy. Jestliže zvolíte &quot;beze změny&quot;, nebude <byte value="xd"/>změněn Stav žádného políčka (změní se pouze Povrch - <byte value="xd"/>v závislosti na volbě povrchu vpravo).</source>
        <translation>Choose the State for all affected squares <byte value="xd"/>of the map. If you choose &quot;unchanged&quot;, the State <byte value="xd"/>of no square changes (only the Surface changes - <byte value="xd"/>depending on the surface chosen on the right).</translation>
    </message>
    <message>
        <source>Zvolte (kliknutím) Povrch, který se má použít <byte value="xd"/>pro všechná ovlivněná políčka mapy.<byte value="xd"/>Zvolíte-li políčko &quot;s křížkem&quot; (nedefinovaný povrch),<byte value="xd"/>nebude povrch žádného políčka změněn (změní se pouze Stav <byte value="xd"/>v závislosti na volbě Stavu vlevo)</source>
        <translation>Choose (click) the Surface for <byte value="xd"/>all affected squares of the map.<byte value="xd"/>If you choose the square &quot;with a cross&quot; (no surface),<byte value="xd"/>the surface of no square changes (only the State changes <byte value="xd"/>depending on the State chosen on the left)</translation>
    </message>
    <message>
        <source>Rychloměnič</source>
        <translation>Quick changer</translation>
    </message>
    <message>
        <source>Nový Stav:</source>
        <translation>New State:</translation>
    </message>
    <message>
        <source>Skrytý</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Tužka</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>Normální</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Neměnit</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>Nový povrch:</source>
        <translation>New surface:</translation>
    </message>
    <message>
        <source>Aplikovat</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TQALprintDialog</name>
    <message>
        <source>Tisk v měřítku figurek</source>
        <translation>Print at miniature scale</translation>
    </message>
    <message>
        <source>Velikost jednoho políčka na papíře (25,4 mm = jeden palec)</source>
        <translation>Size of one square on paper (25.4 mm = one inch)</translation>
    </message>
    <message>
        <source>Políčko:</source>
        <translation>Square:</translation>
    </message>
    <message>
        <source>Papír:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>Na výšku</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Na šířku</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Podle menšího počtu listů</source>
        <translation>Whichever needs fewer sheets</translation>
    </message>
    <message>
        <source>Orientace:</source>
        <translation>Orientation:</translation>
    </message>
    <message>
        <source>O kolik se sousední listy překrývají, aby šly slepit</source>
        <translation>How much neighbouring sheets overlap so that they can be glued together</translation>
    </message>
    <message>
        <source>Překryv listů:</source>
        <translation>Sheet overlap:</translation>
    </message>
    <message>
        <source>Tloušťka čar sítě; 0 = bez sítě</source>
        <translation>Width of the grid lines; 0 = no grid</translation>
    </message>
    <message>
        <source>Barva...</source>
        <translation>Colour...</translation>
    </message>
    <message>
        <source>Síť:</source>
        <translation>Grid:</translation>
    </message>
    <message>
        <source>Všechny dlaždice (mapa pro PJ)</source>
        <translation>All tiles (map for the GM)</translation>
    </message>
    <message>
        <source>Jen &quot;Kreslené normálně&quot;</source>
        <translation>Only &quot;Drawn normally&quot;</translation>
    </message>
    <message>
        <source>Jen &quot;Kreslené tužkou&quot;</source>
        <translation>Only &quot;Drawn in pencil&quot;</translation>
    </message>
    <message>
        <source>Kreslené tužkou i normálně</source>
        <translation>Drawn in pencil and normally</translation>
    </message>
    <message>
        <source>Co tisknout:</source>
        <translation>What to print:</translation>
    </message>
    <message>
        <source>Bez legend</source>
        <translation>No legends</translation>
    </message>
    <message>
        <source>Pouze text (bez příznaků)</source>
        <translation>Text only (no flags)</translation>
    </message>
    <message>
        <source>Text s příznaky</source>
        <translation>Text with flags</translation>
    </message>
    <message>
        <source>Délka, směr a písma legend jsou ty z parametrů exportu do obrázku</source>
        <translation>The length, direction and fonts of the legends are those of the picture export parameters</translation>
    </message>
    <message>
        <source>Legendy:</source>
        <translation>Legends:</translation>
    </message>
    <message>
        <source>Na první stránce přehled listů</source>
        <translation>Overview of the sheets on the first page</translation>
    </message>
    <message>
        <source>Jen označená oblast</source>
        <translation>Selected area only</translation>
    </message>
    <message>
        <source>Tisknout...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Listů: %1 (%2 × %3, %4), stran: %5</source>
        <translation>Sheets: %1 (%2 × %3, %4), pages: %5</translation>
    </message>
    <message>
        <source>na šířku</source>
        <translation>landscape</translation>
    </message>
    <message>
        <source>na výšku</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>Uložit PDF...</source>
        <translation>Save PDF...</translation>
    </message>
</context>
<context>
    <name>TQALsaving</name>
    <message>
        <source>Ukládám mapu, prosím, čekejte</source>
        <translation>Saving the map, please wait</translation>
    </message>
</context>
<context>
    <name>TQALsplash</name>
    <message>
        <source>Editor map pro Morvane</source>
        <translation>Map editor for Morvane</translation>
    </message>
    <message>
        <source>Editor map pro Ulmar</source>
        <translation>Map editor for Ulmar</translation>
    </message>
    <message>
        <source>Editor map pro hry na hrdiny</source>
        <translation>Map editor for role-playing games</translation>
    </message>
    <message>
        <source>Generuji ruční vzhled, čekejte...</source>
        <translation>Making the hand-drawn look, please wait...</translation>
    </message>
</context>
<context>
    <name>TQALvttDialog</name>
    <message>
        <source>Export pro virtuální stůl (Universal VTT)</source>
        <translation>Export for a virtual tabletop (Universal VTT)</translation>
    </message>
    <message>
        <source>Co exportovat:</source>
        <translation>What to export:</translation>
    </message>
    <message>
        <source>Celé patro</source>
        <translation>The whole floor</translation>
    </message>
    <message>
        <source>Pixelů na čtverec:</source>
        <translation>Pixels per square:</translation>
    </message>
    <message>
        <source>Které čtverce:</source>
        <translation>Which squares:</translation>
    </message>
    <message>
        <source>Všechny dlaždice (mapa pro PJ)</source>
        <translation>All tiles (map for the GM)</translation>
    </message>
    <message>
        <source>Jen &quot;Kreslené normálně&quot;</source>
        <translation>Only &quot;Drawn normally&quot;</translation>
    </message>
    <message>
        <source>Jen &quot;Kreslené tužkou&quot;</source>
        <translation>Only &quot;Drawn in pencil&quot;</translation>
    </message>
    <message>
        <source>Kreslené tužkou i normálně</source>
        <translation>Drawn in pencil and normally</translation>
    </message>
    <message>
        <source>Vlákna, která jsou zdi a dveře:</source>
        <translation>Threads that are walls and doors:</translation>
    </message>
    <message>
        <source>Vlákno</source>
        <translation>Thread</translation>
    </message>
    <message>
        <source>Zeď</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Dveře</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>Exportovat</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>obrázek %1 x %2 pixelů</source>
        <translation>picture of %1 x %2 pixels</translation>
    </message>
    <message>
        <source>Patro: %1 (%2 x %3 čtverců)</source>
        <translation>Floor: %1 (%2 x %3 squares)</translation>
    </message>
    <message>
        <source>Označená oblast (%1 x %2 čtverců)</source>
        <translation>Selected area (%1 x %2 squares)</translation>
    </message>
    <message>
        <source>Označená oblast (žádná není označena)</source>
        <translation>Selected area (none is selected)</translation>
    </message>
</context>
<context>
    <name>TQtDialogs</name>
    <message>
        <source>Informace</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Varování</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Potvrzení</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Barva</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Písmo</source>
        <translation>Font</translation>
    </message>
</context>
<context>
    <name>TRecentMapsMenu</name>
    <message>
        <source>Nedávné mapy</source>
        <translation>Recent maps</translation>
    </message>
    <message>
        <source>- žádné mapy -</source>
        <translation>- no maps -</translation>
    </message>
</context>
<context>
    <name>TRecoveryTimer</name>
    <message>
        <source>Zálohy neuložených map jsou vypnuté: složka %1 není obyčejná složka programu (je to odkaz nebo soubor).</source>
        <translation>Backups of unsaved maps are off: the folder %1 is not an ordinary folder of the program (it is a link or a file).</translation>
    </message>
    <message>
        <source>Zálohu neuložené mapy se nepodařilo zapsat. Důvod: %1.</source>
        <translation>The backup of the unsaved map could not be written. Reason: %1.</translation>
    </message>
</context>
<context>
    <name>TRedoCommand</name>
    <message>
        <source>Znovu</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Obnovit vrácenou změnu (Ctrl+Y)</source>
        <translation>Restore the change taken back (Ctrl+Y)</translation>
    </message>
</context>
<context>
    <name>TSetEditor</name>
    <message>
        <source>Jméno autora</source>
        <translation>The author&apos;s name</translation>
    </message>
    <message>
        <source>Název sady</source>
        <translation>The set name</translation>
    </message>
    <message>
        <source>%1 obsahuje řídicí znak (například konec řádku), který řídící soubor sady neumí zapsat: &quot;%2&quot; - opravte jej!</source>
        <translation>%1 holds a control character (a line end, for example) that the control file of the set cannot hold: &quot;%2&quot; - correct it!</translation>
    </message>
    <message>
        <source>Názvy označených souborů obsahují řídicí znaky (například konec řádku), které by v řídícím souboru sady založily další řádky - přejmenujte je a přidejte je znovu!</source>
        <translation>The names of the selected files hold control characters (line ends, for example) that would start further lines in the control file of the set - rename them and add them again!</translation>
    </message>
</context>
<context>
    <name>TThreadPanel</name>
    <message>
        <source>Nové</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Zavře vaši mapu a zobrazí Editor vláken (prázdný)</source>
        <translation>Closes your map and shows the Thread editor (empty)</translation>
    </message>
    <message>
        <source>Načti</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Ulož</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Skryté</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Tužka</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>Normální</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Neměnit</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>Vyplňování vlákna</source>
        <translation>Filling the thread</translation>
    </message>
    <message>
        <source>Žádná Vlákna k dispozici</source>
        <translation>No threads available</translation>
    </message>
</context>
<context>
    <name>TVttCommand</name>
    <message>
        <source>Uložit do kterého souboru?</source>
        <translation>Save to which file?</translation>
    </message>
    <message>
        <source>Během exportu došlo k chybě!</source>
        <translation>An error occurred during the export!</translation>
    </message>
    <message>
        <source>Export byl úspěšně proveden.</source>
        <translation>The export was done successfully.</translation>
    </message>
    <message>
        <source>Export zrušen.</source>
        <translation>Export cancelled.</translation>
    </message>
    <message>
        <source>Export selhal!</source>
        <translation>The export failed!</translation>
    </message>
</context>
<context>
    <name>TVttMenu</name>
    <message>
        <source>Export pro virtuální stůl (Universal VTT)...</source>
        <translation>Export for a virtual tabletop (Universal VTT)...</translation>
    </message>
    <message>
        <source>Obrázek patra se zdmi a dveřmi pro Foundry VTT, Fantasy Grounds, Owlbear Rodeo a další virtuální stoly</source>
        <translation>A picture of the floor with walls and doors for Foundry VTT, Fantasy Grounds, Owlbear Rodeo and other virtual tabletops</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Konvertor BMP - GIF (utilita pro QAL)</source>
        <translation>BMP - GIF converter (a utility for QAL)</translation>
    </message>
    <message>
        <source>Procházet</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Vytvořit příslušnou složku</source>
        <translation>Create the matching folder</translation>
    </message>
    <message>
        <source>BMP soubory...</source>
        <translation>BMP files...</translation>
    </message>
    <message>
        <source>Kam dávat GIFy:</source>
        <translation>Where to put the GIFs:</translation>
    </message>
</context>
<context>
    <name>ThreadEditor</name>
    <message>
        <source>Během tvorby nového vlákna nesmíte mít otevřenu žádnou mapu.<byte value="xd"/>Nyní vám bude aktivováno zavření mapy. Jestliže ho zamítnete,<byte value="xd"/>můžete pokračovat v Editaci mapy.</source>
        <translation>No map may be open while you make a new thread.<byte value="xd"/>The map will be closed now. If you refuse,<byte value="xd"/>you can go on editing the map.</translation>
    </message>
    <message>
        <source>Tímto tlačítkem uložíte Vlákno, které vytvoříte/upravíte<byte value="xd"/>v editoru Vláken. Ten spustíe volbou &quot;Vytvoř nové vlákno&quot;<byte value="xd"/>nebo &quot;Načti vlákno&quot;.</source>
        <translation>This button saves the Thread you make/edit<byte value="xd"/>in the Thread editor. You start it with &quot;Create new thread&quot;<byte value="xd"/>or &quot;Load thread&quot;.</translation>
    </message>
    <message>
        <source>Do kterého souboru uložit toto Vlákno?</source>
        <translation>Which file shall this Thread be saved in?</translation>
    </message>
    <message>
        <source>Název vlákna</source>
        <translation>Thread name</translation>
    </message>
    <message>
        <source>Zadejte popisný název vlákna:</source>
        <translation>Enter a descriptive name of the thread:</translation>
    </message>
    <message>
        <source>Soubor s vláknem nelze otevřít:<byte value="xd"/>%1</source>
        <translation>The thread file cannot be opened:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Morvane Thread File (Soubory s vlákny)|*.atf</source>
        <translation>Morvane Thread File (thread files)|*.atf</translation>
    </message>
    <message>
        <source>Vlákno se nepodařilo uložit do souboru &quot;%1&quot;.</source>
        <translation>The thread could not be saved in the file &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ToolChoice</name>
    <message>
        <source>Vlákna lze používat POUZE při největší velikosti políček.</source>
        <translation>Threads can be used ONLY with the largest square size.</translation>
    </message>
</context>
<context>
    <name>Ulmar</name>
    <message>
        <source>Soubor &quot;%1&quot; nelze otevřít jako Ulmar-mapu:<byte value="xd"/>jméno souboru musí končit příponou &quot;.dat&quot; (malými písmeny).</source>
        <translation>The file &quot;%1&quot; cannot be opened as an Ulmar map:<byte value="xd"/>the file name must end with &quot;.dat&quot; (in small letters).</translation>
    </message>
    <message>
        <source>Je mi líto, vaše mapa nemá správné rozměry (1 patro, 30x30)<byte value="xd"/>a nemůže být tudíž uložena ve formátu pro Ulmar</source>
        <translation>Sorry, your map does not have the right size (1 floor, 30x30)<byte value="xd"/>and so cannot be saved in the format for Ulmar</translation>
    </message>
    <message>
        <source>Mapa byla uložena.</source>
        <translation>The map was saved.</translation>
    </message>
    <message>
        <source>Pozor! Políček bez dlaždice pro Ulmar: %1.<byte value="xd"/>Tato políčka se do souboru nezapíší, a proto se mapa nenačte zpět<byte value="xd"/>na svá místa: všechna další políčka by se posunula dopředu.<byte value="xd"/>Opravdu chcete mapu takto uložit?</source>
        <translation>Careful! Squares without a tile for Ulmar: %1.<byte value="xd"/>These squares are not written to the file, so the map does not load back<byte value="xd"/>in place: all the following squares would move forward.<byte value="xd"/>Do you really want to save the map like this?</translation>
    </message>
    <message>
        <source>Mapu pro Ulmar se nepodařilo načíst ze souboru &quot;%1&quot;.</source>
        <translation>The map for Ulmar could not be loaded from the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Mapu pro Ulmar se nepodařilo uložit do souboru &quot;%1&quot;.</source>
        <translation>The map for Ulmar could not be saved in the file &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>VttExport</name>
    <message>
        <source>libpng se nepodařilo spustit.</source>
        <translation>libpng could not be started.</translation>
    </message>
    <message>
        <source>Zápis PNG selhal.</source>
        <translation>Writing the PNG failed.</translation>
    </message>
    <message>
        <source>Mapa takové patro nemá.</source>
        <translation>The map has no such floor.</translation>
    </message>
    <message>
        <source>Oblast leží mimo patro.</source>
        <translation>The area lies outside the floor.</translation>
    </message>
    <message>
        <source>Počet pixelů na čtverec musí být 50 až 300.</source>
        <translation>The number of pixels per square must be 50 to 300.</translation>
    </message>
    <message>
        <source>Na pás obrázku nestačí paměť.</source>
        <translation>There is not enough memory for a band of the picture.</translation>
    </message>
    <message>
        <source>Export zrušen.</source>
        <translation>Export cancelled.</translation>
    </message>
    <message>
        <source>Na obrázek nestačí paměť.</source>
        <translation>There is not enough memory for the picture.</translation>
    </message>
</context>
<context>
    <name>qalgif</name>
    <message>
        <source>více než 256 barev</source>
        <translation>more than 256 colours</translation>
    </message>
    <message>
        <source>nelze načíst (%1)</source>
        <translation>cannot be loaded (%1)</translation>
    </message>
    <message>
        <source>nelze vytvořit složku %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>nelze zapsat %1 (%2)</source>
        <translation>cannot write %1 (%2)</translation>
    </message>
    <message>
        <source>HOTOVO!</source>
        <translation>DONE!</translation>
    </message>
    <message>
        <source>HOTOVO!<byte value="xd"/>Nepřevedené obrázky: %1 z %2<byte value="xd"/></source>
        <translation>DONE!<byte value="xd"/>Pictures not converted: %1 of %2<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>... a dalších %1</source>
        <translation><byte value="xd"/>... and %1 more</translation>
    </message>
    <message>
        <source>Informace</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Varování</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>qalsets</name>
    <message>
        <source>Importovat arch dlaždic...</source>
        <translation>Import a tile sheet...</translation>
    </message>
    <message>
        <source>Rozřeže obrázek s mřížkou dlaždic (PNG, BMP, JPEG) a buňky převede na dlaždice 40 x 40 ve složce sady v kořeni BMP</source>
        <translation>Cuts a picture with a grid of tiles (PNG, BMP, JPEG) and turns its cells into 40 x 40 tiles in the set&apos;s folder under the BMP root</translation>
    </message>
    <message>
        <source>Převedené dlaždice se ukládají do složky sady v kořeni BMP souborů - nejprve určete kořen BMP souborů!</source>
        <translation>The converted tiles are saved in the set&apos;s folder under the root of the BMP files - choose the root of the BMP files first!</translation>
    </message>
    <message>
        <source>Obrázek &quot;%1&quot; nelze přečíst: %2</source>
        <translation>The picture &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>dlaždice %1 x %2 px, okraj %3 px, mezera %4 px</source>
        <translation>tiles %1 x %2 px, margin %3 px, gap %4 px</translation>
    </message>
    <message>
        <source>Neplatná mřížka archu (%1).</source>
        <translation>Invalid sheet grid (%1).</translation>
    </message>
    <message>
        <source>Mřížka archu (%1) se do obrázku %2 x %3 px nevejde ani jednou.</source>
        <translation>The sheet grid (%1) does not fit even once into the picture of %2 x %3 px.</translation>
    </message>
    <message>
        <source>Složku &quot;%1&quot; nelze vytvořit.</source>
        <translation>The folder &quot;%1&quot; cannot be created.</translation>
    </message>
    <message>
        <source>Dlaždici &quot;%1&quot; nelze uložit: %2</source>
        <translation>The tile &quot;%1&quot; cannot be saved: %2</translation>
    </message>
    <message>
        <source>Informace</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Varování</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Potvrzení</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp|PNG, JPEG|*.png;*.jpg;*.jpeg|Všechny obrázky|*.bmp;*.png;*.jpg;*.jpeg</source>
        <translation>Bitmaps (*.bmp)|*.bmp|PNG, JPEG|*.png;*.jpg;*.jpeg|All pictures|*.bmp;*.png;*.jpg;*.jpeg</translation>
    </message>
    <message>
        <source>Všechny povolené typy|*.gif;*.jpg;*.jpeg|GIF|*.gif|JPG,JPEG|*.jpg;*.jpeg</source>
        <translation>All allowed types|*.gif;*.jpg;*.jpeg|GIF|*.gif|JPG,JPEG|*.jpg;*.jpeg</translation>
    </message>
    <message>
        <source>Načíst Editorovou podobu dlaždic z...</source>
        <translation>Load the editor&apos;s form of the tiles from...</translation>
    </message>
    <message>
        <source>Opravdu odstranit označené obrázky?</source>
        <translation>Really remove the selected pictures?</translation>
    </message>
    <message>
        <source>Přesouvat lze pouze jeden soubor.</source>
        <translation>Only one file can be moved at a time.</translation>
    </message>
    <message>
        <source>To mě chceš vyšoupnout ven z obrazovky nebo co?</source>
        <translation>Do you want to push me off the screen or what?</translation>
    </message>
    <message>
        <source>Určete kořen BMP souborů</source>
        <translation>Choose the root of the BMP files</translation>
    </message>
    <message>
        <source>Určete kořen WEBových souborů</source>
        <translation>Choose the root of the WEB files</translation>
    </message>
    <message>
        <source>Řídící soubor sady pro QAL|*.txt</source>
        <translation>Control file of a set for QAL|*.txt</translation>
    </message>
    <message>
        <source>Sadu nelze uložit do souboru &quot;%1&quot;: %2</source>
        <translation>The set cannot be saved in the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Není co ukládat - nepřidali jste žádné BMP soubory!</source>
        <translation>There is nothing to save - you have not added any BMP files!</translation>
    </message>
    <message>
        <source>POZOR! K daným BMP souborům se snažíte přiřadit neodpovídající počet WEBových souborů! To zřejmě není správné! Opravdu chcete sadu uložit???</source>
        <translation>CAREFUL! You are trying to give the BMP files a number of WEB files that does not match! That is probably not right! Do you really want to save the set???</translation>
    </message>
    <message>
        <source>POZOR! K daným BMP souborům se snažíte přiřadit více WEBových souborů, než je zapotřebí! To zřejmě není správné! Opravdu chcete sadu uložit???</source>
        <translation>CAREFUL! You are trying to give the BMP files more WEB files than needed! That is probably not right! Do you really want to save the set???</translation>
    </message>
    <message>
        <source>Označené soubory v seznamech jsou CHYBNĚ umístěné - odstraňte je ze seznamu, zkopírujte je na správné místo a přidejte je znovu!</source>
        <translation>The selected files in the lists are in the WRONG place - remove them from the list, copy them to the right place and add them again!</translation>
    </message>
    <message>
        <source>Názvy označených souborů obsahují znaky, které řídící soubor sady neumí zapsat - přejmenujte je a přidejte je znovu!</source>
        <translation>The names of the selected files hold characters the control file of the set cannot hold - rename them and add them again!</translation>
    </message>
    <message>
        <source>Dlaždice by dostaly čísla až do %1, editor ale zná jen čísla do %2 - snižte číslo, od kterého se čísluje, nebo sadu rozdělte!</source>
        <translation>The tiles would get numbers up to %1, but the editor knows numbers only up to %2 - lower the number to count from, or split the set!</translation>
    </message>
    <message>
        <source>( - Zadejte své jméno - )</source>
        <translation>( - Enter your name - )</translation>
    </message>
    <message>
        <source>( - Zadejte název sady - )</source>
        <translation>( - Enter the name of the set - )</translation>
    </message>
    <message>
        <source>( - zadejte základ webové cesty - )</source>
        <translation>( - enter the base of the web path - )</translation>
    </message>
</context>
</TS>
