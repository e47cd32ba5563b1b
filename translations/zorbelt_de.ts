<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Browser</name>
    <message>
        <source>Remove %1?</source>
        <translation>%1 entfernen?</translation>
    </message>
    <message>
        <source>The name was chosen in another branch; this is the entry of that name in the branch shown.</source>
        <translation>Der Name wurde in einem anderen Zweig gewählt; dies ist der Eintrag dieses Namens im angezeigten Zweig.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove %1 for good?</source>
        <translation>%1 endgültig entfernen?</translation>
    </message>
    <message>
        <source>This drive has no trash (%1), so the entry cannot be brought back.</source>
        <translation>Dieses Laufwerk hat keinen Papierkorb (%1), der Eintrag kann also nicht zurückgeholt werden.</translation>
    </message>
    <message>
        <source>&amp;Remove for good</source>
        <translation>&amp;Endgültig entfernen</translation>
    </message>
    <message>
        <source>Waiting for another window to finish saving in %1...</source>
        <translation>Warten, bis ein anderes Fenster das Speichern in %1 beendet hat...</translation>
    </message>
    <message>
        <source>The boxes hold changes not saved with Update.</source>
        <translation>Die Felder enthalten Änderungen, die nicht mit „Aktualisieren“ gespeichert wurden.</translation>
    </message>
    <message>
        <source>%1 has changes not saved with Update.</source>
        <translation>%1 hat Änderungen, die nicht mit „Aktualisieren“ gespeichert wurden.</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>%1 was changed on disk since. Move it to the trash anyway?</source>
        <translation>%1 wurde seitdem auf dem Datenträger geändert. Trotzdem in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Another program or window wrote it after this window did; from the trash it can still be restored.</source>
        <translation>Ein anderes Programm oder Fenster hat ihn nach diesem Fenster geschrieben; aus dem Papierkorb kann er noch wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>&amp;Move to trash</source>
        <translation>In den &amp;Papierkorb</translation>
    </message>
    <message>
        <source>%1 is taken: another entry stands under that name now. Restore it as %2?</source>
        <translation>%1 ist vergeben: Unter diesem Namen steht jetzt ein anderer Eintrag. Als %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>The entry that took the name stays as it is.</source>
        <translation>Der Eintrag, der den Namen trägt, bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>Restore &amp;as %1</source>
        <translation>&amp;Als %1 wiederherstellen</translation>
    </message>
    <message>
        <source>Loading %1…</source>
        <translation>%1 wird geladen…</translation>
    </message>
    <message>
        <source>Stopped. What was read until then is shown.</source>
        <translation>Angehalten. Angezeigt wird, was bis dahin gelesen war.</translation>
    </message>
    <message>
        <source>%1 is not there: the branch shown has no entry of that name, so nothing was removed.</source>
        <translation>%1 ist nicht da: Der angezeigte Zweig hat keinen Eintrag dieses Namens, daher wurde nichts entfernt.</translation>
    </message>
    <message>
        <source>Overwrite saves what this window shows over it. Reload shows what is on disk and drops what you typed. Cancel writes nothing and keeps your text.</source>
        <translation>„Überschreiben“ speichert, was dieses Fenster zeigt, darüber. „Einlesen“ zeigt, was auf dem Datenträger steht, und verwirft, was Sie eingegeben haben. „Abbrechen“ schreibt nichts und behält Ihren Text.</translation>
    </message>
    <message>
        <source>Overwrite writes %1 back as it was before that Update, replacing what is on disk now. Reload shows what is on disk now and keeps the step to undo later. Cancel writes nothing.</source>
        <translation>„Überschreiben“ schreibt %1 so zurück, wie es vor dieser Aktualisierung war, und ersetzt, was jetzt auf dem Datenträger steht. „Einlesen“ zeigt, was jetzt auf dem Datenträger steht, und behält den Schritt, um ihn später rückgängig zu machen. „Abbrechen“ schreibt nichts.</translation>
    </message>
    <message>
        <source>Overwrite writes %1 again as that Update left it, replacing what is on disk now. Reload shows what is on disk now and keeps the step to redo later. Cancel writes nothing.</source>
        <translation>„Überschreiben“ schreibt %1 wieder so, wie diese Aktualisierung es hinterließ, und ersetzt, was jetzt auf dem Datenträger steht. „Einlesen“ zeigt, was jetzt auf dem Datenträger steht, und behält den Schritt, um ihn später zu wiederholen. „Abbrechen“ schreibt nichts.</translation>
    </message>
    <message>
        <source>Stopped. The file did not answer in time, so nothing read from it is shown.</source>
        <translation>Angehalten. Die Datei hat nicht rechtzeitig geantwortet, daher wird nichts daraus Gelesenes angezeigt.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Save merged</source>
        <translation>Zusammengeführt speichern</translation>
    </message>
    <message>
        <source>Overwrite writes %1 as you chose, replacing what is on disk now. Reload shows what is on disk now. Cancel writes nothing.</source>
        <translation>„Überschreiben“ schreibt %1 so, wie Sie es gewählt haben, und ersetzt, was jetzt auf dem Datenträger steht. „Einlesen“ zeigt, was jetzt auf dem Datenträger steht. „Abbrechen“ schreibt nichts.</translation>
    </message>
