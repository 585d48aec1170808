<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Uložit změny v družině?</source>
        <translation>Save the changes to the party?</translation>
    </message>
    <message>
        <source>Ve složce už je soubor %1. Nahradit soubory, které mají jména členů družiny?</source>
        <translation>The file %1 is already in the folder. Replace the files that have the names of the party&apos;s members?</translation>
    </message>
</context>
<context>
    <name>kex::print::Karta</name>
    <message>
        <source>Karta postavy</source>
        <translation>Character card</translation>
    </message>
    <message>
        <source>Kex Generátor postav</source>
        <translation>Kex Character Generator</translation>
    </message>
    <message>
        <source>Rozsah pro toto povolání: %1(0%) až %2(100%)</source>
        <translation>Range for this class: %1(0%) to %2(100%)</translation>
    </message>
    <message>
        <source>tyto hodnoty hod nedá</source>
        <translation>no roll gives these values</translation>
    </message>
    <message>
        <source>lepší než %1,%2 % hodů</source>
        <translation>better than %1.%2% of rolls</translation>
    </message>
    <message>
        <source>č. %1</source>
        <translation>no. %1</translation>
    </message>
    <message>
        <source>semínko %1</source>
        <translation>seed %1</translation>
    </message>
    <message>
        <source>Magy</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>úroveň %1</source>
        <translation>level %1</translation>
    </message>
    <message>
        <source>zkušenost %1</source>
        <translation>experience %1</translation>
    </message>
    <message>
        <source>Síla</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Obratnost</source>
        <translation>Dexterity</translation>
    </message>
    <message>
        <source>Odolnost</source>
        <translation>Stamina</translation>
    </message>
    <message>
        <source>Inteligence</source>
        <translation>Intellect</translation>
    </message>
    <message>
        <source>Charisma</source>
        <translation>Charisma</translation>
    </message>
    <message>
        <source>Životy</source>
        <translation>Hit points</translation>
    </message>
    <message>
        <source>Zbraně a zbroj</source>
        <translation>Weapons and armour</translation>
    </message>
    <message>
        <source>Vybavení</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Peníze</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>kex::ui</name>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Upozornění</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Kex - Generátor Postav</source>
        <translation>Kex - Character Generator</translation>
    </message>
    <message>
        <source>Ukládání souboru %1 bylo přerušeno; jeho původní obsah je v souboru %2.</source>
        <translation>Saving the file %1 was interrupted; its original content is in the file %2.</translation>
    </message>
</context>
<context>
    <name>kex::ui::Export</name>
    <message>
        <source>Textové soubory Poznámkový blok</source>
        <translation>Notepad text files</translation>
    </message>
    <message>
        <source>Tabulka CSV</source>
        <translation>CSV table</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>JSON, objekt na řádek</source>
        <translation>JSON, an object per line</translation>
    </message>
</context>
<context>
    <name>kex::ui::FileDialog</name>
    <message>
        <source>Složka %1 neexistuje.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
