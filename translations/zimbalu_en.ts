<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>Accessible</name>
    <message>
        <source>Muster</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Wähle ein Muster</source>
        <translation>Pick a pattern</translation>
    </message>
    <message>
        <source>Größe des Musters</source>
        <translation>Size of the pattern</translation>
    </message>
    <message>
        <source>Zahl der Zeilen und Spalten</source>
        <translation>Number of rows and columns</translation>
    </message>
    <message>
        <source>Wiederholen ab Spalte</source>
        <translation>Repeat from column</translation>
    </message>
    <message>
        <source>Das Muster beginnt ab dieser Spalte von vorn</source>
        <translation>The pattern starts again from this column</translation>
    </message>
    <message>
        <source>, Zeichen </source>
        <translation>, mark </translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>, gewählt</source>
        <translation>, chosen</translation>
    </message>
    <message>
        <source>Entwurf</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Muster zeichnen</source>
        <translation>Draw the pattern</translation>
    </message>
    <message>
        <source>Dieses Muster wählen</source>
        <translation>Pick this pattern</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Pick a colour</translation>
    </message>
    <message>
        <source>Malfeld</source>
        <translation>Painting box</translation>
    </message>
    <message>
        <source>Muster laden</source>
        <translation>Load a pattern</translation>
    </message>
    <message>
        <source>Muster malen</source>
        <translation>Paint the pattern</translation>
    </message>
    <message>
        <source>Malkasten</source>
        <translation>Paint box</translation>
    </message>
    <message>
        <source>Radierer</source>
        <translation>Rubber</translation>
    </message>
    <message>
        <source>Weitere Farben</source>
        <translation>More colours</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Colour picker</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2, </source>
        <translation>Row %1, column %2, </translation>
    </message>
    <message>
        <source>Drücken</source>
        <translation>Press</translation>
    </message>
    <message>
        <source>Spalte %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>Row %1</translation>
    </message>
</context>
<context>
    <name>CleanUp</name>
    <message>
        <source>Bitte den letzten Tag angeben, dessen Ergebnisse gelöscht werden sollen, zum Beispiel:
  zimbalu --ergebnisse-loeschen-bis 2026-07-31
</source>
        <translation>Please give the last day whose results are to be deleted, for example:
  zimbalu --ergebnisse-loeschen-bis 2026-07-31
</translation>
    </message>
    <message>
        <source>„%1“ ist kein gültiges Datum. Bitte als Jahr-Monat-Tag angeben, zum Beispiel 2026-07-31.
</source>
        <translation>“%1” is not a valid date. Please give it as year-month-day, for example 2026-07-31.
</translation>
    </message>
    <message>
        <source>Nach --ordner fehlt der Ordner, zum Beispiel: --ordner /srv/zimbalu/ergebnisse
</source>
        <translation>The folder is missing after --ordner, for example: --ordner /srv/zimbalu/ergebnisse
</translation>
    </message>
    <message>
        <source>Es ist kein Ergebnisordner eingestellt. Er steht in zimbalu.conf unter [Ergebnisse] als Ordner=…, oder er wird mit --ordner ORDNER angegeben.
</source>
        <translation>No results folder is set. It is set in zimbalu.conf under [Ergebnisse] as Ordner=…, or given with --ordner FOLDER.
</translation>
    </message>
    <message>
        <source>Den Ergebnisordner „%1“ gibt es nicht, oder er kann nicht gelesen werden.
</source>
        <translation>The results folder “%1” does not exist, or it cannot be read.
</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ gab es bis einschließlich %2 keine Ergebnisse zu löschen.
</source>
        <translation>The folder “%1” had no results up to and including %2 to delete.
</translation>
    </message>
    <message>
        <source>Gelöscht: %1 bis einschließlich %2 aus %3 im Ordner „%4“:
</source>
        <extracomment>%1 the lines, %2 the last day, %3 the files, %4 the folder; the files&apos; names follow</extracomment>
        <translation>Deleted: %1 up to and including %2 from %3 in the folder “%4”:
</translation>
    </message>
    <message>
        <source>Nicht geändert werden konnte %1 (fehlt die Berechtigung, sie zu lesen und zu schreiben?):
</source>
        <translation>%1 could not be changed (is the permission to read and write it missing?):
</translation>
    </message>
    <message>
        <source>Nicht geändert werden konnten %1 (fehlt die Berechtigung, sie zu lesen und zu schreiben?):
</source>
        <translation>%1 could not be changed (is the permission to read and write them missing?):
</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>dunkelgrau</source>
        <translation>dark grey</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>hellgrau</source>
        <translation>light grey</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>red</translation>
    </message>
    <message>
        <source>dunkelrot</source>
        <translation>dark red</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>hot pink</translation>
    </message>
    <message>
        <source>lila</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>braun</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>oliv</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>hellgrün</source>
        <translation>light green</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>green</translation>
    </message>
    <message>
        <source>dunkelgrün</source>
        <translation>dark green</translation>
    </message>
    <message>
        <source>türkis</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>blaugrün</source>
        <translation>teal</translation>
    </message>
    <message>
        <source>hellblau</source>
        <translation>light blue</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>dunkelblau</source>
        <translation>dark blue</translation>
    </message>
</context>
<context>
    <name>Designer</name>
    <message>
        <source>3. Festlegen, wie das Muster zu malen ist!</source>
        <translation>3. Choose how the pattern is to be painted!</translation>
    </message>
    <message>
        <source>2. Malfarbe wählen und Muster zeichnen</source>
        <translation>2. Pick a colour and draw the pattern</translation>
    </message>
    <message>
        <source>1. Zahl der Zeilen und Spalten einstellen</source>
        <translation>1. Set the number of rows and columns</translation>
    </message>
    <message>
        <source>Entwirf mit der Maus ein Muster.</source>
        <translation>Draw a pattern with the mouse.</translation>
    </message>
    <message>
        <source>Das Muster wiederholen ab Spalte: %1</source>
        <translation>Repeat the pattern from column: %1</translation>
    </message>
    <message>
        <source>Es gibt einen Entwurf, der nicht gespeichert wurde. Soll ich ihn wieder öffnen?</source>
        <translation>There is a design that was not saved. Shall I open it again?</translation>
    </message>
    <message>
        <source>Muster noch nicht gespeichert!<byte value="xd"/><byte value="xd"/>Muster speichern?</source>
        <translation>The pattern is not saved yet!<byte value="xd"/><byte value="xd"/>Save the pattern?</translation>
    </message>
    <message>
        <source>Das Muster ist noch leer!<byte value="xd"/><byte value="xd"/>Male zuerst ein Muster, dann kannst du es speichern.</source>
        <translation>The pattern is still empty!<byte value="xd"/><byte value="xd"/>Paint a pattern first, then you can save it.</translation>
    </message>
    <message>
        <source>Das Muster ist noch leer!<byte value="xd"/><byte value="xd"/>Male zuerst ein Muster, dann kannst du es drucken.</source>
        <translation>The pattern is still empty!<byte value="xd"/><byte value="xd"/>Paint a pattern first, then you can print it.</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>antwortet nicht.</source>
        <translation>does not answer.</translation>
    </message>
    <message>
        <source>ist kein vollständiger Pfad (er muss mit / beginnen).</source>
        <translation>is not a full path (it must begin with /).</translation>
    </message>
    <message>
        <source>gibt es nicht.</source>
        <translation>does not exist.</translation>
    </message>
    <message>
        <source>ist kein Ordner.</source>
        <translation>is not a folder.</translation>
    </message>
    <message>
        <source>darf nicht beschrieben werden.</source>
        <translation>may not be written to.</translation>
    </message>
    <message>
        <source>Der Ordner für die Ergebnisse<byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Die Ergebnisse werden nicht aufgeschrieben.</source>
        <translation>The folder for the results<byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>The results are not written down.</translation>
    </message>
    <message>
        <source>darf nicht gelesen werden.</source>
        <translation>may not be read.</translation>
    </message>
    <message>
        <source>Der Klassenordner für die Muster<byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Zimbalu nimmt stattdessen den Ordner<byte value="xd"/><byte value="xd"/>     %3</source>
        <extracomment>%1 the class folder, %2 why it cannot serve, %3 the folder used instead</extracomment>
        <translation>The class folder for the patterns<byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Instead, Zimbalu takes the folder<byte value="xd"/><byte value="xd"/>     %3</translation>
    </message>
    <message>
        <source>Der Muster-Ordner<byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>antwortet nicht.<byte value="xd"/><byte value="xd"/>Versuche es später noch einmal.</source>
        <translation>The pattern folder<byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>does not answer.<byte value="xd"/><byte value="xd"/>Try again later.</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Sound ein/aus</source>
        <translation>Sound on/off</translation>
    </message>
    <message>
        <source>Muster laden</source>
        <translation>Load a pattern</translation>
    </message>
    <message>
        <source>Von vorn beginnen</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Neues Muster entwerfen</source>
        <translation>Design a new pattern</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>End the program</translation>
    </message>
    <message>
        <source>Wie zu malen ist</source>
        <translation>How to paint it</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Show the solution</translation>
    </message>
    <message>
        <source>Neues Muster</source>
        <translation>New pattern</translation>
    </message>
    <message>
        <source>Muster speichern</source>
        <translation>Save the pattern</translation>
    </message>
    <message>
        <source>Muster öffnen</source>
        <translation>Open a pattern</translation>
    </message>
    <message>
        <source>Entwurf drucken</source>
        <translation>Print the design</translation>
    </message>
    <message>
        <source>Entwurf abbrechen</source>
        <translation>Stop designing</translation>
    </message>
    <message>
        <source>Entwurf fertig</source>
        <translation>Design finished</translation>
    </message>
    <message>
        <source>Malfarbe wählen</source>
        <translation>Pick the paint colour</translation>
    </message>
    <message>
        <source>Malfarbe löschen</source>
        <translation>Rub out</translation>
    </message>
    <message>
        <source>Weiter Malfarben</source>
        <translation>More paint colours</translation>
    </message>
    <message>
        <source>Farbe aus Vorlage wählen</source>
        <translation>Take a colour from the pattern</translation>
    </message>
    <message>
        <source>Muster malen</source>
        <translation>Paint the pattern</translation>
    </message>
    <message>
        <source>Muster nachmalen</source>
        <translation>Copy the pattern</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Alle Zimbalu-Dateien (*.mcp, msp, mwt, m18, m09, m27)</source>
        <translation>All Zimbalu files (*.mcp, msp, mwt, m18, m09, m27)</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Muster kopieren</source>
        <translation>Copy the pattern</translation>
    </message>
    <message>
        <source>Muster nachmalen</source>
        <translation>Copy the pattern</translation>
    </message>
    <message>
        <source>Nachmalen</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>und male das Muster rechts nach!</source>
        <translation>and copy the pattern on the right!</translation>
    </message>
    <message>
        <source>Male das Muster im rechten Feld genauso nach.</source>
        <translation>Paint the same pattern in the box on the right.</translation>
    </message>
    <message>
        <source>Muster spiegeln</source>
        <translation>Mirror the pattern</translation>
    </message>
    <message>
        <source>Spiegeln</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>und spiegle sie im rechten Feld!</source>
        <translation>and mirror it in the box on the right!</translation>
    </message>
    <message>
        <source>Male das Muster im rechten Feld gespiegelt, wie in einem Spiegel.</source>
        <translation>Paint the pattern in the box on the right the other way round, as in a mirror.</translation>
    </message>
    <message>
        <source>Muster weitermalen</source>
        <translation>Continue the pattern</translation>
    </message>
    <message>
        <source>Muster weiter malen</source>
        <translation>Continue the pattern</translation>
    </message>
    <message>
        <source>Weitermalen</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>und stelle das Muster fertig!</source>
        <translation>and finish the pattern!</translation>
    </message>
    <message>
        <source>Male das Muster im rechten Feld immer weiter, bis das Feld voll ist.</source>
        <translation>Keep painting the pattern in the box on the right until the box is full.</translation>
    </message>
    <message>
        <source>Muster auf den Kopf stellen</source>
        <translation>Turn the pattern upside down</translation>
    </message>
    <message>
        <source>Muster stürzen</source>
        <translation>Flip the pattern</translation>
    </message>
    <message>
        <source>Stürzen</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>und stelle sie rechts auf den Kopf!</source>
        <translation>and turn it upside down on the right!</translation>
    </message>
    <message>
        <source>Male das Muster im rechten Feld auf dem Kopf: Oben wird unten.</source>
        <translation>Paint the pattern upside down in the box on the right: the top goes to the bottom.</translation>
    </message>
    <message>
        <source>Muster rechts drehen</source>
        <translation>Turn the pattern right</translation>
    </message>
    <message>
        <source>Nach rechts kippen</source>
        <translation>Tip to the right</translation>
    </message>
    <message>
        <source>und male sie nach rechts gekippt!</source>
        <translation>and paint it tipped to the right!</translation>
    </message>
    <message>
        <source>Rechts kippen</source>
        <translation>Tip right</translation>
    </message>
    <message>
        <source>Rechts drehen</source>
        <translation>Turn right</translation>
    </message>
    <message>
        <source>Male das Muster im rechten Feld nach rechts gekippt.</source>
        <translation>Paint the pattern in the box on the right tipped over to the right.</translation>
    </message>
    <message>
        <source>Muster links drehen</source>
        <translation>Turn the pattern left</translation>
    </message>
    <message>
        <source>Nach links kippen</source>
        <translation>Tip to the left</translation>
    </message>
    <message>
        <source>und male sie nach links gekippt!</source>
        <translation>and paint it tipped to the left!</translation>
    </message>
    <message>
        <source>Links kippen</source>
        <translation>Tip left</translation>
    </message>
    <message>
        <source>Links drehen</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <source>Male das Muster im rechten Feld nach links gekippt.</source>
        <translation>Paint the pattern in the box on the right tipped over to the left.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>de_DE</source>
        <extracomment>The locale whose numbers, dates and alphabetical order the overview uses.</extracomment>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>The form of a date in the overview and on its printed summary.</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Keine Ergebnisdatei in diesem Ordner</source>
        <translation>No results file in this folder</translation>
    </message>
    <message>
        <source>%1 aus %2</source>
        <extracomment>%1 the lines, %2 the files (&quot;12 Zeilen aus 3 Dateien&quot;)</extracomment>
        <translation>%1 from %2</translation>
    </message>
    <message>
        <source>Zeile</source>
        <translation>line</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation>files</translation>
    </message>
    <message>
        <source>, davon %1 angezeigt</source>
        <translation>, %1 of them shown</translation>
    </message>
    <message>
        <source>%1 übersprungen</source>
        <translation>%1 skipped</translation>
    </message>
    <message>
        <source>nicht lesbar: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>nicht lesbar sind: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>Child: %1</translation>
    </message>
    <message>
        <source>alle Kinder</source>
        <translation>all children</translation>
    </message>
    <message>
        <source>Muster: %1</source>
        <translation>Pattern: %1</translation>
    </message>
    <message>
        <source>alle Muster</source>
        <translation>all patterns</translation>
    </message>
    <message>
        <source>Art: %1</source>
        <translation>Kind: %1</translation>
    </message>
    <message>
        <source>alle Arten</source>
        <translation>all kinds</translation>
    </message>
    <message>
        <source>vom %1 bis %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>ab %1</source>
        <translation>from %1</translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation>up to %1</translation>
    </message>
    <message>
        <source>alle Tage</source>
        <translation>all days</translation>
    </message>
    <message>
        <source>Ergebnisse-%1</source>
        <translation>Results-%1</translation>
    </message>
    <message>
        <source>(ohne Namen)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>Ergebnisse – Malen mit Zimbalu</source>
        <translation>Results – Painting with Zimbalu</translation>
    </message>
    <message>
        <source>Alle Übungen</source>
        <translation>All exercises</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Der Verlauf zeigt das Kind, das oben unter „Kind“ gewählt ist, und sonst das erste Kind der Auswahl.</source>
        <translation>The progress shows the child chosen above under “Child”, or else the first child of the selection.</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Werkzeuge</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Ordner wählen …</source>
        <translation>Choose folder …</translation>
    </message>
    <message>
        <source>Neu lesen</source>
        <translation>Read again</translation>
    </message>
    <message>
        <source>Als CSV speichern …</source>
        <translation>Save as CSV …</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <source>Als PDF speichern …</source>
        <translation>Save as PDF …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Child:</translation>
    </message>
    <message>
        <source>&amp;Muster:</source>
        <translation>&amp;Pattern:</translation>
    </message>
    <message>
        <source>&amp;Art:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <source>&amp;von:</source>
        <translation>&amp;from:</translation>
    </message>
    <message>
        <source>&amp;bis:</source>
        <translation>&amp;to:</translation>
    </message>
    <message>
        <source>Alle &amp;zeigen</source>
        <translation>Show &amp;all</translation>
    </message>
    <message>
        <source>Ergebnisordner: keiner eingestellt</source>
        <translation>Results folder: none set</translation>
    </message>
    <message>
        <source>Ergebnisordner: %1</source>
        <translation>Results folder: %1</translation>
    </message>
    <message>
        <source>Ergebnisse werden gelesen …</source>
        <translation>Reading the results …</translation>
    </message>
    <message>
        <source>Es ist kein Ergebnisordner eingestellt. Mit „Ordner wählen …“ lässt sich einer wählen.</source>
        <translation>No results folder is set. “Choose folder …” chooses one.</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht, oder er kann nicht gelesen werden.</source>
        <translation>The folder “%1” does not exist, or it cannot be read.</translation>
    </message>
    <message>
        <source>In den Ergebnisordner speichert die Übersicht nichts: Die Datei würde beim nächsten Lesen als Ergebnisse mitgezählt. Bitte einen anderen Ordner wählen.</source>
        <translation>The overview saves nothing into the results folder: the file would be counted as results the next time it is read. Please choose another folder.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden.</source>
        <translation>The file “%1” could not be saved.</translation>
    </message>
    <message>
        <source>Gespeichert: %1 in „%2“</source>
        <translation>Saved: %1 in “%2”</translation>
    </message>
    <message>
        <source>In den Ergebnisordner speichert die Übersicht nichts. Bitte einen anderen Ordner wählen.</source>
        <translation>The overview saves nothing into the results folder. Please choose another folder.</translation>
    </message>
    <message>
        <source>Gespeichert: „%1“</source>
        <translation>Saved: “%1”</translation>
    </message>
    <message>
        <source>Ergebnisordner wählen</source>
        <translation>Choose the results folder</translation>
    </message>
    <message>
        <source>Tabelle als CSV speichern</source>
        <translation>Save the table as CSV</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Zusammenfassung drucken</source>
        <translation>Print the summary</translation>
    </message>
    <message>
        <source>Der Drucker hat die Zusammenfassung nicht angenommen. Ist ein Drucker eingerichtet? Mit „Als PDF speichern …“ lässt sie sich als Datei sichern.</source>
        <translation>The printer did not take the summary. Is a printer set up? “Save as PDF …” keeps it as a file.</translation>
    </message>
    <message>
        <source>Zusammenfassung als PDF speichern</source>
        <translation>Save the summary as PDF</translation>
    </message>
    <message>
        <source>Für diese Auswahl gibt es keine Übungen.</source>
        <translation>There are no exercises for this selection.</translation>
    </message>
    <message>
        <source>%1 hat in dieser Auswahl keine Übungen.</source>
        <translation>%1 has no exercises in this selection.</translation>
    </message>
    <message>
        <source>Verlauf von %1</source>
        <translation>Progress of %1</translation>
    </message>
    <message>
        <source> am %1</source>
        <translation> on %1</translation>
    </message>
    <message>
        <source> vom %1 bis %2</source>
        <translation> from %1 to %2</translation>
    </message>
    <message>
        <source>Übung</source>
        <translation>exercise</translation>
    </message>
    <message>
        <source>Übungen</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Sekunden (oben)</source>
        <translation>Seconds (top)</translation>
    </message>
    <message>
        <source>Fehler (unten)</source>
        <translation>Mistakes (bottom)</translation>
    </message>
    <message>
        <source>fertig</source>
        <translation>finished</translation>
    </message>
    <message>
        <source>nicht fertig</source>
        <translation>not finished</translation>
    </message>
    <message>
        <source>Sekunden je Übung</source>
        <translation>Seconds per exercise</translation>
    </message>
    <message>
        <source>Fehler je Übung</source>
        <translation>Mistakes per exercise</translation>
    </message>
    <message>
        <source>Übungen nach Datum und Uhrzeit</source>
        <translation>Exercises by date and time</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Konto</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Muster</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Felder</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>Richtige</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Mistakes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Sekunden (Median)</source>
        <translation>Seconds (median)</translation>
    </message>
    <message>
        <source>zuletzt</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Ergebnisse – Zusammenfassung</source>
        <translation>Results – Summary</translation>
    </message>
    <message>
        <source>Gedruckt am %1</source>
        <translation>Printed on %1</translation>
    </message>
    <message>
        <source>Ordner: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>Auswahl: %1</source>
        <translation>Selection: %1</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Übungen</source>
        <comment>counted</comment>
        <translation>exercises</translation>
    </message>
    <message>
        <source>dd.MM.</source>
        <extracomment>A day on the chart&apos;s axis, without its year: German &quot;17.12.&quot;</extracomment>
        <translation>dd/MM</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>Du hast noch kein Muster<byte value="xd"/>aus der Liste gewählt!</source>
        <translation>You have not picked a pattern<byte value="xd"/>from the list yet!</translation>
    </message>
    <message>
        <source>Das Muster wurde nicht gespeichert.<byte value="xd"/><byte value="xd"/>In den Klassenordner<byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>dürfen nur die speichern, die dazu berechtigt sind<byte value="xd"/>(zum Beispiel die Lehrerinnen und Lehrer).</source>
        <translation>The pattern was not saved.<byte value="xd"/><byte value="xd"/>In the class folder<byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>only those who are allowed to may save<byte value="xd"/>(the teachers, for example).</translation>
    </message>
    <message>
        <source>Das Muster wurde nicht gespeichert.<byte value="xd"/><byte value="xd"/>Der Ordner<byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>hält die Muster, die mit Zimbalu gekommen sind;<byte value="xd"/>dort darf niemand speichern. Ein eigener Ordner für deine<byte value="xd"/>Muster konnte nicht angelegt werden.</source>
        <translation>The pattern was not saved.<byte value="xd"/><byte value="xd"/>The folder<byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>holds the patterns that came with Zimbalu;<byte value="xd"/>no one may save there. A folder of your own for your<byte value="xd"/>patterns could not be made.</translation>
    </message>
    <message>
        <source>Das Muster wurde nicht gespeichert.<byte value="xd"/><byte value="xd"/>In den Ordner<byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>dürfen nur die speichern, die dazu berechtigt sind.</source>
        <translation>The pattern was not saved.<byte value="xd"/><byte value="xd"/>In the folder<byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>only those who are allowed to may save.</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei <byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>Die Datei gehört %2 und darf nur von ihr oder ihm geändert werden.</source>
        <translation>The file could not be written: <byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>The file belongs to %2, and only they may change it.</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei <byte value="xd"/><byte value="xd"/>     %1</source>
        <translation>The file could not be written: <byte value="xd"/><byte value="xd"/>     %1</translation>
    </message>
    <message>
        <source>Datei schon vorhanden!<byte value="xd"/><byte value="xd"/>Soll ich sie überschreiben?<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>The file is already there!<byte value="xd"/><byte value="xd"/>Shall I write over it?<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei <byte value="xd"/><byte value="xd"/>     %1</source>
        <translation>The file could not be read: <byte value="xd"/><byte value="xd"/>     %1</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Es ist kein Drucker eingerichtet.<byte value="xd"/><byte value="xd"/>Soll das Blatt stattdessen als PDF-Datei gespeichert werden?</source>
        <translation>No printer is set up.<byte value="xd"/><byte value="xd"/>Shall the sheet be saved as a PDF file instead?</translation>
    </message>
    <message>
        <source>Das Blatt konnte nicht gedruckt werden.<byte value="xd"/><byte value="xd"/>Ist ein Drucker eingerichtet?</source>
        <translation>The sheet could not be printed.<byte value="xd"/><byte value="xd"/>Is a printer set up?</translation>
    </message>
    <message>
        <source>Die PDF-Datei konnte nicht gespeichert werden:<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>The PDF file could not be saved:<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Blatt</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Muster: %1</source>
        <translation>Pattern: %1</translation>
    </message>
    <message>
        <source>Richtige:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Fehler:</source>
        <translation>Wrong:</translation>
    </message>
    <message>
        <source>Zeit:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>The printed date&apos;s form: German day.month.year; the chosen language&apos;s usual one.</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Malen mit Zimbalu - %1</source>
        <translation>Painting with Zimbalu - %1</translation>
    </message>
    <message>
        <source>Name: ____________________</source>
        <translation>Name: ____________________</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Die Ergebnisse können nur Lehrkräfte ansehen.</source>
        <translation>Only teachers can look at the results.</translation>
    </message>
    <message>
        <source>Nicht mehrfach auf das Programmsymbol klicken!<byte value="xd"/>
