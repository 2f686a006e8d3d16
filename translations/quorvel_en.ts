<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Quorvel</name>
    <message>
        <source>Brask Quorvel ist Freeware.

Das Programm darf kostenlos benutzt werden.
Das unveränderte Programm darf frei weitergegeben werden.
Für Benutzung und Weitergabe wird keine Gebühr verlangt.


GARANTIE- UND HAFTUNGSAUSSCHLUSS

Die Benutzung dieses Programms geschieht auf eigene Gefahr.
Das Programm wird so zur Verfügung gestellt, wie es ist.
Es wird keinerlei Garantie übernommen, weder ausdrücklich noch stillschweigend.
Es wird nicht garantiert, dass das Programm fehlerfrei arbeitet.
Es wird nicht garantiert, dass das Programm ohne Unterbrechung arbeitet.
Es wird nicht garantiert, dass das Programm für einen bestimmten Zweck geeignet ist.
Die angezeigten Messwerte werden von Hand eingegeben und stammen von keinem Messgerät.
Für die Richtigkeit der erzeugten Bilder wird keine Gewähr übernommen.
Der Autor haftet nicht für Schäden, die durch die Benutzung des Programms entstehen.
Er haftet auch nicht für Schäden, die entstehen, weil das Programm nicht benutzt werden kann.
Das gilt für Schäden an Rechnern, Geräten und anderen Programmen.
Das gilt ebenso für verlorene oder beschädigte Daten.
Das gilt auch für entgangenen Gewinn, Arbeitsausfall und alle Folgeschäden.
Die Haftung ist ausgeschlossen, soweit das Gesetz dies zulässt.
Wichtige Daten sollten vor der Benutzung jedes Programms gesichert werden.
Die Weitergabe ist nur in unveränderter Form erlaubt.
Dabei müssen dieser Hinweis und der Haftungsausschluss erhalten bleiben.
Wer das Programm benutzt, erkennt diese Bedingungen an.
Wer mit ihnen nicht einverstanden ist, darf das Programm nicht benutzen.
Sollte eine dieser Bestimmungen unwirksam sein, bleiben die übrigen wirksam.
Das Urheberrecht an dem Programm bleibt beim Autor.</source>
        <translation>Brask Quorvel is freeware.

The program may be used free of charge.
The unchanged program may be passed on freely.
No fee is charged for using or passing it on.


DISCLAIMER OF WARRANTY AND LIABILITY

You use this program at your own risk.
The program is provided as it is.
No warranty of any kind is given, neither express nor implied.
There is no guarantee that the program works without errors.
There is no guarantee that the program works without interruption.
There is no guarantee that the program is fit for a particular purpose.
The readings shown are typed in by hand and come from no measuring instrument.
No responsibility is taken for the correctness of the pictures it makes.
The author is not liable for damage caused by using the program.
Nor is he liable for damage arising because the program cannot be used.
This applies to damage to computers, devices and other programs.
It applies equally to lost or damaged data.
It also applies to lost profits, lost working time and all consequential damage.
Liability is excluded as far as the law permits.
Important data should be backed up before using any program.
Passing it on is allowed only in unchanged form.
This notice and the disclaimer must be kept with it.
Whoever uses the program accepts these terms.
Whoever does not agree with them must not use the program.
Should any of these terms be invalid, the others remain in force.
The copyright in the program remains with the author.</translation>
    </message>
    <message>
        <source>Über Brask Quorvel</source>
        <translation>About Brask Quorvel</translation>
    </message>
    <message>
        <source>Werkzeugseite quorvel.example/tools öffnen</source>
        <translation>Open the tools page quorvel.example/tools</translation>
    </message>
    <message>
        <source>Logo: Startseite quorvel.example öffnen</source>
        <translation>Logo: open the home page quorvel.example</translation>
    </message>
    <message>
        <source>Freeware-Hinweis und Haftungsausschluss</source>
        <translation>Freeware notice and disclaimer</translation>
    </message>
    <message>
        <source>Die Seite %1 konnte nicht geöffnet werden</source>
        <translation>The page %1 could not be opened</translation>
    </message>
    <message>
        <source>kann nicht auf die Standardausgabe schreiben: %1</source>
        <translation>cannot write to standard output: %1</translation>
    </message>
    <message>
        <source>; siehe --help</source>
        <translation>; see --help</translation>
    </message>
    <message>
        <source>die Anzeige im Display (Vorgabe 0.0000)</source>
        <translation>the reading on the display (default 0.0000)</translation>
    </message>
    <message>
        <source>%1