</context>
<context>
    <name>kex::ui::Form1</name>
    <message>
        <source>Postava: </source>
        <translation>Character: </translation>
    </message>
    <message>
        <source>Jméno:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Rasa:</source>
        <translation>Race:</translation>
    </message>
    <message>
        <source>Povolání:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Úroveň:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Zkušenost:</source>
        <translation>Experience:</translation>
    </message>
    <message>
        <source>Vlastnosti:</source>
        <translation>Attributes:</translation>
    </message>
    <message>
        <source>Síla:</source>
        <translation>Strength:</translation>
    </message>
    <message>
        <source>Obratnost:</source>
        <translation>Dexterity:</translation>
    </message>
    <message>
        <source>Odolnost:</source>
        <translation>Stamina:</translation>
    </message>
    <message>
        <source>Inteligence:</source>
        <translation>Intellect:</translation>
    </message>
    <message>
        <source>Charisma:</source>
        <translation>Charisma:</translation>
    </message>
    <message>
        <source>Přesvědčení:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>Pohlaví:</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>Životy:</source>
        <translation>HP:</translation>
    </message>
    <message>
        <source>Magy:</source>
        <translation>Magic:</translation>
    </message>
    <message>
        <source>Rasa</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Povolání</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Úroveň</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Zkušenost</source>
        <translation>Experience</translation>
    </message>
    <message>
        <source>Síla</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Obratnost</source>
        <translation>Dexterity</translation>
    </message>
    <message>
        <source>Odolnost</source>
        <translation>Stamina</translation>
    </message>
    <message>
        <source>Inteligence</source>
        <translation>Intellect</translation>
    </message>
    <message>
        <source>Charisma</source>
        <translation>Charisma</translation>
    </message>
    <message>
        <source>Životy</source>
        <translation>Hit points</translation>
    </message>
    <message>
        <source>Magy</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Index VX</source>
        <translation>VX index</translation>
    </message>
    <message>
        <source>Sem zadejte jméno postavy. Volte uvážlivě.</source>
        <translation>Enter the character&apos;s name here. Choose wisely.</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Přesvědčení postavy můžete případně změnit podle uvážení.</source>
        <translation>You may change the character&apos;s alignment as you see fit.</translation>
    </message>
    <message>
        <source>Přesvědčení</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Pohlaví</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Opakuj hod</source>
        <translation>Reroll</translation>
    </message>
    <message>
        <source>Vygeneruje znovu hodnoty vlastností a přesvědčení</source>
        <translation>Rolls the attributes and the alignment again</translation>
    </message>
    <message>
        <source>Zvyš úroveň</source>
        <translation>Level up</translation>
    </message>
    <message>
        <source>Zvýší úroveň o 1</source>
        <translation>Raises the level by 1</translation>
    </message>
    <message>
        <source>Nová postava</source>
        <translation>New character</translation>
    </message>
    <message>
        <source>Vytvoří novou postavu (zeptá se na rasu a povolání)</source>
        <translation>Creates a new character (asks for the race and the class)</translation>
    </message>
    <message>
        <source>Nejlepší kombinace:
Kroll válečník
Barbar hraničář
Hobit alchymista
Elf kouzelník
Hobit zloděj</source>
        <translation>Best combinations:
Kroll warrior
Barbarian ranger
Hobbit alchemist
Elf wizard
Hobbit thief</translation>
    </message>
    <message>
        <source>Nejlepší kombinace</source>
        <translation>Best combinations</translation>
    </message>
    <message>
        <source>Zjisti rozmezí VX</source>
        <translation>Find VX range</translation>
    </message>
    <message>
        <source>Zobrazí minimální a maximální hodnotu indexu VX dosažitelnou pro toto povolání s touto rasou. Nastaví minimální hodnoty.</source>
        <translation>Shows the lowest and the highest VX index this class can reach with this race. Sets the lowest values.</translation>
    </message>
    <message>
        <source>Kex Generátor postav</source>
        <translation>Kex Character Generator</translation>
    </message>
</context>
<context>
    <name>kex::ui::Form3</name>
    <message>
        <source>Zvolte specializaci:</source>
        <translation>Choose one:</translation>
    </message>
    <message>
        <source>Specializace 1</source>
        <translation>Specialisation 1</translation>
    </message>
    <message>
        <source>Specializace 2</source>
        <translation>Specialisation 2</translation>
    </message>
    <message>
        <source>Volba specializace</source>
        <translation>Specialisation</translation>
    </message>
</context>
<context>
    <name>kex::ui::Form4</name>
    <message>
        <source>Stručný průvodce</source>
        <translation>Quick guide</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nápověda k Kex Generátoru postav</source>
        <translation>Help for the Kex Character Generator</translation>
    </message>
    <message>
        <source>:/pruvodce.txt</source>
        <translation>:/translations/pruvodce_en.txt</translation>
    </message>
</context>
<context>
    <name>kex::ui::Form5</name>
    <message>
        <source>Vytvořil tým Kex</source>
        <translation>Made by the Kex team</translation>
    </message>
    <message>
        <source>Napsáno v roce 2026</source>
        <translation>Written in 2026</translation>
    </message>
    <message>
        <source>Určeno pro Pány Jeskyně</source>
        <translation>Made for Game Masters</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>kex::ui::NahledTisku</name>
    <message>
        <source>Karty postav</source>
        <translation>Character cards</translation>
    </message>
    <message>
        <source>Tisk karet postav</source>
        <translation>Printing character cards</translation>
    </message>
    <message>
        <source>Číslo stránky</source>
        <translation>Page number</translation>
    </message>
    <message>
        <source>Zvětšení</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Stránky</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Rozvržení</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>4 karty A6 na stránku</source>
        <translation>4 A6 cards per page</translation>
    </message>
    <message>
        <source>Postava na celou stránku</source>
        <translation>A character per whole page</translation>
    </message>
    <message>
        <source>10 bloků hodnot na stránku</source>
        <translation>10 stat blocks per page</translation>
    </message>
    <message>
        <source>Čáry řezu</source>
        <translation>Cut lines</translation>
    </message>