</context>
<context>
    <name>CommandLineText</name>
    <message>
        <source>Keeps a personal catalogue of values and links in a folder tree.</source>
        <translation>Führt einen persönlichen Katalog von Werten und Verweisen in einem Ordnerbaum.</translation>
    </message>
    <message>
        <source>The catalogue folder to open. Without it: the folder Database beside the program where there is one, else Zorbelt/Database in your data folder.</source>
        <translation>Der zu öffnende Katalogordner. Ohne ihn: der Ordner Database neben dem Programm, wo es einen gibt, sonst Zorbelt/Database in Ihrem Datenordner.</translation>
    </message>
    <message>
        <source>[CATALOGUE]</source>
        <translation>[KATALOG]</translation>
    </message>
    <message>
        <source>one catalogue at a time, not %1</source>
        <translation>nur ein Katalog auf einmal, nicht %1</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: Diesen Ordner gibt es nicht</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <translation>%1: Das ist kein Ordner</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read (permission denied)</source>
        <translation>%1: Der Ordner kann nicht gelesen werden (Zugriff verweigert)</translation>
    </message>
</context>
<context>
    <name>LinksText</name>
    <message>
        <source>Stopped: the output passed %1.</source>
        <translation>Angehalten: Die Ausgabe überschritt %1.</translation>
    </message>
    <message>
        <source>Stopped. What came until then is shown.</source>
        <translation>Angehalten. Angezeigt wird, was bis dahin kam.</translation>
    </message>
    <message>
        <source>Checking ports: %1 of %2 done…</source>
        <translation>Ports werden geprüft: %1 von %2 erledigt…</translation>
    </message>
    <message>
        <source>an ELF executable</source>
        <translation>ein ausführbares ELF-Programm</translation>
    </message>
    <message>
        <source>a script (it begins with #!)</source>
        <translation>ein Skript (es beginnt mit #!)</translation>
    </message>
    <message>
        <source>a Windows executable</source>
        <translation>ein ausführbares Windows-Programm</translation>
    </message>
    <message>
        <source>a file of the type .%1, which is run, not shown</source>
        <translation>eine Datei vom Typ .%1, die ausgeführt, nicht angezeigt wird</translation>
    </message>
    <message>
        <source>a program (%1)</source>
        <translation>ein Programm (%1)</translation>
    </message>
    <message>
        <source>%1 is %2. Zorbelt shows files; it does not run them, so it was not handed to its associated program.</source>
        <translation>%1 ist %2. Zorbelt zeigt Dateien; es führt sie nicht aus, daher wurde sie nicht an ihr zugeordnetes Programm übergeben.</translation>
    </message>
    <message>
        <source>The target has no part between &quot;%1&quot; and &quot;%2&quot;.</source>
        <translation>Das Ziel hat keinen Teil zwischen „%1“ und „%2“.</translation>
    </message>
    <message>
        <source>Using associated program...</source>
        <translation>Zugeordnetes Programm wird verwendet...</translation>
    </message>
    <message>
        <source>Load timeout. Using associated program...</source>
        <translation>Zeitüberschreitung beim Laden. Zugeordnetes Programm wird verwendet...</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device: what it sent within %2 seconds is shown. It is not handed to another program, which could not show it either.</source>
        <translation>%1 ist eine Pipe oder ein Gerät: Angezeigt wird, was innerhalb von %2 Sekunden kam. Es wird keinem anderen Programm übergeben, das es ebenso wenig zeigen könnte.</translation>
    </message>
    <message numerus="yes">
        <source>Running… %Ln line(s) so far</source>
        <translation>
            <numerusform>Läuft… bisher %Ln Zeile</numerusform>
            <numerusform>Läuft… bisher %Ln Zeilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>The text was opened from %1, whose branch is gone. Save it here?</source>
        <translation>Der Text wurde aus %1 geöffnet, dessen Zweig nicht mehr besteht. Hier speichern?</translation>
    </message>
    <message>
        <source>The text was opened from %1, and another branch is shown. Where should it be saved?</source>
        <translation>Der Text wurde aus %1 geöffnet, und ein anderer Zweig wird angezeigt. Wo soll er gespeichert werden?</translation>
    </message>
    <message>
        <source>Saving here replaces %1.</source>
        <translation>Hier zu speichern ersetzt %1.</translation>
    </message>
    <message>
        <source>Saving here makes a new entry, %1.</source>
        <translation>Hier zu speichern legt einen neuen Eintrag an, %1.</translation>
    </message>
    <message>
        <source>Save &amp;there, in %1</source>
        <translation>&amp;Dort speichern, in %1</translation>
    </message>
    <message>
        <source>&amp;Replace %1</source>
        <translation>%1 &amp;ersetzen</translation>
    </message>
    <message>
        <source>Save &amp;here as %1</source>
        <translation>&amp;Hier speichern als %1</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Einlesen</translation>
    </message>
    <message>
        <source>Save writes them now, as Update does. Discard drops them. Cancel keeps them and stays where you are.</source>
        <translation>„Speichern“ schreibt sie jetzt, wie „Aktualisieren“. „Verwerfen“ verwirft sie. „Abbrechen“ behält sie und bleibt, wo Sie sind.</translation>
    </message>
    <message>
        <source>The catalogue folder %1 does not exist.

Create it now? No ends the program.</source>
        <translation>Der Katalogordner %1 existiert nicht.

Jetzt anlegen? „Nein“ beendet das Programm.</translation>
    </message>
    <message>
        <source>Yes makes it empty. With the demo fills it with a few entries of each kind to try, which you may remove later.</source>
        <translation>Ja legt ihn leer an. Mit der Demo füllt ihn mit einigen Einträgen jeder Art zum Ausprobieren, die Sie später entfernen können.</translation>
    </message>
    <message>
        <source>With the &amp;demo</source>
        <translation>Mit der &amp;Demo</translation>
    </message>
</context>
<context>
    <name>PlatformText</name>
    <message>
        <source>No program could be started for %1.</source>
        <translation>Für %1 konnte kein Programm gestartet werden.</translation>
    </message>
    <message>
        <source>The command ended abnormally (%1).</source>
        <translation>Der Befehl endete unerwartet (%1).</translation>
    </message>
    <message>
        <source>The command ended with exit status %1.</source>
        <translation>Der Befehl endete mit dem Rückgabewert %1.</translation>
    </message>
    <message>
        <source>A setting needs an application, a section and a key.</source>
        <translation>Eine Einstellung braucht eine Anwendung, einen Abschnitt und einen Schlüssel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an application name.</source>
        <translation>„%1“ ist kein Anwendungsname.</translation>
    </message>
    <message>
        <source>No value %1 in HKEY_CURRENT_USER\%2</source>
        <translation>Kein Wert %1 in HKEY_CURRENT_USER\%2</translation>
    </message>
    <message>
        <source>No settings file %1 (%2)</source>
        <translation>Keine Einstellungsdatei %1 (%2)</translation>
    </message>
    <message>
        <source>No key %1 in [%2] of %3</source>
        <translation>Kein Schlüssel %1 in [%2] von %3</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>%1 was changed on disk since you opened it.</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit Sie ihn geöffnet haben.</translation>
    </message>
    <message>
        <source>%1 was removed from disk since you opened it.</source>
        <translation>%1 wurde vom Datenträger entfernt, seit Sie ihn geöffnet haben.</translation>
    </message>
    <message>
        <source>%1 already exists on disk, and this window has not opened it.</source>
        <translation>%1 gibt es auf dem Datenträger schon, und dieses Fenster hat ihn nicht geöffnet.</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Zweig</translation>
    </message>
    <message>
        <source>Value node</source>
        <translation>Werteknoten</translation>
    </message>
    <message>
        <source>File link</source>
        <translation>Dateiverweis</translation>
    </message>
    <message>
        <source>DOS link</source>
        <translation>DOS-Verweis</translation>
    </message>
    <message>
        <source>Registry link</source>
        <translation>Registry-Verweis</translation>
    </message>
    <message>
        <source>Device link</source>
        <translation>Geräteverweis</translation>
    </message>
    <message>
        <source>Port link</source>
        <translation>Port-Verweis</translation>
    </message>
    <message>
        <source>The entry holds %1 MiB of text; the value box holds at most %2 MiB, so it was not opened.</source>
        <translation>Der Eintrag enthält %1 MiB Text; das Wertefeld fasst höchstens %2 MiB, daher wurde er nicht geöffnet.</translation>
    </message>
    <message>
        <source>This is a device or a pipe, not an entry file, so it was not opened.</source>
        <translation>Dies ist ein Gerät oder eine Pipe, keine Eintragsdatei, daher wurde es nicht geöffnet.</translation>
    </message>
    <message>
        <source>The text holds U+%1, half of a character, which no file can store; nothing was written.</source>
        <translation>Der Text enthält U+%1, ein halbes Zeichen, das keine Datei speichern kann; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>%1 is no longer in the trash: it was emptied, or the file was restored or deleted there.</source>
        <translation>%1 ist nicht mehr im Papierkorb: Er wurde geleert, oder die Datei wurde dort wiederhergestellt oder gelöscht.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>%1 cannot be made.</source>
        <translation>%1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>a value that holds a comma, or begins with a blank or a double quote, is kept between double quotes, and then it cannot hold a double quote of its own. Nothing was written.</source>
        <translation>Ein Wert, der ein Komma enthält oder mit einem Leerzeichen oder einem doppelten Anführungszeichen beginnt, steht zwischen doppelten Anführungszeichen und kann dann selbst keines enthalten. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) cannot be kept as it stands: %3</source>
        <translation>Zeile %1 („%2“) kann nicht so gespeichert werden, wie sie steht: %3</translation>
    </message>
    <message>
        <source>The target cannot be kept as it stands: </source>
        <translation>Das Ziel kann nicht so gespeichert werden, wie es steht: </translation>
    </message>
    <message>
        <source>&quot;%1&quot; begins with a dot, so it would be hidden and never listed. Type a name before the dot.</source>
        <translation>„%1“ beginnt mit einem Punkt, wäre also verborgen und würde nie aufgelistet. Geben Sie vor dem Punkt einen Namen ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name in this branch: a name may not hold &quot;%2&quot;, nor be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>„%1“ ist kein Name in diesem Zweig: Ein Name darf „%2“ nicht enthalten und weder „.“ noch „..“ sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which file names on USB sticks and Windows cannot hold. Choose a name without it.</source>
        <translation>„%1“ enthält „%2“, das Dateinamen auf USB-Sticks und unter Windows nicht enthalten können. Wählen Sie einen Namen ohne dieses Zeichen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a control character (U+%2), which file names on USB sticks and Windows cannot hold.</source>
        <translation>„%1“ enthält ein Steuerzeichen (U+%2), das Dateinamen auf USB-Sticks und unter Windows nicht enthalten können.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in %2, which file names on USB sticks and Windows cannot end in.</source>
        <translation>„%1“ endet auf %2, worauf Dateinamen auf USB-Sticks und unter Windows nicht enden können.</translation>
    </message>
    <message>
        <source>a dot</source>
        <translation>einen Punkt</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>ein Leerzeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a device&apos;s name on Windows (%2), which no file there can have. Choose another name.</source>
        <translation>„%1“ ist unter Windows der Name eines Geräts (%2), den dort keine Datei tragen kann. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The name is %1 bytes long; file names hold at most 255.</source>
        <translation>Der Name ist %1 Bytes lang; Dateinamen fassen höchstens 255.</translation>
    </message>
    <message>
        <source>%1: it holds only files no list shows (%2).</source>
        <translation>%1: Er enthält nur Dateien, die keine Liste zeigt (%2).</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> und %n weiterer</numerusform>
            <numerusform> und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>the Recycle Bin would not take it</source>
        <translation>der Papierkorb würde sie nicht aufnehmen</translation>
    </message>
    <message>
        <source>%1 is still there.</source>
        <translation>%1 ist noch da.</translation>
    </message>
    <message>
        <source>%1 was deleted for good: the Recycle Bin did not take it.</source>
        <translation>%1 wurde endgültig gelöscht: der Papierkorb hat sie nicht aufgenommen.</translation>
    </message>
    <message>
        <source>The Recycle Bin did not give %1 back.</source>
        <translation>Der Papierkorb hat %1 nicht zurückgegeben.</translation>
    </message>
    <message>
        <source>%1 has no Recycle Bin</source>
        <translation>%1 hat keinen Papierkorb</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Can&apos;t open node!</source>
        <translation>Knoten kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Can&apos;t add!</source>
        <translation>Hinzufügen nicht möglich!</translation>
    </message>
    <message>
        <source>Can&apos;t remove!</source>
        <translation>Entfernen nicht möglich!</translation>
    </message>
    <message>
        <source>Can&apos;t update!</source>
        <translation>Aktualisieren nicht möglich!</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Nicht gespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Can&apos;t undo!</source>
        <translation>Rückgängig nicht möglich!</translation>
    </message>
    <message>
        <source>Can&apos;t redo!</source>
        <translation>Wiederholen nicht möglich!</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>zorbelt::Commands</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Update (%1)</source>
        <translation>Aktualisieren (%1)</translation>
    </message>
    <message>
        <source>R&amp;efresh</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Refresh (%1)</source>
        <translation>Neu laden (%1)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
</context>
<context>
    <name>zorbelt::DirList</name>
    <message>
        <source>Level %1, %2</source>
        <translation>Ebene %1, %2</translation>
    </message>
</context>
<context>
    <name>zorbelt::EntryList</name>
    <message>
        <source>%1
A sync tool&apos;s conflict copy of %2</source>
        <translation>%1
Konfliktkopie eines Synchronisationsprogramms von %2</translation>
    </message>
</context>
<context>
    <name>zorbelt::FindResults</name>
    <message>
        <source>Port link entries open only when the port-check tool Kelvorn.exe lies beside the program.</source>
        <translation>Port-Verweise öffnen sich nur, wenn das Port-Prüfprogramm Kelvorn.exe neben dem Programm liegt.</translation>
    </message>
    <message>
        <source>The window offers %1 entries disabled, so they are not opened.</source>
        <translation>Das Fenster bietet %1-Einträge deaktiviert an, daher werden sie nicht geöffnet.</translation>
    </message>
    <message>
        <source>, unavailable</source>
        <translation>, nicht verfügbar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Zweig</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Matching line</source>
        <translation>Passende Zeile</translation>
    </message>
</context>
<context>
    <name>zorbelt::FindWindow</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Part of a name</source>
        <translation>Teil eines Namens</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Search &amp;values too</source>
        <translation>Auch &amp;Werte durchsuchen</translation>
    </message>
    <message>
        <source>Search values too</source>
        <translation>Auch Werte durchsuchen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln &amp;result(s)</source>
        <translation>
            <numerusform>%Ln &amp;Ergebnis</numerusform>
            <numerusform>%Ln &amp;Ergebnisse</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbelt::HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Aufbewahrt</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>&amp;Versions, newest first:</source>
        <translation>&amp;Versionen, neueste zuerst:</translation>
    </message>
    <message>
        <source>This version</source>
        <translation>Diese Version</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>&amp;This version (- not in the entry now):</source>
        <translation>&amp;Diese Version (- nicht im jetzigen Eintrag):</translation>
    </message>
    <message>
        <source>N&amp;ow (+ not in this version):</source>
        <translation>&amp;Jetzt (+ nicht in dieser Version):</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Merged &amp;items:</source>
        <translation>Ergebnis der &amp;Zusammenführung:</translation>
    </message>
    <message>
        <source>Save &amp;merged</source>
        <translation>Zusammengeführt &amp;speichern</translation>
    </message>
    <message>
        <source>Keep the &amp;entry&apos;s</source>
        <translation>Den des &amp;Eintrags behalten</translation>
    </message>
    <message>
        <source>Keep the &amp;copy&apos;s</source>
        <translation>Den der &amp;Kopie behalten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open an entry to see its history.</source>
        <translation>Öffnen Sie einen Eintrag, um seinen Verlauf zu sehen.</translation>
    </message>
    <message numerus="yes">
        <source>%n version(s) of %1 kept</source>
        <translation>
            <numerusform>%Ln Version von %1 aufbewahrt</numerusform>
            <numerusform>%Ln Versionen von %1 aufbewahrt</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1 −%2</source>
        <translation>+%1 −%2</translation>
    </message>
    <message>
        <source>%1 added, %2 removed</source>
        <translation>%1 hinzugefügt, %2 entfernt</translation>
    </message>
    <message>
        <source>%1 is a sync tool&apos;s conflict copy of %2.</source>
        <translation>%1 ist die Konfliktkopie eines Synchronisationsprogramms von %2.</translation>
    </message>
    <message>
        <source>A link holds one target: keep the entry&apos;s or the copy&apos;s.</source>
        <translation>Eine Verknüpfung hat ein Ziel: Behalten Sie das des Eintrags oder das der Kopie.</translation>
    </message>
    <message>
        <source>Merged against what both started from: what either side added is kept, what one side removed is removed, and a place both changed differently keeps both, marked. Nothing is written until Save merged.</source>
        <translation>Zusammengeführt gegen den gemeinsamen Ausgangsstand: Was eine Seite hinzugefügt hat, bleibt; was eine Seite entfernt hat, wird entfernt; eine Stelle, die beide verschieden geändert haben, behält beides, markiert. Geschrieben wird erst mit „Zusammengeführt speichern“.</translation>
    </message>
    <message>
        <source>No version both started from was found: everything either holds is kept. Nothing is written until Save merged.</source>
        <translation>Kein gemeinsamer Ausgangsstand wurde gefunden: Alles, was eine der beiden Seiten enthält, bleibt. Geschrieben wird erst mit „Zusammengeführt speichern“.</translation>
    </message>
    <message>
        <source>the entry</source>
        <translation>der Eintrag</translation>
    </message>
    <message>
        <source>the copy</source>
        <translation>die Kopie</translation>
    </message>
    <message>
        <source>the entry; both changed this place</source>
        <translation>der Eintrag; beide haben diese Stelle geändert</translation>
    </message>
    <message>
        <source>the copy; both changed this place</source>
        <translation>die Kopie; beide haben diese Stelle geändert</translation>
    </message>
    <message>
        <source>both</source>
        <translation>beide</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <source>Merged items</source>
        <translation>Zusammengeführte Werte</translation>
    </message>
</context>
<context>
    <name>zorbelt::LinkView</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>The selection is longer than %1 Mi characters; its first %1 Mi characters were copied.</source>
        <translation>Die Auswahl ist länger als %1 Mi Zeichen; ihre ersten %1 Mi Zeichen wurden kopiert.</translation>
    </message>
</context>
<context>
    <name>zorbelt::ValuePane</name>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>zorbelt::Window</name>
    <message>
        <source>&amp;Database</source>
        <translation>&amp;Datenbank</translation>
    </message>
    <message>
        <source>Add/Re&amp;move</source>
        <translation>Hin&amp;zufügen/Entfernen</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>&amp;Node</source>
        <translation>&amp;Knoten</translation>
    </message>
    <message>
        <source>&amp;Load via associated program</source>
        <translation>Mit zugeordnetem Programm &amp;laden</translation>
    </message>
    <message>
        <source>Branches</source>
        <translation>Zweige</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>%1 — a command runs; Escape stops it</source>
        <translation>%1 — ein Befehl läuft; Escape hält ihn an</translation>
    </message>
    <message>
        <source>&amp;Branch</source>
        <translation>Zwe&amp;ig</translation>
    </message>
    <message>
        <source>&amp;Value node</source>
        <translation>&amp;Werteknoten</translation>
    </message>
    <message>
        <source>&amp;File link</source>
        <translation>Da&amp;teiverweis</translation>
    </message>
    <message>
        <source>D&amp;OS link</source>
        <translation>D&amp;OS-Verweis</translation>
    </message>
    <message>
        <source>Re&amp;gistry link</source>
        <translation>&amp;Registry-Verweis</translation>
    </message>
    <message>
        <source>Dev&amp;ice link</source>
        <translation>&amp;Geräteverweis</translation>
    </message>
    <message>
        <source>&amp;Port link</source>
        <translation>&amp;Port-Verweis</translation>
    </message>
</context>
</TS>