(Vorgabe: %2, wie beim Programmstart)</source>
        <translation>%1
(default: %2, as the program starts)</translation>
    </message>
    <message>
        <source>die Größe des Bildes in Prozent (Vorgabe 100)</source>
        <translation>the picture&apos;s size in percent (default 100)</translation>
    </message>
    <message>
        <source>die Farbe um das Messgerät (Vorgabe white);
transparent lässt sie durchsichtig (nicht bei 75 und 50)</source>
        <translation>the colour around the meter (default white);
transparent leaves it see-through (not at 75 and 50)</translation>
    </message>
    <message>
        <source>das 100-%-Bild in N-facher Größe, 1 bis 16 (auch 1.5),
scharf aus der Vektorzeichnung; seine Auflösung wächst
mit (96 dpi mal N), gedruckt ist es so groß wie bei 1</source>
        <translation>the 100 % picture at N times its size, 1 to 16 (1.5 too),
drawn sharp from the vector drawing; its resolution grows
with it (96 dpi times N), so it prints as large as at 1</translation>
    </message>
    <message>
        <source>dasselbe für den Druck: das Bild mit D dpi, 96 bis 1536,
gedruckt so groß wie das 1:1-Bild</source>
        <translation>the same for print: the picture at D dpi, 96 to 1536,
printing as large as the 1:1 picture</translation>
    </message>
    <message>
        <source>die Sprache der Texte im Bild und der Meldungen
(Vorgabe: die des Desktops, wie im Fenster)</source>
        <translation>the language of the picture&apos;s texts and of the messages
(default: the desktop&apos;s, as in the window)</translation>
    </message>
    <message>
        <source>ein .png- oder .bmp-Bild, eine .svg- oder .pdf-Vektordatei
oder - für PNG auf die Standardausgabe</source>
        <translation>a .png or .bmp picture, a .svg or .pdf vector file,
or - for PNG on standard output</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>diese Hilfe zeigen</source>
        <translation>show this help</translation>
    </message>
    <message>
        <source>die Version zeigen</source>
        <translation>show the version</translation>
    </message>
    <message>
        <source>unbekannte Option &quot;%1%2&quot;</source>
        <translation>unknown option &quot;%1%2&quot;</translation>
    </message>
    <message>
        <source>%1 braucht einen Wert</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>Aufruf: quorvel-render [Optionen] --output DATEI
Zeichnet das Bild des Messgeräts, wie es die Kopier-Schaltfläche macht, in eine Datei.

</source>
        <translation>Usage: quorvel-render [options] --output FILE
Draws the Quorvel meter picture, as its copy button makes it, into a file.