</context>
<context>
    <name>kex::ui::OddsWindow</name>
    <message>
        <source>jeden hod</source>
        <translation>one roll</translation>
    </message>
    <message>
        <source>nejlepší ze 3 hodů</source>
        <translation>best of 3 rolls</translation>
    </message>
    <message>
        <source>nejlepší z 5 hodů</source>
        <translation>best of 5 rolls</translation>
    </message>
    <message>
        <source>nejlepší z 10 hodů</source>
        <translation>best of 10 rolls</translation>
    </message>
    <message>
        <source>Šance hodu</source>
        <translation>Odds of the roll</translation>
    </message>
    <message>
        <source>Rozložení VX</source>
        <translation>Distribution of VX</translation>
    </message>
    <message>
        <source>&amp;Počet hodů:</source>
        <translation>&amp;Rolls:</translation>
    </message>
    <message>
        <source>Zatím tu není žádná postava: vytvořte novou nebo ji načtěte.</source>
        <translation>No character yet: create a new one or load one.</translation>
    </message>
    <message>
        <source>Povolání této postavy nemá rozsah VX, šance hodu nejsou.</source>
        <translation>This character&apos;s class has no VX range, so a roll has no odds.</translation>
    </message>
    <message>
        <source>VX %1: tyto hodnoty hod nedá.</source>
        <translation>VX %1: no roll gives these values.</translation>
    </message>
    <message>
        <source>VX od %1 do %2. </source>
        <translation>VX from %1 to %2. </translation>
    </message>
    <message>
        <source>VX %1: lepší než %2 % hodů, stejné %3 %</source>
        <translation>VX %1: better than %2% of rolls, equal %3%</translation>
    </message>
    <message>
        <source>VX %1: lepší než %2 % nejlepších ze 3 hodů, stejné %3 %</source>
        <translation>VX %1: better than %2% of best-of-3 rolls, equal %3%</translation>
    </message>
    <message>
        <source>VX %1: lepší než %2 % nejlepších z 5 hodů, stejné %3 %</source>
        <translation>VX %1: better than %2% of best-of-5 rolls, equal %3%</translation>
    </message>
    <message>
        <source>VX %1: lepší než %2 % nejlepších z 10 hodů, stejné %3 %</source>
        <translation>VX %1: better than %2% of best-of-10 rolls, equal %3%</translation>
    </message>
</context>
<context>
    <name>kex::ui::PartyTableModel</name>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Rasa</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Povolání</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Úroveň</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Životy</source>
        <translation>Hit points</translation>
    </message>
    <message>
        <source>Magie</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Síla</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Obratnost</source>
        <translation>Dexterity</translation>
    </message>
    <message>
        <source>Odolnost</source>
        <translation>Stamina</translation>
    </message>
    <message>
        <source>Inteligence</source>
        <translation>Intellect</translation>
    </message>
    <message>
        <source>Charisma</source>
        <translation>Charisma</translation>
    </message>
    <message>
        <source>Přesvědčení</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Pohlaví</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>VX</source>
        <translation>VX</translation>
    </message>
    <message>
        <source>VX %</source>
        <translation>VX %</translation>
    </message>