<byte value="xd"/>
Du hast das Programm schon gestartet!!!!</source>
        <translation>Do not click on the program&apos;s icon more than once!<byte value="xd"/>
<byte value="xd"/>
You have already started the program!!!!</translation>
    </message>
    <message>
        <source>Willst du wirklich<byte value="xd"/>aufhören?<byte value="xd"/></source>
        <translation>Do you really<byte value="xd"/>want to stop?<byte value="xd"/></translation>
    </message>
    <message>
        <source>Malen mit Zimbalu</source>
        <translation>Painting with Zimbalu</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Wer malt heute?</source>
        <translation>Who is painting today?</translation>
    </message>
</context>
<context>
    <name>SchoolRules</name>
    <message>
        <source>versteht Zimbalu nicht, erlaubt sind &quot;an&quot; und &quot;aus&quot;</source>
        <translation>is not understood by Zimbalu; &quot;an&quot; and &quot;aus&quot; are allowed</translation>
    </message>
    <message>
        <source>versteht Zimbalu nicht, erlaubt sind ganze Sekunden von 0 bis 3600</source>
        <translation>is not understood by Zimbalu; whole seconds from 0 to 3600 are allowed</translation>
    </message>
    <message>
        <source>ist kein Name einer Gruppe</source>
        <translation>is not the name of a group</translation>
    </message>
    <message>
        <source>kennt Zimbalu nicht</source>
        <translation>is not known to Zimbalu</translation>
    </message>
    <message>
        <source>zimbalu: %1: [Schule] %2=%3 %4; es gilt, was ohne den Eintrag gilt.