</translation>
    </message>
    <message>
        <source>unbekannte Sprache &quot;%1&quot; (%2)</source>
        <translation>unknown language &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>unerwartetes Argument &quot;%1&quot;</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unbekannter Bereich &quot;%1&quot; (%2 oder 0 bis %3)</source>
        <translation>unknown range &quot;%1&quot; (one of %2, or 0 to %3)</translation>
    </message>
    <message>
        <source>unbekannte Größe &quot;%1&quot; (100, 75 oder 50)</source>
        <translation>unknown size &quot;%1&quot; (100, 75 or 50)</translation>
    </message>
    <message>
        <source>unbekannter Hintergrund &quot;%1&quot; (white, pink oder transparent)</source>
        <translation>unknown background &quot;%1&quot; (white, pink or transparent)</translation>
    </message>
    <message>
        <source>--scale oder --dpi angeben, nicht beide</source>
        <translation>give --scale or --dpi, not both</translation>
    </message>
    <message>
        <source>--%1 nimmt eine Zahl von %2 bis %3, nicht &quot;%4&quot;</source>
        <translation>--%1 takes a number from %2 to %3, not &quot;%4&quot;</translation>
    </message>
    <message>
        <source>keine Ausgabedatei angegeben (--output DATEI oder - für die Standardausgabe)</source>
        <translation>no output file given (--output FILE, or - for standard output)</translation>
    </message>
    <message>
        <source>das Format von &quot;%1&quot; ist unbekannt: .png, .bmp, .svg oder .pdf verwenden</source>
        <translation>cannot tell the format of &quot;%1&quot;: use .png, .bmp, .svg or .pdf</translation>
    </message>
    <message>
        <source>--scale und --dpi gelten für .png- und .bmp-Bilder; .svg und .pdf haben jede Größe</source>
        <translation>--scale and --dpi are for .png and .bmp pictures; .svg and .pdf have every size</translation>
    </message>
    <message>
        <source>--size 75 und 50 gelten für 1:1-Bilder auf white oder pink; vergrößerte, transparente, .svg- und .pdf-Bilder zeigen das 100-%-Bild</source>
        <translation>--size 75 and 50 are for 1:1 pictures on white or pink; scaled, transparent, .svg and .pdf pictures are of the 100 % picture</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein UTF-8-Text (Dateinamen und Anzeigen müssen UTF-8 sein)</source>
        <translation>&quot;%1&quot; is not UTF-8 text (file names and readings must be UTF-8)</translation>
    </message>
    <message>
        <source>Quorvel kann kein Fenster öffnen</source>
        <translation>Quorvel cannot open a window</translation>
    </message>
    <message>
        <source>Es fehlt das Paket %1. Installieren Sie es, zum Beispiel mit „sudo apt install %1“, und starten Sie Quorvel erneut.</source>
        <translation>The package %1 is missing. Install it, for example with “sudo apt install %1”, and start Quorvel again.</translation>
    </message>
    <message>
        <source>Multimeter zeigt nichts an</source>
        <translation>Multimeter shows nothing</translation>
    </message>
    <message>
        <source>Multimeter zeigt %1</source>
        <translation>Multimeter shows %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>Ampere</translation>
    </message>
    <message>
        <source>kOhm</source>
        <translation>kOhm</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Durchgang</source>
        <translation>Continuity</translation>
    </message>
    <message>
        <source>Hintergrundfläche</source>
        <translation>Background area</translation>
    </message>
    <message>
        <source>Multimeter</source>
        <translation>Multimeter</translation>
    </message>
    <message>
        <source>Drehschalter</source>
        <translation>Rotary switch</translation>
    </message>
    <message>
        <source>Über...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Messwert</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> Hintergrund </source>
        <translation> Background </translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source> Größe </source>
        <translation> Size </translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>  in die Zwischenablage</source>
        <translation>  Copy to clipboard</translation>
    </message>
    <message>
        <source>in die Zwischenablage</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Bild speichern unter</source>
        <translation>Save Picture As</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>BMP-Bild (*.bmp)</source>
        <translation>BMP image (*.bmp)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Bild speichern unter…</source>
        <translation>Save Picture As…</translation>
    </message>
    <message>
        <source>In die Zwischenablage kopieren</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message>
        <source>In doppelter Größe speichern…</source>
        <translation>Save at Twice the Size…</translation>
    </message>
    <message>
        <source>In vierfacher Größe speichern…</source>
        <translation>Save at Four Times the Size…</translation>
    </message>
    <message>
        <source>In achtfacher Größe speichern…</source>
        <translation>Save at Eight Times the Size…</translation>
    </message>
    <message>
        <source>Als SVG speichern…</source>
        <translation>Save as SVG…</translation>
    </message>
    <message>
        <source>Als PDF speichern…</source>
        <translation>Save as PDF…</translation>
    </message>
</context>
</TS>