</context>
<context>
    <name>kex::ui::PartyWindow</name>
    <message>
        <source>Vyberte soubory s postavami do družiny</source>
        <translation>Choose the character files for the party</translation>
    </message>
    <message>
        <source>Soubor s postavou|*.kex</source>
        <translation>Character file|*.kex</translation>
    </message>
    <message>
        <source>Do jaké složky uložit družinu?</source>
        <translation>Which folder should the party be saved to?</translation>
    </message>
    <message>
        <source>Do jakého souboru exportovat družinu?</source>
        <translation>Which file should the party be exported to?</translation>
    </message>
    <message>
        <source>Družina</source>
        <translation>Party</translation>
    </message>
    <message>
        <source>Členové družiny</source>
        <translation>Party members</translation>
    </message>
    <message>
        <source>Enter ukáže člena v hlavním okně; Delete ho odebere, Ctrl+D zdvojí, Ctrl+šipky posunou, Ctrl+T seřadí podle sloupce.</source>
        <translation>Enter shows the member in the main window; Delete removes it, Ctrl+D duplicates it, Ctrl+arrows move it, Ctrl+T sorts by the column.</translation>
    </message>
    <message>
        <source>Zobrazit</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Odebrat</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Zdvojit</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Posunout nahoru</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Posunout dolů</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Seřadit podle sloupce</source>
        <translation>Sort by column</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Znovu</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Vlastní postava</source>
        <translation>Own character</translation>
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
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Žádný ze souborů nelze přečíst:</source>
        <translation>None of the files can be read:</translation>
    </message>
    <message>
        <source>Tyto soubory nelze přečíst, do družiny nepřibyly:</source>
        <translation>These files cannot be read and were not added to the party:</translation>
    </message>
    <message>
        <source>Dva členové by se uložili do téhož souboru %1; družina se neuložila.</source>
        <translation>Two members would be saved to the same file %1; the party was not saved.</translation>
    </message>
    <message>
        <source>%1: %2. Uložených souborů: %3.</source>
        <translation>%1: %2. Files saved: %3.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze nahradit; družina se neuložila.</source>
        <translation>The file %1 cannot be replaced; the party was not saved.</translation>
    </message>
</context>
<context>
    <name>kex::ui::RecipeDialog</name>
    <message>
        <source>Recept družiny|*.txt</source>
        <translation>Party recipe|*.txt</translation>
    </message>
    <message>
        <source>Najděte recept družiny</source>
        <translation>Find the party recipe</translation>
    </message>
    <message>
        <source>Kam uložit recept družiny?</source>
        <translation>Where should the party recipe be saved?</translation>
    </message>
    <message>
        <source>Nová družina</source>
        <translation>New party</translation>
    </message>
    <message>
        <source>Řádky receptu</source>
        <translation>Recipe rows</translation>
    </message>
    <message>
        <source>&amp;Přidat řádek</source>
        <translation>&amp;Add row</translation>
    </message>
    <message>
        <source>&amp;Odebrat řádek</source>
        <translation>&amp;Remove row</translation>
    </message>
    <message>
        <source>&amp;Načíst recept...</source>
        <translation>&amp;Load recipe...</translation>
    </message>
    <message>
        <source>&amp;Uložit recept...</source>
        <translation>&amp;Save recipe...</translation>
    </message>
    <message>
        <source>náhodně</source>
        <translation>random</translation>
    </message>
    <message>
        <source>první</source>
        <translation>first</translation>
    </message>
    <message>
        <source>druhá</source>
        <translation>second</translation>
    </message>
    <message>
        <source>hod</source>
        <translation>roll</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>jako nová postava</source>
        <translation>as a new character</translation>
    </message>
    <message>
        <source>mužské</source>
        <translation>male</translation>
    </message>
    <message>
        <source>ženské</source>
        <translation>female</translation>
    </message>
    <message>
        <source>Stráž {n}</source>
        <translation>Guard {n}</translation>
    </message>
    <message>
        <source>Po&amp;čet:</source>
        <translation>&amp;Count:</translation>
    </message>
    <message>
        <source>R&amp;asa:</source>
        <translation>R&amp;ace:</translation>
    </message>
    <message>
        <source>Po&amp;volání:</source>
        <translation>C&amp;lass:</translation>
    </message>
    <message>
        <source>Ú&amp;roveň:</source>
        <translation>Le&amp;vel:</translation>
    </message>
    <message>
        <source>&amp;Specializace:</source>
        <translation>S&amp;pecialisation:</translation>
    </message>
    <message>
        <source>Re&amp;žim:</source>
        <translation>&amp;Mode:</translation>
    </message>
    <message>
        <source>Nej&amp;lepší z hodů:</source>
        <translation>&amp;Best of rolls:</translation>
    </message>
    <message>
        <source>Po&amp;hlaví:</source>
        <translation>Se&amp;x:</translation>
    </message>
    <message>
        <source>&amp;Jméno ({n} je číslo):</source>
        <translation>&amp;Name ({n} is the number):</translation>
    </message>
    <message>
        <source>Jména popořa&amp;dě (jedno na řádek):</source>
        <translation>Names in &amp;order (one a line):</translation>
    </message>
    <message>
        <source>Jména popořadě</source>
        <translation>Names in order</translation>
    </message>
    <message>
        <source>S&amp;emeno:</source>
        <translation>S&amp;eed:</translation>
    </message>
    <message>
        <source>Semeno</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Vytvořit</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Semeno musí být celé číslo od 0 do 18446744073709551615.</source>
        <translation>The seed must be a whole number from 0 to 18446744073709551615.</translation>
    </message>
    <message>
        <source>Recept nemá žádný řádek.</source>
        <translation>The recipe has no row.</translation>
    </message>
    <message>
        <source>Řádek %1: rasa „%2“ není „any“ ani seznam ras.</source>
        <translation>Row %1: the race “%2” is neither “any” nor a list of races.</translation>
    </message>
    <message>
        <source>Řádek %1: povolání „%2“ není „any“ ani seznam povolání.</source>
        <translation>Row %1: the class “%2” is neither “any” nor a list of classes.</translation>
    </message>
    <message>
        <source>Řádek %1: nejlepší z více hodů jen v režimu hod.</source>
        <translation>Row %1: the best of several rolls needs the mode roll.</translation>
    </message>
    <message>
        <source>%1× %2, %3, úroveň %4</source>
        <translation>%1× %2, %3, level %4</translation>
    </message>
    <message>
        <source>Recept %1 nelze přečíst: %2.</source>
        <translation>The recipe %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>Recept %1, řádek %2: %3</source>
        <translation>Recipe %1, line %2: %3</translation>
    </message>
    <message>
        <source>Recept %1, řádek receptu %2: okno udělá nejvýš %3 postav řádku a nejlepší z %4 hodů.</source>
        <translation>Recipe %1, row %2 of the recipe: the window makes at most %3 characters a row and the best of %4 rolls.</translation>
    </message>
    <message>
        <source>Řádek %1: jméno nelze dát postavě: %2.</source>
        <translation>Row %1: the name cannot be given to a character: %2.</translation>
    </message>
    <message>
        <source>Jméno ze seznamu nelze dát postavě: %1.</source>
        <translation>A name of the list cannot be given to a character: %1.</translation>
    </message>
