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
    <message>
        <source>Batterie</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
</context>
</TS>