</source>
        <extracomment>%1 the file, %2 the key, %3 its value, %4 why it is not taken</extracomment>
        <translation>zimbalu: %1: [Schule] %2=%3 %4; what holds without the entry holds.
</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>Zeit:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Richtige:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Fehler:</source>
        <translation>Wrong:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Vorlage: </source>
        <translation>Model: </translation>
    </message>
    <message>
        <source>Muster: </source>
        <translation>Pattern: </translation>
    </message>
    <message>
        <source>Malfarbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Ein Malspiel der Zimbalu-Werkstatt, 2026</source>
        <translation>A painting game from the Zimbalu workshop, 2026</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Entwerfen</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Lösung verstecken</source>
        <translation>Hide solution</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Show solution</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Noch einmal</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Zimbalu will eine Bildschirmauflösung<byte value="xd"/>von 800 x 600 Punkten oder höher!<byte value="xd"/><byte value="xd"/>Programm wird abgebrochen!</source>
        <translation>Zimbalu needs a screen resolution<byte value="xd"/>of 800 x 600 pixels or more!<byte value="xd"/><byte value="xd"/>The program stops now!</translation>
    </message>
    <message>
        <source>Der Ordner für deine Muster<byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>kann nicht angelegt werden. Eventuell Rechte im Netz prüfen.<byte value="xd"/><byte value="xd"/>Du kannst mit den Mustern malen, die mit Zimbalu gekommen sind;<byte value="xd"/>neue Muster können nicht gespeichert werden.</source>
        <translation>The folder for your patterns<byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>cannot be made. Perhaps check the rights on the network.<byte value="xd"/><byte value="xd"/>You can paint with the patterns that came with Zimbalu;<byte value="xd"/>new patterns cannot be saved.</translation>
    </message>
    <message>
        <source>Verzeichnis %1<byte value="xd"/><byte value="xd"/>noch nicht vorhanden. Lege es neu an!</source>
        <translation>The folder %1<byte value="xd"/><byte value="xd"/>is not there yet. Make it now!</translation>
    </message>
    <message>
        <source>Fehler beim Erzeugen von <byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>Eventuell Rechte im Netz prüfen.</source>
        <translation>This could not be made: <byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>Perhaps check the rights on the network.</translation>
    </message>
    <message>
        <source>Fehler beim Laden des Bildes <byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>Programm wird abgebrochen!</source>
        <translation>The picture could not be loaded: <byte value="xd"/><byte value="xd"/>     %1<byte value="xd"/><byte value="xd"/>The program stops now!</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Diese Stelle ist in der Vorlage leer!</source>
        <translation>This place is empty in the model!</translation>
    </message>
    <message>
        <source>Falsche Farbe! Klicke auf die Farbe, mit der du malen willst!</source>
        <translation>Wrong colour! Click on the colour you want to paint with!</translation>
    </message>
    <message>
        <source>      Wähle eine Farbe in der Vorlage </source>
        <translation>      Pick a colour in the model </translation>
    </message>
    <message numerus="yes">
        <source>       Fertig! Du hast das ganze Muster gemalt und dabei %n Fehler gemacht!</source>
        <translation>
            <numerusform>       Done! You painted the whole pattern and made %n mistake!</numerusform>
            <numerusform>       Done! You painted the whole pattern and made %n mistakes!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Du kannst in %n Sekunden wieder drucken.</source>
        <translation>
            <numerusform>You can print again in %n second.</numerusform>
            <numerusform>You can print again in %n seconds.</numerusform>
        </translation>
    </message>
    <message>
        <source>Klicke auf ÖFFNEN und wähle ein Muster!</source>
        <translation>Click on OPEN and pick a pattern!</translation>
    </message>
    <message>
        <source>Das Blatt ist beim Drucker.</source>
        <translation>The sheet is at the printer.</translation>
    </message>
    <message>
        <source>Das Blatt ist als PDF-Datei gespeichert.</source>
        <translation>The sheet is saved as a PDF file.</translation>
    </message>
    <message>
        <source>         Wähle ein Muster und klicke auf FERTIG!</source>
        <translation>         Pick a pattern and click on DONE!</translation>
    </message>
    <message>
        <source>         Lege fest, wie du das Muster malst. Klicke dann auf FERTIG!</source>
        <translation>         Choose how you will paint the pattern. Then click on DONE!</translation>
    </message>
    <message numerus="yes">
        <source>%n Sekunden</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>       Fertig! Du hast %1 gebraucht und dabei %n Fehler gemacht!</source>
        <translation>
            <numerusform>       Done! You took %1 and made %n mistake!</numerusform>
            <numerusform>       Done! You took %1 and made %n mistakes!</numerusform>
        </translation>
    </message>
</context>
</TS>