</context>
<context>
    <name>kex::ui::TForm1</name>
    <message>
        <source> Výjimečný hod: Opakuj hod je chvíli zablokováno.</source>
        <translation> Exceptional roll: Reroll is blocked for a moment.</translation>
    </message>
    <message>
        <source>Zvolte umístění a název souboru, do nějž bude postava uložena</source>
        <translation>Choose the place and the name of the file to save the character in</translation>
    </message>
    <message>
        <source>Soubor s postavou|*.kex</source>
        <translation>Character file|*.kex</translation>
    </message>
    <message>
        <source>Najděte soubor s postavou</source>
        <translation>Find the character file</translation>
    </message>
    <message>
        <source>Do jakého souboru exportovat?</source>
        <translation>Export to which file?</translation>
    </message>
    <message>
        <source>Do jakého souboru uložit kartu postavy?</source>
        <translation>Save the character card to which file?</translation>
    </message>
    <message>
        <source>Vyberte soubory s postavami k tisku</source>
        <translation>Choose the character files to print</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Postava</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>Nová postava</source>
        <translation>New character</translation>
    </message>
    <message>
        <source>Opakuj hod</source>
        <translation>Reroll</translation>
    </message>
    <message>
        <source>Zvyš úroveň</source>
        <translation>Level up</translation>
    </message>
    <message>
        <source>Uložit postavu</source>
        <translation>Save character</translation>
    </message>
    <message>
        <source>Načíst postavu</source>
        <translation>Load character</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Znovu</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Historie</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Akce</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Export do TXT</source>
        <translation>Export to TXT</translation>
    </message>
    <message>
        <source>Tisk...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Export do PDF...</source>
        <translation>Export to PDF...</translation>
    </message>
    <message>
        <source>Tisk souborů...</source>
        <translation>Print files...</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Stručný průvodce</source>
        <translation>Quick guide</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Nová postava: %1, %2</source>
        <translation>New character: %1, %2</translation>
    </message>
    <message>
        <source>Načíst postavu: </source>
        <translation>Load character: </translation>
    </message>
    <message>
        <source>Opakuj hod (VX %1 → %2)</source>
        <translation>Reroll (VX %1 → %2)</translation>
    </message>
    <message>
        <source>Zvyš úroveň %1 → %2</source>
        <translation>Level up %1 → %2</translation>
    </message>
    <message>
        <source>Rozmezí </source>
        <translation>Range </translation>
    </message>
    <message>
        <source>Kroky</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Kliknutím na krok se k němu postava vrátí.</source>
        <translation>Click a step to return the character to it.</translation>
    </message>
    <message>
        <source>Začátek</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Jméno: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Přesvědčení: </source>
        <translation>Alignment: </translation>
    </message>
    <message>
        <source>Pohlaví: </source>
        <translation>Sex: </translation>
    </message>
    <message>
        <source>Šance hodu</source>
        <translation>Odds of the roll</translation>
    </message>
    <message>
        <source>Nová družina...</source>
        <translation>New party...</translation>
    </message>
    <message>
        <source>Přidat aktuální postavu</source>
        <translation>Add the current character</translation>
    </message>
    <message>
        <source>Otevřít postavy...</source>
        <translation>Open characters...</translation>
    </message>
    <message>
        <source>Uložit družinu...</source>
        <translation>Save the party...</translation>
    </message>
    <message>
        <source>Exportovat družinu...</source>
        <translation>Export the party...</translation>
    </message>
    <message>
        <source>Tisk družiny...</source>
        <translation>Print the party...</translation>
    </message>
    <message>
        <source>Okno družiny</source>
        <translation>Party window</translation>
    </message>
    <message>
        <source>Vlastní postava</source>
        <translation>Own character</translation>
    </message>
    <message>
        <source>Družina</source>
        <translation>Party</translation>
    </message>
</context>
<context>
    <name>kex::ui::Tisk</name>
    <message>
        <source>Modul tisku %1 nelze načíst: %2</source>
        <translation>The print module %1 cannot be loaded: %2</translation>
    </message>
    <message>
        <source>Modul tisku %1 nepatří k této verzi programu.</source>
        <translation>The print module %1 does not belong to this version of the program.</translation>
    </message>
    <message>
        <source>Tisk potřebuje modul %1, který není nainstalován (hledán v: %2).</source>
        <translation>Printing needs the module %1, which is not installed (looked for in: %2).</translation>
    </message>
    <message>
        <source>Žádný ze souborů nelze přečíst:</source>
        <translation>None of the files can be read:</translation>
    </message>
    <message>
        <source>Tyto soubory nelze přečíst, jejich karty se nevytisknou:</source>
        <translation>These files cannot be read; their cards will not be printed:</translation>
    </message>
    <message>
        <source>Karty A6, čtyři na stránku A4</source>
        <translation>A6 cards, four to an A4 page</translation>
    </message>
    <message>
        <source>Celá stránka A4 na postavu</source>
        <translation>A whole A4 page per character</translation>
    </message>
    <message>
        <source>Bloky hodnot, deset na stránku A4</source>
        <translation>Stat blocks, ten to an A4 page</translation>
    </message>
</context>
<context>
    <name>kex::ui::basics</name>
    <message>
        <source>Rasa:</source>
        <translation>Race:</translation>
    </message>
    <message>
        <source>Základní povolání</source>
        <translation>Basic class</translation>
    </message>
    <message>
        <source>Pokračovat...</source>
        <translation>Continue...</translation>
    </message>
    <message>
        <source>Po volbě rasy a povolání klikněte na toto tlačítko pro vytvoření základu postavy</source>
        <translation>Having chosen the race and the class, click this button to create the character&apos;s basics</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nová postava nebude vytvořena.</source>
        <translation>No new character will be created.</translation>
    </message>
    <message>
        <source>Základ postavy - rasa a povolání</source>
        <translation>Race and class</translation>
    </message>
</context>
</TS>
